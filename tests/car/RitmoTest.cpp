// The player's pace: the drag divisor from tyres, fuel, damage, upgrades, engine
// map, compound and track wetness, and the low-grip warning it leaves standing.
#include <gtest/gtest.h>

#include "car/ModificadorDivisorDragPlayer.h"

namespace {

// Runs a table of cases through ModificadorDivisorDragPlayer::Calcular, which takes its inputs as
// arguments, so no scene has to be loaded. Many rows start from 1000 with super softs, which leave
// the figure alone, so the expected divisor exposes a single term or limit.
struct CasoRitmo {
    const char* nombre;
    int base, danio;
    TipoMapaMotor mapa;
    TipoNeumatico compuesto;
    float mejoras, neumaticos, gasolina;
    bool pista_seca;
    float divisor;
    bool aviso;
};

using M = TipoMapaMotor;
using N = TipoNeumatico;

TEST(RitmoPlayer, DivisorAndWarningTable) {
    // Mediums take 80 off, hence 920 from 1000. Tyre wear acts in steps, not gradually: nothing at
    // 20 %, 600 off at 19.9 % and still 600 at 5 %, then the floor of 200 at 4.9 %. Fuel at
    // exactly 2 % already counts as empty.
    const CasoRitmo casos[] = {
        {"a typical race: mediums, half a tank", 1000, 0, M::equilibrado, N::medios, 0, 100, 50, true, 920, false},
        {"everything bought, damaged, pushing", 1000, 2, M::apretar, N::super_blandos, 25, 100, 50, true, 1196, false},
        {"worn softs in the wet, clamped", 1000, 0, M::equilibrado, N::blandos, 0, 10, 50, false, 200, true},
        {"full wets on a dry track", 1000, 0, M::equilibrado, N::lluvia_extrema, 0, 100, 50, true, 280, true},
        {"intermediates in the wet", 1000, 0, M::equilibrado, N::lluvia_intermedios, 0, 100, 50, false, 880, false},
        {"hards on conservative", 1000, 0, M::conservador, N::duros, 0, 100, 50, true, 780, false},
        {"tyres at 20 %: no term", 1000, 0, M::equilibrado, N::super_blandos, 0, 20, 50, true, 1000, false},
        {"tyres at 19.9 %", 1000, 0, M::equilibrado, N::super_blandos, 0, 19.9f, 50, true, 400, true},
        {"tyres at 5 %", 1000, 0, M::equilibrado, N::super_blandos, 0, 5, 50, true, 400, true},
        {"tyres at 4.9 %", 1000, 0, M::equilibrado, N::super_blandos, 0, 4.9f, 50, true, 200, true},
        {"fuel at 2 %: empty, no warning", 1000, 0, M::equilibrado, N::super_blandos, 0, 100, 2, true, 200, false},
        {"fuel at 2.1 %", 1000, 0, M::equilibrado, N::super_blandos, 0, 100, 2.1f, true, 1000, false},
        {"clamped at 2000", 1900, 0, M::apretar, N::super_blandos, 25, 100, 50, true, 2000, false},
        {"compound outside 0-5 adds nothing", 1000, 0, M::equilibrado, static_cast<N>(6), 0, 100, 50, false, 1000, false},
        {"engine map outside 0-2 adds nothing", 1000, 1, static_cast<M>(7), N::super_blandos, 3, 100, 50, true, 1010, false},
    };
    for (const CasoRitmo& c : casos) {
        const DivisorDragCalculado r = ModificadorDivisorDragPlayer::Calcular(
            c.base, c.danio, c.mapa, c.compuesto, c.mejoras, c.neumaticos, c.gasolina, c.pista_seca);
        EXPECT_FLOAT_EQ(r.divisor, c.divisor) << c.nombre;
        // Checked apart from the divisor because the figure does not settle the warning: 200 comes
        // with it on worn tyres and without it on empty fuel.
        EXPECT_EQ(r.low_grip, c.aviso) << c.nombre;
    }
}

}  // namespace
