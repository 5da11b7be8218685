// The race display on a real circuit at three screen shapes: every element the
// display writes exists under the display's root, stands inside the screen,
// and the display's panels keep clear of each other and of the touch zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "car/Controles.h"
#include "content/cars/CochesJugador.h"
#include "content/circuits/Circuitos.h"
#include "content/hud/PantallaCarrera.h"
#include "content/opponents/CochesIA.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/GUICarrera.h"
#include "race/MiniMap.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"
#include "support/RaceFixture.h"

namespace {

// Loads the Italian circuit at four screen sizes and measures the race display as it stands after
// two frames. Each test calls Cargar first, which sets the mode and the size, loads the scene and
// fills the two pointers that the checks start from. The layout is then read back as pixel
// rectangles and compared with the screen edges, with the other panels and with the touch
// controls. The last test also asks the controls for the layout of each scheme, so it needs no
// reload to cover all four.
struct Pantalla {
    int w, h;
};

class PantallaCarreraTest : public testsupport::EngineTest, public ::testing::WithParamInterface<Pantalla> {
protected:
    PantallaCarreraTest() {
        testsupport::prepareRaces(engine);
    }
    // The mode that Cargar writes is static and outlives the fixture, so the globals are
    // initialised again when a case ends.
    ~PantallaCarreraTest() override { VariablesGlobales::Inicializar(); }

    // Mode and screen size are set before the load, so the scene is built with both in place. The
    // ASSERT macros need a function that returns void, hence the results are handed over in gui
    // and raiz. Each call replaces both, so pointers taken from an earlier load must not be kept.
    void Cargar(std::string_view modo) {
        VariablesGlobales::modo_juego = std::string(modo);
        engine.setScreenSize(GetParam().w, GetParam().h);
        eng::log::startCapture();
        ASSERT_TRUE(engine.loadSceneNow("CIRCUITO_ITALIA"));
        frames(2, 0.02f);
        eng::log::stopCapture();
        eng::Object* logica = scene().find("GameLogic");
        ASSERT_NE(logica, nullptr);
        gui = logica->getComponent<GUICarrera>();
        raiz = scene().find(content::hud::kRaizHUD);
        ASSERT_NE(gui, nullptr);
        ASSERT_NE(raiz, nullptr);
    }
    // Climbs from the component's own object through its parents, so an element on the root itself
    // counts too, and the walk ends at an object without a parent.
    bool BajoLaRaiz(const eng::Component* c) const {
        for (const eng::Object* o = &c->object(); o; o = o->parent())
            if (o == raiz) return true;
        return false;
    }
    // A missing name is recorded as a failure and gives an empty rectangle, so the remaining
    // checks still run. The object named must carry a ScreenTexture.
    eng::Rect Rect(const char* nombre) {
        eng::Object* o = scene().find(nombre);
        EXPECT_NE(o, nullptr) << nombre;
        return o ? o->getComponent<eng::ScreenTexture>()->screenRect() : eng::Rect{};
    }
    // The comparisons are strict, so panels that only share an edge do not overlap: one from x 0
    // to 100 and another starting at 100 give 100 < 100, which is false.
    static bool Solapan(const eng::Rect& a, const eng::Rect& b) {
        return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
    }

