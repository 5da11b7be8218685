/*
 * A touch that begins on a button sets that button's pressed flag, and a later pass of the same
 * per-frame update consumes it. The open and accept buttons act when a finger lifts on them, while
 * the tyre, engine and gearbox options are taken without waiting for the lift. The choices live in
 * three indices that colour the buttons straight away but reach the pit stop, the car and the race
 * display only in Cerrar. Abrir and Cerrar are a pair: what one hides, disables or pauses, the
 * other undoes.
 */
#include "race/MenuEstrategia.h"

#include <algorithm>

#include "car/ControlCochePlayer.h"
#include "car/Controles.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Pause.h"
#include "engine/screen/ScreenElements.h"
#include "gui/BotonesTactiles.h"
#include "race/EntradaPitStop.h"
#include "race/GUICarrera.h"
#include "state/VariablesGlobales.h"

namespace {

bool Activo(const eng::ScreenTexture* t) { return t && t->object().activeInHierarchy(); }
// Hidden buttons never count as touched, so the options react only while the panel is showing.
bool Toca(const eng::ScreenTexture* t, const eng::Vec2& p) { return Activo(t) && t->hitTest(p); }
void Activar(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}

}  // namespace

// Only raises a flag that onUpdate consumes, so several calls before the next update open the
// panel once.
void MenuEstrategia::SetAbrirMenuEstrategia(bool) { abrir_menu_estrategia = true; }

// Read from the panel object itself, so there is no separate open flag to keep in step; an unset
// panel counts as closed.
bool MenuEstrategia::GetMenuEstrategiaAbierto() const { return menu_estrategia && menu_estrategia->activeInHierarchy(); }

void MenuEstrategia::ActivarBotonEstrategia(bool b) {
    if (boton_estrategia) boton_estrategia->object().setActive(b);
    if (guitext_boton_estrategia) guitext_boton_estrategia->object().setActive(b);
}

void MenuEstrategia::onStart() {
    if (eng::Object* coche = scene().findWithTag("Player")) script_coche_player = coche->getComponent<ControlCochePlayer>();
    if (eng::Object* pit = scene().find("LogicaPitStop")) script_entrada_pit_stop = pit->getComponent<EntradaPitStop>();
    script_controles = object().getComponent<Controles>();
    // The unselected colour is sampled from the first gearbox button, and this must come before
    // the first painting: with gearbox choice 0 that button would already carry the selection
    // colour. If it is unset, the header's grey stays.
    if (const eng::ScreenTexture* primero = array_botones_reglajes[0]) {
        color_normal_r = primero->color.r;
        color_normal_g = primero->color.g;
        color_normal_b = primero->color.b;
        color_normal_a = primero->color.a;
    }
    Activar(menu_estrategia, false);
    array_fondos_base_neumaticos_pulsados.fill(false);
    array_botones_mapa_motor_pulsados.fill(false);
    array_botones_reglajes_pulsados.fill(false);
    EstablecerConfiguracionInicial();
    Activar(menu_estrategia, false);
}

// An index outside the array matches no button and leaves the whole group in the normal colour.
template <std::size_t N>
void MenuEstrategia::Pintar(const std::array<eng::ScreenTexture*, N>& botones, int elegido) {
    for (std::size_t i = 0; i < N; ++i) {
        if (!botones[i]) continue;
        botones[i]->color = static_cast<int>(i) == elegido
                                ? eng::Color{color_seleccion_r, color_seleccion_g, color_seleccion_b, color_seleccion_a}
                                : eng::Color{color_normal_r, color_normal_g, color_normal_b, color_normal_a};
    }
}

// Starts from the choices held in the globals; later changes stay in this component's own indices
// and are not written back here.
void MenuEstrategia::EstablecerConfiguracionInicial() {
    neumaticos_seleccionados = VariablesGlobales::neumaticos_seleccionados;
    mapa_motor_seleccionado = VariablesGlobales::conduccion_seleccionada;
    reglajes_transmision_seleccionado = VariablesGlobales::reglajes_transmision_seleccionados;
    EstablecerConfiguracion();
}

void MenuEstrategia::EstablecerConfiguracion() {
    Pintar(array_fondos_base_neumaticos, neumaticos_seleccionados);
    Pintar(array_botones_mapa_motor, mapa_motor_seleccionado);
    Pintar(array_botones_reglajes, reglajes_transmision_seleccionado);
}

void MenuEstrategia::PasadaPulsacion() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position_x = t.position.x;
        input_position_y = t.position.y;
        // The open and accept buttons take priority: a touch on either is not also tested against
        // the options.
        if (Toca(boton_estrategia, t.position)) {
            boton_estrategia_pulsado = true;
            gui::SetAlpha(*boton_estrategia, gui::kAlphaBotonPulsado);
        } else if (Toca(boton_aceptar, t.position)) {
            boton_aceptar_pulsado = true;
            gui::SetAlpha(*boton_aceptar, gui::kAlphaBotonPulsado);
        } else {
            for (std::size_t i = 0; i < 6; ++i)
                if (Toca(array_fondos_base_neumaticos[i], t.position)) array_fondos_base_neumaticos_pulsados[i] = true;
            for (std::size_t i = 0; i < 3; ++i)
                if (Toca(array_botones_mapa_motor[i], t.position)) array_botones_mapa_motor_pulsados[i] = true;
            for (std::size_t i = 0; i < 3; ++i)
                if (Toca(array_botones_reglajes[i], t.position)) array_botones_reglajes_pulsados[i] = true;
        }
    }
}

