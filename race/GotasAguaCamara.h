#pragma once
// A drops picture running down a surface in front of the camera: the offset
// of its material's main picture follows the game clock.
#include "engine/core/Component.h"

namespace eng {
class MeshRenderer;
}

class GotasAguaCamara : public eng::Component {
public:
    float scrollSpeed = 0.02f;  // picture heights per second
    eng::MeshRenderer* rend = nullptr;

    void onStart() override;
    void onUpdate() override;
};
