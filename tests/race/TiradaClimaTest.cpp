// The pre-race weather roll over many seeds, and the forecast shown from it.
#include <gtest/gtest.h>

#include <cmath>

#include "CircuitoFixture.h"
#include "engine/core/Random.h"
#include "race/ClimaCarreraPrevia.h"
#include "race/GUICarrera.h"
#include "engine/screen/ScreenElements.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace {

// The roll and the texts read the static state, which needs an engine's store.
class TiradaClimaTest : public carrera_test::CircuitoTest {};
// The same base under a second name, which groups the tests of the displayed forecast apart from
// those of the roll.
class PrevisionTest : public carrera_test::CircuitoTest {};

// Each roll is counted as rainy or dry, so lluviosas + secas = tiradas. desde_el_inicio is a part
// of lluviosas, and noches is counted among the dry rolls only; the shares must be taken from
// those groups.
struct Recuento {
    int tiradas = 0, lluviosas = 0, desde_el_inicio = 0, noches = 0, secas = 0;
};

// Makes n rolls in one mode, checks the ranges of each and returns the counts. The mode is set
// after Inicializar, so the reset cannot overwrite it.
Recuento Tirar(std::string_view modo, int n) {
    VariablesGlobales::Inicializar();
    VariablesGlobales::modo_juego = std::string(modo);
    Recuento r;
    for (int s = 0; s < n; ++s) {
        // The seeds are fixed, 1000 to 1000 + n - 1, so the counts repeat from run to run and a
        // statistical check cannot fail by chance now and then.
        eng::Random::seed(1000 + static_cast<std::uint64_t>(s));
        // Cleared before each roll, because a rainy roll leaves the flag as it was; a dry night
        // would otherwise carry over and break the check below.
        VariablesGlobales::noche = false;
        ClimaCarreraPrevia::TirarClima();
        ++r.tiradas;
        if (VariablesGlobales::clima == Clima::lluvioso) {
            ++r.lluviosas;
            EXPECT_FALSE(VariablesGlobales::noche) << "a rainy roll keeps the earlier night flag";
            if (VariablesGlobales::lloviendo) {
                ++r.desde_el_inicio;
                EXPECT_EQ(VariablesGlobales::tiempo_inicio_lluvia, 0.0f);
            } else {
                EXPECT_GE(VariablesGlobales::tiempo_inicio_lluvia, 60.0f);
                EXPECT_LE(VariablesGlobales::tiempo_inicio_lluvia, 239.0f);
            }
            EXPECT_GE(VariablesGlobales::duracion_lluvia, 240.0f);
            EXPECT_LE(VariablesGlobales::duracion_lluvia, 479.0f);
            EXPECT_GE(VariablesGlobales::temperatura_pista, 20.0f);
            EXPECT_LE(VariablesGlobales::temperatura_pista, 29.0f);
            EXPECT_GE(VariablesGlobales::duracion_no_lluvia, 180.0f);
            EXPECT_LE(VariablesGlobales::duracion_no_lluvia, 239.0f);
        } else {
            ++r.secas;
            r.noches += VariablesGlobales::noche;
            // lloviendo is not cleared between rolls, so this also shows that a dry roll switches
            // off the rain left by an earlier one.
            EXPECT_FALSE(VariablesGlobales::lloviendo);
            EXPECT_GE(VariablesGlobales::temperatura_pista, 25.0f);
            EXPECT_LE(VariablesGlobales::temperatura_pista, 39.0f);
            EXPECT_GE(VariablesGlobales::duracion_no_lluvia, 200.0f);
            EXPECT_LE(VariablesGlobales::duracion_no_lluvia, 299.0f);
        }
        // Checked after both kinds of roll, so the rain times must be whole numbers after a dry
        // roll too, although their ranges are tested only after a rainy one.
        for (float v : {VariablesGlobales::tiempo_inicio_lluvia, VariablesGlobales::duracion_lluvia,
                        VariablesGlobales::duracion_no_lluvia, VariablesGlobales::temperatura_pista})
            EXPECT_EQ(v, std::floor(v)) << "whole seconds and degrees";
    }
    return r;
}

