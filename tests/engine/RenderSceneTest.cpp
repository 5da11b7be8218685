// Rendering data without a window: meshes, materials, fog, particles, lines, PNG files.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Png.h"
#include "engine/render/RenderSettings.h"
#include "support/EngineFixture.h"

using namespace eng;

namespace {

// Every triangle is clockwise seen from outside: its cross product points away from the centre.
void expectOutwardWinding(const Mesh& m) {
    // Indices are read three at a time below. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    ASSERT_EQ(m.indices.size() % 3, 0u);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        const Vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // The length is twice the triangle's area and the sign follows the corner order, so
        // swapping two corners would turn it inwards.
        const Vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-9f) continue;  // degenerate triangles at the poles
        // The middle of the triangle serves as the outward direction. That works only for convex
        // shapes centred on the origin, as the ones passed in are.
        EXPECT_GT(glm::dot(n, (a + b + c) / 3.0f), 0) << m.name << " triangle " << t / 3;
    }
}

TEST(RenderMeshTest, PrimitivesFaceOutwardsAndKnowTheirBounds) {
    for (const MeshPtr& m : {Mesh::cube(2), Mesh::sphere(1, 12), Mesh::cylinder(0.5f, 2, 10)}) {
        expectOutwardWinding(*m);
        EXPECT_EQ(m->normals.size(), m->positions.size());
        EXPECT_EQ(m->uvs.size(), m->positions.size());
    }
    // The box takes full sizes while bounds keep half sizes, so (2, 4, 6) becomes (1, 2, 3).
    const Bounds b = Mesh::box(Vec3(2, 4, 6))->bounds();
    EXPECT_EQ(b.center, Vec3(0));
    EXPECT_EQ(b.extents, Vec3(1, 2, 3));
    // The plane faces up, the quad faces -z (towards a camera behind it).
    auto plane = Mesh::plane(10, 10);
    const Vec3 a = plane->positions[plane->indices[0]], b2 = plane->positions[plane->indices[1]],
               c = plane->positions[plane->indices[2]];
    EXPECT_GT(glm::cross(b2 - a, c - a).y, 0);
    auto quad = Mesh::quad();
    const Vec3 qa = quad->positions[quad->indices[0]], qb = quad->positions[quad->indices[1]],
               qc = quad->positions[quad->indices[2]];
    EXPECT_LT(glm::cross(qb - qa, qc - qa).z, 0);
}

TEST(RenderMeshTest, RecalculatedNormalsFollowTheWinding) {
    auto cube = Mesh::cube(1);
    // A copy is needed, because the mesh's own normals are cleared before they are rebuilt.
    const auto given = cube->normals;
    cube->normals.clear();
    // Rebuilding has to raise the version, which is how a holder of data made from the mesh can
    // tell that it is stale.
    const auto before = cube->version;
    cube->recalculateNormals();
    EXPECT_GT(cube->version, before);
    // 0.99 allows about 8 degrees. It also needs separate vertices for each face: a corner shared
    // by three faces would average to only 0.577 along each of them.
    for (std::size_t i = 0; i < given.size(); ++i) EXPECT_GT(glm::dot(given[i], cube->normals[i]), 0.99f);
}

