/*
 * Draws and restores part conditions whose real state lives in VariablesGlobales; bars and texts
 * only mirror it. EstablecerBarrasMantenimiento must run before touches count, since it computes
 * the scale and sizes the pressed flags. From then on onUpdate marks the buttons under touches,
 * and a touch ending on a marked button calls Reparar, which completes the part, charges for it
 * and ends in ComprobarMantenimiento. RepararTodo shares CompletarElemento but skips the charge.
 */
#include "frontend/GestionPanelMantenimiento.h"

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "frontend/CocheGaraje.h"
#include "frontend/DineroJugador.h"
#include "frontend/LogicaEscenaDesarrolloCoche.h"
#include "gui/BotonesTactiles.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

namespace {

template <class T>
T* En(const std::vector<eng::Handle<T>>& v, int i) {
    return (i >= 0 && i < static_cast<int>(v.size())) ? v[i].get() : nullptr;
}

}  // namespace

// With a background 300 pixels wide the factor is 3, so a condition of 40 gives a 120-pixel bar
// and the text "40 %".
void GestionPanelMantenimiento::DibujarElemento(int i, int estado) {
    eng::ScreenTexture* barra = En(array_barras_ajustes, i);
    if (barra) barra->pixelInset.w = static_cast<float>(estado) * factor_conversion;
    // The saved whole number itself: width / factor may come out a hair below it.
    if (auto* texto = En(array_valores_texto, i)) texto->text = std::to_string(estado) + " %";
}

void GestionPanelMantenimiento::EstablecerBarrasMantenimiento() {
    factor_conversion = fondo_barra ? fondo_barra->pixelInset.w / 100.0f : 0.0f;
    // Sized from the button list, which is also the loop bound in onUpdate, so the unchecked flag
    // accesses there stay in range.
    array_botones_reparar_pulsados.assign(array_botones_reparar.size(), false);
    const int coche = CocheGarajeSeleccionado();
    for (int i = 0; i < static_cast<int>(array_barras_ajustes.size()); ++i)
        DibujarElemento(i, VariablesGlobales::GetEstadoMantenimiento(i, coche));
    establecido_ = true;
}

void GestionPanelMantenimiento::CompletarElemento(int i, int coche) {
    VariablesGlobales::SetEstadoMantenimiento(i, kEstadoCompleto, coche);
    // The condition is saved before this exit, so a repair made before the set-up still counts and
    // is drawn when the panel is laid out.
    if (!establecido_) return;
    // Copies the background's width instead of multiplying by the factor, so a full bar matches it
    // exactly.
    if (auto* barra = En(array_barras_ajustes, i))
        if (auto* fondo = fondo_barra.get()) barra->pixelInset.w = fondo->pixelInset.w;
    if (auto* texto = En(array_valores_texto, i)) texto->text = std::to_string(kEstadoCompleto) + " %";
}

// Decided from the saved condition, not from the bar: a bar drawn before the
// panel was laid out, or rounded a hair short of full, must not decide a charge.
void GestionPanelMantenimiento::Reparar(int indice) {
    const int coche = CocheGarajeSeleccionado();
    // The index is tested first, so a button beyond the five parts never reaches the saved
    // conditions.
    if (indice >= 0 && indice < kElementos &&
        VariablesGlobales::GetEstadoMantenimiento(indice, coche) < kEstadoCompleto) {
        // Saving 100 before charging means a second tap on the same part fails the test above and
        // costs nothing.
        CompletarElemento(indice, coche);
        ActivarSonidoComprarMejora();
        SumarDinero(-kPrecioReparacion);  // no balance check: the money may go below 0
        if (auto* hud = script_hud_dinero.get()) hud->ActualizarHUDDinero(1);
    }
    ComprobarMantenimiento();
}

void GestionPanelMantenimiento::RepararTodo() {
    const int coche = CocheGarajeSeleccionado();
    for (int i = 0; i < kElementos; ++i)
        if (VariablesGlobales::GetEstadoMantenimiento(i, coche) < kEstadoCompleto) CompletarElemento(i, coche);
    // Played once for the whole set, even when no part needed repair.
    ActivarSonidoComprarMejora();
    ComprobarMantenimiento();
}

void GestionPanelMantenimiento::ComprobarMantenimiento() {
    auto* hub = script_logica_escena_desarrollo_coche.get();
    if (!hub) return;
    const int coche = CocheGarajeSeleccionado();
    int completos = 0;
    for (int i = 0; i < kElementos; ++i)
        if (VariablesGlobales::GetEstadoMantenimiento(i, coche) == kEstadoCompleto) ++completos;
    // Needs all five parts at exactly 100; with four, this line leaves the icon as it is.
    if (completos == kElementos) hub->DesactivarIconoMantenimiento();
    // The alert is about the engine alone: a repaired engine hides it even while
    // another part is still worn.
    hub->ComprobarMantenimiento();
}

void GestionPanelMantenimiento::onUpdate() {
    if (!establecido_) return;
    const auto& toques = eng::Input::touches();
    const int botones = static_cast<int>(array_botones_reparar.size());
    for (const eng::Touch& t : toques) {  // pressed by a touch in any phase: a finger may slide on
        input_position = t.position;
        for (int i = 0; i < botones; ++i) {
            eng::ScreenTexture* b = En(array_botones_reparar, i);
            if (!b || !b->object().activeInHierarchy() || !b->hitTest(t.position)) continue;
            gui::SetAlpha(*b, gui::kAlphaBotonPulsado);
            array_botones_reparar_pulsados[i] = true;
            // One touch presses at most one button per frame, the first in list order.
            break;
        }
    }
    // Runs between the two passes and resets only the look. The flag survives, so a finger that
    // slides off a button, back on and lifts there still repairs.
    ControlOnOverBotones();
    for (const eng::Touch& t : toques) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        for (int i = 0; i < botones; ++i) {
            if (!array_botones_reparar_pulsados[i]) continue;
            array_botones_reparar_pulsados[i] = false;
            eng::ScreenTexture* b = En(array_botones_reparar, i);
            if (b) gui::SetAlpha(*b, gui::kAlphaBotonSuelto);
            // Lifting elsewhere just clears the flag. A finger that slid from button 0 to button 3
            // and lifts there repairs part 3 only.
            if (b && b->hitTest(t.position)) {
                ActivarSonidoBoton();
                // The button's position in the list is used as the part number, so both orders
                // must agree.
                Reparar(i);
                break;
            }
        }
    }
}

void GestionPanelMantenimiento::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        for (const auto& h : array_botones_reparar)
            if (auto* b = h.get(); b && !b->hitTest(t.position)) gui::SetAlpha(*b, gui::kAlphaBotonSuelto);
    }
}

void GestionPanelMantenimiento::ActivarSonidoComprarMejora() { gui::SonarUnaVez(sonido_comprar_mejora); }
void GestionPanelMantenimiento::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }
