// The device keys in mid-flow: Home and Menu quit, and win over Back; Back
// opens the main menu at once from any scene, except that a finished
// championship race waiting for its result opens the result; an open
// on-screen keyboard takes Escape for itself.
#include <gtest/gtest.h>

#include "FrontendFixture.h"
#include "engine/input/Input.h"
#include "frontend/MusicaFondo.h"
#include "race/GameLogic.h"

namespace {

using frontend_test::FrontendTest;

class TeclasDispositivoTest : public FrontendTest {
protected:
    TeclasDispositivoTest() {
        // A circuit scene reduced to its race controller.
        engine.registerScene("CARRERA_PRUEBA", [](eng::Scene& s) { s.createObject("GameLogic").addComponent<GameLogic>(); });
        Cargar("MENU_PRINCIPAL");  // it holds the device keys
    }
};

class SalidaTest : public TeclasDispositivoTest, public ::testing::WithParamInterface<eng::DeviceKey> {};

TEST_P(SalidaTest, CierraElJuegoAunqueAtrasEsteApretada) {
    Cargar("ESCENA_LOGROS_Y_ESTADISTICAS");
    frames(1);
    EXPECT_FALSE(engine.quitRequested());
    Tecla(GetParam());
    Tecla(eng::DeviceKey::Back);
    frames(1);
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_EQ(Escena(), "ESCENA_LOGROS_Y_ESTADISTICAS");  // quit wins
}

INSTANTIATE_TEST_SUITE_P(InicioYMenu, SalidaTest, ::testing::Values(eng::DeviceKey::Home, eng::DeviceKey::Menu),
                         [](const auto& info) { return info.param == eng::DeviceKey::Home ? "Home" : "Menu"; });

TEST_F(TeclasDispositivoTest, AtrasTrasElFinDeUnaCarreraDelMundialAbreSuResultado) {
    struct Caso {
        std::string_view modo;
        bool terminada;
        const char* destino;
    };
    const Caso casos[] = {{VariablesGlobales::modo_campeonato_mundial, true, "ESCENA_RESUMEN_GP"},
                          {VariablesGlobales::modo_campeonato_mundial, false, "MENU_PRINCIPAL"},
                          {VariablesGlobales::modo_clasificacion, true, "MENU_PRINCIPAL"},
                          {VariablesGlobales::modo_vuelta_rapida, true, "MENU_PRINCIPAL"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + (c.terminada ? " ended" : " running"));
        VariablesGlobales::modo_juego = std::string(c.modo);
        engine.store().setInt("CircuitoSiguienteMundial", 4);
        Cargar("CARRERA_PRUEBA");
        scene().findComponent<GameLogic>()->final_carrera = c.terminada;
        EXPECT_FALSE(VariablesGlobales::reproducir_musica_menus);
        frames(1);
        auto* musica = scene().findWithTag(MusicaFondo::kTag)->getComponent<MusicaFondo>()->sound_source.get();
        EXPECT_TRUE(musica->mute);  // silent in the race, still running underneath
        EXPECT_TRUE(musica->isPlaying());
        Tecla(eng::DeviceKey::Back);
        frames(1);
        EXPECT_EQ(Escena(), c.destino);
        EXPECT_EQ(Guardado("CircuitoSiguienteMundial"), 4);  // Back itself saves nothing
        frames(1);
        EXPECT_TRUE(VariablesGlobales::reproducir_musica_menus);
        EXPECT_FALSE(musica->mute);
        Cargar("MENU_PRINCIPAL");
    }
}

TEST_F(TeclasDispositivoTest, ConElTecladoEnPantallaAbiertoAtrasNoSaleDeLaEscena) {
    Cargar("ESCENA_INTRODUCIR_NOMBRE_SESION");
    eng::Input::openKeyboard("Ana");
    frames(1);
    Tecla(eng::DeviceKey::Back);
    frames(2);
    EXPECT_EQ(Escena(), "ESCENA_INTRODUCIR_NOMBRE_SESION");
    eng::Input::closeKeyboard();
    Tecla(eng::DeviceKey::Back);
    frames(1);
    EXPECT_EQ(Escena(), "MENU_PRINCIPAL");
}

TEST_F(TeclasDispositivoTest, AtrasMantenidaReabreElMenuCadaFotograma) {
    for (int i = 0; i < 3; ++i) {
        Objeto("EscenaMenuInicio")->setName("visto");
        Tecla(eng::DeviceKey::Back);
        frames(1);
        EXPECT_EQ(Objeto("visto"), nullptr) << i;  // a new copy of the menu
        EXPECT_EQ(Escena(), "MENU_PRINCIPAL");
    }
}

}  // namespace
