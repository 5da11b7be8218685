/*
 * Recomputes a texture's alpha from the value stored at start and the game clock.
 */
#include "gui/IluminacionPeriodicaGUITexture.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "gui/Referencias.h"

void IluminacionPeriodicaGUITexture::onStart() {
    if (auto* t = object().getComponent<eng::ScreenTexture>()) este_guitexture = t->handle<eng::ScreenTexture>();
    if (auto* t = gui::Requerido(este_guitexture, "este_guitexture", *this)) intensidad_inicial = t->color.a;
}

void IluminacionPeriodicaGUITexture::onUpdate() {
    auto* t = este_guitexture.get();
    // The clock runs on meanwhile, so a texture switched on again joins the swing at the current
    // phase.
    if (!t || !t->enabled()) return;
    t->color.a = intensidad_inicial + rango * std::sin(eng::Time::time() * velocidad);
}
