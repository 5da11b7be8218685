/*
 * Watches renderers from frame to frame and replaces groups of unchanged ones with merged
 * world-space meshes. The caller runs observe for each drawn renderer and then endFrame, which
 * ends batches with a changed or absent member and, on some frames, calls build. Tracks hold raw
 * pointers to the batches that batches_ owns, so those pointers are cleared before a batch is
 * destroyed. Frame numbers tie the steps together: observe stamps frame_ + 1, and endFrame
 * advances frame_ to that same number.
 */
#include "engine/render/StaticBatch.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "engine/core/Object.h"
#include "engine/render/Culling.h"
#include "engine/render/MeshRenderer.h"

namespace eng {

// Height is judged against the wider ground side: with extents x 10 and z 4, a y of 0.1 gives
// None, 1 gives Map and 3 gives MapAndBlob. Both tests are strict, so all-zero extents end as
// MapAndBlob.
ShadowForm shadowFormOf(bool castShadows, const Bounds& local) {
    if (!castShadows) return ShadowForm::None;
    const float flat = std::max(local.extents.x, local.extents.z);
    if (local.extents.y < 0.02f * flat) return ShadowForm::None;
    return local.extents.y < 0.2f * flat ? ShadowForm::Map : ShadowForm::MapAndBlob;
}

Mesh mergeInWorld(const std::vector<MeshPlacement>& pieces) {
    Mesh out;
    out.name = "static batch";
    for (const MeshPlacement& p : pieces) {
        if (!p.mesh) continue;
        Mesh withNormals;
        const Mesh* m = p.mesh;
        // Normals are computed on a copy, so the source mesh stays as it was; the copy lives until
        // this piece is done.
        if (m->normals.size() != m->positions.size()) {
            withNormals = *m;
            withNormals.recalculateNormals();
            m = &withNormals;
        }
        // Taken before this piece's vertices go in: after a first piece of 24 vertices, index 5 of
        // the second becomes 29.
        const auto base = static_cast<std::uint32_t>(out.positions.size());
        const std::size_t n = m->positions.size();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(p.model)));
        for (std::size_t i = 0; i < n; ++i) {
            out.positions.push_back(Vec3(p.model * Vec4(m->positions[i], 1)));
            const Vec3 nn = normalMatrix * m->normals[i];
            const float len = glm::length(nn);
            out.normals.push_back(len > 0 ? nn / len : nn);
            out.uvs.push_back(i < m->uvs.size() ? m->uvs[i] : Vec2(0));
        }
        // A mirroring matrix turns clockwise triangles round: two corners swap back.
        const bool mirrored = glm::determinant(glm::mat3(p.model)) < 0;
        // An incomplete triangle at the end of the index list is left out.
        for (std::size_t t = 0; t + 2 < m->indices.size(); t += 3) {
            const std::uint32_t a = m->indices[t], b = m->indices[t + 1], c = m->indices[t + 2];
            if (a >= n || b >= n || c >= n) continue;
            out.indices.insert(out.indices.end(), {base + a, base + (mirrored ? c : b), base + (mirrored ? b : c)});
        }
    }
    return out;
}

void StaticBatcher::observe(const MeshRenderer& r, const Mat4& model) {
    Track& t = tracks_[&r];
    const Mesh* mesh = r.mesh.get();
    // For a renderer already tracked, seen equals frame_ when it was observed in the previous
    // frame, so a skipped frame restarts the wait, as does a second call within one frame. The
    // matrix is compared exactly: the smallest drift counts as movement. The version is compared
    // because the pointer alone would not show a mesh edited in place.
    bool same = t.seen == frame_ && t.model == model && t.mesh == mesh && mesh &&
                t.version == mesh->version && t.layer == r.object().layer() && t.castShadows == r.castShadows &&
                t.receiveShadows == r.receiveShadows && t.lods == !r.lods.empty() &&
                t.materials.size() == r.materials.size();
    for (std::size_t i = 0; same && i < r.materials.size(); ++i) same = t.materials[i] == r.materials[i].get();
    if (!same) {
        t.model = model;
        t.mesh = mesh;
        t.version = mesh ? mesh->version : 0;
        t.layer = r.object().layer();
        t.castShadows = r.castShadows;
        t.receiveShadows = r.receiveShadows;
        t.lods = !r.lods.empty();
        t.materials.clear();
        for (const MaterialPtr& m : r.materials) t.materials.push_back(m.get());
        t.local = mesh ? mesh->bounds() : Bounds{};
        t.shadow = shadowFormOf(r.castShadows, t.local);
        t.steadySince = frame_ + 1;
        // Far forms and blended materials need the renderer alone: its distance picks the form, its centre the order.
        t.eligible = mesh && r.lods.empty() && !r.materials.empty() && !mesh->indices.empty();
        for (const MaterialPtr& m : r.materials)
            if (!m || m->transparent || m->color.a < 0.999f) t.eligible = false;
        // Other members still point at the batch, so it is only marked here; this renderer lets go
        // at once and batchOf returns null for it.
        if (t.batch) t.batch->broken = true;  // dissolved in endFrame
        t.batch = nullptr;
    }
    t.seen = frame_ + 1;
}

