/*
 * Casts a ray from each usable point every frame.
 */
#include "race/PruebaRaycast.h"

#include "engine/core/Object.h"
#include "engine/render/DebugLines.h"

void PruebaRaycast::onUpdate() {
    for (eng::Object* punto : array_puntos_raycast_frontales) {
        if (!punto || punto->destroyed()) continue;
        const eng::Transform& t = punto->transform();
        // Overwritten for each point, so after the loop it holds the last usable point's result,
        // empty on a miss.
        hit = eng::Physics::raycast(t.position(), t.forward(), distancia_detectar_colision);
        if (hit) eng::debug::drawLine(t.position(), hit->point, {0, 0, 1, 1});
    }
}
