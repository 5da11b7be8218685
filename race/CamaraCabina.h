#pragma once
// The cockpit camera rig "CamaraCabina": sits on one of three anchors of the
// player's car, taking its rotation and position after the car has moved.
#include <array>

#include "engine/core/Component.h"

class CamaraCabina : public eng::Component {
public:
    static constexpr int kAnclajes = 3;
    static constexpr const char* kNombresAnclajes[kAnclajes] = {"ObjetivoCamaraCabina_0", "ObjetivoCamaraCabina_1",
                                                                "ObjetivoCamaraCabina_2"};
    std::array<eng::Object*, kAnclajes> array_objetivos{};
    eng::Object* objetivo_actual = nullptr;

    // Anchor n (0-2); another number leaves the anchor as it is.
    void CambiarPosicion(int n);

    void onStart() override;
    void onLateUpdate() override;
};
