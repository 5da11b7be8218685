/*
 * Turns touches into purchases for one upgrade tree. Each frame runs three passes over the same
 * touches: the first sets a pressed flag and dims the button, the second restores buttons a finger
 * is not on, the third acts on flags whose touch ended over the button. A release on a buy button
 * leads to ComprarMejora, which checks the price, takes the money, records the upgrade and then
 * redraws what depends on it. The car is looked up anew for each redraw and purchase, so no copy
 * of the selection is held here.
 */
#include "frontend/LogicaEscenasMejoraCoche.h"

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "frontend/BarrasEstadoCoche.h"
#include "frontend/CargarEscena.h"
#include "frontend/CocheGaraje.h"
#include "frontend/DineroJugador.h"
#include "gui/BotonesTactiles.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "gui/LogicaPanelInformacion.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

namespace {

// A null handle and a button hidden by itself or by a parent both count as not pressable, so the
// buy control of an upgrade already bought cannot start a press.
bool Activo(const eng::ScreenTexture* t) { return t && t->object().activeInHierarchy(); }

}  // namespace

// An index outside 0 to 4 costs 0, which would pass any money check for a balance of 0 or more.
// ComprarMejora therefore tests the range itself before it asks for the price.
int LogicaEscenasMejoraCoche::GetCosteMejora(int m) const {
    return (m >= 0 && m < kMejoras) ? costes_mejoras[m] : 0;
}

void LogicaEscenasMejoraCoche::onStart() {
    array_botones_comprar_pulsados = {};
    EstablecerMejorasCompletadas();
}

// The buy control and the bought mark of an upgrade are always set to opposite states from the
// stored value, so this can be called again at any time. Either handle may be null and is then
// skipped.
void LogicaEscenasMejoraCoche::EstablecerMejorasCompletadas() {
    const int coche = CocheGarajeSeleccionado();
    for (int i = 0; i < kMejoras; ++i) {
        const bool comprada = VariablesGlobales::GetMejoraDesbloqueada(tipo_mejora, i, coche);
        if (auto* b = array_botones[i].get()) b->setActive(!comprada);
        if (auto* m = array_mejoras_completadas[i].get()) m->setActive(comprada);
    }
}

void LogicaEscenasMejoraCoche::onUpdate() {
    // The order matters: the restoring pass comes after the press pass and leaves the flags alone,
    // and the release pass comes last because it clears them.
    PasadaPulsacion();
    ControlOnOverBotones();
    PasadaSuelta();
}

void LogicaEscenasMejoraCoche::PasadaPulsacion() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position = t.position;
        if (auto* atras = boton_atras.get(); Activo(atras) && atras->hitTest(t.position)) {
            boton_atras_pulsado = true;
            gui::SetAlpha(*atras, gui::kAlphaBotonPulsado);
            // A touch taken by the back button is not tested against the buy buttons, so one
            // finger never sets both kinds of flag.
            continue;
        }
        for (int i = 0; i < kMejoras; ++i)
            if (auto* b = array_botones_comprar[i].get(); Activo(b) && b->hitTest(t.position)) {
                array_botones_comprar_pulsados[i] = true;
                gui::SetAlpha(*b, gui::kAlphaBotonPulsado);
            }
    }
}

// Only the look changes here. A finger that slides off a button and returns before lifting still
// activates it, because the pressed flag survives, though the button is not dimmed again.
void LogicaEscenasMejoraCoche::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        if (auto* atras = boton_atras.get(); atras && !atras->hitTest(t.position))
            gui::SetAlpha(*atras, gui::kAlphaBotonSuelto);
        for (auto& h : array_botones_comprar)
            if (auto* b = h.get(); b && !b->hitTest(t.position)) gui::SetAlpha(*b, gui::kAlphaBotonSuelto);
    }
}

