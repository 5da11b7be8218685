/*
 * Warns at creation about a wall point without a next one, and draws the line to the next point
 * for the frame in which it is asked to.
 */
#include "race/ConexionPuntoMuro.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/DebugLines.h"

void ConexionPuntoMuro::onCreate() {
    if (!next) eng::log::warning(std::string(kMensajeSinConexion), &object());
}

void ConexionPuntoMuro::DibujarEnlace(bool seleccionado) const {
    if (!next) return;
    const eng::Color color = seleccionado ? eng::Color{0, 0, 1, 1} : eng::Color{1, 1, 1, 1};
    eng::debug::drawLine(transform().position(), next->transform().position(), color);
}
