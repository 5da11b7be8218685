#pragma once
// The pre-race strategy screen: a centred panel with its upper band, the two
// middle backgrounds, the track temperature, the configuration titles and texts,
// the map, and the strategy and information buttons.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorPanelEscenaPreviaPartida : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_panel, fondo_superior, fondo_medio_0, fondo_medio_1,
        fondo_temperatura_pista, objetivo_icono, fondo_titulo_configuracion, fondo_texto_conduccion,
        fondo_texto_reglajes, fondo_texto_neumaticos, fondo_mapa, boton_estrategia, boton_info;
    float separacion = 0;  // computed: 1 % of the panel's height

    void onCreate() override;
};
