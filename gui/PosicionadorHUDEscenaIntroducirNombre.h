#pragma once
// Pilot-name screen: the name field, the large name above it and the pilot
// icons' background above that.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorHUDEscenaIntroducirNombre : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_textfield;
    eng::Handle<eng::ScreenText> guitext_nombre_grande;
    eng::Handle<eng::ScreenTexture> fondo_iconos_players;

    void onCreate() override;
};
