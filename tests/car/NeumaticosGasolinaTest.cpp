// Tyre wear and fuel use per second of racing: compounds, engine map, track
// wetness, the 30 m/s threshold, the lap multiplier, the start and the pit stop;
// and the tyre textures that follow the compound and spins.
#include <gtest/gtest.h>

#include <cmath>

#include "car/ControlCochePlayer.h"
#include "car/DepositoGasolina.h"
#include "car/EfectosCoche.h"
#include "car/Neumaticos.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/store/Store.h"
#include "race/ClimaCarrera.h"
#include "race/EntradaPitStop.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

// 50 frames make one second.
constexpr float kDt = 0.02f;

// A car reduced to its driving controller (no rigid body: its speed is set by
// the test), its tyres, its fuel and its effects.
class DesgasteTest : public testsupport::EngineTest {
protected:
    // The globals are static and outlive a test, so they are reset on both sides: values left by
    // others do not get in, and this test's do not get out.
    DesgasteTest() { VariablesGlobales::Inicializar(); }
    ~DesgasteTest() override { VariablesGlobales::Inicializar(); }

    // Globals that the components read while loading must be set before this call. It may be
    // called again within a test; each load makes new components and points the fields at them.
    void Cargar() {
        loadScene("PRUEBA_DESGASTE", [this](eng::Scene& s) {
            eng::Object& logica = s.createObject("GameLogic");
            salida = &logica.addComponent<GestionarSalida>();
            clima = &logica.addComponent<ClimaCarrera>();
            pit = &s.createObject("LogicaPitStop").addComponent<EntradaPitStop>();
            eng::Object& coche = s.createObject("Coche");
            coche.setTag("Player");
            control = &coche.addComponent<ControlCochePlayer>();
            neumaticos = &coche.addComponent<Neumaticos>();
            gasolina = &coche.addComponent<DepositoGasolina>();
            efectos = &coche.addComponent<EfectosCoche>();
            // Wear and fuel both depend on the car's speed, which they take from this controller,
            // so the links are made by hand here.
            neumaticos->script_coche_player = control;
            gasolina->script_coche_player = control;
            neumaticos->material_neumatico = material;
            for (int i = 0; i < 6; ++i) {
                // Each slot gets a texture object of its own, and the fixture keeps a second
                // pointer to it, so a test can tell by identity which one the material shows.
                neumaticos->array_texturas_originales[i] = limpias[i] = std::make_shared<eng::Texture>();
                neumaticos->array_texturas_fuera_de_pista[i] = sucias[i] = std::make_shared<eng::Texture>();
            }
        });
        frames(1, kDt);
    }
    // Runs `segundos` at `v` m/s after the start (or before it).
    void Rodar(float v, float segundos) {
        // Adding 0.5 rounds to the nearest frame, so a division that lands just under a whole
        // number does not lose one: 2 s gives 100 frames.
        for (int n = 0; n < static_cast<int>(segundos / kDt + 0.5f); ++n) {
            // The speed is written again before each frame, so nothing the controller does to it
            // can carry over into the next.
            control->velocidad_rigidbody = v;
            frames(1, kDt);
        }
    }

    // The scene owns these components; the pointers are null until Cargar and refer to the latest
    // load.
    GestionarSalida* salida = nullptr;
    ClimaCarrera* clima = nullptr;
    EntradaPitStop* pit = nullptr;
    ControlCochePlayer* control = nullptr;
    Neumaticos* neumaticos = nullptr;
    DepositoGasolina* gasolina = nullptr;
    EfectosCoche* efectos = nullptr;
    eng::MaterialPtr material = std::make_shared<eng::Material>("Neumatico");
    std::array<eng::TexturePtr, 6> limpias{}, sucias{};
};

