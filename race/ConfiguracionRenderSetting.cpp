/*
 * Writes this component's settings once into the scene's shared RenderSettings and main light,
 * replacing what they held.
 */
#include "race/ConfiguracionRenderSetting.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

void ConfiguracionRenderSetting::onStart() {
    if (eng::Object* o = scene().find(AjustesRenderSetting::kLuzPrincipal)) luz = o->getComponent<eng::Light>();
    eng::RenderSettings& rs = scene().service<eng::RenderSettings>();
    rs.fogMode = eng::FogMode::Linear;
    rs.fogStartDistance = inicio_distancia_niebla;
    rs.fogEndDistance = fin_distancia_niebla;
    rs.fogDensity = AjustesRenderSetting::kDensidadNiebla;
    rs.fogColor = color_niebla_despejado;
    rs.skybox = skybox;
    // Mode, distances and colour are set even with the fog disabled, so turning it on later needs
    // only this flag.
    rs.fog = !desactivar_niebla;
    rs.ambientLight = iluminacion_color_despejado;
    // A scene without the light still gets its fog, sky and ambient light.
    if (luz) {
        luz->intensity = intensidad_luz_despejado;
        luz->shadows = eng::LightShadows::None;
    }
}
