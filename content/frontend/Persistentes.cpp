/*
 * Creates the music object and the key-handling object, each tagged with its component class's own
 * kTag, then hands the scene to construirAdVideo. The music component also receives its clip here,
 * straight after being added.
 */
#include "content/frontend/Persistentes.h"

#include "content/frontend/MusicaMenu.h"
#include "content/frontend/OfertaVideo.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/BotonesHard.h"
#include "frontend/MusicaFondo.h"

namespace content {

void construirPersistentes(eng::Scene& s) {
    eng::Object& musica = s.createObject("MusicaFondo");
    musica.setTag(MusicaFondo::kTag);
    musica.addComponent<MusicaFondo>().sound_clip = MusicaMenu();
    eng::Object& teclas = s.createObject("BotonesHard");
    teclas.setTag(BotonesHard::kTag);
    teclas.addComponent<BotonesHard>();
    construirAdVideo(s);
}

}  // namespace content
