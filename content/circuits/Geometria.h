#pragma once
// Plane geometry of the circuits, seen from above: a point is (x, z) kept in a
// Vec2 as (x, y). Headings run clockwise (a positive turn about the vertical
// turns +z towards +x), so the right of a direction t is (t.z, -t.x).
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace content::circuitos {

using eng::Vec2;

inline Vec2 Derecha(const Vec2& t) { return Vec2(t.y, -t.x); }
inline float Cruz(const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; }
inline eng::Vec3 EnElSuelo(const Vec2& p, float altura) { return eng::Vec3(p.x, altura, p.y); }
inline Vec2 EnElPlano(const eng::Vec3& p) { return Vec2(p.x, p.z); }

// Signed turn from direction a to direction b, radians, positive to the right.
float Giro(const Vec2& a, const Vec2& b);

// Whether segments ab and cd cross or touch.
bool SegmentosSeCortan(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d);
// Where the ray o + t·dir (t >= 0) meets segment ab: t, or none.
std::optional<float> RayoContraSegmento(const Vec2& o, const Vec2& dir, const Vec2& a, const Vec2& b);
float DistanciaPuntoSegmento(const Vec2& p, const Vec2& a, const Vec2& b);

// A polyline; a closed one also has the segment from the last point to the first.
struct Polilinea {
    std::vector<Vec2> puntos;
    bool cerrada = false;

    int segmentos() const;
    std::pair<Vec2, Vec2> segmento(int i) const;
    float longitud() const;
};

// The first pair of segments (i < j) of the polyline that cross, leaving out
// neighbours (segments that share a point). None when it is simple.
std::optional<std::pair<int, int>> PrimerAutocruce(const Polilinea& p);
// The first pair (segment of a, segment of b) that cross. None when they do not meet.
std::optional<std::pair<int, int>> PrimerCruce(const Polilinea& a, const Polilinea& b);

// Fewer points, none further than `tolerancia` from the original line, and no
// segment longer than `tramo_maximo`. The first point is kept.
Polilinea Simplificar(const Polilinea& p, float tolerancia, float tramo_maximo);

}  // namespace content::circuitos
