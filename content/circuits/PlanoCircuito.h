#pragma once
// The plan of one circuit, worked out from its layout before any scene object
// exists: the scaled centreline with s = 0 on the start/finish line, the
// offsets of the walls and of the pit lane along it, the checkpoint gates, the
// grid slots, the route nodes with their braking points, the pit-lane chain and
// the pit boxes. Pure data: the scene builder turns it into objects, and tests
// check its geometry.
#include <string>
#include <vector>

#include "content/circuits/Geometria.h"
#include "content/circuits/LineaCentral.h"
#include "content/circuits/TrazadoCircuito.h"
#include "content/opponents/DatosCocheIA.h"

namespace content::circuitos {

// Tuning of the plan, ours to change.
struct AjustesPlano {
    // Scale: a lap of the base time at this average opponent speed.
    static constexpr float kVelocidadMediaIA = 34.0f;  // m/s
    static constexpr float kPaso = 2.0f;                // m between centreline samples
    // An opponent never brakes below 30 m/s and corners with about 1.5 g: no
    // corner is drawn tighter than this unless its neighbours leave no room.
    static constexpr float kRadioMinimo = 40.0f;
    static constexpr float kRadioMinimoAbsoluto = 26.0f;  // what a tight drawing may squeeze a corner to
    // The race set-up puts every car root at y = 1.095; the road lies where an
    // opponent standing there rests on its wheels.
    static constexpr float kAlturaCoches = 1.095f;      // car roots on the grid, y
    static constexpr float kAlturaCarretera = kAlturaCoches - DatosCocheIA::kAltura;  // the flat road surface, y

    // Walls and run-off.
    static constexpr float kEscapatoriaMinima = 2.0f;   // m of run-off at least
    static constexpr float kFraccionRadioInterior = 0.8f;  // inner wall no further than this × radius
    static constexpr float kDistanciaLibreMaxima = 90.0f;  // look this far for other parts of the track
    static constexpr float kVentanaPropia = 50.0f;      // m of own track either side not counted as "other"
    static constexpr float kHolguraEntreMuros = 1.5f;   // m kept clear around the middle between two parts
    static constexpr float kPendienteMuro = 0.2f;       // m of wall offset change per m along the track
    static constexpr float kGrosorMuro = 1.0f;
    static constexpr float kAlturaMuro = 3.5f;
    // m the drawn strips (road, run-off, kerbs, lines) may stray from their
    // colliders' samples where they run straight: too little to open a gap a
    // player could see between two of them.
    static constexpr float kToleranciaFranjas = 0.003f;
    static constexpr float kMuroBajoSuelo = 2.0f;   // m of wall collider below the road
    // m of collider behind a closed wall: two walls keep 2 x kHolguraEntreMuros
    // clear between them, so it never reaches past the other wall.
    static constexpr float kMuroDetras = 2.0f;
    static constexpr float kToleranciaMuro = 0.2f;      // m: wall polylines simplified within this
    static constexpr float kTramoMaximoMuro = 260.0f;   // m: longest wall piece

    // Pit lane.
    static constexpr float kAnchoPitlane = 10.0f;
    static constexpr float kSeparacionPitlane = 3.0f;   // m of verge between track and pit lane (pit wall)
    static constexpr float kRampaPitlane = 60.0f;       // m of each taper
    static constexpr float kMargenMuroPit = 1.5f;       // m from the pit lane's outer edge to the wall
    static constexpr float kPitAntesMaximo = 420.0f;    // m: the pit lane starts at most this far before the line
    static constexpr float kPitDespuesMaximo = 380.0f;  // ... and ends at most this far after it

    // Checkpoint gates.
    static constexpr int kPuertas = 10;
    static constexpr float kFondoPuerta = 6.0f;   // m along the track (a car moves 1.9 m per step at 95 m/s)
    static constexpr float kAlturaPuerta = 5.0f;

