#pragma once
// The camera-view switch on "GameLogic": six views, three behind the player's
// car on the chase rig and three on anchors of the car for the cockpit rig.
// The camera button steps to the next view the moment it is pressed. Other
// components ask GetEstadoCamara() which camera is on screen: a view above
// kUltimaVistaExterior is the cockpit camera.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace eng {
class ScreenTexture;
}
class CarSmoothFollow;
class CamaraCabina;

struct VistasCamara {
    static constexpr int kNumero = 6;
    static constexpr int kInicial = 3;
    static constexpr int kUltimaVistaExterior = 2;
    static constexpr float kSilencioCambio = 0.3f;  // s of game time the sound is off at a switch
    struct Exterior {
        float altura, distancia;  // m above and behind the chase target
    };
    static constexpr Exterior kExterior[kUltimaVistaExterior + 1] = {{0.9f, 5.0f}, {0.8f, 4.5f}, {0.6f, 4.5f}};
};

class CambioCamara : public eng::Component {
public:
    int estado_camara = VistasCamara::kInicial;
    eng::ScreenTexture* boton_cambio_camara = nullptr;  // set on the scene object
    bool boton_cambio_camara_pulsado = false;
    eng::Object* camara_exterior = nullptr;  // the rig "CamaraExterior"
    eng::Object* camara_cabina = nullptr;    // the rig "CamaraCabina"
    CarSmoothFollow* script_camara_exterior = nullptr;
    CamaraCabina* script_camara_cabina = nullptr;
    eng::Object* volante_monoplaza_player = nullptr;

    int GetEstadoCamara() const { return estado_camara; }
    void CambiarSiguienteVistaCamara();
    // Master volume 0 at once, 1 again after kSilencioCambio: the jump of sound
    // between two cameras is not heard.
    eng::Sequence DesactivarActivarAudioJuego();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
};
