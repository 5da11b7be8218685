#pragma once
// Keeps its object a fixed distance straight ahead of the main camera, turned
// like the camera.
#include "engine/core/Component.h"

class PosicionadorPuntoTrofeo : public eng::Component {
public:
    float distancia = 10;  // scene units ahead of the camera

    void onUpdate() override;
};
