#pragma once
// Label filler of the main menu. The championship button offers a new season
// or the running one by the saved championship state.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaMenuPrincipal : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_boton_continuar_mundial;
    eng::Handle<eng::ScreenText> guitext_boton_consigue_vuelta_rapida;
    eng::Handle<eng::ScreenText> guitext_boton_clasificacion_mundial;
    eng::Handle<eng::ScreenText> guitext_boton_configuracion_coche;

    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts; a championship state other
    // than 0, 1 or 2 leaves the championship button as the scene set it.
    void EstablecerTexto();
};
