// The static game state, the circuit table, the season reset and the car figures.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/ClavesGuardado.h"
#include "state/ReglajesCoche.h"
#include "state/VariablesGlobales.h"
#include "EstadoFixture.h"

namespace {

using estado_test::EstadoTest;
using estado_test::Volcado;
using VG = VariablesGlobales;

// Adds nothing of its own: store() and Cambios() come from EstadoTest, while VG's members are
// static and so shared by every test in the process.
class VariablesGlobalesTest : public EstadoTest {};

// Five members are changed first, so for those the checks prove that Inicializar writes them back.
// For the others they pin the value that holds once it has run.
TEST_F(VariablesGlobalesTest, InitialValuesAfterInicializar) {
    // Scramble the state as a run would, then start again.
    VG::modo_juego = "VUELTA_RAPIDA";
    VG::posicion_salida_player = 4;
    VG::multiplicador_vueltas = 0.5f;
    VG::campeonato_ganado = true;
    // One entry is spoiled so that the loop at the end shows the whole array being filled again
    // from tabla_circuitos.
    VG::array_tiempos_clasificacion_ia_predeterminados[3] = 1;
    VG::Inicializar();

    EXPECT_EQ(VG::nombre_circuito_entrenamiento, "");
    EXPECT_EQ(VG::nombre_circuito_mundial, "");
    EXPECT_EQ(VG::indice_circuito_entrenamiento, 0);
    EXPECT_EQ(VG::rotacion_camara_menus, eng::Quat(1, 0, 0, 0));
    EXPECT_EQ(VG::posicion_camara_menus, eng::Vec3(0, 1, -5.6f));
    EXPECT_EQ(VG::modo_juego, "WORLD_CHAMPIONSHIP");
    EXPECT_EQ(VG::numero_vueltas_seleccionadas, 10);
    EXPECT_EQ(VG::numero_vueltas_clasificacion, 5);
    EXPECT_EQ(VG::multiplicador_vueltas, 1.0f);
    EXPECT_EQ(VG::posicion_salida_player, -1);
    EXPECT_EQ(VG::tiempo_vuelta_rapida, 0.0f);
    EXPECT_EQ(VG::numero_total_vuelta_rapida, 0);
    EXPECT_FALSE(VG::campeonato_ganado);
    EXPECT_EQ(VG::posicion_player_ultima_carrera, 0);
    EXPECT_TRUE(VG::reproducir_musica_menus);
    EXPECT_EQ(VG::control_seleccionado, 0);
    EXPECT_FALSE(VG::abandonar_carrera);
    EXPECT_FALSE(VG::impacto_mortal);
    EXPECT_EQ(VG::array_indice_pilotos_ganadores, (std::array<std::int32_t, 3>{0, 1, 2}));
    EXPECT_EQ(VG::clima, Clima::soleado);
    EXPECT_EQ(VG::tiempo_inicio_lluvia, 0.0f);
    EXPECT_EQ(VG::duracion_lluvia, 0.0f);
    EXPECT_EQ(VG::duracion_no_lluvia, 0.0f);
    EXPECT_EQ(VG::temperatura_pista, 0.0f);
    EXPECT_FALSE(VG::lloviendo);
    EXPECT_FALSE(VG::noche);
    EXPECT_EQ(VG::neumaticos_seleccionados, 0);
    EXPECT_EQ(VG::conduccion_seleccionada, 1);
    EXPECT_EQ(VG::reglajes_transmision_seleccionados, 1);
    // The opponents' default qualifying times must equal tiempo_base row by row, so the two arrays
    // share one index order.
    for (int j = 0; j < VG::numero_circuitos; ++j)
        EXPECT_EQ(VG::array_tiempos_clasificacion_ia_predeterminados[j], VG::tabla_circuitos[j].tiempo_base)
            << j;
}

TEST_F(VariablesGlobalesTest, DefaultOpponentNamesAreElevenDistinctShortNames) {
    std::set<std::string> vistos;
    for (const std::string& nombre : VG::array_nombres_pilotos_predeterminados) {
        EXPECT_FALSE(nombre.empty());
        // size() counts bytes, so an accented letter stored as UTF-8 would use up two of the
        // eight.
        EXPECT_LE(nombre.size(), 8u) << nombre;
        vistos.insert(nombre);
    }
    // The set drops repeats: two equal names among eleven would leave 10 here.
    EXPECT_EQ(vistos.size(), 11u);
}

TEST_F(VariablesGlobalesTest, GarageBarsAreReadFromTheStoreAtInicializarOnly) {
    EXPECT_EQ(VG::GetVelocidadMaximaCoche(), 50.0f);  // fresh store
    EXPECT_EQ(VG::GetAceleracionCoche(), 50.0f);
    EXPECT_EQ(VG::GetAgarreCoche(), 50.0f);
    EXPECT_EQ(VG::GetFrenadaCoche(), 50.0f);

    // Written straight to the store, past the setters, so the static fields still hold the 50 they
    // were loaded with.
    store().setFloat("VelocidadMaximaCoche", 61);
    store().setFloat("AceleracionCoche", 62);
    store().setFloat("AgarreCoche", 63);
    store().setFloat("FrenadaCoche", 64);
    // The store already says 61, yet the getter answers from its field. Code that changes these
    // keys directly has to call Inicializar before the getters show it.
    EXPECT_EQ(VG::GetVelocidadMaximaCoche(), 50.0f);  // not re-read
    VG::Inicializar();
    EXPECT_EQ(VG::GetVelocidadMaximaCoche(), 61.0f);
    EXPECT_EQ(VG::GetAceleracionCoche(), 62.0f);
    EXPECT_EQ(VG::GetAgarreCoche(), 63.0f);
    EXPECT_EQ(VG::GetFrenadaCoche(), 64.0f);
}

TEST_F(VariablesGlobalesTest, GarageBarSettersKeepTheFieldAndWriteThrough) {
    // The whole map of changes is compared, so an extra key written by a setter fails the test
    // just as a missing one does. The text carries the stored type too: an int 70 would not match
    // "float 70".
    const Volcado cambios = Cambios([] {
        VG::SetVelocidadMaximaCoche(70);
        VG::SetAceleracionCoche(71);
        VG::SetAgarreCoche(72);
        VG::SetFrenadaCoche(73.5f);
    });
    EXPECT_EQ(cambios, (Volcado{{"AceleracionCoche", "float 71"},
                                {"AgarreCoche", "float 72"},
                                {"FrenadaCoche", "float 73.5"},
                                {"VelocidadMaximaCoche", "float 70"}}));
    EXPECT_EQ(VG::velocidad_maxima_coche, 70.0f);
    EXPECT_EQ(VG::GetFrenadaCoche(), 73.5f);
}

// ---- circuits ----

TEST_F(VariablesGlobalesTest, FreshStoreStartsAtAustralia) {
    EXPECT_EQ(VG::GetCircuitoActual(), 0);
    EXPECT_EQ(VG::CircuitoACargar(), "CIRCUITO_AUSTRALIA");
    EXPECT_EQ(VG::GetCircuitoSiguienteMundial(), "Australia");
}

TEST_F(VariablesGlobalesTest, ChampionshipLookupsBySavedIndex) {
    struct Caso {
        int guardado;
        const char* escena;
        const char* nombre;
    };
    // Covers both ends of the table, 0 and 17, and rows between them. Gran Bretana shows why scene
    // and display name are separate columns: one has an underscore, the other a space.
    const Caso casos[] = {
        {0, "CIRCUITO_AUSTRALIA", "Australia"},
        {4, "CIRCUITO_SPAIN", "Spain"},
        {8, "CIRCUITO_GRAN_BRETANA", "Gran Bretana"},
        {15, "CIRCUITO_ABU_DHABI", "Abu Dhabi"},
        {16, "CIRCUITO_USA", "Usa"},
        {17, "CIRCUITO_BRASIL", "Brasil"},
    };
    for (const Caso& c : casos) {
        // Inicializar is not called between the cases, so the lookups must read this key each
        // time, unlike the garage bars.
        store().setInt("CircuitoSiguienteMundial", c.guardado);
        EXPECT_EQ(VG::GetCircuitoActual(), c.guardado);
        EXPECT_EQ(VG::CircuitoACargar(), c.escena) << c.guardado;
        EXPECT_EQ(VG::GetCircuitoSiguienteMundial(), c.nombre) << c.guardado;
        // The lookup also leaves its answer in this field, which is the name given later when the
        // index is out of range.
        EXPECT_EQ(VG::nombre_circuito_mundial, c.nombre);
    }
}

TEST_F(VariablesGlobalesTest, OutOfRangeSavedIndexGivesNoSceneAndTheLastName) {
    // Nothing answered yet in this run: the name is empty.
    for (int fuera : {18, -1, 1000}) {
        // 18 is one past the last row and -1 one before the first. The raw index is still reported
        // as saved; only the lookups treat it as unknown.
        store().setInt("CircuitoSiguienteMundial", fuera);
        EXPECT_EQ(VG::GetCircuitoActual(), fuera);
        EXPECT_EQ(VG::CircuitoACargar(), "");
        EXPECT_EQ(VG::GetCircuitoSiguienteMundial(), "");
    }
    // Index 5 gives Monaco, which is remembered. After the change to 18 the scene comes back empty
    // but the name is still Monaco, so an empty scene is the sign of a bad index, not the name.
    store().setInt("CircuitoSiguienteMundial", 5);
    EXPECT_EQ(VG::GetCircuitoSiguienteMundial(), "Monaco");
    store().setInt("CircuitoSiguienteMundial", 18);
    EXPECT_EQ(VG::CircuitoACargar(), "");
    EXPECT_EQ(VG::GetCircuitoSiguienteMundial(), "Monaco");
    EXPECT_EQ(VG::GetCircuitoActual(), 18);
}

TEST_F(VariablesGlobalesTest, TrainingCircuitKeepsAnyIndexButOnlyValidNames) {
    VG::SetCircuitoEntrenamiento(17);
    EXPECT_EQ(VG::indice_circuito_entrenamiento, 17);
    EXPECT_EQ(VG::nombre_circuito_entrenamiento, "Brasil");
    EXPECT_EQ(VG::GetCircuitoEntrenamientoACargar(), "CIRCUITO_BRASIL");

    // The index is stored even when invalid, while the name changes only for a valid one. After 17
    // and then -1 the fields read -1 and "Brasil", and the scene, found from the index, is empty.
    for (int fuera : {-1, 18}) {
        VG::SetCircuitoEntrenamiento(fuera);
        EXPECT_EQ(VG::indice_circuito_entrenamiento, fuera);
        EXPECT_EQ(VG::nombre_circuito_entrenamiento, "Brasil");
        EXPECT_EQ(VG::GetCircuitoEntrenamientoACargar(), "");
    }
    VG::SetCircuitoEntrenamiento(0);
    EXPECT_EQ(VG::nombre_circuito_entrenamiento, "Australia");
    EXPECT_EQ(VG::GetCircuitoEntrenamientoACargar(), "CIRCUITO_AUSTRALIA");
}

TEST_F(VariablesGlobalesTest, CircuitTableRowsAreDistinctAndComplete) {
    // The sets hold views, not copies, which is fine because the table they point into is static.
    std::set<std::string_view> escenas, nombres, etiquetas;
    for (const DatosCircuito& c : VG::tabla_circuitos) {
        EXPECT_TRUE(c.escena.starts_with("CIRCUITO_")) << c.escena;
        EXPECT_EQ(c.etiqueta_clasificacion.size(), 3u) << c.escena;
        EXPECT_GT(c.tiempo_base, 0.0f);
        escenas.insert(c.escena);
        nombres.insert(c.nombre);
        etiquetas.insert(c.etiqueta_clasificacion);
    }
    // Eighteen entries left in each set means that no scene, name or label stands in for two
    // circuits.
    EXPECT_EQ(escenas.size(), 18u);
    EXPECT_EQ(nombres.size(), 18u);
    EXPECT_EQ(etiquetas.size(), 18u);
    // Spot checks by position: a row inserted or moved would keep the sets complete but shift
    // these values.
    EXPECT_EQ(VG::tabla_circuitos[6].tiempo_base, 105.0f);  // Bahrain
    EXPECT_EQ(VG::tabla_circuitos[11].tiempo_base, 51.0f);  // Italia
    EXPECT_EQ(VG::tabla_circuitos[9].etiqueta_clasificacion, "HUN");
}

// ---- season reset ----

TEST_F(VariablesGlobalesTest, ReiniciarCampeonatoWritesExactlyItsKeys) {
    store().setInt("Estado_Mundial", 2);
    store().setInt("CircuitoSiguienteMundial", 0);  // already 0: rewritten, unchanged
    // Opposite corners of the 12 by 18 grid of points, so a loop that stops short in either
    // direction leaves a value behind. The keys from Money onwards must survive the reset.
    store().setInt("PUNTUACION_PLAYER_0_CIRCUITO_17", 25);
    store().setInt("PUNTUACION_PLAYER_11_CIRCUITO_0", 18);
    store().setInt("Money", 123456);
    store().setInt("CampeonatosGanados", 3);
    store().setInt("MejorasMotorDesbloqueada2Coche1", 1);
    store().setFloat("Mantenimiento_0Coche0", 40);
    store().setString("NombrePilotoIA_3", "Zoe");
    store().setInt("PuntosTotalesGlobales", 99);
    VG::campeonato_ganado = true;

    const Volcado antes = estado_test::Volcar(store());
    VG::ReiniciarCampeonato();
    const Volcado despues = estado_test::Volcar(store());

    // Every key of the reset exists afterwards and holds int 0 ...
    std::set<std::string> claves_reset{"Estado_Mundial", "CircuitoSiguienteMundial"};
    for (int d = 0; d < 12; ++d)
        for (int j = 0; j < 18; ++j)
            claves_reset.insert("PUNTUACION_PLAYER_" + std::to_string(d) + "_CIRCUITO_" + std::to_string(j));
    // 2 state keys plus 12 x 18 = 216 points keys.
    ASSERT_EQ(claves_reset.size(), 218u);
    // at() throws when the key is missing, so a key that was never written fails the test as well
    // as one with a wrong value.
    for (const std::string& clave : claves_reset) EXPECT_EQ(despues.at(clave), "int 0") << clave;
    // ... and nothing else was touched.
    for (const auto& [clave, valor] : despues) {
        // A key outside the reset must have the same value as before; one that did not exist
        // before makes at() throw.
        if (!claves_reset.count(clave)) {
            EXPECT_EQ(antes.at(clave), valor) << clave;
        }
    }
    // Both state keys and two points keys were seeded above, so the reset adds 216 - 2 = 214
    // entries.
    EXPECT_EQ(despues.size(), antes.size() + 216 - 2);  // 2 points keys already existed
    EXPECT_FALSE(VG::campeonato_ganado);
}

// ---- car figures ----

TEST_F(VariablesGlobalesTest, ModificadoresParametrosCocheTableAndOutside) {
    const float tabla[4][3] = {{330, 335, 328}, {2.5f, 2.6f, 2.4f}, {3.0f, 2.9f, 2.8f}, {80, 82, 79}};
    for (int p = 0; p < 4; ++p)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(VG::ModificadoresParametrosCoche(p, c), tabla[p][c]) << p << "," << c;
    // One step outside each edge, then far outside both. The pair 0,3 matters most: in a flat
    // array of three columns it would be element 3 and give 2.5 from the next row instead of 0.
    const std::pair<int, int> fuera[] = {{0, 3}, {4, 0}, {-1, 0}, {0, -1}, {100, 100}};
    for (auto [p, c] : fuera) EXPECT_EQ(VG::ModificadoresParametrosCoche(p, c), 0.0f) << p << "," << c;
}

// Needs no fixture, as only two static arrays are read. In each gear the maximum lies above the
// default speed, from 130 against 115 up to 300 against 270.
TEST(ReglajesCocheTest, GearSpeedTables) {
    EXPECT_EQ(ReglajesCoche::array_velocidad_predeterminada,
              (std::array<float, 6>{115, 165, 195, 220, 240, 270}));
    EXPECT_EQ(ReglajesCoche::array_velocidad_maxima_marchas,
              (std::array<float, 6>{130, 171, 201, 230, 265, 300}));
}

}  // namespace
