// Surface, grip state and the wheel stiffness it sets; the car parameters'
// saved control settings.
#include "car/AjustesCochePlayer.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

using A = AjustesCochePlayer;

// The rows fix the order of precedence: impact, spin, worn-out tyres, slicks in the wet, then
// normal. Rows that meet several conditions prove it, such as worn slicks on a wet track, which
// must give kAgarreGastados and not kAgarreMojadoSeco.
TEST(EstadoAgarre, FirstMatchWins) {
    struct Caso {
        const char* nombre;
        bool impacto, trompo, seca;
        // In the wet rows 0 counts as a slick, while 4 and 5 keep normal grip.
        int compuesto;
        // Only 0 counts as worn out in these rows; 50 still gives normal grip.
        float estado;
        int agarre;
    } casos[] = {
        {"dry, new slicks", false, false, true, 2, 100, kAgarreNormal},
        {"wet, slicks", false, false, false, 0, 100, kAgarreMojadoSeco},
        {"wet, intermediates", false, false, false, 4, 100, kAgarreNormal},
        {"wet, full wets", false, false, false, 5, 50, kAgarreNormal},
        {"worn out, dry", false, false, true, 2, 0, kAgarreGastados},
        {"worn out, wet slicks", false, false, false, 1, 0, kAgarreGastados},
        {"worn out, spinning", false, true, true, 2, 0, kAgarreTrompo},
        {"spinning", false, true, false, 0, 80, kAgarreTrompo},
        {"impact beats everything", true, true, false, 0, 0, kAgarreImpacto},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EfectosCoche::EstadoAgarre(c.impacto, c.trompo, c.seca, c.compuesto, c.estado), c.agarre) << c.nombre;
}

// Each row expects the base factors times its own multipliers, whatever the row before left on the
// wheels, so the stiffness must be worked out from kCurva and never from its current value. The
// drifting row on "Base" shows that the run-off multipliers apply only with normal grip.
TEST_F(CocheTest, StiffnessOfEachGripStateAndSurface) {
    Cargar();
    const float F = A::kCurva.forward_friction_stiffness_factor, S = A::kCurva.sideways_friction_stiffness_factor;
    struct Caso {
        const char* superficie;
        int efecto;
        // Front and rear differ only in the spin row, where the rear keeps 0.2 of the sideways
        // stiffness and the front 0.4.
        RigidezRueda delantera, trasera;
    } casos[] = {
        {"Asfalto", kAgarreNormal, {F, S}, {F, S}},
        {"Tierra", kAgarreNormal, {F, S}, {F, S}},
        {"Base", kAgarreNormal, {F * 0.6f, S * 0.5f}, {F * 0.6f, S * 0.5f}},
        {"", kAgarreNormal, {F * 0.6f, S * 0.5f}, {F * 0.6f, S * 0.5f}},
        {"Asfalto", kAgarreTrompo, {F * 0.5f, S * 0.4f}, {F * 0.5f, S * 0.2f}},
        {"Base", kAgarreDrifting, {F, S * 0.7f}, {F, S * 0.7f}},
        {"Asfalto", kAgarreMojadoSeco, {F, S * 0.5f}, {F, S * 0.5f}},
        {"Asfalto", kAgarreGastados, {F * 0.8f, S * 0.35f}, {F * 0.8f, S * 0.35f}},
        {"Asfalto", kAgarreImpacto, {0, 0}, {0, 0}},
    };
    for (const Caso& c : casos) {
        parametros->EstablecerParametrosWheelColliders(c.superficie, c.efecto);
        for (int i = 0; i < 4; ++i) {
            // Wheels 0 and 1 are the front pair, 2 and 3 the rear.
            const RigidezRueda& r = i < 2 ? c.delantera : c.trasera;
            EXPECT_FLOAT_EQ(Rueda(i)->forwardFriction().stiffness, r.frontal) << c.superficie << " " << c.efecto;
            EXPECT_FLOAT_EQ(Rueda(i)->sidewaysFriction().stiffness, r.lateral) << c.superficie << " " << c.efecto;
            // Only the stiffness ever changes.
            EXPECT_FLOAT_EQ(Rueda(i)->forwardFriction().extremumValue, A::kCurva.forward_friction_extremum_value);
            EXPECT_FLOAT_EQ(Rueda(i)->sidewaysFriction().asymptoteSlip, A::kCurva.sideways_friction_asymptote_slip);
        }
    }
    parametros->EstablecerParametrosWheelColliders("Asfalto", 6);  // outside 0-5: unchanged
    // The 0 is left over from the impact row, so that row has to stay last in the table.
    EXPECT_FLOAT_EQ(Rueda(0)->sidewaysFriction().stiffness, 0);
    EXPECT_FLOAT_EQ(Rueda(0)->suspensionDistance(), A::kAlturaSuspension);
}

