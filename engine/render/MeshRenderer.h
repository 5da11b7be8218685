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

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr m, MaterialPtr mat) : mesh(std::move(m)) { materials.push_back(std::move(mat)); }

    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
    bool castShadows = true;     // a soft blob on the ground below it (flat meshes cast none)
    bool receiveShadows = true;  // kept with the scene data; blobs fall on whatever lies below

    // The first material (null when there is none).
    MaterialPtr material() const { return materials.empty() ? nullptr : materials.front(); }
    // Replaces the first material.
    void setMaterial(MaterialPtr m);

    // Mesh bounds in world space (axis-aligned around the transformed box).
    Bounds worldBounds() const;
    bool drawn() const { return isActiveAndEnabled() && mesh != nullptr; }
};

}  // namespace eng
