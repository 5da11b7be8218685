#include "gui/PosicionadorPanelConfiguracionParrilla.h"

#include <string>

#include "gui/Referencias.h"

std::array<const PosicionadorPanelConfiguracionParrilla::Texturas*, PosicionadorPanelConfiguracionParrilla::kFilas>
PosicionadorPanelConfiguracionParrilla::Filas() const {
    return {&array_guitextures_colores_player_ia_0, &array_guitextures_colores_player_ia_1,
            &array_guitextures_colores_player_ia_2, &array_guitextures_colores_player_ia_3,
            &array_guitextures_colores_player_ia_4, &array_guitextures_colores_player_ia_5,
            &array_guitextures_colores_player_ia_6, &array_guitextures_colores_player_ia_7,
            &array_guitextures_colores_player_ia_8, &array_guitextures_colores_player_ia_9,
            &array_guitextures_colores_player_ia_10};
}

void PosicionadorPanelConfiguracionParrilla::onCreate() {
    const float H = gui::AltoPantalla();
    // Every element once, so that each missing one is reported once.
    const auto filas = Filas();
    std::array<std::array<eng::ScreenTexture*, kColumnas>, kFilas> muestra{};
    std::array<eng::ScreenTexture*, kFilas> etiqueta{};
    for (int k = 0; k < kFilas; ++k) {
        const std::string campo = "array_guitextures_colores_player_ia_" + std::to_string(k);
        for (int i = 0; i < kColumnas; ++i) muestra[k][i] = gui::RequeridoEn(*filas[k], i, campo, *this);
        etiqueta[k] = gui::RequeridoEn(array_fondos_cuadros_texto, k, "array_fondos_cuadros_texto", *this);
    }
    auto* P = gui::Requerido(fondo_panel, "fondo_panel", *this);
    if (!P || !muestra[0][0]) return;  // swatch 0 of row 0 gives every row's pitch

    const float e = 0.016f * H;
    const float h0 = muestra[0][0]->pixelInset.h;
    P->pixelInset.y = (H - P->pixelInset.h) * 0.5f;
    for (int i = 0; i < kColumnas; ++i) {
        // Each swatch stands one pitch above the one below it; a missing swatch
        // is skipped and the column goes on from where it would stand.
        float y = P->pixelInset.y + 2 * e;
        if (muestra[10][i]) muestra[10][i]->pixelInset.y = y;
        for (int k = 9; k >= 0; --k) {
            y = (muestra[k + 1][i] ? muestra[k + 1][i]->pixelInset.y : y) + h0 + e;
            if (muestra[k][i]) muestra[k][i]->pixelInset.y = y;
        }
        for (int k = 0; k < kFilas; ++k)
            if (etiqueta[k] && muestra[k][i]) etiqueta[k]->pixelInset.y = muestra[k][i]->pixelInset.y;
    }
}
