#pragma once
// The back-to-menu button of the standings scene.
#include "frontend/ControladorUnBoton.h"

class LogicaEscenaListadoClasificacion : public frontend::ControladorUnBoton {};
