#pragma once
// The opponents' driving rules that depend only on numbers: steering limit and
// gear by speed, engine-sound pitch and volume, detail level by distance to the
// player's car, braking at a braking point and the steering input towards a
// target. ControlMonoplazaIA applies them.
#include "engine/core/Math.h"

struct AjustesConduccionIA {
    static constexpr float kPeriodoBloque = 0.5f;        // s: pace, detail, gear, steering limit
    static constexpr float kAlturaCentroMasa = -0.55f;   // local y of the centre of mass
    static constexpr float kDistanciaCarril = 1.2f;      // lane offset beside a node, node units
    static constexpr float kGiroObjetivoDetras = 2.0f;   // steering input when the target is behind
    // Steering limit: above each speed (m/s) its limit in degrees, else kGiroMaximoLento.
    static constexpr float kVelocidadesGiro[3] = {70.0f, 60.0f, 50.0f};
    static constexpr float kGirosMaximos[3] = {8.0f, 10.0f, 12.0f};
    static constexpr float kGiroMaximoLento = 15.0f;
    // Stuck and unsticking.
    static constexpr float kVelocidadAtascado = 1.0f;    // m/s
    static constexpr float kTiempoAtascado = 2.0f;       // counted in fixed steps, once per frame
    static constexpr float kTiempoDesatascar = 2.0f;
    // A car left on its side or its roof (its up axis below this height), or
    // fallen this far below its route, is set back on its wheels at its lane
    // after kTiempoVolcado, as the marshals would: reversing cannot help it.
    static constexpr float kInclinacionVolcado = 0.5f;   // up.y: tilted beyond 60 degrees
    static constexpr float kCaidaVolcado = 5.0f;         // m below the route node
    static constexpr float kTiempoVolcado = 3.0f;        // counted like the stuck time
    // Nodes lie at most 40 m apart: a car that has reached none for this long
    // has lost its way (knocked to the far side of a wall, circling its
    // node) and is set back on the road the same way.
    static constexpr float kTiempoSinNodo = 12.0f;
    // A lane point is free when no car (layers 8 and 9) lies under rays cast
    // down from this high over a car's footprint (half length, half width).
    static constexpr int kCapasCoches = (1 << 8) | (1 << 9);
    static constexpr float kAlturaSondeoSitio = 4.0f;
    static constexpr float kLargoSitio = 2.5f;
    static constexpr float kAnchoSitio = 0.8f;
    // Avoidance of the player's car.
    static constexpr float kDistanciaEvitar = 100.0f;
    static constexpr float kFactorLongitudRayo = 0.5f;   // ray length = speed × this
    static constexpr int kMascaraRayos = -513;           // every layer but the opponents' (9)
    static constexpr float kGiroEvitar = 2.0f;
    static constexpr float kVelocidadMinimaFrenoEvitar = 2.0f;
    static constexpr float kDistanciaFrenoEvitar = 10.0f;
    static constexpr float kFactorFrenoEvitar = -0.05f;
    // Thrust and drag.
    static constexpr float kEmpujeFrenada = -1000.0f;    // N·m on every wheel
    static constexpr float kDragFrenadaNormal = 1.2f;    // difficulty 0
    static constexpr float kDragFrenadaDificil = 1.0f;   // difficulty 1
    static constexpr float kDragMinimo = 0.01f;
    // Engine sound.
    static constexpr float kPitchMinimo = 1.2f, kPitchMaximo = 2.0f, kVolumenMaximo = 0.3f;
    // Detail levels, distances to the player's car.
    static constexpr float kDistanciaOculto = 200.0f;    // beyond: nothing shown
    static constexpr float kDistanciaCuerpoBajo = 70.0f; // beyond: the low-detail body
    static constexpr float kDistanciaRuedasAltas = 50.0f;
    static constexpr float kDistanciaCasco = 10.0f;
    // Below this a vector counts as zero (no direction to steer towards).
    static constexpr float kEpsilon = 1e-4f;
};

// What the detail levels show; `casco` and the wheels only matter when `cambia_cerca`.
struct NivelDetalleIA {
    bool mesh_car = false;
    bool coche_low = false;
    bool cambia_cerca = false;  // within 70: the helmet and the wheels are set too
    bool casco = false;
    bool ruedas_alta_calidad = false;
};

struct SonidoMotorCalculado {
    float pitch = 0;
    float volumen = 0;
};

struct ReglasConduccionIA {
    // 15, 12, 10 or 8 degrees by speed (m/s).
    static float GiroMaximo(float velocidad);
    // The number of default gear-change speeds (km/h) that the speed has reached, 0-6.
    static int Marcha(float velocidad);
    static SonidoMotorCalculado Sonido(float velocidad);
    static NivelDetalleIA Detalle(float distancia);
    // x / length of the target in the car's frame; 0 for a target on the car itself.
    static float Giro(const eng::Vec3& objetivo_local);
    // A braking point brakes within `distancia_reduccion` of the lane point and from `velocidad_minima` on.
    static bool Frenar(bool punto_frenada, float distancia, float distancia_reduccion, float velocidad,
                       float velocidad_minima);
    // Rigid-body drag for the speed and divisor; a divisor not yet computed (<= 0) gives none.
    static bool DragPorDivisor(float velocidad, int divisor, float& drag);
};
