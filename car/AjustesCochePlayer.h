#pragma once
// Tuning of the three player cars, set on the car models (content/cars).
//
// The pace rule gives a top speed of v = sqrt(a6 · D): a6 the thrust
// acceleration in top gear, 2 · torque / (ratio6 · wheel radius · mass) with two
// driven wheels, and D the drag divisor (920 for the base 1000 on fresh medium
// tyres). Each car's top ratio puts its terminal speed 1 % above its garage top
// speed, so that it shows the garage figure after about 1.5 km of straight. Its
// first ratio gives the garage 0-100 km/h time; it was found by driving the car
// (the launch is grip-limited for a few metres, which the arithmetic leaves out).
// The ratios in between rise by half of the remaining way to the top ratio, so
// the thrust falls a little at each change.
//
// Measured on flat ground, no upgrades, fresh mediums, dry (tests/car):
//   car  0-100 km/h  at 1000 m   at 1500 m   terminal
//   0    2.50 s      318 km/h    328 km/h    333 km/h   (garage 330 km/h, 2.5 s)
//   1    2.60 s      321 km/h    333 km/h    338 km/h   (garage 335 km/h, 2.6 s)
//   2    2.40 s      317 km/h    326 km/h    331 km/h   (garage 328 km/h, 2.4 s)
// Car 0 brakes from 300 to 80 km/h in 1.16 s over 54 m at the default brake
// strength. Lateral grip at 200 km/h, throttle on, well past the limit: 1.64 g
// on the road (a 250 m curve at 200 km/h needs 1.26 g), 0.81 g on the run-off,
// 0.85 g on slicks in the wet, 0.58 g on worn-out tyres, none in the impact
// window.
#include <array>

#include "car/CurvaDeFriccion.h"
#include "engine/core/Math.h"
#include "state/TiposJuego.h"

struct AjustesCochePlayer {
    // ---- per car ----
    float velocidad_maxima_garaje;      // km/h, what the garage read-out promises
    float aceleracion_garaje;           // s from 0 to 100 km/h
    std::array<float, 7> array_gear_ratio;

    // ---- the same for the three cars ----
    static constexpr TipoTraccion kTraccion = TipoTraccion::Trasera;
    static constexpr float kEngineTorque = 1150;
    static constexpr float kDivisorDrag = 1000;
    static constexpr float kMinInputFrenos = 1.2f, kMaxInputFrenos = 2.8f;  // braking drag 0.6 to 1.4 /s
    // The buttons wind the steering up at the sensitivity per second: from the
    // middle of these bounds a held button reaches the limit at speed in a
    // fifth of a second, gently enough to hold a line with a key.
    static constexpr float kMinSensibilidad = 0.8f, kMaxSensibilidad = 2.8f;
    static constexpr bool kAyudaDireccion = true;
    static constexpr int kAnguloGiro = 22;                 // degrees at full lock
    static constexpr int kVelocidadComienzoReduccionGiro = 8;  // m/s
    static constexpr float kDivisorEnderezarDireccion = 4;
    static constexpr eng::Vec3 kCentroDeMasa{0.0f, 0.30f, -0.20f};  // 55.6 % of the weight on the rear
    static constexpr float kAlturaSuspension = 0.10f;      // m of travel
    static constexpr float kFactorLateralDrifting = 0.7f;
    static constexpr float kFactorLateralTrompo = 0.4f;
    static constexpr float kFactorFrontalTrompo = 0.5f;
    static constexpr float kFactorLateralDeslizantes = 0.5f;
    static constexpr float kFactorFrontalDeslizantes = 0.6f;
    static constexpr float kSlipMinimoDerrape = 0.12f;     // rad: skid smoke near the limit
    static constexpr float kSlipMinimoTrompo = 0.18f;      // rad: the rear past its peak on gravel
    // Forward: the extremum carries the thrust of the first gear (2.2 g) on the
    // rear load; sideways: 1.8 g of cornering.
    static constexpr CurvaDeFriccion kCurva{0.10f, 2.8f, 0.40f, 2.0f, 1.0f, 0.15f, 1.8f, 0.50f, 1.3f, 1.0f};

    // ---- the car model ----
    static constexpr float kMasa = 700;                    // kg with driver
    static constexpr float kBatalla = 3.6f;                // m between the axles
    static constexpr float kVia = 1.6f;                    // m between the wheel centres
    static constexpr float kRadioRueda = 0.33f;
    static constexpr float kMasaRueda = 15;
    static constexpr float kAmortiguacionRodamiento = 0.02f;  // N·m·s
    static constexpr float kMuelle = 35000;                // N/m
    static constexpr float kAmortiguador = 3500;           // N·s/m
    static constexpr float kPosicionObjetivo = 0.5f;       // half the travel compressed at rest
    static constexpr float kAlturaMontaje = 0.38f;         // m: wheel mount above the ground
    static constexpr eng::Vec3 kTamanoCarroceria{2.0f, 0.55f, 4.9f};
    static constexpr float kAlturaBajoCarroceria = 0.08f;  // m of ground clearance at rest
    static constexpr float kFriccionCarroceria = 0.3f;     // cars slide along walls
    static constexpr float kRestitucionCarroceria = 0.1f;
    // Yaw and roll damping, per second (as the opponents'): with less, a
    // steering button held through a medium corner with the throttle on swings
    // the tail round into a spin; with this the car follows the corner.
    static constexpr float kAngularDrag = 2.0f;
    static constexpr int kCapa = 8;

    // ---- sound ----
    static constexpr float kMinPitch = 0.6f, kMaxPitch = 2.0f, kDivisorPitch = 3500, kVolumenMotor = 0.8f;

    static const AjustesCochePlayer& Coche(int indice);
};

inline constexpr std::array<AjustesCochePlayer, 3> kAjustesCochesPlayer{{
    {330, 2.5f, {0.8267f, 0.8464f, 0.8661f, 0.8858f, 0.9055f, 0.9252f, 1.0631f}},
    {335, 2.6f, {0.8600f, 0.8743f, 0.8886f, 0.9029f, 0.9172f, 0.9315f, 1.0317f}},
    {328, 2.4f, {0.7933f, 0.8169f, 0.8404f, 0.8640f, 0.8876f, 0.9112f, 1.0761f}},
}};

inline const AjustesCochePlayer& AjustesCochePlayer::Coche(int indice) {
    return kAjustesCochesPlayer[indice >= 0 && indice < 3 ? indice : 0];
}
