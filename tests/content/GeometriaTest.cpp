// Plane geometry of the circuit builder: crossings, simplification, the
// resampled centreline and the rounded drawing of a layout.
#include <gtest/gtest.h>

#include <cmath>

#include "content/circuits/Geometria.h"
#include "content/circuits/LineaCentral.h"
#include "content/circuits/TrazadoCircuito.h"

namespace {

using namespace content::circuitos;
// Checks the geometry from the bottom up: segment crossings, simplified polylines, the evenly
// sampled centreline, then whole layouts drawn to a wanted length. Most expected values come from
// shapes with a known answer, such as a circle of radius 100 or a rectangle with rounded corners.
// The layout tests feed the control points of DibujarContorno to LineaCentral, so they check the
// two stages together.
constexpr float kPi = 3.14159265f;

// The angle grows anticlockwise with y up, so a negative sign gives the clockwise circle. The
// first point is not repeated at the end; the closing side is left to whoever uses the points.
std::vector<Vec2> Circulo(float radio, int puntos, bool horario) {
    std::vector<Vec2> p;
    for (int i = 0; i < puntos; ++i) {
        const float a = 2 * kPi * i / puntos * (horario ? -1.0f : 1.0f);
        p.emplace_back(radio * std::cos(a), radio * std::sin(a));
    }
    return p;
}

TEST(Geometria, SegmentosSeCortan) {
    struct Caso {
        Vec2 a, b, c, d;
        bool corte;
    } casos[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true},    // an X
        {{0, 0}, {2, 0}, {1, 0}, {1, 3}, true},    // a T touching
        {{0, 0}, {2, 0}, {0, 1}, {2, 1}, false},   // parallel
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, false},  // short of it
        {{0, 0}, {2, 0}, {1, 0}, {3, 0}, true},    // overlapping on one line
    };
    for (const Caso& c : casos) EXPECT_EQ(SegmentosSeCortan(c.a, c.b, c.c, c.d), c.corte);
}

TEST(Geometria, AutocruceDeUnOchoYNoDeUnCuadrado) {
    Polilinea cuadrado{{{0, 0}, {0, 10}, {10, 10}, {10, 0}}, true};
    EXPECT_FALSE(PrimerAutocruce(cuadrado));
    // Here the second side and the closing side cross at (5, 5).
    Polilinea ocho{{{0, 0}, {0, 10}, {10, 0}, {10, 10}}, true};
    EXPECT_TRUE(PrimerAutocruce(ocho));
    // The same four points left open: the crossing segments are still there.
    Polilinea abierto{{{0, 0}, {0, 10}, {10, 0}, {10, 10}}, false};
    EXPECT_FALSE(PrimerAutocruce(abierto));  // 0-1, 1-2, 2-3: only 0-1/2-3 could meet, and they are parallel
    // Three open segments can cross too: the first runs along y = 0 and the third passes through
    // it at (5, 0).
    Polilinea z{{{0, 0}, {10, 0}, {0, 5}, {10, -5}}, false};
    EXPECT_TRUE(PrimerAutocruce(z));
}

TEST(Geometria, SimplificarRespetaToleranciaYTramo) {
    Polilinea linea;
    linea.cerrada = false;
    // The wave is only 0.02 high, well inside the 0.1 tolerance, so shape alone would allow one
    // segment. The limit of 300 on a 1000 long line is what forces at least four.
    for (int i = 0; i <= 1000; ++i) linea.puntos.emplace_back(static_cast<float>(i), 0.02f * std::sin(i * 0.1f));
    const Polilinea s = Simplificar(linea, 0.1f, 300.0f);
    EXPECT_EQ(s.puntos.front(), linea.puntos.front());
    EXPECT_LT(s.puntos.size(), 10u);
    for (int i = 0; i < s.segmentos(); ++i) {
        auto [a, b] = s.segmento(i);
        EXPECT_LE(glm::length(b - a), 300.0f);
    }
    for (const Vec2& p : linea.puntos) {
        // Every original point is measured against its nearest simplified segment, so a dropped
        // point can't hide a larger deviation.
        float d = INFINITY;
        for (int i = 0; i < s.segmentos(); ++i) d = std::min(d, DistanciaPuntoSegmento(p, s.segmento(i).first, s.segmento(i).second));
        EXPECT_LE(d, 0.1f);
    }
    // A closed circle keeps being a loop around the same centre.
    const Polilinea circulo{Circulo(100, 400, true), true};
    // A chord that strays 0.5 from a circle of radius 100 spans about 0.2 radians, so some 31
    // chords go round it and the length falls by far less than 1%.
    const Polilinea sc = Simplificar(circulo, 0.5f, 1000.0f);
    EXPECT_TRUE(sc.cerrada);
    EXPECT_GT(sc.puntos.size(), 8u);
    EXPECT_NEAR(sc.longitud(), circulo.longitud(), circulo.longitud() * 0.01f);
}

