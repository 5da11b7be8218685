// The weather around the player's real car: its water spray follows the rain's
// timeline, and the rain that follows it is hidden at speed.
#include "car/CocheFixture.h"
#include "engine/render/ParticleEmitter.h"
#include "race/Lluvia.h"

namespace {

using coche_test::kPaso;

// Runs the weather with the player's car from CocheTest instead of the reduced scene, since the
// spray hangs from the car and the rain has to follow it.
class ClimaCochePlayerTest : public coche_test::CocheTest {
protected:
    // A quick-lap run in rainy weather, with the circuit's rain object.
    void CargarLluvia(bool desde_el_inicio, float inicio, float duracion) {
        // These are set before Cargar so that the scene is created with them.
        VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_vuelta_rapida);
        VariablesGlobales::clima = Clima::lluvioso;
        VariablesGlobales::lloviendo = desde_el_inicio;
        VariablesGlobales::tiempo_inicio_lluvia = inicio;
        VariablesGlobales::duracion_lluvia = duracion;
        coche_test::OpcionesEscena op;
        op.mas = [this](eng::Scene& s) {
            lluvia = &s.createObject("Lluvia");
            gotas = &s.createObject("ParticulasLluvia", lluvia);
            // The component sits on the parent and is given the drops as a separate child, so the
            // drops can be hidden while the object that follows the car stays active.
            lluvia->addComponent<Lluvia>().particulas_lluvia = gotas;
            lluvia->setActive(false);
        };
        Cargar(op);
        // Assigned after loading but before the first frame, so the weather has its rain object
        // when time starts to run.
        clima->particulas_lluvia = lluvia;
        frames(1, kPaso);
        inicio_ = eng::Time::time() - kPaso;
    }
    // Only moves forward, so instants must be asked for in ascending order. The small margin keeps
    // rounding in the summed steps from adding an extra frame.
    void Hasta(float segundos) {
        while (eng::Time::time() - inicio_ < segundos - 1e-3f) frames(1, kPaso);
    }
    bool Estela() const { return coche->find("EstelaAgua")->activeSelf(); }

    eng::Object* lluvia = nullptr;
    eng::Object* gotas = nullptr;
    float inicio_ = 0;
};

TEST_F(ClimaCochePlayerTest, ThePlayersSprayComesTwentySecondsIntoTheRainAndGoesThirtyAfterIt) {
    CargarLluvia(false, 10, 40);
    struct Momento {
        float t;
        bool lluvia, estela;
    };
    // Rain from 10 s for 40 s ends at 50 s; the spray comes at 10 + 20 = 30 s and goes at 50 + 30
    // = 80 s. This is a quick lap, where the opponents' sprays are left alone, yet the player's
    // follows the rain.
    for (Momento m : {Momento{9.9f, false, false}, Momento{10.1f, true, false}, Momento{29.9f, true, false},
                      Momento{30.1f, true, true}, Momento{49.9f, true, true}, Momento{50.1f, false, true},
                      Momento{79.9f, false, true}, Momento{80.1f, false, false}}) {
        Hasta(m.t);
        SCOPED_TRACE(m.t);
        EXPECT_EQ(clima->GetLloviendo(), m.lluvia);
        EXPECT_EQ(Estela(), m.estela);
    }
}

TEST_F(ClimaCochePlayerTest, TheRainFollowsTheCarUpToFiftyMetresASecond) {
    // Raining from the start and for 1000 s, so only the speed can hide the drops during the test.
    CargarLluvia(true, 0, 1000);
    ASSERT_TRUE(lluvia->activeSelf());
    // Away from the origin in x and z, so rain that stayed at the origin would fail the position
    // checks.
    coche->transform().setPosition({3, 0.6f, 40});
    struct Caso {
        float velocidad;  // m/s
        bool gotas;
    };
    // The last case slows down again after two fast ones, to show that the drops come back and are
    // not hidden for good.
    for (Caso c : {Caso{45, true}, Caso{55, false}, Caso{65, false}, Caso{30, true}}) {
        SCOPED_TRACE(c.velocidad);
        cuerpo->setVelocity({0, 0, c.velocidad});
        frames(2, kPaso);  // the speed is read in a physics step, the rain placed in the frame after
        EXPECT_EQ(gotas->activeSelf(), c.gotas);
        if (c.gotas) {
            // At 45 m/s the car covers a millimetre in about 0.02 ms, so a position one frame old
            // would not pass.
            EXPECT_NEAR(lluvia->transform().position().x, coche->transform().position().x, 1e-3f);
            EXPECT_NEAR(lluvia->transform().position().z, coche->transform().position().z, 1e-3f);
        }
    }
}

}  // namespace
