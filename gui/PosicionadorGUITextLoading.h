#pragma once
// Puts the loading label's anchor at 15 % of the screen height.
#include "engine/core/Component.h"

class PosicionadorGUITextLoading : public eng::Component {
public:
    void onCreate() override;
};
