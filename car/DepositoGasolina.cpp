/*
 * Burns the player's fuel each frame by the distance driven, taken from the speed that
 * ControlCochePlayer reports. onStart looks up the start and pit scripts that onUpdate asks before
 * burning; without the start script nothing is burnt, while without the pit script the car counts
 * as never stopped.
 */
#include "car/DepositoGasolina.h"

#include <algorithm>

#include "car/ControlCochePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "race/EntradaPitStop.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"

float DepositoGasolina::GetEstadoDepositoGasolina() const {
    // The last burn can carry the stored value a little below 0, so readers get it clamped.
    return std::clamp(estado_deposito_gasolina, 0.0f, 100.0f);
}

void DepositoGasolina::onStart() {
    if (eng::Object* logica = scene().find("GameLogic")) script_gestionar_salida = logica->getComponent<GestionarSalida>();
    if (eng::Object* pit = scene().find("LogicaPitStop")) script_entrada_pitstop = pit->getComponent<EntradaPitStop>();
    if (!script_gestionar_salida)
        eng::log::warning("DepositoGasolina: no GestionarSalida on \"GameLogic\"; no fuel is burnt", &object());
    if (!script_coche_player)
        eng::log::error("DepositoGasolina: no ControlCochePlayer set; no fuel is burnt", &object());
}

void DepositoGasolina::onUpdate() {
    if (script_coche_player) velocidad_rigidbody = script_coche_player->GetVelocidadRigidbody();
    const bool en_parada = script_entrada_pitstop && script_entrada_pitstop->GetEnParada();
    const bool salida = script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida();
    if (!en_parada && salida && estado_deposito_gasolina > 0) {
        // kPorMetro is negative, so adding it burns: 50 m/s for 1 s at multiplier 1 takes 0.15
        // percent.
        estado_deposito_gasolina += eng::Time::deltaTime() * velocidad_rigidbody * ConsumoGasolina::kPorMetro *
                                    VariablesGlobales::multiplicador_vueltas;
    }
}
