/*
 * Works out the light and start times in onStart, then compares them with the game time each frame
 * until salida_permitida is set. The three small accessors map an index k from 0 to 4 onto the
 * numbered fields, so loops can treat the lights alike; k is not range-checked.
 */
#include "race/GestionarSalida.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/screen/ScreenElements.h"
#include "state/VariablesGlobales.h"

eng::ScreenTexture* GestionarSalida::semaforo(int k) const {
    eng::ScreenTexture* luces[5] = {semaforo_1, semaforo_2, semaforo_3, semaforo_4, semaforo_5};
    return luces[k];
}

float& GestionarSalida::tiempoSemaforo(int k) {
    float* tiempos[5] = {&tiempo_semaforo_1, &tiempo_semaforo_2, &tiempo_semaforo_3, &tiempo_semaforo_4,
                         &tiempo_semaforo_5};
    return *tiempos[k];
}

// Despite the field names, true means that the light has already been switched on.
bool& GestionarSalida::semaforoEncendido(int k) {
    bool* encendidos[5] = {&semaforo_1_desactivado, &semaforo_2_desactivado, &semaforo_3_desactivado,
                           &semaforo_4_desactivado, &semaforo_5_desactivado};
    return *encendidos[k];
}

void GestionarSalida::DesactivarSemaforos() {
    for (int k = 0; k < 5; ++k)
        if (eng::ScreenTexture* luz = semaforo(k)) luz->object().setActive(false);
}

void GestionarSalida::onCreate() { DesactivarSemaforos(); }

void GestionarSalida::onStart() {
    salida_permitida = false;
    float t = eng::Time::time();
    // If onStart runs at time 10, a race lights up at 12 to 16 and starts at 17; qualifying does
    // so at 15 to 19 and starts at 20.
    if (VariablesGlobales::modo_juego == VariablesGlobales::modo_clasificacion)
        t += TiemposSalida::kRetrasoClasificacion;
    for (int k = 0; k < 5; ++k) tiempoSemaforo(k) = t + TiemposSalida::kSemaforos[k];
    tiempo_salida = t + TiemposSalida::kSalida;
}

void GestionarSalida::onUpdate() {
    if (salida_permitida) return;
    const float ahora = eng::Time::time();
    // The lights before the start, so that a long frame that passes several
    // instants switches light 5 on before the start tests it.
    for (int k = 0; k < 5; ++k) {
        if (ahora > tiempoSemaforo(k) && !semaforoEncendido(k)) {
            if (eng::ScreenTexture* luz = semaforo(k)) luz->object().setActive(true);
            // Set even when the light has no object, because the start below waits for the fifth
            // flag.
            semaforoEncendido(k) = true;
        }
    }
    if (ahora > tiempo_salida && semaforo_5_desactivado) {
        salida_permitida = true;
        DesactivarSemaforos();
    }
}
