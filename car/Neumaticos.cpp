/*
 * Wears the mounted compound frame by frame and keeps the player's tyre material in step. onCreate
 * looks up the race scripts by object name, and onUpdate then works in a fixed order: wear rate,
 * texture index, spin texture, speed, and last the wear itself. A car counts as the player's when
 * script_coche_player is set; an opponent's car gets neither the engine-map shift nor the spin
 * texture. SetNeumaticosMontados alters the compound alone, so condition and texture need their
 * own calls.
 */
#include "car/Neumaticos.h"

#include <algorithm>

#include "car/ControlCochePlayer.h"
#include "car/EfectosCoche.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "race/ClimaCarrera.h"
#include "race/EntradaPitStop.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"

// An index outside 0-5 gives rate 0. Only compounds 4 and 5 look at the track: on a wet one both
// drop to 1.4, while a dry one leaves them the fastest-wearing, at 5.0 and 6.0.
float Neumaticos::CoeficienteDesgaste(int compuesto, bool pista_seca) {
    if (compuesto < 0 || compuesto >= DesgasteNeumaticos::kCompuestos) return 0;
    if (compuesto >= 4 && !pista_seca) return DesgasteNeumaticos::kCoeficienteLluviaMojada;
    return DesgasteNeumaticos::kCoeficiente[compuesto];
}

float Neumaticos::AjusteMapaMotor(TipoMapaMotor mapa) {
    switch (mapa) {
        case TipoMapaMotor::conservador: return DesgasteNeumaticos::kMapaConservador;
        case TipoMapaMotor::apretar: return DesgasteNeumaticos::kMapaApretar;
        default: return 0;
    }
}

// The last wear step may carry the field slightly below zero, since onUpdate tests it before
// subtracting, so callers get it limited to 0-100.
float Neumaticos::GetEstadoNeumaticos() const { return std::clamp(estado_neumaticos, 0.0f, 100.0f); }

eng::TexturePtr Neumaticos::GetTexturaNeumaticosMontadosIA() const {
    if (neumaticos_montados < 0 || neumaticos_montados >= DesgasteNeumaticos::kCompuestos) return nullptr;
    return array_texturas_neumaticos_hud_ia[neumaticos_montados];
}

void Neumaticos::SetNeumaticosMontados(int indice_neumatico) {
    if (indice_neumatico < 0 || indice_neumatico >= DesgasteNeumaticos::kCompuestos) return;
    neumaticos_montados = indice_neumatico;
}

void Neumaticos::EstablecerTexturaNeumaticos() {
    if (neumaticos_montados < 0 || neumaticos_montados >= DesgasteNeumaticos::kCompuestos) return;
    if (material_neumatico) material_neumatico->setMainTexture(array_texturas_originales[neumaticos_montados]);
}

void Neumaticos::onCreate() {
    if (eng::Object* logica = scene().find("GameLogic")) {
        script_gestionar_salida = logica->getComponent<GestionarSalida>();
        script_clima_carrera = logica->getComponent<ClimaCarrera>();
    }
    if (eng::Object* pit = scene().find("LogicaPitStop")) script_entrada_pitstop = pit->getComponent<EntradaPitStop>();
    if (!script_gestionar_salida)
        eng::log::warning("Neumaticos: no GestionarSalida on \"GameLogic\"; the tyres never wear", &object());
    if (!script_clima_carrera)
        eng::log::warning("Neumaticos: no ClimaCarrera on \"GameLogic\"; the track counts as dry", &object());
    if (!script_entrada_pitstop)
        eng::log::warning("Neumaticos: no EntradaPitStop on \"LogicaPitStop\"; no pit stop holds the wear", &object());
}

void Neumaticos::onStart() {
    script_efectos_coche = object().getComponent<EfectosCoche>();
    if (EsDelPlayer()) EstablecerTexturaNeumaticos();
}

eng::Sequence Neumaticos::CambiarTexturaOriginal() {
    co_await eng::wait(DesgasteNeumaticos::kEsperaTexturaLimpia);
    textura_cambiada = false;
    // The index is read after the wait, so a compound mounted meanwhile shows its own texture.
    if (material_neumatico && indice_neumatico_montado >= 0 && indice_neumatico_montado < DesgasteNeumaticos::kCompuestos)
        material_neumatico->setMainTexture(array_texturas_originales[indice_neumatico_montado]);
}

void Neumaticos::onUpdate() {
    const bool pista_seca = script_clima_carrera ? script_clima_carrera->GetPistaSeca() : true;

    // 1-2. Rate and texture index of the mounted compound.
    coeficiente_desgaste_neumaticos = CoeficienteDesgaste(neumaticos_montados, pista_seca);
    // The clamp keeps the texture lookups below inside their arrays even if the public
    // neumaticos_montados is out of range: -1 becomes 0 and 9 becomes 5.
    indice_neumatico_montado = std::clamp(neumaticos_montados, 0, DesgasteNeumaticos::kCompuestos - 1);
    if (EsDelPlayer()) coeficiente_desgaste_neumaticos += AjusteMapaMotor(script_coche_player->GetTipoMapaMotor());

    // 3. Dirty tyres after a spin, clean again 1.5 s after leaving the run-off.
    if (EsDelPlayer() && script_efectos_coche) {
        // While textura_cambiada is set, the dirty texture is not assigned again.
        if (script_efectos_coche->GetHaciendoTrompo() && !textura_cambiada) {
            if (material_neumatico) material_neumatico->setMainTexture(array_texturas_fuera_de_pista[indice_neumatico_montado]);
            textura_cambiada = true;
        } else if (script_efectos_coche->GetSuperficie() != "Base" && textura_cambiada) {
            startSequence(CambiarTexturaOriginal());
        }
    }

    // 5. Speed.
    if (script_coche_ia) velocidad_rigidbody = script_coche_ia->GetVelocidadRigidbody();
    else if (script_coche_player) velocidad_rigidbody = script_coche_player->GetVelocidadRigidbody();

    // 6. Wear.
    const bool en_parada = script_entrada_pitstop && script_entrada_pitstop->GetEnParada();
    const bool salida = script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida();
    // kFactor is negative, so adding wears the tyre down. Compound 0 with the apretar map gives
    // 4.5 + 0.5 = 5.0, which costs 0.5 percent per second at a lap multiplier of 1. Without
    // GestionarSalida, salida stays false and nothing wears.
    if (!en_parada && salida && velocidad_rigidbody > DesgasteNeumaticos::kVelocidadMinima && estado_neumaticos > 0) {
        estado_neumaticos += coeficiente_desgaste_neumaticos * eng::Time::deltaTime() * DesgasteNeumaticos::kFactor *
                             VariablesGlobales::multiplicador_vueltas;
    }
}
