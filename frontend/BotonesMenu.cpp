/*
 * Keeps a menu's buttons in one list and turns touches into actions through the flags that the
 * passes share. The press pass sets a flag, and the release or toggle pass clears it and runs the
 * action, so a press can span many frames between the two. Press priority is the order of the
 * list; release priority is sorted separately. The passes can be run one by one, but must keep the
 * order of Procesar.
 */
#include "frontend/BotonesMenu.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Object.h"
#include "gui/BotonesTactiles.h"

namespace frontend {

BotonMenu& BotonesMenu::Agregar(eng::Handle<eng::ScreenTexture> textura, bool* pulsado, std::function<void()> accion,
                                OpcionesBotonMenu opciones) {
    // The returned reference holds only until the next Agregar, which may move the whole vector.
    BotonMenu& b = botones_.emplace_back();
    b.textura = std::move(textura);
    b.pulsado = pulsado;
    b.accion = std::move(accion);
    b.opciones = opciones;
    if (b.opciones.orden_suelta < 0) b.opciones.orden_suelta = static_cast<int>(botones_.size()) - 1;
    return b;
}

void BotonesMenu::Procesar(const std::vector<eng::Touch>& toques, bool cargando_escena, eng::Vec2& input_position) {
    PasadaPulsacion(toques, cargando_escena, input_position);
    PasadaHover(toques, input_position);
    PasadaSuelta(toques, input_position);
    PasadaInterruptores();
}

bool BotonesMenu::PuedePulsarse(const BotonMenu& b, const eng::Touch& t, bool cargando_escena) const {
    if (t.phase != eng::TouchPhase::Began && !b.opciones.pulsar_deslizando) return false;
    // Matters for buttons pressed by sliding: a finger lifted over one would otherwise press it
    // here and fire it in the release pass of the same frame.
    if (gui::EsFinDeToque(t.phase)) return false;
    if (cargando_escena && b.opciones.solo_sin_carga && !b.opciones.interruptor) return false;
    const eng::ScreenTexture* tex = b.textura.get();
    if (!tex) return false;
    if (b.opciones.solo_si_activo && !tex->object().activeInHierarchy()) return false;
    return tex->hitTest(t.position);
}

void BotonesMenu::PasadaPulsacion(const std::vector<eng::Touch>& toques, bool cargando_escena,
                                  eng::Vec2& input_position) {
    for (const eng::Touch& t : toques) {
        input_position = t.position;
        for (BotonMenu& b : botones_) {
            if (!PuedePulsarse(b, t, cargando_escena)) continue;
            Flag(b) = true;
            if (!b.opciones.interruptor)
                if (auto* tex = b.textura.get()) gui::SetAlpha(*tex, gui::kAlphaBotonPulsado);
            break;
        }
    }
}

void BotonesMenu::PasadaHover(const std::vector<eng::Touch>& toques, eng::Vec2& input_position) {
    for (const eng::Touch& t : toques) {
        input_position = t.position;
        for (BotonMenu& b : botones_) {
            if (!b.opciones.en_pasada_hover || b.opciones.interruptor) continue;
            // Restores only the look. The flag stays set, so a finger that slides off and back can
            // still act on release.
            eng::ScreenTexture* tex = b.textura.get();
            if (tex && !tex->hitTest(t.position)) gui::SetAlpha(*tex, gui::kAlphaBotonSuelto);
        }
    }
}

std::vector<std::size_t> BotonesMenu::OrdenSuelta() const {
    std::vector<std::size_t> orden(botones_.size());
    std::iota(orden.begin(), orden.end(), std::size_t{0});
    // Orders 0, 5, 2 give the indexes 0, 2, 1. The sort is stable, so buttons with equal orders
    // keep their press order.
    std::stable_sort(orden.begin(), orden.end(), [this](std::size_t a, std::size_t b) {
        return botones_[a].opciones.orden_suelta < botones_[b].opciones.orden_suelta;
    });
    return orden;
}

void BotonesMenu::PasadaSuelta(const std::vector<eng::Touch>& toques, eng::Vec2& input_position) {
    const std::vector<std::size_t> orden = OrdenSuelta();
    for (const eng::Touch& t : toques) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        for (std::size_t i : orden) {
            BotonMenu& b = botones_[i];
            if (b.opciones.interruptor || !Flag(b)) continue;
            // Cleared before the action runs and even if the touch ended elsewhere, so a press is
            // used up once.
            Flag(b) = false;
            eng::ScreenTexture* tex = b.textura.get();
            if (tex) gui::SetAlpha(*tex, gui::kAlphaBotonSuelto);
            const bool encima = tex && tex->hitTest(t.position);
            if ((encima || b.opciones.actuar_al_soltar_fuera) && b.accion) b.accion();
            // One ended touch settles one pressed button, whether or not that button acted;
            // further flags wait for another ended touch.
            break;
        }
    }
}

void BotonesMenu::PasadaInterruptores() {
    for (BotonMenu& b : botones_) {
        if (!b.opciones.interruptor || !Flag(b)) continue;
        Flag(b) = false;
        if (b.accion) b.accion();
        return;
    }
}

}  // namespace frontend
