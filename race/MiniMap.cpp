/*
 * Places the minimap camera's viewport and sets its projection once, at start.
 */
#include "race/MiniMap.h"

#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"

using A = AjustesMiniMap;

// The size follows the width alone: 1920 x 1080 gives h = 192, w = 288, x = 816 and y = 734.4.
eng::Rect MiniMap::Rectangulo(float W, float H) {
    const float h = A::kAlto * W;
    const float w = A::kProporcion * h;
    return {W * 0.5f - w * 0.5f, H - A::kBajoBorde * h, w, h};
}

void MiniMap::onStart() {
    rect_camera = Rectangulo(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
    if (!camara) return;
    camara->setPixelRect(rect_camera);
    camara->orthographic = true;
    camara->orthographicSize = A::kTamanoOrtografico;
    camara->farClipPlane = A::kLejania;
    camara->nearClipPlane = A::kCercania;
}
