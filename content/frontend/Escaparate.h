#pragma once
// The menus' 3D backdrop: a team's pit garage with the player's selected car
// in its saved livery on the floor at the origin, the light "Luz_1" and the
// scene's look. The menu camera orbits the car.
namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content {

// Builds the root "Escaparate" and everything under it.
eng::Object& construirEscaparate(eng::Scene& escena);

}  // namespace content
