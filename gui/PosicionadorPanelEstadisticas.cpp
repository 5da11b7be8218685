/*
 * Stacks four backgrounds downward, one unit of 1 % of the screen height apart, each placed from
 * the one before it.
 */
#include "gui/PosicionadorPanelEstadisticas.h"

#include <string>

#include "gui/Referencias.h"

void PosicionadorPanelEstadisticas::onCreate() {
    const float H = gui::AltoPantalla();
    const float u = 0.01f * H;
    const eng::Handle<eng::ScreenTexture>* h[4] = {&fondo_generico_0, &fondo_generico_1, &fondo_generico_2,
                                                   &fondo_generico_3};
    eng::ScreenTexture* G[4];
    for (int i = 0; i < 4; ++i) G[i] = gui::Requerido(*h[i], "fondo_generico_" + std::to_string(i), *this);
    // With H = 1000 and panels 100 high, the bottom edges fall at 610, 500, 390 and 280.
    if (G[0]) G[0]->pixelInset.y = 0.5f * H + G[0]->pixelInset.h + u;
    for (int i = 1; i < 4; ++i)  // each below the one above it
        if (G[i] && G[i - 1]) G[i]->pixelInset.y = G[i - 1]->pixelInset.y - G[i]->pixelInset.h - u;
}
