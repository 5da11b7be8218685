/*
 * Creates the music, start and crowd objects, each with an audio source that stays silent on
 * awake, and attaches the race components that go with them. Music and crowd loop; the start sound
 * does not.
 */
#include "content/circuits/AudioCarrera.h"

#include "content/circuits/SonidosCarrera.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "race/GestionAudioGente.h"
#include "race/GestionAudioSalida.h"
#include "race/GestionSonidosEscena.h"

namespace content::circuitos {
namespace {

using A = AjustesAudioCarrera;

// A sound heard the same wherever the camera is, played only when asked.
eng::AudioSource& Fuente(eng::Object& o, eng::AudioClipPtr clip, bool bucle, float volumen) {
    auto& a = o.addComponent<eng::AudioSource>();
    a.clip = std::move(clip);
    a.loop = bucle;
    a.playOnAwake = false;
    a.setVolume(volumen);
    return a;
}

}  // namespace

void ConstruirAudioCarrera(eng::Scene& s, eng::Object& game_logic) {
    eng::Object& musica = s.createObject("MusicaCarrera");
    Fuente(musica, MusicaCarrera(), true, A::kVolumenMusica);
    // The music is linked by pointer, so its object has to exist before this line.
    game_logic.addComponent<GestionSonidosEscena>().musica_fondo = &musica;

    eng::Object& salida = s.createObject("AudioSalida");
    Fuente(salida, SonidoSalida(), false, A::kVolumenSalida);
    salida.addComponent<GestionAudioSalida>();

    eng::Object& gente = s.createObject("GenteCarrera");
    // The crowd is not handed over by pointer; this tag, defined by GestionSonidosEscena, is the
    // link made here.
    gente.setTag(GestionSonidosEscena::kTagSonidosGente);
    Fuente(gente, SonidoGenteCarrera(), true, A::kVolumenGente);
    gente.addComponent<GestionAudioGente>().retardo_inicio = A::kRetardoGente;
}

}  // namespace content::circuitos
