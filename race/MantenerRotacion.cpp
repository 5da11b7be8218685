/*
 * Rewrites the identity quaternion (w first) as world rotation every frame.
 */
#include "race/MantenerRotacion.h"

#include "engine/core/Transform.h"

void MantenerRotacion::onUpdate() { transform().setRotation(eng::Quat(1, 0, 0, 0)); }
