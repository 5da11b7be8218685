#pragma once
// The walls as the track sees them, in stretches. The wall builder lays one
// piece, and a board behind the longer ones, for each two wall points when
// the race starts: hundreds of small draws. Once they stand, their meshes are
// gathered into one mesh per material and stretch of wall, and the pieces
// keep only their colliders (but the few longer than a stretch, which stay
// as they are).
#include "engine/core/Component.h"

namespace content::circuitos {

struct AjustesMurosVisibles {
    // m a stretch of wall spans at most: long enough to make few draws, short
    // enough that the view leaves out what lies behind it and the sun's
    // shadow map (which skips long flat meshes) still takes it.
    static constexpr float kTramo = 120.0f;
    static constexpr float kZonaLetreros = 400.0f;  // m: boards are gathered by square of the ground
};

class MurosVisibles : public eng::Component {
public:
    // Runs after the walls' builders, which are made before it.
    void onStart() override;
};

}  // namespace content::circuitos
