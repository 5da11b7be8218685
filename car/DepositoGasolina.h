#pragma once
// The player car's fuel in percent: it burns with the distance driven after the
// start, except while the car stands in its pit box.
#include "engine/core/Component.h"

class GestionarSalida;
class EntradaPitStop;
class ControlCochePlayer;

struct ConsumoGasolina {
    static constexpr float kPorMetro = -0.003f;  // percent per metre at multiplier 1.0
};

class DepositoGasolina : public eng::Component {
public:
    float estado_deposito_gasolina = 100;
    GestionarSalida* script_gestionar_salida = nullptr;
    EntradaPitStop* script_entrada_pitstop = nullptr;
    ControlCochePlayer* script_coche_player = nullptr;  // set on the car
    float velocidad_rigidbody = 0;

    float GetEstadoDepositoGasolina() const;
    void RestaurarDepositoGasolina() { estado_deposito_gasolina = 100; }

    void onStart() override;
    void onUpdate() override;
};
