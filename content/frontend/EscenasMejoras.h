#pragma once
// The five upgrade scenes, one builder with one data set per tree: the tree's
// five upgrades on the pages of a carousel, their prices and effects, the shop,
// the money and the selected car's performance figures.
#include <array>

#include "state/TiposJuego.h"

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content {

// One effect line of an upgrade page: its icon, which performance label it
// carries and its value as the garage's figures count it.
struct LineaEfectoMejora {
    const char* icono = nullptr;  // none: the line is left out
    int etiqueta = 0;             // 0 top speed, 1 acceleration, 2 grip, 3 braking
    const char* valor = "";
};

struct DatosEscenaMejoras {
    TipoMejoraCoche tipo_mejora;
    const char* escena;
    std::array<int, 5> costes_mejoras;
    std::array<LineaEfectoMejora, 2> lineas;
};

// The five trees in tree order.
const std::array<DatosEscenaMejoras, 5>& TablaEscenasMejoras();

void construirEscenaMejoras(eng::Scene& escena, const DatosEscenaMejoras& datos);
void registrarEscenasMejoras(eng::Engine& engine);

}  // namespace content
