#pragma once
// A flat circuit for the opponents: an oval of two 1500 m straights joined
// by two slow 75 m hairpins, "Base" run-off inside "Muro" walls, the closed route
// of "Waypoint_0"... with braking points before and through each hairpin, and a
// pit lane beside the end of the main straight with the eleven opponents' boxes.
//
// Frame: the main straight runs along +z at x = 0 and the cars go clockwise seen
// from above (right-hand hairpins); the pit lane lies outside it, at x = -16.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Engine;
class Object;
class Scene;
}  // namespace eng
class Waypoint;

namespace content {

struct CircuitoPruebaIA {
    static constexpr const char* kEscena = "CIRCUITO_PRUEBA_IA";
    static constexpr float kRecta = 1500.0f;       // straight length, m
    static constexpr float kRadio = 75.0f;         // hairpin radius (centre line)
    static constexpr float kAnchoPista = 15.0f;
    static constexpr float kPasoNodos = 30.0f;     // node spacing on the straights
    static constexpr int kNodosHorquilla = 7;      // every 30° of a hairpin
    static constexpr int kPrimerNodo = 26;         // "Waypoint_0" is the main-straight node at z = 810
    static constexpr float kLineaMeta = 805.0f;    // z of the start/finish line, just behind it
    static constexpr float kSeparacionHuecos = 20.0f;  // grid slots, alternately left and right
    static constexpr float kPitlaneX = -16.0f;
    static constexpr float kAnchoPitlane = 8.0f;
    static constexpr float kZEntradaPitlane = 930.0f;  // main-straight node where the pit branch starts
    static constexpr float kZSalidaPitlane = 1470.0f;  // main-straight node the pit lane rejoins
    static constexpr float kPrimerBoxZ = 1110.0f;
    static constexpr float kSeparacionBoxes = 12.0f;
    static constexpr eng::Vec3 kTamanoBox{4.0f, 2.0f, 6.0f};
    static constexpr int kBoxes = 11;
    static constexpr float kTiempoParada = 3.0f;
    static constexpr float kMedioAnchoCoche = 0.8f;  // half track: beyond it no wheel is on the road
    static constexpr float kRadioMuro = 110.0f;    // walls 110 m from the hairpin centres
    static constexpr float kAlturaMuro = 3.0f;
    // The walls reach 2 m below the ground: a car driven hard into one is pushed
    // back out of its side, never down under it.
    static constexpr float kBaseMuro = -2.0f;
    // Node scales: the lanes lie 1.2 node units either side of a node.
    static constexpr float kEscalaNodos = 2.5f;          // lanes 3 m from the centre line
    static constexpr float kEscalaNodosPitlane = 1.5f;   // 1.8 m in the pit lane

    // Everything but the cars. The main route's nodes are "Waypoint_0" onwards in
    // driving order (Waypoint_0 just ahead of the grid), the pit lane's
    // "WaypointPitlane_0" onwards; the boxes "BoxIA_0".."BoxIA_10" serve
    // "Player_IA_0".."Player_IA_10".
    static void Construir(eng::Scene& scene);

    // Grid slot k (0 at the front, 12 slots), on the main straight facing +z.
    static eng::Vec3 Hueco(int k);
    // How far a point lies outside the road and the pit lane (0 on them), on the ground plane.
    // A car has left the road when its centre lies farther out than half its track.
    static float FueraDePista(const eng::Vec3& p);
    // Centre of box k.
    static eng::Vec3 CentroBox(int k);

    // The route as laid out: positions and braking flags in driving order.
    struct Nodo {
        eng::Vec3 posicion;
        bool frenada = false;
    };
    static std::vector<Nodo> RutaPrincipal();
    static std::vector<Nodo> RutaPitlane();
    static int IndiceEntradaPitlane();   // main node where the pit branch starts
    static int IndiceSalidaPitlane();    // main node the pit lane rejoins
};

// Registers the scene kEscena: the circuit with a light and an overhead camera.
void registrarCircuitoPruebaIA(eng::Engine& engine);

}  // namespace content
