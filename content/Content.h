#pragma once
// Everything the game is made of: scenes, prefabs, pictures and sounds, registered
// with the engine by path.
namespace eng {
class Engine;
}

namespace content {

// Registers every scene and resource.
void registerContent(eng::Engine& engine);
// The scene the game opens with.
const char* firstScene();

}  // namespace content