void StaticBatcher::endFrame() {
    // Advanced first, so that the stamp observe left this frame now equals frame_.
    ++frame_;
    // A batch stands while every member was seen this frame unchanged.
    for (auto& b : batches_) {
        bool whole = !b->broken;
        for (const Member& m : b->members) {
            auto it = tracks_.find(m.renderer);
            if (it == tracks_.end() || it->second.seen != frame_ || it->second.batch != b.get()) whole = false;
        }
        if (whole) continue;
        // Tracks must let go before the batch is freed; members that already left it are passed
        // over.
        for (const Member& m : b->members) {
            auto it = tracks_.find(m.renderer);
            if (it != tracks_.end() && it->second.batch == b.get()) it->second.batch = nullptr;
        }
        b.reset();
    }
    batches_.erase(std::remove(batches_.begin(), batches_.end(), nullptr), batches_.end());
    // Renderers gone from the scene are forgotten.
    if (frame_ % kBuildEvery == 0) {
        // At frame 30 a track last seen at 29 stays and one last seen at 28 goes. No standing
        // batch loses a track here, as the loop above ended those with unseen members.
        for (auto it = tracks_.begin(); it != tracks_.end();)
            it = it->second.seen + 1 < frame_ ? tracks_.erase(it) : std::next(it);
        build();
    }
}

// The pointer holds until the next endFrame, which may destroy the batch.
const StaticBatcher::Batch* StaticBatcher::batchOf(const MeshRenderer& r) const {
    auto it = tracks_.find(&r);
    return it == tracks_.end() ? nullptr : it->second.batch;
}

void StaticBatcher::build() {
    // Grouped by what they are drawn with, and by patch of the world.
    using Key = std::tuple<std::vector<const Material*>, int, ShadowForm, bool, int, int, int>;
    struct Group {
        std::vector<std::pair<const MeshRenderer*, Track*>> list;
        bool fresh = false;  // holds a renderer in no batch yet
    };
    std::map<Key, Group> groups;
    for (auto& [r, t] : tracks_) {
        // A renderer with steadySince 1 counts 45 frames at frame_ 45 and passes; one that changed
        // a frame later counts 44 and waits for the build at 60.
        if (!t.eligible || t.seen != frame_ || frame_ - t.steadySince + 1 < kSteadyFrames) continue;
        const Vec3 c = transformBounds(t.local, t.model).center;
        // Rounding down keeps cells equal in size across zero: -10 falls in cell -1 and 10 in cell
        // 0, where a plain cast would put both in 0.
        const auto cell = [](float v) { return static_cast<int>(std::floor(v / kCell)); };
        Group& g = groups[Key{t.materials, t.layer, t.shadow, t.receiveShadows, cell(c.x), cell(c.y), cell(c.z)}];
        g.list.push_back({r, &t});
        g.fresh = g.fresh || !t.batch;
    }
    // A renderer that has come to stay where batches stand already joins them: they are made again with it.
    std::set<Batch*> remade;
    // Groups whose renderers all have a batch are left as they are, which spares merging them
    // again at each build.
    for (auto& [key, g] : groups)
        if (g.fresh && g.list.size() > 1)
            for (auto& [r, t] : g.list)
                if (t->batch) remade.insert(t->batch);
    if (!remade.empty()) {
        // Pointers are cleared before the erase frees the batches; the members are still in their
        // groups' lists and are merged again below.
        for (auto& [r, t] : tracks_)
            if (remade.count(t.batch)) t.batch = nullptr;
        batches_.erase(std::remove_if(batches_.begin(), batches_.end(),
                                      [&](const std::unique_ptr<Batch>& b) { return remade.count(b.get()) > 0; }),
                       batches_.end());
    }
    for (auto& [key, g] : groups) {
        if (!g.fresh || g.list.size() < 2) continue;
        auto& list = g.list;
        // The same order every time, whatever the map's: by the renderers' places in the world.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            const Vec3 pa(a.second->model[3]), pb(b.second->model[3]);
            return std::tie(pa.x, pa.y, pa.z) < std::tie(pb.x, pb.y, pb.z);
        });
        std::size_t i = 0;
        while (i < list.size()) {
            std::vector<MeshPlacement> pieces;
            auto batch = std::make_unique<Batch>();
            std::size_t vertices = 0;
            for (; i < list.size(); ++i) {
                const Track& t = *list[i].second;
                // The first piece is taken whatever its size, so each pass moves i on. With meshes
                // of 40000, 20000 and 10000 vertices the third would make 70000, so it opens the
                // next batch.
                if (!pieces.empty() && vertices + t.mesh->positions.size() > kMaxVertices) break;
                vertices += t.mesh->positions.size();
                pieces.push_back({t.mesh, t.model});
                batch->members.push_back({list[i].first, t.local, t.model});
            }
            // A piece left by itself gets no batch; i is already past it, so the loop still ends.
            if (pieces.size() < 2) continue;
            // Any member would do: the key made their material pointers equal.
            const MeshRenderer& first = *batch->members.front().renderer;
            batch->mesh = std::make_shared<Mesh>(mergeInWorld(pieces));
            batch->materials = first.materials;
            batch->layer = std::get<1>(key);
            batch->shadow = std::get<2>(key);
            batch->receiveShadows = std::get<3>(key);
            // Moving the unique_ptr below leaves the Batch at its address, so the pointers stored
            // here stay right.
            for (const Member& m : batch->members) tracks_[m.renderer].batch = batch.get();
            batches_.push_back(std::move(batch));
        }
    }
}

}  // namespace eng
