/*
 * Answers plane questions about points, segments and polylines: turns, crossings, ray hits,
 * distances and thinning. The crossing tests rest on the sign of a cross product. Both polyline
 * searches file segments in a hash grid first and then test those that share a cell, which spares
 * comparing every pair. Thinning marks the points to keep and copies them in order, so it moves
 * none of them.
 */
#include "content/circuits/Geometria.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace content::circuitos {

// From +z (0, 1) to +x (1, 0) the cross product is -1 and the dot product 0, so atan2(1, 0) gives
// +π/2.
float Giro(const Vec2& a, const Vec2& b) {
    // Right turns are positive: the cross product of (x, z) vectors is negative for them.
    return std::atan2(-Cruz(a, b), glm::dot(a, b));
}

namespace {
float Orientacion(const Vec2& a, const Vec2& b, const Vec2& c) { return Cruz(b - a, c - a); }
// A bounding box test, valid only for a p already known to be in line with a and b.
bool EnSegmento(const Vec2& a, const Vec2& b, const Vec2& p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}
}  // namespace

bool SegmentosSeCortan(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
    const float d1 = Orientacion(c, d, a), d2 = Orientacion(c, d, b);
    const float d3 = Orientacion(a, b, c), d4 = Orientacion(a, b, d);
    // Proper crossing: the ends of each segment lie strictly on opposite sides of the other.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // A zero puts an end in line with the other segment; the box test then tells touching from
    // merely being aligned.
    if (d1 == 0 && EnSegmento(c, d, a)) return true;
    if (d2 == 0 && EnSegmento(c, d, b)) return true;
    if (d3 == 0 && EnSegmento(a, b, c)) return true;
    if (d4 == 0 && EnSegmento(a, b, d)) return true;
    return false;
}

std::optional<float> RayoContraSegmento(const Vec2& o, const Vec2& dir, const Vec2& a, const Vec2& b) {
    const Vec2 e = b - a;
    const float den = Cruz(dir, e);
    // Parallel lines give no hit, even when the ray runs along the segment.
    if (std::fabs(den) < 1e-9f) return std::nullopt;
    const Vec2 w = a - o;
    // Solves o + t·dir = a + u·e. With o (0, 0), dir (0, 1), a (-1, 5) and b (1, 5), den is -2, t
    // = -10 / -2 = 5 and u = 0.5. t counts in lengths of dir, so it is metres only for a unit dir.
    const float t = Cruz(w, e) / den;
    const float u = Cruz(w, dir) / den;
    if (t < 0 || u < 0 || u > 1) return std::nullopt;
    return t;
}

float DistanciaPuntoSegmento(const Vec2& p, const Vec2& a, const Vec2& b) {
    const Vec2 e = b - a;
    const float l2 = glm::dot(e, e);
    // Clamping keeps the nearest point between the ends; a segment of zero length counts as point
    // a.
    const float t = l2 > 0 ? std::clamp(glm::dot(p - a, e) / l2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + e * t));
}

int Polilinea::segmentos() const {
    const int n = static_cast<int>(puntos.size());
    if (n < 2) return 0;
    return cerrada ? n : n - 1;
}

std::pair<Vec2, Vec2> Polilinea::segmento(int i) const {
    const int n = static_cast<int>(puntos.size());
    // i must lie in [0, segmentos()); the modulo matters for the closing segment, which ends at
    // point 0.
    return {puntos[i], puntos[(i + 1) % n]};
}

float Polilinea::longitud() const {
    float l = 0;
    for (int i = 0; i < segmentos(); ++i) {
        auto [a, b] = segmento(i);
        l += glm::length(b - a);
    }
    return l;
}

namespace {

// Segments bucketed by the cells of a square grid that their bounding boxes touch.
class RejillaSegmentos {
public:
    explicit RejillaSegmentos(float celda) : celda_(celda) {}

    template <class F>
    void Recorrer(const Vec2& a, const Vec2& b, F&& f) const {
        const int x0 = Celda(std::min(a.x, b.x)), x1 = Celda(std::max(a.x, b.x));
        const int z0 = Celda(std::min(a.y, b.y)), z1 = Celda(std::max(a.y, b.y));
        for (int x = x0; x <= x1; ++x)
            for (int z = z0; z <= z1; ++z) f(Clave(x, z));
    }
    void Insertar(int indice, const Vec2& a, const Vec2& b) {
        Recorrer(a, b, [&](long long k) { celdas_[k].push_back(indice); });
    }
    // Every stored segment sharing a cell with ab (a segment may come more than once).
    template <class F>
    void Candidatos(const Vec2& a, const Vec2& b, F&& f) const {
        // No crossing is missed: a point common to two segments lies in a cell that both bounding
        // boxes touch.
        Recorrer(a, b, [&](long long k) {
            auto it = celdas_.find(k);
            if (it != celdas_.end())
                for (int i : it->second) f(i);
        });
    }

private:
    // floor rather than a plain cast, which would merge the cells either side of zero.
    int Celda(float v) const { return static_cast<int>(std::floor(v / celda_)); }
    // z goes through unsigned so that a negative one does not spread its sign over the half that
    // holds x.
    static long long Clave(int x, int z) { return (static_cast<long long>(x) << 32) ^ static_cast<unsigned>(z); }
    float celda_;
    std::unordered_map<long long, std::vector<int>> celdas_;
};

float CeldaPara(const Polilinea& p) {
    const int n = p.segmentos();
    if (n == 0) return 1.0f;
    // Twice the mean segment length, so a typical segment touches few cells: 2000 m in 400
    // segments gives cells of 10 m.
    return std::max(1.0f, 2.0f * p.longitud() / static_cast<float>(n));
}

}  // namespace

