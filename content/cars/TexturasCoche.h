#pragma once
// Pictures of the player's cars, drawn by code: the liveries, the tyre sidewalls
// of the six compounds (clean and dirty), the compound icons and the three
// bodywork-damage pictures.
#include <array>

#include "engine/core/Texture.h"

namespace content {

// Livery `indice` of player car `coche`.
eng::TexturePtr texturaLibrea(int coche, int indice);
// A wheel of compound 0-5, its tyre and rim laid out as MapaRueda says;
// `sucia` adds the gravel of an off-track excursion.
eng::TexturePtr texturaNeumatico(int compuesto, bool sucia);
// A wheel whose compound does not show: plain black sidewalls.
eng::TexturePtr texturaRuedaSinCompuesto();
// A driver's helmet on a sphere's texture coordinates (u round from the
// front, v from the bottom up): white shell for the material's colour to
// tint, a dark visor at the front, a stripe over the top.
eng::TexturePtr texturaCasco();
// Race-display icon of compound 0-5.
eng::TexturePtr iconoNeumatico(int compuesto);
// Body silhouette of damage level 0-2 (green, yellow, red).
eng::TexturePtr imagenCarroceria(int nivel);

}  // namespace content
