// The standings table (order, ties, the player's row, layout figures, what is
// drawn) and the statistics scene's figures for seeded careers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "engine/gui/Gui.h"
#include "frontend/EscenaLogrosYEstadisticas.h"
#include "frontend/LogicaListadoClasificacion.h"
#include "state/ClavesGuardado.h"

namespace {

using frontend_test::FrontendTest;

// Keeps what the GUI pass drew, once every earlier component has drawn.
struct CapturaGui : eng::Component {
    // The list is replaced whole on each GUI pass, so after several frames it holds just the
    // latest one.
    std::vector<eng::GuiDrawCommand> dibujado;
    void onGUI() override { dibujado = eng::Gui::drawList(); }
};

// Scores and names go into the store before Tabla() loads the scene, and the tests then read the
// component found in it.
class ClasificacionTest : public FrontendTest {
protected:
    // Loads the scene again on each call, so a reference from an earlier call must not be used
    // after a second one.
    LogicaListadoClasificacion& Tabla() {
        Cargar("ESCENA_LISTADO_CLASIFICACION");
        auto* t = scene().findComponent<LogicaListadoClasificacion>();
        EXPECT_NE(t, nullptr);
        return *t;
    }
    // Reduces the rows to car indices, top row first; index 0 is the player.
    std::vector<int> Orden(const LogicaListadoClasificacion& t) {
        std::vector<int> o;
        for (const auto& e : t.array_elementos_listado) o.push_back(e.indice_coche);
        return o;
    }
    // Stores one car's points for one circuit. The store starts empty for each test, so a race not
    // seeded here has no saved score.
    void Puntos(int coche, int circuito, int p) { engine.store().setInt(ClavesGuardado::PuntuacionPlayer(coche, circuito), p); }
};

// With nothing saved all twelve cars tie on zero, so this order is the tie rule alone: the higher
// index goes first, which leaves car 0 in row 11.
TEST_F(ClasificacionTest, TemporadaNuevaDelOnceAlUnoYElJugadorElUltimo) {
    const auto& t = Tabla();
    EXPECT_EQ(Orden(t), (std::vector<int>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(t.array_elementos_listado[11].nombre, "---");
    // Row 0 is car 11, yet its default name sits at index 10: the name list leaves out the player,
    // so car n reads entry n - 1.
    EXPECT_EQ(t.array_elementos_listado[0].nombre, VariablesGlobales::array_nombres_pilotos_predeterminados[10]);
    EXPECT_EQ(t.array_elementos_listado[0].puntuacion_total_texto, "0");
    EXPECT_EQ(t.FondoFila(11), t.casilla_player);
    EXPECT_EQ(t.FondoFila(0), t.casilla_ia_0);
    EXPECT_EQ(t.FondoFila(1), t.casilla_ia_1);
}

// Car 5 leads with 25 + 15 = 40. Cars 7, 3 and 0 share 25 and fall in descending index, so the
// player comes last of the three. Car 1 follows with its single point.
TEST_F(ClasificacionTest, PorTotalYEnEmpateAntesElNumeroMasAlto) {
    Puntos(5, 0, 25);
    Puntos(5, 17, 15);  // 40
    Puntos(3, 2, 25);
    Puntos(7, 1, 18);
    Puntos(7, 9, 7);    // 25
    Puntos(0, 4, 25);   // the player ties with 3 and 7
    Puntos(1, 6, 1);
    const auto& t = Tabla();
    const std::vector<int> o = Orden(t);
    // The seven cars after these have no points, so the comparison stops at the fifth row.
    EXPECT_EQ(std::vector<int>(o.begin(), o.begin() + 5), (std::vector<int>{5, 7, 3, 0, 1}));
    EXPECT_EQ(t.array_elementos_listado[0].puntuacion_total, 40);
    EXPECT_EQ(t.array_elementos_listado[0].array_puntuaciones_texto[17], "15");
    // Row 1 is car 7, and columns are indexed by circuit, so entry 9 holds the 7 points seeded for
    // circuit 9.
    EXPECT_EQ(t.array_elementos_listado[1].array_puntuaciones[9], 7);
}

// The highlight has to follow the car index. A match by name would also paint car 4, which bears
// the same name and leads on 10 points.
TEST_F(ClasificacionTest, SoloLaFilaDelJugadorSeResaltaAunqueUnRivalLleveSuNombre) {
    engine.store().setString("NombrePiloto", "Ana");
    engine.store().setString("NombrePilotoIA_4", "Ana");
    Puntos(4, 0, 10);
    const auto& t = Tabla();
    int resaltadas = 0;
    for (int r = 0; r < 12; ++r) {
        const bool jugador = t.array_elementos_listado[static_cast<std::size_t>(r)].indice_coche == 0;
        EXPECT_EQ(t.FondoFila(r) == t.casilla_player, jugador) << r;
        // The comparison adds 0 or 1, so the sum counts highlighted rows and catches a second one.
        resaltadas += t.FondoFila(r) == t.casilla_player;
    }
    EXPECT_EQ(resaltadas, 1);
    EXPECT_EQ(t.array_elementos_listado[0].nombre, "Ana");  // the renamed opponent, leading
}

TEST_F(ClasificacionTest, MedidasDeLaTablaYLoQueDibuja) {
    const auto& t = Tabla();
    EXPECT_FLOAT_EQ(t.ancho_fila, 49);  // 1280 / 26, whole pixels
    EXPECT_EQ(t.mi_skin_tabla.label.fontSize, 16);
    EXPECT_FLOAT_EQ(t.mi_skin_tabla.label.margin.top, 2);
    EXPECT_FLOAT_EQ(t.mi_skin_tabla_cabecera.label.margin.right, 2);
    // The capture joins after the table is already loaded, so one more frame must run before it
    // holds any commands.
    auto& captura = scene().createObject("Captura").addComponent<CapturaGui>();
    frames(1);
    int cabeceras = 0, filas_jugador = 0;
    // Starts far below any screen position, so the first text drawn replaces it and the loop ends
    // with the topmost text.
    float y_tabla = 1e9f;
    for (const auto& c : captura.dibujado) {
        if (c.kind == eng::GuiDrawCommand::Kind::Text && (c.text == "PILOT" || c.text == "AUS" || c.text == "Total"))
            ++cabeceras;
        // The background is drawn cell by cell, not once per row, which is why a single player row
        // gives many matches.
        if (c.kind == eng::GuiDrawCommand::Kind::Texture && c.texture == t.casilla_player) ++filas_jugador;
        if (c.kind == eng::GuiDrawCommand::Kind::Text) y_tabla = std::min(y_tabla, c.rect.y);
    }
    EXPECT_EQ(cabeceras, 3);
    EXPECT_EQ(filas_jugador, 20);  // name, 18 circuits and total
    // The bar's edge is at 0.15 * 720 = 108, and the subtraction allows one pixel of rounding.
    EXPECT_GE(y_tabla, 0.15f * 720 - 1);  // below the top bar
}

class EstadisticasTest : public FrontendTest {};

TEST_F(EstadisticasTest, CifrasDeCarrerasSembradas) {
    struct Caso {
        int carreras, puntos;
        const char* media;
        const char* valoracion;
    };
    // The rating is worked out from the whole-number average, with 25 as full marks: 37 / 4 gives
    // 9, and 9 / 25 * 10 = 3.6, where the exact 9.25 would give 3.7. Zero or negative races show
    // dashes and a zero rating, whatever the points.
    const Caso casos[] = {{0, 0, "---", "0/10"},   {4, 37, "9", "3.6/10"}, {4, 100, "25", "10/10"},
                          {5, 0, "0", "0/10"},     {3, 36, "12", "4.8/10"}, {-2, 30, "---", "0/10"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.puntos) + "/" + std::to_string(c.carreras));
        engine.store().setInt(ClavesGuardado::carreras_disputadas, c.carreras);
        engine.store().setInt(ClavesGuardado::puntos_totales_globales, c.puntos);
        engine.store().setInt(ClavesGuardado::carreras_ganadas, 3);
        engine.store().setInt(ClavesGuardado::segundos_puestos, 2);
        engine.store().setInt(ClavesGuardado::terceros_puestos, 1);
        engine.store().setInt(ClavesGuardado::abandonos, 4);
        engine.store().setInt("CampeonatosGanados", 1);
        // Reloading after seeding makes the scene read this case's figures instead of the previous
        // ones.
        Cargar("ESCENA_LOGROS_Y_ESTADISTICAS");
        EXPECT_EQ(Texto("guitext_datos_carreras_disputadas"), std::to_string(c.carreras));
        EXPECT_EQ(Texto("guitext_datos_total_puntos_conseguidos"), std::to_string(c.puntos));
        EXPECT_EQ(Texto("guitext_datos_campeonatos_ganados"), "1");
        EXPECT_EQ(Texto("guitext_datos_grandes_premios_ganados"), "3");
        EXPECT_EQ(Texto("guitext_datos_segundos_puestos"), "2");
        EXPECT_EQ(Texto("guitext_datos_terceros_puestos"), "1");
        EXPECT_EQ(Texto("guitext_datos_abandonos"), "4");
        EXPECT_EQ(Texto("guitext_datos_media_puntos_carrera"), c.media);
        EXPECT_EQ(Texto("guitext_datos_categoria_piloto"), c.valoracion);
        EXPECT_NE(Texto("guitext_carreras_disputadas"), "");  // the captions are filled
    }
}

// Rounds to two decimals, then drops trailing zeros and a bare point: 1.256 becomes 1.26, while
// 10.0 becomes 10.
TEST(DosDecimalesCortoTest, FormaMasCorta) {
    EXPECT_EQ(EscenaLogrosYEstadisticas::DosDecimalesCorto(3.6f), "3.6");
    EXPECT_EQ(EscenaLogrosYEstadisticas::DosDecimalesCorto(10.0f), "10");
    EXPECT_EQ(EscenaLogrosYEstadisticas::DosDecimalesCorto(0.0f), "0");
    EXPECT_EQ(EscenaLogrosYEstadisticas::DosDecimalesCorto(1.256f), "1.26");
}

}  // namespace
