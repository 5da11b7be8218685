#pragma once
// The single-seater's shape, shared by the player's cars and the opponents':
// a body lofted through rounded sections (nose cone, tub, sidepods, engine
// cover and airbox), thin cambered wings with endplates and flaps,
// wishbones, and turned tyres and rims. Heights are above the ground, shifted
// by `altura_origen` (the model's origin above the ground); z points forward,
// the axles at ±eje, the wheel centres at ±via.
#include "engine/render/Mesh.h"

namespace content {

struct FormaMonoplaza {
    eng::MeshPtr carroceria;  // painted: texture u runs round the sections (0.5 along the top), v nose to tail
    eng::MeshPtr alerones;    // carbon: wings, endplates, floor, wishbones
    eng::MeshPtr cabina;      // black: the cockpit opening and the intakes
    eng::MeshPtr neumatico;   // one tyre about the x axis: texture v 0-0.25 and 0.75-1 on the sidewalls
    eng::MeshPtr llanta;      // its rim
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

}  // namespace content
