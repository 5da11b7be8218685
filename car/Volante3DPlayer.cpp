/*
 * Reads the steer angle of the front right wheel's collider each frame and eases the cockpit
 * wheel's world rotation towards it.
 */
#include "car/Volante3DPlayer.h"

#include "car/ParametrosCoche.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/physics/WheelCollider.h"

void Volante3DPlayer::onStart() {
    sin_dibujo_ = eng::Engine::current().config().headless;
    script_parametros_coche = object().getComponent<ParametrosCoche>();
    if (script_parametros_coche) collider_rueda_direccion = script_parametros_coche->GetWheelColliderDelanteroDerecho();
    if (!collider_rueda_direccion || !volante)
        eng::log::warning("Volante3DPlayer: no front right wheel or steering wheel; the steering wheel stays put",
                          &object());
}

void Volante3DPlayer::onUpdate() {
    if (!collider_rueda_direccion || !volante || sin_dibujo_) return;
    // The turn is applied after the collider's own rotation, so it is about that collider's z
    // axis: 10 degrees of steer become -50.
    const eng::Quat objetivo =
        collider_rueda_direccion->transform().rotation() *
        eng::angleAxisDegrees(kGiroPorGrado * collider_rueda_direccion->steerAngle(), eng::Vec3(0, 0, 1));
    eng::Transform& t = volante->transform();
    // At smooth 5 a 0.02 s frame covers a tenth of what is left; the clamp keeps long frames from
    // overshooting.
    t.setRotation(eng::slerp(t.rotation(), objetivo, eng::clamp01(smooth * eng::Time::deltaTime())));
}
