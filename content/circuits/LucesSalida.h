#pragma once
// The start lights: the round glowing lamp the race display shows five of,
// and a gantry over the start line whose lamps light with them.
#include "engine/core/Component.h"
#include "engine/core/Texture.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng
class GestionarSalida;

namespace content::circuitos {

struct PlanoCircuito;

// A red lamp with a bright core and a halo, on transparent.
eng::TexturePtr TexturaLuzSalida();

// Lights each of the gantry's lamps while the start light of the same place is shown.
class LucesPortico : public eng::Component {
public:
    GestionarSalida* salida = nullptr;
    eng::Object* lamparas[5] = {};
    void onUpdate() override;
};

// The gantry over the start line (drawn only: it has no collider).
void PorticoSalida(eng::Scene& s, const PlanoCircuito& p, GestionarSalida& salida);

}  // namespace content::circuitos
