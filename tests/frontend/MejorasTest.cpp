// The upgrade scenes: a purchase refused and one made, the bought marks per car,
// the carousel's swipes and arrows, and the next race's pace after a purchase.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "FrontendFixture.h"
#include "car/ControlCochePlayer.h"
#include "car/ModificadorDivisorDragPlayer.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "frontend/GestionCarrouselMejoraCoche.h"
#include "frontend/LogicaEscenasMejoraCoche.h"
#include "race/ConfiguradorPartida.h"
#include "engine/store/Store.h"
#include "state/VariablesGlobales.h"

namespace {

using frontend_test::FrontendTest;

class MejorasTest : public FrontendTest {
protected:
    GestionCarrouselMejoraCoche& Carrusel() { return *Objeto("Carrousel")->getComponent<GestionCarrouselMejoraCoche>(); }
    bool Activo(const std::string& n) { return Objeto(n)->activeInHierarchy(); }
    // A swipe across the middle of the swipe zone, from x0 to x1.
    void Deslizar(float x0, float x1) {
        const eng::Vec2 c = Centro("zona_touch_carrousel");
        Toque(1, eng::TouchPhase::Began, {x0, c.y});
        frames(1);
        Toque(1, eng::TouchPhase::Ended, {x1, c.y});
        frames(1);
    }
    int DivisorCarrera() {
        Cargar(EscenaCarreraPrueba::kEscena);
        frames(1);
        return scene().findWithTag("Player")->getComponent<ControlCochePlayer>()->GetDivisorDragResultante();
    }
};

TEST_F(MejorasTest, APurchaseIsRefusedOneShortOfThePriceAndMadeWithTheExactPrice) {
    const int divisor_antes = DivisorCarrera();
    VariablesGlobales::SetDinero(14999);
    Cargar("EscenaMejorasMotor");
    EXPECT_EQ(Texto("guitext_boton_aplicar_mejora_0"), TextoJuego::texto_boton_aplicar_mejora + ": $15,000");
    EXPECT_EQ(Texto("guitext_boton_aplicar_mejora_4"), TextoJuego::texto_boton_aplicar_mejora + ": $100,000");
    EXPECT_EQ(Texto("titulo_escena"), "Engine");
    EXPECT_FALSE(Activo("PanelInformacion"));
    EXPECT_FALSE(Activo("boton_informacion"));

    Tap("boton_comprar_0");
    EXPECT_EQ(VariablesGlobales::GetDinero(), 14999);
    EXPECT_FALSE(VariablesGlobales::GetMejorasMotorDesbloqueadas(0, 0));
    EXPECT_TRUE(Activo("PanelInformacion"));
    EXPECT_TRUE(Activo("texto_informacion_dinero_insuficiente"));
    EXPECT_FALSE(Activo("texto_informacion_escena"));
    EXPECT_FALSE(Activo("GUIEscena"));
    EXPECT_EQ(Texto("texto_informacion_dinero_insuficiente"), TextoJuego::informacion_dinero_insuficiente);
    frames(60);  // the panel slides in
    Tap("fondo_boton_cerrar");
    frames(30);  // the GUI comes back 0.3 s after the panel closes
    EXPECT_TRUE(Activo("GUIEscena"));
    EXPECT_FALSE(Activo("boton_informacion"));

    VariablesGlobales::SetDinero(15000);
    Tap("boton_comprar_0");
    EXPECT_EQ(VariablesGlobales::GetDinero(), 0);
    EXPECT_TRUE(VariablesGlobales::GetMejorasMotorDesbloqueadas(0, 0));
    EXPECT_TRUE(Activo("MejoraCompletada_0"));
    EXPECT_FALSE(Activo("BotonesComprar_0"));
    EXPECT_EQ(Texto("guitext_velocidad_maxima"), "330.5 Km/h");
    EXPECT_EQ(Texto("guitext_aceleracion"), "2.46 seg");

    // Back in the garage the engine count reads 1/5; the other car has none.
    Tap("boton_atras");
    ASSERT_TRUE(HastaEscena("ESCENA_CONFIGURACION_MONOPLAZA"));
    frames(1);
    EXPECT_EQ(Texto("guitext_hud_numerico_mejoras_motor"), "1/5");
    Tap("boton_cambio_coche_flecha_derecha");
    EXPECT_EQ(Texto("guitext_hud_numerico_mejoras_motor"), "0/5");
    Cargar("EscenaMejorasMotor");
    EXPECT_TRUE(Activo("BotonesComprar_0"));

    // The next race of car 0 is faster by the upgrade's figure; car 1's is not.
    EXPECT_EQ(DivisorCarrera(), divisor_antes);
    VariablesGlobales::SetCocheSeleccionado(0);
    EXPECT_EQ(DivisorCarrera(), divisor_antes + static_cast<int>(TerminosDivisorDrag::kPorMejora));
    EXPECT_EQ(ConfiguradorPartida::GetMejorasCochePlayer(0), static_cast<int>(TerminosDivisorDrag::kPorMejora));
}

TEST_F(MejorasTest, AnyUpgradeMayBeBoughtFirstAndInDebtEveryPurchaseIsRefused) {
    VariablesGlobales::SetDinero(80000);
    Cargar("EscenaMejorasNeumaticos");
    for (int i = 0; i < 3; ++i) Tap("boton_derecha"), frames(1);
    EXPECT_EQ(Carrusel().contador, 3);
    Tap("boton_comprar_3");
    EXPECT_EQ(VariablesGlobales::GetDinero(), 5000);
    EXPECT_TRUE(VariablesGlobales::GetMejorasNeumaticosDesbloqueadas(3, 0));
    EXPECT_FALSE(VariablesGlobales::GetMejorasNeumaticosDesbloqueadas(0, 0));
    EXPECT_EQ(Texto("guitext_agarre"), "5 t");
    EXPECT_EQ(Texto("guitext_frenada"), "78.5 mts");
    Cargar("EscenaMejorasNeumaticos");
    EXPECT_TRUE(Activo("MejoraCompletada_3"));
    EXPECT_TRUE(Activo("BotonesComprar_0"));

    // Once the back button has been released on it, buy buttons buy nothing while the scene switches.
    Tap("boton_atras");
    Tap("boton_comprar_0");
    Tap("boton_comprar_0");
    EXPECT_FALSE(VariablesGlobales::GetMejorasNeumaticosDesbloqueadas(0, 0));
    EXPECT_TRUE(HastaEscena("ESCENA_CONFIGURACION_MONOPLAZA"));

    VariablesGlobales::SetDinero(-500);
    Cargar("EscenaMejorasNeumaticos");
    EXPECT_EQ(Texto("guitext_dinero"), "$-500");
    Tap("boton_comprar_0");
    EXPECT_EQ(VariablesGlobales::GetDinero(), -500);
    EXPECT_FALSE(VariablesGlobales::GetMejorasNeumaticosDesbloqueadas(0, 0));
    EXPECT_TRUE(Activo("PanelInformacion"));
}

TEST_F(MejorasTest, SwipesTurnAPageOnlyBeyondFiftyPixelsAndStayWithinTheFivePages) {
    Cargar("EscenaMejorasAerodinamica");
    EXPECT_FALSE(Activo("boton_izquierda"));
    struct Caso {
        float desde, hasta;
        int pagina;
    };
    const Caso casos[] = {
        {700, 650, 0},  // +50: stays
        {700, 649, 1},  // +51: next page
        {649, 700, 0},  // -51: previous page
        {600, 700, 0},  // page 0: a swipe to the right stays
        {800, 600, 1}, {800, 600, 2}, {800, 600, 3}, {800, 600, 4},
        {800, 600, 4},  // page 4: a swipe to the left stays
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.desde) + " -> " + std::to_string(c.hasta));
        Deslizar(c.desde, c.hasta);
        EXPECT_EQ(Carrusel().contador, c.pagina);
    }
    EXPECT_FALSE(Activo("boton_derecha"));
    EXPECT_TRUE(Activo("boton_izquierda"));
    EXPECT_EQ(Textura("indicador_carrousel_4")->color.a, 0.5f);
    EXPECT_EQ(Textura("indicador_carrousel_0")->color.a, 0.2f);

    // An arrow acts once no finger is on the screen, wherever the finger was lifted.
    Toque(1, eng::TouchPhase::Began, Centro("boton_izquierda"));
    frames(1);
    Toque(1, eng::TouchPhase::Moved, {10, 10});
    frames(1);
    EXPECT_EQ(Carrusel().contador, 4);
    Toque(1, eng::TouchPhase::Ended, {10, 10});
    frames(1);
    EXPECT_EQ(Carrusel().contador, 4);  // the ending touch still counts as a finger
    frames(1);
    EXPECT_EQ(Carrusel().contador, 3);
}

