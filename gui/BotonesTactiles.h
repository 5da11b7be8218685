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

bool EsFinDeToque(eng::TouchPhase fase);
// The point lies on the texture (pure geometry; a missing texture is never hit).
bool TocaBoton(const eng::ScreenTexture* boton, const eng::Vec2& punto);
// Sets the colour's alpha, keeping red, green and blue.
void SetAlpha(eng::ScreenTexture& textura, float alpha);
void SetAlpha(eng::ScreenText& texto, float alpha);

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

}  // namespace gui
