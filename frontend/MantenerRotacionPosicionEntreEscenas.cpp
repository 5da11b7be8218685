/*
 * Carries the camera pose from scene to scene through two shared variables, read once at start and
 * written back every frame.
 */
#include "frontend/MantenerRotacionPosicionEntreEscenas.h"

#include "engine/core/Transform.h"
#include "state/VariablesGlobales.h"

// The stored pose replaces the one placed in the scene without any check, so the first menu scene
// begins at the variables' initial values.
void MantenerRotacionPosicionEntreEscenas::onStart() {
    transform().setRotation(VariablesGlobales::rotacion_camara_menus);
    transform().setPosition(VariablesGlobales::posicion_camara_menus);
}

void MantenerRotacionPosicionEntreEscenas::onLateUpdate() {
    VariablesGlobales::rotacion_camara_menus = transform().rotation();
    VariablesGlobales::posicion_camara_menus = transform().position();
}
