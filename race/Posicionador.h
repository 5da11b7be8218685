#pragma once
// Checkpoint trigger: one trigger volume of a checkpoint gate, set up for one
// car tag. It raises that car's checkpoint counter once per pass, then stays
// disarmed for kRearmeSegundos.
#include <string>

#include "engine/core/Component.h"

class GameLogic;
namespace eng {
class Collider;
}

class Posicionador : public eng::Component {
public:
    static constexpr float kRearmeSegundos = 30.0f;

    eng::Collider* col = nullptr;     // the trigger volume on this object, taken before the first frame
    std::string tag_coche;          // the one car this trigger counts; set on the scene object
    GameLogic* script_gamelogic = nullptr;  // taken from "GameLogic" before the first frame

    void onStart() override;
    void onTriggerEnter(eng::Object& other) override;

    bool Armado() const { return armado_; }

private:
    eng::Sequence ActivarCollider();
    // Tested and cleared before counting, so several contacts of one car in the
    // same step (several colliders, a trigger report repeated) count once.
    bool armado_ = true;
};
