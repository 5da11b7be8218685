/*
 * Merges the triangles of the meshes that have ground into one grid and casts rays against it,
 * falling back to each mesh's own grid where the merged one cannot decide. A selection turns a
 * mesh list into source bits, which the ray then passes to the grid. Only selecting rebuilds a
 * stale grid, so a selection made before a rebuild may carry outdated bits.
 */
#include "engine/physics/GroundIndex.h"

#include "engine/physics/PhysicsInternal.h"

namespace eng {

const GroundGrid& ColliderState::groundGrid() const {
    // Built on first use, then kept: later edits to groundTriangles have no effect until grid is
    // emptied.
    if (!grid) grid = std::make_unique<GroundGrid>(groundTriangles);
    return *grid;
}

void GroundIndex::rebuild(const std::vector<std::unique_ptr<ColliderState>>& all) {
    stale_ = false;
    grid_.reset();
    sources_.clear();
    std::size_t triangles = 0;
    unsigned meshes = 0;
    for (const auto& c : all) {
        // Cleared on every collider first, so that after the early return below select() finds -1
        // and goes mesh by mesh.
        c->groundSource = -1;
        if (!c->hasGround()) continue;
        ++meshes;
        triangles += c->groundTriangles.size();
    }
    if (meshes == 0 || meshes > GroundGrid::kMaxSources) return;
    std::vector<Vec3> vertices;
    vertices.reserve(triangles);
    std::vector<std::uint8_t> sources;
    sources.reserve(triangles / 3);
    int next = 0;
    for (const auto& c : all) {
        if (!c->hasGround()) continue;
        c->groundSource = next;
        sources_.push_back(c.get());
        vertices.insert(vertices.end(), c->groundTriangles.begin(), c->groundTriangles.end());
        // One entry per triangle: 12 vertices of mesh 2 append four 2s. The number must equal the
        // mesh's position in sources_.
        sources.insert(sources.end(), c->groundTriangles.size() / 3, std::uint8_t(next));
        ++next;
    }
    grid_ = std::make_unique<GroundGrid>(std::move(vertices), sources);
}

std::optional<GroundIndex::Hit> GroundIndex::raycastEach(const std::vector<const ColliderState*>& meshes, int mask,
                                                         const Vec3& origin, const Vec3& dir, float length) {
    std::optional<Hit> out;
    float best = length;
    for (const ColliderState* c : meshes) {
        if (!(groupOf(c->layer) & mask)) continue;
        // The limit shrinks to the nearest hit so far, yet a hit at exactly that distance still
        // counts, so the later mesh wins a tie.
        if (auto hit = c->groundGrid().raycast(origin, dir, best)) {
            best = hit->distance;
            out = Hit{hit->distance, hit->normal, c};
        }
    }
    return out;
}

GroundIndex::Selection GroundIndex::select(const std::vector<std::unique_ptr<ColliderState>>& all,
                                           const std::vector<const ColliderState*>& meshes, int mask) {
    if (stale_) rebuild(all);
    Selection s;
    // Only the address is kept, so the list must outlive the selection.
    s.meshes = &meshes;
    s.mask = mask;
    for (const ColliderState* c : meshes) {
        if (!(groupOf(c->layer) & mask)) continue;
        if (!grid_ || c->groundSource < 0) s.oneByOne = true;
        else s.sources |= std::uint64_t{1} << unsigned(c->groundSource);
    }
    return s;
}

std::optional<GroundIndex::Hit> GroundIndex::raycast(const Selection& s, const Vec3& origin, const Vec3& dir,
                                                     float length) const {
    if (s.oneByOne) return raycastEach(*s.meshes, s.mask, origin, dir, length);
    if (s.sources == 0) return std::nullopt;
    const auto hit = grid_->raycast(origin, dir, length, s.sources);
    if (!hit) return std::nullopt;
    if (hit->tie) return raycastEach(*s.meshes, s.mask, origin, dir, length);
    return Hit{hit->distance, hit->normal, sources_[hit->source]};
}

}  // namespace eng