TEST_F(TiradaClimaTest, OneRunInThreeIsRainyAndHalfOfThoseRainFromTheStart) {
    constexpr int n = 6000;
    for (std::string_view modo : {VariablesGlobales::modo_campeonato_mundial, VariablesGlobales::modo_vuelta_rapida}) {
        SCOPED_TRACE(std::string(modo));
        Recuento r = Tirar(modo, n);
        // Binomial spreads: 4 standard deviations either side.
        EXPECT_NEAR(r.lluviosas / double(n), 1.0 / 3, 4 * std::sqrt(n * 2.0 / 9) / n);
        // The share is taken among the rainy rolls, so the spread uses their number: with 2000 of
        // them, 4 * sqrt(500) / 2000 allows about 0.045 either side of one half.
        EXPECT_NEAR(r.desde_el_inicio / double(r.lluviosas), 0.5, 4 * std::sqrt(r.lluviosas / 4.0) / r.lluviosas);
        // Likewise among the dry rolls: with 4000 of them the allowance is about 0.03 around one
        // third.
        EXPECT_NEAR(r.noches / double(r.secas), 1.0 / 3, 4 * std::sqrt(r.secas * 2.0 / 9) / r.secas);
    }
    // The mode and the last roll sit in static members, which outlive the test, so they are set
    // back.
    VariablesGlobales::Inicializar();
}

TEST_F(TiradaClimaTest, QualifyingIsNeverRainy) {
    Recuento r = Tirar(VariablesGlobales::modo_clasificacion, 3000);
    EXPECT_EQ(r.lluviosas, 0);
    // Guards against a roll that gives qualifying one fixed result: the rain is ruled out, the
    // night is not.
    EXPECT_GT(r.noches, 0) << "qualifying may run at night";
    VariablesGlobales::Inicializar();
}

TEST_F(PrevisionTest, PicturesAndSecondsByWeather) {
    struct Caso {
        Clima clima;
        bool noche, lloviendo, finalizada;
        int actual, prevista;
        float segundos;
    };
    // tiempo_inicio 11, duracion 22, duracion_no_lluvia 33
    for (Caso c : {Caso{Clima::lluvioso, false, false, false, 1, 2, 11}, Caso{Clima::lluvioso, true, true, false, 2, 1, 22},
                   Caso{Clima::lluvioso, false, false, true, 1, 1, 33}, Caso{Clima::soleado, true, false, false, 3, 3, 33},
                   Caso{Clima::soleado, false, false, false, 0, 0, 33}}) {
        // The three times differ, so segundos tells which was chosen: 11 while the rain is still
        // to come, 22 while it falls, 33 once it is over or on a dry day. Pictures are 0 for a
        // sunny day, 3 for a sunny night, 1 for a rainy race while it is not raining and 2 for
        // rain.
        auto p = GUICarrera::CalcularPrevision(c.clima, c.noche, c.lloviendo, c.finalizada, 11, 22, 33);
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(p->actual, c.actual);
        EXPECT_EQ(p->prevista, c.prevista);
        EXPECT_EQ(p->segundos, c.segundos);
    }
    // A weather value outside the handled ones gives an empty result, which is why the loop above
    // asserts has_value before it reads the fields.
    EXPECT_FALSE(GUICarrera::CalcularPrevision(static_cast<Clima>(7), false, false, false, 1, 2, 3).has_value());
}

