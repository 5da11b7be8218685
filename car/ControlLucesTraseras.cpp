/*
 * Pulses the tagged lights by rescaling them with a sine of game time while EncenderLuces has them
 * on. onStart collects the lights and the player in championship mode only; in other modes the
 * list stays empty and onUpdate returns at once. While the lights are on, onUpdate decides by
 * distance which of them stay active, overriding what EncenderLuces set.
 */
#include "car/ControlLucesTraseras.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "state/VariablesGlobales.h"

namespace {
bool EnCampeonato() { return VariablesGlobales::modo_juego == VariablesGlobales::modo_campeonato_mundial; }
}  // namespace

void ControlLucesTraseras::onStart() {
    if (!EnCampeonato()) return;
    array_luces_traseras = scene().findAllWithTag("LuzTrasera");
    if (array_luces_traseras.empty())
        eng::log::warning("ControlLucesTraseras: no object tagged \"LuzTrasera\"; no rear light will show", &object());
    else
        escala_inicial = array_luces_traseras.front()->transform().localScale().x;
    player = scene().findWithTag("Player");
    if (!player) eng::log::warning("ControlLucesTraseras: no car tagged \"Player\"; lit lights will not pulse", &object());
    for (eng::Object* luz : array_luces_traseras) luz->setActive(false);
}

void ControlLucesTraseras::EncenderLuces(bool b) {
    for (eng::Object* luz : array_luces_traseras)
        if (!luz->destroyed()) luz->setActive(b);
    encendidas = b;
}

void ControlLucesTraseras::onUpdate() {
    if (!EnCampeonato() || !encendidas || !player) return;
    escala_actual = std::sin(eng::Time::time() * velocidad) * rango + escala_inicial;
    // With rango and escala_inicial both 0.3 the wave runs from 0 to 0.6, so the scale is held at
    // 0.3 for the upper half of each cycle. The inner max keeps the bounds in order for a negative
    // rango, as std::clamp requires.
    const float escala = std::clamp(escala_actual, 0.0f, std::max(rango, 0.0f));
    const eng::Vec3 posicion_player = player->transform().position();
    for (eng::Object* luz : array_luces_traseras) {
        if (luz->destroyed()) continue;
        const float distancia = glm::length(luz->transform().position() - posicion_player);
        if (distancia <= PulsoLucesTraseras::kDistanciaMaxima) {
            luz->setActive(true);
            const eng::Vec3 s = luz->transform().localScale();
            luz->transform().setLocalScale({escala, escala, s.z});
        } else {
            // encendidas stays true, so the light comes back once the player is near again.
            luz->setActive(false);
        }
    }
}
