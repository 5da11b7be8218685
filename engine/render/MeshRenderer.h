#pragma once
// Draws its object's mesh with its materials (one per sub-range is not
// supported: every material after the first is drawn over the same mesh).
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
    bool castShadows = true;     // a blob shadow on the receivers below it
    bool receiveShadows = true;

    // The first material (null when there is none).
    MaterialPtr material() const { return materials.empty() ? nullptr : materials.front(); }
    // Replaces the first material.
    void setMaterial(MaterialPtr m);

    // Mesh bounds in world space (axis-aligned around the transformed box).
    Bounds worldBounds() const;
    bool drawn() const { return isActiveAndEnabled() && mesh != nullptr; }
};

}  // namespace eng
