/*
 * Takes its own texture as the background, then aligns button, background and label in that order.
 */
#include "gui/PosicionadorFondoTextoBoton.h"

#include "engine/core/Object.h"
#include "gui/Referencias.h"

void PosicionadorFondoTextoBoton::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenTexture>()) este_guietxture = t->handle<eng::ScreenTexture>();
    auto* fondo = gui::Requerido(este_guietxture, "este_guietxture", *this);
    auto* b = gui::Requerido(boton, "boton", *this);
    auto* label = gui::Requerido(texto, "texto", *this);
    if (!fondo) return;
    // Without a button the background keeps its y, and the label is still centred on it.
    if (b) fondo->pixelInset.y = b->pixelInset.y;
    if (label) label->pixelOffset.y = fondo->pixelInset.y + fondo->pixelInset.h * 0.5f;
}
