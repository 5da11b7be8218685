#pragma once
// Flip-book: the texture steps through its pictures at a fixed interval of the
// game clock, looping; disabled, it keeps its place in the list.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Texture.h"
#include "engine/screen/ScreenElements.h"

class EfectoAnimacionGUITexture : public eng::Component {
public:
    std::vector<eng::TexturePtr> array_texturas;  // the frames, in order
    float retardo_animacion = 0.25f;              // seconds each frame stays
    float tiempo = 0;                             // game clock when the next frame is due
    int contador = 0;                             // index of the next frame
    eng::Handle<eng::ScreenTexture> este_guitexture;

    void onCreate() override;
    void onUpdate() override;
};
