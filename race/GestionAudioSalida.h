#pragma once
// The sound of a championship start: the start sound from the first frame,
// and at lights-out the opponents' engine sounds of the even slots start while
// those of the odd slots are removed for good (at most six opponent engines
// are heard in a race). Qualifying and quick laps leave every sound alone.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace eng {
class AudioSource;
}
class GestionarSalida;

class GestionAudioSalida : public eng::Component {
public:
    static constexpr int kHuecos = 12;
    static constexpr const char* kTagSonidoMotorIA = "SonidoMotor_IA";

    GestionarSalida* script_gestionar_salida = nullptr;
    std::vector<eng::Object*> objetos_audio;
    // Slot i: the sound of objetos_audio[i]; objects beyond the last slot are not taken.
    std::array<eng::Handle<eng::AudioSource>, kHuecos> sonidos_motor_ia{};

    // Plays every filled slot (nothing in the race calls it).
    void ActivarAudioMotorIA();

    void onStart() override;
    void onUpdate() override;

private:
    void SalidaDada();
};
