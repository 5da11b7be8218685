/*
 * Keeps the current page in contador and passes page turns through CambiarPagina, which updates
 * the indicators, the panel positioners and the arrows together. Each frame, onUpdate records
 * arrow presses as flags, spends one of them when the touch list is empty, and then lets
 * GestionTouchCarrousel look for a finished swipe. Both routes clamp the target to 0..kPaginas -
 * 1, so turning past an end applies the same page again.
 */
#include "frontend/GestionCarrouselMejoraCoche.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "gui/BotonesTactiles.h"
#include "gui/PosicionadorPanelCarrouselMejoraCoche.h"

namespace {

bool Activo(const eng::ScreenTexture* t) { return t && t->object().activeInHierarchy(); }

void Mostrar(const eng::Handle<eng::ScreenTexture>& t, bool si) {
    if (auto* p = t.get()) p->object().setActive(si);
}

}  // namespace

void GestionCarrouselMejoraCoche::onStart() {
    for (auto& p : array_scripts_posicionadores_panel_menu)
        if (auto* pos = p.get()) pos->SetContador(contador);
    EstablecerIndicadorCarrousel(contador);
    Mostrar(boton_izquierda, false);
}

void GestionCarrouselMejoraCoche::onUpdate() {
    const auto& toques = eng::Input::touches();
    for (const eng::Touch& t : toques) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position = t.position;
        if (auto* d = boton_derecha.get(); Activo(d) && d->hitTest(t.position)) boton_derecha_pulsado = true;
        else if (auto* i = boton_izquierda.get(); Activo(i) && i->hitTest(t.position)) boton_izquierda_pulsado = true;
    }
    // One flag is spent per frame, the right one first: with both set on page 2, this frame goes
    // to page 3 and the next one without touches returns to 2.
    if (toques.empty()) {
        if (boton_derecha_pulsado) {
            boton_derecha_pulsado = false;
            CambiarPagina(std::min(contador + 1, kPaginas - 1));
        } else if (boton_izquierda_pulsado) {
            boton_izquierda_pulsado = false;
            CambiarPagina(std::max(contador - 1, 0));
        }
    }
    GestionTouchCarrousel();
}

void GestionCarrouselMejoraCoche::GestionTouchCarrousel() {
    const eng::ScreenTexture* zona = zona_touch_carrousel.get();
    if (zona)
        for (const eng::Touch& t : eng::Input::touches()) {
            if (!zona->hitTest(t.position)) continue;
            input_position = t.position;
            if (t.phase == eng::TouchPhase::Began) posicion_inicial_touch = t.position;
            if (gui::EsFinDeToque(t.phase)) {
                posicion_final_touch = t.position;
                // Positive when the finger moved left: a start at x = 300 and an end at 220 give
                // 80, enough to turn to the next page.
                distancia_touch = posicion_inicial_touch.x - posicion_final_touch.x;
            }
        }
    // The distance is a member and outlives the frame, so it is zeroed before the turn; otherwise
    // one swipe would turn a page every frame. Exactly 50 turns nothing.
    if (distancia_touch > kUmbralDeslizamiento) {
        distancia_touch = 0;
        CambiarPagina(std::min(contador + 1, kPaginas - 1));
    } else if (distancia_touch < -kUmbralDeslizamiento) {
        distancia_touch = 0;
        CambiarPagina(std::max(contador - 1, 0));
    }
}

void GestionCarrouselMejoraCoche::CambiarPagina(int c) {
    contador = c;
    EstablecerIndicadorCarrousel(c);
    for (auto& p : array_scripts_posicionadores_panel_menu)
        if (auto* pos = p.get()) pos->SetContador(c);
    GestionBotonesCarrousel(c);
}

void GestionCarrouselMejoraCoche::GestionBotonesCarrousel(int c) {
    Mostrar(boton_izquierda, c != 0);
    Mostrar(boton_derecha, c != kPaginas - 1);
}

void GestionCarrouselMejoraCoche::EstablecerIndicadorCarrousel(int c) {
    for (auto& h : array_indicadores_carrousel)
        if (auto* t = h.get()) gui::SetAlpha(*t, kAlphaIndicador);
    // An out-of-range page leaves all indicators dimmed instead of indexing past the array.
    if (c >= 0 && c < kPaginas)
        if (auto* t = array_indicadores_carrousel[c].get()) gui::SetAlpha(*t, kAlphaIndicadorActual);
}
