#pragma once
// The race cameras of a circuit scene: the chase rig "CamaraExterior" with its
// camera "ObjetoCamaraExterior", the cockpit rig "CamaraCabina" with its camera
// "ObjetoCamaraCabina", the water on both lenses while it rains, the camera
// button and the view switch on "GameLogic". Both race scenes build them here.
#include "engine/core/Math.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content::circuitos {

// Values of the race cameras, ours to tune.
struct AjustesCamaras {
    static constexpr float kCampoVisionExterior = 60;  // degrees, vertical
    static constexpr float kCampoVisionCabina = 68;
    static constexpr float kCercaniaCabina = 0.05f;    // m, near clip inside the cockpit
    static constexpr float kInclinacionAcelerometro = 12;  // degrees of roll at full tilt
    static constexpr float kInclinacionBotones = 8;        // at full steering
    static constexpr float kSuavizadoInclinacion = 4;      // per second
    static constexpr float kRangoVibracion = 0.004f;       // m
    static constexpr float kPasoVibracion = 0.002f;        // m per frame
    static constexpr float kVelocidadGotas = 0.045f;       // lens heights per second, at the drops' distance
    static constexpr float kDesplazamientoGotas = 0.08f;   // sheets per second
    static constexpr float kLadoBoton = 0.11f;             // of the screen height
};

// `posicion` and `rotacion` place both rigs until the first frame puts them at the player's car.
void ConstruirCamarasCarrera(eng::Scene& scene, eng::Object& game_logic, const eng::Vec3& posicion,
                             const eng::Quat& rotacion);

}  // namespace content::circuitos
