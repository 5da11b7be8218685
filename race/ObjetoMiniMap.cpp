/*
 * Copies the car's ground position to the marker each frame.
 */
#include "race/ObjetoMiniMap.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "race/VistaCarrera.h"

void ObjetoMiniMap::onStart() {
    if (TagObjetivo != "Player" && vista_carrera::SinRivales()) {
        object().setActive(false);
        return;
    }
    SeguirObjetivo = true;
    Target = scene().findWithTag(TagObjetivo);
    // Every marker turns once here, which gives an opponent's its fixed heading.
    Seguir(true);
    altura = transform().position().y;
}

void ObjetoMiniMap::onUpdate() {
    if (SeguirObjetivo) Seguir(TagObjetivo == "Player");
}

void ObjetoMiniMap::Seguir(bool girar) {
    // With no car, or once it is destroyed, the marker stays where it last was.
    if (!Target || Target->destroyed()) return;
    eng::Transform& t = transform();
    const eng::Vec3 coche = Target->transform().position();
    // Only x and z are taken from the car.
    t.setPosition(eng::Vec3(coche.x, t.position().y, coche.z));
    if (!girar) return;
    eng::Vec3 e = t.eulerAngles();
    e.y = Target->transform().eulerAngles().y;
    t.setEulerAngles(e);
}
