/*
 * Builds a closed centreline from control points and answers queries by arc length. Construction
 * goes from spline to dense polyline, to accumulated length, to evenly spaced samples, and finally
 * to tangents and curvature derived from those samples. Queries wrap s round the loop and
 * interpolate between two neighbouring samples, relying on the equal spacing to find them by a
 * division.
 */
#include "content/circuits/LineaCentral.h"

#include <algorithm>
#include <cmath>

namespace content::circuitos {

namespace {

constexpr float kAlfa = 0.5f;           // centripetal parametrisation
constexpr float kPasoDenso = 0.25f;     // m between points of the dense polyline
constexpr int kVentanaCurvatura = 2;    // samples each side averaged into the curvature

// Knots are spaced by the square root of the distance: points 100 m apart are 10 apart in t. The
// lower bound keeps coincident points from giving equal knots, which CatmullRom would divide by.
float Nudo(float t, const Vec2& a, const Vec2& b) {
    return t + std::pow(std::max(glm::length(b - a), 1e-4f), kAlfa);
}

// Barry and Goldman's pyramid for the segment p1 -> p2 at knot t (t1 <= t <= t2).
Vec2 CatmullRom(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float t0, float t1, float t2,
                float t3, float t) {
    // At t = t1 both a1 and a2 equal p1, and so does the result; that is why the curve passes
    // through the control points.
    const Vec2 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
    const Vec2 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
    const Vec2 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
    const Vec2 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
    const Vec2 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
    return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

}  // namespace

LineaCentral LineaCentral::DesdePuntosControl(const std::vector<Vec2>& control, float paso) {
    LineaCentral linea;
    const int n = static_cast<int>(control.size());
    // Bad input gives an empty line, with tamano() 0, which callers must check before querying.
    if (n < 4 || paso <= 0) return linea;

    // Dense polyline through every control point, closed.
    std::vector<Vec2> densa;
    for (int i = 0; i < n; ++i) {
        const Vec2& p0 = control[(i + n - 1) % n];
        const Vec2& p1 = control[i];
        const Vec2& p2 = control[(i + 1) % n];
        const Vec2& p3 = control[(i + 2) % n];
        const float t0 = 0, t1 = Nudo(t0, p0, p1), t2 = Nudo(t1, p1, p2), t3 = Nudo(t2, p2, p3);
        // A chord of 10 m gets 40 points. The end point p2 is left out because the next segment
        // adds it as its own start.
        const int pasos = std::max(8, static_cast<int>(std::ceil(glm::length(p2 - p1) / kPasoDenso)));
        for (int j = 0; j < pasos; ++j)
            densa.push_back(CatmullRom(p0, p1, p2, p3, t0, t1, t2, t3, t1 + (t2 - t1) * j / pasos));
    }
    // Repeating the first point makes the length include the stretch that closes the loop.
    densa.push_back(densa.front());

    std::vector<float> acumulada(densa.size(), 0.0f);
    for (std::size_t i = 1; i < densa.size(); ++i)
        acumulada[i] = acumulada[i - 1] + glm::length(densa[i] - densa[i - 1]);
    const float total = acumulada.back();
    // The step is adjusted so that a whole number of them fits the lap: 1003 m at 4 m gives 251
    // samples 3.996 m apart.
    const int m = std::max(8, static_cast<int>(std::lround(total / paso)));
    linea.longitud_ = total;
    linea.paso_ = total / m;

    // j never goes back, since s grows with i, so one pass over the dense polyline serves all the
    // samples.
    std::size_t j = 0;
    for (int i = 0; i < m; ++i) {
        const float s = linea.paso_ * i;
        while (j + 1 < acumulada.size() - 1 && acumulada[j + 1] < s) ++j;
        const float tramo = acumulada[j + 1] - acumulada[j];
        const float f = tramo > 0 ? (s - acumulada[j]) / tramo : 0.0f;
        Muestra mu;
        mu.p = densa[j] + (densa[j + 1] - densa[j]) * f;
        mu.s = s;
        linea.muestras_.push_back(mu);
    }
    linea.CalcularDerivadas();
    return linea;
}

// Needs the positions and paso_ already set; it overwrites t and k.
void LineaCentral::CalcularDerivadas() {
    const int m = tamano();
    std::vector<float> giro(m);
    for (int i = 0; i < m; ++i) {
        const Vec2 delante = muestras_[(i + 1) % m].p - muestras_[i].p;
        const Vec2 detras = muestras_[i].p - muestras_[(i + m - 1) % m].p;
        const Vec2 t = muestras_[(i + 1) % m].p - muestras_[(i + m - 1) % m].p;
        const float l = glm::length(t);
        muestras_[i].t = l > 0 ? t / l : Vec2(0, 1);
        // Angle between the incoming and outgoing chords per metre: on a 50 m radius with 2 m
        // steps, about 0.04 / 2 = 0.02.
        giro[i] = Giro(detras, delante) / paso_;
    }
    // A second pass, because the average reads turns on both sides. Averaging round the loop
    // leaves their sum, and so GiroTotal, unchanged.
    for (int i = 0; i < m; ++i) {
        float suma = 0;
        for (int d = -kVentanaCurvatura; d <= kVentanaCurvatura; ++d) suma += giro[((i + d) % m + m) % m];
        muestras_[i].k = suma / (2 * kVentanaCurvatura + 1);
    }
}

LineaCentral LineaCentral::ConOrigenEn(float s0) const {
    LineaCentral r;
    r.longitud_ = longitud_;
    r.paso_ = paso_;
    const int m = tamano();
    s0 = Normalizar(s0);
    for (int i = 0; i < m; ++i) {
        Muestra mu;
        mu.s = paso_ * i;
        // Positions come from linear interpolation between the old samples, so the derivatives are
        // computed afresh afterwards.
        mu.p = Punto(s0 + mu.s);
        r.muestras_.push_back(mu);
    }
    r.CalcularDerivadas();
    return r;
}

const Muestra& LineaCentral::operator[](int i) const {
    const int m = tamano();
    // The second modulo handles negative indices: with 500 samples, -1 gives 499. An empty line
    // would divide by zero.
    return muestras_[((i % m) + m) % m];
}

float LineaCentral::Normalizar(float s) const {
    float r = std::fmod(s, longitud_);
    if (r < 0) r += longitud_;
    // Adding the length to a tiny negative remainder can round to the length itself, which is
    // outside the range.
    if (r >= longitud_) r = 0;
    return r;
}

float LineaCentral::Diferencia(float a, float b) const {
    float d = Normalizar(b - a);
    // On a 1000 m lap, from 990 to 10 is 20, and from 10 to 990 is 980 - 1000 = -20.
    if (d > longitud_ * 0.5f) d -= longitud_;
    return d;
}

int LineaCentral::IndiceMasCercano(float s) const {
    // Just before the line the rounding can reach tamano(), which the modulo turns into sample 0.
    return static_cast<int>(std::lround(Normalizar(s) / paso_)) % tamano();
}

Vec2 LineaCentral::Punto(float s) const {
    const float u = Normalizar(s) / paso_;
    const int i = static_cast<int>(std::floor(u));
    const float f = u - i;
    return (*this)[i].p * (1 - f) + (*this)[i + 1].p * f;
}

Vec2 LineaCentral::Tangente(float s) const {
    const float u = Normalizar(s) / paso_;
    const int i = static_cast<int>(std::floor(u));
    const float f = u - i;
    const Vec2 t = (*this)[i].t * (1 - f) + (*this)[i + 1].t * f;
    const float l = glm::length(t);
    // Blending two unit vectors shortens them, hence the new normalisation; opposite ones may
    // cancel out, and then sample i decides.
    return l > 0 ? t / l : (*this)[i].t;
}

float LineaCentral::Curvatura(float s) const {
    const float u = Normalizar(s) / paso_;
    const int i = static_cast<int>(std::floor(u));
    const float f = u - i;
    return (*this)[i].k * (1 - f) + (*this)[i + 1].k * f;
}

float LineaCentral::GiroTotal() const {
    float suma = 0;
    for (const Muestra& mu : muestras_) suma += mu.k * paso_;
    return suma;
}

float LineaCentral::RadioMinimo() const {
    float k = 0;
    for (const Muestra& mu : muestras_) k = std::max(k, std::fabs(mu.k));
    // Uses the averaged curvature, so a kink at a single sample reads as a wider radius. A line
    // with no curvature gives infinity.
    return k > 0 ? 1.0f / k : INFINITY;
}

Polilinea LineaCentral::ComoPolilinea() const {
    Polilinea p;
    p.cerrada = true;
    for (const Muestra& mu : muestras_) p.puntos.push_back(mu.p);
    return p;
}

Polilinea LineaCentral::Desplazada(const std::vector<float>& d) const {
    Polilinea p;
    p.cerrada = true;
    // d needs a value for each sample. Where an offset towards the inside of a bend exceeds its
    // radius, the result folds over itself.
    for (int i = 0; i < tamano(); ++i) p.puntos.push_back(muestras_[i].p + Derecha(muestras_[i].t) * d[i]);
    return p;
}

}  // namespace content::circuitos
