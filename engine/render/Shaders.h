#pragma once
// The renderer's shader set (GLSL 3.30 core).

namespace eng::shaders {

// With INSTANCED defined, each instance brings its own model and normal
// matrices as vertex attributes: one draw shows every copy of a mesh.
inline constexpr const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
#ifdef INSTANCED
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix;
#define uModel aModel
#define uNormalMatrix aNormalMatrix
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
#endif
uniform mat4 uViewProj;
uniform vec4 uUvTransform;  // scale.xy, offset.zw
uniform mat4 uShadowMatrix; // world to the shadow map's [0, 1] cube
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vShadow = (uShadowMatrix * world).xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uViewProj * world;
}
)";

// The fog both world programs share, put after their defines: one of
// FOG_LINEAR / FOG_EXP / FOG_EXP2 gives HAS_FOG and applyFog.
inline constexpr const char* kFogPart = R"(uniform vec3 uFogColor;
uniform vec3 uFogParams;   // density, start, end
#if defined(FOG_LINEAR) || defined(FOG_EXP) || defined(FOG_EXP2)
#define HAS_FOG
vec3 applyFog(vec3 rgb, float dist) {
#if defined(FOG_LINEAR)
    float span = uFogParams.z - uFogParams.y;
    float f = span > 0.0 ? (dist - uFogParams.y) / span : (dist >= uFogParams.z ? 1.0 : 0.0);
#elif defined(FOG_EXP)
    float f = 1.0 - exp(-uFogParams.x * dist);
#else
    float k = uFogParams.x * dist;
    float f = 1.0 - exp(-k * k);
#endif
    return mix(rgb, uFogColor, clamp(f, 0.0, 1.0));
}
#endif
)";

// Compiled per use with some of these defined after the version line: UNLIT,
// SHADOWS (the sun's shadow map covers the object), SPECULAR, POINT_LIGHTS,
// FOG_LINEAR / FOG_EXP / FOG_EXP2. The software renderer runs every branch of
// an `if` for every pixel, even on a uniform, so what an object doesn't use is
// left out of its program rather than switched off.
inline constexpr const char* kMeshFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
out vec4 fragColor;
uniform sampler2D uTex;
uniform sampler2DShadow uShadowMap;
uniform vec4 uColor;
uniform float uShininess;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform vec3 uSunDir;      // direction the light travels
uniform vec3 uSunColor;    // colour x intensity, 0 when there is no sun
uniform int uPointCount;
uniform vec3 uPointPos[8];
uniform vec3 uPointColor[8];
uniform float uPointRange[8];
// Light is added up in linear terms: colours are squared on the way in and
// the sum's square root is written (close enough to sRGB at a fraction of
// the software renderer's cost of pow).
void main() {
    vec4 base = texture(uTex, vUv) * uColor;
    vec3 rgb = base.rgb;
#ifndef UNLIT
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec3 light = uAmbient * uAmbient;
    float d = max(dot(n, -uSunDir), 0.0);
#ifdef SHADOWS
    // Faded out towards the map's edges, clamped so that a point off the map reads as lit.
    vec2 edge = min(vShadow.xy, 1.0 - vShadow.xy);
    float fade = clamp(min(edge.x, edge.y) * 12.0, 0.0, 1.0) * float(vShadow.z < 1.0);
    d *= mix(1.0, texture(uShadowMap, clamp(vShadow, 0.0, 1.0)), fade);
#endif
    light += uSunColor * uSunColor * d;
#ifdef POINT_LIGHTS
    for (int i = 0; i < uPointCount; ++i) {
        vec3 L = uPointPos[i] - vWorld;
        float dist = length(L);
        float fall = clamp(1.0 - dist / max(uPointRange[i], 0.001), 0.0, 1.0);
        light += uPointColor[i] * max(dot(n, L / max(dist, 1e-4)), 0.0) * fall * fall;
    }
#endif
    rgb = sqrt(rgb * rgb * light);
#ifdef SPECULAR
    vec3 h = normalize(normalize(uCameraPos - vWorld) - uSunDir);
    rgb += uSunColor * (pow(max(dot(n, h), 0.0), uShininess) * float(d > 0.0));
#endif
#endif
#ifdef HAS_FOG
    rgb = applyFog(rgb, length(uCameraPos - vWorld));
#endif
    fragColor = vec4(rgb, base.a);
}
)";

