/*
 * Draws the saved money into a label and animates a pop on request. Redrawing changes text and
 * colour only, while the pop changes the font size only, so the two can overlap. The resting size
 * is read once, guarded by a flag, and both the start and the end of a pop are computed from it.
 */
#include "gui/HUDDineroBarraSuperior.h"

#include "engine/core/Time.h"
#include "gui/FormatoDinero.h"
#include "gui/ParametrosGUIText.h"
#include "gui/Referencias.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

void HUDDineroBarraSuperior::DibujarDinero() {
    auto* label = gui::Requerido(guitext_dinero, "guitext_dinero", *this);
    if (!label) return;
    const std::int64_t dinero = VariablesGlobales::GetDinero();
    label->color = dinero < 0 ? color_numeros_rojos : color_normal;
    label->text = gui::FormatearDinero(dinero);
}

// The resting size is the placed one. A pop asked for before this display's
// first frame takes it first, so that the pop cannot become the resting size.
void HUDDineroBarraSuperior::TomarTamanoReposo() {
    // Without a label the flag stays false, so a later call tries again.
    if (tamano_reposo_tomado_) return;
    if (auto* label = guitext_dinero.get()) {
        size_fuente_definitiva = static_cast<float>(label->fontSize);
        tamano_reposo_tomado_ = true;
    }
}

void HUDDineroBarraSuperior::onStart() {
    DibujarDinero();
    TomarTamanoReposo();
}

void HUDDineroBarraSuperior::IniciarParametrosProgresion() {
    // A restart in mid-pop goes back to the same start: a resting size of 20 gives 60 however far
    // the last pop had shrunk.
    TomarTamanoReposo();
    auto* label = guitext_dinero.get();
    const int inicio = gui::TruncarTamanoFuente(size_fuente_definitiva * 3.0f);
    if (label) label->fontSize = inicio;
    aux = static_cast<float>(inicio);
    iniciar_progresion = true;
}

void HUDDineroBarraSuperior::ActualizarHUDDinero(int b) {
    if (b == 1) IniciarParametrosProgresion();
    DibujarDinero();
}

void HUDDineroBarraSuperior::onUpdate() {
    if (!iniciar_progresion) return;
    auto* label = guitext_dinero.get();
    if (!label) return;
    aux = aux - smooth * eng::Time::deltaTime();
    label->fontSize = gui::TruncarTamanoFuente(aux);
    // From 60 down to 20 at 100 per second, the end is reached after about 0.4 s.
    if (static_cast<float>(label->fontSize) > size_fuente_definitiva) return;
    label->fontSize = gui::TruncarTamanoFuente(size_fuente_definitiva);
    iniciar_progresion = false;
    aux = 0;
    gui::SonarUnaVez(sonido_cajero);
}
