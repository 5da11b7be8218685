#pragma once
// Places its own texture (its lower-left corner) or its own text (its anchor)
// at a point of a background, or of the screen when it has none: the point at
// the fractions (ancla_x, ancla_y) of the background's size from its lower-left
// corner, moved by (desplazamiento_x, desplazamiento_y) fractions of the screen
// width. Runs once at creation, after the placement from fractions and after
// the layouts of objects made before it, so that the background already stands
// where its own layout put it; or, for an element made before its background's
// layout, before the first frame.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorEnFondo : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo;  // none: the whole screen
    float ancla_x = 0, ancla_y = 0;
    float desplazamiento_x = 0, desplazamiento_y = 0;
    bool antes_del_primer_fotograma = false;

    void onCreate() override;
    void onStart() override;
    void Colocar();
    // The point in pixels on a W-wide screen.
    static eng::Vec2 Punto(const eng::Rect& base, float ancla_x, float ancla_y, float dx, float dy, float W);
};
