/*
 * Lays out one car-settings panel according to its kind. The kind fixes the step between bars and
 * the panel's place, either on the screen or in one of two slots of the general background. The
 * button, texts, title, icon and bars are then measured from the panel, so its y must be final
 * before they are set.
 */
#include "gui/PosicionadorPanelAjustesCoche.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "gui/Referencias.h"

void PosicionadorPanelAjustesCoche::onCreate() {
    const float H = gui::AltoPantalla();
    auto* G = gui::Requerido(fondo_generico_configuracion_coche, "fondo_generico_configuracion_coche", *this);
    auto* P = gui::Requerido(fondo_panel, "fondo_panel", *this);
    if (!P) return;
    const float ph = P->pixelInset.h;

    if (G) G->pixelInset.y = (H - G->pixelInset.h) * 0.5f;
    using T = TipoPanelConfiguracionCoche;
    switch (tipo_panel_configuracion) {
        // The steps are shares of the panel's height: 290 / 5.8 gives 50 pixels.
        case T::mantenimiento: separacion_barras = ph / 5.8f; break;
        case T::reglajes_marchas:
        case T::ajustes_suspension: separacion_barras = ph / 7.0f; break;
        case T::ajustes_frenos: separacion_barras = ph / 3.0f; break;
        case T::ajustes_aerodinamica: separacion_barras = ph * 0.25f; break;
        default:
            // An unknown kind stops here, with the general background already centred and the rest
            // unmoved.
            eng::log::warning("PosicionadorPanelAjustesCoche: unknown panel kind " +
                                  std::to_string(static_cast<int>(tipo_panel_configuracion)),
                              &object());
            return;
    }
    // Two panels of height ph and three equal gaps fill the background: 700 high with ph 290 gives
    // gaps of 40.
    if (G) separacion_paneles = (G->pixelInset.h - 2 * ph) / 3.0f;
    switch (tipo_panel_configuracion) {
        case T::mantenimiento: P->pixelInset.y = (H - ph) * 0.3f; break;
        // The lower slot, one gap above the background's bottom; without G the panel keeps its y
        // and the rest still follows it.
        case T::ajustes_frenos:
        case T::ajustes_aerodinamica:
            if (G) P->pixelInset.y = G->pixelInset.y + separacion_paneles;
            break;
        // Only the gears and suspension kinds get here, and take the upper slot: background at 10,
        // ph 290 and gaps of 40 give y 380.
        default:
            if (G) P->pixelInset.y = G->pixelInset.y + ph + 2 * separacion_paneles;
            break;
    }
    separacion_texto_barras = 0.1f * ph;
    if (tipo_panel_configuracion == T::mantenimiento) {
        if (auto* b = gui::Requerido(boton_mantenimiento, "boton_mantenimiento", *this))
            b->pixelInset.y = P->pixelInset.y + 0.2f * separacion_barras;
        if (auto* t = gui::Requerido(texto_informacion_panel, "texto_informacion_panel", *this))
            t->pixelOffset.y = P->pixelInset.y + 0.65f * ph;
    }
    if (auto* t = gui::Requerido(fondo_titulo, "fondo_titulo", *this)) t->pixelInset.y = P->pixelInset.y + 1.02f * ph;
    // Leaves a tenth of the icon's height between its top and the panel's top.
    if (auto* i = gui::Requerido(icono_panel, "icono_panel", *this))
        i->pixelInset.y = P->pixelInset.y + ph - 1.1f * i->pixelInset.h;

    // The bars from the bottom up, each with its two texts; a missing bar is
    // skipped and the stack goes on from where it would stand.
    if (array_fondos_barras.empty()) gui::AvisarReferenciaAusente(*this, "array_fondos_barras[0]");
    float y = P->pixelInset.y + 0.08f * ph;
    for (std::size_t i = 0; i < array_fondos_barras.size(); ++i) {
        if (i > 0) y += separacion_barras;
        if (auto* barra = gui::RequeridoEn(array_fondos_barras, i, "array_fondos_barras", *this))
            barra->pixelInset.y = y;
        // The texts use the slot's height even when its bar is missing. The number of bars sets
        // how many texts are placed, so extra entries in the text arrays are not touched.
        const float yt = y + separacion_texto_barras;
        if (auto* v = gui::RequeridoEn(array_textos_valor, i, "array_textos_valor", *this)) v->pixelOffset.y = yt;
        if (auto* l = gui::RequeridoEn(array_textos_info, i, "array_textos_info", *this)) l->pixelOffset.y = yt;
    }
}
