#pragma once
// The race display's top band: flush with the top of the screen, the message
// panel under it, an opponent's name and stops, the camera button and the
// track-state icon.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorHUDSuperiorEscenasJugables : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_panel_superior;
    eng::Handle<eng::ScreenTexture> fondo_panel_mensajes;
    eng::Handle<eng::ScreenText> texto_nombre_piloto_ia;
    eng::Handle<eng::ScreenText> texto_numero_paradas_ia;
    eng::Handle<eng::ScreenTexture> boton_cambio_camara;
    eng::Handle<eng::ScreenTexture> icono_informacion_estado_pista;
    float separacion = 0;  // computed: 1 % of the band's height

    void onCreate() override;
};
