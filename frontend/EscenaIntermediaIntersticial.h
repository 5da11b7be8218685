#pragma once
// The one-frame scene between a finished run (or the garage) and the main
// menu: before its first frame it puts the time scale and the master volume
// back to 1 and opens "MENU_PRINCIPAL" at once.
#include "engine/core/Component.h"

class EscenaIntermediaIntersticial : public eng::Component {
public:
    static constexpr const char* kEscena = "ESCENA_INTERMEDIA_INTERSTICIAL";
    void onStart() override;
};
