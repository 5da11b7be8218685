#pragma once
// The device keys, in every scene: Home or Menu quits the game; Back opens the
// main menu at once (no click, no wait). One object survives every switch; a
// copy that arrives with a later scene removes itself before its first frame.
//
// Back pressed while a finished championship race waits to show its result
// opens the result at once instead, so that the race's prize money and wear
// are not lost; everywhere else it opens "MENU_PRINCIPAL".
#include "engine/core/Component.h"

class BotonesHard : public eng::Component {
public:
    static constexpr const char* kTag = "BotonesHard";
    static constexpr const char* kEscenaMenu = "MENU_PRINCIPAL";
    static constexpr const char* kEscenaResumenGP = "ESCENA_RESUMEN_GP";

    void onStart() override;
    void onUpdate() override;

    // Where Back leads from the current scene.
    static const char* EscenaAtras();
};
