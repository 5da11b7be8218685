#pragma once
// Where the walls of a scene stand, for a quick "no wall can lie on this
// segment" before a ray cast that looks for one: every box collider of the
// objects tagged as walls, a little enlarged, filed in a level grid by its
// bounds and tested as the turned box it is. A wall of
// another shape, or a wall that is a rigid body, can't be bounded this way:
// with one of those the index answers "maybe" everywhere. Walls stand still;
// the index is taken once.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace eng {
class Scene;
}

class IndiceMuros {
public:
    static constexpr float kCelda = 16.0f;    // m, grid cell side
    static constexpr float kHolgura = 0.25f;  // m added round every bound, beyond the ray test's own tolerance

    void Construir(const eng::Scene& escena, std::string_view etiqueta);
    bool Construido() const { return construido_; }

    // False only when no wall's bounds meet the segment from `a` to `b`.
    bool PuedeHaberMuro(const eng::Vec3& a, const eng::Vec3& b) const;

    std::size_t Cajas() const { return cajas_.size(); }

private:
    struct Caja {
        eng::Vec3 lo, hi;      // world bounds
        eng::Vec3 centro;      // world
        eng::Quat inversa;     // world to the box's axes
        eng::Vec3 semiejes;    // half extents along them, enlarged
    };
    bool construido_ = false;
    bool sin_limite_ = false;  // some wall can't be bounded
    std::vector<Caja> cajas_;
    float x0_ = 0, z0_ = 0;
    int nx_ = 0, nz_ = 0;
    std::vector<std::uint32_t> inicio_;  // nx·nz + 1 offsets into celdas_
    std::vector<std::uint32_t> celdas_;  // box indices, cell by cell
};
