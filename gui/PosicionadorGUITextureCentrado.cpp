/*
 * Splits the spare height evenly: a 120 high texture on a 720 high screen gets y 300, and a taller
 * one than the screen a negative y.
 */
#include "gui/PosicionadorGUITextureCentrado.h"

#include "engine/core/Object.h"
#include "gui/Referencias.h"

void PosicionadorGUITextureCentrado::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenTexture>()) este_guitexture = t->handle<eng::ScreenTexture>();
    if (auto* t = gui::Requerido(este_guitexture, "este_guitexture", *this))
        t->pixelInset.y = (gui::AltoPantalla() - t->pixelInset.h) * 0.5f;
}
