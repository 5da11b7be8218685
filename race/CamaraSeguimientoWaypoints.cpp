/*
 * Offsets the camera along world axes, so the target's turning does not swing it.
 */
#include "race/CamaraSeguimientoWaypoints.h"

#include "engine/core/Transform.h"

void CamaraSeguimientoWaypoints::onLateUpdate() {
    if (!target) return;
    const eng::Vec3 p = target->position();
    transform().setPosition(p + eng::Vec3(0, altura, -distancia));
    transform().lookAt(p);
}
