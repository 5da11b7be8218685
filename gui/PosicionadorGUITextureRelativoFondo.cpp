/*
 * Splits the height difference evenly: a texture 50 high on a background at 100 and 80 high gets y
 * 115. Both references are needed to move it.
 */
#include "gui/PosicionadorGUITextureRelativoFondo.h"

#include "engine/core/Object.h"
#include "gui/Referencias.h"

void PosicionadorGUITextureRelativoFondo::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenTexture>()) este_guitexture = t->handle<eng::ScreenTexture>();
    auto* t = gui::Requerido(este_guitexture, "este_guitexture", *this);
    auto* f = gui::Requerido(fondo_guitexture, "fondo_guitexture", *this);
    if (t && f) t->pixelInset.y = f->pixelInset.y + (f->pixelInset.h - t->pixelInset.h) * 0.5f;
}
