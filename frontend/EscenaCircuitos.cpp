/*
 * Handles the touches in two passes a frame: the press pass only marks buttons, and the release
 * pass acts on the marks. Both leave through CargarEscena, whose flag lets a single scene switch
 * through.
 */
#include "frontend/EscenaCircuitos.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "frontend/CargarEscena.h"
#include "frontend/UtilidadesMenu.h"
#include "gui/Sonidos.h"

using frontend::Alpha;
using frontend::PulsableEn;
using frontend::Sobre;

void EscenaCircuitos::onStart() { frontend::Activar(gui_loading, false); }

// No hover pass runs here: a main-menu press keeps its look while the finger
// is off the button.
void EscenaCircuitos::onUpdate() {
    PasadaPulsacion();
    PasadaSuelta();
}

void EscenaCircuitos::PasadaPulsacion() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position = t.position;
        if (!cargando_escena && PulsableEn(boton_menu_principal, t.position)) {
            boton_menu_principal_pulsado = true;
            Alpha(boton_menu_principal, gui::kAlphaBotonPulsado);
            continue;
        }
        // The order decides which circuit gets a touch where buttons overlap: the first hit takes
        // it and ends the search.
        for (int indice : kOrdenPulsacion) {
            if (Sobre(array_botones_circuitos[indice], t.position)) {
                array_botones_circuitos_pulsados[indice] = true;
                break;
            }
        }
    }
}

void EscenaCircuitos::PasadaSuelta() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        // A pressed menu button claims the next ending touch, even one off the button, so that
        // touch never reaches the circuit marks.
        if (boton_menu_principal_pulsado) {
            boton_menu_principal_pulsado = false;
            Alpha(boton_menu_principal, gui::kAlphaBotonSuelto);
            if (Sobre(boton_menu_principal, t.position)) startSequence(CargarEscena("MENU_PRINCIPAL"));
            continue;
        }
        // Goes by circuit index, not by press order: with 10 and 2 both marked, 2 is chosen.
        for (int indice = 0; indice < kCircuitos; ++indice) {
            if (!array_botones_circuitos_pulsados[indice]) continue;
            VariablesGlobales::SetCircuitoEntrenamiento(indice);
            startSequence(CargarEscena("ESCENA_OPCIONES_ENTRENAMIENTO"));
            break;
        }
    }
}

void EscenaCircuitos::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        frontend::AlphaFuera(boton_menu_principal, t.position);
    }
}

eng::Sequence EscenaCircuitos::CargarEscena(std::string escena) {
    if (cargando_escena) co_return;
    // Set before the wait, so that a request made while the click is still sounding returns at
    // once. The scene is loaded only after the click's length, which lets it be heard to the end.
    cargando_escena = true;
    gui::SonarUnaVez(sonido_boton);
    frontend::Activar(gui_loading, true);
    co_await eng::wait(gui::DuracionSonido(sonido_boton));
    eng::Engine::current().loadScene(escena);
}
