/*
 * Tilts the camera a little on each late update towards an angle taken from the device or from the
 * car's steering. The roll limit is read from the chosen control scheme in onStart, so
 * ActualizarEfectoGiroAcelerometro has to be called again if the scheme changes later.
 */
#include "race/ControlCamaraAcelerometro.h"

#include "car/ControlCochePlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "state/VariablesGlobales.h"

namespace {
constexpr int kEsquemaInclinacion = 2;

// Normalised linear interpolation along the shorter way.
eng::Quat Nlerp(eng::Quat a, eng::Quat b, float t) {
    // q and -q are the same rotation; flipping the sign makes the blend take the shorter arc.
    if (glm::dot(a, b) < 0) b = -b;
    eng::Quat q = a * (1 - t) + b * t;
    const float n = glm::length(q);
    // A zero length can't be normalised, so the starting rotation is returned.
    return n > 0 ? q / n : a;
}
}  // namespace

void ControlCamaraAcelerometro::onCreate() { angulo = {0, 0, 0}; }

void ControlCamaraAcelerometro::onStart() {
    if (eng::Object* player = scene().findWithTag("Player"))
        script_control_coche_player = player->getComponent<ControlCochePlayer>();
    ActualizarEfectoGiroAcelerometro();
}

void ControlCamaraAcelerometro::ActualizarEfectoGiroAcelerometro() {
    maxima_inclinacion = VariablesGlobales::control_seleccionado == kEsquemaInclinacion ? maxima_inclinacion_acelerometro
                                                                                        : maxima_inclinacion_botones;
}

void ControlCamaraAcelerometro::GiroCamaraAcelerometro() {
    // Half of the limit is reached at an input of 1: with a limit of 10, the target is -5 degrees.
    // The minus sign rolls against the input.
    if (VariablesGlobales::control_seleccionado == kEsquemaInclinacion)
        angulo.z = eng::Input::acceleration().x * -0.5f * maxima_inclinacion;
    else if (script_control_coche_player)
        angulo.z = script_control_coche_player->GetInputGiro() * -0.5f * maxima_inclinacion;
    angulo.x = angulo.y = 0;
    // At 0.02 seconds a frame, smooth 4 covers 0.08 of the remaining angle. The clamp keeps frames
    // longer than 0.25 seconds from overshooting the target.
    const float t = eng::clamp01(smooth * eng::Time::deltaTime());
    transform().setLocalRotation(Nlerp(transform().localRotation(), eng::eulerDegrees(angulo), t));
}
