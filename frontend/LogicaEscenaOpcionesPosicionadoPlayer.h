#pragma once
// The starting position of the next championship race: a qualifying run first,
// or a random grid slot. The choice sets the game mode at once, also the
// scene's starting choice on entry.
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"

enum class TipoClasificacion : int {
    carrera_clasificacion = 0,  // a qualifying run first
    aleatorio = 1,              // random grid slot
};

class LogicaEscenaOpcionesPosicionadoPlayer : public frontend::ControladorMenu {
public:
    static constexpr const char* kEscena = "ESCENA_OPCIONES_POSICIONADO_PLAYER";

    TipoClasificacion tipo_clasificacion = TipoClasificacion::aleatorio;  // the scene's starting choice
    eng::Handle<eng::ScreenTexture> boton_continuar, boton_menu_principal, boton_atras;
    eng::Handle<eng::ScreenTexture> boton_carrera_clasificacion, boton_aleatorio_vuelta;
    bool boton_continuar_pulsado = false, boton_menu_principal_pulsado = false, boton_atras_pulsado = false;
    bool boton_carrera_clasificacion_pulsado = false, boton_aleatorio_pulsado = false;
    eng::Handle<eng::ScreenTexture> simbolo_activo_carrera_clasificacion, simbolo_activo_aleatorio;

    void onStart() override { MostrarSimboloBotonesActivos(); }

    // Also sets the game mode of the current choice.
    virtual void MostrarSimboloBotonesActivos();
    virtual void ActivarSonidoBoton();

protected:
    void AgregarBotones() override;

private:
    void Elegir(TipoClasificacion tipo);
};
