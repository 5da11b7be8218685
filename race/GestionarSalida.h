#pragma once
// Start lights: five screen-space lights come on one after another and go out
// together when the start is given. Until then no car may drive; the cars, the
// revs, tyre wear, fuel use, the race audio and the lap clock ask
// GetSalidaPermitida() whether the start has been given.
#include "engine/core/Component.h"

namespace eng {
class ScreenTexture;
}

// Instants of the countdown in seconds of game time after the step before the
// first frame; qualifying adds kRetrasoClasificacion to every one of them.
struct TiemposSalida {
    static constexpr float kSemaforos[5] = {2.0f, 3.0f, 4.0f, 5.0f, 6.0f};
    static constexpr float kSalida = 7.0f;
    static constexpr float kRetrasoClasificacion = 3.0f;
};

class GestionarSalida : public eng::Component {
public:
    // The five lights, set on the scene object; a light is on while its object is active.
    eng::ScreenTexture* semaforo_1 = nullptr;
    eng::ScreenTexture* semaforo_2 = nullptr;
    eng::ScreenTexture* semaforo_3 = nullptr;
    eng::ScreenTexture* semaforo_4 = nullptr;
    eng::ScreenTexture* semaforo_5 = nullptr;

    // Game time at which light k comes on, and of the start.
    float tiempo_semaforo_1 = 0, tiempo_semaforo_2 = 0, tiempo_semaforo_3 = 0,
          tiempo_semaforo_4 = 0, tiempo_semaforo_5 = 0;
    float tiempo_salida = 0;
    // Light k has been switched on.
    bool semaforo_1_desactivado = false, semaforo_2_desactivado = false,
         semaforo_3_desactivado = false, semaforo_4_desactivado = false,
         semaforo_5_desactivado = false;
    bool salida_permitida = false;

    bool GetSalidaPermitida() const { return salida_permitida; }
    // Deactivates the objects of all five lights.
    void DesactivarSemaforos();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    eng::ScreenTexture* semaforo(int k) const;
    float& tiempoSemaforo(int k);
    bool& semaforoEncendido(int k);
};
