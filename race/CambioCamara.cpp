/*
 * Finds both camera rigs on creation and starts in the first cockpit view. A touch on the button
 * only raises a flag, which the same update consumes to advance the view. Each advance mutes the
 * sound briefly, configures the rig about to appear, and then swaps which rig is active.
 */
#include "race/CambioCamara.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/screen/ScreenElements.h"
#include "race/CamaraCabina.h"
#include "race/CarSmoothFollow.h"

void CambioCamara::onCreate() {
    camara_cabina = scene().find("CamaraCabina");
    camara_exterior = scene().find("CamaraExterior");
    if (!camara_cabina || !camara_exterior)
        eng::log::error("CambioCamara: the scene lacks \"CamaraCabina\" or \"CamaraExterior\"", &object());
}

void CambioCamara::onStart() {
    if (camara_exterior) {
        script_camara_exterior = camara_exterior->getComponent<CarSmoothFollow>();
        camara_exterior->setActive(false);
    }
    if (camara_cabina) {
        camara_cabina->setActive(true);
        script_camara_cabina = camara_cabina->getComponent<CamaraCabina>();
    }
    // Agrees with the cockpit rig just activated; view 3 is its anchor 0.
    estado_camara = VistasCamara::kInicial;
    volante_monoplaza_player = scene().find("VolanteMonoplazaPlayer");
}

void CambioCamara::onUpdate() {
    for (const eng::Touch& t : eng::Input::touches())
        if (t.phase == eng::TouchPhase::Began && boton_cambio_camara &&
            boton_cambio_camara->object().activeInHierarchy() && boton_cambio_camara->hitTest(t.position))
            boton_cambio_camara_pulsado = true;
    // Acting on the flag after the loop makes several touches in one frame count as a single step.
    if (boton_cambio_camara_pulsado) {
        boton_cambio_camara_pulsado = false;
        CambiarSiguienteVistaCamara();
    }
}

void CambioCamara::CambiarSiguienteVistaCamara() {
    startSequence(DesactivarActivarAudioJuego());
    // Wraps around, so view 5 is followed by view 0.
    estado_camara = (estado_camara + 1) % VistasCamara::kNumero;
    const bool exterior = estado_camara <= VistasCamara::kUltimaVistaExterior;
    if (exterior) {
        // In range because exterior views are 0 to 2 and the table has three entries.
        const VistasCamara::Exterior& v = VistasCamara::kExterior[estado_camara];
        if (script_camara_exterior) {
            // Set before the rig is activated below, because its onEnable places it using these
            // values.
            script_camara_exterior->SetAltura(v.altura);
            script_camara_exterior->SetDistancia(v.distancia);
        }
    } else if (script_camara_cabina) {
        // Turns the view number into an anchor index: views 3, 4 and 5 give 0, 1 and 2.
        script_camara_cabina->CambiarPosicion(estado_camara - VistasCamara::kUltimaVistaExterior - 1);
    }
    if (camara_exterior) camara_exterior->setActive(exterior);
    if (camara_cabina) camara_cabina->setActive(!exterior);
    // Active together with the cockpit rig, hidden in the exterior views.
    if (volante_monoplaza_player) volante_monoplaza_player->setActive(!exterior);
}

eng::Sequence CambioCamara::DesactivarActivarAudioJuego() {
    eng::Audio::setMasterVolume(0);
    co_await eng::wait(VistasCamara::kSilencioCambio);
    eng::Audio::setMasterVolume(1);
}
