/*
 * Derives the angle from the game clock every frame, so no phase is stored and no error builds up.
 */
#include "race/GiroPeriodico.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void GiroPeriodico::onUpdate() {
    const float grados = std::sin(eng::Time::time() * velocidad_rotacion) * angulo_maximo;
    transform().setLocalRotation(eng::angleAxisDegrees(grados, eng::Vec3(0, 1, 0)));
}
