#pragma once
// Main menu: three panels, each with its button just above its bottom edge and
// its text background against its top edge.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorPanelesMenuPrincipal : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_0, boton_0, fondo_texto_0;
    eng::Handle<eng::ScreenTexture> fondo_1, boton_1, fondo_texto_1;
    eng::Handle<eng::ScreenTexture> fondo_2, boton_2, fondo_texto_2;

    void onCreate() override;
};