std::optional<std::pair<int, int>> PrimerAutocruce(const Polilinea& p) {
    const int n = p.segmentos();
    RejillaSegmentos rejilla(CeldaPara(p));
    for (int i = 0; i < n; ++i) {
        auto [a, b] = p.segmento(i);
        rejilla.Insertar(i, a, b);
    }
    std::optional<std::pair<int, int>> mejor;
    for (int i = 0; i < n; ++i) {
        auto [a, b] = p.segmento(i);
        rejilla.Candidatos(a, b, [&](int j) {
            if (j <= i) return;
            const bool vecinos = j == i + 1 || (p.cerrada && i == 0 && j == n - 1);
            if (vecinos) return;
            auto [c, d] = p.segmento(j);
            // Cells are visited in grid order, not along the line, so the smallest pair is kept
            // explicitly; repeated candidates change nothing.
            if (SegmentosSeCortan(a, b, c, d) && (!mejor || std::make_pair(i, j) < *mejor)) mejor = {i, j};
        });
    }
    return mejor;
}

std::optional<std::pair<int, int>> PrimerCruce(const Polilinea& a, const Polilinea& b) {
    RejillaSegmentos rejilla(std::max(CeldaPara(a), CeldaPara(b)));
    for (int j = 0; j < b.segmentos(); ++j) {
        auto [c, d] = b.segmento(j);
        rejilla.Insertar(j, c, d);
    }
    std::optional<std::pair<int, int>> mejor;
    for (int i = 0; i < a.segmentos(); ++i) {
        auto [p, q] = a.segmento(i);
        rejilla.Candidatos(p, q, [&](int j) {
            auto [c, d] = b.segmento(j);
            if (SegmentosSeCortan(p, q, c, d) && (!mejor || std::make_pair(i, j) < *mejor)) mejor = {i, j};
        });
    }
    return mejor;
}

namespace {

// Marks the points to keep strictly between i0 and i1, whose own marks the caller has set.
// Neighbouring indices end the recursion.
void DouglasPeucker(const std::vector<Vec2>& p, int i0, int i1, float tol, float tramo, std::vector<bool>& guardar) {
    if (i1 <= i0 + 1) return;
    float peor = -1;
    int indice = -1;
    for (int i = i0 + 1; i < i1; ++i) {
        const float d = DistanciaPuntoSegmento(p[i], p[i0], p[i1]);
        if (d > peor) {
            peor = d;
            indice = i;
        }
    }
    if (peor > tol || glm::length(p[i1] - p[i0]) > tramo) {
        // With at least one point between the ends, the middle index differs from both, so each
        // half is shorter and the recursion ends.
        if (peor <= tol) indice = (i0 + i1) / 2;  // only too long: halve it
        guardar[indice] = true;
        DouglasPeucker(p, i0, indice, tol, tramo, guardar);
        DouglasPeucker(p, indice, i1, tol, tramo, guardar);
    }
}

}  // namespace

Polilinea Simplificar(const Polilinea& p, float tolerancia, float tramo_maximo) {
    const int n = static_cast<int>(p.puntos.size());
    if (n < 3) return p;
    std::vector<Vec2> puntos = p.puntos;
    // The repeated first point brings the closing segment into the thinning; it is left out again
    // when copying, since `cerrada` already implies it.
    if (p.cerrada) puntos.push_back(p.puntos.front());
    const int m = static_cast<int>(puntos.size());
    std::vector<bool> guardar(m, false);
    guardar[0] = guardar[m - 1] = true;
    if (p.cerrada) {
        // Two anchors so that a loop never collapses onto its first point.
        const int mitad = m / 2;
        guardar[mitad] = true;
        DouglasPeucker(puntos, 0, mitad, tolerancia, tramo_maximo, guardar);
        DouglasPeucker(puntos, mitad, m - 1, tolerancia, tramo_maximo, guardar);
    } else {
        DouglasPeucker(puntos, 0, m - 1, tolerancia, tramo_maximo, guardar);
    }
    Polilinea r;
    r.cerrada = p.cerrada;
    const int fin = p.cerrada ? m - 1 : m;
    for (int i = 0; i < fin; ++i)
        if (guardar[i]) r.puntos.push_back(puntos[i]);
    return r;
}

}  // namespace content::circuitos