TEST(RenderMaterialTest, MainTextureOffsetAndScaleAndSharedChanges) {
    auto mat = std::make_shared<Material>("Carroceria");
    EXPECT_EQ(mat->mainTexture(), nullptr);
    EXPECT_EQ(mat->mainTextureScale(), Vec2(1, 1));
    // Asking for a name that was never set gives the neutral offset instead of failing.
    EXPECT_EQ(mat->textureOffset("_Unknown"), Vec2(0, 0));
    auto tex = std::make_shared<Texture>();
    mat->setTexture("_MainTex", tex);
    mat->setTextureOffset("_MainTex", Vec2(0.25f, 0.5f));
    // The short accessors and the calls by name reach the same slot, so the test writes through
    // one and reads through the other.
    mat->setMainTextureScale(Vec2(2, 3));
    EXPECT_EQ(mat->mainTexture(), tex);
    EXPECT_EQ(mat->mainTextureOffset(), Vec2(0.25f, 0.5f));
    EXPECT_EQ(mat->textureScale(Material::kMainTex), Vec2(2, 3));

    // Two renderers holding one material see a replaced picture at once.
    Engine engine;
    engine.registerScene("s", [&](Scene& s) {
        s.createObject("a").addComponent<MeshRenderer>(Mesh::cube(), mat);
        s.createObject("b").addComponent<MeshRenderer>(Mesh::cube(), mat);
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    auto other = std::make_shared<Texture>();
    mat->setMainTexture(other);
    for (auto* r : engine.scene().findComponents<MeshRenderer>()) EXPECT_EQ(r->material()->mainTexture(), other);
}

TEST(RenderMeshTest, WorldBoundsFollowTheTransform) {
    Engine engine;
    engine.registerScene("s", [](Scene& s) {
        Object& o = s.createObject("coche");
        o.addComponent<MeshRenderer>(Mesh::box(Vec3(2, 1, 4)), nullptr);
        o.transform().setPosition(Vec3(10, 0, 0));
        o.transform().setEulerAngles(Vec3(0, 90, 0));
        o.transform().setLocalScale(Vec3(2, 2, 2));
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    // The half sizes (1, 0.5, 2) double to (2, 1, 4) with the scale, and the quarter turn about y
    // swaps x and z, giving (4, 1, 2).
    const Bounds b = engine.scene().findComponent<MeshRenderer>()->worldBounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4);
    EXPECT_NEAR(b.extents.x, 4, 1e-4);  // the long side now runs along x
    EXPECT_NEAR(b.extents.y, 1, 1e-4);
    EXPECT_NEAR(b.extents.z, 2, 1e-4);
}

// One row of the fog table. The expected value is the share of fog, from 0 for a clear view to 1
// for nothing but fog.
struct FogCase {
    FogMode mode;
    float distance;
    float expected;
};

TEST(RenderSettingsTest, FogFactorByMode) {
    Scene scene("niebla");
    RenderSettings rs(scene);
    rs.fog = true;
    rs.fogStartDistance = 100;
    rs.fogEndDistance = 1000;
    rs.fogDensity = 0.003f;
    // Linear fog is (distance - 100) / 900 held between 0 and 1, so 550 gives 0.5, while 50 and
    // 2000 fall on the limits. The exponential modes use density times distance, 0.003 * 100 =
    // 0.3, and its square 0.09.
    const FogCase cases[] = {
        {FogMode::Linear, 50, 0.0f},
        {FogMode::Linear, 550, 0.5f},
        {FogMode::Linear, 2000, 1.0f},
        {FogMode::Exponential, 0, 0.0f},
        {FogMode::Exponential, 100, 1.0f - std::exp(-0.3f)},
        {FogMode::ExponentialSquared, 100, 1.0f - std::exp(-0.09f)},
    };
    for (const FogCase& c : cases) {
        rs.fogMode = c.mode;
        EXPECT_NEAR(rs.fogFactor(c.distance), c.expected, 1e-5) << static_cast<int>(c.mode) << " at " << c.distance;
    }
    rs.fog = false;
    // With fog switched off the factor is exactly zero at every distance, whatever the mode and
    // density say.
    EXPECT_EQ(rs.fogFactor(5000), 0.0f);
    // Start and end at the same place: all or nothing.
    rs.fog = true;
    rs.fogMode = FogMode::Linear;
    // The linear formula would divide by zero here. The shared distance itself counts as fogged,
    // so 9 gives 0 and 10 gives 1.
    rs.fogStartDistance = rs.fogEndDistance = 10;
    EXPECT_EQ(rs.fogFactor(9), 0.0f);
    EXPECT_EQ(rs.fogFactor(10), 1.0f);
}

TEST(RenderSettingsTest, EachSceneStartsWithItsOwnSettings) {
    Engine engine;
    engine.registerScene("a", [](Scene&) {});
    engine.registerScene("b", [](Scene&) {});
    ASSERT_TRUE(engine.loadSceneNow("a"));
    RenderSettings::current().fog = true;
    RenderSettings::current().ambientLight = Color(1, 0, 0, 1);
    ASSERT_TRUE(engine.loadSceneNow("b"));
    EXPECT_FALSE(RenderSettings::current().fog);
    // Comparing with newly built settings keeps the default colour out of the test, so changing
    // that default does not break it.
    EXPECT_EQ(RenderSettings::current().ambientLight, RenderSettings(engine.scene()).ambientLight);
}

// The emitter stands at (0, 1, 0) without any rotation, so its forward direction is +z and the
// expected positions and directions can be written as constants.
class ParticleTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        loadScene("particulas", [this](Scene& s) {
            Object& o = s.createObject("EstelaAgua");
            o.transform().setPosition(Vec3(0, 1, 0));
            emitter = &o.addComponent<ParticleEmitter>();
        });
    }
    ParticleEmitter* emitter = nullptr;
};

TEST_F(ParticleTest, RateLifetimeAndSwitch) {
    emitter->rate = 30;
    emitter->lifetime = 0.5f;
    // High enough that the cap never interferes with the count, which then depends on rate and
    // lifetime alone.
    emitter->maxParticles = 1000;
    frames(15, 1.0f / 60);  // 0.25 s: 30 x 0.25
    EXPECT_NEAR(emitter->particleCount(), 7, 1);
    frames(45, 1.0f / 60);  // after a second, only the last half second lives
    EXPECT_NEAR(emitter->particleCount(), 15, 1);
    emitter->emit = false;
    // 31 frames are 0.517 s, just over the lifetime of 0.5 s, so even the last particle born has
    // expired.
    frames(31, 1.0f / 60);
    EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(ParticleTest, StartSpeedAlongForwardWithinTheCone) {
    emitter->emit = false;
    emitter->startSpeed = 20;
    emitter->spreadAngle = 10;
    // A burst works while steady emission is off, so these 50 are the only particles present.
    emitter->emitNow(50);
    for (const Particle& p : emitter->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), 20, 1e-3);
        // The spread is measured from the axis to the edge of the cone, so the cosine may not drop
        // below cos 10 = 0.985, less a little for rounding.
        EXPECT_GE(glm::dot(glm::normalize(p.velocity), Vec3(0, 0, 1)), std::cos(10 * kDeg2Rad) - 1e-4);
        // No frame has run since the burst, so nothing has moved from the emitter yet.
        EXPECT_EQ(p.position, Vec3(0, 1, 0));
    }
    emitter->maxParticles = 60;
    // Only 10 of these 50 fit beside the 50 already alive, since the cap holds for bursts too.
    emitter->emitNow(50);
    EXPECT_EQ(emitter->particleCount(), 60);
    // Particles vanish with their object.
    emitter->object().setActive(false);
    EXPECT_EQ(emitter->particleCount(), 0);
}

