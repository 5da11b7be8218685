#pragma once
// The pictures of the trackside, painted once by code and kept: tyre walls,
// catch-fence wire, the trees' leaves and bark, the pit garages' front, the
// windows of the town's blocks, the run-off paint, the rubber the cars leave
// at braking points, water and rock.
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace content::circuitos {

// Stacked tyres seen from the track, one column every quarter of u, under a
// belt of colour `banda`.
eng::TexturePtr TexturaNeumaticos(const eng::Color& banda);
// Diamond wire mesh: transparent between the wires, a rail along the top.
eng::TexturePtr TexturaValla();
// Four squares: broadleaf leaves (u, v < 0.5), lighter leaves (u >= 0.5, v < 0.5),
// pine needles (u < 0.5, v >= 0.5), bark (u >= 0.5, v >= 0.5).
eng::TexturePtr TexturaArboles();
// Four garages side by side (u 0 to 1), ground floor doors under a glazed floor.
eng::TexturePtr TexturaGarajes();
// Office and flat windows, four floors of four bays a texture unit; at night
// the rooms are dark with a share lit.
eng::TexturePtr TexturaVentanas(bool noche);
// Painted run-off: a white line at the kerb side (u = 0) and colour beyond.
eng::TexturePtr TexturaPintura(const eng::Color& color);
// Two dark tyre tracks across u that fade in and out along v.
eng::TexturePtr TexturaMarcasFrenada();
eng::TexturePtr TexturaAgua();
eng::TexturePtr TexturaRoca();

}  // namespace content::circuitos
