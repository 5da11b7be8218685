#pragma once
// Drawing pictures by code: a picture painted pixel by pixel from a function of
// the pixel's place, and the shapes the GUI's pictures are made of. Coordinates
// are fractions of the picture from its bottom left; `pixel` is the width of
// the soft edge.
#include <functional>
#include <string>

#include "engine/core/Texture.h"

namespace gui {

struct Rgba {
    float r, g, b, a;
};

eng::TexturePtr Pintar(const std::string& nombre, int ancho, int alto, const std::function<Rgba(float, float)>& pintar);
// Signed distance from a rounded rectangle filling the picture (negative inside),
// in fractions of the smaller side.
float DistanciaRectanguloRedondeado(float x, float y, float aspecto, float radio);
float Suave(float borde0, float borde1, float v);
// A light grey rounded plate with a soft top-to-bottom shade.
Rgba Placa(float x, float y, float aspecto, float radio, float gris_bajo, float gris_alto, float pixel);
// Coverage of a segment, a disc and a ring.
float Trazo(float px, float py, float ax, float ay, float bx, float by, float grosor, float pixel);
float Disco(float px, float py, float cx, float cy, float r, float pixel);
float Anillo(float px, float py, float cx, float cy, float r, float grosor, float pixel);
// An icon: a light plate with a dark glyph of the given coverage.
Rgba Icono(float x, float y, float cobertura_glifo);

}  // namespace gui
