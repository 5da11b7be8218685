/*
 * Finds the renderer once at start, then sets the offset from the clock each frame, skipping
 * frames without a renderer or material.
 */
#include "race/GotasAguaCamara.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

void GotasAguaCamara::onStart() { rend = object().getComponent<eng::MeshRenderer>(); }

void GotasAguaCamara::onUpdate() {
    if (!rend || !rend->material()) return;
    rend->material()->setTextureOffset(eng::Material::kMainTex, eng::Vec2(0, eng::Time::time() * scrollSpeed));
}
