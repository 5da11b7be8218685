// The pause menu's captions of its own (controls, sound, music) are written in
// the language the race starts in, like every other text of the race.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/screen/ScreenElements.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"
#include "support/RaceFixture.h"

namespace {

class TextosPausaTest : public testsupport::EngineTest {
protected:
    TextosPausaTest() {
        testsupport::prepareRaces(engine);
        engine.setScreenSize(1280, 720);
    }
    ~TextosPausaTest() override {
        TextoJuego::EstablecerIdioma(0);
        VariablesGlobales::Inicializar();
    }
    std::string Texto(const char* nombre) {
        // The pause menu is built closed, so its objects are looked up by path.
        eng::Object* o = scene().findPath(std::string("MenuPausa/TextosPausa/") + nombre);
        EXPECT_NE(o, nullptr) << nombre;
        auto* t = o ? o->getComponent<eng::ScreenText>() : nullptr;
        return t ? t->text : std::string("<none>");
    }
};

TEST_F(TextosPausaTest, CaptionsFollowTheLanguageTheRaceStartsIn) {
    struct Caso {
        int idioma;
        const char *controles, *sonido, *musica;
    };
    for (const Caso& c : {Caso{0, "CONTROLES", "SONIDO", "MÚSICA"}, Caso{1, "CONTROLS", "SOUND", "MUSIC"}}) {
        TextoJuego::EstablecerIdioma(c.idioma);
        eng::log::startCapture();
        ASSERT_TRUE(engine.loadSceneNow("CIRCUITO_ITALIA"));
        frames(2, 0.02f);
        eng::log::stopCapture();
        EXPECT_EQ(Texto("TituloControles"), c.controles) << "language " << c.idioma;
        EXPECT_EQ(Texto("TextoSonido"), c.sonido) << "language " << c.idioma;
        EXPECT_EQ(Texto("TextoMusica"), c.musica) << "language " << c.idioma;
    }
}

}  // namespace
