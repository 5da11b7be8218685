#pragma once
// The touch-button rule shared by the menus, panels and pause menus.
//
// A button is a screen-space texture. Each frame three passes run over the
// frame's touches, in the platform's order:
//   1. press: a touch that began (any touch, for a button pressed by sliding)
//      presses the first button in the fixed order that lies under it and may be
//      pressed; a pressed button shows alpha 0.3;
//   2. hover: every button of the hover pass that is not under a touch goes back
//      to alpha 0.5 and keeps its pressed flag;
//   3. release: a touch that ended releases the first pressed button in the fixed
//      order (flag cleared, alpha 0.5), which acts when the touch ended over it.
// Touches are not told apart by finger: a press ends with the next touch that
// ends anywhere. Buttons of one group (grupo >= 0) press and release together,
// each acting for itself. Only the alpha of a button's colour is changed.
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/screen/ScreenElements.h"

namespace gui {

inline constexpr float kAlphaBotonPulsado = 0.3f;
inline constexpr float kAlphaBotonSuelto = 0.5f;

struct OpcionesBotonTactil {
    bool actuar_al_pulsar = false;        // acts on the press (toggles, choice buttons, camera button)
    bool actuar_mientras_tocado = false;  // acts on every press it gets; with pulsar_deslizando, every frame it is touched
    bool actuar_sin_dedos = false;        // its press acts in the first frame with no touch at all
    bool pulsar_deslizando = false;       // pressed by a touch in any phase, not only one that begins on it
    bool en_pasada_hover = true;          // takes part in the hover pass
    bool solo_si_activo = true;           // presses only while its object is active in the hierarchy
    bool cambia_alpha = true;             // shows its press (0.3) and release (0.5) in its alpha
    int grupo = -1;                       // >= 0: presses and releases together with its group
};

struct BotonTactil {
    eng::Handle<eng::ScreenTexture> textura;
    OpcionesBotonTactil opciones;
    std::function<void()> accion;
    bool pulsado = false;
};

inline bool EsFinDeToque(eng::TouchPhase fase);
// The point lies on the texture (pure geometry; a missing texture is never hit).
inline bool TocaBoton(const eng::ScreenTexture* boton, const eng::Vec2& punto);
// Sets the colour's alpha, keeping red, green and blue.
inline void SetAlpha(eng::ScreenTexture& textura, float alpha);
inline void SetAlpha(eng::ScreenText& texto, float alpha);

// The buttons of one scene or panel in their fixed order.
class BotonesTactiles {
public:
    // Appends a button; the reference stays valid for the life of this object.
    BotonTactil& Agregar(eng::Handle<eng::ScreenTexture> textura, std::function<void()> accion,
                         OpcionesBotonTactil opciones = {});

    // The three passes in order, then the no-finger pass. With `admitir_pulsaciones`
    // false no button is pressed (a scene switch is under way); releases still act.
    void Procesar(const std::vector<eng::Touch>& toques, bool admitir_pulsaciones = true);

    void PasadaPulsacion(const std::vector<eng::Touch>& toques, bool admitir_pulsaciones = true);
    void PasadaHover(const std::vector<eng::Touch>& toques);
    void PasadaSuelta(const std::vector<eng::Touch>& toques);
    void PasadaSinDedos(const std::vector<eng::Touch>& toques);

    // Screen position of the touch examined last.
    const eng::Vec2& input_position() const { return input_position_; }
    std::deque<BotonTactil>& botones() { return botones_; }

private:
    bool PuedePulsarse(const BotonTactil& b, const eng::Touch& t, bool admitir) const;
    void Pulsar(BotonTactil& b);
    void Soltar(BotonTactil& b, const eng::Vec2& punto);

