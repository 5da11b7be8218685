#include "content/circuits/TrazadoCircuito.h"

#include <cmath>

namespace content::circuitos {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kEntrePuntosRecta = 40.0f;  // m between control points on a straight
constexpr float kEntrePuntosCurva = 10.0f;  // ... on an arc

// Unit direction of a heading (radians, clockwise from +z).
Vec2 Rumbo(float h) { return Vec2(std::sin(h), std::cos(h)); }
Vec2 DerechaDe(float h) { return Vec2(std::cos(h), -std::sin(h)); }

// End of an arc from p at heading h turning a radians on radius r.
Vec2 FinArco(const Vec2& p, float h, float a, float r) {
    const float signo = a >= 0 ? 1.0f : -1.0f;
    const Vec2 centro = p + DerechaDe(h) * (signo * r);
    return centro - DerechaDe(h + a) * (signo * r);
}

}  // namespace

TrazadoCircuito& TrazadoCircuito::Recta(float longitud) {
    tramos.push_back(Tramo{0, 0, longitud, false, false, 0.5f});
    return *this;
}
TrazadoCircuito& TrazadoCircuito::RectaAjuste(float longitud) {
    tramos.push_back(Tramo{0, 0, longitud, true, false, 0.5f});
    return *this;
}
TrazadoCircuito& TrazadoCircuito::RectaSalida(float longitud, float fraccion) {
    tramos.push_back(Tramo{0, 0, longitud, false, true, fraccion});
    return *this;
}
TrazadoCircuito& TrazadoCircuito::Curva(float grados, float radio) {
    tramos.push_back(Tramo{grados, radio, 0, false, false, 0.5f});
    return *this;
}

Contorno DibujarContorno(const TrazadoCircuito& t, float longitud) {
    Contorno c;
    std::vector<Tramo> tramos = t.tramos;

    // A whole turn: the missing degrees are shared by the arcs by their size.
    float giro = 0, suma = 0;
    for (const Tramo& tr : tramos) {
        giro += tr.angulo;
        suma += std::fabs(tr.angulo);
    }
    if (suma <= 0) return c;
    const float objetivo = giro >= 0 ? 360.0f : -360.0f;
    c.correccion_giro = objetivo - giro;
    for (Tramo& tr : tramos) tr.angulo += c.correccion_giro * std::fabs(tr.angulo) / suma;

    // Headings, and what the arcs contribute (they do not scale).
    std::vector<float> rumbo(tramos.size());
    Vec2 arcos(0);
    float largo_arcos = 0, largo_rectas = 0;
    Vec2 rectas(0);
    std::vector<int> ajuste;
    float h = 0;
    for (std::size_t i = 0; i < tramos.size(); ++i) {
        rumbo[i] = h;
        const Tramo& tr = tramos[i];
        if (tr.angulo == 0) {
            rectas += Rumbo(h) * tr.longitud;
            largo_rectas += tr.longitud;
            if (tr.ajuste) ajuste.push_back(static_cast<int>(i));
        } else {
            const float a = tr.angulo * kPi / 180.0f;
            arcos += FinArco(Vec2(0), h, a, tr.radio);
            largo_arcos += std::fabs(a) * tr.radio;
            h += a;
        }
    }
    if (ajuste.size() < 2 || largo_rectas <= 0) return c;

    // Scale g of every straight and the changes da, db of the two closing ones:
    //   g·rectas + da·ua + db·ub = -arcos,  g·largo_rectas + da + db = longitud - largo_arcos.
    const Vec2 ua = Rumbo(rumbo[ajuste[0]]), ub = Rumbo(rumbo[ajuste[1]]);
    const float m[3][3] = {{rectas.x, ua.x, ub.x}, {rectas.y, ua.y, ub.y}, {largo_rectas, 1, 1}};
    const float b[3] = {-arcos.x, -arcos.y, longitud - largo_arcos};
    auto det3 = [](const float a[3][3]) {
        return a[0][0] * (a[1][1] * a[2][2] - a[1][2] * a[2][1]) - a[0][1] * (a[1][0] * a[2][2] - a[1][2] * a[2][0]) +
               a[0][2] * (a[1][0] * a[2][1] - a[1][1] * a[2][0]);
    };
    const float d = det3(m);
    if (std::fabs(d) < 1e-6f) return c;
    float x[3];
    for (int k = 0; k < 3; ++k) {
        float mk[3][3];
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 3; ++col) mk[r][col] = col == k ? b[r] : m[r][col];
        x[k] = det3(mk) / d;
    }
    c.escala_rectas = x[0];
    for (Tramo& tr : tramos)
        if (tr.angulo == 0) tr.longitud *= x[0];
    tramos[ajuste[0]].longitud += x[1];
    tramos[ajuste[1]].longitud += x[2];
    c.ajustes = {tramos[ajuste[0]].longitud, tramos[ajuste[1]].longitud};

    // Walk the lap, dropping control points along the way.
    Vec2 p(0);
    h = 0;
    for (const Tramo& tr : tramos) {
        if (tr.angulo == 0) {
            const int n = std::max(1, static_cast<int>(std::ceil(tr.longitud / kEntrePuntosRecta)));
            for (int k = 0; k < n; ++k) c.control.push_back(p + Rumbo(h) * (tr.longitud * k / n));
            if (tr.salida) {
                c.salida = p + Rumbo(h) * (tr.longitud * tr.fraccion);
                c.longitud_recta_salida = tr.longitud;
                c.fraccion_salida = tr.fraccion;
            }
            p += Rumbo(h) * tr.longitud;
        } else {
            const float a = tr.angulo * kPi / 180.0f;
            const int n = std::max(3, static_cast<int>(std::ceil(std::fabs(a) * tr.radio / kEntrePuntosCurva)));
            for (int k = 0; k < n; ++k) c.control.push_back(FinArco(p, h, a * k / n, tr.radio));
            p = FinArco(p, h, a, tr.radio);
            h += a;
        }
    }
    // Pieces of no length leave points on top of each other.
    std::vector<Vec2> limpio;
    for (const Vec2& q : c.control)
        if (limpio.empty() || glm::length(q - limpio.back()) > 1.0f) limpio.push_back(q);
    while (limpio.size() > 1 && glm::length(limpio.front() - limpio.back()) <= 1.0f) limpio.pop_back();
    c.control = std::move(limpio);
    c.valido = x[0] > 0.05f && c.ajustes[0] > 10.0f && c.ajustes[1] > 10.0f && c.longitud_recta_salida > 0 &&
               glm::length(p) < 1.0f;
    return c;
}

}  // namespace content::circuitos