TEST_F(ParticleTest, TimeScaleZeroFreezesParticles) {
    emitter->rate = 60;
    frames(10);
    const int n = emitter->particleCount();
    // Without this check an emitter that never produced anything would pass the comparison below.
    ASSERT_GT(n, 0);
    Time::setTimeScale(0);
    frames(30);
    // Births and deaths both run on scaled time, so the count has to stay exactly the same.
    EXPECT_EQ(emitter->particleCount(), n);
}

TEST(RenderDebugLinesTest, LinesLastTheirDuration) {
    // The list is shared by the whole process, so lines left by earlier code would upset the
    // counts.
    debug::lines().clear();
    debug::drawLine(Vec3(0), Vec3(1), Color(1, 0, 0, 1));
    debug::drawRay(Vec3(0), Vec3(0, 2, 0), Color(0, 1, 0, 1), 1.0f);
    ASSERT_EQ(debug::lines().size(), 2u);
    EXPECT_EQ(debug::lines()[1].to, Vec3(0, 2, 0));
    debug::endFrame(0.5f);
    EXPECT_EQ(debug::lines().size(), 1u);  // the one-frame line went
    // The ray had 1.0 s and lost 0.5 at the previous call, so this step takes it past its end.
    debug::endFrame(1.0f);
    EXPECT_TRUE(debug::lines().empty());
}

