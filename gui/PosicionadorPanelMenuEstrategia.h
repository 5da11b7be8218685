#pragma once
// The race's strategy panel: the tyre row with its buttons and text backgrounds
// under its title, and below it the engine-map and gearbox titles side by side,
// each over its button background. Its unit is a third of the tyre title's height.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorPanelMenuEstrategia : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_base_neumaticos;
    std::vector<eng::Handle<eng::ScreenTexture>> array_neumaticos;
    std::vector<eng::Handle<eng::ScreenTexture>> array_botones_neumaticos;
    std::vector<eng::Handle<eng::ScreenTexture>> array_fondos_texto_neumaticos;
    eng::Handle<eng::ScreenTexture> fondo_titulo_seleccion_neumaticos;
    eng::Handle<eng::ScreenTexture> fondo_titulo_seleccion_mapa_motor;
    eng::Handle<eng::ScreenTexture> fondo_titulo_seleccion_reglajes_transmision;
    eng::Handle<eng::ScreenTexture> fondo_botones_reglajes_transmision;
    eng::Handle<eng::ScreenTexture> fondo_botones_mapa_motor;
    eng::Handle<eng::ScreenTexture> fondo_general;
    float separacion = 0;  // computed by the layout

    void onCreate() override { CorregirSituacionElementos(); }
    virtual void CorregirSituacionElementos();
};
