// The race weather's timeline in a circuit scene: rain, sprays, rear lights and
// the track-dry flag by game time, the scene's look, and the floodlights.
#include <cmath>

#include "CircuitoFixture.h"
#include "car/ControlLucesTraseras.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "race/ClimaCarrera.h"
#include "race/GestionadorFocosCircuito.h"

using namespace carrera_test;

namespace {

// Filled by position in the tests, so the field order matters: {Clima::lluvioso, false, false, 60,
// 240, 200} is a dry daytime start with rain after 60 s that lasts 240 s. Swapping two fields of
// the same type would still compile and quietly change every case.
struct Tiempo {
    Clima clima = Clima::soleado;
    bool lloviendo = false, noche = false;
    float inicio = 0, duracion = 0, seco = 250;
};

// Adds the weather, one light, the rain object, the rear lights, three opponents and the
// floodlights to the reduced circuit scene. The tests then step game time to chosen instants and
// read the state back through the pointers kept here.
class ClimaCarreraTest : public CircuitoTest {
protected:
    // The globals are written before the scene is loaded, because the weather already acts on them
    // at creation. A test may call this several times; each call builds a new scene and resets the
    // time origin.
    void CargarCon(std::string_view modo, const Tiempo& t) {
        VariablesGlobales::clima = t.clima;
        VariablesGlobales::lloviendo = t.lloviendo;
        VariablesGlobales::noche = t.noche;
        VariablesGlobales::tiempo_inicio_lluvia = t.inicio;
        VariablesGlobales::duracion_lluvia = t.duracion;
        VariablesGlobales::duracion_no_lluvia = t.seco;
        // The pointers from an earlier load belong to the previous scene, so they go before the
        // new opponents are added.
        estelas.clear();
        Cargar(modo, [this](eng::Scene& s) {
            luz = &s.createObject("Luz_1").addComponent<eng::Light>();
            // Cargar runs this callback after building GameLogic and its components, so the object
            // is found here and gui is already set.
            eng::Object& logica = *s.find("GameLogic");
            clima = &logica.addComponent<ClimaCarrera>();
            clima->skybox_lluvia = std::make_shared<eng::SkyMaterial>();
            clima->skybox_soleado = std::make_shared<eng::SkyMaterial>();
            clima->skybox_noche = std::make_shared<eng::SkyMaterial>();
            lluvia = &s.createObject("Lluvia");
            // Starts switched off, so a test that finds it active knows the weather turned it on.
            lluvia->setActive(false);
            clima->particulas_lluvia = lluvia;
            gui->hud_estado_pista = &s.createObject("EstadoPista").addComponent<eng::ScreenTexture>();
            gui->texto_tiempo_previsto = &s.createObject("Prevision").addComponent<eng::ScreenText>();
            luces = &s.createObject("Configurador").addComponent<ControlLucesTraseras>();
            for (int k = 0; k < 3; ++k) {
                eng::Object& rival = s.createObject("PlayerIA");
                s.createObject("Estela", &rival).setTag("EstelaAguaIA");
                s.createObject("Luz", &rival).setTag("LuzTrasera");
                // The spray is the opponent's first child only because it is created before the
                // rear light; keep that order.
                estelas.push_back(rival.children()[0]);
            }
            eng::Object& focos = s.createObject("Focos");
            focos_luces = &s.createObject("Luces", &focos);
            focos.addComponent<GestionadorFocosCircuito>().luces = focos_luces;
        });
        // One frame has already run when this returns, so the elapsed time is then 0.25 s, not 0.
        frames(1, kDt);
        inicio = eng::Time::time() - kDt;  // game time counted by the weather from here
    }
    // Frames until `segundos` of game time have passed since the scene's first frame.
    void Hasta(float segundos) {
        while (eng::Time::time() - inicio < segundos - 1e-3f) frames(1, kDt);
    }
    // Not the opposite of SinEstelas: with only some of the sprays on, both return false. A check
    // of either one therefore covers all three opponents.
    bool Estelas() const {
        for (eng::Object* e : estelas)
            if (!e->activeSelf()) return false;
        return true;
    }
    bool SinEstelas() const {
        for (eng::Object* e : estelas)
            if (e->activeSelf()) return false;
        return true;
    }
    bool Mojada() const { return !clima->GetPistaSeca(); }

