#pragma once
// The land around a circuit, drawn only: hills that rise away from the track
// to the edge of the view, water on the circuit's sea or river side with its
// boats, the town's blocks, the trees (crossed cards with painted leaves, so a
// wood costs a few draws) and the circuit's landmarks.
#include <functional>

#include "content/circuits/PlanoCircuito.h"
#include "content/circuits/TemaCircuito.h"

namespace eng {
class Scene;
}

namespace content::circuitos {

struct AjustesPaisaje {
    static constexpr float kLlanoJuntoPista = 70.0f;  // m beyond the walls the land stays flat (stands, pits)
    static constexpr float kSubidaColinas = 260.0f;   // m over which the nearer hills rise
    static constexpr float kSubidaHorizonte = 450.0f; // m over which the far hills rise
    static constexpr float kHorizonteDesde = 220.0f;  // m beyond the walls the far hills start
    static constexpr float kCeldaTerreno = 40.0f;     // m between the land's vertices, at least
    static constexpr int kCeldasTrozo = 16;           // land cells a side in one mesh
    static constexpr float kOrillaAgua = 45.0f;       // m from the walls to the water at least
    static constexpr float kZona = 400.0f;            // m: trees and blocks are kept in squares this wide
    static constexpr float kLibreSalida = 200.0f;     // m around the line where the stands and pits stand
    static constexpr float kTrasGradas = 60.0f;       // m beyond the walls clear of them there
    // The view from the grid: m ahead of the pole, and the half width of the
    // view there as a share of that distance.
    static constexpr float kVistaDesde = 200.0f, kVistaHasta = 550.0f, kVistaMedio = 0.12f, kVistaAbertura = 0.6f;
    static constexpr float kLibreArboles = 110.0f;    // ... and of trees
    static constexpr float kLuzNoche = 0.2f;          // the land's colour at night, unlit
    static constexpr float kArbolesNoche = 45.0f;     // m beyond the walls trees still show at night
};

// The land's height (m above the road) at a ground point, and whether water lies there.
class Terreno {
public:
    Terreno(const PlanoCircuito& p, const TemaCircuito& tema);
    float Altura(const Vec2& q) const;
    bool Agua(const Vec2& q) const;
    // m from q to the nearest wall's outside (roughly; 0 on the track).
    float Distancia(const Vec2& q) const;
    Vec2 lo() const { return lo_; }
    Vec2 hi() const { return hi_; }

private:
    const PlanoCircuito& p_;
    const TemaCircuito& tema_;
    Vec2 lo_, hi_, centro_;
    std::vector<Vec2> puntos_;
    std::vector<float> muros_;
};

void Paisaje(eng::Scene& s, const PlanoCircuito& p, const TemaCircuito& tema);

}  // namespace content::circuitos
