/*
 * Time scale and volume outlast a scene, so a paused or silenced run would otherwise affect the
 * menu.
 */
#include "frontend/EscenaIntermediaIntersticial.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

void EscenaIntermediaIntersticial::onStart() {
    eng::Time::setTimeScale(1);
    eng::Audio::setMasterVolume(1);
    eng::Engine::current().loadScene("MENU_PRINCIPAL");
}