// What another reader of the store's file sees: the value of an int key, or -1 when absent.
int LeerDelFichero(const std::filesystem::path& fichero, const std::string& sql) {
    sqlite3* db = nullptr;
    int valor = -1;
    if (sqlite3_open_v2(fichero.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            valor = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return valor;
}

TEST_F(MejorasTest, APurchaseReachesTheFileAsOneStepOrNotAtAll) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("monoplaza-compra-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine.setStore(eng::Store::open(dir));
    VariablesGlobales::SetDinero(20000);
    Cargar("EscenaMejorasMotor");
    const fs::path fichero = dir / "store.db";
    const std::string dinero = "SELECT value FROM store WHERE key = 'Money'";
    const std::string mejoras = "SELECT count(*) FROM store WHERE key LIKE 'MejorasMotorDesbloqueada%'";
    ASSERT_EQ(LeerDelFichero(fichero, dinero), 20000);

    auto* tienda = Objeto("LogicaEscenasMejoraCoche")->getComponent<LogicaEscenasMejoraCoche>();
    ASSERT_TRUE(tienda->ComprarMejora(0));
    // Until the frame ends, neither the charge nor the upgrade is on disk: a kill now loses both.
    EXPECT_EQ(LeerDelFichero(fichero, dinero), 20000);
    EXPECT_EQ(LeerDelFichero(fichero, mejoras), 0);
    frames(1);
    EXPECT_EQ(LeerDelFichero(fichero, dinero), 5000);
    EXPECT_EQ(LeerDelFichero(fichero, mejoras), 1);
    engine.setStore(eng::Store::inMemory());
    fs::remove_all(dir);
}

}  // namespace
