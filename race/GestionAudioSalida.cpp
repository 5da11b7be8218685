/*
 * Collects the engine sounds in onStart, polls the start lights each frame and, once the start is
 * given, handles the slots and switches its own object off. In a race without a GestionarSalida on
 * "GameLogic" it stays waiting.
 */
#include "race/GestionAudioSalida.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"

void GestionAudioSalida::onStart() {
    const std::string& modo = VariablesGlobales::modo_juego;
    if (modo == VariablesGlobales::modo_vuelta_rapida || modo == VariablesGlobales::modo_clasificacion) {
        object().setActive(false);
        return;
    }
    if (auto* salida = object().getComponent<eng::AudioSource>()) salida->play();
    if (eng::Object* logica = scene().find("GameLogic")) script_gestionar_salida = logica->getComponent<GestionarSalida>();
    objetos_audio = scene().findAllWithTag(kTagSonidoMotorIA);
    const std::size_t n = std::min<std::size_t>(objetos_audio.size(), kHuecos);
    // An object without a source leaves its slot empty, and the later loops skip it.
    for (std::size_t i = 0; i < n; ++i)
        if (auto* a = objetos_audio[i]->getComponent<eng::AudioSource>()) sonidos_motor_ia[i] = a->handle<eng::AudioSource>();
}

void GestionAudioSalida::onUpdate() {
    if (!script_gestionar_salida || !script_gestionar_salida->GetSalidaPermitida()) return;
    SalidaDada();
}

void GestionAudioSalida::SalidaDada() {
    for (int i = 0; i < kHuecos; ++i) {
        eng::AudioSource* a = sonidos_motor_ia[i].get();
        if (!a) continue;
        // Slots 1, 3, 5 and so on lose their source; the even ones play unless their object is
        // switched off.
        if (i % 2 == 1)
            eng::destroy(a);
        else if (a->object().activeSelf())
            a->play();
    }
    // Ends the updates, which would otherwise start the sounds again every frame.
    object().setActive(false);
}

void GestionAudioSalida::ActivarAudioMotorIA() {
    for (const auto& h : sonidos_motor_ia)
        if (eng::AudioSource* a = h.get()) a->play();
}
