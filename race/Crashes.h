#pragma once
// Development aid: the crash reports of earlier runs, each with a button that
// writes it to the log and one that removes it.
#include "engine/core/Component.h"

class Crashes : public eng::Component {
public:
    void onGUI() override;
};
