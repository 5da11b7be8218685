#pragma once
// The closed centreline of a circuit: a centripetal Catmull-Rom spline through
// control points, resampled at equal arc-length steps. Every sample keeps its
// position, unit tangent, arc length s from sample 0 and signed curvature
// (positive turning right, 1/m).
#include <vector>

#include "content/circuits/Geometria.h"

namespace content::circuitos {

struct Muestra {
    Vec2 p{0, 0};
    Vec2 t{0, 1};
    float s = 0;
    float k = 0;
};

class LineaCentral {
public:
    LineaCentral() = default;
    // `control` in driving order (at least 4 distinct points); samples about
    // `paso` metres apart.
    static LineaCentral DesdePuntosControl(const std::vector<Vec2>& control, float paso);
    // The same curve with sample 0 moved to arc length s0 of this one.
    LineaCentral ConOrigenEn(float s0) const;

    float longitud() const { return longitud_; }
    float paso() const { return paso_; }
    int tamano() const { return static_cast<int>(muestras_.size()); }
    // Sample i, taken round the loop (any integer).
    const Muestra& operator[](int i) const;
    const std::vector<Muestra>& muestras() const { return muestras_; }

    // Values at arc length s (any real, taken round the loop), interpolated.
    Vec2 Punto(float s) const;
    Vec2 Tangente(float s) const;
    Vec2 Normal(float s) const { return Derecha(Tangente(s)); }
    float Curvatura(float s) const;
    // s taken into [0, L).
    float Normalizar(float s) const;
    // Signed arc length from a to b the short way round, in (-L/2, L/2].
    float Diferencia(float a, float b) const;
    int IndiceMasCercano(float s) const;

    // Sum of the turning, 2π for a clockwise loop seen from above.
    float GiroTotal() const;
    bool Horaria() const { return GiroTotal() > 0; }
    float RadioMinimo() const;
    Polilinea ComoPolilinea() const;
    // The curve offset by d(i) metres to the right of each sample (negative: left).
    Polilinea Desplazada(const std::vector<float>& d) const;

private:
    void CalcularDerivadas();
    std::vector<Muestra> muestras_;
    float longitud_ = 0;
    float paso_ = 0;
};

}  // namespace content::circuitos
