#pragma once
// A circuit's picture for the menus: its outline drawn from the same plan as
// the scene, seen from above with north up, on a transparent background.
#include "content/circuits/PlanoCircuito.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace content::circuitos {

struct EstiloImagen {
    eng::Color fondo{0, 0, 0, 0};
    eng::Color borde{0.08f, 0.08f, 0.10f, 1};
    eng::Color pista{1, 1, 1, 1};
    eng::Color pitlane{0.75f, 0.75f, 0.78f, 1};
    eng::Color salida{0.90f, 0.12f, 0.10f, 1};
    float grosor = 0.035f;  // of the track line, as a fraction of the shorter side
    float margen = 0.06f;   // empty border, as a fraction of each side
};

// The outline in a picture of ancho × alto pixels.
eng::TexturePtr DibujarImagenCircuito(const PlanoCircuito& plano, int ancho, int alto,
                                      const EstiloImagen& estilo = {});

}  // namespace content::circuitos
