/*
 * Computes pixel geometry for screen elements from their object's world transform and the current
 * engine's screen size, both read again on each call.
 */
#include "engine/screen/ScreenElements.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace eng {

// Zero with no current engine; the fractions below then drop out and the pixel values alone
// remain.
int Screen::width() {
    Engine* e = Engine::currentOrNull();
    return e ? e->screenWidth() : 0;
}
int Screen::height() {
    Engine* e = Engine::currentOrNull();
    return e ? e->screenHeight() : 0;
}

namespace {
// Halves round away from zero: 2.5 gives 3, -2.5 gives -3.
int layerOf(const Transform& t) { return static_cast<int>(std::lround(t.position().z)); }
}  // namespace

Rect ScreenTexture::screenRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    Vec3 p = transform().position();
    Vec3 s = transform().lossyScale();
    return Rect{p.x * w + pixelInset.x, p.y * h + pixelInset.y, pixelInset.w + s.x * w, pixelInset.h + s.y * h};
}

int ScreenTexture::layer() const { return layerOf(transform()); }

bool ScreenTexture::hitTest(const Vec2& pt) const {
    Rect r = screenRect();
    // A negative size extends left or down from the origin: x 100 with w -30 covers 70 up to, not
    // including, 100. A zero size contains no point.
    float x0 = r.w >= 0 ? r.x : r.x + r.w, x1 = r.w >= 0 ? r.x + r.w : r.x;
    float y0 = r.h >= 0 ? r.y : r.y + r.h, y1 = r.h >= 0 ? r.y + r.h : r.y;
    return pt.x >= x0 && pt.x < x1 && pt.y >= y0 && pt.y < y1;
}

Vec2 ScreenText::anchorPoint() const {
    Vec3 p = transform().position();
    return Vec2(p.x * static_cast<float>(Screen::width()) + pixelOffset.x,
                p.y * static_cast<float>(Screen::height()) + pixelOffset.y);
}

int ScreenText::layer() const { return layerOf(transform()); }

}  // namespace eng
