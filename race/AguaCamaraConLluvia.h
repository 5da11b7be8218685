#pragma once
// Shows the lens-water objects of a camera exactly while it rains.
#include <vector>

#include "engine/core/Component.h"

class ClimaCarrera;

class AguaCamaraConLluvia : public eng::Component {
public:
    std::vector<eng::Object*> objetos_agua;  // set on the object
    ClimaCarrera* script_clima_carrera = nullptr;

    void onStart() override;
    void onUpdate() override;
};
