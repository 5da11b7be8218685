#pragma once
// The loading label: shows the current language's loading text, once.
#include "engine/core/Component.h"

class GUILoading : public eng::Component {
public:
    void onStart() override;
};
