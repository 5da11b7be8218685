#pragma once
// Checks a loaded circuit scene against the circuit contract: the objects
// found by name, the race components and where they sit, the checkpoint gates,
// the grid, the route chains, the pit boxes, the surfaces and the walls. Each
// problem comes back as one line; none for a sound scene.
#include <set>
#include <string>
#include <vector>

#include "content/circuits/PlanoCircuito.h"

namespace eng {
class Scene;
}

namespace validacion {

struct OpcionesValidacion {
    // Component types the contract names that the game does not have yet:
    // their absence is not reported.
    std::set<std::string> pendientes;
    // The cars are in the scene (a championship race after its creation).
    bool con_coches = false;
};

std::vector<std::string> ValidarCircuito(const eng::Scene& scene, const content::circuitos::PlanoCircuito& plano,
                                         const OpcionesValidacion& opciones);

}  // namespace validacion