// Restores the look of a button once a finger is off it, but leaves its pressed flag set, so
// sliding back and lifting on the button still triggers it.
void MenuEstrategia::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position_x = t.position.x;
        input_position_y = t.position.y;
        if (boton_estrategia && !boton_estrategia->hitTest(t.position))
            gui::SetAlpha(*boton_estrategia, gui::kAlphaBotonSuelto);
        if (boton_aceptar && !boton_aceptar->hitTest(t.position)) gui::SetAlpha(*boton_aceptar, gui::kAlphaBotonSuelto);
    }
}

void MenuEstrategia::PasadaSuelta() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position_x = t.position.x;
        input_position_y = t.position.y;
        // The Activo test lets a lift reach the accept branch when the open button is hidden, even
        // if its flag is still set.
        if (boton_estrategia_pulsado && Activo(boton_estrategia)) {
            // The flag is cleared wherever the finger lifts, so a press that ends outside the
            // button is cancelled.
            boton_estrategia_pulsado = false;
            if (boton_estrategia->hitTest(t.position)) {
                gui::SetAlpha(*boton_estrategia, gui::kAlphaBotonSuelto);
                Abrir();
            }
        } else if (boton_aceptar_pulsado) {
            boton_aceptar_pulsado = false;
            if (boton_aceptar && boton_aceptar->hitTest(t.position)) {
                gui::SetAlpha(*boton_aceptar, gui::kAlphaBotonSuelto);
                Cerrar();
            }
        }
    }
}

// At most one group per frame, tyres first; the group is painted from the
// choice it ends with, so two presses in one group never both show as chosen.
void MenuEstrategia::PasadaSeleccion() {
    // Consumes all the flags of one group and reports whether there were any. The highest index
    // wins: with flags 1 and 4 set, the choice ends as 4 and both are cleared.
    auto elegir = [](auto& pulsados, int& eleccion) {
        if (std::none_of(pulsados.begin(), pulsados.end(), [](bool b) { return b; })) return false;
        for (std::size_t i = 0; i < pulsados.size(); ++i)
            if (pulsados[i]) {
                eleccion = static_cast<int>(i);
                pulsados[i] = false;
            }
        return true;
    };
    // The chain stops at the first group with a press; flags of the later groups stay set and are
    // handled in a following frame.
    if (elegir(array_fondos_base_neumaticos_pulsados, neumaticos_seleccionados)) {
        Pintar(array_fondos_base_neumaticos, neumaticos_seleccionados);
    } else if (elegir(array_botones_mapa_motor_pulsados, mapa_motor_seleccionado)) {
        Pintar(array_botones_mapa_motor, mapa_motor_seleccionado);
    } else if (elegir(array_botones_reglajes_pulsados, reglajes_transmision_seleccionado)) {
        Pintar(array_botones_reglajes, reglajes_transmision_seleccionado);
    } else {
        return;
    }
    ActivarSonidoBoton();
}

void MenuEstrategia::Abrir() {
    // The pause is requested in this component's name, and Cerrar must release it with the same
    // one.
    eng::Pause::request(*this);
    Activar(menu_estrategia, true);
    Activar(gui, false);
    Activar(minimap, false);
    Activar(controles, false);
    // Hiding the touch controls is not enough, as the script that reads them sits on this object
    // and would keep running.
    if (script_controles) script_controles->setEnabled(false);
    EstablecerConfiguracion();
}

void MenuEstrategia::Cerrar() {
    Activar(menu_estrategia, false);
    Activar(gui, true);
    Activar(minimap, true);
    Activar(controles, true);
    if (script_controles) script_controles->setEnabled(true);
    eng::Pause::release(*this);
    if (script_entrada_pit_stop) script_entrada_pit_stop->SetNeumaticosSeleccionados(neumaticos_seleccionados);
    // Without a player car neither the engine and gearbox choices nor the race display are
    // updated; the tyre choice has already been passed on.
    if (script_coche_player) {
        // The index is checked before the cast, so a value outside 0 to 2 leaves the car's current
        // map in place.
        if (mapa_motor_seleccionado >= 0 && mapa_motor_seleccionado <= 2)
            script_coche_player->SetTipoMapaMotor(static_cast<TipoMapaMotor>(mapa_motor_seleccionado));
        if (reglajes_transmision_seleccionado >= 0 && reglajes_transmision_seleccionado <= 2)
            script_coche_player->SetTipoReglajesTransmisionSeleccionados(
                static_cast<TipoReglajesTransmision>(reglajes_transmision_seleccionado));
        // The values are read back from the car after the setters, so the display shows what the
        // car holds even if an index was rejected above.
        if (script_gui_carrera)
            script_gui_carrera->ActualizarConfiguracionSeleccionada(
                script_coche_player->GetTipoMapaMotor(), script_coche_player->GetTipoReglajesTransmisionSeleccionados());
    }
}

void MenuEstrategia::onUpdate() {
    PasadaPulsacion();
    ControlOnOverBotones();
    // A pending open request takes the place of the lift pass for this frame, so the panel cannot
    // open and close in one update.
    if (abrir_menu_estrategia) {
        abrir_menu_estrategia = false;
        Abrir();
    } else {
        PasadaSuelta();
    }
    PasadaSeleccion();
}
