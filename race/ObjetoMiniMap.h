#pragma once
// A marker of the minimap that follows one car by its tag: it keeps its own
// height; the player's marker also turns with the car, an opponent's keeps the
// heading it took at set-up. Opponents' markers switch themselves off when the
// run has no opponents.
#include <string>

#include "engine/core/Component.h"

class ObjetoMiniMap : public eng::Component {
public:
    std::string TagObjetivo;
    eng::Object* Target = nullptr;
    bool SeguirObjetivo = false;
    float altura = 0;

    void onStart() override;
    void onUpdate() override;

private:
    void Seguir(bool girar);
};
