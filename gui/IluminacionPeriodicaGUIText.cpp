/*
 * Writes the alpha afresh from the stored starting value on each update, so no error builds up: a
 * start of 0.8 with a range of 0.2 swings between 0.6 and 1.0.
 */
#include "gui/IluminacionPeriodicaGUIText.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "gui/Referencias.h"

void IluminacionPeriodicaGUIText::onStart() {
    if (auto* t = object().getComponent<eng::ScreenText>()) este_guitext = t->handle<eng::ScreenText>();
    if (auto* t = gui::Requerido(este_guitext, "este_guitext", *this)) intensidad_inicial = t->color.a;
}

void IluminacionPeriodicaGUIText::onUpdate() {
    if (auto* t = este_guitext.get())
        t->color.a = intensidad_inicial + rango * std::sin(eng::Time::time() * velocidad);
}
