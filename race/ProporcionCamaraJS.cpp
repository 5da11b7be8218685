/*
 * Compares the screen's shape with 16:9 at creation and narrows the camera's viewport if side bars
 * are wanted.
 */
#include "race/ProporcionCamaraJS.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"

void AspectRatioCamaraJS::onCreate() {
    camara = object().getComponent<eng::Camera>();
    targetaspect = 1.7777778f;
    const float alto = static_cast<float>(eng::Screen::height());
    windowaspect = alto > 0 ? static_cast<float>(eng::Screen::width()) / alto : targetaspect;
    if (windowaspect > kAspectoMaximoSinFranjas) colocar_franjas_laterales = true;
    scalewidth = windowaspect / targetaspect;
    if (!colocar_franjas_laterales || !camara) return;
    // 2400 x 1080 gives scalewidth 1.25, so the picture is 0.8 wide and starts at 0.1.
    rect_camara = eng::Rect{(1 - 1 / scalewidth) / 2, 0, 1 / scalewidth, 1};
    camara->rect = rect_camara;
}
