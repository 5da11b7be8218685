/*
 * Checks each handle on its own, so a missing window does not keep the presentation from starting.
 */
#include "frontend/AvisoCookies.h"

#include "frontend/EscenaPresentacion.h"
#include "gui/Referencias.h"

void AvisoCookies::onCreate() {
    if (auto* v = gui::Requerido(ventana, "ventana", *this)) v->setActive(false);
    if (auto* p = gui::Requerido(script_presentacion, "script_presentacion", *this)) p->setEnabled(true);
    setEnabled(false);
}
