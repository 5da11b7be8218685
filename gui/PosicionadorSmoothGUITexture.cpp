/*
 * A start sequence resolves the element's own texture, waits, and then raises the flag that lets
 * the per-frame step ease its inset toward the target's. The target is read again each frame, so a
 * moving one is followed, while the centring correction is taken once, before the wait.
 */
#include "gui/PosicionadorSmoothGUITexture.h"

#include "engine/core/Time.h"
#include "gui/Referencias.h"
#include "gui/Sonidos.h"
#include "gui/Suavizado.h"

eng::Sequence PosicionadorSmoothGUITexture::Inicio() {
    if (auto* t = object().getComponent<eng::ScreenTexture>()) este_guitexture = t->handle<eng::ScreenTexture>();
    if (diferencia_escala) CalcularDiferenciaEscala();
    // Hidden before the first wait, so the labels are not seen while the element is still at rest.
    if (aparecer_texto_despues_movimiento) ActivarTextos(false);
    co_await eng::wait(kRetardoMovimiento);
    if (activar_sonido_movimiento_individual) gui::SonarUnaVez(sonido_desplazamiento_botones);
    posicionar_guitexture = true;
    if (aparecer_texto_despues_movimiento) {
        co_await eng::wait(kRetardoTextos);
        ActivarTextos(true);
    }
}

void PosicionadorSmoothGUITexture::ActivarTextos(bool on) {
    for (auto& o : textos)
        if (eng::Object* obj = o.get()) obj->setActive(on);
}

void PosicionadorSmoothGUITexture::CalcularDiferenciaEscala() {
    auto* propia = gui::Requerido(este_guitexture, "este_guitexture", *this);
    auto* objetivo = gui::Requerido(objetivo_guitexture_smooth, "objetivo_guitexture_smooth", *this);
    if (!propia || !objetivo) return;
    // Half the width difference puts both centres in line: widths 100 and 60 give 20, so a target
    // at x 200 (centre 230) yields a goal of 180, also centred on 230. A narrower own texture
    // gives a negative value.
    if (propia->pixelInset.w != objetivo->pixelInset.w)
        diferencia = (propia->pixelInset.w - objetivo->pixelInset.w) * 0.5f;
    else
        diferencia = 0;
}

void PosicionadorSmoothGUITexture::onUpdate() {
    if (!posicionar_guitexture || !object().activeInHierarchy()) return;
    // Both lookups share one flag, so only the first missing reference is logged.
    auto* t = gui::RequeridoUnaVez(este_guitexture, "este_guitexture", *this, avisado_);
    auto* g = gui::RequeridoUnaVez(objetivo_guitexture_smooth, "objetivo_guitexture_smooth", *this, avisado_);
    if (!t || !g) return;
    const float k = gui::FactorSuavizado(smooth, eng::Time::deltaTime());
    vector_objetivo = eng::Vec2(gui::Suavizar(t->pixelInset.x, g->pixelInset.x - diferencia, k),
                                gui::Suavizar(t->pixelInset.y, g->pixelInset.y - diferencia, k));
    t->pixelInset.x = vector_objetivo.x;
    t->pixelInset.y = vector_objetivo.y;
}
