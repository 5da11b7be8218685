// The main menu: every button to its scene and back at three screen shapes,
// the modes and the new-season reset its buttons write, quitting, a press that
// slides off, what arriving puts back, and the maintenance alert.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FrontendFixture.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Time.h"
#include "frontend/EscenaMenuInicio.h"
#include "state/ClavesGuardado.h"

namespace {

using frontend_test::FrontendTest;

// Screen size in pixels, the parameter of the navigation tests. It is handed to the FrontendTest
// constructor, so every route and the back key run once for each shape, while the tests on
// MenuPrincipalTest run once at the fixture's default size.
struct Pantalla {
    int w, h;
};
// GoogleTest finds this by argument-dependent lookup and prints a failing parameter as 1024x768
// instead of raw bytes.
void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.w << 'x' << p.h; }

class NavegacionTest : public FrontendTest, public ::testing::WithParamInterface<Pantalla> {
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it constructs
    // the fixture.
    NavegacionTest() : FrontendTest(GetParam().w, GetParam().h) {}
};

// The menu is loaded once and each route starts from the menu the previous one came back to, so
// the round trips also test each other. A route that fails to arrive or return ends the test,
// since the next tap would land in the wrong scene.
TEST_P(NavegacionTest, CadaBotonLlevaASuEscenaYSeVuelveAlMenu) {
    struct Ruta {
        const char* boton;
        const char* escena;
        const char* vuelta;  // the button that leads back
    };
    const Ruta rutas[] = {
        {"boton_consigue_vuelta_rapida", "MENU_CIRCUITOS", "boton_menu_principal"},
        {"boton_continuar_mundial", "ESCENA_OPCIONES_CARRERA", "boton_menu_principal"},
        {"boton_configuracion_coche", "ESCENA_CONFIGURACION_MONOPLAZA", "boton_guardar_configuracion"},
        {"boton_clasificacion_mundial", "ESCENA_LISTADO_CLASIFICACION", "boton_menu_principal"},
        {"boton_configuracion_parrilla", "ESCENA_CONFIGURACION_PARRILLA", "boton_menu_principal"},
        {"boton_logros", "ESCENA_LOGROS_Y_ESTADISTICAS", "boton_menu_principal"},
        {"boton_trofeos", "ESCENA_TROFEOS", "boton_menu_principal"},
        {"boton_nombre", "ESCENA_INTRODUCIR_NOMBRE_SESION", "boton_menu_principal"},
        {"boton_seleccion_idioma", "ESCENA_IDIOMA", "boton_menu_principal"},
        {"boton_more_games", "ESCENA_MORE_GAMES", "boton_menu_principal"},
    };
    Cargar("MENU_PRINCIPAL");
    for (const Ruta& r : rutas) {
        SCOPED_TRACE(r.boton);
        ASSERT_EQ(Escena(), "MENU_PRINCIPAL");
        frames(1);
        Tap(r.boton);
        EXPECT_EQ(Escena(), "MENU_PRINCIPAL");  // no switch while the click plays
        // For routes other than boton_logros itself, an accepted second tap would lead to
        // ESCENA_LOGROS_Y_ESTADISTICAS, which the scene checks below would catch.
        Tap("boton_logros");                    // a second tap meanwhile is ignored
        ASSERT_TRUE(HastaEscena(r.escena, 30));
        frames(2);
        EXPECT_EQ(Escena(), r.escena);  // and no second switch follows
        Tap(r.vuelta);
        ASSERT_TRUE(HastaEscena("MENU_PRINCIPAL", 30));
        frames(1);
    }
}

TEST_P(NavegacionTest, LaTeclaAtrasVuelveAlMenuDesdeCualquierEscena) {
    for (const char* escena : {"ESCENA_LOGROS_Y_ESTADISTICAS", "EscenaMejorasMotor", "ESCENA_IDIOMA"}) {
        SCOPED_TRACE(escena);
        Cargar("MENU_PRINCIPAL");  // it holds the device keys
        // loadScene switches during a later frame, unlike loadSceneNow, so frames have to run
        // before the scene name is checked.
        engine.loadScene(escena);
        frames(2);
        ASSERT_EQ(Escena(), escena);
        Tecla(eng::DeviceKey::Back);
        frames(1);
        EXPECT_EQ(Escena(), "MENU_PRINCIPAL");
    }
}

