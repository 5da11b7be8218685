#pragma once
// The circuit's floodlights: on when the coming run is rainy or at night.
#include "engine/core/Component.h"

class GestionadorFocosCircuito : public eng::Component {
public:
    eng::Object* luces = nullptr;  // the floodlight object, set on the scene object

    void onCreate() override;
};
