/*
 * Builds a route by hand: onUpdate hands each press to CrearWP, which places nothing if the
 * camera, the template or a road hit is missing. The script list and contador advance together, so
 * entry i belongs to the node numbered i.
 */
#include "race/CreadorWaypoints.h"

#include <string>

#include "car/opponents/Waypoint.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "race/CamaraSeguimientoWaypoints.h"

void CreadorWaypoints::onStart() {
    array_scripts_waypoints.clear();
    array_scripts_waypoints.reserve(HerramientaWaypoints::kReservaInicial);
}

void CreadorWaypoints::onUpdate() {
    if (eng::Input::pointerDown()) CrearWP();
}

void CreadorWaypoints::CrearWP() {
    if (!camara || !prefab_waypoint) return;
    const eng::Ray rayo = camara->screenPointToRay(eng::Input::pointerPosition());
    const auto hit = eng::Physics::raycast(rayo.origin, rayo.direction, HerramientaWaypoints::kAlcanceRayo, eng::kAllLayers);
    if (!hit) return;
    const eng::Object* tocado = hit->object();
    if (!tocado || !tocado->compareTag(HerramientaWaypoints::kTagCarretera)) return;

    eng::Object& nodo = scene().instantiate(prefab_waypoint);
    nodo.transform().setPositionAndRotation(hit->point, eng::Quat(1, 0, 0, 0));
    if (contenedor_waypoints) nodo.setParent(contenedor_waypoints);
    if (script_camara) script_camara->SetTarget(&nodo.transform());
    script_waypoint = nodo.getComponent<Waypoint>();
    array_scripts_waypoints.push_back(script_waypoint);
    nodo.setName(std::string(HerramientaWaypoints::kPrefijoNombre) + std::to_string(contador));
    // With contador at 2, the new node is Waypoint_2 and entry 1 is linked to it. A node without a
    // Waypoint still takes a null entry, which keeps the indices in step, but gets no link on
    // either side.
    if (contador >= 1 && array_scripts_waypoints[contador - 1] && script_waypoint)
        array_scripts_waypoints[contador - 1]->SetNext(script_waypoint);
    ++contador;
}
