#pragma once
// What stands around a circuit: the ground, grandstands with their crowd
// sound, the pit building, floodlight masts and trees, placed clear of the
// track and its walls.
#include <string>

#include "content/circuits/PlanoCircuito.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content::circuitos {

struct AjustesEscenario {
    static constexpr float kMargenSuelo = 600.0f;   // m of ground beyond the track on every side
    static constexpr float kCeldaSuelo = 100.0f;    // m: squares of the ground's collider
    static constexpr float kHolguraPista = 3.0f;    // m kept free outside the walls
    static constexpr float kGradaLargo = 40.0f, kGradaFondo = 18.0f, kGradaAlto = 9.0f;
    static constexpr float kTramoGradas = 170.0f;   // m either side of the line lined with stands
    static constexpr float kZonaGradas = 150.0f;    // m: the stands are drawn a square of the ground at a time
    static constexpr float kEdificioFondo = 16.0f, kEdificioAlto = 9.0f;
    static constexpr float kEntreFocos = 90.0f;
    static constexpr float kAlturaFocos = 22.0f;
    static constexpr int kFocosVuelta = 14;         // masts round the lap besides those on the straight
};

// How far a ground point is outside the walls (negative: inside them).
class DistanciaPista {
public:
    explicit DistanciaPista(const PlanoCircuito& p);
    float operator()(const Vec2& q) const;

private:
    const PlanoCircuito& p_;
    static constexpr float kCelda = 50.0f;
    std::vector<std::vector<int>> celdas_;
    Vec2 origen_{0, 0};
    int nx_ = 0, nz_ = 0;
};

void Escenario(eng::Scene& s, const PlanoCircuito& p);
// The floodlights: a root object holding the lights (switched by the weather)
// and, apart from it, their masts.
eng::Object& Focos(eng::Scene& s, const PlanoCircuito& p, const std::string& nombre);

}  // namespace content::circuitos
