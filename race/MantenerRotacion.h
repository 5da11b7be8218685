#pragma once
// Keeps its object unrotated in the world whatever its parents do.
#include "engine/core/Component.h"

class MantenerRotacion : public eng::Component {
public:
    void onUpdate() override;
};
