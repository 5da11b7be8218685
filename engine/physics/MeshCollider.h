#pragma once
// A collider made of a mesh: either the convex hull of its vertices (usable on
// rigid bodies) or, when not convex, the triangles themselves (static only: the
// track, walls, run-off areas). A concave mesh under a dynamic body is left out
// with a log line; under a kinematic body it is used as it is.
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMesh.h"

namespace eng {

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(CollisionMeshPtr mesh, bool convex = false) : mesh_(std::move(mesh)), convex_(convex) {}

    const CollisionMeshPtr& mesh() const { return mesh_; }
    void setMesh(CollisionMeshPtr m);
    bool convex() const { return convex_; }
    void setConvex(bool on);

    std::unique_ptr<btCollisionShape> createShape(const Vec3& scale) const override;
    float volume(const Vec3& scale) const override;
    Vec3 center() const override;
    bool isConcave() const override { return !convex_; }

private:
    CollisionMeshPtr mesh_;
    bool convex_ = false;
};

}  // namespace eng
