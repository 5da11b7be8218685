#pragma once
// Keeps the screen texture of its object jiggling by one pixel left and right,
// one step per frame.
#include "engine/core/Component.h"

class CorrectorErrorTouch : public eng::Component {
public:
    int aux = 0;

    void onUpdate() override;
};
