#pragma once
// What the weather does to the look of a circuit beyond the sky and the
// light: a wet road turns darker and glossy (and back as it dries), and the
// rain falls as streaks.
#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/render/Material.h"

class ClimaCarrera;

namespace content::circuitos {

class AspectoPistaMojada : public eng::Component {
public:
    // A clear night: the floodlights light the track, little else does.
    static constexpr eng::Color kAmbienteNoche{0.16f, 0.18f, 0.26f, 1};

    static constexpr float kOscurecer = 0.58f;   // the road's colour when soaked
    static constexpr float kBrillo = 24.0f;      // its highlight then
    static constexpr float kRapidez = 0.25f;     // share of the change per second

    ClimaCarrera* clima = nullptr;
    eng::MaterialPtr asfalto;
    float mojada = 0;  // 0 dry, 1 soaked

    void onStart() override;
    void onUpdate() override;
};

// A falling drop seen from the side: a thin soft vertical streak.
eng::TexturePtr TexturaGotaLluvia();

}  // namespace content::circuitos
