#pragma once
// Development aid: rays cast forward from five points, each hit drawn as a blue
// line in the development view.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/physics/Physics.h"

class PruebaRaycast : public eng::Component {
public:
    std::array<eng::Object*, 5> array_puntos_raycast_frontales{};
    float distancia_detectar_colision = 10;
    std::optional<eng::RayHit> hit;

    void onUpdate() override;
};
