#pragma once
// Statistics screen: four panels stacked downward from just above the middle
// of the screen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorPanelEstadisticas : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_generico_0, fondo_generico_1, fondo_generico_2, fondo_generico_3;

    void onCreate() override;
};
