#pragma once
// Run-time placement of a screen-space text: the pixel offset of its anchor from
// fractions of the screen (x of the width, y of the height) and its font size
// from a fraction of the width, truncated to a whole number. Applied once, at
// creation. The text keeps the local position (and so the layer) it was made with.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class ParametrosGUIText : public eng::Component {
public:
    float posicion_x = 0;   // offset x, fraction of W
    float posicion_y = 0;   // offset y, fraction of H
    float size_fuente = 0;  // font size, fraction of W
    eng::Handle<eng::ScreenText> este_guitext;  // the text on the same object

    virtual void SetPosicion_X(float p) { posicion_x = p; }
    virtual void SetPosicion_Y(float p) { posicion_y = p; }
    virtual void SetSizeFuente(float s) { size_fuente = s; }

    int creationClass() const override { return eng::kCreateScreenPlacement; }
    void onCreate() override;
    virtual void SituarGUIText();
};

namespace gui {
// A font size in pixels as a whole number, truncated toward zero; values beyond
// the int range (or not a number) give the nearest whole size that exists.
int TruncarTamanoFuente(float size);
}  // namespace gui
