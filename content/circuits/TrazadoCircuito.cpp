/*
 * Turns a circuit drawn as corners into a closed loop of control points with a wanted length. The
 * corners are collected in driving order, with the start line tied to the one added last. The
 * drawing is then scaled by trial, rounding the corners and measuring the loop each time, and the
 * final rounding is sampled into points. Radii stay in metres while the sides grow with the scale.
 */
#include "content/circuits/TrazadoCircuito.h"

#include <algorithm>
#include <cmath>

namespace content::circuitos {

namespace {

constexpr float kEntrePuntosRecta = 30.0f;  // m between control points on a straight
constexpr float kEntrePuntosCurva = 6.0f;   // ... on an arc
constexpr float kHuecoMinimo = 0.98f;       // share of half a side a rounding may take

// A rounded corner: where it leaves the incoming side and joins the outgoing one.
struct Esquina {
    Vec2 entrada, salida, centro;
    float radio = 0;
    float giro = 0;  // radians, positive to the right
};

// Each rounding uses up radius * tan(turn / 2) of both its sides, so the radius is cut until that
// fits in 0.98 of half the shorter side. With sides of 100 m and 60 m and a 90 degree turn, a
// radius of 50 becomes 29.4. This limit comes after radio_minimo, so a cramped corner can still
// end up below the minimum.
std::vector<Esquina> Redondear(const std::vector<Vertice>& v, float escala, float radio_minimo) {
    const int n = static_cast<int>(v.size());
    std::vector<Esquina> e(n);
    for (int i = 0; i < n; ++i) {
        const Vec2 p = v[(i + n - 1) % n].p * escala, q = v[i].p * escala, r = v[(i + 1) % n].p * escala;
        const float la = glm::length(q - p), lb = glm::length(r - q);
        const Vec2 da = (q - p) / std::max(la, 1e-6f), db = (r - q) / std::max(lb, 1e-6f);
        Esquina& es = e[i];
        es.giro = Giro(da, db);
        const float mitad = std::tan(std::fabs(es.giro) * 0.5f);
        const float tope = kHuecoMinimo * 0.5f * std::min(la, lb);
        const float radio = std::max(v[i].radio, radio_minimo);
        es.radio = mitad > 1e-6f ? std::min(radio, tope / mitad) : radio;
        const float t = es.radio * mitad;
        es.entrada = q - da * t;
        es.salida = q + db * t;
        es.centro = es.entrada + Derecha(da) * (es.giro >= 0 ? es.radio : -es.radio);
    }
    return e;
}

float LongitudDe(const std::vector<Esquina>& e) {
    const int n = static_cast<int>(e.size());
    float l = 0;
    for (int i = 0; i < n; ++i) {
        l += std::fabs(e[i].giro) * e[i].radio;
        l += glm::length(e[(i + 1) % n].entrada - e[i].salida);
    }
    return l;
}

}  // namespace

TrazadoCircuito& TrazadoCircuito::V(float x, float z, float radio) {
    vertices.push_back(Vertice{Vec2(x, z), radio});
    return *this;
}

// Needs a corner added before it: with none the index becomes -1, which matches no straight, and
// the contour is then not valid.
TrazadoCircuito& TrazadoCircuito::Salida(float fraccion) {
    tramo_salida = static_cast<int>(vertices.size()) - 1;
    fraccion_salida = fraccion;
    return *this;
}

Contorno DibujarContorno(const TrazadoCircuito& t, float longitud, float radio_minimo) {
    Contorno c;
    const int n = static_cast<int>(t.vertices.size());
    if (n < 3 || longitud <= 0) return c;

    // The length grows with the scale (the radii stay): find the scale by halving.
    float lo = 1e-3f, hi = 1.0f;
    while (LongitudDe(Redondear(t.vertices, hi, radio_minimo)) < longitud && hi < 1e4f) hi *= 2;
    // A scale that leaves the loop too short raises lo, and one that reaches the length lowers hi.
    for (int k = 0; k < 60; ++k) {
        const float m = 0.5f * (lo + hi);
        (LongitudDe(Redondear(t.vertices, m, radio_minimo)) < longitud ? lo : hi) = m;
    }
    c.escala = 0.5f * (lo + hi);
    const std::vector<Esquina> e = Redondear(t.vertices, c.escala, radio_minimo);

    c.radio_minimo = INFINITY;
    for (int i = 0; i < n; ++i) {
        const Esquina& es = e[i];
        if (std::fabs(es.giro) > 1e-4f) c.radio_minimo = std::min(c.radio_minimo, es.radio);
        c.radios.push_back(es.radio);
        // The arc of corner i, then the straight to corner i + 1.
        const Vec2 radial = es.entrada - es.centro;
        // A 90 degree arc on 50 m is 78.5 m long and gets 14 steps. Its end point is left out
        // because the straight below starts with it.
        const int pasos = std::max(2, static_cast<int>(std::ceil(std::fabs(es.giro) * es.radio / kEntrePuntosCurva)));
        for (int k = 0; k < pasos; ++k) {
            // Turning right is clockwise seen from above: a negative angle in the x-z plane.
            const float a = -es.giro * k / pasos;
            const Vec2 rot(radial.x * std::cos(a) - radial.y * std::sin(a), radial.x * std::sin(a) + radial.y * std::cos(a));
            c.control.push_back(std::fabs(es.giro) > 1e-4f ? es.centro + rot : es.entrada);
        }
        const Vec2 a = es.salida, b = e[(i + 1) % n].entrada;
        const float largo = glm::length(b - a);
        const int tramos = std::max(1, static_cast<int>(std::ceil(largo / kEntrePuntosRecta)));
        for (int k = 0; k < tramos; ++k) c.control.push_back(a + (b - a) * (static_cast<float>(k) / tramos));
        if (i == t.tramo_salida) {
            c.salida = a + (b - a) * t.fraccion_salida;
            c.longitud_recta_salida = largo;
            c.fraccion_salida = t.fraccion_salida;
        }
    }
    // Points within half a metre of the last one kept are dropped, such as the repeats from a
    // corner that hardly turns. The loop is closed, so its end is also checked against its start.
    std::vector<Vec2> limpio;
    for (const Vec2& q : c.control)
        if (limpio.empty() || glm::length(q - limpio.back()) > 0.5f) limpio.push_back(q);
    while (limpio.size() > 1 && glm::length(limpio.front() - limpio.back()) <= 0.5f) limpio.pop_back();
    c.control = std::move(limpio);
    // Stays false when tramo_salida matched no corner, since the straight's length is then still
    // 0.
    c.valido = c.longitud_recta_salida > 0 && c.control.size() >= 4;
    return c;
}

}  // namespace content::circuitos
