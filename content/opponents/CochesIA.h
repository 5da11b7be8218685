#pragma once
// The opponent car model "Coches_IA/Formula1_IA" and its eight colour materials
// "MaterialesIA/...", registered with the engine by path.
namespace eng {
class Engine;
class Object;
class Scene;
}  // namespace eng

namespace content {

void registrarCochesIA(eng::Engine& engine);
// Builds one opponent car (what the registered prefab does).
eng::Object& construirCocheIA(eng::Scene& scene);

}  // namespace content
