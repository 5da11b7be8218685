#pragma once
// A node of the opponents' route. Each node links to the next one, turns to face
// it (its right axis then gives the two lanes beside it), may be a braking point,
// and may be the branch where an opponent with a stop pending leaves the racing
// line for the pit lane, whose first node carries the tag "WaypointEntradaPitlane".
#include <string_view>

#include "engine/core/Component.h"

namespace eng {
class Object;
}

struct RutaIA {
    static constexpr std::string_view kMensajeSinConexion =
        "This waypoint is not connected, you need to set the next waypoint!";
    static constexpr std::string_view kTagEntradaPitlane = "WaypointEntradaPitlane";
};

class Waypoint : public eng::Component {
public:
    Waypoint* next = nullptr;              // following node (scene data or SetNext)
    Waypoint* waypoint_pitlane = nullptr;  // first pit-lane node, looked up on a pit-entry node
    bool waypoint_punto_frenada = false;   // opponents heading here brake when close and fast
    bool es_punto_entrada_pitlane = false; // the pit-lane branch starts here

    bool GetWaypointPuntoFrenada() const { return waypoint_punto_frenada; }
    Waypoint* GetNext() const { return next; }
    void SetNext(Waypoint* w) { next = w; }
    // The node the opponent `player_ia` drives to after this one. Null when there
    // is none to go to: no `next`, or a stop pending at a pit entry whose pit lane
    // is missing or never rejoins the racing line.
    Waypoint* CalcularSiguienteWaypoint(eng::Object& player_ia, bool efectuar_parada);
    // Turns the node to face `next` (world up kept); a degenerate direction
    // leaves the rotation as it is.
    void AlinearWaypoint();

    // Whether the chain from `inicio` along `next` leads back into the chain that
    // starts at `destino`; false when it ends or circles without getting there.
    static bool Reune(const Waypoint* inicio, const Waypoint* destino);
    // Whether following `next` from `inicio` comes back to `inicio`.
    static bool CadenaCerrada(const Waypoint* inicio);

    // The pit-lane branch is usable: its first node exists and its chain rejoins.
    bool GetPitlaneValido() const { return pitlane_valido_; }

    void onCreate() override;

private:
    bool pitlane_valido_ = false;
};