// The rate is the sum of a compound part and an engine map part. Against the balanced map, the
// conservative one takes off 0.5 (2.8 to 2.3) and the pushing one adds 0.5 (4.5 to 5.0). Track
// wetness matters only to compounds 4 and 5, which drop to 1.4.
TEST(DesgasteNeumaticosReglas, RateByCompoundTrackAndEngineMap) {
    struct Caso {
        int compuesto;
        bool seca;
        TipoMapaMotor mapa;
        float ritmo;
    } casos[] = {
        {0, true, TipoMapaMotor::equilibrado, 4.5f},  {1, true, TipoMapaMotor::equilibrado, 4.0f},
        {2, true, TipoMapaMotor::equilibrado, 3.6f},  {3, true, TipoMapaMotor::equilibrado, 2.8f},
        {4, true, TipoMapaMotor::equilibrado, 5.0f},  {5, true, TipoMapaMotor::equilibrado, 6.0f},
        {4, false, TipoMapaMotor::equilibrado, 1.4f}, {5, false, TipoMapaMotor::equilibrado, 1.4f},
        {2, false, TipoMapaMotor::equilibrado, 3.6f},  // slicks wear the same in the wet
        {3, true, TipoMapaMotor::conservador, 2.3f},  {0, true, TipoMapaMotor::apretar, 5.0f},
    };
    for (const Caso& c : casos)
        EXPECT_FLOAT_EQ(Neumaticos::CoeficienteDesgaste(c.compuesto, c.seca) + Neumaticos::AjusteMapaMotor(c.mapa), c.ritmo)
            << "compound " << c.compuesto << (c.seca ? " dry" : " wet");
}

TEST_F(DesgasteTest, WearAndFuelPerSecondAtBothLapMultipliers) {
    // Mediums have a rate of 3.6, which comes to 0.36 points a second at multiplier 1. Fuel burns
    // 0.003 per metre, so 50 m/s costs 0.15 a second. Multiplier 0.5 halves both.
    struct Caso {
        float multiplicador;
        float desgaste_por_segundo;  // mediums, balanced map
        float gasolina_por_segundo;  // at 50 m/s
    } casos[] = {{1.0f, 0.36f, 0.15f}, {0.5f, 0.18f, 0.075f}};
    for (const Caso& c : casos) {
        VariablesGlobales::multiplicador_vueltas = c.multiplicador;
        VariablesGlobales::neumaticos_seleccionados = 2;
        // Loading anew for each case starts it with full tyres and a full tank.
        Cargar();
        salida->salida_permitida = true;
        Rodar(50, 10);
        EXPECT_NEAR(100 - neumaticos->GetEstadoNeumaticos(), 10 * c.desgaste_por_segundo, 0.01f) << c.multiplicador;
        EXPECT_NEAR(100 - gasolina->GetEstadoDepositoGasolina(), 10 * c.gasolina_por_segundo, 0.005f) << c.multiplicador;
    }
}

TEST_F(DesgasteTest, NothingWearsBeforeTheStartOrInThePitAndTyresNotAt30) {
    Cargar();
    // 80 m/s is far above the wear threshold, so only the closed start can be what holds the wear
    // back.
    Rodar(80, 2);  // before the start
    EXPECT_FLOAT_EQ(neumaticos->GetEstadoNeumaticos(), 100);
    EXPECT_FLOAT_EQ(gasolina->GetEstadoDepositoGasolina(), 100);

    salida->salida_permitida = true;
    Rodar(30, 2);  // exactly 30 m/s: no wear, but fuel burns
    EXPECT_FLOAT_EQ(neumaticos->GetEstadoNeumaticos(), 100);
    // 2 s * 30 m/s * 0.003 = 0.18, which leaves 99.82.
    EXPECT_NEAR(gasolina->GetEstadoDepositoGasolina(), 100 - 2 * 30 * 0.003f, 1e-3f);

    // The tank is no longer full after the previous run, so the pit stop is compared with this
    // value and not with 100.
    const float gasolina_antes = gasolina->GetEstadoDepositoGasolina();
    pit->en_parada = true;
    Rodar(80, 2);
    EXPECT_FLOAT_EQ(neumaticos->GetEstadoNeumaticos(), 100);
    EXPECT_FLOAT_EQ(gasolina->GetEstadoDepositoGasolina(), gasolina_antes);
    pit->en_parada = false;
    // Wear has to resume after the stop, which shows that the stop was holding it.
    Rodar(80, 1);
    EXPECT_LT(neumaticos->GetEstadoNeumaticos(), 100);
}

