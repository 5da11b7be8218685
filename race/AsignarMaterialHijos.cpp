/*
 * Enables the mesh renderer of each direct child once, skipping children that have none.
 */
#include "race/AsignarMaterialHijos.h"

#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

void AsignarMaterialHijos::onStart() {
    for (eng::Object* hijo : object().children())
        if (eng::MeshRenderer* r = hijo->getComponent<eng::MeshRenderer>()) r->setEnabled(true);
}