    GUICarrera* gui = nullptr;
    eng::Object* raiz = nullptr;
};

TEST_P(PantallaCarreraTest, EveryElementOfTheDisplayIsThereUnderItsRoot) {
    Cargar(VariablesGlobales::modo_campeonato_mundial);
    // Held by their common base, as texts and textures are mixed here. A null entry has no object
    // to name, so its failure is reported by its index.
    const eng::Component* elementos[] = {
        gui->hud_velocimetro, gui->hud_marcha, gui->hud_indicador_numerico_rpm, gui->hud_barra_rpm,
        gui->hud_fondo_barra_rpm, gui->hud_desgaste_neumaticos, gui->texto_porcentaje_damage_carroceria,
        gui->barra_estado_deposito_gasolina, gui->hud_vuelta_rapida, gui->hud_posicion_y_vueltas, gui->hud_crono,
        gui->hud_low_grip, gui->hud_tipo_neumatico, gui->texto_neumatico_montado,
        gui->texto_configuracion_seleccionada, gui->hud_estado_pista, gui->hud_tiempo_actual,
        gui->hud_tiempo_previsto, gui->texto_tiempo_previsto, gui->guitext_nombre_piloto,
        gui->guitext_numero_paradas, gui->guitexture_icono_piloto, gui->guitexture_icono_neumatico,
        gui->guitexture_fondo_mensaje, gui->texto_mensaje, gui->texto_linea_final_carrera,
        gui->texto_tiempo_final_carrera, gui->texto_mensaje_sombra, gui->texto_linea_final_carrera_sombra,
        gui->texto_tiempo_final_carrera_sombra};
    for (std::size_t i = 0; i < std::size(elementos); ++i) {
        ASSERT_NE(elementos[i], nullptr) << "element " << i;
        EXPECT_TRUE(BajoLaRaiz(elementos[i])) << elementos[i]->object().name();
    }
    // Twelve rows, each with a text and a picture.
    for (int i = 0; i < 12; ++i) {
        EXPECT_NE(gui->array_guitext_listado_tiempos_clasificacion[i], nullptr);
        EXPECT_NE(gui->array_guitextures_listado_tiempos_clasificacion[i], nullptr);
    }
    for (const auto& t : gui->array_texturas_desgaste_neumaticos) EXPECT_NE(t, nullptr);
    for (const auto& t : gui->array_texturas_tipo_neumatico_montado) EXPECT_NE(t, nullptr);
    for (const auto& t : gui->array_texturas_tiempo_meteorologico) EXPECT_NE(t, nullptr);
    EXPECT_NE(scene().find("HUDEstadoCarroceria"), nullptr);
    EXPECT_TRUE(BajoLaRaiz(scene().find("HUDEstadoCarroceria")->getComponent<eng::ScreenTexture>()));
    // The minimap's root only has to exist; it is not required to hang under the display's root.
    EXPECT_NE(scene().find(content::hud::kRaizMiniMapa), nullptr);
}

TEST_P(PantallaCarreraTest, WhatIsShownStandsInsideTheScreen) {
    const float W = static_cast<float>(GetParam().w), H = static_cast<float>(GetParam().h);
    for (std::string_view modo : {VariablesGlobales::modo_campeonato_mundial, VariablesGlobales::modo_clasificacion,
                                  VariablesGlobales::modo_vuelta_rapida}) {
        // Every mode loads the circuit afresh, since what is drawn can differ between them.
        Cargar(modo);
        for (eng::ScreenTexture* t : scene().findComponents<eng::ScreenTexture>()) {
            // rfind with position 0 is a test for a prefix: it gives 0 only when the name starts
            // with "Flecha", and those elements may leave the screen.
            if (!t->drawn() || !BajoLaRaiz(t) || t->object().name().rfind("Flecha", 0) == 0) continue;
            const eng::Rect r = t->screenRect();
            // Half a pixel of tolerance on each edge allows for fractional positions.
            EXPECT_GE(r.x, -0.5f) << modo << " " << t->object().name();
            EXPECT_GE(r.y, -0.5f) << modo << " " << t->object().name();
            EXPECT_LE(r.x + r.w, W + 0.5f) << modo << " " << t->object().name();
            EXPECT_LE(r.y + r.h, H + 0.5f) << modo << " " << t->object().name();
        }
        for (eng::ScreenText* t : scene().findComponents<eng::ScreenText>()) {
            if (!t->drawn() || !BajoLaRaiz(t)) continue;
            // A text is judged by its anchor point alone, not by the extent of its letters.
            const eng::Vec2 p = t->anchorPoint();
            EXPECT_GE(t->fontSize, 10) << modo << " " << t->object().name() << ": readable";
            EXPECT_TRUE(p.x >= 0 && p.x <= W && p.y >= 0 && p.y <= H) << modo << " " << t->object().name();
        }
    }
}

TEST_P(PantallaCarreraTest, PanelsKeepClearOfEachOtherOfTheMinimapAndOfTheTouchZones) {
    Cargar(VariablesGlobales::modo_clasificacion);
    // The labels also steer the exceptions below, which search them for "list", "button" and the
    // exact minimap names, so renaming one changes which pairs are compared. The first and last
    // rows stand for the whole list.
    std::vector<std::pair<std::string, eng::Rect>> paneles = {
        {"band", Rect("FondoPanelSuperior")},       {"player", Rect("FondoHUDPlayer")},
        {"car", Rect("FondoBarrasEstadoCoche")},    {"strategy", Rect("FondoTextoEstadoCoche")},
        {"notice", gui->guitexture_fondo_mensaje->screenRect()},    {"list top", Rect("FondoFilaListado_0")},
        {"list bottom", Rect("FondoFilaListado_11")},
        {"minimap", MiniMap::Rectangulo(static_cast<float>(GetParam().w), static_cast<float>(GetParam().h))},
        {"minimap frame", Rect("MarcoMiniMap")}, {"strategy button", Rect("BotonEstrategia")},
        {"settings button", Rect("BotonMenuAjustes")}};
    // Each pair is visited once, in list order, so the exceptions rely on "notice" standing before
    // the list rows and "minimap" before its frame. Eleven panels make 55 pairs; two notice pairs,
    // the minimap with its frame and the two buttons are let through, which leaves 51. The next
    // test compares the two buttons with each other.
    for (std::size_t i = 0; i < paneles.size(); ++i)
        for (std::size_t j = i + 1; j < paneles.size(); ++j)
            if (!(paneles[i].first == "notice" && paneles[j].first.rfind("list", 0) == 0) &&  // never shown together
                !(paneles[i].first == "minimap" && paneles[j].first == "minimap frame") &&
                !(paneles[i].first.find("button") != std::string::npos &&
                  paneles[j].first.find("button") != std::string::npos))
                EXPECT_FALSE(Solapan(paneles[i].second, paneles[j].second))
                    << paneles[i].first << " and " << paneles[j].first;
    // These are the zones as the loaded scene places them; the other schemes are covered by the
    // next test.
    for (const char* zona : {"ControlACELERADOR", "ControlFRENAR", "ControlIZQUIERDA", "ControlDERECHA"}) {
        eng::Object* o = scene().find(zona);
        ASSERT_NE(o, nullptr) << zona;
        ASSERT_NE(o->getComponent<eng::ScreenTexture>()->texture, nullptr) << zona << " has its picture";
        for (const auto& [nombre, r] : paneles)
            if (nombre.find("button") == std::string::npos)  // the panels' own buttons are theirs to place
                EXPECT_FALSE(Solapan(o->getComponent<eng::ScreenTexture>()->screenRect(), r)) << zona << " and " << nombre;
    }
}

// A press at the top of a pedal must never open a panel, whichever scheme the
// pause menu switches to during the race.
TEST_P(PantallaCarreraTest, TheOpenersKeepClearOfEveryControlSchemeAndOfTheCameraButton) {
    Cargar(VariablesGlobales::modo_campeonato_mundial);
    const eng::Rect estrategia = Rect("BotonEstrategia"), ajustes = Rect("BotonMenuAjustes");
    const eng::Rect camara = Rect("BotonCambioCamara");
    for (int esquema = 0; esquema < 4; ++esquema) {
        // The layout is computed from the scheme and the screen size alone, so one loaded scene
        // serves all four schemes.
        const auto d = Controles::Disposicion(esquema, GetParam().w, GetParam().h);
        for (int zona : {Controles::kAcelerador, Controles::kFrenar, Controles::kIzquierda, Controles::kDerecha}) {
            // A zone that the scheme hides cannot be pressed, so its rectangle does not matter.
            if (!d[zona].visible) continue;
            EXPECT_FALSE(Solapan(d[zona].rect, estrategia)) << "scheme " << esquema << " zone " << zona;
            EXPECT_FALSE(Solapan(d[zona].rect, ajustes)) << "scheme " << esquema << " zone " << zona;
        }
    }
    EXPECT_FALSE(Solapan(camara, ajustes));
    EXPECT_FALSE(Solapan(camara, estrategia));
    EXPECT_FALSE(Solapan(estrategia, ajustes));
    // Keeps the button from being shrunk to make room: at least 19.2 pixels high on a 480 screen
    // and 57.6 on a 1440 one.
    EXPECT_GE(ajustes.h, 0.04f * GetParam().h) << "still a button a finger can hit";
    eng::Object* texto = scene().find("TextoBotonEstrategia");
    ASSERT_NE(texto, nullptr);
    // The label is placed apart from its button, so moving one without the other shows here. A
    // button at y 100 with height 40 wants the anchor between 119 and 121.
    const float y = texto->getComponent<eng::ScreenText>()->anchorPoint().y;
    EXPECT_NEAR(y, estrategia.y + estrategia.h * 0.5f, 1.0f) << "the label sits on its button";
}

// The shapes run from 5:3 to 20:9, and the four tests at four sizes make 16 cases.
INSTANTIATE_TEST_SUITE_P(Pantallas, PantallaCarreraTest,
                         ::testing::Values(Pantalla{800, 480}, Pantalla{1280, 720}, Pantalla{2400, 1080},
                                           Pantalla{2960, 1440}),
                         [](const ::testing::TestParamInfo<Pantalla>& i) {
                             // Test names may hold only letters, digits and underscores and must
                             // differ, hence forms such as 800x480.
                             return std::to_string(i.param.w) + "x" + std::to_string(i.param.h);
                         });

}  // namespace
