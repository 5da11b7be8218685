/*
 * Hangs the race display's upper elements from the top of the screen downward. The band is placed
 * first, the message panel from the band, and the others from those two.
 */
#include "gui/PosicionadorHUDSuperiorEscenasJugables.h"

#include "gui/Referencias.h"

void PosicionadorHUDSuperiorEscenasJugables::onCreate() {
    const float H = gui::AltoPantalla();
    auto* U = gui::Requerido(fondo_panel_superior, "fondo_panel_superior", *this);
    auto* M = gui::Requerido(fondo_panel_mensajes, "fondo_panel_mensajes", *this);
    auto* NP = gui::Requerido(texto_nombre_piloto_ia, "texto_nombre_piloto_ia", *this);
    auto* NS = gui::Requerido(texto_numero_paradas_ia, "texto_numero_paradas_ia", *this);
    auto* CB = gui::Requerido(boton_cambio_camara, "boton_cambio_camara", *this);
    auto* IE = gui::Requerido(icono_informacion_estado_pista, "icono_informacion_estado_pista", *this);
    if (!U) return;

    separacion = 0.01f * U->pixelInset.h;
    const float s = separacion;
    U->pixelInset.y = H - U->pixelInset.h;
    if (!M) return;  // the rest stands against the message panel
    // Leaves one and a half panel heights free: a band at 600 and a panel 40 high give y 500, its
    // top at 540.
    M->pixelInset.y = U->pixelInset.y - 2.5f * M->pixelInset.h;
    if (NP) NP->pixelOffset.y = M->pixelInset.y + M->pixelInset.h - 17 * s;
    // Counts from the name's new offset, so without the name the stops text stays.
    if (NS && NP) NS->pixelOffset.y = NP->pixelOffset.y - 30 * s;
    if (CB) CB->pixelInset.y = U->pixelInset.y - M->pixelInset.h - s;  // the message panel's height
    // Centres the icon on the message panel's bottom edge.
    if (IE) IE->pixelInset.y = M->pixelInset.y - 0.5f * IE->pixelInset.h;
}