TEST_F(PrevisionTest, ThePreRaceScreenShowsTheForecastAndTheTrackTemperature) {
    TextoJuego::EstablecerIdioma(1);
    std::array<eng::TexturePtr, 4> dibujos;
    // Four separate textures, so comparing pointers below shows which index was picked.
    for (auto& d : dibujos) d = std::make_shared<eng::Texture>();
    ClimaCarreraPrevia* previa = nullptr;
    eng::ScreenTexture *actual = nullptr, *prevista = nullptr;
    eng::ScreenText *minutos = nullptr, *temperatura = nullptr;
    loadScene("ESCENA_ESTRATEGIA_CARRERA", [&](eng::Scene& s) {
        actual = &s.createObject("TiempoActual").addComponent<eng::ScreenTexture>();
        prevista = &s.createObject("TiempoPrevisto").addComponent<eng::ScreenTexture>();
        minutos = &s.createObject("TextoPrevisto").addComponent<eng::ScreenText>();
        temperatura = &s.createObject("TextoTemperatura").addComponent<eng::ScreenText>();
        eng::Object& o = s.createObject("Clima");
        o.setActive(false);  // its fields are set before it is created
        previa = &o.addComponent<ClimaCarreraPrevia>();
        previa->hud_tiempo_actual = actual;
        previa->hud_tiempo_previsto = prevista;
        previa->guitext_tiempo_previsto = minutos;
        previa->guitext_temperatura_pista = temperatura;
        previa->array_texturas_tiempo_meteorologico = dibujos;
        o.setActive(true);
    });
    // Shown at creation from the roll.
    EXPECT_FALSE(temperatura->text.empty());
    // The first texts come from a random roll, so only their fixed start can be checked; exact
    // numbers follow once the values are passed in. rfind with position 0 tests for a prefix.
    EXPECT_EQ(temperatura->text.rfind("Track Temp ", 0), 0u) << temperatura->text;
    EXPECT_EQ(minutos->text.rfind("In ", 0), 0u) << minutos->text;

    // The temperature is cut, not rounded: 27.9 shows as 27.
    previa->ActualizarHUDTemperaturaPista(27.9f);
    EXPECT_EQ(temperatura->text, "Track Temp 27\u00BA C");
    // It is not raining yet, so the start time 90 is shown and not 300 or 200: 90 / 12 = 7.5, cut
    // to 7.
    previa->ActualizarHUDPrevisionTiempoCarrera(Clima::lluvioso, false, false, false, 90, 300, 200);
    EXPECT_EQ(minutos->text, "In 7 min");
    EXPECT_EQ(actual->texture, dibujos[1]);
    EXPECT_EQ(prevista->texture, dibujos[2]);
    // Dry weather takes the last argument: 250 / 12 = 20.8, cut to 20. At night both pictures are
    // number 3.
    previa->ActualizarHUDPrevisionTiempoCarrera(Clima::soleado, true, false, false, 0, 0, 250);
    EXPECT_EQ(minutos->text, "In 20 min");
    EXPECT_EQ(actual->texture, dibujos[3]);
    EXPECT_EQ(prevista->texture, dibujos[3]);
    // The language is static as well, so it must not stay at 1 for later tests.
    TextoJuego::Inicializar();
}

TEST_F(PrevisionTest, MinutesReadFivePerMinuteOfGameTime) {
    TextoJuego::Inicializar();
    TextoJuego::EstablecerIdioma(1);
    struct Caso {
        float segundos;
        int minutos;
    };
    // Twelve seconds of game time make one displayed minute and the rest is dropped: 11.9 gives 0,
    // 12 gives 1, and 299 / 12 = 24.9 gives 24.
    for (Caso c : {Caso{90, 7}, Caso{30, 2}, Caso{100, 8}, Caso{0, 0}, Caso{11.9f, 0}, Caso{12, 1}, Caso{299, 24}})
        EXPECT_EQ(GUICarrera::TextoPrevision(c.segundos),
                  TextoJuego::info_condiciones_climaticas_futuras + " " + std::to_string(c.minutos) + " min")
            << c.segundos;
    TextoJuego::Inicializar();
}

}  // namespace
