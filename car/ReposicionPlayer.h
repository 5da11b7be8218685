#pragma once
// Puts the player's car back on the road when it has left the world: fallen
// below the ground, or beyond the circuit's walls. No driving can bring a car
// back from there, so, as the marshals would, it is set down on the racing line
// at the route point nearest to it, facing the way of the race, at rest. A car
// on its side or roof on the track is left as it is: the player retires it from
// the pause menu. The route is the opponents' closed chain of nodes (and the pit
// lane's, which counts as inside); a scene without one leaves the car alone.
#include <vector>

#include "car/IndiceMuros.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class RigidBody;
}

struct AjustesReposicion {
    static constexpr float kBajoSuelo = 2.0f;        // m below the route: fallen through the ground
    static constexpr float kLejos = 80.0f;           // m from the route: out of the circuit whatever lies between
    static constexpr float kAlturaRayoMuro = 1.0f;   // m up, the look back to the route for a wall between
    static constexpr float kTiempoFuera = 0.5f;      // s out of the world before it is set back
    static constexpr float kVentanaRuta = 150.0f;    // m of route either side of the car's last place searched
    // A route point is free when no car (layers 8 and 9) lies under rays cast
    // down from this high over a car's footprint; a taken one moves the car on
    // along the route by a car's gap.
    static constexpr int kCapasCoches = (1 << 8) | (1 << 9);
    static constexpr float kAlturaSondeo = 4.0f;
    static constexpr float kLargoSitio = 2.5f, kAnchoSitio = 0.8f;
    static constexpr float kPasoSitio = 8.0f;
    static constexpr int kIntentosSitio = 8;
};

class ReposicionPlayer : public eng::Component {
public:
    // A point of a chain of route nodes: where, and the way along it.
    struct PuntoRuta {
        eng::Vec3 posicion{0, 0, 0};
        eng::Vec3 direccion{0, 0, 1};
        float distancia = 0;  // horizontal, from the car
        int tramo = -1;       // segment index in its chain
        float t = 0;          // along that segment
    };

    std::vector<eng::Vec3> array_ruta;      // the racing line's nodes, closed (set at the start)
    std::vector<eng::Vec3> array_pitlane;   // the pit lane's nodes, open
    float altura_sobre_ruta = 0;            // the car's height over the route, last seen at rest on the road
    float tiempo_fuera = 0;
    int reposiciones = 0;                   // times the car was set back
    int tramo_actual = -1;                  // the racing line's segment the car was last nearest

    // The nearest point of the racing line (or of the pit lane) to `p`.
    PuntoRuta PuntoMasCercano(const eng::Vec3& p, bool pitlane = false) const;
    // Whether the car at `p` has left the world: below the ground, far from the
    // route, or with a wall between it and the route.
    bool FueraDelMundo(const eng::Vec3& p) const;
    // Sets the car down on the racing line at the nearest free point; false
    // when no point near enough is free (it tries again next frame).
    bool Reponer();

    void onStart() override;
    void onUpdate() override;

private:
    // FueraDelMundo with the racing line's nearest point to `p` already found.
    bool FueraDelMundo(const eng::Vec3& p, const PuntoRuta& ruta) const;
    // The racing line's segment lengths (level), measured once.
    const std::vector<float>& Largos() const;
    // No more than the level distance from `p` to any point of the pit lane.
    float CotaPitlane(const eng::Vec3& p) const;
    bool MuroEntre(const eng::Vec3& desde, const eng::Vec3& hasta) const;
    bool SitioLibre(const eng::Vec3& punto, const eng::Vec3& delante) const;
    eng::RigidBody* cuerpo_ = nullptr;
    mutable std::vector<float> largos_;
    mutable std::size_t nodos_caja_pit_ = 0;  // the pit lane's nodes its level bounds were taken over
    mutable eng::Vec2 pit_lo_{0, 0}, pit_hi_{0, 0};
    mutable IndiceMuros muros_;  // taken at the first look for a wall
};
