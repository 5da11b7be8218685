/*
 * Looks up the sound objects once in onStart and then switches them by group, keeping a flag for
 * each group that the getters report. Each object list has a source list of the same length and
 * order, so one index serves both.
 */
#include "race/GestionSonidosEscena.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {

// The sound of a tagged object: its own, else the first one inside it.
eng::Handle<eng::AudioSource> FuenteDe(eng::Object& o) {
    // An object without any source yields an empty handle rather than being left out, which keeps
    // the source list aligned with the object list.
    eng::AudioSource* a = o.getComponent<eng::AudioSource>();
    if (!a) a = o.getComponentInChildren<eng::AudioSource>(true);
    return a ? a->handle<eng::AudioSource>() : eng::Handle<eng::AudioSource>();
}

// The handle is resolved at each use, so a source destroyed in the meantime is passed over.
void Reproducir(const eng::Handle<eng::AudioSource>& fuente) {
    if (eng::AudioSource* a = fuente.get()) a->play();
}

}  // namespace

void GestionSonidosEscena::onStart() {
    sonidos_player = scene().find(kSonidosPlayer);
    sonidos_ia = scene().findAllWithTag(kTagSonidosIA);
    audiosources_sonidos_ia.clear();
    for (eng::Object* o : sonidos_ia) audiosources_sonidos_ia.push_back(FuenteDe(*o));
    sonidos_gente = scene().findAllWithTag(kTagSonidosGente);
    audiosources_sonidos_gente.clear();
    for (eng::Object* o : sonidos_gente) audiosources_sonidos_gente.push_back(FuenteDe(*o));
    // The source is fetched here and kept, so ActivarMusica can play it after the object has been
    // switched off and on.
    if (musica_fondo) audiosource_musica_fondo = musica_fondo->getComponent<eng::AudioSource>();
    // Whether or not the pause menu has switched it off already.
    DesactivarMusica();
    efectos_activados = true;
}

void GestionSonidosEscena::DesactivarMusica() {
    if (musica_fondo) musica_fondo->setActive(false);
    musica_activada = false;
}

void GestionSonidosEscena::ActivarMusica() {
    if (musica_fondo) musica_fondo->setActive(true);
    if (audiosource_musica_fondo) audiosource_musica_fondo->play();
    musica_activada = true;
}

void GestionSonidosEscena::DesactivarSonidosFX() {
    for (eng::Object* o : sonidos_ia) o->setActive(false);
    for (eng::Object* o : sonidos_gente) o->setActive(false);
    if (sonidos_player) sonidos_player->setActive(false);
    efectos_activados = false;
}

// Each object is activated before its source is played. The player's object is just activated,
// with no play call of its own.
void GestionSonidosEscena::ActivarSonidosFX() {
    for (std::size_t i = 0; i < sonidos_ia.size(); ++i) {
        sonidos_ia[i]->setActive(true);
        Reproducir(audiosources_sonidos_ia[i]);
    }
    for (std::size_t i = 0; i < sonidos_gente.size(); ++i) {
        sonidos_gente[i]->setActive(true);
        Reproducir(audiosources_sonidos_gente[i]);
    }
    if (sonidos_player) sonidos_player->setActive(true);
    efectos_activados = true;
}
