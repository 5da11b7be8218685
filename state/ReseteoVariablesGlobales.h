#pragma once
// A scene component kept for the scenes that carry it: its four flags are set
// in the scene editor and nothing reads them, so it has no effect.
#include "engine/core/Component.h"

class ReseteoVariablesGlobales : public eng::Component {
public:
    bool resetear_mejoras = false;
    bool desbloquear_todas_mejoras = false;
    bool prueba_mejoras_antigua_version = false;
    bool reiniciar_campeonato = false;
};