TEST(LineaCentral, CirculoHorarioYAntihorario) {
    for (bool horario : {true, false}) {
        const LineaCentral l = LineaCentral::DesdePuntosControl(Circulo(100, 24, horario), 2.0f);
        EXPECT_NEAR(l.longitud(), 2 * kPi * 100, 2 * kPi * 100 * 0.005f);
        // Clockwise turning counts as positive, so one clockwise lap adds up to +2 pi and its
        // curvature is +1/100.
        EXPECT_NEAR(l.GiroTotal(), horario ? 2 * kPi : -2 * kPi, 0.01f);
        EXPECT_EQ(l.Horaria(), horario);
        EXPECT_NEAR(l.paso(), 2.0f, 0.05f);
        for (int i = 0; i < l.tamano(); ++i) {
            EXPECT_NEAR(l[i].k, horario ? 0.01f : -0.01f, 0.0005f) << i;
            EXPECT_NEAR(glm::length(l[i].t), 1.0f, 1e-4f);
            // At the last sample, i + 1 equals tamano(), so this also checks that the index wraps
            // to the first sample and that the closing step is as long as the others.
            EXPECT_NEAR(glm::length(l[i + 1].p - l[i].p), l.paso(), 0.02f);
            // The normal of a clockwise circle points inwards.
            const Vec2 hacia_centro = -l[i].p / glm::length(l[i].p);
            EXPECT_NEAR(glm::dot(Derecha(l[i].t), hacia_centro), horario ? 1.0f : -1.0f, 1e-3f);
        }
    }
}

TEST(LineaCentral, OrigenYDiferencias) {
    const LineaCentral l = LineaCentral::DesdePuntosControl(Circulo(100, 24, true), 2.0f);
    const LineaCentral r = l.ConOrigenEn(100.0f);
    EXPECT_NEAR(glm::length(r[0].p - l.Punto(100.0f)), 0.0f, 0.01f);
    EXPECT_NEAR(r.longitud(), l.longitud(), 1e-3f);
    const float L = l.longitud();
    EXPECT_NEAR(l.Diferencia(10, 30), 20, 1e-3f);
    EXPECT_NEAR(l.Diferencia(30, 10), -20, 1e-3f);
    // The difference is signed and takes the short way round: from L - 5 to 5 is 10 forwards over
    // the origin, not L - 10 backwards.
    EXPECT_NEAR(l.Diferencia(L - 5, 5), 10, 1e-3f);
    EXPECT_NEAR(l.Normalizar(-5), L - 5, 1e-3f);
    EXPECT_NEAR(glm::length(l.Punto(-5) - l.Punto(L - 5)), 0, 1e-3f);
}

TEST(DibujarContorno, LongitudRadiosYSalida) {
    TrazadoCircuito t;
    t.V(0, 0, 40).Salida(0.25).V(0, 1000, 40).V(600, 1000, 40).V(600, 0, 40);
    // The layout is scaled to reach each length while the corner radii stay at 40, so the
    // straights take up the whole change.
    for (float largo : {2000.0f, 3000.0f, 5000.0f}) {
        const Contorno c = DibujarContorno(t, largo);
        ASSERT_TRUE(c.valido);
        const LineaCentral l = LineaCentral::DesdePuntosControl(c.control, 2.0f);
        EXPECT_NEAR(l.longitud(), largo, largo * 0.002f);
        EXPECT_NEAR(c.radio_minimo, 40, 1e-3f);
        // Each right-angled corner of radius 40 takes 40 off both ends of the side. For a length
        // of 3000 the scale is about 0.959, which leaves a straight of about 879 and puts the
        // start near y = 260.
        EXPECT_NEAR(l.RadioMinimo(), 40, 2.0f);
        // The start is a quarter of the way up the first straight side.
        const float lado = 1000 * c.escala - 80;
        EXPECT_NEAR(c.longitud_recta_salida, lado, 0.5f);
        EXPECT_NEAR(c.salida.x, 0, 1e-3f);
        EXPECT_NEAR(c.salida.y, 40 + lado * 0.25f, 0.5f);
    }
}

TEST(DibujarContorno, EsquinasDemasiadoJuntasSeEstrechan) {
    TrazadoCircuito t;
    // The top side is 50 long at scale 1, but its two right-angled corners ask for 30 + 200 along
    // it. The radii have to shrink for the layout to stay valid, and the drawn line must still not
    // cross itself.
    t.V(0, 0, 30).Salida(0.5).V(0, 1000, 30).V(50, 1000, 200).V(50, 0, 30);
    const Contorno c = DibujarContorno(t, 2100);
    ASSERT_TRUE(c.valido);
    EXPECT_LT(c.radio_minimo, 30.0f);  // the hairpin is narrower than either radius allows
    const LineaCentral l = LineaCentral::DesdePuntosControl(c.control, 2.0f);
    EXPECT_FALSE(PrimerAutocruce(l.ComoPolilinea()));
}

}  // namespace