// The car standing (held) on the road, on the run-off, or astride both.
TEST_F(CocheTest, SurfaceFromBothFrontWheelsAndTheGripStateTheyGet) {
    Cargar();
    // With the body frozen, the surface under the wheels depends only on the x the test sets.
    cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    const float S = A::kCurva.sideways_friction_stiffness_factor;
    auto en = [&](float x) {
        coche->transform().setPosition({x, 0, 0});
        Pasos(2);
    };
    Pasos(1);
    EXPECT_EQ(efectos->GetSuperficie(), "Asfalto");
    EXPECT_FLOAT_EQ(Rueda(0)->sidewaysFriction().stiffness, S);

    // Ten units past the road's edge, which lies at half its width, so both front wheels are off
    // it.
    en(kAnchoCarretera / 2 + 10);
    EXPECT_EQ(efectos->GetSuperficie(), "Base");
    EXPECT_TRUE(efectos->activar_estela_humo);
    // A rear wheel is read here: the surface found by the front wheels sets the stiffness of the
    // rear ones too.
    EXPECT_FLOAT_EQ(Rueda(2)->sidewaysFriction().stiffness, S * A::kFactorLateralDeslizantes);

    // Must follow the move to the run-off: when the front wheels disagree, the last surface they
    // agreed on stays, and coming from the road that would be "Asfalto".
    en(kAnchoCarretera / 2);  // right wheels on the run-off, left on the road: unchanged
    EXPECT_EQ(efectos->GetSuperficie(), "Base");
    en(0);
    EXPECT_EQ(efectos->GetSuperficie(), "Asfalto");
    EXPECT_FALSE(efectos->activar_estela_humo);

    clima->pista_seca = false;  // slicks in the wet
    Pasos(1);
    EXPECT_FLOAT_EQ(Rueda(0)->sidewaysFriction().stiffness, S * A::kFactorLateralDeslizantes);
    neumaticos->SetNeumaticosMontados(5);  // full wets
    Pasos(1);
    EXPECT_FLOAT_EQ(Rueda(0)->sidewaysFriction().stiffness, S);
    // The track is still wet and the full wets still mounted, so this shows that wear outranks a
    // suitable compound.
    neumaticos->estado_neumaticos = 0;  // worn out
    Pasos(1);
    // The same figure as the worn-out row of the table above: 0.5 * 0.7 = 0.35.
    EXPECT_FLOAT_EQ(Rueda(0)->sidewaysFriction().stiffness, S * A::kFactorLateralDeslizantes * 0.7f);
    // The tyres stay worn out, so the zeros below also prove that impact comes before wear.
    colisionador->impactando_con_ia = true;
    Pasos(1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Rueda(i)->forwardFriction().stiffness, 0) << i;
}

TEST_F(CocheTest, ControlSettingsLoadSaveAndRestore) {
    Cargar();
    // Nothing is saved yet, so both sliders start halfway along their range.
    EXPECT_FLOAT_EQ(parametros->GetSensibilidadControles(), (A::kMinSensibilidad + A::kMaxSensibilidad) / 2);
    EXPECT_FLOAT_EQ(parametros->GetInputFrenos(), (A::kMinInputFrenos + A::kMaxInputFrenos) / 2);
    EXPECT_TRUE(parametros->GetAyudaDireccion());

    parametros->SetSensibilidadControles(3.5f);
    parametros->SetInputFrenos(1.3f);
    parametros->SetAyudaDireccion(false);
    EXPECT_FLOAT_EQ(engine.store().getFloat("SensibilidadControles", 0), 3.5f);
    EXPECT_FLOAT_EQ(engine.store().getFloat("AjustesInputFrenosNuevaVersion", 0), 1.3f);
    // The default of -1 separates a saved 0 from a key that was never written.
    EXPECT_EQ(engine.store().getInt("AyudaDireccion", -1), 0);

    Cargar();  // the next race reads them back
    EXPECT_FLOAT_EQ(parametros->GetSensibilidadControles(), 3.5f);
    EXPECT_FLOAT_EQ(parametros->GetInputFrenos(), 1.3f);
    EXPECT_FALSE(parametros->GetAyudaDireccion());

    // Restoring must also write the store; the defaults of 0 and -1 in the reads below would
    // expose a missing key.
    parametros->RestaurarParametrosIniciales();
    EXPECT_FLOAT_EQ(engine.store().getFloat("SensibilidadControles", 0),
                    (AjustesCochePlayer::kMinSensibilidad + AjustesCochePlayer::kMaxSensibilidad) / 2);
    EXPECT_FLOAT_EQ(engine.store().getFloat("AjustesInputFrenosNuevaVersion", 0), 2.0f);
    EXPECT_EQ(engine.store().getInt("AyudaDireccion", -1), 1);
}

// Two components with opposite values are needed: if 2 were taken as true the first check would
// fail, and if it were taken as false the second would.
TEST_F(CocheTest, ASavedAssistOtherThan0Or1KeepsTheCarsOwnValue) {
    engine.store().setInt("AyudaDireccion", 2);
    ParametrosCoche* propio = nullptr;
    Cargar({.mas = [&](eng::Scene& s) {
        // The hook adds a second component while the scene is being loaded and sets its assist to
        // false there, so that the load meets a value of its own to keep.
        propio = &s.createObject("OtroCoche").addComponent<ParametrosCoche>();
        propio->ayuda_direccion = false;
    }});
    EXPECT_FALSE(propio->GetAyudaDireccion());
    EXPECT_TRUE(parametros->GetAyudaDireccion());
}

}  // namespace
}  // namespace coche_test
