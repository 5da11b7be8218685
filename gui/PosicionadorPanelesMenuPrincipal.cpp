/*
 * Aligns a button and a text background to each of three panels, whose own positions are read and
 * left as they are.
 */
#include "gui/PosicionadorPanelesMenuPrincipal.h"

#include <string>

#include "gui/Referencias.h"

void PosicionadorPanelesMenuPrincipal::onCreate() {
    const float u = 0.01f * gui::AltoPantalla();
    const eng::Handle<eng::ScreenTexture>* paneles[3][3] = {
        {&fondo_0, &boton_0, &fondo_texto_0}, {&fondo_1, &boton_1, &fondo_texto_1}, {&fondo_2, &boton_2, &fondo_texto_2}};
    for (int k = 0; k < 3; ++k) {
        const std::string n = std::to_string(k);
        auto* fondo = gui::Requerido(*paneles[k][0], "fondo_" + n, *this);
        auto* boton = gui::Requerido(*paneles[k][1], "boton_" + n, *this);
        auto* texto = gui::Requerido(*paneles[k][2], "fondo_texto_" + n, *this);
        // A missing panel skips only its own group, after its button and text have been looked up
        // and reported if absent.
        if (!fondo) continue;
        if (boton) boton->pixelInset.y = fondo->pixelInset.y + u;
        if (texto) texto->pixelInset.y = fondo->pixelInset.y + fondo->pixelInset.h - texto->pixelInset.h;
    }
}
