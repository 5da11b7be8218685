#pragma once
// The starting position of the next championship race: a qualifying run first,
// or a random grid slot. The choice sets the game mode at once, also the
// scene's starting choice on entry.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"

enum class TipoClasificacion : int {
    carrera_clasificacion = 0,  // a qualifying run first
    aleatorio = 1,              // random grid slot
};

class LogicaEscenaOpcionesPosicionadoPlayer : public eng::Component {
public:
    static constexpr const char* kEscena = "ESCENA_OPCIONES_POSICIONADO_PLAYER";

    TipoClasificacion tipo_clasificacion = TipoClasificacion::aleatorio;  // the scene's starting choice
    eng::Handle<eng::ScreenTexture> boton_continuar, boton_menu_principal, boton_atras;
    eng::Handle<eng::ScreenTexture> boton_carrera_clasificacion, boton_aleatorio_vuelta;
    bool boton_continuar_pulsado = false, boton_menu_principal_pulsado = false, boton_atras_pulsado = false;
    bool boton_carrera_clasificacion_pulsado = false, boton_aleatorio_pulsado = false;
    eng::Handle<eng::ScreenTexture> simbolo_activo_carrera_clasificacion, simbolo_activo_aleatorio;
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Vec2 input_position{0, 0};
    bool cargando_escena = false;

    void onStart() override { MostrarSimboloBotonesActivos(); }
    void onUpdate() override;

    // Also sets the game mode of the current choice.
    virtual void MostrarSimboloBotonesActivos();
    virtual void ControlOnOverBotones();
    virtual void ActivarSonidoBoton();
    virtual eng::Sequence CargarEscena(std::string escena);

private:
    void PasadaPulsacion();
    void PasadaSuelta();
    void PasadaConmutadores();
};
