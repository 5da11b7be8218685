#pragma once
// The theme applier: at creation, tints every active screen-space texture of
// its scene that carries a theme tag with the saved colour of that slot.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"

class ConfiguradorColorGUITexturesEscena : public eng::Component {
public:
    eng::Color color_guitextures_botones_0;
    eng::Color color_guitextures_fondos_paneles_inferiores;
    eng::Color color_guitextures_fondos_paneles_superiores;
    std::vector<eng::Handle<eng::ScreenTexture>> array_guitextures_botones_0;
    std::vector<eng::Handle<eng::ScreenTexture>> array_guitextures_fondos_paneles_inferiores;
    std::vector<eng::Handle<eng::ScreenTexture>> array_guitextures_fondos_paneles_superiores;
    std::vector<eng::Handle<eng::Object>> array_auxiliar;  // the objects found for the tag being collected

    static constexpr const char* kTagBotones = "FondoBotones_0";
    static constexpr const char* kTagPanelesInferiores = "FondoPanelesInferiores";
    static constexpr const char* kTagPanelesSuperiores = "FondoPanelesSuperiores";

    void onCreate() override;

private:
    std::vector<eng::Handle<eng::ScreenTexture>> TexturasConTag(const char* tag);
};
