#pragma once
// Grand Prix summary: a centred panel with the podium, its three driver icons
// and names, the cup and four text rows.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorHUDEscenaResumenGP : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_panel;
    eng::Handle<eng::ScreenTexture> copa;
    eng::Handle<eng::ScreenTexture> podio;
    std::vector<eng::Handle<eng::ScreenTexture>> array_fondos_texto;   // rows 0 (top) to 3
    std::vector<eng::Handle<eng::ScreenTexture>> array_fondos_iconos;  // first, second, third place
    std::vector<eng::Handle<eng::ScreenText>> array_textos_iconos;     // their names

    void onCreate() override;
};
