#pragma once
// Tuning of the opponent model "Coches_IA/Formula1_IA". The origin sits 0.80 m
// above the ground, so the driver's fixed centre-of-mass height of -0.55 puts
// the centre of mass 0.25 m up. Four driven wheels of 575 N·m give the same
// total thrust as the player's two driven wheels of 1150 N·m, so the drag
// divisor alone sets an opponent's pace against the player's.
#include <array>

#include "car/CurvaDeFriccion.h"
#include "engine/core/Math.h"

struct DatosCocheIA {
    static constexpr const char* kModelo = "Coches_IA/Formula1_IA";
    static constexpr int kColores = 8;
    static constexpr const char* kMateriales[kColores] = {
        "MaterialesIA/Rojo",   "MaterialesIA/Azul",   "MaterialesIA/Gris",     "MaterialesIA/Negro",
        "MaterialesIA/Morado", "MaterialesIA/Blanco", "MaterialesIA/Amarillo", "MaterialesIA/Verde"};
    static constexpr eng::Color kColoresCarroceria[kColores] = {
        {0.80f, 0.08f, 0.08f}, {0.10f, 0.25f, 0.85f}, {0.55f, 0.57f, 0.60f}, {0.08f, 0.08f, 0.09f},
        {0.45f, 0.12f, 0.65f}, {0.92f, 0.92f, 0.92f}, {0.95f, 0.80f, 0.10f}, {0.10f, 0.60f, 0.20f}};

    static constexpr int kCapa = 9;
    static constexpr float kMasa = 700.0f;            // kg
    static constexpr float kAltura = 0.80f;           // origin above the ground, m
    // Body collider: 2.0 × 0.55 × 4.9 m, its bottom 0.08 m above the ground at rest,
    // full width between the axles and narrowing to the nose and the tail, as a
    // single-seater does. A push from a car behind then meets the tail near the
    // car's axis and turns it far less than a square corner would.
    static constexpr eng::Vec3 kTamanoCollider{2.0f, 0.55f, 4.9f};
    static constexpr eng::Vec3 kCentroCollider{0.0f, 0.08f + 0.275f - kAltura, 0.0f};
    static constexpr float kAnchoPuntas = 0.8f;     // width at the nose and the tail
    static constexpr float kLargoCentral = 3.2f;    // length of the full-width part
    // Yaw and roll damping of the body, per second. Steering by the bearing to a
    // point 20-50 m ahead weaves at speed on a lightly damped body, and a nudge
    // from another car in a hairpin then grows into a spin; 2/s keeps the cars on
    // their lanes and still lets them turn at the 0.5 rad/s a hairpin asks.
    static constexpr float kFrenadoAngular = 2.0f;
    static constexpr float kFriccionCarroceria = 0.0f;
    static constexpr float kRebote = 0.1f;

    // Wheels: mount points at 0.38 m above the ground (the wheel centre rests at the radius).
    static constexpr float kRadioRueda = 0.33f;
    static constexpr float kMasaRueda = 15.0f;
    static constexpr float kAnchoRueda = 0.36f;
    static constexpr float kVia = 0.8f;               // half track
    static constexpr float kEjeDelantero = 1.8f, kEjeTrasero = -1.8f;
    static constexpr float kAlturaMontaje = 0.38f - kAltura;

    // Driver.
    static constexpr int kEngineTorque = 575;
    static constexpr std::array<float, 7> kMarchas{0.82f, 0.86f, 0.89f, 0.92f, 0.95f, 0.975f, 1.00f};
    static constexpr float kAlturaSuspension = 0.10f;
    static constexpr CurvaDeFriccion kCurva{0.10f, 2.8f, 0.40f, 2.0f, 1.0f, 0.15f, 1.8f, 0.50f, 1.3f, 1.0f};
    static constexpr const char* kPrimerWaypoint = "Waypoint_0";
    // Avoidance rays at the nose, 0.35 m above the ground so that they meet the
    // player's body; the outer two splay out by 4°.
    static constexpr eng::Vec3 kPuntosRaycast[3] = {
        {-0.7f, 0.35f - kAltura, 2.6f}, {0.0f, 0.35f - kAltura, 2.6f}, {0.7f, 0.35f - kAltura, 2.6f}};
    static constexpr float kGirosRaycast[3] = {-4.0f, 0.0f, 4.0f};

    // Engine sound: positional, full up to 10 m, fading out by 150 m.
    static constexpr float kSonidoDistanciaMinima = 10.0f;
    static constexpr float kSonidoDistanciaMaxima = 150.0f;

    // Rear rain light, authored at x scale 0.3 (the pulse's centre value).
    static constexpr eng::Vec3 kEscalaLuz{0.3f, 0.08f, 0.04f};
};
