/*
 * Shows one picture whenever the game clock has passed the due time, then counts the next delay
 * from the present reading.
 */
#include "gui/EfectoAnimacionGUITexture.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "gui/Referencias.h"

void EfectoAnimacionGUITexture::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenTexture>()) este_guitexture = t->handle<eng::ScreenTexture>();
    else gui::AvisarReferenciaAusente(*this, "este_guitexture");
}

void EfectoAnimacionGUITexture::onUpdate() {
    auto* t = este_guitexture.get();
    if (!t || array_texturas.empty()) return;
    const float reloj = eng::Time::time();
    if (!(reloj > tiempo)) return;
    // Brings the index back into range if the list was shortened between updates.
    if (contador < 0 || contador >= static_cast<int>(array_texturas.size())) contador = 0;
    t->texture = array_texturas[static_cast<std::size_t>(contador)];
    // Late frames are not caught up: with a delay of 0.25 and a clock of 1.10, the next change
    // comes after 1.35.
    tiempo = reloj + retardo_animacion;
    contador = contador + 1;
    if (contador == static_cast<int>(array_texturas.size())) contador = 0;
}
