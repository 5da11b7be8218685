#pragma once
// The garage scene's left and right columns of buttons, stacked upward from
// each column's first button with a gap of 2 % of the screen height.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorBotonesEscenaDesarrolloCoche : public eng::Component {
public:
    std::vector<eng::Handle<eng::ScreenTexture>> fondo_botones_izquierda;  // bottom first
    std::vector<eng::Handle<eng::ScreenTexture>> fondo_botones_derecha;    // bottom first
    float separacion = 0;  // computed: gap between two buttons of a column

    void onCreate() override;

private:
    void ApilarColumna(const std::vector<eng::Handle<eng::ScreenTexture>>& columna, const char* campo);
};
