#pragma once
// The drawing tools behind the GUI's pictures made by code: a picture painted
// pixel by pixel, and soft-edged shapes to paint it with. Positions are
// fractions of the picture from its bottom left; `pixel` is the width of the
// soft edge, in the same units.
#include <functional>
#include <string>

#include "engine/core/Texture.h"

namespace gui::pintura {

struct Rgba {
    float r, g, b, a;
};

// A picture whose pixel at (x, y) takes the colour of `pintar`.
eng::TexturePtr Pintar(const std::string& nombre, int ancho, int alto, const std::function<Rgba(float, float)>& pintar);
// Signed distance from a rounded rectangle filling the picture (`aspecto` =
// width / height, corners of radius `radio` of the short side); negative inside.
float DistanciaRectanguloRedondeado(float x, float y, float aspecto, float radio);
float Suave(float borde0, float borde1, float v);
// A light grey rounded plate shaded from `gris_bajo` at the bottom to `gris_alto` at the top.
Rgba Placa(float x, float y, float aspecto, float radio, float gris_bajo, float gris_alto, float pixel);
// Coverage (0-1) of a stroke from a to b, a disc and a ring.
float Trazo(float px, float py, float ax, float ay, float bx, float by, float grosor, float pixel);
float Disco(float px, float py, float cx, float cy, float r, float pixel);
float Anillo(float px, float py, float cx, float cy, float r, float grosor, float pixel);
// A square icon: a light plate with a dark glyph of the given coverage.
Rgba Icono(float x, float y, float cobertura_glifo);

}  // namespace gui::pintura
