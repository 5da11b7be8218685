// Every scene of the game's table is registered; every front-end scene loads
// headless at three screen shapes with every reference its components need
// set, and every touch button lies on screen at its rest alpha.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "content/frontend/TablaEscenas.h"
#include "engine/core/Log.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"

namespace {

using frontend_test::FrontendTest;

struct Pantalla {
    int w, h;
};
void PrintTo(const Pantalla& p, std::ostream* os) { *os << p.w << 'x' << p.h; }
constexpr Pantalla kPantallas[] = {{1280, 720}, {1024, 768}, {2400, 1080}};  // 16:9, 4:3, 20:9

// Names of the objects that are touch buttons in the menus.
bool EsBoton(const std::string& n) { return n.rfind("boton_", 0) == 0; }
// The garage's car and livery arrows rest at full alpha (only a release puts them back); other buttons at 0.5.
float AlphaReposo(const std::string& n) { return n.find("_flecha_") != std::string::npos ? 1.0f : 0.5f; }

class LintEscenasTest : public FrontendTest, public ::testing::WithParamInterface<Pantalla> {
protected:
    LintEscenasTest() : FrontendTest(GetParam().w, GetParam().h) {}
};

TEST(TablaEscenasTest, LasCuarentaYDosEscenasEstanRegistradas) {
    eng::Engine engine;
    content::registerContent(engine);
    const auto nombres = content::NombresEscenasJuego();
    EXPECT_EQ(nombres.size(), 42u);
    for (const auto& n : nombres) EXPECT_TRUE(engine.hasScene(n)) << n;
}

// What must be hidden at load stays hidden until its logic shows it; the
// information panel is active at load (its logic is made then) and hidden
// before the first frame is drawn.
TEST_P(LintEscenasTest, ActivosYOcultosALaCarga) {
    for (const char* escena : {"ESCENA_LISTADO_CLASIFICACION", "ESCENA_LOGROS_Y_ESTADISTICAS"}) {
        SCOPED_TRACE(escena);
        ASSERT_TRUE(engine.loadSceneNow(escena));
        ASSERT_NE(Objeto("PanelInformacion"), nullptr);
        EXPECT_TRUE(Objeto("PanelInformacion")->activeSelf());
        frames(1);
        EXPECT_FALSE(Objeto("PanelInformacion")->activeSelf());
    }
    ASSERT_TRUE(engine.loadSceneNow("MENU_PRINCIPAL"));
    EXPECT_FALSE(Objeto("icono_atencion_mantenimiento")->activeSelf());
}

TEST_P(LintEscenasTest, CadaEscenaDelMenuCargaCompletaYConSusBotonesEnPantalla) {
    const float W = static_cast<float>(GetParam().w), H = static_cast<float>(GetParam().h);
    for (const auto& e : content::kTablaEscenasMenu) {
        SCOPED_TRACE(e.nombre);
        eng::log::startCapture();
        ASSERT_TRUE(engine.loadSceneNow(e.nombre));
        const std::string cargada = Escena();
        frames(2);
        std::vector<std::string> avisos;
        for (const auto& l : eng::log::stopCapture())
            if (l.find("is not set") != std::string::npos || l.find("error") != std::string::npos)
                avisos.push_back(l);
        EXPECT_TRUE(avisos.empty()) << avisos.front();
        if (Escena() != cargada) continue;  // a scene that leaves at once (start-up, intermediate)
        std::vector<std::pair<std::string, eng::Rect>> botones;
        for (eng::Object* o : scene().objects()) {
            // Theme tints go on plain backgrounds only, never on a button that sets its own look.
            const bool tema_panel = o->tag() == ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores ||
                                    o->tag() == ConfiguradorColorGUITexturesEscena::kTagPanelesSuperiores;
            if (tema_panel || o->tag() == ConfiguradorColorGUITexturesEscena::kTagBotones)
                EXPECT_NE(o->getComponent<eng::ScreenTexture>(), nullptr) << o->name();
            if (tema_panel) EXPECT_FALSE(EsBoton(o->name())) << o->name();
            if (!EsBoton(o->name()) || !o->activeInHierarchy()) continue;
            auto* t = o->getComponent<eng::ScreenTexture>();
            ASSERT_NE(t, nullptr) << o->name();
            if (!t->enabled()) continue;  // drawn off: an upgrade page away from the one shown
            const eng::Rect r = t->screenRect();
            EXPECT_GE(r.x, 0) << o->name();
            EXPECT_GE(r.y, 0) << o->name();
            EXPECT_LE(r.x + r.w, W + 0.5f) << o->name();
            EXPECT_LE(r.y + r.h, H + 0.5f) << o->name();
            EXPECT_GT(r.w * r.h, 0) << o->name();
            EXPECT_FLOAT_EQ(t->color.a, AlphaReposo(o->name())) << o->name();
            botones.emplace_back(o->name(), r);
        }
        // No two buttons of a scene overlap: a touch presses the one it is on.
        for (std::size_t i = 0; i < botones.size(); ++i)
            for (std::size_t j = i + 1; j < botones.size(); ++j) {
                const eng::Rect& a = botones[i].second;
                const eng::Rect& b = botones[j].second;
                const bool solapan = a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
                EXPECT_FALSE(solapan) << botones[i].first << " and " << botones[j].first;
            }
    }
}

INSTANTIATE_TEST_SUITE_P(TresFormas, LintEscenasTest, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace

namespace {

// A scene not built yet is a bare frame whose back button leads where the
// scene table says (through the intermediate scene to the menu, for the garage).
class MarcosProvisionalesTest : public FrontendTest {};

TEST_F(MarcosProvisionalesTest, CadaMarcoVuelveASuSitio) {
    for (const auto& e : content::kTablaEscenasMenu) {
        if (!e.volver) continue;
        Cargar(e.nombre);
        if (!Objeto("LogicaEscenaProvisional") && !Objeto("LogicaEscenaTrofeos") &&
            !Objeto("LogicaEscenaResumenCampeonato"))
            continue;  // built for real by now
        SCOPED_TRACE(e.nombre);
        Tap("boton_menu_principal");
        const std::string destino = std::string(e.volver) == content::kEscenaIntermedia ? content::kEscenaMenuPrincipal
                                                                                         : e.volver;
        EXPECT_TRUE(HastaEscena(destino, 30));
    }
}

}  // namespace
