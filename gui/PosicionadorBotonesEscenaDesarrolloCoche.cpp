#include "gui/PosicionadorBotonesEscenaDesarrolloCoche.h"

#include "gui/Referencias.h"

void PosicionadorBotonesEscenaDesarrolloCoche::onCreate() {
    separacion = 0.02f * gui::AltoPantalla();
    ApilarColumna(fondo_botones_izquierda, "fondo_botones_izquierda");
    ApilarColumna(fondo_botones_derecha, "fondo_botones_derecha");
}

void PosicionadorBotonesEscenaDesarrolloCoche::ApilarColumna(
    const std::vector<eng::Handle<eng::ScreenTexture>>& columna, const char* campo) {
    // Each button stands its own height plus the gap above the one below it; a
    // missing button breaks the column there (nothing above it moves).
    for (std::size_t i = 0; i + 1 < columna.size(); ++i) {
        auto* abajo = gui::RequeridoEn(columna, i, campo, *this);
        auto* arriba = abajo ? gui::RequeridoEn(columna, i + 1, campo, *this) : nullptr;
        if (!abajo || !arriba) break;
        arriba->pixelInset.y = abajo->pixelInset.y + arriba->pixelInset.h + separacion;
    }
}
