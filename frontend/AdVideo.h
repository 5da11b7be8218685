#pragma once
// The rewarded-video manager, one of the objects that survive every scene
// switch (object "AdVideo"). It keeps one video loaded or loading through the
// rewarded-video service and, after each load of an offering scene, takes that
// scene's offer object ("GestionadorRecompensaVideo"), which it tells whether a
// video is ready ("EstablecerTexturaBotonDesactivado") and when to grant the
// reward ("Recompensar"). The offer asks for a video with "ShowRewardBasedVideo".
//
// A failed load is tried again after a pause that starts at 2 s and doubles up
// to 60 s (back to 2 s once a video loads), so a service with nothing to give
// is not asked in a loop; a tap with no video ready asks at once. A copy that
// arrives with a later scene removes itself before it subscribes to anything,
// and the manager lets go of every subscription when disabled or destroyed.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class AdVideo : public eng::Component {
public:
    static constexpr float kEsperaReintentoInicial = 2;   // s
    static constexpr float kEsperaReintentoMaxima = 60;   // s
    static constexpr const char* kNombreObjetoOferta = "GestionadorRecompensaVideo";

    std::string id_bloque_anuncio = "monoplaza-video-recompensa";  // the rewarded ad unit
    eng::Handle<eng::Object> gestionador_recompensa_video;         // the current scene's offer, if any

    AdVideo();
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onDisable() override;
    void onDestroy() override;

    void RequestRewardBasedVideo();
    void ShowRewardBasedVideo();

    // The wait before the next retry, and whether one is pending (for tests).
    float GetEsperaReintento() const { return espera_reintento; }
    bool GetReintentoPendiente() const { return reintento_pendiente; }

private:
    void SuscribirEventos();
    void AnularSuscripciones();
    void AlCargarEscena(const std::string& escena);
    void AlCargarVideo();
    void AlFallarCarga();
    void AlRecompensar();
    void AlCerrar();

    bool duplicado = false;        // a copy that removed itself: it does nothing at all
    bool servicio_tomado = false;  // the service's events are ours from the first frame on
    std::vector<int> suscripciones;
    float espera_reintento = kEsperaReintentoInicial;
    bool reintento_pendiente = false;
    float tiempo_hasta_reintento = 0;
};
