/*
 * Resets height and rotation at the start and then periodically, keeping the horizontal position,
 * so a change made in between lasts until the next refresh.
 */
#include "race/GestionadorSombra.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void GestionadorSombra::onStart() { Aplanar(); }

void GestionadorSombra::onUpdate() {
    if (eng::Time::time() > tiempo) {
        Aplanar();
        tiempo = eng::Time::time() + AjustesSombra::kPeriodo;
    }
}

void GestionadorSombra::Aplanar() {
    eng::Vec3 p = transform().position();
    p.y = AjustesSombra::kAltura;
    transform().setPosition(p);
    transform().setLocalEulerAngles(eng::Vec3(0, AjustesSombra::kGiro, 0));
}
