/*
 * Glides a text toward the position of a target text while fading it in. The start records the
 * position to return to and then opens both processes: the glide runs per frame, the fade per
 * fixed step. Disabling can put the text back, so that the glide begins again from there.
 */
#include "gui/PosicionadorSmoothGUIText.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "gui/Referencias.h"
#include "gui/Sonidos.h"
#include "gui/Suavizado.h"

void PosicionadorSmoothGUIText::onStart() {
    // A text on the same object takes precedence over an assigned one.
    if (auto* t = object().getComponent<eng::ScreenText>()) este_guitext = t->handle<eng::ScreenText>();
    if (auto* t = gui::Requerido(este_guitext, "este_guitext", *this)) posicion_inicial = t->pixelOffset;
    if (activar_sonido_movimiento_individual) gui::SonarUnaVez(sonido_desplazamiento_botones);
    posicionar_guitext = true;
    aumentar_alpha = true;
}

void PosicionadorSmoothGUIText::onUpdate() {
    if (!posicionar_guitext) return;
    auto* t = gui::RequeridoUnaVez(este_guitext, "este_guitext", *this, avisado_);
    auto* g = gui::RequeridoUnaVez(objetivo_guitext_smooth, "objetivo_guitext_smooth", *this, avisado_);
    if (!t || !g) return;
    const float k = gui::FactorSuavizado(smooth, eng::Time::deltaTime());
    vector_objetivo = eng::Vec2(gui::Suavizar(t->pixelOffset.x, g->pixelOffset.x, k),
                                gui::Suavizar(t->pixelOffset.y, g->pixelOffset.y, k));
    t->pixelOffset.x = vector_objetivo.x;
    t->pixelOffset.y = vector_objetivo.y;
}

void PosicionadorSmoothGUIText::onFixedUpdate() {
    if (!aumentar_alpha) return;
    auto* t = este_guitext.get();
    if (!t) return;
    // Starting from alpha 0, steps of 0.02 take about fifty fixed steps to reach full opacity,
    // after which the fade switches itself off.
    if (t->color.a >= 1.0f)
        aumentar_alpha = false;
    else
        t->color.a = t->color.a + 0.02f;
}

void PosicionadorSmoothGUIText::onDisable() {
    // Before its first frame the text has no start position to go back to.
    if (!volver_inicio_al_desactivar || !posicionar_guitext) return;
    if (auto* t = este_guitext.get()) {
        t->pixelOffset.x = posicion_inicial.x;
        t->pixelOffset.y = posicion_inicial.y;
    }
}
