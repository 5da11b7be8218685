// The tuned figures of the three player cars on a flat straight with no
// upgrades, fresh medium tyres and a dry track, under scheme 0 with the
// throttle held: 0-100 km/h, top speed and the gears at the default
// gear-change speeds.
#include "car/AjustesCochePlayer.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

class PrestacionesTest : public CocheTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrestacionesTest, ZeroTo100TopSpeedAndGearsOnAFlatStraight) {
    const int c = GetParam();
    const AjustesCochePlayer& a = AjustesCochePlayer::Coche(c);
    VariablesGlobales::neumaticos_seleccionados = static_cast<int>(TipoNeumatico::medios);
    OpcionesEscena op;
    op.coche = c;
    Cargar(op);
    DarSalida();
    Segundos(1);
    EXPECT_LT(Velocidad(), 0.05f) << "the car creeps at rest";
    EXPECT_EQ(control->GetDivisorDragResultante(), 920);

    const float z0 = coche->transform().position().z;
    const std::array<int, 6> cambios{115, 165, 195, 220, 240, 270};
    Tocar(1, Centro(Controles::kAcelerador));
    float t = 0, t100 = -1, v1500 = -1;
    int marcha = 0;
    for (int n = 0; n < 55 * 50; ++n) {
        Pasos(1);
        t += kPaso;
        if (t100 < 0 && Kmh() >= 100) t100 = t;
        if (v1500 < 0 && coche->transform().position().z - z0 >= 1500) v1500 = Kmh();
        if (control->GetMarchaActual() != marcha) {
            // Up one gear at a time, at the change speed (the gear is picked once a frame).
            EXPECT_EQ(control->GetMarchaActual(), marcha + 1);
            marcha = control->GetMarchaActual();
            EXPECT_GE(Kmh(), cambios[marcha - 1]) << "gear index " << marcha;
            EXPECT_LT(Kmh(), cambios[marcha - 1] + 2.0f) << "gear index " << marcha;
        }
        EXPECT_EQ(control->GetMarchaActual(), ControlCochePlayer::IndiceMarcha(control->velocidad_rigidbody_km_h, cambios));
    }
    EXPECT_EQ(marcha, 6);
    EXPECT_NEAR(t100, a.aceleracion_garaje, 0.1f);
    EXPECT_NEAR(v1500, a.velocidad_maxima_garaje, 0.02f * a.velocidad_maxima_garaje);
    EXPECT_GE(Kmh(), a.velocidad_maxima_garaje);
    EXPECT_LE(Kmh(), 1.02f * a.velocidad_maxima_garaje);
    EXPECT_LT(std::fabs(coche->transform().position().x), 1.0f) << "the car drifts off a straight line";
}

INSTANTIATE_TEST_SUITE_P(Coches, PrestacionesTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace coche_test
