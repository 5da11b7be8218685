// The tuned figures of the three player cars on a flat straight, under scheme 0
// with the throttle held: top speed, 0-100 km/h, and the gears at the default
// gear-change speeds.
#include <cstdio>

#include "car/AjustesCochePlayer.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

class PrestacionesTest : public CocheTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrestacionesTest, TopSpeedAccelerationAndGearsOnAFlatStraight) {
    const int c = GetParam();
    Cargar({.coche = c});
    const AjustesCochePlayer& a = AjustesCochePlayer::Coche(c);
    DarSalida();
    Pasos(50);  // settle on the springs
    const float z0 = coche->transform().position().z;
    EXPECT_LT(Velocidad(), 0.05f) << "the car creeps at rest";

    Tocar(1, Centro(Controles::kAcelerador));
    float t = 0, t100 = -1, v_1500 = -1;
    int marcha = 0;
    for (int n = 0; n < 60 * 50; ++n) {
        Pasos(1);
        t += kPaso;
        if (t100 < 0 && Kmh() >= 100) t100 = t;
        if (control->GetMarchaActual() != marcha) {
            marcha = control->GetMarchaActual();
            std::printf("car %d gear %d at %.1f km/h t=%.2f\n", c, marcha, Kmh(), t);
        }
        if (v_1500 < 0 && coche->transform().position().z - z0 >= 1500) v_1500 = Kmh();
    }
    std::printf("car %d: 0-100 %.2f s, 1500 m %.1f km/h, 60 s %.1f km/h\n", c, t100, v_1500, Kmh());
}

INSTANTIATE_TEST_SUITE_P(Coches, PrestacionesTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace coche_test
