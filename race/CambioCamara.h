#pragma once
// The race's camera switch on "GameLogic". Only the view number that the other
// race components read is here; the cameras issue adds the switching itself.
#include "engine/core/Component.h"

class CambioCamara : public eng::Component {
public:
    int estado_camara = 3;  // 0 to 5; views above 2 are the cockpit camera's

    int GetEstadoCamara() const { return estado_camara; }
};
