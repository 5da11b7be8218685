#pragma once
// Renderers that stay put are drawn together: the ones sharing their materials,
// layer and shadow settings in a patch of the world are merged into one mesh in
// world space, drawn with one call instead of one each. The software renderer
// pays a large fixed cost per draw call, and a circuit's walls, kerbs, signs and
// buildings come in hundreds of small pieces that never move.
//
// A renderer joins a batch once it has kept its transform, mesh and materials
// for a while; when any member moves, changes or stops being drawn, its batch
// is dissolved and its members drawn alone again (and merged anew once they
// have stayed put once more).
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshRenderer;

// The shadow a renderer drops: flat things (the ground, the track, paint)
// none, thin ones only in the sun's shadow map, the rest also a soft blob on
// the ground where the map doesn't reach.
enum class ShadowForm { None, Map, MapAndBlob };
ShadowForm shadowFormOf(bool castShadows, const Bounds& local);

// A piece of a merged mesh: a mesh and where it stands in the world.
struct MeshPlacement {
    const Mesh* mesh;
    Mat4 model;
};

// The pieces in world space, one after another: positions carried by each
// model, normals by its inverse transpose, mirrored pieces' triangles turned
// back to clockwise; indices past a piece's vertices are dropped with their
// triangle, missing normals computed, missing texture coordinates read as 0.
Mesh mergeInWorld(const std::vector<MeshPlacement>& pieces);

class StaticBatcher {
public:
    // Frames a renderer must stay put before it is merged, and how often batches are made.
    static constexpr int kSteadyFrames = 45;
    static constexpr int kBuildEvery = 15;
    static constexpr float kCell = 120.0f;         // m: the side of the patches batches are made in
    static constexpr std::size_t kMaxVertices = 65536;  // a batch's vertices, at most

    struct Member {
        const MeshRenderer* renderer;
        Bounds local;  // its mesh's bounds
        Mat4 model;
    };
    struct Batch {
        MeshPtr mesh;  // in world space
        std::vector<MaterialPtr> materials;
        int layer = 0;
        ShadowForm shadow = ShadowForm::None;
        bool receiveShadows = true;
        bool broken = false;  // a member changed: dissolved at the end of the frame
        std::vector<Member> members;
    };

    // Every frame: each renderer drawn, with its world matrix, then endFrame.
    void observe(const MeshRenderer& r, const Mat4& model);
    // Dissolves the batches whose members changed or were not seen, and now
    // and then merges the renderers that have stayed put.
    void endFrame();
    // The batch that draws `r` this frame (null: drawn alone).
    const Batch* batchOf(const MeshRenderer& r) const;
    const std::vector<std::unique_ptr<Batch>>& batches() const { return batches_; }

private:
    struct Track {
        Mat4 model{1.0f};
        const Mesh* mesh = nullptr;
        std::uint64_t version = 0;
        std::vector<const Material*> materials;
        int layer = 0;
        bool castShadows = true, receiveShadows = true, lods = false, eligible = false;
        Bounds local;
        ShadowForm shadow = ShadowForm::None;
        std::uint64_t seen = 0, steadySince = 0;
        Batch* batch = nullptr;
    };
    void build();

    std::unordered_map<const MeshRenderer*, Track> tracks_;
    std::vector<std::unique_ptr<Batch>> batches_;
    std::uint64_t frame_ = 0;
};

}  // namespace eng
