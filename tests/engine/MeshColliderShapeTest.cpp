/*
 * Checks that the Bullet shapes built by MeshCollider match, bit for bit, shapes worked out
 * directly from the same mesh. Small builder functions make the meshes. For convex colliders,
 * alone builds the reference hull and expectSameHull compares points, bounds and faces. For
 * triangle colliders, PlainShape builds the reference tree and its edge table, and the test
 * compares the two tables entry by entry. The order of points and entries counts as well, so a
 * result that is equal in content but differently sorted fails.
 */
#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btConvexPolyhedron.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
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
    // Four cross sections of four points each, spread from -length / 2 to length / 2; the third
    // one is higher. For length 4.6 they lie at about z = -2.3, -0.77, 0.77 and 2.3.
    for (int i = 0; i < 4; ++i) {
        const float z = length * (float(i) / 3.0f - 0.5f), h = i == 2 ? 0.9f : 0.45f;
        m->vertices.insert(m->vertices.end(),
                           {Vec3(-w[i], 0.1f, z), Vec3(w[i], 0.1f, z), Vec3(-w[i] * 0.8f, h, z), Vec3(w[i] * 0.8f, h, z)});
    }
    m->vertices.push_back(Vec3(0, 0.3f, 0));  // inside
    // The strip runs over points 0 to 15. The inner point 16 belongs to no triangle but is still
    // among the vertices the reference hull is computed from.
    for (std::uint32_t i = 0; i < 14; ++i) m->indices.insert(m->indices.end(), {i, i + 1, i + 2});
    return m;
}

// A hull worked out on its own from the mesh, as one collider alone would.
std::unique_ptr<btConvexHullShape> alone(const CollisionMesh& mesh, const Vec3& scale) {
    // Needs at least one vertex to start the bounds from.
    Vec3 lo = mesh.vertices[0], hi = lo;
    for (const Vec3& v : mesh.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    const Vec3 c = (lo + hi) * 0.5f;
    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vec3& v : mesh.vertices) {
        // Points are taken relative to the middle of the unscaled bounding box and then scaled.
        // For the shell y runs from 0.1 to 0.9, so y = 0.9 becomes 0.4 times the scale.
        const Vec3 p = (v - c) * scale;
        // Passing false puts off the bounds, which are worked out once below when all points are
        // in.
        hull->addPoint(btVector3(p.x, p.y, p.z), false);
    }
    // The order matters: this drops points that are not corners, the margin must be set before
    // recalcLocalAabb because the bounds include it, and the faces are built from the points that
    // remain.
    hull->optimizeConvexHull();
    hull->setMargin(0.01f);
    hull->recalcLocalAabb();
    hull->initializePolyhedralFeatures();
    return hull;
}

// Compares x, y and z and leaves out the fourth component, which pads the vector. Unlike ==, a
// byte comparison tells 0 from -0.
bool sameBits(const btVector3& a, const btVector3& b) { return std::memcmp(&a, &b, 3 * sizeof(btScalar)) == 0; }

void expectSameHull(const btCollisionShape& shape, const btConvexHullShape& want, const char* what) {
    SCOPED_TRACE(what);
    const auto* got = dynamic_cast<const btConvexHullShape*>(&shape);
    ASSERT_NE(got, nullptr);
    // Counts are asserted before the loops that rely on them, since a shorter list would be read
    // past its end. An ASSERT leaves just this helper, not the calling test.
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
        // Corner numbers can be compared directly because the vertices above must agree in order
        // too.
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
    // Asked of a collider that has already made a shape at scale 1, so a result for one scale must
    // not be handed out for another.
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
    // The deleter does nothing because place is a local variable, not heap memory.
    auto longer = std::make_unique<MeshCollider>(CollisionMeshPtr(&place, [](const CollisionMesh*) {}), true);
    longer->createShape(Vec3(1));
    longer.reset();
    // New contents at the same address, with the same number of vertices and indices. A hull
    // remembered by address alone would still be 4.6 long instead of 2.
    place = *shell(2.0f);
    const CollisionMeshPtr shorter(&place, [](const CollisionMesh*) {});
    MeshCollider c(shorter, true);
    expectSameHull(*c.createShape(Vec3(1)), *alone(*shorter, Vec3(1)), "shorter shell");
}

