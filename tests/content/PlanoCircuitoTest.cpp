// The plan of each of the eighteen circuits: length, a simple track, walls
// that never cross the track or each other, the start straight, the gates,
// the grid, the route and the pit lane.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "content/circuits/PlanoCircuito.h"
#include "state/VariablesGlobales.h"

namespace {

using namespace content::circuitos;
using A = AjustesPlano;

class PlanoDeCadaCircuito : public ::testing::TestWithParam<int> {
protected:
    const PlanoCircuito& plano() const { return Plano(GetParam()); }
    // Offset curve of the track at `d` metres on side `lado` (+1 right).
    Polilinea Borde(float lado, float d) const {
        std::vector<float> o(plano().linea.tamano(), lado * d);
        return plano().linea.Desplazada(o);
    }
};

TEST_P(PlanoDeCadaCircuito, LongitudDelTiempoBaseYPistaSimple) {
    const PlanoCircuito& p = plano();
    EXPECT_TRUE(p.avisos.empty()) << p.avisos.front();
    const float base = VariablesGlobales::tabla_circuitos[GetParam()].tiempo_base;
    EXPECT_NEAR(p.linea.longitud(), base * A::kVelocidadMediaIA * p.trazado->correccion_longitud,
                p.linea.longitud() * 0.005f);
    EXPECT_NEAR(std::fabs(p.linea.GiroTotal()), 2 * 3.14159265f, 0.01f);
    EXPECT_FALSE(PrimerAutocruce(p.linea.ComoPolilinea()));
    EXPECT_GE(p.linea.RadioMinimo(), A::kRadioMinimoAbsoluto);
}

TEST_P(PlanoDeCadaCircuito, MurosSinCrucesYConEscapatoria) {
    const PlanoCircuito& p = plano();
    const Polilinea centro = p.linea.ComoPolilinea();
    const Polilinea bordes[2] = {Borde(-1, p.medio_ancho), Borde(1, p.medio_ancho)};
    const Polilinea* muros[2] = {&p.linea_muro_izquierdo, &p.linea_muro_derecho};
    for (const Polilinea* m : muros) {
        EXPECT_FALSE(PrimerAutocruce(*m));
        EXPECT_FALSE(PrimerCruce(*m, centro));
        for (const Polilinea& b : bordes) EXPECT_FALSE(PrimerCruce(*m, b));
    }
    EXPECT_FALSE(PrimerCruce(p.linea_muro_izquierdo, p.linea_muro_derecho));
    for (int i = 0; i < p.linea.tamano(); ++i)
        for (float lado : {-1.0f, 1.0f}) ASSERT_GE(p.Muro(i, lado), p.medio_ancho + A::kEscapatoriaMinima - 1e-3f);
    // The pit wall stands between the track and the pit lane and touches neither.
    ASSERT_GE(p.linea_muro_pit.puntos.size(), 2u);
    EXPECT_FALSE(PrimerCruce(p.linea_muro_pit, centro));
    for (const Polilinea& b : bordes) EXPECT_FALSE(PrimerCruce(p.linea_muro_pit, b));
    for (const Polilinea* m : muros) EXPECT_FALSE(PrimerCruce(p.linea_muro_pit, *m));
    Polilinea pit;
    for (float s = p.s_entrada_pit; s <= p.s_salida_pit; s += 2) pit.puntos.push_back(p.PuntoPit(s));
    EXPECT_FALSE(PrimerCruce(p.linea_muro_pit, pit));
    for (const Polilinea* m : muros) EXPECT_FALSE(PrimerCruce(pit, *m));
    // The pit lane is inside the wall on its side all along.
    for (int i = 0; i < p.linea.tamano(); ++i)
        if (p.pit[i] > 0) ASSERT_GE(p.Muro(i, p.lado_pit()), p.pit[i] + A::kAnchoPitlane * 0.5f);
}

TEST_P(PlanoDeCadaCircuito, RectaDeSalidaYParrilla) {
    const PlanoCircuito& p = plano();
    // The line stands on a straight of at least 250 m that holds the whole grid.
    auto recta = [&](float desde, float paso) {
        float s = desde;
        while (std::fabs(p.linea.Curvatura(s)) < 1.0f / A::kRadioRecta && std::fabs(s) < p.linea.longitud() / 2) s += paso;
        return std::fabs(s - desde);
    };
    const float atras = recta(0, -p.linea.paso()), delante = recta(0, p.linea.paso());
    EXPECT_GE(atras + delante, A::kRectaSalidaMinima);
    EXPECT_GE(atras, A::kPrimerHueco + A::kEntreHuecos * (A::kHuecos - 1) + 3.0f);

    ASSERT_EQ(p.huecos.size(), 12u);
    const float puerta9 = p.puertas[9].s - p.linea.longitud();
    for (std::size_t q = 0; q < p.huecos.size(); ++q) {
        const Hueco& h = p.huecos[q];
        EXPECT_LT(h.s + 3.0f, -p.puertas[0].fondo * 0.5f) << "slot " << q << " reaches gate 0";
        EXPECT_GT(h.s - 3.0f, puerta9 + p.puertas[9].fondo * 0.5f) << "slot " << q << " behind gate 9";
        const Vec2 lateral = h.p - p.linea.Punto(h.s);
        EXPECT_LT(glm::length(lateral), p.medio_ancho - 1.0f);  // on the road, a car's width in
        EXPECT_GT(glm::dot(h.t, p.linea.Tangente(h.s)), 0.999f);
        if (q > 0) EXPECT_LT(h.s, p.huecos[q - 1].s);
    }
}

TEST_P(PlanoDeCadaCircuito, PuertasDeCadaDecimoDeVuelta) {
    const PlanoCircuito& p = plano();
    ASSERT_EQ(p.puertas.size(), 10u);
    for (const Puerta& g : p.puertas) {
        EXPECT_NEAR(g.s, p.linea.longitud() * g.indice / 10.0f, 1e-2f);
        EXPECT_GE(g.fondo, 4.0f);
        // Wall to wall, the pit lane included where it runs alongside.
        const int i = p.linea.IndiceMasCercano(g.s);
        const Vec2 n = Derecha(g.t);
        const float centro = glm::dot(g.centro - p.linea.Punto(g.s), n);
        const float izq = centro - g.ancho * 0.5f, der = centro + g.ancho * 0.5f;
        EXPECT_LE(izq, -p.Muro(i, -1));
        EXPECT_GE(der, p.Muro(i, 1));
        const float pit = p.PitEn(g.s);
        if (pit > 0) {
            const float lado = p.lado_pit();
            const float a = lado * (pit - A::kAnchoPitlane * 0.5f), b = lado * (pit + A::kAnchoPitlane * 0.5f);
            EXPECT_LE(izq, std::min(a, b));
            EXPECT_GE(der, std::max(a, b));
        }
    }
    // Neighbouring gates far apart: no car passes two in one frame (95 m/s is 1.6 m a frame at 60 Hz).
    EXPECT_GT(p.linea.longitud() / 10.0f, 100.0f);
}

TEST_P(PlanoDeCadaCircuito, RutaPrincipalYFrenadas) {
    const PlanoCircuito& p = plano();
    ASSERT_GE(p.ruta.size(), 12u);
    EXPECT_GE(p.ruta[0].s - p.huecos[0].s, 20.0f);
    for (const Hueco& h : p.huecos) EXPECT_GT(p.ruta[0].s, h.s);
    int entradas = 0;
    for (std::size_t j = 0; j < p.ruta.size(); ++j) {
        const Nodo& a = p.ruta[j];
        const Nodo& b = p.ruta[(j + 1) % p.ruta.size()];
        const float d = glm::length(b.p - a.p);
        EXPECT_GT(d, 20.0f);  // more than the distance at which a node counts as reached
        EXPECT_LT(d, 40.0f);
        if (a.entrada_pit) {
            ++entradas;
            const float antes = p.linea.Diferencia(a.s, p.s_entrada_pit);
            EXPECT_GE(antes, 20.0f);
            EXPECT_LE(antes, 50.0f);
        }
    }
    EXPECT_EQ(entradas, 1);
    // Nothing brakes on the start straight; something brakes before the tightest corner.
    for (const Nodo& n : p.ruta)
        if (p.linea.Diferencia(0.0f, n.s) > -100 && p.linea.Diferencia(0.0f, n.s) < 60) EXPECT_FALSE(n.frenada);
    int mas_cerrada = 0;
    for (int i = 0; i < p.linea.tamano(); ++i)
        if (std::fabs(p.linea[i].k) > std::fabs(p.linea[mas_cerrada].k)) mas_cerrada = i;
    bool frena = false;
    for (const Nodo& n : p.ruta) {
        const float antes = p.linea.Diferencia(n.s, p.linea[mas_cerrada].s);
        if (antes > 0 && antes < 80 && n.frenada) frena = true;
    }
    EXPECT_TRUE(frena);
}

TEST_P(PlanoDeCadaCircuito, PitlaneYBoxes) {
    const PlanoCircuito& p = plano();
    ASSERT_GE(p.ruta_pit.size(), 8u);
    EXPECT_LE(p.ruta_pit.size(), 25u);
    for (std::size_t j = 0; j < p.ruta_pit.size(); ++j) {
        const Nodo& n = p.ruta_pit[j];
        EXPECT_TRUE(n.frenada);
        EXPECT_GE(n.s, p.s_entrada_pit);
        EXPECT_LE(n.s, p.s_salida_pit);
        if (j > 0) {
            EXPECT_GT(n.s, p.ruta_pit[j - 1].s);
            EXPECT_GT(glm::length(n.p - p.ruta_pit[j - 1].p), 20.0f);
        }
    }
    const Nodo& vuelta = p.ruta[p.nodo_reentrada];
    EXPECT_GT(p.linea.Diferencia(p.s_salida_pit, vuelta.s), 0.0f);
    EXPECT_LT(p.linea.Diferencia(p.s_salida_pit, vuelta.s), 60.0f);

    ASSERT_EQ(p.boxes_ia.size(), 11u);
    std::vector<Box> todos{p.box_player};
    todos.insert(todos.end(), p.boxes_ia.begin(), p.boxes_ia.end());
    for (std::size_t b = 0; b < todos.size(); ++b) {
        // In the full-width part of the pit lane, across it.
        EXPECT_NEAR(p.PitEn(todos[b].s), p.medio_ancho + A::kSeparacionPitlane + A::kAnchoPitlane * 0.5f, 0.01f);
        EXPECT_NEAR(glm::length(todos[b].p - p.PuntoPit(todos[b].s)), 0.0f, 0.01f);
        EXPECT_GE(todos[b].ancho, A::kAnchoPitlane);
        if (b > 0) EXPECT_GE(todos[b].s - todos[b - 1].s, 12.0f);  // the player's box comes first
    }
}

INSTANTIATE_TEST_SUITE_P(Circuitos, PlanoDeCadaCircuito, ::testing::Range(0, 18),
                         [](const ::testing::TestParamInfo<int>& i) {
                             return std::string(VariablesGlobales::tabla_circuitos[i.param].escena);
                         });

}  // namespace