    std::deque<BotonTactil> botones_;
    eng::Vec2 input_position_{0, 0};
};

// ---- definitions (header only: the game-state scenes use it as well) ----


inline bool EsFinDeToque(eng::TouchPhase fase) {
    return fase == eng::TouchPhase::Ended || fase == eng::TouchPhase::Canceled;
}

inline bool TocaBoton(const eng::ScreenTexture* boton, const eng::Vec2& punto) {
    return boton != nullptr && boton->hitTest(punto);
}

inline void SetAlpha(eng::ScreenTexture& textura, float alpha) { textura.color.a = alpha; }
inline void SetAlpha(eng::ScreenText& texto, float alpha) { texto.color.a = alpha; }

inline BotonTactil& BotonesTactiles::Agregar(eng::Handle<eng::ScreenTexture> textura, std::function<void()> accion,
                                      OpcionesBotonTactil opciones) {
    BotonTactil& b = botones_.emplace_back();
    b.textura = std::move(textura);
    b.accion = std::move(accion);
    b.opciones = opciones;
    return b;
}

inline void BotonesTactiles::Procesar(const std::vector<eng::Touch>& toques, bool admitir_pulsaciones) {
    PasadaPulsacion(toques, admitir_pulsaciones);
    PasadaHover(toques);
    PasadaSuelta(toques);
    PasadaSinDedos(toques);
}

inline bool BotonesTactiles::PuedePulsarse(const BotonTactil& b, const eng::Touch& t, bool admitir) const {
    if (!admitir) return false;
    if (t.phase != eng::TouchPhase::Began && !b.opciones.pulsar_deslizando) return false;
    const eng::ScreenTexture* tex = b.textura.get();
    if (!tex) return false;
    if (b.opciones.solo_si_activo && !tex->object().activeInHierarchy()) return false;
    return tex->hitTest(t.position);
}

inline void BotonesTactiles::Pulsar(BotonTactil& b) {
    b.pulsado = true;
    if (b.opciones.cambia_alpha)
        if (auto* tex = b.textura.get()) SetAlpha(*tex, kAlphaBotonPulsado);
    if ((b.opciones.actuar_al_pulsar || b.opciones.actuar_mientras_tocado) && b.accion) b.accion();
}

inline void BotonesTactiles::PasadaPulsacion(const std::vector<eng::Touch>& toques, bool admitir_pulsaciones) {
    for (const eng::Touch& t : toques) {
        input_position_ = t.position;
        for (std::size_t i = 0; i < botones_.size(); ++i) {
            if (!PuedePulsarse(botones_[i], t, admitir_pulsaciones)) continue;
            const int grupo = botones_[i].opciones.grupo;
            Pulsar(botones_[i]);
            if (grupo >= 0)
                for (std::size_t j = i + 1; j < botones_.size(); ++j)
                    if (botones_[j].opciones.grupo == grupo && PuedePulsarse(botones_[j], t, admitir_pulsaciones))
                        Pulsar(botones_[j]);
            break;
        }
    }
}

inline void BotonesTactiles::PasadaHover(const std::vector<eng::Touch>& toques) {
    for (const eng::Touch& t : toques) {
        input_position_ = t.position;
        for (BotonTactil& b : botones_) {
            if (!b.opciones.en_pasada_hover || !b.opciones.cambia_alpha) continue;
            eng::ScreenTexture* tex = b.textura.get();
            if (tex && !tex->hitTest(t.position)) SetAlpha(*tex, kAlphaBotonSuelto);
        }
    }
}

inline void BotonesTactiles::Soltar(BotonTactil& b, const eng::Vec2& punto) {
    b.pulsado = false;
    eng::ScreenTexture* tex = b.textura.get();
    if (tex && b.opciones.cambia_alpha) SetAlpha(*tex, kAlphaBotonSuelto);
    const bool ya_actuo = b.opciones.actuar_al_pulsar || b.opciones.actuar_mientras_tocado;
    if (!ya_actuo && TocaBoton(tex, punto) && b.accion) b.accion();
}

inline void BotonesTactiles::PasadaSuelta(const std::vector<eng::Touch>& toques) {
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

inline void BotonesTactiles::PasadaSinDedos(const std::vector<eng::Touch>& toques) {
    if (!toques.empty()) return;
    for (BotonTactil& b : botones_) {
        if (!b.pulsado || !b.opciones.actuar_sin_dedos) continue;
        b.pulsado = false;
        if (auto* tex = b.textura.get(); tex && b.opciones.cambia_alpha) SetAlpha(*tex, kAlphaBotonSuelto);
        if (b.accion) b.accion();
    }
}

}  // namespace gui
