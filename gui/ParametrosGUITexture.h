#pragma once
// Run-time placement of a screen-space texture from fractions of the screen:
// x of the width, y of the height, and width and height both of the width, so
// that a picture keeps its proportions on every aspect ratio. Applied once, when
// the object is created, before any component that reads placed values.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class ParametrosGUITexture : public eng::Component {
public:
    float posicion_x = 0;  // left edge, fraction of W
    float posicion_y = 0;  // bottom edge, fraction of H
    int posicion_z = 0;    // drawing layer
    float escala_x = 0;    // width, fraction of W
    float escala_y = 0;    // height, fraction of W
    eng::Handle<eng::ScreenTexture> este_guitexture;  // the texture on the same object

    // The setters only store: the element moves at its next creation.
    virtual void SetPosicion_X(float p) { posicion_x = p; }
    virtual void SetPosicion_Y(float p) { posicion_y = p; }
    virtual void SetPosicion_Z(int p) { posicion_z = p; }
    virtual void SetEscala_X(float e) { escala_x = e; }
    virtual void SetEscala_Y(float e) { escala_y = e; }

    int creationClass() const override { return eng::kCreateScreenPlacement; }
    void onCreate() override;
    virtual void SituarGUITexture();
};