TEST_F(DesgasteTest, WornOutTyresAndAnEmptyTankStayAtZero) {
    Cargar();
    salida->salida_permitida = true;
    // Both start almost at zero, so the first frames of the run cross it.
    neumaticos->estado_neumaticos = 0.001f;
    gasolina->estado_deposito_gasolina = 0.001f;
    Rodar(80, 1);
    EXPECT_LE(neumaticos->estado_neumaticos, 0);
    // The raw field may end slightly below zero, by less than one frame's wear: at 0.36 a second a
    // frame takes 0.0072, turning 0.001 into about -0.006. The getter reports 0 in that case.
    EXPECT_GT(neumaticos->estado_neumaticos, -0.1f);
    EXPECT_EQ(neumaticos->GetEstadoNeumaticos(), 0);
    EXPECT_EQ(gasolina->GetEstadoDepositoGasolina(), 0);
    const float ultimo = neumaticos->estado_neumaticos;
    Rodar(80, 1);
    // Exact equality is meant: once the tyres are worn out the raw value no longer moves, so it
    // cannot drift further down.
    EXPECT_EQ(neumaticos->estado_neumaticos, ultimo);
    neumaticos->RestaurarEstadoNeumaticos();
    gasolina->RestaurarDepositoGasolina();
    EXPECT_EQ(neumaticos->GetEstadoNeumaticos(), 100);
    EXPECT_EQ(gasolina->GetEstadoDepositoGasolina(), 100);
}

TEST_F(DesgasteTest, MountingIgnoresUnknownCompoundsAndTheTextureFollows) {
    VariablesGlobales::neumaticos_seleccionados = 4;
    Cargar();
    // The strategy's compound is mounted and shown before the first frame.
    EXPECT_EQ(neumaticos->GetNeumaticosMontados(), TipoNeumatico::lluvia_intermedios);
    EXPECT_EQ(material->mainTexture(), limpias[4]);
    // 6 and -1 lie just outside the six compounds, 0 to 5; the setter must keep the one already
    // mounted.
    for (int malo : {6, -1}) {
        neumaticos->SetNeumaticosMontados(malo);
        EXPECT_EQ(neumaticos->GetNeumaticosMontados(), TipoNeumatico::lluvia_intermedios);
    }
    EXPECT_EQ(neumaticos->GetTexturaNeumaticosMontadosIA(), neumaticos->array_texturas_neumaticos_hud_ia[4]);
    // Writing the field directly goes around the setter's check. The texture getter has to notice
    // the bad index itself and return null instead of reading past its array.
    neumaticos->neumaticos_montados = 9;
    EXPECT_EQ(neumaticos->GetTexturaNeumaticosMontadosIA(), nullptr);
}

TEST_F(DesgasteTest, ASpinDirtiesTheTyresUntil1point5SecondsOffTheRunOff) {
    Cargar();
    neumaticos->SetNeumaticosMontados(1);
    neumaticos->EstablecerTexturaNeumaticos();
    efectos->superficie = "Base";
    efectos->haciendo_trompo = true;
    // The spin is set by hand, and one frame is enough for the tyres to notice it and change
    // texture.
    frames(1, kDt);
    EXPECT_EQ(material->mainTexture(), sucias[1]);
    EXPECT_TRUE(neumaticos->textura_cambiada);

    efectos->superficie = "Asfalto";  // back on the road: clean 1.5 s later
    // 70 frames stop just short of the 1.5 s delay and the next 10 go past it, so together they
    // pin the change to between 1.4 and 1.6 s.
    frames(70, kDt);  // 1.4 s
    EXPECT_EQ(material->mainTexture(), sucias[1]);
    frames(10, kDt);  // 1.6 s
    EXPECT_EQ(material->mainTexture(), limpias[1]);
    EXPECT_FALSE(neumaticos->textura_cambiada);
}

}  // namespace
