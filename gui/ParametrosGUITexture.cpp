/*
 * Looks up the texture on its own object, then writes its layer and pixel rectangle from the
 * stored fractions.
 */
#include "gui/ParametrosGUITexture.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "gui/Referencias.h"

void ParametrosGUITexture::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenTexture>()) este_guitexture = t->handle<eng::ScreenTexture>();
    SituarGUITexture();
}

void ParametrosGUITexture::SituarGUITexture() {
    eng::ScreenTexture* t = gui::Requerido(este_guitexture, "este_guitexture", *this);
    if (!t) return;
    transform().setLocalPosition(eng::Vec3(0, 0, static_cast<float>(posicion_z)));
    transform().setLocalScale(eng::Vec3(0, 0, 0));
    t->pixelInset.w = escala_x * gui::AnchoPantalla();
    // Height scales with the width too: 0.2 by 0.1 on a 1000 x 600 screen gives 200 x 100 pixels.
    t->pixelInset.h = escala_y * gui::AnchoPantalla();
    t->pixelInset.x = posicion_x * gui::AnchoPantalla();
    t->pixelInset.y = posicion_y * gui::AltoPantalla();
}
