#pragma once
// The player car's engine sound: starts 1 s of game time after it is enabled,
// stops when disabled, and follows the revs with its pitch.
#include "engine/core/Component.h"

namespace eng {
class AudioSource;
}
class RPM;

class SonidoMotor : public eng::Component {
public:
    float min_pitch = 0.6f;
    float max_pitch = 2.0f;
    float divisor_pitch = 3500;
    RPM* script_rpm = nullptr;   // of the car tagged "Player", taken before the first frame
    float volumen = 0.8f;
    eng::AudioSource* audio_comp = nullptr;  // the engine sound (set on the object)

    eng::Sequence ActivarAudioMotor(float t);
    // Pitch for some revs, before the source's own limits.
    float PitchPara(float rpm) const;

    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    eng::SequenceId arranque_ = 0;  // the pending start, dropped when disabled
};
