#pragma once
// What the race cameras need on a player car: the chase target and the three
// cockpit anchors, the cockpit as the driver sees it (surround, dash, mirrors,
// a steering wheel with grips and a display), and the cockpit's movement at
// speed (the anchors' shake, the helmet and steering-wheel sway).
namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content {

// `coche` is the car's root, already holding its body, "Mesh/Casco",
// "VolanteMonoplazaPlayer" and its ControlCochePlayer.
void EquiparCabinaCoche(eng::Scene& scene, eng::Object& coche);

}  // namespace content
