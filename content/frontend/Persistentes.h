#pragma once
// The objects that survive every scene switch: the menu music, the device
// keys and the rewarded-video manager. The start-up scene holds them; the main
// menu holds a copy too, so that it can be opened directly while developing (a
// copy removes itself).
namespace eng {
class Scene;
}

namespace content {

void construirPersistentes(eng::Scene& escena);

}  // namespace content