    // Grid.
    static constexpr int kHuecos = 12;
    static constexpr float kPrimerHueco = 12.0f;  // m behind the line for the pole
    static constexpr float kEntreHuecos = 8.0f;
    static constexpr float kLateralHueco = 2.5f;
    static constexpr float kRectaSalidaMinima = 250.0f;  // m of straight around the grid
    static constexpr float kRadioRecta = 1000.0f;        // above this radius a stretch counts as straight

    // Route.
    static constexpr float kEntreNodos = 30.0f;
    static constexpr float kPrimerNodo = 25.0f;      // m past the line
    static constexpr float kEscalaNodo = 2.5f;       // lanes at ±1.2 × this
    static constexpr float kEscalaNodoPit = 1.5f;
    static constexpr float kEntreNodosPit = 40.0f;
    static constexpr float kAceleracionLateral = 15.0f;  // m/s² an opponent can corner with
    static constexpr float kVelocidadFrenada = 70.0f;    // corners slower than this get braking points
    static constexpr float kFrenadaAntes = 20.0f;        // a node brakes for a corner from this far behind it
    static constexpr float kFrenadaDespues = 50.0f;      // ... to this far ahead of it
    static constexpr float kEntradaPitAntes = 30.0f;     // pit-entry node about this far before the pit lane

    // Pit boxes.
    static constexpr float kEntreBoxes = 12.5f;
    static constexpr float kFondoBox = 6.0f;
    static constexpr float kAlturaBox = 3.0f;
};

struct Puerta {
    int indice = 0;
    float s = 0;
    Vec2 centro{0, 0};
    Vec2 t{0, 1};       // facing the driving direction
    float ancho = 0;    // across the track, wall to wall
    float fondo = 0;
};

struct Hueco {
    float s = 0;
    Vec2 p{0, 0};
    Vec2 t{0, 1};
};

struct Nodo {
    float s = 0;        // along the centreline
    Vec2 p{0, 0};
    bool frenada = false;
    bool entrada_pit = false;
    float escala = 1;
};

struct Box {
    float s = 0;
    Vec2 p{0, 0};
    Vec2 t{0, 1};
    float ancho = 0;
    float fondo = 0;
};

struct PlanoCircuito {
    const TrazadoCircuito* trazado = nullptr;
    std::string escena;
    float tiempo_base = 0;
    float longitud_objetivo = 0;
    Contorno contorno;   // the lap drawn at the length asked for
    LineaCentral linea;  // s = 0 on the start/finish line

    // Per centreline sample: inner face of the left and right walls (m from the
    // centreline, both positive) and the pit lane's centre offset on the pit
    // side (0 where there is no pit lane).
    std::vector<float> muro_izquierdo, muro_derecho, pit;
    float s_entrada_pit = 0;  // negative: before the line
    float s_salida_pit = 0;
    float medio_ancho = 0;

    // Wall centre lines, simplified: the two closed walls and the open pit wall.
    Polilinea linea_muro_izquierdo, linea_muro_derecho, linea_muro_pit;

    std::vector<Puerta> puertas;
    std::vector<Hueco> huecos;      // slot 0 ("Punto_1") is the pole
    std::vector<Nodo> ruta;         // main chain, node 0 first
    std::vector<Nodo> ruta_pit;     // pit-lane chain, node 0 tagged "WaypointEntradaPitlane"
    int nodo_reentrada = 0;         // the main node the pit chain links to
    Box box_player;
    std::vector<Box> boxes_ia;      // "Player_IA_0" to "Player_IA_10"

    float lado_pit() const;  // +1 right, -1 left
    // Wall offset on side `lado` (+1 right, -1 left) at sample i.
    float Muro(int i, float lado) const;
    // Where the pit lane runs at arc length s (its centre).
    Vec2 PuntoPit(float s) const;
    float PitEn(float s) const;
    // Plan problems found while working it out (empty for a sound circuit).
    std::vector<std::string> avisos;
};

PlanoCircuito CrearPlano(const TrazadoCircuito& trazado);
// The plan of circuit `indice` (0-17), worked out once and kept.
const PlanoCircuito& Plano(int indice);

}  // namespace content::circuitos
