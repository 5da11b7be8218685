// The more-games scene: the first tile opens its link and the game stays; the
// second does nothing; a link that is not http(s) is refused with a log line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "frontend/LogicaEscenaMoreGames.h"

namespace {

using frontend_test::FrontendTest;

// Replaces the platform's URL opening with a handler that stores each link in abiertos, so the
// tests can count and read links without leaving the process. The handler is installed before the
// scene loads.
class MasJuegosTest : public FrontendTest {
protected:
    MasJuegosTest() {
        eng::platform::setURLHandler([this](const std::string& u) { abiertos.push_back(u); });
        Cargar("ESCENA_MORE_GAMES");
    }
    // The handler captures this, so it has to be removed before the fixture dies; otherwise a
    // later link would write into a destroyed vector.
    ~MasJuegosTest() override { eng::platform::setURLHandler(nullptr); }
    std::vector<std::string> abiertos;
};

TEST_F(MasJuegosTest, ElPrimerJuegoAbreSuEnlaceYLaEscenaSigue) {
    Tap("boton_juego_0");
    ASSERT_EQ(abiertos.size(), 1u);
    EXPECT_EQ(abiertos[0].rfind("https://", 0), 0u);
    Tap("boton_juego_1");
    EXPECT_EQ(abiertos.size(), 1u);
    EXPECT_FLOAT_EQ(Textura("boton_juego_1")->color.a, 0.5f);
    Durante(0.5f);
    EXPECT_EQ(Escena(), "ESCENA_MORE_GAMES");
    Tap("boton_menu_principal");
    EXPECT_TRUE(HastaEscena("MENU_PRINCIPAL", 30));
}

TEST_F(MasJuegosTest, UnEnlaceQueNoEsWebSeRechazaYSeAnota) {
    auto* logica = scene().findComponent<LogicaEscenaMoreGames>();
    // The last link has an accepted scheme but contains a space, so checking the prefix alone is
    // not enough.
    for (const char* enlace : {"file:///etc/passwd", "javascript:alert(1)", "", "https://a b"}) {
        SCOPED_TRACE(enlace);
        logica->url_boton_0_Android = enlace;
        eng::log::startCapture();
        Tap("boton_juego_0");
        const auto lineas = eng::log::stopCapture();
        EXPECT_TRUE(abiertos.empty());
        // Capture starts after the scene has loaded, and exactly one line is expected per tap, so
        // any other message logged during the tap also fails here.
        ASSERT_EQ(lineas.size(), 1u);
        EXPECT_NE(lineas[0].find("link refused"), std::string::npos);
    }
}

}  // namespace
