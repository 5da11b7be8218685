#pragma once
// The championship result's one button, back to the main menu. Its press does
// not ask whether the button's object is active.
#include "frontend/ControladorUnBoton.h"

class LogicaEscenaResumenCampeonato : public frontend::ControladorUnBoton {
public:
    static constexpr const char* kEscena = "ESCENA_RESUMEN_CAMPEONATO";

    LogicaEscenaResumenCampeonato() { probar_activo = false; }
};