void LogicaEscenasMejoraCoche::PasadaSuelta() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        // A pending back press takes the ended touch before any buy button is looked at. Lifting
        // the finger elsewhere clears the flag and cancels the press.
        if (boton_atras_pulsado) {
            auto* atras = boton_atras.get();
            if (atras) gui::SetAlpha(*atras, gui::kAlphaBotonSuelto);
            // Released on it, the flag stays set: no buy button can act while the scene switches.
            if (atras && atras->hitTest(t.position)) CargarEscena("ESCENA_CONFIGURACION_MONOPLAZA");
            else boton_atras_pulsado = false;
            continue;
        }
        for (int i = 0; i < kMejoras; ++i) {
            if (!array_botones_comprar_pulsados[i]) continue;
            // The flag belongs to the button, not to a finger, and is cleared before the position
            // is tested. Pressing button 2 and lifting outside it thus restores its look and buys
            // nothing, and no flag is left for a later touch.
            array_botones_comprar_pulsados[i] = false;
            auto* b = array_botones_comprar[i].get();
            if (!b) continue;
            gui::SetAlpha(*b, gui::kAlphaBotonSuelto);
            // Once the scene is being left, a buy button no longer buys.
            if (b->hitTest(t.position) && !cargando_escena) {
                ActivarSonidoBoton();
                ComprarMejora(i);
            }
        }
    }
}

// Money and upgrade are written in the same frame, and the store commits a
// frame's writes as one transaction: a purchase is never half saved.
bool LogicaEscenasMejoraCoche::ComprarMejora(int i) {
    if (i < 0 || i >= kMejoras) return false;
    const int coche = CocheGarajeSeleccionado();
    // An upgrade already owned is refused before the price is read, so it can never be charged
    // twice. This exit is silent, unlike the one for lack of money.
    if (VariablesGlobales::GetMejoraDesbloqueada(tipo_mejora, i, coche)) return false;
    const int precio = GetCosteMejora(i);
    // Money equal to the price is enough: with a price of 500, a balance of 500 buys and 499 is
    // refused.
    if (VariablesGlobales::GetDinero() < precio) {
        gui::SonarUnaVez(sonido_desplazamiento_botones);
        // The message is set before the panel is activated, so the panel appears with this text
        // already in place.
        if (auto* panel = script_logica_panel_informacion.get()) panel->SetMensaje(LogicaPanelInformacion::kMensajeDineroInsuficiente);
        if (auto* p = panel_informacion.get()) p->setActive(true);
        if (auto* panel = script_logica_panel_informacion.get()) panel->DesactivarGUI();
        return false;
    }
    // The price is widened to 64 bits before it is negated, and the purchase is booked as a
    // negative sum.
    SumarDinero(-static_cast<std::int64_t>(precio));
    if (auto* hud = script_hud_dinero.get()) hud->ActualizarHUDDinero(1);
    VariablesGlobales::SetMejoraDesbloqueada(tipo_mejora, i, coche);
    // The bars and the buy controls are refreshed after the upgrade is recorded.
    // EstablecerMejorasCompletadas reads the stored state, so called earlier it would leave the
    // buy control showing.
    if (auto* barras = script_barras_estado_coche.get()) {
        barras->ReescalarBarras();
        barras->EstablecerHUDNumericoBarrasEstadoCoche();
    }
    EstablecerMejorasCompletadas();
    ActivarSonidoComprarMejora();
    return true;
}

void LogicaEscenasMejoraCoche::ActivarSonidoComprarMejora() { gui::SonarUnaVez(sonido_comprar_mejora); }
void LogicaEscenasMejoraCoche::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

void LogicaEscenasMejoraCoche::CargarEscena(const std::string& escena) {
    // The namespace is needed: inside this method a plain CargarEscena would name the method
    // itself. The sequence is handed cargando_escena, which the release pass checks before it
    // buys.
    startSequence(frontend::CargarEscena(cargando_escena, sonido_boton, escena));
}
