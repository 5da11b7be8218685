#pragma once
// The garage's car background and the stack of performance-bar backgrounds
// over the screen's general background.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorElementosConfiguracionCoche : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> fondo_general;  // not moved
    eng::Handle<eng::ScreenTexture> fondo_coche;
    std::vector<eng::Handle<eng::ScreenTexture>> fondos_barras_prestaciones;  // bottom first
    float separacion = 0;  // computed: step from one bar to the next

    void onCreate() override;
};