// The generator names the cases by size, such as 1280x720. GoogleTest test names must be unique
// and hold only letters, digits and underscores, so a new shape needs its own size.
INSTANTIATE_TEST_SUITE_P(TresFormas, NavegacionTest,
                         ::testing::Values(Pantalla{1280, 720}, Pantalla{1024, 768}, Pantalla{2400, 1080}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

class MenuPrincipalTest : public FrontendTest {
protected:
    // Looks the component up in the current scene on each call, so no pointer is kept across a
    // scene switch.
    EscenaMenuInicio* Menu() { return scene().findComponent<EscenaMenuInicio>(); }
};

// Unlike the other menu buttons, this one acts on release even when the finger has slid away to
// (5, 5). The press alone must not quit.
TEST_F(MenuPrincipalTest, SalirCierraElJuegoDondeAcabeElToque) {
    Cargar("MENU_PRINCIPAL");
    Toque(1, eng::TouchPhase::Began, Centro("boton_salir"));
    frames(1);
    EXPECT_FALSE(engine.quitRequested());
    Toque(1, eng::TouchPhase::Ended, {5, 5});
    frames(1);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(MenuPrincipalTest, UnaPulsacionQueSeSaleDelBotonNoAbreNadaNiCambiaElModo) {
    Cargar("MENU_PRINCIPAL");
    // The championship mode is set first because releasing on boton_consigue_vuelta_rapida would
    // change it to modo_vuelta_rapida, which the final check would then notice.
    VariablesGlobales::modo_juego = VariablesGlobales::modo_campeonato_mundial;
    struct Caso {
        const char* boton;
        float alpha_fuera;  // while the finger is away, still down
    };
    // The garage is not in the hover pass: it keeps its pressed look.
    for (const Caso& c : {Caso{"boton_consigue_vuelta_rapida", 0.5f}, Caso{"boton_configuracion_coche", 0.3f}}) {
        SCOPED_TRACE(c.boton);
        Toque(1, eng::TouchPhase::Began, Centro(c.boton));
        frames(1);
        EXPECT_FLOAT_EQ(Textura(c.boton)->color.a, 0.3f);
        Toque(1, eng::TouchPhase::Moved, {5, 5});
        frames(1);
        EXPECT_FLOAT_EQ(Textura(c.boton)->color.a, c.alpha_fuera);
        Toque(1, eng::TouchPhase::Ended, {5, 5});
        frames(1);
        EXPECT_FLOAT_EQ(Textura(c.boton)->color.a, 0.5f);
        // A valid tap switches scene only after a delay, so half a second has to pass before an
        // unchanged scene proves anything.
        Durante(0.5f);
        EXPECT_EQ(Escena(), "MENU_PRINCIPAL");
        EXPECT_FALSE(Menu()->cargando_escena);
    }
    EXPECT_EQ(VariablesGlobales::modo_juego, VariablesGlobales::modo_campeonato_mundial);
}

// Both globals are read right after the tap, with no wait for the scene switch, so they have to be
// written on release.
TEST_F(MenuPrincipalTest, VueltaRapidaFijaModoYMultiplicadorAlSoltar) {
    Cargar("MENU_PRINCIPAL");
    Tap("boton_consigue_vuelta_rapida");
    EXPECT_EQ(VariablesGlobales::modo_juego, VariablesGlobales::modo_vuelta_rapida);  // before the click ends
    EXPECT_FLOAT_EQ(VariablesGlobales::multiplicador_vueltas, 0.5f);
}

// States 0 and 2 start a new season, while state 1 continues the one in progress. In the second
// case circuit 9 and the scores 25 and 18 must survive; in the other two they must read 0. With
// state 0 the state key looks the same either way, so the circuit, the scores and
// campeonato_ganado carry the proof.
TEST_F(MenuPrincipalTest, ElCampeonatoEmpiezaTemporadaNuevaSoloAlAcabarLaAnteriorYSoloTocaSusClaves) {
    eng::Store& st = engine.store();
    struct Caso {
        int estado;
        bool reinicia;
    };
    for (const Caso c : {Caso{0, true}, Caso{1, false}, Caso{2, true}}) {
        SCOPED_TRACE(c.estado);
        st.setInt(ClavesGuardado::estado_mundial, c.estado);
        st.setInt(ClavesGuardado::circuito_siguiente_mundial, 9);
        st.setInt(ClavesGuardado::PuntuacionPlayer(0, 3), 25);
        // Two scores far apart in both indices, so a reset that covers just the first rows or
        // columns is caught.
        st.setInt(ClavesGuardado::PuntuacionPlayer(11, 17), 18);
        st.setInt("Dinero", 123456);
        st.setInt(ClavesGuardado::carreras_disputadas, 40);
        st.setInt(ClavesGuardado::puntos_totales_globales, 700);
        st.setInt("CampeonatosGanados", 2);
        VariablesGlobales::SetMejorasMotorDesbloqueadas(2, 1);
        VariablesGlobales::SetEstadoMantenimiento(0, 60, 1);
        VariablesGlobales::campeonato_ganado = true;
        // Starts from the other mode and with the title flag raised, so that what the button
        // writes is visible in both.
        VariablesGlobales::modo_juego = VariablesGlobales::modo_vuelta_rapida;
        Cargar("MENU_PRINCIPAL");
        Tap("boton_continuar_mundial");
        // The checks come before the wait for the next scene, so the reset has to be complete when
        // the button is released, not when ESCENA_OPCIONES_CARRERA loads.
        EXPECT_EQ(VariablesGlobales::modo_juego, VariablesGlobales::modo_campeonato_mundial);
        EXPECT_EQ(Guardado(ClavesGuardado::estado_mundial), c.reinicia ? 0 : c.estado);
        EXPECT_EQ(Guardado(ClavesGuardado::circuito_siguiente_mundial), c.reinicia ? 0 : 9);
        EXPECT_EQ(Guardado(ClavesGuardado::PuntuacionPlayer(0, 3)), c.reinicia ? 0 : 25);
        EXPECT_EQ(Guardado(ClavesGuardado::PuntuacionPlayer(11, 17)), c.reinicia ? 0 : 18);
        EXPECT_EQ(VariablesGlobales::campeonato_ganado, !c.reinicia);
        // Never touched: money, career counters, titles, upgrades, maintenance.
        EXPECT_EQ(Guardado("Dinero"), 123456);
        EXPECT_EQ(Guardado(ClavesGuardado::carreras_disputadas), 40);
        EXPECT_EQ(Guardado(ClavesGuardado::puntos_totales_globales), 700);
        EXPECT_EQ(Guardado("CampeonatosGanados"), 2);
        EXPECT_TRUE(VariablesGlobales::GetMejorasMotorDesbloqueadas(2, 1));
        EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(0, 1), 60);
        ASSERT_TRUE(HastaEscena("ESCENA_OPCIONES_CARRERA", 30));
    }
}

// No frame runs between loadSceneNow and the checks, so the menu has to restore all four values
// while it loads. Each is first moved away from its expected value, for example 30 frames per
// second against 60.
TEST_F(MenuPrincipalTest, LlegarAlMenuDevuelveTiempoVolumenMusicaYFotogramas) {
    Cargar("ESCENA_LOGROS_Y_ESTADISTICAS");
    eng::Time::setTimeScale(0);  // a race left paused and silent
    eng::Audio::setMasterVolume(0);
    eng::Time::setTargetFrameRate(30);
    VariablesGlobales::reproducir_musica_menus = false;
    ASSERT_TRUE(engine.loadSceneNow("MENU_PRINCIPAL"));
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(eng::Audio::masterVolume(), 1);
    EXPECT_EQ(eng::Time::targetFrameRate(), 60);
    EXPECT_TRUE(VariablesGlobales::reproducir_musica_menus);
}

TEST_F(MenuPrincipalTest, LaEscenaIntermediaAbreElMenuEnElSiguienteFotogramaConTiempoYVolumenA1) {
    Cargar("MENU_PRINCIPAL");
    engine.loadScene("ESCENA_INTERMEDIA_INTERSTICIAL");
    frames(1);
    ASSERT_EQ(Escena(), "ESCENA_INTERMEDIA_INTERSTICIAL");
    // Changed after the intermediate scene has arrived, so its own load cannot hide them. With the
    // time scale at 0, the switch to the menu must not wait on scaled time.
    eng::Time::setTimeScale(0);
    eng::Audio::setMasterVolume(0.2f);
    frames(1);
    EXPECT_EQ(Escena(), "MENU_PRINCIPAL");
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(eng::Audio::masterVolume(), 1);
}

// Part 0 is the engine and part 2 the brakes, both of car 2. An engine at 99 already raises the
// alert, while brakes at 20 beside a whole engine do not.
TEST_F(MenuPrincipalTest, LaAlertaMiraSoloElMotorMedioSegundoDespues) {
    struct Caso {
        int motor, frenos;
        bool visible;
    };
    for (const Caso c : {Caso{99, 100, true}, Caso{100, 20, false}, Caso{0, 100, true}}) {
        SCOPED_TRACE(c.motor);
        VariablesGlobales::SetCocheSeleccionado(2);
        VariablesGlobales::SetEstadoMantenimiento(0, c.motor, 2);
        VariablesGlobales::SetEstadoMantenimiento(2, c.frenos, 2);
        VariablesGlobales::SetEstadoMantenimiento(0, 50, 0);  // another car's engine counts for nothing
        Cargar("MENU_PRINCIPAL");
        // Fetched again on every pass, because the object belongs to the scene that was just
        // loaded.
        eng::Object* icono = Objeto("icono_atencion_mantenimiento");
        ASSERT_NE(icono, nullptr);
        Durante(0.4f);
        EXPECT_FALSE(icono->activeSelf());  // never a flash while the check waits
        // 0.4 + 0.15 = 0.55 seconds, so the two checks fall on either side of the half second the
        // menu waits.
        Durante(0.15f);
        EXPECT_EQ(icono->activeSelf(), c.visible);
    }
}

}  // namespace
