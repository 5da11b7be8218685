/*
 * Adds a turn about Y, scaled by frame time, each update.
 */
#include "race/Rotor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void Rotor::onUpdate() { transform().rotate(eng::Vec3(0, velocidad_rotacion * eng::Time::deltaTime(), 0)); }
