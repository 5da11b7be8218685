#pragma once
// The three player car models "Coches_Player/Formula1_Player_0" to "_2", their
// body materials "MaterialesPlayer/MaterialCarroceriaPlayerCoche_0" to "_2" and
// their liveries "TexturasPlayerCoche_" + car + "/Textura_" + index, registered
// with the engine by path.
namespace eng {
class Engine;
class Object;
class Scene;
}  // namespace eng

namespace content {

inline constexpr const char* kModelosCochePlayer[3] = {
    "Coches_Player/Formula1_Player_0", "Coches_Player/Formula1_Player_1", "Coches_Player/Formula1_Player_2"};
inline constexpr const char* kMaterialesCarroceriaPlayer[3] = {"MaterialesPlayer/MaterialCarroceriaPlayerCoche_0",
                                                                "MaterialesPlayer/MaterialCarroceriaPlayerCoche_1",
                                                                "MaterialesPlayer/MaterialCarroceriaPlayerCoche_2"};

void registrarCochesJugador(eng::Engine& engine);
// Builds player car `coche` (0-2) in `scene` (what the registered prefabs do).
eng::Object& construirCochePlayer(eng::Scene& scene, int coche);
// The visible model of player car `coche` alone (no physics, driving, sounds),
// standing on its wheels at the object's origin, painted with the shared body
// material and dressed in livery `librea`: the menus' showcase car.
eng::Object& construirModeloCochePlayer(eng::Scene& scene, int coche, int librea, eng::Object* padre = nullptr);

}  // namespace content
