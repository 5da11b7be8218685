#pragma once
// The single-seater's shape, shared by the player's cars and the opponents':
// a body lofted through rounded sections (nose cone, tub, sidepods, engine
// cover and airbox) with the cockpit opened in its top, thin cambered wings
// with endplates and flaps, wishbones, and turned tyres and rims. Heights are above the ground, shifted
// by `altura_origen` (the model's origin above the ground); z points forward,
// the axles at ±eje, the wheel centres at ±via.
#include "engine/render/Mesh.h"

namespace content {

struct FormaMonoplaza {
    eng::MeshPtr carroceria;  // painted: texture u runs round the sections (0.5 along the top), v nose to tail
    eng::MeshPtr alerones;    // carbon: wings, endplates, floor, wishbones
    eng::MeshPtr cabina;      // black: the tub's walls and floor, the driver's shoulders and legs, the intakes
    eng::MeshPtr borde;       // black: a plain rim round the opening, for a car without a fitted cockpit (none far away)
    eng::MeshPtr neumatico;   // one tyre about the x axis: texture v 0-0.25 and 0.75-1 on the sidewalls
    eng::MeshPtr llanta;      // its rim
    eng::MeshPtr rueda;       // the tyre and its rim in one, on one picture laid out as MapaRueda says
};

// Where a wheel's parts lie on its picture, in texture v: the tyre's own v
// squeezed into 0 to kFinNeumatico, the rim from kInicioLlanta to 1.
struct MapaRueda {
    static constexpr float kFinNeumatico = 0.75f;
    static constexpr float kInicioLlanta = 0.8125f;
};

struct MedidasMonoplaza {
    float eje = 1.8f;
    float via = 0.8f;
    float radio_rueda = 0.33f;
    float ancho_rueda = 0.36f;
    float altura_origen = 0.0f;
};

FormaMonoplaza CrearFormaMonoplaza(const MedidasMonoplaza& m, const char* prefijo, int segmentos_rueda = 24);
// The same shape made coarsely, for cars far from the camera: fewer points
// round the sections and along the wings, no wishbones or spokes.
FormaMonoplaza CrearFormaMonoplazaLejana(const MedidasMonoplaza& m, const char* prefijo);

// Height above the ground of the top of the body (the nose, tub and engine
// cover, as if closed over the cockpit) at (x, z): what the cockpit sits on.
float AlturaCarroceria(float x, float z);
// The tub's floor above the ground.
inline constexpr float kAlturaSueloCabina = 0.26f;

}  // namespace content
