#pragma once
// Painting pictures by code: a picture is a function from a point (x, y in 0..1
// of its size, from the bottom left) to a colour, with soft edges of about one
// pixel so that shapes stay smooth when the picture is drawn smaller or larger.
#include <functional>
#include <string>

#include "engine/core/Texture.h"

namespace gui {

struct Rgba {
    float r, g, b, a;
};

eng::TexturePtr Pintar(const std::string& nombre, int ancho, int alto, const std::function<Rgba(float, float)>& pintar);

// Signed distance (in fractions of the smaller side) from a rounded rectangle
// that fills the picture with corners of radius `radio`; negative inside.
float DistanciaRectanguloRedondeado(float x, float y, float aspecto, float radio);
// Smooth step from 0 at borde0 to 1 at borde1.
float Suave(float borde0, float borde1, float v);
// A light grey rounded plate with a soft top-to-bottom shade.
Rgba Placa(float x, float y, float aspecto, float radio, float gris_bajo, float gris_alto, float pixel);
// Coverage of a segment of width `grosor` from a to b at point p.
float Trazo(float px, float py, float ax, float ay, float bx, float by, float grosor, float pixel);
float Disco(float px, float py, float cx, float cy, float r, float pixel);
float Anillo(float px, float py, float cx, float cy, float r, float grosor, float pixel);
// An icon: a light plate with a dark glyph of the given coverage.
Rgba Icono(float x, float y, float cobertura_glifo);

}  // namespace gui