TEST(RenderPngTest, EncodedPictureReadsBack) {
    Texture pic;
    pic.width = 3;
    pic.height = 2;
    // The alphas differ on purpose, and one pixel has colour under zero alpha. All of it must come
    // back unchanged, and the rows must return in bottom-first order.
    pic.pixels = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0,  // bottom row
                  1, 2, 3, 4, 250, 251, 252, 253, 9, 8, 7, 6};   // top row
    const auto bytes = encodePng(pic);
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    auto back = decodePng(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, pic.pixels);
    // A picture larger than one stored block.
    Texture big;
    big.width = 300;
    big.height = 300;
    big.pixels.resize(300 * 300 * 4);
    // The cast wraps at 256, so the bytes repeat every 64 pixels and misplaced data would show up.
    // At 360,000 bytes the picture is well beyond the 65,535 that a stored deflate block can hold.
    for (std::size_t i = 0; i < big.pixels.size(); ++i) big.pixels[i] = static_cast<std::uint8_t>(i * 7);
    auto bigBack = decodePng(encodePng(big));
    ASSERT_TRUE(bigBack);
    EXPECT_EQ(bigBack->pixels, big.pixels);
}

TEST(RenderPngTest, DamagedFilesAreRefused) {
    Texture pic;
    pic.width = pic.height = 4;
    pic.pixels.assign(64, 200);
    auto bytes = encodePng(pic);
    // The cuts leave nothing, part of the 8-byte signature, part of the header chunk, and half the
    // file. The closing chunk takes 12 bytes, so removing 13 also damages the chunk before it.
    for (std::size_t cut : {std::size_t(0), std::size_t(7), std::size_t(20), bytes.size() / 2, bytes.size() - 13}) {
        std::vector<std::uint8_t> part(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut));
        EXPECT_EQ(decodePng(part), nullptr) << cut;
    }
    auto wrong = bytes;
    // The width is a big-endian number at offset 16, after the signature and the chunk's length
    // and type. Setting its two low bytes turns 4 into 65535, and the header's checksum no longer
    // matches either.
    wrong[16 + 3] = 0xff;  // an absurd width
    wrong[16 + 2] = 0xff;
    EXPECT_EQ(decodePng(wrong), nullptr);
}

TEST(RenderPngTest, ScreenshotsAreCompressed) {
    // A screen-sized picture of smooth shades: stored raw it would be 3.7 MB.
    Texture pic;
    pic.width = 1280;
    pic.height = 720;
    pic.pixels.resize(static_cast<std::size_t>(1280) * 720 * 4);
    // i / 4 / 1280 is the row, so each row has one grey, rising from 0 to 254, with alpha at 255.
    for (std::size_t i = 0; i < pic.pixels.size(); ++i)
        pic.pixels[i] = (i % 4 == 3) ? 255 : static_cast<std::uint8_t>((i / 4 / 1280) * 255 / 720);
    const auto bytes = encodePng(pic);
    // A twentieth of 3,686,400 bytes is 184,320, far below what uncompressed storage could reach.
    EXPECT_LT(bytes.size(), pic.pixels.size() / 20);
    auto back = decodePng(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, pic.pixels);
}

}  // namespace
