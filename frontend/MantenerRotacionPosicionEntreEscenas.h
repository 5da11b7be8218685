#pragma once
// On a menu scene's camera: the camera starts each menu scene where it stood
// in the last frame of the previous one, so the orbiting backdrop goes on
// without a jump. The pose lives in the game state for the run only.
#include "engine/core/Component.h"

class MantenerRotacionPosicionEntreEscenas : public eng::Component {
public:
    void onStart() override;
    // After every other component has moved the camera this frame.
    void onLateUpdate() override;
};
