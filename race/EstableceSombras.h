#pragma once
// Before the first frame, every mesh renderer of the scene stops casting and
// receiving shadows.
#include "engine/core/Component.h"

class EstableceSombras : public eng::Component {
public:
    void onStart() override;
};
