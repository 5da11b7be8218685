#pragma once
// The back-to-menu button of the trophy cabinet.
#include "frontend/ControladorUnBoton.h"

class LogicaEscenaTrofeos : public frontend::ControladorUnBoton {};
