#pragma once
// The back-to-menu button of the championship result; its press does not test
// whether the button's object is active.
#include "frontend/ControladorUnBoton.h"

class LogicaEscenaResumenCampeonato : public frontend::ControladorUnBoton {
public:
    LogicaEscenaResumenCampeonato() { probar_activo = false; }
};
