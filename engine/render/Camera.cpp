/*
 * Maps between the world, camera space and screen pixels, and finds the scene's cameras. pixelRect
 * is the base: aspect, and through it the projection, and both directions of the screen mapping
 * are computed from it, so they agree on the same cut viewport. worldToCameraMatrix supplies the
 * other half from the object's transform. Nothing is cached, so a changed field or screen size
 * counts from the next call.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"

namespace eng {

Rect Camera::pixelRect() const {
    const float W = static_cast<float>(Screen::width());
    const float H = static_cast<float>(Screen::height());
    // The viewport is cut to the screen.
    const float x0 = std::clamp(rect.x, 0.0f, 1.0f), x1 = std::clamp(rect.x + rect.w, 0.0f, 1.0f);
    const float y0 = std::clamp(rect.y, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.h, 0.0f, 1.0f);
    return Rect{x0 * W, y0 * H, std::max(0.0f, x1 - x0) * W, std::max(0.0f, y1 - y0) * H};
}

void Camera::setPixelRect(const Rect& px) {
    const float W = static_cast<float>(Screen::width());
    const float H = static_cast<float>(Screen::height());
    // Without a screen size there is nothing to divide by, so the old viewport stays.
    if (W <= 0 || H <= 0) return;
    rect = Rect{px.x / W, px.y / H, px.w / W, px.h / H};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    return (r.w > 0 && r.h > 0) ? r.w / r.h : 1.0f;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    // The object's scale is left out, so that z in camera space remains a distance in world units.
    Mat4 camToWorld = glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(camToWorld);
}

Mat4 Camera::projectionMatrix(float a) const {
    // A near plane at 0 would ruin perspective depth, and equal planes would divide by zero. These
    // limits apply to the orthographic case too.
    const float n = std::max(nearClipPlane, 1e-4f);
    const float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        const float s = orthographicSize;
        // The _NO variants give clip z from -1 to 1, which screenPointToRay and Frustum count on.
        return glm::orthoLH_NO(-s * a, s * a, -s, s, n, f);
    }
    const float fov = std::clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad;
    return glm::perspectiveLH_NO(fov, a, n, f);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec4 cam = worldToCameraMatrix() * Vec4(world, 1);
    const Vec4 clip = projectionMatrix() * cam;
    float w = clip.w;
    // A point in the camera's own plane has w = 0. The tiny substitute keeps the sign, so a point
    // just behind stays mirrored.
    if (std::fabs(w) < 1e-7f) w = std::signbit(w) ? -1e-7f : 1e-7f;
    const Rect r = pixelRect();
    const float nx = clip.x / w, ny = clip.y / w;
    return Vec3(r.x + (nx * 0.5f + 0.5f) * r.w, r.y + (ny * 0.5f + 0.5f) * r.h, cam.z);
}

namespace {
// Undoes the mapping at the end of worldToScreenPoint; an empty viewport gives 0, its centre,
// instead of a division by zero.
Vec2 toNdc(const Rect& r, const Vec2& screen) {
    return Vec2(r.w > 0 ? (screen.x - r.x) / r.w * 2.0f - 1.0f : 0.0f,
                r.h > 0 ? (screen.y - r.y) / r.h * 2.0f - 1.0f : 0.0f);
}
}  // namespace

Ray Camera::screenPointToRay(const Vec2& screen) const {
    const Vec2 ndc = toNdc(pixelRect(), screen);
    const Mat4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
    // Carries the pixel's points on the near (-1) and far (1) planes back to the world; the ray
    // runs from the first to the second.
    Vec4 nearP = inv * Vec4(ndc, -1, 1);
    Vec4 farP = inv * Vec4(ndc, 1, 1);
    Vec3 a = Vec3(nearP) / nearP.w, b = Vec3(farP) / farP.w;
    Ray ray;
    ray.origin = a;
    Vec3 d = b - a;
    float len = glm::length(d);
    ray.direction = len > 0 ? d / len : transform().forward();
    return ray;
}

Vec3 Camera::screenToWorldPoint(const Vec3& screen) const {
    const Vec2 ndc = toNdc(pixelRect(), Vec2(screen));
    const float a = aspect();
    Vec3 local;
    if (orthographic) {
        local = Vec3(ndc.x * orthographicSize * a, ndc.y * orthographicSize, screen.z);
    } else {
        // Uses the same clamp as projectionMatrix, so the two mappings match. At 90 degrees t is
        // 1: with z = 10, aspect 2 and ndc.x = 0.5, local x is 10.
        const float t = std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * kDeg2Rad * 0.5f);
        local = Vec3(ndc.x * screen.z * t * a, ndc.y * screen.z * t, screen.z);
    }
    return Vec3(glm::inverse(worldToCameraMatrix()) * Vec4(local, 1));
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    Engine* e = Engine::currentOrNull();
    if (!e) return out;
    for (Camera* c : e->scene().findComponents<Camera>())
        if (c->enabled()) out.push_back(c);
    // A plain sort could swap cameras of equal depth.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    Engine* e = Engine::currentOrNull();
    if (!e) return nullptr;
    Camera* first = nullptr;
    for (Camera* c : e->scene().findComponents<Camera>()) {
        if (!c->enabled()) continue;
        if (c->object().compareTag("MainCamera")) return c;
        if (!first) first = c;
    }
    return first;
}

}  // namespace eng
