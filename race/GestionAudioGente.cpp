/*
 * Waits retardo_inicio seconds in a sequence, then plays the object's own audio source if it has
 * one.
 */
#include "race/GestionAudioGente.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"

void GestionAudioGente::onStart() { startSequence(IniciarSonido()); }

eng::Sequence GestionAudioGente::IniciarSonido() {
    co_await eng::wait(retardo_inicio);
    if (auto* a = object().getComponent<eng::AudioSource>()) a->play();
}
