#include "content/Content.h"

#include "engine/core/Engine.h"

namespace content {

namespace {
void registerPlaceholder(eng::Engine& engine) {
    engine.registerScene("Inicio", [](eng::Scene& scene) { scene.createObject("Inicio"); });
}
}  // namespace

void registerContent(eng::Engine& engine) { registerPlaceholder(engine); }

const char* firstScene() { return "Inicio"; }

}  // namespace content
