/*
 * Enabling schedules the sound through a sequence, and disabling cancels that sequence before
 * stopping the source, so a start still waiting cannot play afterwards. Meanwhile onUpdate turns
 * the revs into pitch on each frame, once onStart has found them.
 */
#include "car/SonidoMotor.h"

#include <algorithm>
#include <cmath>

#include "car/RPM.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

float SonidoMotor::PitchPara(float rpm) const {
    // Guards the division; the pitch then rests at its minimum.
    if (divisor_pitch == 0) return min_pitch;
    return min_pitch + std::fabs(rpm * 0.5f / divisor_pitch);
}

void SonidoMotor::onStart() {
    if (eng::Object* player = scene().findWithTag("Player")) script_rpm = player->getComponent<RPM>();
    if (!script_rpm) eng::log::error("SonidoMotor: no RPM on the car tagged \"Player\"; the pitch stays put", &object());
    if (audio_comp) audio_comp->setVolume(volumen);
}

void SonidoMotor::onEnable() {
    if (!audio_comp) {
        eng::log::error("SonidoMotor: no engine sound source set", &object());
        return;
    }
    arranque_ = startSequence(ActivarAudioMotor(1.0f));
}

void SonidoMotor::onDisable() {
    if (arranque_) stopSequence(arranque_);
    arranque_ = 0;
    if (audio_comp) audio_comp->stop();
}

eng::Sequence SonidoMotor::ActivarAudioMotor(float t) {
    co_await eng::wait(t);
    if (audio_comp) audio_comp->play();
}

void SonidoMotor::onUpdate() {
    if (!audio_comp || !script_rpm) return;
    audio_comp->setPitch(PitchPara(script_rpm->GetRpm()));
    // With the default settings 7000 rpm gives 0.6 + 3500 / 3500 = 1.6, while 12000 gives about
    // 2.31 and is cut to 2.0.
    audio_comp->setPitch(std::clamp(audio_comp->pitch(), min_pitch, max_pitch));
}
