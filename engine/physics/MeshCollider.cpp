#include "engine/physics/MeshCollider.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <algorithm>
#include <cmath>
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

// Which triangles of a mesh share a corner, for working out the edges between
// triangles: the tree query Bullet makes for each triangle's bounds meets every
// triangle whose bounds overlap (a dozen or more along a strip of thin
// triangles), while only the ones sharing two corners with it change anything.
// Told in the order the tree meets them, the triangles sharing two corners give
// the same edges. Only for a mesh whose corners are either exactly equal or
// clearly apart: two corners closer than Bullet's threshold yet not equal
// count as shared there, and such a mesh is left to the tree.
class CornerNeighbours {
public:
    CornerNeighbours(const std::vector<btScalar>& vertices, const std::vector<int>& indices, btQuantizedBvh& tree,
                     btScalar equalDistance2)
        : vertices_(vertices), indices_(indices) {
        const std::size_t n = indices.size() / 3, nv = vertices.size() / 3;
        for (btScalar c : vertices)
            if (!std::isfinite(c)) return;
        // Corners by position: equal positions (0 and -0 alike) share one number.
        std::vector<std::uint32_t> byPosition(nv);
        for (std::uint32_t i = 0; i < nv; ++i) byPosition[i] = i;
        auto at = [&](std::uint32_t i, int axis) { return vertices[i * 3 + axis] + btScalar(0); };
        auto less = [&](std::uint32_t a, std::uint32_t b) {
            for (int axis = 0; axis < 3; ++axis)
                if (at(a, axis) != at(b, axis)) return at(a, axis) < at(b, axis);
            return false;
        };
        std::sort(byPosition.begin(), byPosition.end(), less);
        std::vector<std::uint32_t> corner(nv);
        std::vector<std::uint32_t> distinct;  // one vertex of each position, by x
        for (std::size_t k = 0; k < nv; ++k) {
            if (k == 0 || less(byPosition[k - 1], byPosition[k])) distinct.push_back(byPosition[k]);
            corner[byPosition[k]] = std::uint32_t(distinct.size() - 1);
        }
        const btScalar near = btScalar(2) * std::sqrt(equalDistance2) + btScalar(1e-6);
        for (std::size_t a = 0; a < distinct.size(); ++a)
            for (std::size_t b = a + 1; b < distinct.size() && at(distinct[b], 0) - at(distinct[a], 0) < near; ++b)
                if (std::fabs(at(distinct[b], 1) - at(distinct[a], 1)) < near &&
                    std::fabs(at(distinct[b], 2) - at(distinct[a], 2)) < near)
                    return;

        // The order in which the tree meets the triangles.
        struct Order : btNodeOverlapCallback {
            std::vector<std::uint32_t> rank;
            std::uint32_t next = 0;
            bool whole = true;
            void processNode(int subPart, int triangle) override {
                if (subPart != 0 || triangle < 0 || std::size_t(triangle) >= rank.size() || rank[triangle] != ~0u)
                    whole = false;
                else
                    rank[triangle] = next++;
            }
        } order;
        order.rank.assign(n, ~0u);
        const btScalar big = BT_LARGE_FLOAT;
        tree.reportAabbOverlappingNodex(&order, btVector3(-big, -big, -big), btVector3(big, big, big));
        if (!order.whole || order.next != n) return;

        // Triangles at each corner, then each triangle's neighbours in tree order.
        std::vector<std::uint32_t> atCorner(distinct.size() + 1, 0);
        for (int i : indices) ++atCorner[corner[std::size_t(i)] + 1];
        for (std::size_t c = 1; c < atCorner.size(); ++c) atCorner[c] += atCorner[c - 1];
        std::vector<std::uint32_t> cornerTris(indices.size());
        std::vector<std::uint32_t> fill(atCorner.begin(), atCorner.end() - 1);
        for (std::size_t k = 0; k < indices.size(); ++k) cornerTris[fill[corner[std::size_t(indices[k])]]++] = std::uint32_t(k / 3);
        start_.assign(n + 1, 0);
        std::vector<std::uint32_t> mine;
        for (std::size_t t = 0; t < n; ++t) {
            mine.clear();
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t c = corner[std::size_t(indices[t * 3 + k])];
                mine.insert(mine.end(), cornerTris.begin() + atCorner[c], cornerTris.begin() + atCorner[c + 1]);
            }
            // Only a triangle met at two of the corners shares an edge.
            std::sort(mine.begin(), mine.end());
            std::size_t kept = 0;
            for (std::size_t k = 0; k + 1 < mine.size(); ++k)
                if (mine[k] == mine[k + 1] && (kept == 0 || mine[kept - 1] != mine[k])) mine[kept++] = mine[k];
            mine.resize(kept);
            std::sort(mine.begin(), mine.end(), [&](std::uint32_t a, std::uint32_t b) { return order.rank[a] < order.rank[b]; });
            neighbours_.insert(neighbours_.end(), mine.begin(), mine.end());
            start_[t + 1] = std::uint32_t(neighbours_.size());
        }
        usable_ = true;
    }

    // Tells the callback the neighbours of the triangle whose bounds these are,
    // if they are those of the next triangle the edge pass asks about.
    bool report(btTriangleCallback* callback, const btVector3& lo, const btVector3& hi, const btVector3& scaling) {
        if (!usable_ || next_ + 1 >= start_.size()) return false;
        btVector3 tri[3];
        corners(next_, scaling, tri);
        btVector3 wantLo(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), wantHi = -wantLo;
        for (const btVector3& p : tri) {
            wantLo.setMin(p);
            wantHi.setMax(p);
        }
        if (!(wantLo == lo && wantHi == hi)) return false;
        for (std::uint32_t k = start_[next_]; k < start_[next_ + 1]; ++k) {
            corners(neighbours_[k], scaling, tri);
            callback->processTriangle(tri, 0, int(neighbours_[k]));
        }
        ++next_;
        return true;
    }

private:
    void corners(std::size_t t, const btVector3& scaling, btVector3* tri) const {
        for (int j = 2; j >= 0; --j) {
            const btScalar* v = &vertices_[std::size_t(indices_[t * 3 + j]) * 3];
            tri[j] = btVector3(v[0] * scaling.getX(), v[1] * scaling.getY(), v[2] * scaling.getZ());
        }
    }

    const std::vector<btScalar>& vertices_;
    const std::vector<int>& indices_;
    std::vector<std::uint32_t> start_, neighbours_;
    std::size_t next_ = 0;
    bool usable_ = false;
};

class OwnedTriangleMeshShape : private TriangleStore, public btBvhTriangleMeshShape {
public:
    OwnedTriangleMeshShape(const CollisionMesh& mesh, const Vec3& scale)
        : TriangleStore(mesh, scale), btBvhTriangleMeshShape(&array, true, true) {
        // Which edges lie between two triangles of one smooth surface, so that a
        // body sliding over them is not caught on an edge as on a step
        // (installContactRules uses it).
        CornerNeighbours neighbours(vertices, indices, *getOptimizedBvh(), edges_.m_equalVertexThreshold);
        edgePass_ = &neighbours;
        btGenerateInternalEdgeInfo(this, &edges_);
        edgePass_ = nullptr;
    }

    void processAllTriangles(btTriangleCallback* callback, const btVector3& lo, const btVector3& hi) const override {
        if (edgePass_ && edgePass_->report(callback, lo, hi, m_meshInterface->getScaling())) return;
        btBvhTriangleMeshShape::processAllTriangles(callback, lo, hi);
    }

private:
    btTriangleInfoMap edges_;
    CornerNeighbours* edgePass_ = nullptr;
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
