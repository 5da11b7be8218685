#pragma once
// The championship race options: race length (10 or 20 laps, with the tyre
// wear and fuel multiplier that belongs to it), opponent difficulty and the
// off-track spin option; continue leads to the starting position, or straight
// to the strategy scene while the player holds a grid slot from qualifying.
#include <string>

#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"

class LogicaEscenaOpcionesCarrera : public frontend::ControladorMenu {
public:
    static constexpr const char* kEscena = "ESCENA_OPCIONES_CARRERA";

    eng::Handle<eng::ScreenTexture> boton_continuar, boton_menu_principal;
    eng::Handle<eng::ScreenTexture> boton_10_vuelta, boton_20_vuelta;
    eng::Handle<eng::ScreenTexture> boton_dificultad_normal, boton_dificultad_dificil;
    eng::Handle<eng::ScreenTexture> boton_activar_derrapes_fuera_pista, boton_desactivar_derrapes_fuera_pista;
    bool boton_continuar_pulsado = false, boton_menu_principal_pulsado = false;
    bool boton_10_vuelta_pulsado = false, boton_20_vuelta_pulsado = false;
    bool boton_dificultad_normal_pulsado = false, boton_dificultad_dificil_pulsado = false;
    bool boton_activar_derrapes_fuera_pista_pulsado = false, boton_desactivar_derrapes_fuera_pista_pulsado = false;
    eng::Handle<eng::ScreenTexture> simbolo_activo_10_vuelta, simbolo_activo_20_vuelta;
    eng::Handle<eng::ScreenTexture> simbolo_activo_dificultad_normal, simbolo_activo_dificultad_dificil;
    eng::Handle<eng::ScreenTexture> simbolo_activo_activar_derrapes_fuera_pista,
        simbolo_activo_desactivar_derrapes_fuera_pista;

    // The multiplier follows the lap count the marks show, so a championship
    // race after quick-lap practice (which leaves 0.5) no longer runs 10 laps
    // at half wear.
    void onCreate() override;
    void onStart() override { MostrarSimboloBotonesActivos(); }

    virtual void MostrarSimboloBotonesActivos();
    virtual void ActivarSonidoBoton();

    // The multiplier of a lap count: 10 laps 1.0, 20 laps 0.5; other counts none.
    static bool MultiplicadorDeVueltas(int vueltas, float& multiplicador);

protected:
    void AgregarBotones() override;

private:
    void Continuar();
    // A toggle's step: click, its effect, the marks again.
    void Conmutar(void (*efecto)());
};
