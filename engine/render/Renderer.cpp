/*
 * Draws a scene's cameras, its screen elements and GUI commands with OpenGL. Impl owns the GL
 * objects and caches GPU copies of textures, meshes and skies, remade when their source changes.
 * Meshes go through shader variants picked by a bit key; blob shadows, particles, lines, pictures
 * and text collect in one vertex batch that flush() draws. init() has to succeed first, and
 * beginFrame() opens a frame by setting its size and resetting its counters. drawCameras makes the
 * shadow map and the sky cube before its first camera, since both rebind the framebuffer.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Culling.h"
#include "engine/render/DebugLines.h"
#include "engine/render/Font.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shaders.h"
#include "engine/render/StaticBatch.h"
#include "engine/render/TextLayout.h"
#include "engine/screen/ScreenElements.h"

namespace eng {
namespace {

// Ten packed floats, 40 bytes. The attribute pointers set in init() name the offsets 0, 12, 20 and
// 36 by hand, so a change to this layout has to be made there too.
struct FlatVertex {
    float x, y, z;
    float u, v;
    float r, g, b, a;
    float mode;  // 0 picture, 1 glyph atlas, 2 solid colour
};

// Each value serves twice: as the mode float of a vertex, and as a bit position in batchModes and
// in the key of a flat program.
constexpr int kModePicture = 0, kModeGlyph = 1, kModeSolid = 2;

// What a mesh program leaves in: the fog mode (0 none, 1 linear, 2 exp, 3 exp2) and the parts of the light.
constexpr unsigned kFogBits = 3, kShadows = 4, kSpecular = 8, kPoints = 16, kUnlit = 32, kInstanced = 64;

// What an instance brings to an instanced draw: its model matrix, then its normal matrix.
struct InstanceData {
    // Column by column, as glm stores it: 64 bytes, so the normal matrix starts at byte 64 and a
    // whole instance takes 100. mesh() points the instance attributes at these offsets.
    float model[16];
    float normal[9];
};
constexpr GLuint kInstanceAttrib = 3;  // the model matrix's first column; the normal matrix follows at 7

// Answers 0 when the shader doesn't compile, with the driver's message (cut at 2047 characters)
// appended to `log`, so several failures can gather in one string.
GLuint compile(GLenum type, const char* src, std::string& log) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetShaderInfoLog(s, sizeof buf, nullptr, buf);
        log += buf;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// Both stages are compiled before either result is looked at, so that `log` carries the errors of
// both.
GLuint link(const char* vs, const char* fs, std::string& log) {
    GLuint v = compile(GL_VERTEX_SHADER, vs, log);
    GLuint f = compile(GL_FRAGMENT_SHADER, fs, log);
    if (!v || !f) return 0;
    GLuint p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // An attached shader is only marked for deletion here; GL frees it together with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char buf[2048];
        glGetProgramInfoLog(p, sizeof buf, nullptr, buf);
        log += buf;
        glDeleteProgram(p);
        return 0;
    }
    return p;
}

// The three anchors of a column share an alignment; whatever isn't listed falls to the left.
TextAlignment alignmentOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter: return TextAlignment::Center;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: return TextAlignment::Right;
        default: return TextAlignment::Left;
    }
}

// Relies on TextAnchor counting three anchors to a row from the top: value 4 gives 4 / 3 = 1, the
// middle row.
int rowOf(TextAnchor a) { return static_cast<int>(a) / 3; }  // 0 upper, 1 middle, 2 lower

Color clamp01(const Color& c) {
    return Color(std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
                 std::clamp(c.a, 0.0f, 1.0f));
}

}  // namespace

// Holds the GL state behind Renderer. Its destructor makes GL calls, so the context must still be
// current when the Renderer goes.
struct Renderer::Impl {
    GLuint skyProg = 0, skyCubeProg = 0;  // a gradient sky drawn, and a cube looked up
    // The mesh programs, made on first use, by what they leave in (MeshKey bits).
    struct MeshProgram {
        // 0 marks a variant that failed to build. The entry stays in the map, so the build isn't
        // tried again at every draw.
        GLuint id = 0;
        // A variant that doesn't use a uniform has -1 here, and GL ignores an upload to -1. That
        // is why the upload code needs no check per variant.
        GLint model = -1, viewProj = -1, normal = -1, uv = -1, color = -1, shin = -1, ambient = -1, camPos = -1,
              sunDir = -1, sunColor = -1, pointCount = -1, pointPos = -1, pointColor = -1, pointRange = -1,
              fogColor = -1, fogParams = -1, shadowMatrix = -1;
        // Starts at 0 while view stamps start at 1, so a new program takes the uniforms at its
        // first use.
        std::uint64_t view = 0;  // the view whose uniforms it holds
        // What it was last sent for a draw: the software renderer stores a stage's
        // constants again for every draw that changes any of them.
        Mat4 sentModel{std::nanf("")};
        // NaN is unequal to everything, itself included, so the first comparison with these values
        // fails and the first draw sends them.
        Vec4 sentUv{std::nanf("")}, sentColor{std::nanf("")};
        float sentShininess = std::nanf("");
    };
    // Pointers to the entries are kept while drawing (`current` in drawCameras). An unordered_map
    // doesn't move its entries when it grows, so building another variant in between leaves them
    // valid.
    std::unordered_map<unsigned, MeshProgram> meshPrograms;
    std::string meshError;  // the first variant that failed to build
    // What every mesh program of the camera being drawn shares.
    struct ViewUniforms {
        Mat4 viewProj{1.0f}, toShadowMap{1.0f};
        Vec3 camPos{0}, ambient{0}, sunDir{0, -1, 0}, sunColor{0}, fogColor{0}, fogParams{0};
        int pointCount = 0;
        // Room for eight lights, three floats each for position and colour. The eight must agree
        // with the counts in useMeshProgram and with the cut in drawCameras.
        float pointPos[24] = {}, pointColor[24] = {}, pointRange[8] = {};
        std::uint64_t stamp = 0;
    } view;
    // Source of the view stamps. It runs on across frames, so that a stamp left in a program from
    // an earlier frame can't match a new view.
    std::uint64_t viewCount = 0;
    // The sun's shadow map: a square of the world around the view.
    GLuint shadowProg = 0, shadowFbo = 0, shadowTex = 0;
    GLuint shadowCopiesProg = 0;  // instanced; 0 when the context can't build it
    GLint shMvp = -1, shCopiesMvp = -1;
    // With kShadowHalf this sets the fineness of the shadows: 52 m over 1024 texels is about 5 cm
    // a texel.
    static constexpr int kShadowSize = 1024;
    static constexpr float kShadowHalf = 26.0f;   // m either side of the point it is centred on
    static constexpr float kShadowAhead = 16.0f;  // m ahead of the camera that point lies
    // The shadow on the ground shows a caster's outline, not its detail: its
    // far forms are drawn into the map from this fraction of their distance.
    static constexpr float kShadowLodScale = 3.0f;
    // Sky program uniforms.
    GLint sBasis = -1, sTop = -1, sHorizon = -1, sBottom = -1, sClouds = -1, scBasis = -1;
    // Gradient skies baked into cubes, by sky, with the colours they were baked from.
    struct BakedSky {
        // The map is keyed by address, and a new sky can be given the address of a freed one. The
        // weak pointer tells the two apart; the other caches here do the same.
        std::weak_ptr<SkyMaterial> ref;
        // Three RGB colours and one RGBA: 3 x 3 + 4 = 13 floats, compared as a whole to see
        // whether the cube is out of date.
        std::array<float, 13> colours{};
        GLuint tex = 0, fbo = 0;
        // Whether the faces could be rendered. A failure is kept too, so an unchanged sky isn't
        // tried again each frame.
        bool ok = false;
    };
    std::unordered_map<const SkyMaterial*, BakedSky> bakedSkies;
    static constexpr int kSkyFace = 512;
    // The flat programs, made on first use, by fog mode (the low two bits) and
    // the vertex modes a batch holds (a bit each above them).
    struct FlatProgram {
        GLuint id = 0;
        GLint mvp = -1, fogColor = -1, fogParams = -1, camPos = -1;
        std::uint64_t state = 0;  // the flatState whose uniforms it holds
        // Tells a program not yet built from one that failed: both have id 0, and the second isn't
        // built again.
        bool tried = false;
    };
    // Five bits index it, 32 entries. Fog mode 2 with pictures and glyphs is 2 | (3 << 2) = 14.
    std::array<FlatProgram, 32> flatProgs;
    // What flatState set for the batches that follow.
    struct FlatState {
        Mat4 mvp{1.0f};
        unsigned fog = 0;
        Vec3 fogColor{0}, fogParams{0}, camPos{0};
        // Goes up with each flatState call; a program whose `state` differs from it is sent the
        // uniforms again in flush().
        std::uint64_t stamp = 0;
    } flatView;
    unsigned batchModes = 0;  // a bit per vertex mode in the batch

    // emptyVao has no attributes. The sky's triangle is drawn with it because a core profile
    // context refuses to draw without a bound vertex array.
    GLuint flatVao = 0, flatVbo = 0, emptyVao = 0;
    // The vertex array of each mesh refers to this buffer by name, so it has to exist before the
    // first mesh is uploaded, and later fills replace its storage and not the buffer.
    GLuint instanceVbo = 0;  // the instances of the instanced draw being made
    std::vector<InstanceData> instances;
    GLuint whiteTex = 0, blobTex = 0, dotTex = 0, atlasTex = 0;

    std::vector<FlatVertex> batch;
    // The picture the batch is tied to, 0 while it holds none; flush() puts the white texture in
    // its place then.
    GLuint batchTex = 0;
    GLenum batchPrim = GL_TRIANGLES;

    struct GpuTexture {
        std::weak_ptr<Texture> ref;
        GLuint id = 0;
        // The source's version at upload. A change to the pixels shows up only when the source's
        // version changes with it.
        std::uint64_t version = 0;
    };
    std::unordered_map<const Texture*, GpuTexture> textures;
    struct GpuMesh {
        std::weak_ptr<Mesh> ref;
        GLuint vao = 0, vbo = 0, ebo = 0;
        // Indices, not triangles, counted after the triangles with bad indices were dropped.
        GLsizei count = 0;
        std::uint64_t version = 0;
        Bounds local;  // of the vertices uploaded
    };
    std::unordered_map<const Mesh*, GpuMesh> meshes;
    // A renderer to draw this frame, with what every pass asks of it worked out once.
    struct Drawable {
        // A Drawable lives for one drawCameras call and borrows all it points to: the renderer,
        // the batch, their materials and the cached mesh. Nothing may be taken out of those while
        // the list is in use.
        const MeshRenderer* r;                // null for a static batch
        const StaticBatcher::Batch* batch;    // null for a renderer drawn alone
        GpuMesh* gpu;
        Mat4 model;
        Bounds world;
        // The half diagonal of the box, so the sphere encloses it: extents (3, 4, 0) give 5.
        // Culling and light range tests use it.
        float radius;  // of the sphere around `world`
        const std::vector<MaterialPtr>* materials;
        int layer;
        ShadowForm shadow;
        bool receiveShadows;
    };
    StaticBatcher batcher;
    struct GpuCube {
        std::weak_ptr<SkyMaterial> ref;
        GLuint id = 0;
        // These addresses are compared and not followed, so it does no harm that a face may be
        // gone by the time they are looked at.
        std::array<const Texture*, 6> faces{};
        std::array<std::uint64_t, 6> versions{};
        bool ok = false;
    };
    std::unordered_map<const SkyMaterial*, GpuCube> cubes;

    std::unique_ptr<Font> font;
    bool fontTried = false;
    int width = 0, height = 0;
    // Points at the Renderer's own stats_, set by its constructor. beginFrame assigns that object
    // in place, so the pointer stays good.
    RenderStats* stats = nullptr;

    ~Impl() {
        // GL ignores the name 0 in these calls, so objects that were never made need no check here
        // or in the lines below.
        for (auto& [k, t] : textures) glDeleteTextures(1, &t.id);
        for (auto& [k, m] : meshes) {
            glDeleteVertexArrays(1, &m.vao);
            glDeleteBuffers(1, &m.vbo);
            glDeleteBuffers(1, &m.ebo);
        }
        for (auto& [k, c] : cubes) glDeleteTextures(1, &c.id);
        for (auto& [k, b] : bakedSkies) deleteBaked(b);
        GLuint texs[] = {whiteTex, blobTex, dotTex, atlasTex};
        glDeleteTextures(4, texs);
        glDeleteBuffers(1, &flatVbo);
        glDeleteBuffers(1, &instanceVbo);
        glDeleteVertexArrays(1, &flatVao);
        glDeleteVertexArrays(1, &emptyVao);
        for (auto& [k, p] : meshPrograms) glDeleteProgram(p.id);
        glDeleteProgram(skyProg);
        glDeleteProgram(skyCubeProg);
        for (const FlatProgram& p : flatProgs)
            if (p.id) glDeleteProgram(p.id);
        glDeleteProgram(shadowProg);
        glDeleteProgram(shadowCopiesProg);
        if (shadowFbo) glDeleteFramebuffers(1, &shadowFbo);
        glDeleteTextures(1, &shadowTex);
    }

    // Puts the defines for a key, then the shared fog code, into a shader. Key 5, linear fog (1)
    // with shadows (4), adds SHADOWS and FOG_LINEAR.
    static std::string withDefines(const char* src, unsigned key) {
        std::string defs;
        if (key & kUnlit) defs += "#define UNLIT\n";
        if (key & kShadows) defs += "#define SHADOWS\n";
        if (key & kSpecular) defs += "#define SPECULAR\n";
        if (key & kPoints) defs += "#define POINT_LIGHTS\n";
        static const char* const fog[] = {"", "#define FOG_LINEAR\n", "#define FOG_EXP\n", "#define FOG_EXP2\n"};
        defs += fog[key & kFogBits];
        defs += shaders::kFogPart;
        std::string out = src;
        // After the first line, because GLSL wants its #version directive ahead of any other
        // statement. In a source without a line break find() gives npos, npos + 1 wraps to 0 and
        // the text goes in front.
        out.insert(out.find('\n') + 1, defs);
        return out;
    }

    // The mesh program for a key, built on first use (null when it can't be).
    MeshProgram* meshProgram(unsigned key) {
        auto it = meshPrograms.find(key);
        if (it != meshPrograms.end()) return it->second.id ? &it->second : nullptr;
        // Makes the entry before the build, so that a failure is remembered as well.
        MeshProgram& p = meshPrograms[key];
        std::string log;
        std::string vertex = shaders::kMeshVertex;
        // Only the vertex stage learns about instancing; withDefines has no define for this bit,
        // so the fragment stage is the same for both.
        if (key & kInstanced) vertex.insert(vertex.find('\n') + 1, "#define INSTANCED\n");
        p.id = link(vertex.c_str(), withDefines(shaders::kMeshFragment, key).c_str(), log);
        if (!p.id) {
            // Only the first failure is kept and logged; init() adds it to its own error text.
            if (meshError.empty()) {
                meshError = log;
                log::warning("mesh shader " + std::to_string(key) + ": " + log);
            }
            return nullptr;
        }
        auto u = [&p](const char* n) { return glGetUniformLocation(p.id, n); };
        p.model = u("uModel");
        p.viewProj = u("uViewProj");
        p.normal = u("uNormalMatrix");
        p.uv = u("uUvTransform");
        p.color = u("uColor");
        p.shin = u("uShininess");
        p.ambient = u("uAmbient");
        p.camPos = u("uCameraPos");
        p.sunDir = u("uSunDir");
        p.sunColor = u("uSunColor");
        p.pointCount = u("uPointCount");
        p.pointPos = u("uPointPos");
        p.pointColor = u("uPointColor");
        p.pointRange = u("uPointRange");
        p.fogColor = u("uFogColor");
        p.fogParams = u("uFogParams");
        p.shadowMatrix = u("uShadowMatrix");
        // Sampler units belong to the program and have to be set while it is current, but only
        // once: the picture on unit 0, the shadow map on unit 2. The new program is left current.
        glUseProgram(p.id);
        glUniform1i(u("uTex"), 0);
        glUniform1i(u("uShadowMap"), 2);
        return &p;
    }

    // Makes `p` current with the view's uniforms (sent once a view).
    void useMeshProgram(MeshProgram& p) {
        glUseProgram(p.id);
        ++stats->programSwitches;
        // A program used again for the same camera already holds these values, so only the switch
        // is paid for.
        if (p.view == view.stamp) return;
        p.view = view.stamp;
        // One for each of the twelve uploads below; keep the number in step with them.
        stats->uniformUploads += 12;
        const ViewUniforms& v = view;
        glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(v.viewProj));
        glUniform3f(p.camPos, v.camPos.x, v.camPos.y, v.camPos.z);
        glUniform3f(p.ambient, v.ambient.x, v.ambient.y, v.ambient.z);
        glUniform3f(p.sunDir, v.sunDir.x, v.sunDir.y, v.sunDir.z);
        glUniform3f(p.sunColor, v.sunColor.x, v.sunColor.y, v.sunColor.z);
        glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, glm::value_ptr(v.toShadowMap));
        glUniform1i(p.pointCount, v.pointCount);
        // All eight slots go up whatever the number of lights. The unused ones are zero, and
        // uPointCount carries how many are in use.
        glUniform3fv(p.pointPos, 8, v.pointPos);
        glUniform3fv(p.pointColor, 8, v.pointColor);
        glUniform1fv(p.pointRange, 8, v.pointRange);
        glUniform3f(p.fogColor, v.fogColor.x, v.fogColor.y, v.fogColor.z);
        glUniform3f(p.fogParams, v.fogParams.x, v.fogParams.y, v.fogParams.z);
    }

    // Draws the casters near `focus` into the shadow map; answers the matrix
    // from world space to the map (and false when nothing was drawn).
    // The GPU mesh a drawable shows at `distance` (scaled as lodScale says); null: nothing there.
    GpuMesh* meshAt(const Drawable& d, float distance) {
        // Static batches, which have no renderer here, and renderers without far forms show their
        // full mesh at any distance.
        if (!d.r || d.r->lods.empty()) return d.gpu;
        const MeshPtr& m = d.r->meshAt(distance);
        // The full mesh was uploaded when the Drawable was made, so only a far form goes through
        // the cache. mesh() gives null for a form without geometry, which hides the object at that
        // distance.
        return m == d.r->mesh ? d.gpu : mesh(m);
    }

    // How a camera's distances compare with those a 60-degree view 720 pixels high sees
    // the same size at (0: always the full mesh).
    static float lodScale(const Camera& cam, float viewportHeight) {
        // Multiplied into a distance, 0 turns it into 0, which keeps the full mesh.
        if (cam.orthographic) return 0.0f;
        // Kept off 0 and 180 degrees, where the tangent of the half angle would be 0 or run to
        // infinity.
        const float half = std::clamp(cam.fieldOfView, 1.0f, 179.0f) * kDeg2Rad * 0.5f;
        // A 60-degree view 720 pixels high gives 1. At 1440 pixels it gives 0.5, so an object 40 m
        // away is drawn in the form meant for 20 m.
        return std::tan(half) / std::tan(30.0f * kDeg2Rad) * 720.0f / std::max(viewportHeight, 1.0f);
    }

    // Draws the casters near `focus` into the shadow map, in the forms the camera at `eye`
    // sees them; answers the matrix from world space to the map (and false when nothing was drawn).
    bool drawShadowMap(const std::vector<Drawable>& drawables, const Vec3& sunDir, const Vec3& focus,
                       const Vec3& eye, float lodScale, Mat4& toMap) {
        // initShadows leaves the framebuffer at 0 when the context won't render depth alone;
        // casters get blob shadows then.
        if (!shadowFbo) return false;
        // lookAt breaks down when `up` is parallel to the view direction. Within about 18 degrees
        // of the vertical (cosine 0.95) another axis is used. sunDir has to have length 1 for this
        // test.
        const Vec3 up = std::fabs(sunDir.y) > 0.95f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
        // The map's texels snap to whole steps, so that shadows don't crawl as the view moves.
        const Mat4 look = glm::lookAt(Vec3(0), sunDir, up);
        // The focus in the light's axes. `look` stands at the world's origin and depends on the
        // sun alone, so the texel grid stays put in the world while the camera moves.
        Vec3 c = Vec3(look * Vec4(focus, 1));
        const float texel = 2 * kShadowHalf / kShadowSize;
        // With a texel of 0.0508 m, a focus at 10.03 falls in step 197 and moves back to 10.004.
        // It stays there until the camera has gone a whole texel further.
        c.x = std::floor(c.x / texel) * texel;
        c.y = std::floor(c.y / texel) * texel;
        // The light looks down its negative z, so the focus lies at distance -c.z. The range takes
        // in casters up to 120 m before and behind it along the light.
        const Mat4 proj = glm::ortho(c.x - kShadowHalf, c.x + kShadowHalf, c.y - kShadowHalf, c.y + kShadowHalf,
                                     -c.z - 120.0f, -c.z + 120.0f);
        const Mat4 lightViewProj = proj * look;
        const Frustum box(lightViewProj);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glViewport(0, 0, kShadowSize, kShadowSize);
        // The scissor box limits glClear as well as drawing, and the depth mask blocks a depth
        // clear. Both are set before the clear so that it wipes the whole map.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        // Both sides of a triangle write depth, so winding doesn't matter and mirrored models need
        // no front face change here.
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pushes the stored depth away from the light, more on surfaces steep to it, so that a lit
        // surface doesn't shadow itself through rounding.
        glPolygonOffset(2.0f, 4.0f);
        // Copies of a mesh (whatever their materials: only depth is drawn) go in one draw.
        std::unordered_map<GpuMesh*, std::size_t> copyOf;
        // Each mesh with the matrices of its copies, in the order first met; copyOf holds the
        // index of a mesh in this list.
        std::vector<std::pair<GpuMesh*, std::vector<const Mat4*>>> draws;
        for (const Drawable& d : drawables) {
            // Everything but the flat ground: the map is small enough for thin things too.
            if (d.shadow == ShadowForm::None) continue;
            if (!box.sphereVisible(d.world.center, d.radius)) continue;
            // The factor 3 makes a caster 20 m from the eye use the form it would show at 60 m.
            // Distance is taken from the eye and not from the light, so that the shadow fits the
            // form the camera sees.
            GpuMesh* gpu = meshAt(d, distanceToBox(eye, d.world) * lodScale * kShadowLodScale);
            if (!gpu) continue;
            // draws.size() is read before anything is pushed, so for a new mesh it is the index of
            // the entry added next. For a known mesh emplace changes nothing and `at` gives the
            // old index.
            auto [at, fresh] = copyOf.emplace(gpu, draws.size());
            if (fresh) draws.push_back({gpu, {}});
            draws[at->second].second.push_back(&d.model);
        }
        GLuint current = 0;
        for (const auto& [gpu, models] : draws) {
            // A single copy, or a context without the instanced program, takes the plain path with
            // a full matrix for each draw.
            const bool together = models.size() > 1 && shadowCopiesProg;
            const GLuint prog = together ? shadowCopiesProg : shadowProg;
            if (prog != current) {
                glUseProgram(prog);
                ++stats->programSwitches;
                current = prog;
            }
            glBindVertexArray(gpu->vao);
            if (together) {
                // The same uniform name as in the plain program but without a model matrix in it:
                // that part comes with each instance.
                glUniformMatrix4fv(shCopiesMvp, 1, GL_FALSE, glm::value_ptr(lightViewProj));
                instances.clear();
                // emplace_back leaves the normal matrices zero; a pass that draws only depth has
                // no need of them.
                for (const Mat4* m : models) std::copy_n(glm::value_ptr(*m), 16, instances.emplace_back().model);
                glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
                // Giving the buffer new storage for each draw lets the driver keep the old one for
                // draws still under way, without waiting for them.
                glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                             instances.data(), GL_STREAM_DRAW);
                const auto n = static_cast<GLsizei>(models.size());
                glDrawElementsInstanced(GL_TRIANGLES, gpu->count, GL_UNSIGNED_INT, nullptr, n);
                countDraw(stats->shadowDraws, gpu->count / 3 * n, gpu->count * n, 1);
                continue;
            }
            for (const Mat4* m : models) {
                const Mat4 mvp = lightViewProj * *m;
                glUniformMatrix4fv(shMvp, 1, GL_FALSE, glm::value_ptr(mvp));
                glDrawElements(GL_TRIANGLES, gpu->count, GL_UNSIGNED_INT, nullptr);
                countDraw(stats->shadowDraws, gpu->count / 3, gpu->count, 1);
            }
        }
        const bool drawn = !draws.empty();
        glBindVertexArray(0);
        // The offset and the framebuffer are put back here because the camera passes count on it.
        // Viewport, culling and blending are not, since each camera sets its own.
        glDisable(GL_POLYGON_OFFSET_FILL);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        // Clip space runs from -1 to 1, texture coordinates and depth from 0 to 1. The scale
        // applies first: -1 becomes -0.5, then 0.
        const Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
        toMap = bias * lightViewProj;
        return drawn;
    }

    // Only a failure of the plain shadow program answers false and stops init(). The instanced
    // program and the framebuffer are optional, each leaving a 0 that drawShadowMap checks.
    bool initShadows(std::string& log) {
        shadowProg = link(shaders::kShadowVertex, shaders::kShadowFragment, log);
        if (!shadowProg) return false;
        shMvp = glGetUniformLocation(shadowProg, "uMvp");
        // The instanced build logs into `unused`, so that its failure doesn't show up in an error
        // about something else.
        std::string copies = shaders::kShadowVertex, unused;
        copies.insert(copies.find('\n') + 1, "#define INSTANCED\n");
        shadowCopiesProg = link(copies.c_str(), shaders::kShadowFragment, unused);
        if (shadowCopiesProg) shCopiesMvp = glGetUniformLocation(shadowCopiesProg, "uMvp");
        glGenTextures(1, &shadowTex);
        glBindTexture(GL_TEXTURE_2D, shadowTex);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // In compare mode a lookup returns the result of the depth test instead of a depth. With
        // linear filtering the results of neighbouring texels are blended, which softens the edge.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
        glGenFramebuffers(1, &shadowFbo);
        glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex, 0);
        // There is no colour attachment. Without these two lines some contexts would call the
        // framebuffer incomplete.
        glDrawBuffer(GL_NONE);
        glReadBuffer(GL_NONE);
        const bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (!ok) {
            glDeleteFramebuffers(1, &shadowFbo);
            shadowFbo = 0;
        }
        return true;
    }

    // Counts a draw call in `pass`, with what it sent.
    void countDraw(int& pass, long long triangles, long long vertices, int uniforms) {
        // `pass` is one of the counters in stats, chosen by the caller, so that each kind of draw
        // is counted apart while the totals are shared.
        ++pass;
        stats->triangles += triangles;
        stats->vertices += vertices;
        stats->uniformUploads += uniforms;
    }

    // ---- textures ----------------------------------------------------------
    static GLuint makeTexture(int w, int h, const std::uint8_t* rgba, bool repeat, bool mipmaps) {
        // Leaves the new texture bound on the active unit. Callers in the middle of a pass have to
        // bind what they want afterwards.
        GLuint id = 0;
        glGenTextures(1, &id);
        glBindTexture(GL_TEXTURE_2D, id);
        // Rows are packed without padding. The setting is global to the context, so each upload
        // path that needs it sets it.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        if (mipmaps) {
            glGenerateMipmap(GL_TEXTURE_2D);
            // Nearest mip level, filtered within it: trilinear costs the software renderer too much.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        }
        return id;
    }

    // Answers the GL texture for `t`, uploading it on first use or when its version has changed.
    // No texture gives the white one, which leaves a material's colour as it is.
    GLuint texture(const TexturePtr& t) {
        if (!t) return whiteTex;
        auto& e = textures[t.get()];
        // An expired reference, or a live one to some other texture, means the address was used
        // again, so the entry's upload belongs to a different picture.
        const bool stale = e.ref.expired() || e.ref.lock() != t;
        if (e.id && !stale && e.version == t->version) return e.id;
        if (e.id) glDeleteTextures(1, &e.id);
        // GL would read width x height x 4 bytes whatever the vector holds, so the size is checked
        // first. The cast makes the product 64 bits wide where size_t is, before it can overflow
        // an int.
        const bool valid = t->width > 0 && t->height > 0 &&
                           t->pixels.size() >= static_cast<std::size_t>(t->width) * t->height * 4;
        static const std::uint8_t white[4] = {255, 255, 255, 255};
        // A bad picture becomes one white texel. It is cached under its version like a good one,
        // so the next version is tried again.
        e.id = valid ? makeTexture(t->width, t->height, t->pixels.data(), t->repeat, true)
                     : makeTexture(1, 1, white, t->repeat, false);
        e.ref = t;
        e.version = t->version;
        return e.id;
    }

    // Drops GPU copies whose source is gone. Erasing a mesh ends the GpuMesh pointers to it, so
    // this is called from beginFrame, when no list of Drawables exists.
    void pruneCaches() {
        for (auto it = textures.begin(); it != textures.end();) {
            if (it->second.ref.expired()) {
                glDeleteTextures(1, &it->second.id);
                it = textures.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = bakedSkies.begin(); it != bakedSkies.end();) {
            if (it->second.ref.expired()) {
                deleteBaked(it->second);
                it = bakedSkies.erase(it);
            } else {
                ++it;
            }
        }
        for (auto it = meshes.begin(); it != meshes.end();) {
            if (it->second.ref.expired()) {
                glDeleteVertexArrays(1, &it->second.vao);
                glDeleteBuffers(1, &it->second.vbo);
                glDeleteBuffers(1, &it->second.ebo);
                it = meshes.erase(it);
            } else {
                ++it;
            }
        }
    }

    // ---- meshes ------------------------------------------------------------
    GpuMesh* mesh(const MeshPtr& m) {
        // Gives the uploaded copy of a mesh, or null when there is nothing to draw. The pointer
        // stays valid while other meshes are added, until pruneCaches erases the entry.
        if (!m || m->positions.empty() || m->indices.empty()) return nullptr;
        auto& e = meshes[m.get()];
        const bool stale = e.ref.expired() || e.ref.lock() != m;
        if (e.vao && !stale && e.version == m->version) return &e;
        // A changed mesh refills the same GL objects, so their names stay as they were.
        if (!e.vao) {
            glGenVertexArrays(1, &e.vao);
            glGenBuffers(1, &e.vbo);
            glGenBuffers(1, &e.ebo);
        }
        Mesh copy;  // missing normals: computed from the triangles
        const Mesh* src = m.get();
        if (m->normals.size() != m->positions.size()) {
            // The normals are worked out on a copy, which leaves the caller's mesh as it is. `src`
            // points into this function's own variable from here on.
            copy = *m;
            copy.recalculateNormals();
            src = &copy;
        }
        const std::size_t n = src->positions.size();
        // Position, normal and uv in turn, eight floats or 32 bytes a vertex, as the stride and
        // offsets below expect.
        std::vector<float> data;
        data.reserve(n * 8);
        for (std::size_t i = 0; i < n; ++i) {
            const Vec3& p = src->positions[i];
            const Vec3& nn = src->normals[i];
            const Vec2 uv = i < src->uvs.size() ? src->uvs[i] : Vec2(0);
            data.insert(data.end(), {p.x, p.y, p.z, nn.x, nn.y, nn.z, uv.x, uv.y});
        }
        // Indices past the vertices would read outside the buffer: they are dropped with their triangle.
        std::vector<std::uint32_t> idx;
        idx.reserve(src->indices.size());
        // One or two indices left over at the end don't make a triangle and are passed over: with
        // 7 indices only t = 0 and t = 3 run.
        for (std::size_t t = 0; t + 2 < src->indices.size(); t += 3)
            if (src->indices[t] < n && src->indices[t + 1] < n && src->indices[t + 2] < n)
                idx.insert(idx.end(), {src->indices[t], src->indices[t + 1], src->indices[t + 2]});
        // The vertex array records the element buffer bound while it is current, so it has to be
        // bound before that buffer is.
        glBindVertexArray(e.vao);
        glBindBuffer(GL_ARRAY_BUFFER, e.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.ebo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * 4), idx.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(12));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(24));
        // Read only by the instanced programs, from whatever the instance buffer holds for the draw.
        glBindBuffer(GL_ARRAY_BUFFER, instanceVbo);
        // A matrix takes one attribute for each column: k = 0 to 3 are four floats at bytes 0, 16,
        // 32 and 48, k = 4 to 6 three floats at 64, 76 and 88. They fill attributes 3 to 9.
        for (GLuint k = 0; k < 7; ++k) {
            const GLuint a = kInstanceAttrib + k;
            const std::size_t offset = k < 4 ? k * 16 : 64 + (k - 4) * 12;
            glEnableVertexAttribArray(a);
            glVertexAttribPointer(a, k < 4 ? 4 : 3, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                                  reinterpret_cast<void*>(offset));
            // Moves on once an instance instead of once a vertex.
            glVertexAttribDivisor(a, 1);
        }
        glBindVertexArray(0);
        e.count = static_cast<GLsizei>(idx.size());
        // Taken from the vertices, so it also covers any whose triangles were dropped.
        e.local = src->bounds();
        e.ref = m;
        e.version = m->version;
        return &e;
    }

    // ---- flat batches ------------------------------------------------------
    FlatProgram* flatProgram(unsigned key) {
        // The mask keeps any key inside the 32 entries.
        FlatProgram& f = flatProgs[key & 31u];
        if (f.tried) return f.id ? &f : nullptr;
        f.tried = true;
        // Only the fog bits go in. The bits above them mean vertex modes in this key, and
        // withDefines would take them for parts of the light, 4 for shadows.
        std::string src = withDefines(shaders::kFlatFragment, key & kFogBits);
        std::string modes;
        // Mode m sits at bit m of batchModes and two places higher in the key, hence 4 << m: a
        // solid colour, mode 2, is bit 16.
        if (key & (4u << kModePicture)) modes += "#define HAS_PICTURE\n";
        if (key & (4u << kModeGlyph)) modes += "#define HAS_GLYPH\n";
        if (key & (4u << kModeSolid)) modes += "#define HAS_SOLID\n";
        src.insert(src.find('\n') + 1, modes);
        std::string log;
        f.id = link(shaders::kFlatVertex, src.c_str(), log);
        if (!f.id) {
            log::warning("flat shader " + std::to_string(key) + ": " + log);
            return nullptr;
        }
        f.mvp = glGetUniformLocation(f.id, "uMvp");
        f.fogColor = glGetUniformLocation(f.id, "uFogColor");
        f.fogParams = glGetUniformLocation(f.id, "uFogParams");
        f.camPos = glGetUniformLocation(f.id, "uCameraPos");
        glUseProgram(f.id);
        // The picture is on unit 0 and the glyph atlas on unit 1. flush() binds both, so one batch
        // can mix pictures and text.
        glUniform1i(glGetUniformLocation(f.id, "uTex"), 0);
        glUniform1i(glGetUniformLocation(f.id, "uAtlas"), 1);
        return &f;
    }

    // Draws what was batched with the program for its fog mode and vertex modes, and empties the
    // batch. It has to run before any GL state that the batched vertices rely on is changed.
    void flush() {
        if (batch.empty()) return;
        FlatProgram* prog = flatProgram(flatView.fog | (batchModes << 2));
        // Cleared before the early return below, so a batch that can't be drawn doesn't pass its
        // modes on to the next.
        batchModes = 0;
        if (!prog) {
            // The vertices are thrown away when there is no program; kept, they would pile up and
            // come back with another state.
            batch.clear();
            return;
        }
        glUseProgram(prog->id);
        ++stats->programSwitches;
        stats->textureSwitches += 2;
        if (prog->state != flatView.stamp) {
            prog->state = flatView.stamp;
            stats->uniformUploads += 4;
            const FlatState& v = flatView;
            glUniformMatrix4fv(prog->mvp, 1, GL_FALSE, glm::value_ptr(v.mvp));
            glUniform3f(prog->fogColor, v.fogColor.x, v.fogColor.y, v.fogColor.z);
            glUniform3f(prog->fogParams, v.fogParams.x, v.fogParams.y, v.fogParams.z);
            glUniform3f(prog->camPos, v.camPos.x, v.camPos.y, v.camPos.z);
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batchTex ? batchTex : whiteTex);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, atlasTex);
        // Unit 0 is left active because texture uploads and mesh draws bind to it without choosing
        // a unit.
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(flatVao);
        glBindBuffer(GL_ARRAY_BUFFER, flatVbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.size() * sizeof(FlatVertex)), batch.data(),
                     GL_STREAM_DRAW);
        const auto n = static_cast<GLsizei>(batch.size());
        glDrawArrays(batchPrim, 0, n);
        // Lines count as vertices only, with no triangles.
        countDraw(stats->flatDraws, batchPrim == GL_TRIANGLES ? n / 3 : 0, n, 0);
        glBindVertexArray(0);
        batch.clear();
    }

    // Glyphs and solid colours go with any picture: only a new picture or
    // primitive starts a new batch.
    void use(GLuint tex, int mode, GLenum prim) {
        const bool needsPicture = mode == kModePicture;
        // A batch that holds only glyphs or solid colours has batchTex 0 and can still take a
        // picture. Picture A, a text, then A again make one batch; a picture B after them draws it
        // and starts another.
        if (prim != batchPrim || (needsPicture && tex != batchTex && batchTex != 0)) flush();
        batchPrim = prim;
        if (needsPicture) batchTex = tex;
        // An empty batch may still name the last picture drawn. Forgetting it lets a batch that
        // begins with text accept any picture later.
        if (batch.empty() && !needsPicture) batchTex = 0;  // free for the next picture
    }

    // Sets the flat program's transform and fog (flushing what was batched before).
    void flatState(const Mat4& mvp, int fogMode, const RenderSettings* fog, const Vec3& camPos) {
        // The waiting vertices were placed for the old transform and fog, so they are drawn before
        // those change.
        flush();
        // Kept aside because the reset on the next line zeroes the stamp, which must go on rising.
        const std::uint64_t stamp = flatView.stamp + 1;
        flatView = FlatState{};
        flatView.stamp = stamp;
        flatView.mvp = mvp;
        flatView.fog = static_cast<unsigned>(std::clamp(fogMode, 0, 3));
        // Without settings the fog values stay zero; callers pass fog mode 0 with that.
        if (fog) {
            flatView.fogColor = Vec3(fog->fogColor.r, fog->fogColor.g, fog->fogColor.b);
            flatView.fogParams = Vec3(fog->fogDensity, fog->fogStartDistance, fog->fogEndDistance);
        }
        flatView.camPos = camPos;
    }

    // Corners in order top-left, top-right, bottom-right, bottom-left.
    void quad(const std::array<Vec3, 4>& p, const std::array<Vec2, 4>& uv, const Color& c, GLuint tex, int mode) {
        // use() comes before the mode bit is set: it may flush, and flush() clears batchModes,
        // which would lose the bit of this quad.
        use(tex, mode, GL_TRIANGLES);
        const float m = static_cast<float>(mode);
        batchModes |= 1u << mode;
        auto v = [&](int i) { return FlatVertex{p[i].x, p[i].y, p[i].z, uv[i].x, uv[i].y, c.r, c.g, c.b, c.a, m}; };
        // Two triangles, 0-1-2 and 0-2-3, which share the diagonal from top left to bottom right.
        batch.push_back(v(0));
        batch.push_back(v(1));
        batch.push_back(v(2));
        batch.push_back(v(0));
        batch.push_back(v(2));
        batch.push_back(v(3));
    }

    // A rectangle in top-left pixel coordinates through a 2D matrix.
    void quad2d(const Rect& r, const Rect& uv, const Color& c, GLuint tex, int mode, const Mat4* m = nullptr) {
        std::array<Vec3, 4> p = {Vec3(r.x, r.y, 0), Vec3(r.x + r.w, r.y, 0), Vec3(r.x + r.w, r.y + r.h, 0),
                                 Vec3(r.x, r.y + r.h, 0)};
        // A null matrix stands for the identity and saves the four products.
        if (m)
            for (Vec3& q : p) q = Vec3(*m * Vec4(q, 1));
        // uv from the lower left: the rectangle's top edge takes the top of the picture.
        std::array<Vec2, 4> t = {Vec2(uv.x, uv.y + uv.h), Vec2(uv.x + uv.w, uv.y + uv.h), Vec2(uv.x + uv.w, uv.y),
                                 Vec2(uv.x, uv.y)};
        quad(p, t, c, tex, mode);
    }

    // ---- text --------------------------------------------------------------
    Font* getFont() {
        // One attempt for the life of the Renderer. After a failure the font stays null, and the
        // warning is logged once and not at every text.
        if (!fontTried) {
            fontTried = true;
            std::string err;
            font = Font::load(Font::defaultPath(), &err);
            if (!font) log::warning("text: " + err + " (texts are not drawn)");
        }
        return font.get();
    }

    void syncAtlas() {
        // Nothing to send when the range of changed rows is empty.
        if (!font || font->dirtyBegin() >= font->dirtyEnd()) return;
        // Glyphs added to the atlas never move, so what is batched stays right.
        glBindTexture(GL_TEXTURE_2D, atlasTex);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        const int y0 = font->dirtyBegin(), y1 = font->dirtyEnd();
        // Sends whole rows from y0 up to y1. The atlas has one byte a pixel, so row y0 starts y0 *
        // kAtlasSize bytes in.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y0, Font::kAtlasSize, y1 - y0, GL_RED, GL_UNSIGNED_BYTE,
                        font->atlasPixels().data() + static_cast<std::size_t>(y0) * Font::kAtlasSize);
        font->markClean();
    }

    // Lays out and draws a text. `place` turns the block's size into its top-left corner.
    template <class Place>
    void text(const std::vector<TextRun>& runs, int size, TextAlignment align, float spacing, float wrap,
              Place&& place, const Mat4* m) {
        Font* f = getFont();
        if (!f || size <= 0) return;
        TextBlock block;
        std::vector<GlyphInfo> infos;
        // Looking up a glyph can make the font pack its atlas again, and the places of glyphs read
        // earlier in the loop are wrong then. A second round reads them all again; no change in
        // evictions() ends it early.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::uint64_t ev = f->evictions();
            block = layoutText(runs, f->metrics(size), align, spacing, wrap);
            infos.clear();
            // One entry for each placed glyph, skipped ones included, so that infos[i] goes with
            // block.glyphs[i] below.
            for (const PlacedGlyph& g : block.glyphs) infos.push_back(f->glyph(g.c, size));
            if (f->evictions() == ev) break;
            // The atlas was packed again: what is batched still matches the old
            // picture on the GPU, so it is drawn before the new one goes up.
            flush();
        }
        // The new glyphs have to be on the GPU before the batch that uses them is drawn.
        syncAtlas();
        // Wrapped text is placed by the width it was given, other text by the width it came out
        // with.
        const Vec2 tl = place(wrap > 0 ? wrap : block.width, block.height);
        // Whole pixels, here and for each glyph below, so that atlas texels fall on screen pixels
        // and the text isn't blurred by filtering.
        const Vec2 origin(std::round(tl.x), std::round(tl.y));
        const float inv = 1.0f / static_cast<float>(Font::kAtlasSize);
        for (std::size_t i = 0; i < block.glyphs.size(); ++i) {
            const GlyphInfo& g = infos[i];
            // Characters such as spaces take room in the layout but have nothing to draw.
            if (g.empty || g.atlas.w <= 0) continue;
            const PlacedGlyph& pg = block.glyphs[i];
            const float x = origin.x + std::round(pg.pen.x + g.bearing.x);
            const float y = origin.y + std::round(pg.pen.y + g.bearing.y);
            std::array<Vec3, 4> p = {Vec3(x, y, 0), Vec3(x + g.atlas.w, y, 0), Vec3(x + g.atlas.w, y + g.atlas.h, 0),
                                     Vec3(x, y + g.atlas.h, 0)};
            if (m)
                for (Vec3& q : p) q = Vec3(*m * Vec4(q, 1));
            const float u0 = g.atlas.x * inv, v0 = g.atlas.y * inv;
            const float u1 = (g.atlas.x + g.atlas.w) * inv, v1 = (g.atlas.y + g.atlas.h) * inv;
            // The atlas is uploaded with its top row first, so v0 goes to the top corners, the
            // other way round from the pictures in quad2d.
            quad(p, {Vec2(u0, v0), Vec2(u1, v0), Vec2(u1, v1), Vec2(u0, v1)}, clamp01(pg.color), atlasTex, kModeGlyph);
            if (stats) ++stats->glyphs;
        }
    }

    // ---- sky ---------------------------------------------------------------
    GLuint cube(const SkyPtr& sky) {
        // Gives the cube made from a sky's six pictures, or 0 when they don't form one;
        // drawCameras bakes the gradient instead then.
        auto& e = cubes[sky.get()];
        const bool stale = e.ref.expired() || e.ref.lock() != sky;
        bool same = !stale && e.id;
        // A missing face counts as a difference, so a sky without all six is looked at again on
        // each call. Nothing is uploaded for it, because `ok` turns false below.
        for (int i = 0; i < 6 && same; ++i)
            same = e.faces[i] == sky->faces[i].get() && sky->faces[i] && e.versions[i] == sky->faces[i]->version;
        if (same) return e.ok ? e.id : 0;
        if (!e.id) glGenTextures(1, &e.id);
        e.ref = sky;
        e.ok = true;
        // The first face sets the size; the others have to match it and be square, as a GL cube
        // map demands.
        const int size = sky->faces[0] ? sky->faces[0]->width : 0;
        for (int i = 0; i < 6; ++i) {
            const TexturePtr& t = sky->faces[i];
            // Noted even when the cube is refused, so that the comparison above can tell when the
            // faces have changed.
            e.faces[i] = t.get();
            e.versions[i] = t ? t->version : 0;
            if (!t || t->width != size || t->height != size || size <= 0 ||
                t->pixels.size() < static_cast<std::size_t>(size) * size * 4)
                e.ok = false;
        }
        if (e.ok) {
            glBindTexture(GL_TEXTURE_CUBE_MAP, e.id);
            for (int i = 0; i < 6; ++i)
                glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                             sky->faces[i]->pixels.data());
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
                glTexParameteri(GL_TEXTURE_CUBE_MAP, w, GL_CLAMP_TO_EDGE);
        }
        return e.ok ? e.id : 0;
    }

    static void deleteBaked(BakedSky& b) {
        glDeleteTextures(1, &b.tex);
        if (b.fbo) glDeleteFramebuffers(1, &b.fbo);
    }

    void setGradientUniforms(const SkyMaterial& sky) {
        // Goes to whichever program is current, so skyProg has to be in use.
        glUniform3f(sTop, sky.top.r, sky.top.g, sky.top.b);
        glUniform3f(sHorizon, sky.horizon.r, sky.horizon.g, sky.horizon.b);
        glUniform3f(sBottom, sky.bottom.r, sky.bottom.g, sky.bottom.b);
        glUniform4f(sClouds, sky.clouds.r, sky.clouds.g, sky.clouds.b, sky.clouds.a);
    }

    // A gradient sky drawn into a cube (again when its colours change); 0 when the context can't.
    // Binds the default framebuffer afterwards: called before any camera draws.
    GLuint bakedSky(const SkyPtr& sky) {
        BakedSky& e = bakedSkies[sky.get()];
        const std::array<float, 13> colours = {sky->top.r,     sky->top.g,     sky->top.b,     sky->horizon.r, sky->horizon.g,
                                               sky->horizon.b, sky->bottom.r,  sky->bottom.g,  sky->bottom.b,  sky->clouds.r,
                                               sky->clouds.g,  sky->clouds.b,  sky->clouds.a};
        const bool stale = e.ref.expired() || e.ref.lock() != sky;
        if (e.tex && !stale && e.colours == colours) return e.ok ? e.tex : 0;
        e.ref = sky;
        e.colours = colours;
        // The texture and the framebuffer are made once; a change of colours draws over the same
        // faces.
        if (!e.tex) {
            glGenTextures(1, &e.tex);
            glBindTexture(GL_TEXTURE_CUBE_MAP, e.tex);
            for (int i = 0; i < 6; ++i)
                glTexImage2D(GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, 0, GL_RGBA8, kSkyFace, kSkyFace, 0, GL_RGBA,
                             GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            for (GLenum w : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
                glTexParameteri(GL_TEXTURE_CUBE_MAP, w, GL_CLAMP_TO_EDGE);
            glGenFramebuffers(1, &e.fbo);
        }
        // Each face's direction through viewport point (x, y): basis x (x, y, 1), as the cube is looked up.
        static const glm::mat3 faces[6] = {
            glm::mat3(Vec3(0, 0, -1), Vec3(0, -1, 0), Vec3(1, 0, 0)),  glm::mat3(Vec3(0, 0, 1), Vec3(0, -1, 0), Vec3(-1, 0, 0)),
            glm::mat3(Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 1, 0)),    glm::mat3(Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(0, -1, 0)),
            glm::mat3(Vec3(1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, 1)),   glm::mat3(Vec3(-1, 0, 0), Vec3(0, -1, 0), Vec3(0, 0, -1))};
        glBindFramebuffer(GL_FRAMEBUFFER, e.fbo);
        // The viewport and the states below are left as set here. Each camera sets them again
        // before it draws.
        glViewport(0, 0, kSkyFace, kSkyFace);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glUseProgram(skyProg);
        setGradientUniforms(*sky);
        glBindVertexArray(emptyVao);
        e.ok = true;
        for (int i = 0; i < 6 && e.ok; ++i) {
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + i, e.tex, 0);
            // The first face that can't be rendered to ends the loop. The answer is then 0, and
            // drawSky draws the gradient straight to the screen.
            e.ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
            glUniformMatrix3fv(sBasis, 1, GL_FALSE, glm::value_ptr(faces[i]));
            // Three vertices without any attributes: the vertex shader makes the triangle, one for
            // each face.
            if (e.ok) glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glBindVertexArray(0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        return e.ok ? e.tex : 0;
    }

    // The sky where the opaque meshes left the far plane: a cube when there is one, else the gradient.
    void drawSky(const SkyMaterial& sky, GLuint cubeId, const Camera& cam, float aspect) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);  // at the far plane: drawn where nothing else is
        // The sky tests depth but doesn't write it, so what is drawn later still meets the depth
        // of the meshes.
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glUseProgram(cubeId ? skyCubeProg : skyProg);
        ++stats->programSwitches;
        // World direction through a viewport point: right x tan.x, up x tan.y, forward.
        const Transform& t = cam.transform();
        // An orthographic camera has one direction for all pixels: with 0 the x and y terms vanish
        // and only forward is left.
        const float ty = cam.orthographic ? 0.0f : std::tan(std::clamp(cam.fieldOfView, 0.01f, 179.0f) * kDeg2Rad * 0.5f);
        // For 60 degrees at 16:9, ty is 0.577 and the right axis is scaled by 1.026, so the right
        // edge of the view looks along forward + 1.026 right.
        const glm::mat3 basis(t.right() * (ty * aspect), t.up() * ty, t.forward());
        glUniformMatrix3fv(cubeId ? scBasis : sBasis, 1, GL_FALSE, glm::value_ptr(basis));
        if (cubeId) {
            // Unit 1, which init() gave to uCube. The glyph atlas uses the same unit as a 2D
            // texture, and GL keeps the two kinds of binding apart.
            glActiveTexture(GL_TEXTURE1);
            glBindTexture(GL_TEXTURE_CUBE_MAP, cubeId);
            glActiveTexture(GL_TEXTURE0);
        } else {
            setGradientUniforms(sky);
        }
        glBindVertexArray(emptyVao);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        // One uniform for the basis, and four more for the gradient's colours when there is no
        // cube.
        countDraw(stats->flatDraws, 1, 3, cubeId ? 1 : 5);
        glBindVertexArray(0);
    }
};

// ---- Renderer ------------------------------------------------------------------

Renderer::Renderer() : impl_(std::make_unique<Impl>()) { impl_->stats = &stats_; }

// init() gave the GUI a function that holds a bare pointer to the font. It is withdrawn here,
// before impl_ and the font in it are destroyed.
Renderer::~Renderer() {
    if (impl_->font) Gui::setTextMeasure(nullptr);
}

Font* Renderer::font() { return impl_->getFont(); }

// Builds the programs and shared GL objects; a GL context has to be current. On failure it answers
// false with the shader logs in `error`, and the buffers and textures below are not made.
bool Renderer::init(std::string* error) {
    Impl& I = *impl_;
    std::string log;
    I.skyProg = link(shaders::kSkyVertex, shaders::kSkyFragment, log);
    std::string skyCube = shaders::kSkyFragment;
    skyCube.insert(skyCube.find('\n') + 1, "#define SKY_CUBE\n");
    I.skyCubeProg = link(shaders::kSkyVertex, skyCube.c_str(), log);
    // Pictures with texts, and solid colours alone, show whether the flat programs build.
    const bool flatOk = I.flatProgram((1u << kModePicture | 1u << kModeGlyph) << 2) && I.flatProgram(1u << kModeSolid << 2);
    // The plainest and the fullest mesh programs show whether the context takes them all.
    const bool meshOk = I.meshProgram(0) && I.meshProgram(kFogBits | kShadows | kSpecular | kPoints);
    if (!meshOk) log += I.meshError;
    // initShadows stands last in the chain, so it runs only once the programs before it have
    // built.
    if (!meshOk || !I.skyProg || !I.skyCubeProg || !flatOk || !I.initShadows(log)) {
        if (error) *error = "shaders: " + log;
        return false;
    }
    auto u = [](GLuint p, const char* n) { return glGetUniformLocation(p, n); };
    I.sBasis = u(I.skyProg, "uRayBasis");
    I.sTop = u(I.skyProg, "uTop");
    I.sHorizon = u(I.skyProg, "uHorizon");
    I.sBottom = u(I.skyProg, "uBottom");
    I.scBasis = u(I.skyCubeProg, "uRayBasis");
    glUseProgram(I.skyCubeProg);
    glUniform1i(u(I.skyCubeProg, "uCube"), 1);
    // Lets filtering reach across the edges of a cube's faces; without it the seams show, since
    // the faces are clamped.
    glEnable(GL_TEXTURE_CUBE_MAP_SEAMLESS);
    I.sClouds = u(I.skyProg, "uClouds");

    glGenVertexArrays(1, &I.flatVao);
    glGenBuffers(1, &I.flatVbo);
    glBindVertexArray(I.flatVao);
    glBindBuffer(GL_ARRAY_BUFFER, I.flatVbo);
    glEnableVertexAttribArray(0);
    // The offsets follow FlatVertex: position at 0, uv at 12, colour at 20, mode at 36.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(20));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(FlatVertex), reinterpret_cast<void*>(36));
    glBindVertexArray(0);
    glGenVertexArrays(1, &I.emptyVao);
    glGenBuffers(1, &I.instanceVbo);
    glBindBuffer(GL_ARRAY_BUFFER, I.instanceVbo);
    // Storage for 16 instances from the start: mesh vertex arrays enable the instance attributes
    // for plain draws too, so something has to lie behind them before the first instanced draw.
    glBufferData(GL_ARRAY_BUFFER, sizeof(InstanceData) * 16, nullptr, GL_STREAM_DRAW);

    static const std::uint8_t white[4] = {255, 255, 255, 255};
    I.whiteTex = Impl::makeTexture(1, 1, white, false, false);
    // A soft round blob (shadows) and dot (particles).
    constexpr int B = 64;
    std::vector<std::uint8_t> blob(B * B * 4), dot(B * B * 4);
    for (int y = 0; y < B; ++y)
        for (int x = 0; x < B; ++x) {
            // The centre of a pixel in the range -1 to 1: x = 0 gives -0.984 and x = 63 gives
            // 0.984, so the picture is symmetrical.
            const float dx = (x + 0.5f) / B * 2 - 1, dy = (y + 0.5f) / B * 2 - 1;
            const float r = std::sqrt(dx * dx + dy * dy);
            // 1 in the middle and 0 from radius 1 outwards, which leaves the corners and the edge
            // fully clear.
            const float a = std::clamp(1.0f - r, 0.0f, 1.0f);
            std::uint8_t* b = &blob[(y * B + x) * 4];
            b[0] = b[1] = b[2] = 255;
            // Solid out to radius 0.375, where a * 1.6 reaches 1, then fading: at radius 0.5 alpha
            // is 204.
            b[3] = static_cast<std::uint8_t>(std::lround(255 * std::min(1.0f, a * 1.6f)));
            std::uint8_t* d = &dot[(y * B + x) * 4];
            d[0] = d[1] = d[2] = 255;
            // Squaring makes the dot fade sooner than the blob: at radius 0.5 alpha is 64.
            d[3] = static_cast<std::uint8_t>(std::lround(255 * a * a));
        }
    I.blobTex = Impl::makeTexture(B, B, blob.data(), false, true);
    I.dotTex = Impl::makeTexture(B, B, dot.data(), false, true);

    glGenTextures(1, &I.atlasTex);
    glBindTexture(GL_TEXTURE_2D, I.atlasTex);
    // A single channel without mipmaps. The contents are undefined until syncAtlas sends the rows
    // that hold glyphs.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, Font::kAtlasSize, Font::kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);


    // A missing font doesn't fail init(): the GUI then gets no measuring function and texts are
    // skipped.
    if (Font* f = I.getFont())
        Gui::setTextMeasure([f](const std::string& t, int size, bool rich) { return f->measure(t, size, rich); });
    return true;
}

// Opens a frame: takes its size, empties the counters, and forgets that the screen was cleared.
void Renderer::beginFrame(int width, int height) {
    Impl& I = *impl_;
    // A window of size 0, as when minimised, counts as one pixel, so that later divisions and
    // projections have a size to work with.
    width_ = I.width = std::max(width, 1);
    height_ = I.height = std::max(height, 1);
    stats_ = RenderStats{};
    if (I.font) I.font->beginFrame();
    // Looking through the caches costs time, so it is done once in 120 frames; a freed source can
    // keep its GPU copy that long.
    if (Time::frameCount() % 120 == 0) I.pruneCaches();
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    cleared_ = false;
}

// Clears the window the first time it is called in a frame and does nothing after that, so
// whichever pass runs first gets a black screen and the others draw over it.
void Renderer::clearScreen() {
    if (cleared_) return;
    cleared_ = true;
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Renderer::drawCameras(Scene& scene) {
    Impl& I = *impl_;
    RenderSettings& settings = scene.service<RenderSettings>();

    std::vector<Camera*> cameras;
    for (Camera* c : scene.findComponents<Camera>())
        if (c->enabled()) cameras.push_back(c);
    // Lowest depth first, so later cameras draw over earlier ones; equal depths keep the scene's
    // order.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });

    // Renderers that stayed put are drawn in their static batches.
    std::vector<std::pair<MeshRenderer*, Mat4>> shown;
    for (MeshRenderer* r : scene.findComponents<MeshRenderer>())
        if (r->drawn()) shown.push_back({r, r->transform().localToWorld()});
    // The batcher has to see all shown renderers, and then endFrame(), before batchOf() is asked
    // about any of them.
    for (const auto& [r, model] : shown) I.batcher.observe(*r, model);
    I.batcher.endFrame();
    std::vector<Impl::Drawable> drawables;
    for (const auto& [r, model] : shown) {
        // Already drawn as part of a batch; drawing it alone as well would show it twice.
        if (I.batcher.batchOf(*r)) continue;
        Impl::GpuMesh* gpu = I.mesh(r->mesh);
        if (!gpu) continue;
        const Bounds world = transformBounds(gpu->local, model);
        drawables.push_back({r, nullptr, gpu, model, world, glm::length(world.extents), &r->materials,
                             r->object().layer(), shadowFormOf(r->castShadows, gpu->local), r->receiveShadows});
    }
    for (const auto& b : I.batcher.batches()) {
        Impl::GpuMesh* gpu = I.mesh(b->mesh);
        if (!gpu) continue;
        // The identity matrix goes with a batch because its vertices are in world space already;
        // its local bounds serve as world bounds.
        drawables.push_back({nullptr, b.get(), gpu, Mat4(1.0f), gpu->local, glm::length(gpu->local.extents),
                             &b->materials, b->layer, b->shadow, b->receiveShadows});
    }
    std::vector<ParticleEmitter*> emitters;
    for (ParticleEmitter* e : scene.findComponents<ParticleEmitter>())
        if (e->isActiveAndEnabled() && e->particleCount() > 0) emitters.push_back(e);

    const Light* sun = nullptr;
    std::vector<const Light*> points;
    for (const Light* l : scene.findComponents<Light>()) {
        if (!l->drawn()) continue;
        if (l->type == LightType::Directional) {
            // The brightest directional light is the sun; of two equally bright ones the first
            // found stays.
            if (!sun || l->intensity > sun->intensity) sun = l;
        } else {
            points.push_back(l);
        }
    }
    // The screen outside the viewports is black; a first camera that clears the
    // whole screen spares that clear (the software renderer pays for each).
    const bool firstCoversScreen = !cameras.empty() && cameras.front()->clearFlags != CameraClearFlags::Depth &&
                                   cameras.front()->clearFlags != CameraClearFlags::Nothing && [&] {
                                       const Rect r = cameras.front()->pixelRect();
                                       return std::lround(r.x) == 0 && std::lround(r.y) == 0 &&
                                              std::lround(r.w) == width_ && std::lround(r.h) == height_;
                                   }();
    // The mark is set although nothing is cleared yet: the first camera's own clear, or the sky it
    // draws, covers the whole window.
    if (firstCoversScreen)
        cleared_ = true;
    else
        clearScreen();

    // These numbers index the fog defines in withDefines, so the two orders have to agree.
    const int fogMode = !settings.fog ? 0 : settings.fogMode == FogMode::Linear ? 1
                                        : settings.fogMode == FogMode::Exponential ? 2 : 3;

    // One shadow map a frame, around what the frontmost whole-screen perspective camera looks at.
    Mat4 toShadowMap(1.0f);
    bool shadowMap = false;
    if (sun && sun->shadows != LightShadows::None) {
        const Camera* view = nullptr;
        for (const Camera* c : cameras) {
            const Rect r = c->pixelRect();
            // A view counts from half the window's width and height. The cameras are in drawing
            // order, so the last match, the one on top, stays.
            if (!c->orthographic && r.w >= width_ * 0.5f && r.h >= height_ * 0.5f) view = c;
        }
        if (view) {
            const Vec3 focus = view->transform().position() + view->transform().forward() * Impl::kShadowAhead;
            shadowMap = I.drawShadowMap(drawables, glm::normalize(sun->transform().forward()), focus,
                                        view->transform().position(), Impl::lodScale(*view, view->pixelRect().h),
                                        toShadowMap);
        }
    }
    // Whether a point's shadow is in the map (its blob is not drawn then).
    auto inShadowMap = [&](const Vec3& p) {
        // The outer 8 percent on each side, about 4 m of the 52, count as outside, so casters near
        // the edge of the map get a blob.
        if (!shadowMap) return false;
        const Vec4 q = toShadowMap * Vec4(p, 1);
        return q.x > 0.08f && q.x < 0.92f && q.y > 0.08f && q.y < 0.92f;
    };
    // Whether a sphere reaches into the map's square (what lies wholly off it needs no lookup).
    auto onShadowMap = [&](const Vec3& c, float radius) {
        // The radius turned into map units: 5.2 m over 52 m is 0.1. Depth plays no part in the
        // test.
        const Vec4 q = toShadowMap * Vec4(c, 1);
        const float r = radius / (2 * Impl::kShadowHalf);
        return q.x + r > 0 && q.x - r < 1 && q.y + r > 0 && q.y - r < 1;
    };

    // The sky's cube, made before any camera draws (a baked one takes the framebuffer for a moment).
    GLuint skyCube = 0;
    if (settings.skybox && std::any_of(cameras.begin(), cameras.end(), [](const Camera* c) {
            return c->clearFlags == CameraClearFlags::Skybox;
        })) {
        // Stays 0 when the faces don't make a cube, and the gradient is baked then. If that fails
        // too, drawSky works from the colours.
        if (settings.skybox->kind == SkyMaterial::Kind::Cube) skyCube = I.cube(settings.skybox);
        if (!skyCube) skyCube = I.bakedSky(settings.skybox);
    }

    for (Camera* cam : cameras) {
        const Rect pr = cam->pixelRect();
        const int vx = static_cast<int>(std::lround(pr.x)), vy = static_cast<int>(std::lround(pr.y));
        const int vw = static_cast<int>(std::lround(pr.w)), vh = static_cast<int>(std::lround(pr.h));
        // Nothing to draw, and a height of 0 would divide by zero in the aspect ratio below.
        if (vw <= 0 || vh <= 0) continue;
        ++stats_.cameras;
        glViewport(vx, vy, vw, vh);
        // glClear takes no notice of the viewport; only the scissor keeps a camera from wiping the
        // rest of the window.
        glEnable(GL_SCISSOR_TEST);
        glScissor(vx, vy, vw, vh);
        const Vec3 camPos = cam->transform().position();
        const Mat4 view = cam->worldToCameraMatrix();
        const Mat4 proj = cam->projectionMatrix(static_cast<float>(vw) / static_cast<float>(vh));
        const Mat4 viewProj = proj * view;

        glDepthMask(GL_TRUE);
        const Color& bg = cam->backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        switch (cam->clearFlags) {
            // The sky covers whatever the meshes leave: only the depth needs clearing under it.
            case CameraClearFlags::Skybox:
                // Without a skybox nothing would cover the old colours, so the background colour
                // is used.
                glClear(settings.skybox ? GL_DEPTH_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                break;
            case CameraClearFlags::SolidColor: glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); break;
            case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
            case CameraClearFlags::Nothing: break;
        }

        // ---- meshes ----
        // The point lights nearest the camera.
        std::vector<const Light*> near = points;
        std::sort(near.begin(), near.end(), [&](const Light* a, const Light* b) {
            return glm::length(a->transform().position() - camPos) < glm::length(b->transform().position() - camPos);
        });
        // The sort put the nearest first, so the far ones are cut. Eight is what the uniform
        // arrays hold.
        if (near.size() > 8) near.resize(8);
        Impl::ViewUniforms& v = I.view;
        v = Impl::ViewUniforms{};
        // A new stamp for each camera makes every mesh program take these uniforms again at its
        // first use under it.
        v.stamp = ++I.viewCount;
        v.viewProj = viewProj;
        v.camPos = camPos;
        v.ambient = Vec3(settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b);
        // With no sun its colour stays zero and it adds no light.
        if (sun) {
            v.sunDir = glm::normalize(sun->transform().forward());
            v.sunColor = Vec3(sun->color.r, sun->color.g, sun->color.b) * sun->intensity;
        }
        v.toShadowMap = toShadowMap;
        v.pointCount = static_cast<int>(near.size());
        for (std::size_t i = 0; i < near.size(); ++i) {
            const Vec3 p = near[i]->transform().position();
            v.pointPos[i * 3] = p.x, v.pointPos[i * 3 + 1] = p.y, v.pointPos[i * 3 + 2] = p.z;
            // In linear terms, as the shader adds light up.
            for (int k = 0; k < 3; ++k) {
                // Reads r, g and b as an array, which relies on Color holding them as consecutive
                // floats.
                const float c = (&near[i]->color.r)[k] * near[i]->intensity;
                // Squaring stands in for the curve from display to linear values, and it squares
                // the intensity along with the colour: 0.5 at intensity 2 gives 1, at intensity 1
                // it gives 0.25.
                v.pointColor[i * 3 + k] = c * c;
            }
            v.pointRange[i] = near[i]->range;
        }
        v.fogColor = Vec3(settings.fogColor.r, settings.fogColor.g, settings.fogColor.b);
        v.fogParams = Vec3(settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);

        // What of the light reaches a renderer's bounds decides its program.
        auto programKey = [&](const Impl::Drawable& d, const Material& m) {
            const unsigned fog = static_cast<unsigned>(fogMode);
            // An unlit material takes no part of the light, so its variants differ by fog alone.
            if (m.unlit) return fog | kUnlit;
            unsigned key = fog;
            if (m.shininess > 0 && sun) key |= kSpecular;
            if (shadowMap && d.receiveShadows && onShadowMap(d.world.center, d.radius)) key |= kShadows;
            for (const Light* l : near)
                if (glm::length(l->transform().position() - d.world.center) < l->range + d.radius) {
                    key |= kPoints;
                    break;
                }
            return key;
        };

        const Frustum frustum(viewProj);
        // One mesh with one material, as seen by this camera. A renderer with several materials
        // gives an item for each, and all draw the whole mesh.
        struct Item {
            const Impl::Drawable* d;
            Impl::GpuMesh* gpu;  // the form drawn at this distance
            Material* mat;
            // For opaque items the distance to the nearest point of the box, for transparent ones
            // to its centre; the two lists are sorted apart.
            float dist;
            unsigned key;
        };
        const float lodScale = Impl::lodScale(*cam, static_cast<float>(vh));
        std::vector<Item> opaque, transparent;
        // Stands in where a renderer has no materials or an empty slot. It is shared by all
        // cameras, so such items can also be grouped as copies.
        static Material fallback("default");
        for (const Impl::Drawable& d : drawables) {
            if (!cam->seesLayer(d.layer)) continue;
            if (!frustum.sphereVisible(d.world.center, d.radius)) continue;
            const float nearest = distanceToBox(camPos, d.world);
            Impl::GpuMesh* gpu = I.meshAt(d, nearest * lodScale);
            if (!gpu) continue;
            if (d.materials->empty()) opaque.push_back({&d, gpu, &fallback, nearest, programKey(d, fallback)});
            for (const MaterialPtr& m : *d.materials) {
                Material* mat = m ? m.get() : &fallback;
                if (mat->transparent || mat->color.a < 0.999f)
                    transparent.push_back({&d, gpu, mat, glm::length(d.world.center - camPos), programKey(d, *mat)});
                else
                    opaque.push_back({&d, gpu, mat, nearest, programKey(d, *mat)});
            }
        }
        // Nearest first, so that the depth test turns away what they hide before it is shaded.
        std::stable_sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) { return a.dist < b.dist; });
        // Farthest first, since blending needs what lies behind to be on the screen already.
        std::stable_sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) { return a.dist > b.dist; });

        // Unit 2, as meshProgram set for uShadowMap. Unit 0 is made active again for the pictures
        // bound while drawing.
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_2D, I.shadowTex);
        glActiveTexture(GL_TEXTURE0);
        Impl::MeshProgram* current = nullptr;
        GLuint boundTex = 0, boundVao = 0;
        // 0 is no winding at all, so the first item sets the front face whatever was left before.
        GLenum frontFace = 0;
        // Makes the program, winding and material of an item current; answers the uniforms sent.
        auto prepare = [&](Impl::MeshProgram& p, const Item& it) {
            if (&p != current) {
                I.useMeshProgram(p);
                current = &p;
            }
            // A negative determinant means the matrix mirrors the mesh, which turns its triangles
            // round. Without the switch, culling would remove the visible side.
            const GLenum face = glm::determinant(glm::mat3(it.d->model)) < 0 ? GL_CCW : GL_CW;
            if (face != frontFace) glFrontFace(face);
            frontFace = face;
            int uniforms = 0;
            const Material& m = *it.mat;
            const Vec2 s = m.mainTextureScale(), o = m.mainTextureOffset();
            const Vec4 uv(s.x, s.y, o.x, o.y), color(m.color.r, m.color.g, m.color.b, m.color.a);
            // Compared with what this program was last sent, since uniforms stay with a program
            // when others are used in between.
            if (uv != p.sentUv) {
                glUniform4f(p.uv, uv.x, uv.y, uv.z, uv.w);
                p.sentUv = uv;
                ++uniforms;
            }
            if (color != p.sentColor) {
                glUniform4f(p.color, color.r, color.g, color.b, color.a);
                p.sentColor = color;
                ++uniforms;
            }
            if (m.shininess != p.sentShininess) {
                glUniform1f(p.shin, m.shininess);
                p.sentShininess = m.shininess;
                ++uniforms;
            }
            // An upload inside texture() binds as well, so the comparison and the bind come after
            // it.
            const GLuint tex = I.texture(m.mainTexture());
            if (tex != boundTex) {
                glBindTexture(GL_TEXTURE_2D, tex);
                ++stats_.textureSwitches;
            }
            boundTex = tex;
            if (it.gpu->vao != boundVao) glBindVertexArray(it.gpu->vao);
            boundVao = it.gpu->vao;
            return uniforms;
        };
        auto drawItem = [&](const Item& it, int& pass) {
            Impl::MeshProgram* prog = I.meshProgram(it.key);
            if (!prog) return;
            int uniforms = prepare(*prog, it);
            const Mat4& model = it.d->model;
            if (model != prog->sentModel) {
                // The inverse transpose keeps normals at right angles to their surface under
                // uneven scaling: a stretch by 2 along x halves the x part of the normal.
                const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
                glUniformMatrix4fv(prog->model, 1, GL_FALSE, glm::value_ptr(model));
                glUniformMatrix3fv(prog->normal, 1, GL_FALSE, glm::value_ptr(normal));
                prog->sentModel = model;
                uniforms += 2;
            }
            glDrawElements(GL_TRIANGLES, it.gpu->count, GL_UNSIGNED_INT, nullptr);
            I.countDraw(pass, it.gpu->count / 3, it.gpu->count, uniforms);
            ++stats_.meshes;
        };
        // Copies of one mesh with one material and program, each where its renderer stands, in one draw.
        auto drawInstances = [&](const std::vector<const Item*>& items, int& pass) {
            // The grouping below made mesh, material, key and mirroring equal for all items, so
            // the first can set up the state for the whole draw.
            const Item& first = *items.front();
            Impl::MeshProgram* prog = I.meshProgram(first.key | kInstanced);
            // Without the instanced variant the copies are drawn one by one, with the same picture
            // as a result.
            if (!prog) {
                for (const Item* it : items) drawItem(*it, pass);
                return;
            }
            const int uniforms = prepare(*prog, first);
            I.instances.clear();
            for (const Item* it : items) {
                InstanceData& d = I.instances.emplace_back();
                const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(it->d->model)));
                std::copy_n(glm::value_ptr(it->d->model), 16, d.model);
                std::copy_n(glm::value_ptr(normal), 9, d.normal);
            }
            glBindBuffer(GL_ARRAY_BUFFER, I.instanceVbo);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(I.instances.size() * sizeof(InstanceData)),
                         I.instances.data(), GL_STREAM_DRAW);
            const auto n = static_cast<GLsizei>(items.size());
            glDrawElementsInstanced(GL_TRIANGLES, first.gpu->count, GL_UNSIGNED_INT, nullptr, n);
            // The uniforms were sent once, while triangles and vertices count for each of the n
            // copies.
            I.countDraw(pass, first.gpu->count / 3 * n, first.gpu->count * n, uniforms);
            stats_.meshes += n;
        };
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        // Copies of a mesh with the same material and program are drawn together where the nearest comes.
        struct CopyKey {
            const Impl::GpuMesh* gpu;
            const Material* mat;
            unsigned key;
            // The front face is set once for a draw, so mirrored and unmirrored copies can't share
            // one.
            bool mirrored;
            bool operator==(const CopyKey& o) const {
                return gpu == o.gpu && mat == o.mat && key == o.key && mirrored == o.mirrored;
            }
        };
        struct CopyHash {
            std::size_t operator()(const CopyKey& k) const {
                // Keys that collide here only cost a little time; operator== decides whether two
                // are the same.
                return std::hash<const void*>()(k.gpu) ^ (std::hash<const void*>()(k.mat) << 1) ^ (k.key << 2) ^ k.mirrored;
            }
        };
        std::unordered_map<CopyKey, std::size_t, CopyHash> copyOf;
        // Holds pointers into `opaque`, which must not grow or be sorted again while they are in
        // use.
        std::vector<std::vector<const Item*>> draws;
        // The list runs nearest first, so a group takes the place of its nearest copy.
        for (const Item& it : opaque) {
            const CopyKey k{it.gpu, it.mat, it.key, glm::determinant(glm::mat3(it.d->model)) < 0};
            auto [at, fresh] = copyOf.emplace(k, draws.size());
            if (fresh) draws.emplace_back();
            draws[at->second].push_back(&it);
        }
        for (const auto& d : draws) {
            if (d.size() == 1)
                drawItem(*d.front(), stats_.opaqueDraws);
            else
                drawInstances(d, stats_.opaqueDraws);
        }

        // ---- the sky, after the opaque meshes: only where they left the far plane ----
        if (cam->clearFlags == CameraClearFlags::Skybox && settings.skybox)
            I.drawSky(*settings.skybox, skyCube, *cam, static_cast<float>(vw) / static_cast<float>(vh));

        // ---- blob shadows under the casters ----
        I.flatState(viewProj, fogMode, &settings, camPos);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Colour is blended as usual, but alpha adds up with a factor of one, so the alpha of the
        // target isn't lowered by half-clear layers.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Off from here until after the last transparent draw: these layers test depth against the
        // opaque meshes but don't hide one another.
        glDepthMask(GL_FALSE);
        glEnable(GL_POLYGON_OFFSET_FILL);
        // A negative offset pulls the blobs towards the camera, so they win the depth test against
        // the ground they lie on.
        glPolygonOffset(-1, -1);
        if (sun && sun->shadows != LightShadows::None) {
            const Vec3 dir = glm::normalize(sun->transform().forward());
            auto blob = [&](const Bounds& lb, const Mat4& m, const Bounds& world) {
                if (inShadowMap(world.center)) return;
                const float grow = 1.35f;
                // The middle of the underside of the mesh's own box, so the blob turns and scales
                // with the model.
                const Vec3 c(lb.center.x, lb.min().y, lb.center.z);
                const float ex = lb.extents.x * grow, ez = lb.extents.z * grow;
                std::array<Vec3, 4> p = {Vec3(c.x - ex, c.y, c.z + ez), Vec3(c.x + ex, c.y, c.z + ez),
                                         Vec3(c.x + ex, c.y, c.z - ez), Vec3(c.x - ex, c.y, c.z - ez)};
                // The blob falls away from the light, further for taller casters and a lower sun.
                const float height = world.extents.y * 2;
                // A caster 2 m tall under a light along (0.6, -0.8, 0) moves its blob 0.6 / 0.8 x
                // 0.7 = 0.525 m. The floor of 0.5 keeps a sun near the horizon from throwing it
                // far off.
                const Vec3 shift = Vec3(dir.x, 0, dir.z) / std::max(-dir.y, 0.5f) * (height * 0.35f);
                for (Vec3& q : p) q = Vec3(m * Vec4(q, 1)) + shift + Vec3(0, 0.03f, 0);
                I.quad(p, {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}, Color(0, 0, 0, 0.6f), I.blobTex, 0);
            };
            // Only opaque items that this camera sees cast a blob; the transparent list isn't
            // visited.
            for (const Item& it : opaque) {
                const Impl::Drawable& d = *it.d;
                // One blob a renderer, with its first material.
                if (d.shadow != ShadowForm::MapAndBlob ||
                    it.mat != (d.materials->empty() ? &fallback : d.materials->front().get()))
                    continue;
                if (!d.batch) {
                    blob(d.gpu->local, d.model, d.world);
                    continue;
                }
                // As if drawn alone: only the members in view.
                for (const StaticBatcher::Member& m : d.batch->members) {
                    // Each member keeps its own box and matrix, so it gets a blob of its own size
                    // and not one for the whole batch.
                    const Bounds world = transformBounds(m.local, m.model);
                    if (frustum.sphereVisible(world.center, glm::length(world.extents))) blob(m.local, m.model, world);
                }
            }
        }
        // The quads reach GL only now, so this has to come before the polygon offset is turned
        // off.
        I.flush();
        glDisable(GL_POLYGON_OFFSET_FILL);

        // ---- transparent meshes, back to front ----
        if (!transparent.empty()) {
            // Forgetting what was bound makes prepare() set it all again; otherwise it would trust
            // bindings that flush() has replaced.
            current = nullptr;  // the blobs' program, picture and vertices came between
            boundTex = boundVao = 0;
            glEnable(GL_CULL_FACE);
            // One at a time, since grouping copies would break the order from back to front.
            for (const Item& it : transparent) drawItem(it, stats_.transparentDraws);
            glDisable(GL_CULL_FACE);
        }
        glFrontFace(GL_CW);

        // ---- particles: squares facing the camera ----
        I.flatState(viewProj, fogMode, &settings, camPos);
        const Vec3 right = cam->transform().right(), up = cam->transform().up();
        for (ParticleEmitter* e : emitters) {
            if (!cam->seesLayer(e->object().layer())) continue;
            const GLuint tex = e->texture ? I.texture(e->texture) : I.dotTex;
            for (const Particle& p : e->particles()) {
                // Half the size along the camera's own axes, so a particle of size 2 reaches 1 to
                // each side of its position and faces the view.
                const Vec3 rx = right * (p.size * 0.5f), uy = up * (p.size * 0.5f);
                I.quad({p.position - rx + uy, p.position + rx + uy, p.position + rx - uy, p.position - rx - uy},
                       {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}, clamp01(p.color), tex, 0);
            }
        }
        // Particles of emitters that share a texture went into one batch; the last one is still
        // waiting here.
        I.flush();

        // ---- development lines ----
        if (devView_ && !debug::lines().empty()) {
            I.flatState(viewProj, 0, nullptr, camPos);
            // The lines show through everything in front of them. The mesh pass of the next camera
            // turns the depth test on again.
            glDisable(GL_DEPTH_TEST);
            I.use(I.whiteTex, kModeSolid, GL_LINES);
            // These vertices go straight into the batch and not through quad(), so the mode bit
            // has to be set by hand or the program would lack the solid colour path.
            I.batchModes |= 1u << kModeSolid;
            for (const DebugLine& l : debug::lines()) {
                const Color c = clamp01(l.color);
                I.batch.push_back(FlatVertex{l.from.x, l.from.y, l.from.z, 0, 0, c.r, c.g, c.b, c.a, 2});
                I.batch.push_back(FlatVertex{l.to.x, l.to.y, l.to.z, 0, 0, c.r, c.g, c.b, c.a, 2});
            }
            I.flush();
            // Puts the batch back to triangles; it is empty at this point, so nothing is drawn.
            I.use(I.whiteTex, kModeSolid, GL_TRIANGLES);
        }
        // The next camera's depth clear needs depth writes to be on.
        glDepthMask(GL_TRUE);
    }
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width_, height_);
}

void Renderer::drawScreenLayer(Scene& scene) {
    Impl& I = *impl_;
    clearScreen();
    // A picture or a text, with just one of the two pointers set, so that both kinds can be sorted
    // and drawn in one list.
    struct Element {
        int layer;
        ScreenTexture* tex;
        ScreenText* text;
        std::pair<std::size_t, std::size_t> order{};  // of its object, then of the component on it
    };
    std::vector<Element> elements;
    for (ScreenTexture* t : scene.findComponents<ScreenTexture>())
        if (t->enabled()) elements.push_back({t->layer(), t, nullptr});
    for (ScreenText* x : scene.findComponents<ScreenText>())
        if (x->enabled()) elements.push_back({x->layer(), nullptr, x});
    // Within a layer, in the order of the objects and their components (what the scene's order of creation says).
    std::unordered_map<const Object*, std::size_t> owners;
    // Collects only the objects that own an element; a single walk over the scene then numbers
    // them in order.
    for (const Element& e : elements) owners.emplace(e.tex ? &e.tex->object() : &e.text->object(), 0);
    std::size_t n = 0;
    for (const Object* o : scene.objects()) {
        auto it = owners.find(o);
        if (it != owners.end()) it->second = n++;
    }
    for (Element& e : elements) {
        const Component* c = e.tex ? static_cast<const Component*>(e.tex) : e.text;
        const auto& on = c->object().components();
        const auto at = std::find_if(on.begin(), on.end(), [c](const auto& p) { return p.get() == c; });
        // Pairs compare by the object first: (1, 3) comes before (2, 0), so all elements of one
        // object stay together within a layer.
        e.order = {owners[&c->object()], static_cast<std::size_t>(at - on.begin())};
    }
    std::sort(elements.begin(), elements.end(), [](const Element& a, const Element& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const float H = static_cast<float>(height_);
    // Pixel units with the origin at the top left and y downwards, without fog.
    I.flatState(glm::ortho(0.0f, static_cast<float>(width_), H, 0.0f, -1.0f, 1.0f), 0, nullptr, Vec3(0));
    for (const Element& e : elements) {
        if (e.tex) {
            const Rect r = e.tex->screenRect();
            const Color& t = e.tex->color;
            // The tint: 0.5 leaves the picture as it is; no picture: the tint itself.
            // The shader clamps the product, so a channel above 0.5 can brighten a dark picture.
            const Color c = e.tex->texture ? Color(t.r * 2, t.g * 2, t.b * 2, t.a * 2) : clamp01(t);
            // The screen rectangle counts y from the bottom and quad2d from the top. On a screen
            // 720 high, y = 10 with height 50 starts at 720 - 60 = 660.
            if (e.tex->texture)
                I.quad2d(Rect{r.x, H - (r.y + r.h), r.w, r.h}, Rect{0, 0, 1, 1}, c, I.texture(e.tex->texture), kModePicture);
            else
                I.quad2d(Rect{r.x, H - (r.y + r.h), r.w, r.h}, Rect{0, 0, 1, 1}, c, I.whiteTex, kModeSolid);
            ++stats_.screenTextures;
        } else {
            ScreenText& st = *e.text;
            if (st.fontSize <= 0 || st.text.empty()) continue;
            const auto runs = parseMarkup(st.text, st.color, st.richText);
            const Vec2 anchor = st.anchorPoint();
            const int screenH = height_;
            // A wrap width of 0 means no wrapping, so the block is placed by its measured size.
            I.text(runs, st.fontSize, st.alignment, st.lineSpacing, 0.0f,
                   [&](float w, float h) { return anchoredTopLeft(anchor, st.anchor, w, h, screenH); }, nullptr);
            ++stats_.screenTexts;
        }
    }
    // Draws the rest here, so that nothing waits in the batch when another pass changes the GL
    // state.
    I.flush();
}

// Draws the commands in the order given, so later ones lie on top. Rectangles, pictures and texts
// share batches until the picture changes.
void Renderer::drawGui(const std::vector<GuiDrawCommand>& commands) {
    Impl& I = *impl_;
    clearScreen();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    I.flatState(glm::ortho(0.0f, static_cast<float>(width_), static_cast<float>(height_), 0.0f, -1.0f, 1.0f), 0,
                nullptr, Vec3(0));
    for (const GuiDrawCommand& cmd : commands) {
        // Most of the work for an untransformed command is saved by passing no matrix, which
        // quad2d() and text() read as the identity.
        const bool identity = cmd.matrix == Mat4(1.0f);
        const Mat4* m = identity ? nullptr : &cmd.matrix;
        switch (cmd.kind) {
            case GuiDrawCommand::Kind::Rect:
                I.quad2d(cmd.rect, Rect{0, 0, 1, 1}, clamp01(cmd.color), I.whiteTex, kModeSolid, m);
                break;
            case GuiDrawCommand::Kind::Texture:
                I.quad2d(cmd.rect, cmd.uv, clamp01(cmd.color), I.texture(cmd.texture), 0, m);
                break;
            case GuiDrawCommand::Kind::Text: {
                const auto runs = parseMarkup(cmd.text, cmd.color, cmd.richText);
                const Rect r = cmd.rect;
                const int row = rowOf(cmd.alignment);
                const TextAlignment align = alignmentOf(cmd.alignment);
                // At least 1 when wrapping is on, because a width of 0 would turn wrapping off.
                I.text(runs, cmd.fontSize, align, 1.0f, cmd.wordWrap ? std::max(r.w, 1.0f) : 0.0f,
                       [&](float w, float h) {
                           float x = r.x, y = r.y;
                           // In a rectangle 200 wide, a text of 80 moves by 60 when centred and by
                           // 120 when set to the right. A text larger than the rectangle gets a
                           // negative shift and sticks out.
                           if (align == TextAlignment::Center) x += (r.w - w) * 0.5f;
                           if (align == TextAlignment::Right) x += r.w - w;
                           if (row == 1) y += (r.h - h) * 0.5f;
                           if (row == 2) y += r.h - h;
                           return Vec2(x, y);
                       },
                       m);
                break;
            }
        }
        ++stats_.guiCommands;
    }
    I.flush();
}

// Reads the frame back from GL. The rows come bottom first, the order GL uses.
Texture Renderer::readPixels() {
    // What is still in the batch belongs to the picture, so it is drawn before the pixels are
    // read.
    impl_->flush();
    Texture t;
    t.name = "frame";
    t.width = width_;
    t.height = height_;
    t.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
    // Rows without padding, to match the size the vector was given.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, t.pixels.data());
    for (std::size_t i = 3; i < t.pixels.size(); i += 4) t.pixels[i] = 255;  // a screenshot is opaque
    return t;
}

}  // namespace eng