namespace {

// A stretch of road: a crowned surface with a raised kerb on each side, as
// rows of corners shared between neighbouring triangles.
CollisionMeshPtr road(int rows, bool ownCorners) {
    auto m = std::make_shared<CollisionMesh>();
    const float across[6] = {-6.5f, -5.8f, -2.0f, 2.0f, 5.8f, 6.5f};
    const float height[6] = {0.15f, 0.0f, 0.08f, 0.08f, 0.0f, 0.15f};
    // Each row lies 4 further on and is turned 0.02 rad more, and its height steps through 0, 0.01
    // and 0.02, so neighbouring quads meet at an angle instead of lying flat.
    auto corner = [&](int r, int k) {
        const float a = 0.02f * float(r), along = 4.0f * float(r);
        return Vec3(across[k] * std::cos(a) + along * std::sin(a), height[k] + 0.01f * float(r % 3),
                    along * std::cos(a) - across[k] * std::sin(a));
    };
    // Takes the corner by value: some callers pass elements of the very vector that push_back may
    // move.
    auto add = [&](Vec3 p) {
        m->vertices.push_back(p);
        return std::uint32_t(m->vertices.size() - 1);
    };
    for (int r = 0; r <= rows; ++r)
        for (int k = 0; k < 6; ++k) add(corner(r, k));
    for (int r = 0; r < rows; ++r)
        for (std::uint32_t k = 0; k < 5; ++k) {
            // Rows hold 6 corners, so a + 6 is the same corner one row on. For r = 1, k = 2 the
            // quad is 8, 9, 15, 14, split along the diagonal from 8 to 15.
            std::uint32_t a = r * 6 + k, b = a + 1, c = a + 7, d = a + 6;
            if (ownCorners) {  // every triangle its own copies of the corners
                // The copies get new indices, so neighbours agree in position but share no index;
                // the grid's own vertices stay in the list without a triangle using them.
                m->indices.insert(m->indices.end(), {add(m->vertices[a]), add(m->vertices[b]), add(m->vertices[c])});
                m->indices.insert(m->indices.end(), {add(m->vertices[a]), add(m->vertices[c]), add(m->vertices[d])});
            } else {
                m->indices.insert(m->indices.end(), {a, b, c, a, c, d});
            }
        }
    return m;
}

// Three walls meeting along one edge, a sliver, and corners at 0 and -0.
CollisionMeshPtr oddities() {
    auto m = std::make_shared<CollisionMesh>();
    m->vertices = {Vec3(0, 0, 0),  Vec3(0, 2, 0),  Vec3(3, 0, 0),  Vec3(-2, 0, 2), Vec3(-2, 0, -2),
                   Vec3(-0.0f, 0, 0), Vec3(1, 0, 1), Vec3(2, 0, 2), Vec3(0, 2, -0.0f), Vec3(1, 1, -3)};
    // The first three triangles share the edge from 0 to 1, the third running it the other way. 0,
    // 6, 7 lies on one line and has no area. 5, 8, 9 lies on that same edge through other
    // vertices, whose zeros differ in sign.
    m->indices = {0, 1, 2, 0, 1, 3, 1, 0, 4, 0, 6, 7, 5, 8, 9, 2, 1, 9};
    return m;
}

// A road whose right half was moved by a few hundredths of a millimetre: the
// seam's corners are not equal yet closer than Bullet's threshold.
CollisionMeshPtr nearlyMatchingSeam() {
    auto m = std::make_shared<CollisionMesh>(*road(6, true));
    // Each quad takes six indices, so (t / 6) % 5 is its column: t = 18 gives column 3 and is
    // moved, t = 30 gives column 0 and stays. Every index has its own vertex here, so none is
    // moved twice and no neighbour is dragged along.
    for (std::size_t t = 0; t < m->indices.size(); t += 6)
        if ((t / 6) % 5 >= 3)
            for (std::size_t k = t; k < t + 6; ++k) m->vertices[m->indices[k]].x += 3e-5f;
    return m;
}

// The edges Bullet works out for the mesh on its own tree.
struct PlainShape {
    // Bullet keeps pointers to these buffers and to array, not copies, so they are declared before
    // the shape and destroyed after it.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
    btTriangleInfoMap edges;
    PlainShape(const CollisionMesh& mesh, const Vec3& scale) {
        // The scale is worked into the vertices, so the shape itself stays at scale 1.
        for (const Vec3& v : mesh.vertices) vertices.insert(vertices.end(), {v.x * scale.x, v.y * scale.y, v.z * scale.z});
        for (std::uint32_t i : mesh.indices) indices.push_back(int(i));
        btIndexedMesh part;
        part.m_numTriangles = int(indices.size() / 3);
        // Both vectors are complete here; growing them later could leave the pointers handed to
        // Bullet dangling.
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        part.m_triangleIndexStride = 3 * sizeof(int);
        part.m_numVertices = int(mesh.vertices.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(vertices.data());
        part.m_vertexStride = 3 * sizeof(btScalar);
        array.addIndexedMesh(part, PHY_INTEGER);
        // The last flag builds the tree right away; the edge pass below searches it for each
        // triangle's neighbours.
        shape = std::make_unique<btBvhTriangleMeshShape>(&array, true, true);
        btGenerateInternalEdgeInfo(shape.get(), &edges);
    }
};

bool sameBits(btScalar a, btScalar b) { return std::memcmp(&a, &b, sizeof a) == 0; }

}  // namespace

TEST(MeshColliderEdges, EveryMeshGetsTheEdgesBulletWorksOutOnItsTree) {
    struct Case {
        const char* name;
        CollisionMeshPtr mesh;
        Vec3 scale;
    };
    const Case cases[] = {
        {"road", road(30, false), Vec3(1)},
        {"road scaled", road(30, false), Vec3(2.0f, 1.0f, 0.5f)},
        {"road with its own corners per triangle", road(30, true), Vec3(1)},
        {"walls on one edge, a sliver, 0 and -0", oddities(), Vec3(1)},
        {"seam closer than the threshold", nearlyMatchingSeam(), Vec3(1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshCollider collider(c.mesh, false);
        const auto shape = collider.createShape(c.scale);
        const auto* got = dynamic_cast<const btBvhTriangleMeshShape*>(shape.get());
        ASSERT_NE(got, nullptr);
        ASSERT_NE(got->getTriangleInfoMap(), nullptr);
        const btTriangleInfoMap& g = *got->getTriangleInfoMap();
        const PlainShape want(*c.mesh, c.scale);
        const btTriangleInfoMap& w = want.edges;
        // Two empty tables would match and prove nothing.
        ASSERT_GT(w.size(), 0);
        ASSERT_EQ(g.size(), w.size());
        for (int i = 0; i < w.size(); ++i) {
            // Entries are compared by position, so both tables must have been filled in the same
            // order.
            EXPECT_EQ(g.getKeyAtIndex(i).getUid1(), w.getKeyAtIndex(i).getUid1()) << i;
            const btTriangleInfo& a = *g.getAtIndex(i);
            const btTriangleInfo& b = *w.getAtIndex(i);
            EXPECT_EQ(a.m_flags, b.m_flags) << i;
            EXPECT_TRUE(sameBits(a.m_edgeV0V1Angle, b.m_edgeV0V1Angle) && sameBits(a.m_edgeV1V2Angle, b.m_edgeV1V2Angle) &&
                        sameBits(a.m_edgeV2V0Angle, b.m_edgeV2V0Angle))
                << i;
        }
    }
}
