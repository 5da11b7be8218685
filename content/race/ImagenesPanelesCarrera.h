#pragma once
// Pictures of the race's interactive screens, drawn by code: the pit stop's tap
// buttons, the strategy panel's tyres and plates, and the pause menu's icons.
#include "engine/core/Texture.h"

namespace content::paneles {

enum class BotonPit { QuitarRueda, ColocarRueda, DesmontarCarroceria, RepararCarroceria };
eng::TexturePtr ImagenBotonPit(BotonPit b);
// A tyre seen from the side with the band of compound 0-5.
eng::TexturePtr ImagenNeumatico(int compuesto);
// A plate for buttons and backgrounds: `oscura` for the dark panel plates.
eng::TexturePtr ImagenPlaca(bool oscura);
eng::TexturePtr ImagenBotonAjustes();   // a gear wheel
eng::TexturePtr ImagenMarca();          // a check mark
eng::TexturePtr ImagenSonido();         // a loudspeaker
eng::TexturePtr ImagenMusica();         // a pair of notes
eng::TexturePtr ImagenVolante();        // the steering-assist switch
eng::TexturePtr ImagenRestaurar();      // a turning arrow
// Control scheme 0-3: buttons, brake strip, tilt, steering wheel.
eng::TexturePtr ImagenEsquema(int esquema);

}  // namespace content::paneles
