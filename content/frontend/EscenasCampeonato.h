#pragma once
// The championship and quick-lap roads' scenes and their pictures, registered
// with the engine.
namespace eng {
class Engine;
}

namespace content::campeonato {

void RegistrarEscenasCampeonato(eng::Engine& engine);

}  // namespace content::campeonato
