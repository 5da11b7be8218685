/*
 * Recomputes the marker's pose from the car's transform each frame, with the distance, height and
 * turning rate chosen together by the current view.
 */
#include "race/HUDPlayer.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "race/VistaCarrera.h"

void HUDPlayer::onStart() {
    player = scene().findWithTag("Player");
    script_cambio_camara = vista_carrera::CambioDeCamara(scene());
}

bool HUDPlayer::VistaCabina() const { return vista_carrera::VistaCabina(script_cambio_camara); }

void HUDPlayer::onUpdate() {
    if (!player) return;
    const bool cabina = VistaCabina();
    const float distancia = cabina ? distancia_vista_camara_cabina : distancia_vista_camara_exterior;
    const float altura = cabina ? altura_vista_camara_cabina : altura_vista_camara_exterior;
    const float giro = cabina ? velocidad_rotacion_cabina : velocidad_rotacion_exterior;

    eng::Transform& t = transform();
    const eng::Transform& coche = player->transform();
    t.setPosition(coche.transformPoint(eng::Vec3(0, 0, distancia)));
    // The height is set in local space, so it is measured from the marker's parent and replaces
    // the y that the car's slope gave.
    eng::Vec3 local = t.localPosition();
    local.y = altura;
    t.setLocalPosition(local);

    // A rate of 5 and a 0.02 s frame close 0.1 of the remaining turn; the clamp stops overshoot on
    // long frames.
    const eng::Quat hacia = eng::slerp(t.rotation(), coche.rotation(), eng::clamp01(giro * eng::Time::deltaTime()));
    t.setRotation(eng::eulerDegrees(0, eng::toEulerDegrees(hacia).y, 0));
}
