// The car's side of the pit stop, the pace recomputed every half second with
// its low-grip warning, and the strategy the car starts the race with.
#include "car/AjustesCochePlayer.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

using RC = eng::RigidBodyConstraints;

TEST_F(CocheTest, ThePitBoxHoldsTheCarWithoutThrustAndReleasesItRepaired) {
    Cargar();
    DarSalida();
    Tocar(1, Centro(Controles::kAcelerador));
    Pasos(5);
    pit_stop->onTriggerEnter(*coche);
    EXPECT_TRUE(pit_stop->GetEnParada());
    EXPECT_EQ(cuerpo->constraints(), RC::All);
    EXPECT_EQ(glm::length(cuerpo->velocity()), 0);
    Pasos(3);
    // The throttle is held, but the pit flag forces no thrust and the coasting drag.
    EXPECT_EQ(control->GetInputMotor(), 1);  // the input pass still reads the touch...
    EXPECT_EQ(control->empuje, 0);           // ...the physics step forces it to 0
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Rueda(i)->motorTorque(), 0) << i;

    neumaticos->estado_neumaticos = 12;
    gasolina->estado_deposito_gasolina = 30;
    carroceria->impactos = 4;
    carroceria->ComprobarEstadoCarroceria();
    pit_stop->FinalizarPitStop();
    EXPECT_FALSE(pit_stop->GetEnParada());
    EXPECT_EQ(cuerpo->constraints(), RC::None);
    EXPECT_EQ(neumaticos->GetEstadoNeumaticos(), 100);
    EXPECT_EQ(gasolina->GetEstadoDepositoGasolina(), 100);
    EXPECT_EQ(carroceria->GetEstadoCarroceria(), 0);
    EXPECT_EQ(pit_stop->GetNumeroEntradasPitStop(), 1);
    Pasos(2);
    EXPECT_GT(control->empuje, 0);

    // Only the player's car enters.
    eng::Object& otro = scene().createObject("Otro");
    pit_stop->onTriggerEnter(otro);
    EXPECT_FALSE(pit_stop->GetEnParada());
}

TEST_F(CocheTest, PaceEveryHalfSecondWithTheLowGripWarning) {
    VariablesGlobales::neumaticos_seleccionados = 2;
    VariablesGlobales::conduccion_seleccionada = 1;
    Cargar();
    Pasos(1);
    // Known from the first frame on, not 0 until the first half second.
    EXPECT_EQ(control->GetDivisorDragResultante(), 920);
    EXPECT_FALSE(gui->low_grip);

    neumaticos->estado_neumaticos = 15;
    Segundos(0.4f);
    EXPECT_EQ(control->GetDivisorDragResultante(), 920);
    Segundos(0.2f);
    EXPECT_EQ(control->GetDivisorDragResultante(), 320);
    EXPECT_TRUE(gui->low_grip);

    neumaticos->estado_neumaticos = 100;
    clima->pista_seca = false;  // mediums in the wet
    Segundos(0.6f);
    EXPECT_EQ(control->GetDivisorDragResultante(), 320);
    EXPECT_TRUE(gui->low_grip);
    neumaticos->SetNeumaticosMontados(4);
    Segundos(0.6f);
    EXPECT_EQ(control->GetDivisorDragResultante(), 880);
    EXPECT_FALSE(gui->low_grip);

    // Upgrades count 4 each, the gearbox setting nothing, the engine map 100.
    control->array_mejoras = {5, 5, 5, 5, 5};
    control->SetTipoReglajesTransmisionSeleccionados(TipoReglajesTransmision::curvas);
    control->SetTipoMapaMotor(TipoMapaMotor::apretar);
    Segundos(0.6f);
    EXPECT_EQ(control->GetDivisorDragResultante(), 1080);
}

TEST_F(CocheTest, TheStartingStrategyAndUpgradesOfTheSelectedCar) {
    engine.store().setInt("CocheSeleccionado", 1);
    VariablesGlobales::SetMejorasMotorDesbloqueadas(0, 1);
    VariablesGlobales::SetMejorasMotorDesbloqueadas(3, 1);
    VariablesGlobales::SetMejorasAerodinamicaDesbloqueadas(4, 1);
    VariablesGlobales::SetMejorasNeumaticosDesbloqueadas(2, 0);  // another car's
    VariablesGlobales::conduccion_seleccionada = 2;
    VariablesGlobales::reglajes_transmision_seleccionados = 5;  // not a setting: left at its initial value
    VariablesGlobales::neumaticos_seleccionados = 3;
    OpcionesEscena op;
    op.coche = 1;
    Cargar(op);
    Pasos(1);
    EXPECT_EQ(control->array_mejoras, (std::array<int, 5>{2, 0, 0, 0, 1}));
    EXPECT_EQ(control->GetTipoMapaMotor(), TipoMapaMotor::apretar);
    EXPECT_EQ(control->GetTipoReglajesTransmisionSeleccionados(), TipoReglajesTransmision::recta);
    EXPECT_EQ(neumaticos->GetNeumaticosMontados(), TipoNeumatico::duros);
    EXPECT_EQ(control->GetDivisorDragResultante(), 1000 + 12 + 100 - 120);
}

TEST_F(CocheTest, ASavedCarOutsideTheGarageUsesTheNearestCar) {
    engine.store().setInt("CocheSeleccionado", 7);
    VariablesGlobales::SetReglajesMarchas(0, 125, 2);
    Cargar();
    EXPECT_EQ(control->array_reglajes_marchas[0], 125);
}

}  // namespace
}  // namespace coche_test
