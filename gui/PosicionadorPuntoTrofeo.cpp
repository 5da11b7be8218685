/*
 * Re-reads the main camera each frame; without one, the object keeps its last position and
 * rotation.
 */
#include "gui/PosicionadorPuntoTrofeo.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

void PosicionadorPuntoTrofeo::onUpdate() {
    eng::Camera* camara = eng::Camera::main();
    if (!camara) return;
    const eng::Transform& c = camara->transform();
    transform().setPositionAndRotation(c.transformPoint(eng::Vec3(0, 0, distancia)), c.rotation());
}
