/*
 * Applies the race options as soon as they are pressed. Each toggle runs a small effect that
 * writes VariablesGlobales, then redraws the marks from those same values, so the marks show the
 * stored state and not merely the last press. Continue picks the next scene by whether a grid slot
 * is held.
 */
#include "frontend/LogicaEscenaOpcionesCarrera.h"

#include "frontend/UtilidadesMenu.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

// Writes the multiplier only for 10 or 20 laps; any other count returns false and leaves the
// caller's value as it was. Laps times multiplier comes to 10 in both cases: 10 x 1.0 and 20 x
// 0.5.
bool LogicaEscenaOpcionesCarrera::MultiplicadorDeVueltas(int vueltas, float& multiplicador) {
    if (vueltas == 10) multiplicador = 1.0f;
    else if (vueltas == 20) multiplicador = 0.5f;
    else return false;
    return true;
}

void LogicaEscenaOpcionesCarrera::onCreate() {
    // The result is not needed: with a count such as 5 the stored multiplier simply stays.
    MultiplicadorDeVueltas(VariablesGlobales::numero_vueltas_seleccionadas, VariablesGlobales::multiplicador_vueltas);
}

void LogicaEscenaOpcionesCarrera::AgregarBotones() {
    botones.Agregar(boton_menu_principal, &boton_menu_principal_pulsado, [this] { IrAEscena("MENU_PRINCIPAL"); });
    botones.Agregar(boton_continuar, &boton_continuar_pulsado, [this] { Continuar(); });
    frontend::OpcionesBotonMenu conmutador;
    conmutador.interruptor = true;
    conmutador.solo_si_activo = false;
    // The stored action copies this and efecto, so it does not depend on the locals of this
    // function. As efecto is a plain function pointer, the effects below cannot capture anything
    // and work on global state alone.
    auto agregar = [&](const eng::Handle<eng::ScreenTexture>& boton, bool& pulsado, void (*efecto)()) {
        botones.Agregar(boton, &pulsado, [this, efecto] { Conmutar(efecto); }, conmutador);
    };
    agregar(boton_10_vuelta, boton_10_vuelta_pulsado, [] {
        VariablesGlobales::numero_vueltas_seleccionadas = 10;
        VariablesGlobales::multiplicador_vueltas = 1.0f;
    });
    agregar(boton_20_vuelta, boton_20_vuelta_pulsado, [] {
        VariablesGlobales::numero_vueltas_seleccionadas = 20;
        VariablesGlobales::multiplicador_vueltas = 0.5f;
    });
    agregar(boton_dificultad_normal, boton_dificultad_normal_pulsado, [] { VariablesGlobales::SetDificultad(0); });
    agregar(boton_dificultad_dificil, boton_dificultad_dificil_pulsado, [] { VariablesGlobales::SetDificultad(1); });
    agregar(boton_activar_derrapes_fuera_pista, boton_activar_derrapes_fuera_pista_pulsado,
            [] { VariablesGlobales::SetDerrapeFueraPista(true); });
    agregar(boton_desactivar_derrapes_fuera_pista, boton_desactivar_derrapes_fuera_pista_pulsado,
            [] { VariablesGlobales::SetDerrapeFueraPista(false); });
}

void LogicaEscenaOpcionesCarrera::Conmutar(void (*efecto)()) {
    gui::SonarUnaVez(sonido_boton);
    // The effect has to run before the marks, which read the values it writes.
    efecto();
    MostrarSimboloBotonesActivos();
}

void LogicaEscenaOpcionesCarrera::Continuar() {
    // With no slot held, the position scene sets the game mode. Otherwise that scene is skipped,
    // so the championship mode must be set here, or a mode left over from qualifying would carry
    // into the race.
    if (VariablesGlobales::posicion_salida_player < 0) {
        IrAEscena("ESCENA_OPCIONES_POSICIONADO_PLAYER");
    } else {
        VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_campeonato_mundial);
        IrAEscena("ESCENA_ESTRATEGIA_CARRERA");
    }
}

void LogicaEscenaOpcionesCarrera::MostrarSimboloBotonesActivos() {
    using frontend::MostrarMarca;
    const int vueltas = VariablesGlobales::numero_vueltas_seleccionadas;
    // For any other lap count both marks stay as they are.
    if (vueltas == 10 || vueltas == 20) {
        MostrarMarca(simbolo_activo_10_vuelta, vueltas == 10);
        MostrarMarca(simbolo_activo_20_vuelta, vueltas == 20);
    }
    // Any non-zero difficulty is marked as hard; the buttons store 0 and 1.
    const bool dificil = VariablesGlobales::GetDificultad() != 0;
    MostrarMarca(simbolo_activo_dificultad_normal, !dificil);
    MostrarMarca(simbolo_activo_dificultad_dificil, dificil);
    const bool derrapes = VariablesGlobales::GetDerrapeFueraPista();
    MostrarMarca(simbolo_activo_activar_derrapes_fuera_pista, derrapes);
    MostrarMarca(simbolo_activo_desactivar_derrapes_fuera_pista, !derrapes);
}

void LogicaEscenaOpcionesCarrera::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }
