#pragma once
// The side list of drivers: its rows stacked downward under the best-lap line.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorListadoLateralPlayers : public eng::Component {
public:
    std::vector<eng::Handle<eng::ScreenTexture>> array_fondos_listado;  // the rows' backgrounds, top first
    eng::Handle<eng::ScreenText> guitext_hud_vuelta_rapida;             // the best-lap text (not moved)

    void onCreate() override;
};
