#pragma once
// The wheels' ground query over every concave static mesh of a world in one
// grid: a wheel ray reads one cell instead of one cell of each mesh around it
// (a circuit's road, run-off, kerbs and verges overlap everywhere). It answers
// as casting against each mesh's own grid in the order the car's list gives
// them would: the same hit, distance, normal and mesh; where two meshes (or
// two faces of one) are hit at the same distance it asks them one by one.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/GroundGrid.h"

namespace eng {

struct ColliderState;

class GroundIndex {
public:
    struct Hit {
        float distance;
        Vec3 normal;  // facing the ray
        const ColliderState* collider;
    };

    // Some mesh came, went or changed: the grid is made again before the next ray.
    void invalidate() { stale_ = true; }

    // The meshes a car's rays ask, in its list's order, those on a layer
    // outside `mask` left out. `all` is the world's colliders, for a grid made
    // afresh.
    struct Selection {
        const std::vector<const ColliderState*>* meshes = nullptr;
        int mask = 0;
        std::uint64_t sources = 0;  // their bits in the grid
        bool oneByOne = false;      // some mesh is not in the grid
    };
    Selection select(const std::vector<std::unique_ptr<ColliderState>>& all,
                     const std::vector<const ColliderState*>& meshes, int mask);

    // The nearest hit of origin + t·dir, 0 <= t <= length, among the selected
    // meshes, as testing them in turn with ties going to the later one.
    std::optional<Hit> raycast(const Selection& s, const Vec3& origin, const Vec3& dir, float length) const;

    // The same by each mesh's own grid in turn.
    static std::optional<Hit> raycastEach(const std::vector<const ColliderState*>& meshes, int mask,
                                          const Vec3& origin, const Vec3& dir, float length);

private:
    void rebuild(const std::vector<std::unique_ptr<ColliderState>>& all);

    bool stale_ = true;
    std::unique_ptr<GroundGrid> grid_;  // null: no mesh, or too many for one grid
    std::vector<const ColliderState*> sources_;  // the meshes by their number in the grid
};

}  // namespace eng
