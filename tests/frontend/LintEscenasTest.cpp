// Every scene of the game's table is registered; every front-end scene loads
// headless at three screen shapes with every reference its components need
// set, and every touch button lies on screen at its rest alpha.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "content/frontend/TablaEscenas.h"
#include "engine/core/Log.h"

namespace {

using frontend_test::FrontendTest;

struct Pantalla {
    int w, h;
};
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
        for (eng::Object* o : scene().objects()) {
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
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TresFormas, LintEscenasTest, ::testing::ValuesIn(kPantallas),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
