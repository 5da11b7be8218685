// A race scene's pictures and sounds made by code: a headless race leaves them
// for their first reader; an engine with a window and sound device has them
// made by the end of the load, so that nothing is painted or synthesized
// mid-race when it first shows or sounds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/cars/CochesJugador.h"
#include "content/circuits/Circuitos.h"
#include "content/circuits/SonidosCarrera.h"
#include "content/hud/ImagenesHUD.h"
#include "content/opponents/CochesIA.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "state/VariablesGlobales.h"
#include "support/RaceFixture.h"

namespace {

class ContenidoGeneradoCarga : public ::testing::TestWithParam<bool> {
protected:
    ContenidoGeneradoCarga() : engine(Config(GetParam())) {
        testsupport::prepareRaces(engine);
    }
    ~ContenidoGeneradoCarga() override { VariablesGlobales::Inicializar(); }
    static eng::EngineConfig Config(bool headless) {
        eng::EngineConfig c;
        c.seed = 1;
        c.headless = headless;
        return c;
    }
    eng::Engine engine;
};

}  // namespace

TEST_P(ContenidoGeneradoCarga, HeadlessLeavesThemForTheFirstReaderAWindowHasThemMadeAtLoad) {
    const bool headless = GetParam();
    ASSERT_TRUE(engine.loadSceneNow("CIRCUITO_ITALIA"));
    // Pictures the race display shows at the start and ones it shows only later.
    for (const char* ruta : {content::hud::kBandaSuperior, content::hud::kPanel, content::hud::kLowGrip}) {
        SCOPED_TRACE(ruta);
        eng::TexturePtr t = engine.texture(ruta);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->pixels.pending(), headless);
        EXPECT_EQ(t->pixels.size(), static_cast<std::size_t>(t->width) * t->height * 4);
    }
    if (!headless && eng::AudioDevice::current().kind() == eng::AudioBackendKind::OpenAL) {
        // Kept for the whole run, perhaps first made for a headless engine.
        EXPECT_FALSE(content::circuitos::MusicaCarrera()->samples.pending());
        EXPECT_FALSE(content::circuitos::SonidoSalida()->samples.pending());
    }
}

INSTANTIATE_TEST_SUITE_P(Motor, ContenidoGeneradoCarga, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Headless" : "ConVentana"; });
