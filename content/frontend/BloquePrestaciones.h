#pragma once
// The block of the four performance bars and figures ("hud_estado_coche") that
// the garage and the five upgrade scenes show under or beside the car: a general
// background, the car's background, four rows of icon, bar and figure.
#include "gui/ElementosEscena.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng
class BarrasEstadoCoche;

namespace content {

struct DisposicionPrestaciones {
    gui::FraccionesTextura fondo_general{0.30f, 0.0f, 0.40f, 0.50f, 2};  // lays the rows out; not drawn
    gui::FraccionesTextura fondo_coche{0.30f, 0.0f, 0.40f, 0.21f, 2};   // the car's stage frame
    float x_icono = 0.355f, lado_icono = 0.022f;
    float x_barra = 0.385f, ancho_barra = 0.17f, alto_barra = 0.013f;
    float x_cifra = 0.565f, fuente_cifra = 0.0135f;
    bool marco_coche = true;  // draw the car's stage frame
    float ancho_franja = 0.32f, alto_franja = 0.024f;  // the dark strip behind each row
};

struct BloquePrestaciones {
    eng::Object* hud_estado_coche = nullptr;
    BarrasEstadoCoche* barras = nullptr;
};

BloquePrestaciones construirBloquePrestaciones(eng::Scene& escena, eng::Object* padre, const DisposicionPrestaciones& d);

}  // namespace content
