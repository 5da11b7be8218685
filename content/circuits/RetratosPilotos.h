#pragma once
// The opponents' portraits on the race set-up: a helmet in the colour of
// opponent k, "IconosPilotos/Piloto_" + k when the resources hold one.
#include "engine/core/Texture.h"

namespace content::circuitos {

inline constexpr const char* kPrefijoRetrato = "IconosPilotos/Piloto_";
eng::TexturePtr RetratoPiloto(int k);

}  // namespace content::circuitos
