#pragma once
// Where a ray of its own from a wheel collider's mount point down its
// suspension axis would put that wheel's visible mesh: on the ground it meets,
// or hanging at full travel.
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"

namespace testsupport {

inline eng::Vec3 RuedaVisualEsperada(const eng::WheelCollider& w) {
    const eng::Vec3 c = w.worldMountPoint();
    const eng::Vec3 arriba = w.transform().up();
    const auto suelo = eng::Physics::raycast(c, -arriba, w.suspensionDistance() + w.radius(),
                                             eng::kDefaultRaycastLayers, w.attachedRigidBody());
    return suelo ? suelo->point + arriba * w.radius() : c - arriba * w.suspensionDistance();
}

}  // namespace testsupport
