#pragma once
// Keeps the race panels' openers (the strategy and settings buttons) clear of
// the right-hand touch zones of every control scheme. On wide screens the
// pedals, sized by the width and placed by the height, climb above the
// openers' usual place, and a press at the top of the throttle would open a
// panel instead: the openers then move up above the highest zone, and get
// shorter where the camera button leaves them less room.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorAbridoresPaneles : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> boton_estrategia;
    eng::Handle<eng::ScreenText> texto_boton_estrategia;  // follows its button's centre
    eng::Handle<eng::ScreenTexture> boton_ajustes;
    eng::Handle<eng::ScreenTexture> boton_camara;  // the openers stay below it; may be unset

    struct Abridores {
        eng::Rect estrategia, ajustes;
    };
    // Where the openers go on a W x H screen (pixels, y up), given where their
    // layout put them and the camera button above them, if any.
    static Abridores Colocar(Abridores a, const eng::Rect* camara, int W, int H);

    // After every element's screen placement, before the first frame.
    void onStart() override;
};