    ClimaCarrera* clima = nullptr;
    eng::Light* luz = nullptr;
    eng::Object* lluvia = nullptr;
    ControlLucesTraseras* luces = nullptr;
    eng::Object* focos_luces = nullptr;
    std::vector<eng::Object*> estelas;
    float inicio = 0;
};

// Rain set for 60 s and lasting 240 s stops at 300 s. The track is wet from 60 + 20 = 80 s and dry
// again at 300 + 30 = 330 s.
TEST_F(ClimaCarreraTest, RainLaterInARaceWetsTheTrackTwentySecondsInAndDriesItThirtySecondsAfter) {
    CargarCon(VariablesGlobales::modo_campeonato_mundial, {Clima::lluvioso, false, false, 60, 240, 200});
    struct Momento {
        float t;
        bool lloviendo, particulas, mojada, estelas, finalizada;
    };
    // Each change is sampled one frame before and one frame after it, for instance at 79.75 and
    // 80.25 s. The exact instant is left out, so the test does not fix which side the boundary
    // frame falls on. The instants must ascend, since Hasta only moves forward.
    for (Momento m : {Momento{1, false, false, false, false, false}, Momento{59.75f, false, false, false, false, false},
                      Momento{60.25f, true, true, false, false, false}, Momento{79.75f, true, true, false, false, false},
                      Momento{80.25f, true, true, true, true, false}, Momento{299.75f, true, true, true, true, false},
                      Momento{300.25f, false, false, true, true, true}, Momento{329.75f, false, false, true, true, true},
                      Momento{330.25f, false, false, false, false, true}, Momento{900, false, false, false, false, true}}) {
        Hasta(m.t);
        SCOPED_TRACE(m.t);
        EXPECT_EQ(clima->GetLloviendo(), m.lloviendo);
        EXPECT_EQ(lluvia->activeSelf(), m.particulas);
        EXPECT_EQ(Mojada(), m.mojada);
        EXPECT_EQ(gui->hud_estado_pista->object().activeSelf(), m.mojada) << "the wet-track indicator follows";
        // Picks the helper for the expected state, so a mix of sprays on and off fails in both
        // cases.
        EXPECT_EQ(m.estelas ? Estelas() : SinEstelas(), true);
        EXPECT_EQ(luces->encendidas, m.estelas);
        EXPECT_EQ(clima->GetLluviaFinalizada(), m.finalizada);
    }
    // The start time works as a countdown: set to 60, it must have run out by the end.
    EXPECT_LE(clima->GetTiempoInicioLluvia(), 0.0f);
}

// With rain falling from the start there is no twenty-second wait: the track is wet after the
// single frame that CargarCon runs.
TEST_F(ClimaCarreraTest, ARaceStartingInRainIsWetFromCreationWithSpraysAndLightsOn) {
    CargarCon(VariablesGlobales::modo_campeonato_mundial, {Clima::lluvioso, true, false, 0, 240, 200});
    EXPECT_TRUE(Mojada());
    EXPECT_TRUE(lluvia->activeSelf());
    frames(1, kDt);
    EXPECT_TRUE(Estelas());
    EXPECT_TRUE(luces->encendidas);
    EXPECT_TRUE(Mojada());
    EXPECT_EQ(eng::RenderSettings::current().skybox, clima->skybox_lluvia);
    EXPECT_EQ(eng::RenderSettings::current().ambientLight, clima->iluminacion_color_lluvia);
    // It is a daytime race, so here the rain alone accounts for the floodlights being on.
    EXPECT_TRUE(focos_luces->activeSelf());
    // The light fades by 0.1 a second towards the rain's intensity.
    luz->intensity = clima->intensidad_luz_lluvia + 0.5f;
    Hasta(eng::Time::time() - inicio + 2);
    // Two seconds at 0.1 a second take 0.2 off the 0.5 excess and leave 0.3. The tolerance is just
    // above one frame's step of 0.025.
    EXPECT_NEAR(luz->intensity, clima->intensidad_luz_lluvia + 0.3f, 0.03f);
    // Ten more seconds could take off a whole unit, far more than the 0.3 left, so this shows that
    // the fade stops at the target.
    Hasta(eng::Time::time() - inicio + 10);
    EXPECT_NEAR(luz->intensity, clima->intensidad_luz_lluvia, 0.03f);
}

TEST_F(ClimaCarreraTest, OutsideARaceTheTrackKeepsItsCreationState) {
    for (std::string_view modo : {VariablesGlobales::modo_vuelta_rapida, VariablesGlobales::modo_clasificacion}) {
        SCOPED_TRACE(std::string(modo));
        CargarCon(modo, {Clima::lluvioso, false, false, 100, 60, 200});
        Hasta(99.75f);
        EXPECT_FALSE(lluvia->activeSelf());
        Hasta(100.25f);
        EXPECT_TRUE(lluvia->activeSelf()) << "the rain itself still comes";
        // The rain ran from 100 to 160 s. In a race the sprays would have gone off again by 190 s,
        // so finding them on at 200 s shows that nothing touched them.
        Hasta(200);
        EXPECT_FALSE(Mojada());
        EXPECT_TRUE(Estelas()) << "the opponents' sprays are left alone";
        EXPECT_TRUE(clima->GetLluviaFinalizada());
    }
}

TEST_F(ClimaCarreraTest, DryWeatherSetsDayOrNightAndTheFloodlights) {
    for (bool noche : {false, true}) {
        SCOPED_TRACE(noche ? "night" : "day");
        CargarCon(VariablesGlobales::modo_campeonato_mundial, {Clima::soleado, false, noche, 0, 0, 250});
        const auto& render = eng::RenderSettings::current();
        EXPECT_TRUE(render.fog);
        EXPECT_EQ(render.fogMode, eng::FogMode::Exponential);
        EXPECT_FLOAT_EQ(render.fogDensity, 0.003f);
        EXPECT_EQ(render.skybox, noche ? clima->skybox_noche : clima->skybox_soleado);
        EXPECT_EQ(render.fogColor, noche ? clima->color_niebla_noche : clima->color_niebla_despejado);
        // Unlike the sky, fog colour and light intensity, the ambient colour is the same by day
        // and by night.
        EXPECT_EQ(render.ambientLight, clima->iluminacion_color_despejado);
        EXPECT_FLOAT_EQ(luz->intensity, noche ? clima->intensidad_luz_noche : clima->intensidad_luz_despejado);
        EXPECT_EQ(focos_luces->activeSelf(), noche);
        EXPECT_FALSE(Mojada());
        // Well past the 250 s dry spell, so it has run out at least once without bringing rain.
        Hasta(600);
        EXPECT_FALSE(clima->GetLloviendo());
        EXPECT_FALSE(Mojada());
        EXPECT_GT(clima->duracion_no_lluvia, 0.0f) << "the dry spell is drawn anew when it runs out";
        for (int tirada = 0; tirada < 40; ++tirada) {
            clima->duracion_no_lluvia = kDt / 2;  // runs out in the next frame
            frames(1, kDt);
            // Read right after the frame that drew it, before another frame takes time off;
            // otherwise the whole-number check would fail.
            const float nueva = clima->duracion_no_lluvia;
            EXPECT_TRUE(nueva >= 200 && nueva <= 299 && nueva == std::floor(nueva)) << nueva;
        }
    }
}

TEST_F(ClimaCarreraTest, TheForecastIsRefreshedEveryFiveSeconds) {
    // Set before loading, because the first forecast text is written while the scene is created.
    TextoJuego::EstablecerIdioma(1);
    CargarCon(VariablesGlobales::modo_campeonato_mundial, {Clima::lluvioso, false, false, 90, 240, 200});
    EXPECT_EQ(gui->texto_tiempo_previsto->text, "In 7 min") << "sent at creation";
    Hasta(5);
    EXPECT_EQ(gui->texto_tiempo_previsto->text, "In 7 min");
    Hasta(5.5f);  // more than 5 s gathered: 84.5 s left
    EXPECT_EQ(gui->texto_tiempo_previsto->text, "In 7 min");
    // The gathered time starts again at each refresh and must exceed 5 s, which in steps of 0.25 s
    // means every 5.25 s. The next one would come at 36.75 s, so at 36 s the text still dates from
    // 31.5 s.
    Hasta(36);    // refreshed at 5.25, 10.5, ... 31.5: 58.5 s left
    EXPECT_EQ(gui->texto_tiempo_previsto->text, "In 4 min");
}

}  // namespace
