#pragma once
// Carries upgrades saved by the older version (car 0 only, keys without a car
// part) over to the current keys of car 0, before the first frame of the scene
// that holds it. The old keys stay as they are, so running it again changes
// nothing further; it never clears an upgrade.
#include "engine/core/Component.h"

class MejorasCoche0AntiguaVersion : public eng::Component {
public:
    void onStart() override { MigrarMejoras(); }
    // For each upgrade 0-4 and each tree in order: an old key holding exactly 1
    // marks that upgrade bought for car 0.
    static void MigrarMejoras();
};
