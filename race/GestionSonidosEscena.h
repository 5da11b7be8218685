#pragma once
// The race's sound switchboard: the in-race music and the sound-effects groups.
// Only the two switches and their state are here; the race audio issue adds
// the sources they switch.
#include "engine/core/Component.h"

class GestionSonidosEscena : public eng::Component {
public:
    bool musica_activada = false;
    bool efectos_activados = true;

    bool GetMusicaActivada() const { return musica_activada; }
    bool GetEfectosActivados() const { return efectos_activados; }
    void DesactivarMusica() { musica_activada = false; }
    void ActivarMusica() { musica_activada = true; }
    void DesactivarSonidosFX() { efectos_activados = false; }
    void ActivarSonidosFX() { efectos_activados = true; }
};
