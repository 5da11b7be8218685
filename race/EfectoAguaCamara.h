#pragma once
// Two water drops on the lens sliding apart from a point, one to each side,
// put back every 2 s.
#include "engine/core/Component.h"

class EfectoAguaCamara : public eng::Component {
public:
    static constexpr float kTiempoReinicio = 2;  // s

    eng::Object* gota_derecha = nullptr;    // set on the object
    eng::Object* gota_izquierda = nullptr;  // set on the object
    eng::Object* centro = nullptr;          // set on the object: where both start
    float speed = 0.02f;                    // units per second
    float tiempo_reinicio = 0;

    void onStart() override;
    void onUpdate() override;

private:
    void AlCentro();
};
