#include "car/opponents/Waypoint.h"

#include <string>
#include <unordered_set>

#include "car/opponents/ControlMonoplazaIA.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {
// Nodes met from `inicio` along `next`, stopping at the end or at the first repeat.
std::unordered_set<const Waypoint*> NodosDesde(const Waypoint* inicio) {
    std::unordered_set<const Waypoint*> vistos;
    for (const Waypoint* w = inicio; w && vistos.insert(w).second; w = w->next) {
    }
    return vistos;
}
}  // namespace

bool Waypoint::Reune(const Waypoint* inicio, const Waypoint* destino) {
    const auto principal = NodosDesde(destino);
    std::unordered_set<const Waypoint*> vistos;
    for (const Waypoint* w = inicio; w && vistos.insert(w).second; w = w->next)
        if (principal.count(w)) return true;
    return false;
}

bool Waypoint::CadenaCerrada(const Waypoint* inicio) {
    if (!inicio) return false;
    std::unordered_set<const Waypoint*> vistos;
    for (const Waypoint* w = inicio->next; w && vistos.insert(w).second; w = w->next)
        if (w == inicio) return true;
    return false;
}

void Waypoint::AlinearWaypoint() {
    if (!next) return;
    transform().lookAt(next->transform().position(), eng::Vec3(0, 1, 0));
}

Waypoint* Waypoint::CalcularSiguienteWaypoint(eng::Object& player_ia, bool efectuar_parada) {
    if (es_punto_entrada_pitlane && efectuar_parada) {
        // A broken pit lane was reported at creation; the car is told there is nowhere to go.
        if (!pitlane_valido_) return nullptr;
        if (auto* control = player_ia.getComponent<ControlMonoplazaIA>()) control->SetEnPitlane(true);
        return waypoint_pitlane;
    }
    return next;
}

void Waypoint::onCreate() {
    // 1. An unconnected node does nothing more.
    if (!next) {
        eng::log::warning(RutaIA::kMensajeSinConexion, &object());
        return;
    }
    // 2. Face the next node, so that the right axis gives the lanes.
    AlinearWaypoint();
    // 3. The pit-lane branch.
    if (es_punto_entrada_pitlane) {
        eng::Object* entrada = scene().findWithTag(RutaIA::kTagEntradaPitlane);
        waypoint_pitlane = entrada ? entrada->getComponent<Waypoint>() : nullptr;
        if (!waypoint_pitlane) {
            eng::log::error(std::string("Waypoint: no route node tagged \"") + std::string(RutaIA::kTagEntradaPitlane) +
                                "\"; an opponent with a stop pending stops here",
                            &object());
        } else if (!Reune(waypoint_pitlane, next)) {
            eng::log::error("Waypoint: the pit lane from this node never rejoins the racing line; an opponent with a "
                            "stop pending stops here",
                            &object());
        } else {
            pitlane_valido_ = true;
        }
    }
}
