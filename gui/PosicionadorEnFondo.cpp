/*
 * Turns an anchor on a rectangle into pixels and gives that point to the texture and the text of
 * its own object; the flag picks which of the two callbacks does it.
 */
#include "gui/PosicionadorEnFondo.h"

#include "engine/core/Object.h"
#include "gui/Referencias.h"

// Both offsets scale with W: x 100, w 400, ancla_x 0.5 and dx 0.01 at W 1000 give 310.
eng::Vec2 PosicionadorEnFondo::Punto(const eng::Rect& base, float ancla_x, float ancla_y, float dx, float dy, float W) {
    return {base.x + ancla_x * base.w + dx * W, base.y + ancla_y * base.h + dy * W};
}

void PosicionadorEnFondo::onCreate() {
    if (!antes_del_primer_fotograma) Colocar();
}

void PosicionadorEnFondo::onStart() {
    if (antes_del_primer_fotograma) Colocar();
}

void PosicionadorEnFondo::Colocar() {
    const float W = gui::AnchoPantalla();
    eng::Rect base{0, 0, W, gui::AltoPantalla()};
    if (const eng::ScreenTexture* f = fondo.get()) base = f->pixelInset;
    const eng::Vec2 p = Punto(base, ancla_x, ancla_y, desplazamiento_x, desplazamiento_y, W);
    if (auto* t = object().getComponent<eng::ScreenTexture>()) {
        t->pixelInset.x = p.x;
        t->pixelInset.y = p.y;
    }
    if (auto* t = object().getComponent<eng::ScreenText>()) t->pixelOffset = p;
}
