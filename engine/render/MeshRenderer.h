#pragma once
// Draws its object's mesh with its materials (each material draws the whole
// mesh; the first is the one `material()` answers).
// Drawn while the object is active in the hierarchy and the renderer is
// enabled, by the cameras whose culling mask holds the object's layer.
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {

// A lighter form of the mesh, drawn from `distance` metres away on (as seen by
// a 60-degree camera 720 pixels high; a null mesh draws nothing from there).
struct MeshLod {
    float distance = 0;
    MeshPtr mesh;
};

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)) { materials.push_back(std::move(mat)); }

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    std::vector<MeshLod> lods;  // by increasing distance; the mesh itself nearer than the first
    bool castShadows = true;     // a soft blob on the ground below it (flat meshes cast none)
    bool receiveShadows = true;  // kept with the scene data; blobs fall on whatever lies below

    // The first material (null when there is none).
    MaterialPtr material() const { return materials.empty() ? nullptr : materials.front(); }
    // Replaces the first material.
    void setMaterial(MaterialPtr m);

    // What is drawn at a distance (see MeshLod): `mesh` nearer than the first lod.
    const MeshPtr& meshAt(float distance) const;

    // Mesh bounds in world space (axis-aligned around the transformed box).
    Bounds worldBounds() const;
    bool drawn() const { return isActiveAndEnabled() && mesh != nullptr; }
};

}  // namespace eng
