#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/physics/MeshCollider.h"

using namespace eng;

namespace {

// An uneven body shell: a tapered box with a raised cockpit, some of its
// points inside the hull.
CollisionMeshPtr shell(float length) {
    auto m = std::make_shared<CollisionMesh>();
    const float w[4] = {0.4f, 0.9f, 0.95f, 0.7f};
    for (int i = 0; i < 4; ++i) {
        const float z = length * (float(i) / 3.0f - 0.5f), h = i == 2 ? 0.9f : 0.45f;
        m->vertices.insert(m->vertices.end(),
                           {Vec3(-w[i], 0.1f, z), Vec3(w[i], 0.1f, z), Vec3(-w[i] * 0.8f, h, z), Vec3(w[i] * 0.8f, h, z)});
    }
    m->vertices.push_back(Vec3(0, 0.3f, 0));  // inside
    for (std::uint32_t i = 0; i < 14; ++i) m->indices.insert(m->indices.end(), {i, i + 1, i + 2});
    return m;
}

// A hull worked out on its own from the mesh, as one collider alone would.
std::unique_ptr<btConvexHullShape> alone(const CollisionMesh& mesh, const Vec3& scale) {
    Vec3 lo = mesh.vertices[0], hi = lo;
    for (const Vec3& v : mesh.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    const Vec3 c = (lo + hi) * 0.5f;
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& v : mesh.vertices) {
        const Vec3 p = (v - c) * scale;
        hull->addPoint(btVector3(p.x, p.y, p.z), false);
    }
    hull->optimizeConvexHull();
    hull->setMargin(0.01f);
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();
    return hull;
}

bool sameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0; }

void expectSameHull(const btCollisionShape& shape, const btConvexHullShape& want, const char* what) {
    SCOPED_TRACE(what);
    const auto* got = dynamic_cast<const btConvexHullShape*>(&shape);
    ASSERT_NE(got, nullptr);
    ASSERT_EQ(got->getNumPoints(), want.getNumPoints());
    for (int i = 0; i < want.getNumPoints(); ++i)
        EXPECT_TRUE(sameBits(got->getUnscaledPoints()[i], want.getUnscaledPoints()[i])) << "corner " << i;
    EXPECT_EQ(got->getMargin(), want.getMargin());
    btVector3 gotLo, gotHi, wantLo, wantHi;
    got->getAabb(btTransform::getIdentity(), gotLo, gotHi);
    want.getAabb(btTransform::getIdentity(), wantLo, wantHi);
    EXPECT_TRUE(sameBits(gotLo, wantLo) && sameBits(gotHi, wantHi));

    const btConvexPolyhedron* g = got->getConvexPolyhedron();
    const btConvexPolyhedron* w = want.getConvexPolyhedron();
    ASSERT_NE(g, nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_NE(g, w);
    ASSERT_EQ(g->m_vertices.size(), w->m_vertices.size());
    for (int i = 0; i < w->m_vertices.size(); ++i) EXPECT_TRUE(sameBits(g->m_vertices[i], w->m_vertices[i]));
    ASSERT_EQ(g->m_uniqueEdges.size(), w->m_uniqueEdges.size());
    for (int i = 0; i < w->m_uniqueEdges.size(); ++i) EXPECT_TRUE(sameBits(g->m_uniqueEdges[i], w->m_uniqueEdges[i]));
    ASSERT_EQ(g->m_faces.size(), w->m_faces.size());
    for (int f = 0; f < w->m_faces.size(); ++f) {
        ASSERT_EQ(g->m_faces[f].m_indices.size(), w->m_faces[f].m_indices.size());
        for (int i = 0; i < w->m_faces[f].m_indices.size(); ++i)
            EXPECT_EQ(g->m_faces[f].m_indices[i], w->m_faces[f].m_indices[i]);
        EXPECT_EQ(std::memcmp(g->m_faces[f].m_plane, w->m_faces[f].m_plane, sizeof(w->m_faces[f].m_plane)), 0);
    }
    EXPECT_TRUE(sameBits(g->m_localCenter, w->m_localCenter) && sameBits(g->m_extents, w->m_extents));
    EXPECT_TRUE(sameBits(g->mC, w->mC) && sameBits(g->mE, w->mE));
    EXPECT_EQ(g->m_radius, w->m_radius);
}

}  // namespace

TEST(MeshColliderHull, EveryColliderOfOneMeshGetsTheHullItWouldWorkOutAlone) {
    const CollisionMeshPtr mesh = shell(4.6f);
    MeshCollider a(mesh, true), b(mesh, true);
    const Vec3 wide(1.5f, 1.0f, 2.0f);
    const auto first = a.createShape(Vec3(1));
    const auto second = b.createShape(Vec3(1));
    const auto scaled = b.createShape(wide);
    expectSameHull(*first, *alone(*mesh, Vec3(1)), "first collider");
    expectSameHull(*second, *alone(*mesh, Vec3(1)), "second collider");
    expectSameHull(*scaled, *alone(*mesh, wide), "another scale");
    // Each shape owns its own copy of the faces: one outlives the other.
    a.createShape(Vec3(1)).reset();
    expectSameHull(*second, *alone(*mesh, Vec3(1)), "after another shape is gone");
}

TEST(MeshColliderHull, AMeshMadeWhereAFreedOneLayGetsItsOwnHull) {
    // Both meshes live at one address, as a new mesh may take a freed one's place.
    CollisionMesh place = *shell(4.6f);
    auto longer = std::make_unique<MeshCollider>(CollisionMeshPtr(&place, [](const CollisionMesh*) {}), true);
    longer->createShape(Vec3(1));
    longer.reset();
    place = *shell(2.0f);
    const CollisionMeshPtr shorter(&place, [](const CollisionMesh*) {});
    MeshCollider c(shorter, true);
    expectSameHull(*c.createShape(Vec3(1)), *alone(*shorter, Vec3(1)), "shorter shell");
}
