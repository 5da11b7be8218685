#pragma once
// Waypoint placing tool of the development view: each press of the primary
// pointer casts a ray through the camera; on the road it places a route node,
// names it "Waypoint_" and its number, links the previous node to it and
// points the follow camera at it. The nodes are kept in a list that grows as
// long as the tool is used.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"

namespace eng {
class Camera;
}
class CamaraSeguimientoWaypoints;
class Waypoint;

struct HerramientaWaypoints {
    static constexpr float kAlcanceRayo = 10000.0f;
    static constexpr std::string_view kTagCarretera = "Carretera";
    static constexpr std::string_view kPrefijoNombre = "Waypoint_";
    static constexpr std::size_t kReservaInicial = 1000;
};

class CreadorWaypoints : public eng::Component {
public:
    eng::PrefabBuilder prefab_waypoint;  // carries a Waypoint and a child "Sphere"
    eng::Object* contenedor_waypoints = nullptr;
    eng::Camera* camara = nullptr;
    CamaraSeguimientoWaypoints* script_camara = nullptr;

    std::vector<Waypoint*> array_scripts_waypoints;
    int contador = 0;
    Waypoint* script_waypoint = nullptr;

    void onStart() override;
    void onUpdate() override;
    // Places one node where the pointer is, if it is over the road.
    void CrearWP();
};
