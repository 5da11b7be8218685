/*
 * Turns each frame's touches into button presses, alpha changes and actions. Procesar runs the
 * passes in order: the press pass sets a flag in the button, the hover pass changes alpha only,
 * and the last two passes clear the flag and may run the action. The options of each button decide
 * which pass runs its action. Where buttons overlap, the order in which they were added decides
 * which one gets the touch.
 */
#include "gui/BotonesTactiles.h"

#include "engine/core/Object.h"

namespace gui {

// A canceled touch counts as an end, so it releases a button just as a lifted finger does.
bool EsFinDeToque(eng::TouchPhase fase) {
    return fase == eng::TouchPhase::Ended || fase == eng::TouchPhase::Canceled;
}

bool TocaBoton(const eng::ScreenTexture* boton, const eng::Vec2& punto) {
    return boton != nullptr && boton->hitTest(punto);
}

void SetAlpha(eng::ScreenTexture& textura, float alpha) { textura.color.a = alpha; }
void SetAlpha(eng::ScreenText& texto, float alpha) { texto.color.a = alpha; }

BotonTactil& BotonesTactiles::Agregar(eng::Handle<eng::ScreenTexture> textura, std::function<void()> accion,
                                      OpcionesBotonTactil opciones) {
    // A deque keeps references to its elements valid while it grows at the end, which the returned
    // reference relies on.
    BotonTactil& b = botones_.emplace_back();
    b.textura = std::move(textura);
    b.accion = std::move(accion);
    b.opciones = opciones;
    return b;
}

// Must also be called in frames without touches, because PasadaSinDedos acts only on an empty
// list.
void BotonesTactiles::Procesar(const std::vector<eng::Touch>& toques, bool admitir_pulsaciones) {
    PasadaPulsacion(toques, admitir_pulsaciones);
    PasadaHover(toques);
    PasadaSuelta(toques);
    PasadaSinDedos(toques);
}

bool BotonesTactiles::PuedePulsarse(const BotonTactil& b, const eng::Touch& t, bool admitir) const {
    if (!admitir) return false;
    // A button pressed by sliding accepts any phase, even Ended, so one touch can press and
    // release it within a single Procesar call.
    if (t.phase != eng::TouchPhase::Began && !b.opciones.pulsar_deslizando) return false;
    const eng::ScreenTexture* tex = b.textura.get();
    if (!tex) return false;
    if (b.opciones.solo_si_activo && !tex->object().activeInHierarchy()) return false;
    return tex->hitTest(t.position);
}

void BotonesTactiles::Pulsar(BotonTactil& b) {
    b.pulsado = true;
    if (b.opciones.cambia_alpha)
        if (auto* tex = b.textura.get()) SetAlpha(*tex, kAlphaBotonPulsado);
    // Soltar tests the same two options, so an action run here is not run again on release.
    if ((b.opciones.actuar_al_pulsar || b.opciones.actuar_mientras_tocado) && b.accion) b.accion();
}

void BotonesTactiles::PasadaPulsacion(const std::vector<eng::Touch>& toques, bool admitir_pulsaciones) {
    for (const eng::Touch& t : toques) {
        input_position_ = t.position;
        for (std::size_t i = 0; i < botones_.size(); ++i) {
            if (!PuedePulsarse(botones_[i], t, admitir_pulsaciones)) continue;
            const int grupo = botones_[i].opciones.grupo;
            Pulsar(botones_[i]);
            // Earlier buttons have already refused this touch, so the search starts at i + 1, and
            // each member must itself lie under the touch. With groups -1, 4, 4 and all three
            // buttons touched, button 0 takes the touch alone; if button 0 is not hit, buttons 1
            // and 2 are both pressed.
            if (grupo >= 0)
                for (std::size_t j = i + 1; j < botones_.size(); ++j)
                    if (botones_[j].opciones.grupo == grupo && PuedePulsarse(botones_[j], t, admitir_pulsaciones))
                        Pulsar(botones_[j]);
            break;
        }
    }
}

// The pressed flag stays set, so a finger that slides off and back still triggers the action when
// it lifts. The alpha returns to its pressed value only for buttons pressed by sliding.
void BotonesTactiles::PasadaHover(const std::vector<eng::Touch>& toques) {
    for (const eng::Touch& t : toques) {
        input_position_ = t.position;
        for (BotonTactil& b : botones_) {
            if (!b.opciones.en_pasada_hover || !b.opciones.cambia_alpha) continue;
            eng::ScreenTexture* tex = b.textura.get();
            if (tex && !tex->hitTest(t.position)) SetAlpha(*tex, kAlphaBotonSuelto);
        }
    }
}

void BotonesTactiles::Soltar(BotonTactil& b, const eng::Vec2& punto) {
    // Cleared before the action runs, so the action already finds the button released.
    b.pulsado = false;
    eng::ScreenTexture* tex = b.textura.get();
    if (tex && b.opciones.cambia_alpha) SetAlpha(*tex, kAlphaBotonSuelto);
    const bool ya_actuo = b.opciones.actuar_al_pulsar || b.opciones.actuar_mientras_tocado;
    // A touch that ends off the texture ends the press without acting.
    if (!ya_actuo && TocaBoton(tex, punto) && b.accion) b.accion();
}

// One ended touch releases one button or one group; another pressed button waits for the next
// touch that ends.
void BotonesTactiles::PasadaSuelta(const std::vector<eng::Touch>& toques) {
    for (const eng::Touch& t : toques) {
        if (!EsFinDeToque(t.phase)) continue;
        input_position_ = t.position;
        for (std::size_t i = 0; i < botones_.size(); ++i) {
            BotonTactil& b = botones_[i];
            if (!b.pulsado || b.opciones.actuar_sin_dedos) continue;
            const int grupo = b.opciones.grupo;
            Soltar(b, t.position);
            if (grupo >= 0)
                for (std::size_t j = i + 1; j < botones_.size(); ++j)
                    if (botones_[j].opciones.grupo == grupo && botones_[j].pulsado &&
                        !botones_[j].opciones.actuar_sin_dedos)
                        Soltar(botones_[j], t.position);
            break;
        }
    }
}

void BotonesTactiles::PasadaSinDedos(const std::vector<eng::Touch>& toques) {
    // A touch is still listed in the frame in which it ends, so these buttons act in a later
    // frame.
    if (!toques.empty()) return;
    for (BotonTactil& b : botones_) {
        if (!b.pulsado || !b.opciones.actuar_sin_dedos) continue;
        b.pulsado = false;
        if (auto* tex = b.textura.get(); tex && b.opciones.cambia_alpha) SetAlpha(*tex, kAlphaBotonSuelto);
        // No position is checked here: the action runs wherever the last touch ended.
        if (b.accion) b.accion();
    }
}

}  // namespace gui
