#pragma once
// The player car's bodywork: counts impacts since the start or the last repair,
// turns them into a damage level 0-2 and shows that level's picture on the race
// display's "HUDEstadoCarroceria" element.
#include "engine/core/Component.h"
#include "engine/core/Texture.h"

namespace eng {
class ScreenTexture;
}

struct NivelesCarroceria {
    static constexpr int kImpactosNivel1 = 3;  // 3 or 4 impacts
    static constexpr int kImpactosNivel2 = 5;  // 5 or more
};

class Carroceria : public eng::Component {
public:
    eng::ScreenTexture* imagen_hud_status = nullptr;  // "HUDEstadoCarroceria", found at creation
    eng::TexturePtr imagen_hud_status_0;              // pictures of levels 0, 1, 2 (set on the car)
    eng::TexturePtr imagen_hud_status_1;
    eng::TexturePtr imagen_hud_status_2;
    int impactos = 0;
    int estado_carroceria = 0;

    int GetEstadoCarroceria() const { return estado_carroceria; }
    // Repair: no impacts, level 0, the undamaged picture.
    void RestaurarEstadoCarroceria();
    // One more impact.
    void ModificarEstadoImpactos();
    // Level and picture from the impact count.
    void ComprobarEstadoCarroceria();
    void AjustarGUI();

    static int NivelDanio(int impactos);

    void onCreate() override;
};
