/*
 * Moves the revs one frame at a time towards a target that depends on the start and on spinning.
 * onUpdate gathers what the car reports and hands it to ActualizarRpm, which calls no other
 * script; without GestionarSalida the start never counts as given, so the throttle revs the engine
 * freely.
 */
#include "car/RPM.h"

#include <algorithm>
#include <cmath>

#include "car/ControlCochePlayer.h"
#include "car/EfectosCoche.h"
#include "car/ParametrosCoche.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "race/GestionarSalida.h"

void RPM::onCreate() {
    script_parametros_coche = object().getComponent<ParametrosCoche>();
    script_control_coche_player = object().getComponent<ControlCochePlayer>();
    script_efectos_coche = object().getComponent<EfectosCoche>();
    if (eng::Object* logica = scene().find("GameLogic")) script_gestionar_salida = logica->getComponent<GestionarSalida>();
    if (!script_parametros_coche || !script_control_coche_player || !script_efectos_coche)
        eng::log::error("RPM: the car lacks ParametrosCoche, ControlCochePlayer or EfectosCoche; revs stay put",
                        &object());
    if (!script_gestionar_salida)
        eng::log::warning("RPM: no GestionarSalida on \"GameLogic\"; the engine revs freely", &object());
}

void RPM::ActualizarRpm(bool salida_permitida, bool haciendo_trompo, float v, float ratio, float input_motor,
                        float reloj, float dt) {
    // Mode 0 wins if both flags are set; with neither, rpm keeps its value.
    if (rpm_modo_0) {
        if (salida_permitida) {
            if (haciendo_trompo) {
                // With the default values the note swings between 6500 and 7500.
                const float nota = revoluciones_iniciales + rango * std::sin(reloj * velocidad);
                rpm = eng::lerp(rpm, nota, ReglasRpm::kFactorLento);
            } else {
                // At 50 m/s and ratio 1.5 the target is 6000. The default smooth_rpm of 10 clamps
                // to 1, so rpm reaches it in the same frame.
                const float objetivo = std::fabs(v * ReglasRpm::kPorVelocidad) * ratio;
                rpm = eng::lerp(rpm, objetivo, eng::clamp01(smooth_rpm));
            }
        } else if (input_motor > 0) {
            rpm += ReglasRpm::kSubidaLibre * dt;
        } else {
            rpm = eng::lerp(rpm, ReglasRpm::kRalenti, ReglasRpm::kFactorLento);
        }
        // Lifts the initial 0 to idle on the first frame and caps the free revving, which adds 400
        // in a 0.02 s frame.
        rpm = std::clamp(rpm, ReglasRpm::kRalenti, ReglasRpm::kMaximo);
    } else if (rpm_modo_1) {
        // Mode 1 neither smooths nor limits: standing still gives 0.
        rpm = std::fabs(v * ReglasRpm::kPorVelocidad) * ratio;
    }
}

void RPM::onUpdate() {
    if (!script_parametros_coche || !script_control_coche_player || !script_efectos_coche) return;
    const bool salida = script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida();
    const float ratio = script_parametros_coche->GetGearRatio(script_control_coche_player->GetMarchaActual());
    ActualizarRpm(salida, script_efectos_coche->GetHaciendoTrompo(), script_control_coche_player->GetVelocidadRigidbody(),
                  ratio, script_control_coche_player->GetInputMotor(), eng::Time::time(), eng::Time::deltaTime());
}
