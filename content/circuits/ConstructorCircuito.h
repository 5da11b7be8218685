#pragma once
// Builds one circuit scene from its plan: the road, run-off and pit lane with
// their colliders, the walls (laid by the wall builder before the first
// frame), the checkpoint gates, the grid slots, the route and pit-lane chains,
// the pit boxes, "GameLogic" with the race components, the race set-up, the
// lights, the rain, the camera rigs, the touch-zone and display objects the
// cars look up, and the scenery.
#include <functional>
#include <string_view>

#include "content/circuits/PlanoCircuito.h"
#include "engine/audio/AudioClip.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng
class CarSmoothFollow;

namespace content::circuitos {

// Names and numbers the scene uses, ours to change.
struct EscenaCircuito {
    static constexpr std::string_view kGameLogic = "GameLogic";
    static constexpr std::string_view kPitStop = "LogicaPitStop";
    static constexpr std::string_view kConfigurador = "ConfiguradorPartida";
    static constexpr std::string_view kLuz = "Luz_1";
    static constexpr std::string_view kFocos = "FocosCircuito";
    static constexpr std::string_view kLluvia = "Lluvia";
    static constexpr std::string_view kRuta = "Waypoints";
    static constexpr std::string_view kRutaPit = "WaypointsPitlane";
    static constexpr std::string_view kPrefijoNodo = "Waypoint_";
    static constexpr std::string_view kPrefijoNodoPit = "WaypointPitlane_";
    static constexpr std::string_view kPrefijoPuerta = "PuntoControl_";
    static constexpr std::string_view kPrefijoHueco = "Punto_";
    static constexpr std::string_view kPrefijoBoxIA = "BoxIA_";
    static constexpr std::string_view kTagCarretera = "Carretera";
    static constexpr std::string_view kTagBase = "Base";
    static constexpr std::string_view kTagMuro = "Muro";
    static constexpr std::string_view kTagGente = "SonidoGente";
    static constexpr std::string_view kTagEntradaPitlane = "WaypointEntradaPitlane";
    static constexpr int kCapaMinimapa = 10;  // seen by the minimap camera only
    static constexpr float kLejaniaCamaras = 1200.0f;  // far clip of the race cameras
    // The chase rig: smooth times of its heading and distance (s), its height
    // follow rate (per s) and the extra distance per m/s of car speed.
    static constexpr float kSuavizadoRumboCamara = 0.25f;
    static constexpr float kSuavizadoDistanciaCamara = 0.6f;
    static constexpr float kSuavizadoAlturaCamara = 4.0f;
    static constexpr float kDistanciaCamaraPorVelocidad = 0.04f;
    static constexpr float kTiempoParadaIA = 3.0f;
    static constexpr float kMuestrasPorTrozo = 128;  // road pieces of about 256 m
};

// What the rest of the game adds to every circuit scene: the race display's
// elements and whatever else needs the scene (called inside the build, after
// the circuit's own objects, before any of them is created).
using InterfazCircuito = std::function<void(eng::Scene&, eng::Object& game_logic, const PlanoCircuito&)>;

void ConstruirCircuito(eng::Scene& scene, const PlanoCircuito& plano, const InterfazCircuito& interfaz = {});

// The pit crew's wrench, the sound of every tap of the player's pit stop.
eng::AudioClipPtr SonidoLlave();

// The chase rig's follow component on `rig`, with the race scenes' smoothing.
CarSmoothFollow& SeguimientoCamaraExterior(eng::Object& rig);

}  // namespace content::circuitos
