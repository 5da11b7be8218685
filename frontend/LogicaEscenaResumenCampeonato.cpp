/*
 * Runs a single back-to-menu button by touch: a press arms it, and a release over it starts the
 * scene load. Each frame handles presses, then touches off the button, then releases.
 */
#include "frontend/LogicaEscenaResumenCampeonato.h"

#include "engine/input/Input.h"
#include "frontend/UtilidadesMenu.h"

void LogicaEscenaResumenCampeonato::onUpdate() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position = t.position;
        if (!cargando_escena && frontend::Sobre(boton_menu_principal, t.position)) {
            boton_menu_principal_pulsado = true;
            frontend::Alpha(boton_menu_principal, gui::kAlphaBotonPulsado);
        }
    }
    ControlOnOverBotones();
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase) || !boton_menu_principal_pulsado) continue;
        input_position = t.position;
        // Cleared before the position test, so lifting off the button cancels the press, and a
        // second finger lifted in the same frame does not start another load.
        boton_menu_principal_pulsado = false;
        frontend::Alpha(boton_menu_principal, gui::kAlphaBotonSuelto);
        if (frontend::Sobre(boton_menu_principal, t.position)) startSequence(CargarEscena("MENU_PRINCIPAL"));
    }
}

// Leaves the pressed flag alone, so a finger that slides off and back before lifting still counts.
void LogicaEscenaResumenCampeonato::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        frontend::AlphaFuera(boton_menu_principal, t.position);
    }
}

eng::Sequence LogicaEscenaResumenCampeonato::CargarEscena(std::string escena) {
    return frontend::CargarEscenaMenu(cargando_escena, sonido_boton, std::move(escena));
}
