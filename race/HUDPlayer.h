#pragma once
// A marker object that goes with the player's car: a set distance ahead of it
// along its own forward axis, at a set height, turning smoothly towards its
// heading. Chase and cockpit views each have their own distance, height and
// turning rate.
#include "engine/core/Component.h"

class CambioCamara;

class HUDPlayer : public eng::Component {
public:
    float distancia_vista_camara_exterior = 0, distancia_vista_camara_cabina = 0;
    float altura_vista_camara_exterior = 0, altura_vista_camara_cabina = 0;
    float velocidad_rotacion_exterior = 0, velocidad_rotacion_cabina = 0;  // per second
    eng::Object* player = nullptr;
    CambioCamara* script_cambio_camara = nullptr;

    void onStart() override;
    void onUpdate() override;

    // Whether the view on screen is one of the cockpit views.
    bool VistaCabina() const;
};
