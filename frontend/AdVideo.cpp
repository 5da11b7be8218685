/*
 * Links the rewarded-video service to the offer object of the current scene. Creation weeds out
 * copies, the first frame subscribes and asks for a video, and from then on the service's events
 * drive the work: a load clears the retry state and tells the offer, a failure starts a countdown
 * that onUpdate runs down, a reward is passed on. The offer is held by handle and looked up at
 * each use, since it can go away with its scene.
 */
#include "frontend/AdVideo.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/RewardedVideo.h"

namespace {
bool EsEscenaConOferta(const std::string& escena) {
    return escena == "ESCENA_CONFIGURACION_MONOPLAZA" || escena == "ESCENA_ESTRATEGIA_ENTRENAMIENTO" ||
           escena == "ESCENA_ESTRATEGIA_CARRERA";
}
}  // namespace

AdVideo::AdVideo() {
    onMessage("ShowRewardBasedVideo", [this] { ShowRewardBasedVideo(); });
}

void AdVideo::onCreate() {
    object().keepAcrossScenes();
    // The count includes this component, so one is the normal result and two means a manager was
    // already there. The flag stops this copy's later callbacks from subscribing or asking for
    // videos.
    if (scene().findComponents<AdVideo>().size() > 1) {
        duplicado = true;
        eng::destroy(&object());
    }
}

void AdVideo::onEnable() {
    if (duplicado || destroyed()) return;
    eng::Engine::current().onSceneLoaded(*this, [this](const std::string& escena) { AlCargarEscena(escena); });
    // On the first enable the flag is still false and onStart does the subscribing.
    if (servicio_tomado) SuscribirEventos();  // enabled again after a disable
}

void AdVideo::onStart() {
    if (duplicado) return;
    servicio_tomado = true;
    SuscribirEventos();
    RequestRewardBasedVideo();
}

void AdVideo::onDisable() { AnularSuscripciones(); }
void AdVideo::onDestroy() { AnularSuscripciones(); }

void AdVideo::SuscribirEventos() {
    // The stored ids double as the mark of being subscribed; a second set would send "Recompensar"
    // twice for one video.
    if (!suscripciones.empty()) return;
    using eng::AdEvent;
    eng::RewardedVideo& servicio = eng::RewardedVideo::instance();
    auto nada = [](const eng::AdEventArgs&) {};
    suscripciones = {
        servicio.subscribe(AdEvent::Loaded, [this](const eng::AdEventArgs&) { AlCargarVideo(); }),
        servicio.subscribe(AdEvent::FailedToLoad, [this](const eng::AdEventArgs&) { AlFallarCarga(); }),
        servicio.subscribe(AdEvent::Opening, nada),
        servicio.subscribe(AdEvent::Started, nada),
        servicio.subscribe(AdEvent::Rewarded, [this](const eng::AdEventArgs&) { AlRecompensar(); }),
        servicio.subscribe(AdEvent::Closed, [this](const eng::AdEventArgs&) { AlCerrar(); }),
        servicio.subscribe(AdEvent::LeftApplication, nada),
    };
}

void AdVideo::AnularSuscripciones() {
    if (eng::Engine* e = eng::Engine::currentOrNull()) e->removeSceneLoaded(*this);
    eng::RewardedVideo& servicio = eng::RewardedVideo::instance();
    for (int id : suscripciones) servicio.unsubscribe(id);
    // Emptied so that onDestroy after onDisable has no ids left to undo, and a later enable can
    // subscribe again.
    suscripciones.clear();
}

void AdVideo::AlCargarEscena(const std::string& escena) {
    if (!EsEscenaConOferta(escena)) return;  // another scene: the old offer ended with its scene
    eng::Object* oferta = scene().find(kNombreObjetoOferta);
    gestionador_recompensa_video = oferta ? oferta->handle() : eng::Handle<eng::Object>();
}

void AdVideo::RequestRewardBasedVideo() {
    eng::RewardedVideo::instance().loadAd(eng::AdRequest{}, id_bloque_anuncio);
}

void AdVideo::ShowRewardBasedVideo() {
    eng::RewardedVideo& servicio = eng::RewardedVideo::instance();
    if (servicio.isLoaded()) {
        servicio.show();
        return;
    }
    RequestRewardBasedVideo();
    if (eng::Object* oferta = gestionador_recompensa_video.get())
        oferta->sendMessage("EstablecerTexturaBotonDesactivado", true);
}

void AdVideo::AlCargarVideo() {
    espera_reintento = kEsperaReintentoInicial;
    reintento_pendiente = false;
    if (eng::Object* oferta = gestionador_recompensa_video.get())
        oferta->sendMessage("EstablecerTexturaBotonDesactivado", false);
}

void AdVideo::AlFallarCarga() {
    if (reintento_pendiente) return;  // one retry at a time
    reintento_pendiente = true;
    tiempo_hasta_reintento = espera_reintento;
    // Doubled for the failure after this one: the waits run 2, 4, 8, 16, 32 and then 60 s, because
    // 64 is capped.
    espera_reintento = std::min(espera_reintento * 2, kEsperaReintentoMaxima);
}

void AdVideo::onUpdate() {
    if (!reintento_pendiente) return;
    tiempo_hasta_reintento -= eng::Time::deltaTime();
    if (tiempo_hasta_reintento > 0) return;
    // Cleared before the request, so that a failure reported during it can schedule the next
    // retry.
    reintento_pendiente = false;
    RequestRewardBasedVideo();
}

void AdVideo::AlRecompensar() {
    eng::Object* oferta = gestionador_recompensa_video.get();
    if (!oferta) return;  // no offer open: nothing granted; the closed event asks for the next video
    oferta->sendMessage("Recompensar");
    RequestRewardBasedVideo();
}

void AdVideo::AlCerrar() { RequestRewardBasedVideo(); }
