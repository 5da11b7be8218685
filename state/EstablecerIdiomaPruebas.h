#pragma once
// Forces one language when its scene is created, before any label filler runs
// (for trying a scene in a given language).
#include "engine/core/Component.h"

class EstablecerIdiomaPruebas : public eng::Component {
public:
    bool ingles = false;

    void onCreate() override;
};
