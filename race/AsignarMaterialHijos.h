#pragma once
// Before the first frame, switches on the renderer of each direct child of its
// object (deeper descendants are left alone).
#include "engine/core/Component.h"

class AsignarMaterialHijos : public eng::Component {
public:
    void onStart() override;
};
