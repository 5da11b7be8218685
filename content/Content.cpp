#include "content/Content.h"

#include "engine/core/Engine.h"
#include "state/VariablesGlobales.h"

namespace content {

namespace {
void registerPlaceholder(eng::Engine& engine) {
    engine.registerScene("Inicio", [](eng::Scene& scene) { scene.createObject("Inicio"); });
}
}  // namespace

void registerContent(eng::Engine& engine) {
    // The game's state reads its saved values from the engine's store.
    VariablesGlobales::Inicializar();
    registerPlaceholder(engine);
}

const char* firstScene() { return "Inicio"; }

}  // namespace content
