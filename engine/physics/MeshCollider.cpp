#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <mutex>

#include "engine/physics/PhysicsInternal.h"

namespace eng {

namespace {

// Bullet's triangle mesh shape only points at its triangles, so the shape keeps
// its own scaled copy of them (the base class is built first).
struct TriangleStore {
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;

    TriangleStore(const CollisionMesh& mesh, const Vec3& scale) {
        vertices.reserve(mesh.vertices.size() * 3);
        for (const Vec3& v : mesh.vertices) {
            vertices.push_back(v.x * scale.x);
            vertices.push_back(v.y * scale.y);
            vertices.push_back(v.z * scale.z);
        }
        std::size_t n = mesh.triangleCount() * 3;
        indices.reserve(n);
        for (std::size_t i = 0; i < n; ++i) indices.push_back(int(mesh.indices[i]));
        btIndexedMesh part;
        part.m_numTriangles = int(n / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = int(mesh.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(part, PHY_INTEGER);
    }
};

class OwnedTriangleMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    OwnedTriangleMeshShape(const CollisionMesh& mesh, const Vec3& scale)
        : TriangleStore(mesh, scale), btBvhTriangleMeshShape(&array, true, true) {
        // Which edges lie between two triangles of one smooth surface, so that a
        // body sliding over them is not caught on an edge as on a step
        // (installContactRules uses it).
        btGenerateInternalEdgeInfo(this, &edges_);
    }

private:
    btTriangleInfoMap edges_;
};

Vec3 boundsCenter(const CollisionMesh& mesh) {
    if (mesh.vertices.empty()) return Vec3(0);
    Vec3 lo = mesh.vertices[0], hi = lo;
    for (const Vec3& v : mesh.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    return (lo + hi) * 0.5f;
}

bool usable(const CollisionMeshPtr& m) { return m && m->triangleCount() > 0 && !m->vertices.empty(); }

// Every car of a race has the same body hull: its corners and its faces and
// edges are worked out once per mesh and scale, and each collider's shape is
// made from them, the same as if it had worked them out itself.
struct HullRecipe {
    std::weak_ptr<const CollisionMesh> mesh;
    Vec3 scale;
    btAlignedObjectArray<btVector3> points;  // the hull's corners, centred and scaled
    btConvexPolyhedron features;
    bool hasFeatures = false;
};

std::unique_ptr<btConvexHullShape> hullFrom(const HullRecipe& r) {
    auto hull = std::make_unique<btConvexHullShape>(r.points.size() ? &r.points[0].getX() : nullptr, r.points.size());
    // Bullet grows a hull by its margin on every side: keep that thin.
    hull->setMargin(0.01f);
    hull->recalcLocalAabb();
    // Faces and edges for the separating-axis contact between hulls: two car
    // bodies nose to tail then touch on whole faces, as they should, rather than
    // at the single deepest point, which tips both cars.
    if (r.hasFeatures) hull->setPolyhedralFeatures(const_cast<btConvexPolyhedron&>(r.features));
    return hull;
}

const HullRecipe& hullRecipe(const CollisionMeshPtr& mesh, const Vec3& scale) {
    static std::mutex guard;
    static std::vector<std::unique_ptr<HullRecipe>> recipes;
    std::lock_guard lock(guard);
    std::erase_if(recipes, [](const auto& r) { return r->mesh.expired(); });
    for (const auto& r : recipes)
        if (r->mesh.lock() == mesh && r->scale == scale) return *r;
    auto r = std::make_unique<HullRecipe>();
    r->mesh = mesh;
    r->scale = scale;
    const Vec3 c = boundsCenter(*mesh);
    btConvexHullShape hull;
    for (const Vec3& v : mesh->vertices) hull.addPoint(toBt((v - c) * scale), false);
    hull.optimizeConvexHull();
    hull.setMargin(0.01f);
    hull.recalcLocalAabb();
    hull.initializePolyhedralFeatures();
    for (int i = 0; i < hull.getNumPoints(); ++i) r->points.push_back(hull.getUnscaledPoints()[i]);
    if (const btConvexPolyhedron* features = hull.getConvexPolyhedron()) {
        r->features = *features;
        r->hasFeatures = true;
    }
    recipes.push_back(std::move(r));
    return *recipes.back();
}

}  // namespace

void MeshCollider::setMesh(CollisionMeshPtr m) {
    mesh_ = std::move(m);
    shapeChanged();
}

void MeshCollider::setConvex(bool on) {
    convex_ = on;
    shapeChanged();
}

Vec3 MeshCollider::center() const { return (convex_ && mesh_) ? boundsCenter(*mesh_) : Vec3(0); }

std::unique_ptr<btCollisionShape> MeshCollider::createShape(const Vec3& scale) const {
    if (!usable(mesh_)) return std::make_unique<btEmptyShape>();
    if (!convex_) {
        // Indices outside the vertex list would make Bullet read past the end.
        for (std::uint32_t i : mesh_->indices)
            if (i >= mesh_->vertices.size()) return std::make_unique<btEmptyShape>();
        return std::make_unique<OwnedTriangleMeshShape>(*mesh_, scale);
    }
    return hullFrom(hullRecipe(mesh_, scale));
}

float MeshCollider::volume(const Vec3& scale) const {
    if (!mesh_ || mesh_->vertices.empty()) return 0;
    Vec3 lo = mesh_->vertices[0], hi = lo;
    for (const Vec3& v : mesh_->vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    Vec3 s = (hi - lo) * scale;
    return std::max(s.x * s.y * s.z, 0.0f);
}

}  // namespace eng
