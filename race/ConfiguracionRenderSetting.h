#pragma once
// Before the first frame, sets the scene's look: linear fog, sky, ambient light
// and the main light "Luz_1" (its intensity, no shadows).
#include <memory>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Light;
struct SkyMaterial;
}  // namespace eng

struct AjustesRenderSetting {
    static constexpr float kDensidadNiebla = 0.0001f;
    static constexpr std::string_view kLuzPrincipal = "Luz_1";
};

class ConfiguracionRenderSetting : public eng::Component {
public:
    float inicio_distancia_niebla = 0;
    float fin_distancia_niebla = 1000;
    eng::Color color_niebla_despejado{0.5f, 0.5f, 0.5f, 1};
    eng::Color iluminacion_color_despejado{0.2f, 0.2f, 0.2f, 1};
    float intensidad_luz_despejado = 1;
    std::shared_ptr<eng::SkyMaterial> skybox;
    bool desactivar_niebla = false;
    eng::Light* luz = nullptr;

    void onStart() override;
};
