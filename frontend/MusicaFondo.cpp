/*
 * Keeps one music object alive across scenes: creation settles which copy stays and which audio
 * source it uses, start sets that source up and plays it, and each update only changes its mute
 * flag.
 */
#include "frontend/MusicaFondo.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "state/VariablesGlobales.h"

void MusicaFondo::onCreate() {
    object().keepAcrossScenes();
    // The count includes this object, so 2 means another one is already there.
    if (scene().findAllWithTag(kTag).size() > 1) {
        // The survivor is the older one: it never counts a copy that has gone.
        eng::destroy(&object());
        return;
    }
    if (auto* propia = object().getComponent<eng::AudioSource>()) {
        // A source assigned beforehand wins over the object's own.
        if (!sound_source) sound_source = propia->handle<eng::AudioSource>();
    } else {
        auto& nueva = object().addComponent<eng::AudioSource>();
        nueva.playOnAwake = false;
        sound_source = nueva.handle<eng::AudioSource>();
    }
}

void MusicaFondo::onStart() {
    eng::AudioSource* s = sound_source.get();
    if (!s) return;
    s->setVolume(kVolumen);
    s->clip = sound_clip;
    s->loop = true;
    if (!s->isPlaying()) s->play();
}

void MusicaFondo::onUpdate() {
    if (eng::AudioSource* s = sound_source.get()) s->mute = !VariablesGlobales::reproducir_musica_menus;
}
