/*
 * Carries the object round the pivot's current position each update; without a pivot it stays put.
 */
#include "race/RotorPivot.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotorPivot::onUpdate() {
    if (!pivot) return;
    transform().rotateAround(pivot->transform().position(), eng::Vec3(0, 1, 0),
                             velocidad_rotacion * eng::Time::deltaTime());
}
