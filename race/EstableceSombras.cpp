/*
 * Walks the scene's objects once at start and clears both shadow flags; renderers added later keep
 * theirs.
 */
#include "race/EstableceSombras.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

void EstableceSombras::onStart() {
    for (eng::Object* o : scene().objects())
        for (eng::MeshRenderer* r : o->getComponents<eng::MeshRenderer>()) {
            r->castShadows = false;
            r->receiveShadows = false;
        }
}
