#pragma once
// The race's sound switchboard, beside the pause menu on "GameLogic": the
// in-race music on one switch, the sound effects (the opponents' engines, the
// crowd and the player's car) on the other. A race starts with the music off
// and the effects on; switching a group on plays its sounds from the start.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioSource;
}

class GestionSonidosEscena : public eng::Component {
public:
    static constexpr const char* kSonidosPlayer = "SonidosPlayer";
    static constexpr const char* kTagSonidosIA = "SonidoMotorIA";
    static constexpr const char* kTagSonidosGente = "SonidoGente";

    eng::Object* musica_fondo = nullptr;  // set on the scene object
    eng::AudioSource* audiosource_musica_fondo = nullptr;
    eng::Object* sonidos_player = nullptr;
    std::vector<eng::Object*> sonidos_ia;
    // An opponent's engine sound may be removed at the start: held weakly.
    std::vector<eng::Handle<eng::AudioSource>> audiosources_sonidos_ia;
    std::vector<eng::Object*> sonidos_gente;
    std::vector<eng::Handle<eng::AudioSource>> audiosources_sonidos_gente;
    bool musica_activada = false;
    bool efectos_activados = true;

    bool GetMusicaActivada() const { return musica_activada; }
    bool GetEfectosActivados() const { return efectos_activados; }
    void DesactivarMusica();
    void ActivarMusica();
    void DesactivarSonidosFX();
    void ActivarSonidosFX();

    void onStart() override;
};