// Depth only, from the sun: the shadow casters around the view (with
// INSTANCED, uMvp is the sun's view-projection and each copy brings its model).
inline constexpr const char* kShadowVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
uniform mat4 uMvp;
#ifdef INSTANCED
layout(location = 3) in mat4 aModel;
void main() { gl_Position = uMvp * (aModel * vec4(aPos, 1.0)); }
#else
void main() { gl_Position = uMvp * vec4(aPos, 1.0); }
#endif
)";

inline constexpr const char* kShadowFragment = R"(#version 330 core
void main() {}
)";

// A triangle over the whole viewport at the far plane. The view direction is
// linear across the screen (uRayBasis x (ndc, 1)), so it is made per vertex.
inline constexpr const char* kSkyVertex = R"(#version 330 core
uniform mat3 uRayBasis;
noperspective out vec3 vDir;
void main() {
    vec2 p = vec2((gl_VertexID == 1) ? 3.0 : -1.0, (gl_VertexID == 2) ? 3.0 : -1.0);
    vDir = uRayBasis * vec3(p, 1.0);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// With SKY_CUBE defined it only looks the cube up: a gradient sky is baked
// into a cube once (its clouds cost the software renderer dearly per pixel).
inline constexpr const char* kSkyFragment = R"(#version 330 core
noperspective in vec3 vDir;
out vec4 fragColor;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
uniform samplerCube uCube;
uniform vec4 uClouds;  // colour, and how much of the sky they cover (0: none)
float hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }
float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1.0, 0.0)), f.x), mix(hash(i + vec2(0.0, 1.0)), hash(i + vec2(1.0)), f.x), f.y);
}
void main() {
#ifdef SKY_CUBE
    fragColor = vec4(texture(uCube, vDir).rgb, 1.0);
#else
    vec3 dir = normalize(vDir);
    float t = dir.y;
    vec3 c = t >= 0.0 ? mix(uHorizon, uTop, sqrt(t)) : mix(uHorizon, uBottom, sqrt(-t));
    if (uClouds.a > 0.0 && t > 0.0) {
        // A layer of cloud overhead, seen flatter towards the horizon.
        vec2 p = dir.xz / (t + 0.12) * 1.6;
        float n = noise(p) * 0.62 + noise(p * 2.7 + 5.3) * 0.38;
        float d = smoothstep(1.0 - uClouds.a, 1.25 - uClouds.a, n) * smoothstep(0.0, 0.12, t);
        vec3 cloud = uClouds.rgb * (0.82 + 0.18 * noise(p * 5.0));
        c = mix(c, cloud, d * 0.92);
    }
    fragColor = vec4(c, 1.0);
#endif
}
)";

// Coloured, textured vertices: the screen layer, the GUI, particles, shadows
// and lines. Per vertex, mode 0 multiplies the picture, mode 1 takes the
// coverage of the glyph atlas as alpha and mode 2 is the colour alone, so that
// texts and solid rectangles join the batch of whatever picture is bound.
inline constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aMode;
uniform mat4 uMvp;
out vec2 vUv;
out vec4 vColor;
out vec3 vPos;
flat out int vMode;
void main() {
    vUv = aUv;
    vColor = aColor;
    vPos = aPos;
    vMode = int(aMode + 0.5);
    gl_Position = uMvp * vec4(aPos, 1.0);
}
)";

// Compiled without fog (the screen layer and the GUI) and with each of the
// mesh program's FOG_ defines (particles and shadows in the world), and with
// HAS_PICTURE, HAS_GLYPH and HAS_SOLID for the modes the batch holds, so that
// a batch looks up only the pictures it needs.
inline constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec3 vPos;
flat in int vMode;
out vec4 fragColor;
uniform sampler2D uTex;
uniform sampler2D uAtlas;
uniform vec3 uCameraPos;
void main() {
    vec4 c = vColor;
#if defined(HAS_PICTURE) && (defined(HAS_GLYPH) || defined(HAS_SOLID))
    if (vMode == 0) c *= texture(uTex, vUv);
#elif defined(HAS_PICTURE)
    c *= texture(uTex, vUv);
#endif
#if defined(HAS_GLYPH) && (defined(HAS_PICTURE) || defined(HAS_SOLID))
    if (vMode == 1) c.a *= texture(uAtlas, vUv).r;
#elif defined(HAS_GLYPH)
    c.a *= texture(uAtlas, vUv).r;
#endif
    c = clamp(c, 0.0, 1.0);
#ifdef HAS_FOG
    c.rgb = applyFog(c.rgb, length(uCameraPos - vPos));
#endif
    fragColor = c;
}
)";

}  // namespace eng::shaders
