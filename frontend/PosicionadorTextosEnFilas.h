#pragma once
// Puts labels on evenly spaced rows of a background once its layout has placed
// it: row r of n is centred at (r + 0.5) / n of the height from the top. Several
// labels may share a row (a caption and its value).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorTextosEnFilas : public eng::Component {
public:
    struct Texto {
        eng::Handle<eng::ScreenText> texto;
        int fila = 0;
    };
    eng::Handle<eng::ScreenTexture> fondo;
    int filas = 1;
    std::vector<Texto> textos;

    void onCreate() override;
};
