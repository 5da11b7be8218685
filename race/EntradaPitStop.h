#pragma once
// The player's pit box on "LogicaPitStop". While the player's car stands in it
// (from the trigger contact to the end of the stop) GetEnParada() is true: the
// tyres of every car and the player's fuel stop wearing.
//
// Built so far: the car's side of the stop (held in the box on entry, tyres,
// fuel and body restored and the car released at the end). The strategy panel
// and the tap buttons of the stop come with the race display.
#include "engine/core/Component.h"

namespace eng {
class RigidBody;
}
class ControlCochePlayer;
class Carroceria;
class Neumaticos;
class DepositoGasolina;

class EntradaPitStop : public eng::Component {
public:
    bool en_parada = false;
    int tipo_neumaticos_seleccionados = 0;
    int numero_entradas_pitstop = 0;

    eng::Object* player = nullptr;
    ControlCochePlayer* script_control_coche_player = nullptr;
    Carroceria* script_carroceria = nullptr;
    Neumaticos* script_neumaticos = nullptr;
    DepositoGasolina* script_deposito_gasolina = nullptr;
    eng::RigidBody* rigidbody_player = nullptr;

    void SetNeumaticosSeleccionados(int i) { tipo_neumaticos_seleccionados = i; }
    int GetNumeroEntradasPitStop() const { return numero_entradas_pitstop; }
    bool GetEnParada() const { return en_parada; }
    void FinalizarPitStop();

    void onStart() override;
    void onTriggerEnter(eng::Object& other) override;
};
