/*
 * Fits a 16:9 viewport, centred, into the screen when the camera is created.
 */
#include "race/ProporcionCamara.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"

eng::Rect Aspecto16a9::Caja(float ancho, float alto) {
    if (!(ancho > 0) || !(alto > 0)) return eng::Rect{0, 0, 1, 1};
    // 1024 x 768 gives s = 0.75: full width, 0.75 of the height, starting at 0.125.
    const float s = (ancho / alto) / kAspecto;
    if (s < 1) return eng::Rect{0, (1 - s) / 2, 1, s};
    return eng::Rect{(1 - 1 / s) / 2, 0, 1 / s, 1};
}

void AspectRatioCamara::onCreate() {
    if (auto* camara = object().getComponent<eng::Camera>())
        camara->rect = Aspecto16a9::Caja(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
}
