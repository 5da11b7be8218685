#pragma once
// Pictures of the race cameras, drawn by code: the camera button's icon, a
// water drop on the lens and the sheet of drops that runs down it.
#include "engine/core/Texture.h"

namespace content::circuitos {

eng::TexturePtr ImagenBotonCamara();
eng::TexturePtr ImagenGotaLente();
eng::TexturePtr ImagenGotasLente();  // repeats in both directions

}  // namespace content::circuitos
