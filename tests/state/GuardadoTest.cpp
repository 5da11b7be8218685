// Saved data: defaults, the exact keys each setter writes, the flag tests, the
// whole-number float settings, the old-format migration and durability.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>

#include <unistd.h>

#include "EstadoFixture.h"
#include "engine/core/Log.h"
#include "state/ClavesGuardado.h"
#include "state/MejorasCoche0AntiguaVersion.h"
#include "state/VariablesGlobales.h"

namespace {

using estado_test::EstadoTest;
using estado_test::Volcado;
using VG = VariablesGlobales;

// Each test has its own engine with an empty in-memory store, so no key written by one test is
// seen by the next.
class GuardadoTest : public EstadoTest {};

TEST_F(GuardadoTest, DefaultsInAnEmptyStore) {
    // leer returns int for every row, so flags are converted and one table can hold numbers and
    // flags alike.
    struct Caso {
        const char* que;
        std::function<int()> leer;
        int esperado;
    };
    // The index and the car are both arguments, but only the gear speeds have a default that
    // depends on the index: 115 for gear 0, 220 for gear 3, 270 for gear 5. The opponents' colours
    // count from 1 and repeat after eight: number 8 gets 7, number 9 starts again at 0 and number
    // 11 gets 2.
    const Caso casos[] = {
        {"GetDinero", [] { return VG::GetDinero(); }, 50000},
        {"GetDificultad", [] { return VG::GetDificultad(); }, 1},
        {"GetCocheSeleccionado", [] { return VG::GetCocheSeleccionado(); }, 0},
        {"GetCampeonatosGanados", [] { return VG::GetCampeonatosGanados(); }, 0},
        {"GetControlSeleccionadoGuardado", [] { return VG::GetControlSeleccionadoGuardado(); }, 0},
        {"GetIdiomaSeleccionadoGuardado", [] { return VG::GetIdiomaSeleccionadoGuardado(); }, 0},
        {"GetIndiceIconoPlayer", [] { return VG::GetIndiceIconoPlayer(); }, 0},
        {"GetReglajesMarchas(0, 0)", [] { return VG::GetReglajesMarchas(0, 0); }, 115},
        {"GetReglajesMarchas(3, 1)", [] { return VG::GetReglajesMarchas(3, 1); }, 220},
        {"GetReglajesMarchas(5, 2)", [] { return VG::GetReglajesMarchas(5, 2); }, 270},
        {"GetAjustesSuspension(5, 0)", [] { return VG::GetAjustesSuspension(5, 0); }, 50},
        {"GetAjustesFrenos(2, 1)", [] { return VG::GetAjustesFrenos(2, 1); }, 50},
        {"GetAjustesAerodinamica(3, 2)", [] { return VG::GetAjustesAerodinamica(3, 2); }, 50},
        {"GetEstadoMantenimiento(4, 0)", [] { return VG::GetEstadoMantenimiento(4, 0); }, 100},
        {"GetTexturaCarroceriaSeleccionado(2)", [] { return VG::GetTexturaCarroceriaSeleccionado(2); }, 0},
        {"GetModificadorAjustesCoche_AgarreCurva(0)",
         [] { return VG::GetModificadorAjustesCoche_AgarreCurva(0); }, 0},
        {"GetMejorasMotorDesbloqueadas(0, 0)", [] { return int(VG::GetMejorasMotorDesbloqueadas(0, 0)); }, 0},
        {"GetMejorasAerodinamicaDesbloqueadas(4, 2)",
         [] { return int(VG::GetMejorasAerodinamicaDesbloqueadas(4, 2)); }, 0},
        {"GetIdiomaEstablecido", [] { return int(VG::GetIdiomaEstablecido()); }, 0},
        {"GetDerrapeFueraPista", [] { return int(VG::GetDerrapeFueraPista()); }, 0},
        {"ColorCocheIA 1", [] { return ClavesGuardado::ColorCocheIAPredeterminado(1); }, 0},
        {"ColorCocheIA 8", [] { return ClavesGuardado::ColorCocheIAPredeterminado(8); }, 7},
        {"ColorCocheIA 9", [] { return ClavesGuardado::ColorCocheIAPredeterminado(9); }, 0},
        {"ColorCocheIA 10", [] { return ClavesGuardado::ColorCocheIAPredeterminado(10); }, 1},
        {"ColorCocheIA 11", [] { return ClavesGuardado::ColorCocheIAPredeterminado(11); }, 2},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.leer(), c.esperado) << c.que;
    // A getter must not save the default it returns. If it did, the default would become a stored
    // value and a later change of the default would not reach it.
    EXPECT_TRUE(store().entries().empty()) << "reading wrote something";
}

TEST_F(GuardadoTest, OpponentDefaultNamesByNumber) {
    // Opponents are numbered from 1 and the array from 0, so number k takes entry k - 1 and number
    // 11 is the last.
    for (int k = 1; k <= 11; ++k)
        EXPECT_EQ(ClavesGuardado::NombrePilotoIAPredeterminado(k),
                  VG::array_nombres_pilotos_predeterminados[k - 1]);
    // The capture starts after the valid names, so the two lines counted belong to numbers 0 and
    // 12, one each. Both give an empty name instead of reading beside the array.
    eng::log::startCapture();
    EXPECT_EQ(ClavesGuardado::NombrePilotoIAPredeterminado(0), "");
    EXPECT_EQ(ClavesGuardado::NombrePilotoIAPredeterminado(12), "");
    EXPECT_EQ(eng::log::stopCapture().size(), 2u);
    // Number 0 lies one step before the start of the cycle. The remainder of -1 by 8 is -1 in C++,
    // so it has to be lifted to 7 to stay a usable colour index.
    EXPECT_EQ(ClavesGuardado::ColorCocheIAPredeterminado(0), 7);  // never negative
    // The smallest int is a multiple of 8, so one step before it is again 7. Taking 1 from it as
    // an int would overflow, so the order of the arithmetic matters here.
    EXPECT_EQ(ClavesGuardado::ColorCocheIAPredeterminado(std::numeric_limits<int>::min()), 7);
}

TEST_F(GuardadoTest, KeyComposition) {
    // The parts are joined with no separator of their own: prefix, index, word, car. The
    // underscore belongs to the prefix, and a negative index keeps its sign. Saved games are found
    // by these exact strings, so changing one would cut off the values stored under it.
    EXPECT_EQ(ClavesGuardado::Clave("AjustesSuspension_", 3, "Coche", 1), "AjustesSuspension_3Coche1");
    EXPECT_EQ(ClavesGuardado::Clave("NombrePilotoIA_", 11), "NombrePilotoIA_11");
    EXPECT_EQ(ClavesGuardado::Clave("Velocidad_Marcha_", -1, "Coche", 0), "Velocidad_Marcha_-1Coche0");
    // The car comes first and the circuit second, both counted from 0.
    EXPECT_EQ(ClavesGuardado::PuntuacionPlayer(11, 17), "PUNTUACION_PLAYER_11_CIRCUITO_17");
    EXPECT_EQ(ClavesGuardado::ColorCocheIA(9), "ColorCocheIA_9");
}

// Each setter writes exactly these entries (and a second store-wide effect is
// a fault).
TEST_F(GuardadoTest, EachSetterWritesItsExactKey) {
    // esperado is the whole difference in the store, not just one key to look for, so an extra
    // write fails the row.
    struct Caso {
        const char* que;
        std::function<void()> escribir;
        Volcado esperado;
    };
    // The argument order is not the same for all setters. The car settings take index, value, car:
    // SetReglajesMarchas(0, 130, 1) writes 130 for gear 0 of car 1. The bodywork texture and the
    // modifiers take value, car. The upgrade setters take index, car and write 1. Those ending in
    // _Coche_1 take the index alone, and their keys carry no car suffix, which is the form the
    // migration reads.
    const Caso casos[] = {
        {"SetCocheSeleccionado", [] { VG::SetCocheSeleccionado(2); }, {{"CocheSeleccionado", "int 2"}}},
        {"SetCampeonatosGanados",
         [] { EXPECT_EQ(VG::SetCampeonatosGanados(4), 0); },
         {{"CampeonatosGanados", "int 4"}}},
        {"SetDinero", [] { VG::SetDinero(-500); }, {{"Money", "int -500"}}},
        {"SetDificultad", [] { VG::SetDificultad(0); }, {{"Dificultad", "int 0"}}},
        {"SetDerrapeFueraPista(true)",
         [] { VG::SetDerrapeFueraPista(true); },
         {{"DerrapeFueraPista", "int 1"}}},
        {"SetDerrapeFueraPista(false)",
         [] { VG::SetDerrapeFueraPista(false); },
         {{"DerrapeFueraPista", "int 0"}}},
        {"SetControlSeleccionadoGuardado",
         [] { VG::SetControlSeleccionadoGuardado(3); },
         {{"Control", "int 3"}}},
        {"SetIdiomaSeleccionadoGuardado",
         [] { VG::SetIdiomaSeleccionadoGuardado(1); },
         {{"Idioma", "int 1"}}},
        {"SetIdiomaEstablecido", [] { VG::SetIdiomaEstablecido(); }, {{"IdiomaEstablecido", "int 1"}}},
        {"SetIndiceIconoPlayer", [] { VG::SetIndiceIconoPlayer(6); }, {{"IndiceIconoPlayer", "int 6"}}},
        {"SetReglajesMarchas",
         [] { VG::SetReglajesMarchas(0, 130, 1); },
         {{"Velocidad_Marcha_0Coche1", "float 130"}}},
        {"SetAjustesSuspension",
         [] { VG::SetAjustesSuspension(3, 70, 1); },
         {{"AjustesSuspension_3Coche1", "float 70"}}},
        {"SetAjustesFrenos", [] { VG::SetAjustesFrenos(2, 10, 0); }, {{"AjustesFrenos_2Coche0", "float 10"}}},
        {"SetAjustesAerodinamica",
         [] { VG::SetAjustesAerodinamica(1, 99, 2); },
         {{"AjustesAerodinamica_1Coche2", "float 99"}}},
        {"SetEstadoMantenimiento",
         [] { VG::SetEstadoMantenimiento(4, 93, 0); },
         {{"Mantenimiento_4Coche0", "float 93"}}},
        {"SetTexturaCarroceriaSeleccionado",
         [] { VG::SetTexturaCarroceriaSeleccionado(3, 2); },
         {{"TexturaCarroceriaPlayerCoche2", "int 3"}}},
        {"SetModificadorAjustesCoche_AgarreCurva",
         [] { VG::SetModificadorAjustesCoche_AgarreCurva(1, 0); },
         {{"ModificadorAgarreCurvaCoche0", "int 1"}}},
        {"SetModificadorAjustesCoche_Aceleracion",
         [] { VG::SetModificadorAjustesCoche_Aceleracion(1, 1); },
         {{"ModificadorAceleracionCoche1", "int 1"}}},
        {"SetModificadorAjustesCoche_VelocidadMaxima",
         [] { VG::SetModificadorAjustesCoche_VelocidadMaxima(1, 2); },
         {{"ModificadorVelocidadMaximaCoche2", "int 1"}}},
        {"SetModificadorAjustesCoche_Frenos",
         [] { VG::SetModificadorAjustesCoche_Frenos(0, 2); },
         {{"ModificadorFrenosCoche2", "int 0"}}},
        {"SetMejorasMotorDesbloqueadas",
         [] { VG::SetMejorasMotorDesbloqueadas(3, 0); },
         {{"MejorasMotorDesbloqueada3Coche0", "int 1"}}},
        {"SetMejorasTransmisionDesbloqueadas",
         [] { VG::SetMejorasTransmisionDesbloqueadas(0, 1); },
         {{"MejorasTransmisionDesbloqueada0Coche1", "int 1"}}},
        {"SetMejorasNeumaticosDesbloqueadas",
         [] { VG::SetMejorasNeumaticosDesbloqueadas(4, 2); },
         {{"MejorasNeumaticosDesbloqueada4Coche2", "int 1"}}},
        {"SetMejorasSuspensionDesbloqueadas",
         [] { VG::SetMejorasSuspensionDesbloqueadas(1, 1); },
         {{"MejorasSuspensionDesbloqueada1Coche1", "int 1"}}},
        {"SetMejorasAerodinamicaDesbloqueadas",
         [] { VG::SetMejorasAerodinamicaDesbloqueadas(2, 0); },
         {{"MejorasAerodinamicaDesbloqueada2Coche0", "int 1"}}},
        {"SetMejoraDesbloqueada(suspension)",
         [] { VG::SetMejoraDesbloqueada(TipoMejoraCoche::suspension, 2, 1); },
         {{"MejorasSuspensionDesbloqueada2Coche1", "int 1"}}},
        {"SetMejorasMotorDesbloqueadas_Coche_1",
         [] { VG::SetMejorasMotorDesbloqueadas_Coche_1(2); },
         {{"MejorasMotorDesbloqueada2", "int 1"}}},
        {"SetMejorasTransmisionDesbloqueadas_Coche_1",
         [] { VG::SetMejorasTransmisionDesbloqueadas_Coche_1(0); },
         {{"MejorasTransmisionDesbloqueada0", "int 1"}}},
        {"SetMejorasNeumaticosDesbloqueadas_Coche_1",
         [] { VG::SetMejorasNeumaticosDesbloqueadas_Coche_1(1); },
         {{"MejorasNeumaticosDesbloqueada1", "int 1"}}},
        {"SetMejorasSuspensionDesbloqueadas_Coche_1",
         [] { VG::SetMejorasSuspensionDesbloqueadas_Coche_1(3); },
         {{"MejorasSuspensionDesbloqueada3", "int 1"}}},
        {"SetMejorasAerodinamicaDesbloqueadas_Coche_1",
         [] { VG::SetMejorasAerodinamicaDesbloqueadas_Coche_1(4); },
         {{"MejorasAerodinamicaDesbloqueada4", "int 1"}}},
    };
    // The rows share one store, and the difference lists only entries that are new or changed. A
    // row that wrote a value already stored by an earlier row would therefore show nothing, so a
    // new row needs a key or value not used above it. A removed key would not show either.
    for (const Caso& c : casos) EXPECT_EQ(Cambios(c.escribir), c.esperado) << c.que;
}

TEST_F(GuardadoTest, SettersReadBackThroughTheirGetters) {
    VG::SetDinero(-500);
    EXPECT_EQ(VG::GetDinero(), -500);
    VG::SetReglajesMarchas(0, 130, 1);
    EXPECT_EQ(VG::GetReglajesMarchas(0, 1), 130);
    // The car is part of the key, so car 0 still reads the default of gear 0 after the write for
    // car 1.
    EXPECT_EQ(VG::GetReglajesMarchas(0, 0), 115);  // other car untouched
    VG::SetControlSeleccionadoGuardado(3);
    EXPECT_EQ(VG::GetControlSeleccionadoGuardado(), 3);
    // The choice of control is also held in a static member, which must agree with the saved
    // value.
    EXPECT_EQ(VG::control_seleccionado, 3);
    VG::SetTexturaCarroceriaSeleccionado(4, 1);
    EXPECT_EQ(VG::GetTexturaCarroceriaSeleccionado(1), 4);
    VG::SetModificadorAjustesCoche_Aceleracion(1, 2);
    EXPECT_EQ(VG::GetModificadorAjustesCoche_Aceleracion(2), 1);
    VG::SetMejorasNeumaticosDesbloqueadas(4, 2);
    EXPECT_TRUE(VG::GetMejorasNeumaticosDesbloqueadas(4, 2));
    // The getter that takes the tree as an argument must reach the same key as the one named after
    // the tree.
    EXPECT_TRUE(VG::GetMejoraDesbloqueada(TipoMejoraCoche::neumaticos, 4, 2));
    // Neither another car nor another tree with the same index may appear unlocked.
    EXPECT_FALSE(VG::GetMejorasNeumaticosDesbloqueadas(4, 1));
    EXPECT_FALSE(VG::GetMejorasMotorDesbloqueadas(4, 2));
}

// Flags: the test is part of the key.
TEST_F(GuardadoTest, FlagTests) {
    // guardado is written to the store directly, because the setters cannot produce values such as
    // 2 or -3.
    struct Caso {
        const char* clave;
        int guardado;
        std::function<bool()> leer;
        bool esperado;
    };
    auto derrape = [] { return VG::GetDerrapeFueraPista(); };
    auto idioma = [] { return VG::GetIdiomaEstablecido(); };
    auto mejora = [] { return VG::GetMejorasTransmisionDesbloqueadas(1, 2); };
    auto antigua = [] { return VG::GetMejorasSuspensionDesbloqueadas_Coche_1(0); };
    // Two rules are in force. DerrapeFueraPista is true only for exactly 1, so 2 and -1 read as
    // false. The language flag and the upgrades, in both key formats, are true for any value but
    // 0. Using one rule for all of them would change how existing saves read.
    const Caso casos[] = {
        {"DerrapeFueraPista", 1, derrape, true},
        {"DerrapeFueraPista", 2, derrape, false},
        {"DerrapeFueraPista", -1, derrape, false},
        {"DerrapeFueraPista", 0, derrape, false},
        {"IdiomaEstablecido", 1, idioma, true},
        {"IdiomaEstablecido", -1, idioma, true},
        {"IdiomaEstablecido", 7, idioma, true},
        {"IdiomaEstablecido", 0, idioma, false},
        {"MejorasTransmisionDesbloqueada1Coche2", 2, mejora, true},
        {"MejorasTransmisionDesbloqueada1Coche2", -3, mejora, true},
        {"MejorasTransmisionDesbloqueada1Coche2", 0, mejora, false},
        {"MejorasSuspensionDesbloqueada0", 5, antigua, true},
        {"MejorasSuspensionDesbloqueada0", 0, antigua, false},
    };
    for (const Caso& c : casos) {
        store().setInt(c.clave, c.guardado);
        EXPECT_EQ(c.leer(), c.esperado) << c.clave << " = " << c.guardado;
    }
}

TEST_F(GuardadoTest, AValueOfAnotherTypeReadsAsTheDefault) {
    // An entry keeps its type, and a getter accepts only the type it expects. Nothing is
    // converted, not even where the number would fit: the int 150 under a gear key is ignored and
    // gear 2 reads its default of 195, and the float 1 does not set the language flag.
    store().setString("Money", "lots");
    store().setFloat("Dificultad", 0);
    store().setInt("Velocidad_Marcha_2Coche0", 150);  // the setting is a float key
    store().setFloat("IdiomaEstablecido", 1);
    EXPECT_EQ(VG::GetDinero(), 50000);
    EXPECT_EQ(VG::GetDificultad(), 1);
    EXPECT_EQ(VG::GetReglajesMarchas(2, 0), 195);
    EXPECT_FALSE(VG::GetIdiomaEstablecido());
}

TEST_F(GuardadoTest, StoredValuesAreNotRangeChecked) {
    store().setInt("Control", 7);
    store().setInt("CocheSeleccionado", 9);
    // The getters return the stored number as it is, so a caller that uses it as an index cannot
    // rely on its range.
    EXPECT_EQ(VG::GetControlSeleccionadoGuardado(), 7);
    EXPECT_EQ(VG::GetCocheSeleccionado(), 9);
}

// Whole-number settings stored as floats read back truncated toward zero; a
// value no int can hold is made safe instead of converted blindly.
TEST_F(GuardadoTest, FloatSettingsReadBackAsWholeNumbers) {
    struct Caso {
        float guardado;
        int esperado;
        bool registra;  // a log line says the default was used
    };
    const float inf = std::numeric_limits<float>::infinity();
    // Three cases meet here. Ordinary values lose their fraction toward zero, so -3.7 gives -3 and
    // not -4. Finite values too large for an int stop at its limits without a log line; 2147483648
    // is just one above the largest int. NaN and both infinities have no sensible whole number, so
    // the default of 50 is used and logged.
    const Caso casos[] = {
        {129.9f, 129, false},
        {130.0f, 130, false},
        {-3.7f, -3, false},
        {0.99f, 0, false},
        {1e20f, std::numeric_limits<int>::max(), false},
        {-1e20f, std::numeric_limits<int>::min(), false},
        {2147483648.0f, std::numeric_limits<int>::max(), false},
        {-2147483648.0f, std::numeric_limits<int>::min(), false},
        {std::nanf(""), 50, true},
        {inf, 50, true},
        {-inf, 50, true},
    };
    for (const Caso& c : casos) {
        store().setFloat("AjustesFrenos_1Coche2", c.guardado);
        // The capture is opened anew for each row, so the count belongs to that single read.
        eng::log::startCapture();
        EXPECT_EQ(VG::GetAjustesFrenos(1, 2), c.esperado) << c.guardado;
        EXPECT_EQ(eng::log::stopCapture().size(), c.registra ? 1u : 0u) << c.guardado;
    }
    // The gear speeds' default is the gear's own.
    store().setFloat("Velocidad_Marcha_4Coche0", std::nanf(""));
    // A NaN falls back to the default of the setting that is read, here 240 for gear 4 and below
    // 100 for the maintenance, not to a common number.
    EXPECT_EQ(VG::GetReglajesMarchas(4, 0), 240);
    store().setFloat("Mantenimiento_2Coche1", inf);
    EXPECT_EQ(VG::GetEstadoMantenimiento(2, 1), 100);
}

TEST_F(GuardadoTest, GearChangeOutsideItsTableIsSafe) {
    // The table covers gears 0 to 5, so -1 and 6 are the nearest values outside it. Such an index
    // has no default of its own: the getter gives 0 and logs one line instead of reading beside
    // the table.
    for (int i : {-1, 6, 1000}) {
        eng::log::startCapture();
        EXPECT_EQ(VG::GetReglajesMarchas(i, 0), 0) << i;
        EXPECT_EQ(eng::log::stopCapture().size(), 1u) << i;
    }
    // A value saved under such a key still reads back.
    VG::SetReglajesMarchas(6, 310, 0);
    // The capture only keeps a possible message out of the test output; whether one is logged is
    // not checked here.
    eng::log::startCapture();
    EXPECT_EQ(VG::GetReglajesMarchas(6, 0), 310);
    eng::log::stopCapture();
}

TEST_F(GuardadoTest, UpgradeTreeOutsideTheFiveIsRefused) {
    // The trees are numbered 0 to 4, so 5 is the first value that names none of them.
    const auto fuera = static_cast<TipoMejoraCoche>(5);
    eng::log::startCapture();
    const Volcado cambios = Cambios([&] { VG::SetMejoraDesbloqueada(fuera, 0, 0); });
    EXPECT_FALSE(VG::GetMejoraDesbloqueada(fuera, 0, 0));
    // One line from the refused write and one from the refused read. LiteralMejoras is called
    // after the capture has ended, so it does not add to the count.
    EXPECT_EQ(eng::log::stopCapture().size(), 2u);
    EXPECT_TRUE(cambios.empty());
    // An unknown tree has no key prefix. The setter must stop before it builds a key, or it would
    // store an entry that no tree owns.
    EXPECT_EQ(VG::LiteralMejoras(fuera), "");
}

// ---- migration of the older version's upgrades ----

class MigracionTest : public EstadoTest {
protected:
    // Runs the component as a scene does: before its first frame.
    void EjecutarEscenaConMigracion() {
        // Going through a scene tests that the component starts the migration by itself; the next
        // test calls MigrarMejoras directly.
        loadScene("MIGRACION", [](eng::Scene& s) {
            s.createObject("Migracion").addComponent<MejorasCoche0AntiguaVersion>();
        });
        frames(1);
    }
};

TEST_F(MigracionTest, OnlyOldKeysHoldingExactlyOneMoveToCarZero) {
    // Two old keys hold 1 and two hold other non-zero values. The old getter would read 2 and -1
    // as unlocked, but the migration takes only exactly 1, so those two must not move.
    store().setInt("MejorasMotorDesbloqueada3", 1);
    store().setInt("MejorasTransmisionDesbloqueada0", 2);
    store().setInt("MejorasAerodinamicaDesbloqueada4", 1);
    store().setInt("MejorasNeumaticosDesbloqueada1", -1);

    const Volcado cambios = Cambios([&] { EjecutarEscenaConMigracion(); });
    // Comparing the whole difference also shows that the migration saves no marker of its own and
    // writes nothing for other cars.
    EXPECT_EQ(cambios, (Volcado{{"MejorasAerodinamicaDesbloqueada4Coche0", "int 1"},
                                {"MejorasMotorDesbloqueada3Coche0", "int 1"}}));
    EXPECT_EQ(store().getInt("MejorasMotorDesbloqueada3", 0), 1);  // old keys kept
    EXPECT_EQ(store().getInt("MejorasTransmisionDesbloqueada0", 0), 2);
    // The old format knew a single car, so its upgrades go to car 0 and cars 1 and 2 stay locked.
    for (int c = 1; c <= 2; ++c) EXPECT_FALSE(VG::GetMejorasMotorDesbloqueadas(3, c));
}

TEST_F(MigracionTest, NeverClearsAndRerunsChangeNothing) {
    VG::SetMejorasSuspensionDesbloqueadas(2, 0);  // bought in the new format
    // The old key says 0 while the new one says 1. The migration may only add upgrades; copying
    // the 0 across would take away one already bought.
    store().setInt("MejorasSuspensionDesbloqueada2", 0);
    store().setInt("MejorasMotorDesbloqueada0", 1);
    MejorasCoche0AntiguaVersion::MigrarMejoras();
    EXPECT_TRUE(VG::GetMejorasSuspensionDesbloqueadas(2, 0));
    EXPECT_TRUE(VG::GetMejorasMotorDesbloqueadas(0, 0));
    // The old keys stay in place, so each later run meets them again. Running twice is harmless
    // because it can only store the same 1 once more, which the difference does not show.
    const Volcado segunda = Cambios([] { MejorasCoche0AntiguaVersion::MigrarMejoras(); });
    EXPECT_TRUE(segunda.empty());
}

// ---- durability through a store on disk ----

TEST(GuardadoEnDiscoTest, ValuesSurviveReopeningTheStore) {
    // The process id and the test name make the folder unique, so test programs running side by
    // side do not share a store.
    const auto dir = std::filesystem::temp_directory_path() /
                     ("monoplaza-state-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Anything left in the folder would be loaded by the first engine and upset the entry count at
    // the end.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        // The block ends the life of this engine and its store before the folder is opened again,
        // so the second half can only see what reached the disk.
        eng::Engine e;
        e.setStore(eng::Store::open(dir));
        VG::SetDinero(12345);
        VG::SetReglajesMarchas(5, 299, 2);
        VG::SetMejorasAerodinamicaDesbloqueadas(1, 1);
        VG::SetIdiomaSeleccionadoGuardado(1);
        VG::SetIdiomaEstablecido();
        VG::ReiniciarCampeonato();
        // Asserted, because after a failed commit the checks on the reopened store would say
        // nothing about reading back.
        ASSERT_TRUE(e.store().commit());
    }
    {
        eng::Engine e;
        e.setStore(eng::Store::open(dir));
        EXPECT_EQ(VG::GetDinero(), 12345);
        EXPECT_EQ(VG::GetReglajesMarchas(5, 2), 299);
        EXPECT_TRUE(VG::GetMejorasAerodinamicaDesbloqueadas(1, 1));
        EXPECT_EQ(VG::GetIdiomaSeleccionadoGuardado(), 1);
        EXPECT_TRUE(VG::GetIdiomaEstablecido());
        // The fallback is -1, so a 0 here proves that the key was saved; with 0 as fallback a
        // missing key would pass unnoticed. This is the last car on the last circuit.
        EXPECT_EQ(e.store().getInt("PUNTUACION_PLAYER_11_CIRCUITO_17", -1), 0);
        // The five setters store one entry each, and the remaining 218 come from
        // ReiniciarCampeonato. A reset that writes more or fewer keys has to change this number
        // too.
        EXPECT_EQ(e.store().entries().size(), 5u + 218u);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
