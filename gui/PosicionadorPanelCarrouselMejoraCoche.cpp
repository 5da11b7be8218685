/*
 * Glides the elements of one carousel page sideways, so that the chosen page number brings this
 * page into place or sends it whole screens away. Creation stores each element's authored x minus
 * 0 to 4 screen widths, one column per page; the start then shifts the elements right by this
 * panel's own page number. Each frame aims at the column picked by contador plus that same shift,
 * and the two cancel when contador equals grupo_panel. The authored positions must therefore be
 * stored before the shift is applied.
 */
#include "gui/PosicionadorPanelCarrouselMejoraCoche.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "gui/Referencias.h"
#include "gui/Suavizado.h"

namespace {
// Field names by matrix row.
constexpr const char* kNombres[PosicionadorPanelCarrouselMejoraCoche::kElementos] = {
    "fondo_panel",         "fondo_boton_comprar_mejora", "icono_mejora_0",       "icono_mejora_1",
    "texto_boton_comprar_mejora", "texto_titulo",        "texto_subtitulo",      "texto_mejora_0",
    "texto_mejora_1",      "texto_valor_mejora_0",       "texto_valor_mejora_1", "fondo_mejora_0",
    "fondo_mejora_1",      "fondo_mejora_completada",    "texto_mejora_completada"};
}  // namespace

// The row order must match kNombres, or a missing element is reported under another's name.
eng::Component* PosicionadorPanelCarrouselMejoraCoche::Elemento(int fila) {
    switch (fila) {
        case 0: return fondo_panel.get();
        case 1: return fondo_boton_comprar_mejora.get();
        case 2: return icono_mejora_0.get();
        case 3: return icono_mejora_1.get();
        case 4: return texto_boton_comprar_mejora.get();
        case 5: return texto_titulo.get();
        case 6: return texto_subtitulo.get();
        case 7: return texto_mejora_0.get();
        case 8: return texto_mejora_1.get();
        case 9: return texto_valor_mejora_0.get();
        case 10: return texto_valor_mejora_1.get();
        case 11: return fondo_mejora_0.get();
        case 12: return fondo_mejora_1.get();
        case 13: return fondo_mejora_completada.get();
        case 14: return texto_mejora_completada.get();
        default: return nullptr;
    }
}

// Textures and texts keep their x in different fields; the pointer leads into the element itself,
// so callers move it by writing through it. Null means that the row has no element.
float* PosicionadorPanelCarrouselMejoraCoche::X(int fila) {
    eng::Component* c = Elemento(fila);
    if (auto* t = dynamic_cast<eng::ScreenTexture*>(c)) return &t->pixelInset.x;
    if (auto* t = dynamic_cast<eng::ScreenText*>(c)) return &t->pixelOffset.x;
    return nullptr;
}

void PosicionadorPanelCarrouselMejoraCoche::onCreate() {
    const int w = static_cast<int>(gui::AnchoPantalla());
    for (int k = 0; k < kElementos; ++k) {
        float* x = X(k);
        presente_[k] = x != nullptr;
        if (!x) {
            gui::AvisarReferenciaAusente(*this, kNombres[k]);
            continue;
        }
        // On a screen 1000 wide, x = 200 gives the row 200, -800, -1800, -2800, -3800.
        for (int p = 0; p < kPaginas; ++p) matriz_posiciones_finales_x[k][p] = *x - static_cast<float>(w * p);
    }
    PosicionarElementosEjeY();
}

void PosicionadorPanelCarrouselMejoraCoche::PosicionarElementosEjeY() {
    const float H = gui::AltoPantalla();
    eng::ScreenTexture* panel = fondo_panel.get();
    if (!panel) return;  // reported at creation
    eng::ScreenTexture* comprar = fondo_boton_comprar_mejora.get();
    eng::ScreenTexture* completada = fondo_mejora_completada.get();
    const float ph = panel->pixelInset.h;
    // Leaves 40 % of the free height below the panel: H = 1000 and ph = 500 give y = 200.
    panel->pixelInset.y = (H - ph) * 0.4f;
    if (comprar) comprar->pixelInset.y = panel->pixelInset.y + 0.13f * ph;
    if (auto* t = texto_boton_comprar_mejora.get(); t && comprar)
        t->pixelOffset.y = comprar->pixelInset.y + 0.5f * comprar->pixelInset.h;
    if (auto* t = texto_titulo.get()) {
        t->pixelOffset.y = panel->pixelInset.y + 0.92f * ph;
        // The factor applies to the height above the screen's bottom, not above the panel's: a
        // title at 660 puts the subtitle at 627.
        if (auto* sub = texto_subtitulo.get()) sub->pixelOffset.y = 0.95f * t->pixelOffset.y;
    }
    if (auto* f = fondo_mejora_0.get()) f->pixelInset.y = panel->pixelInset.y + 0.6f * ph;
    if (auto* f = fondo_mejora_1.get()) f->pixelInset.y = panel->pixelInset.y + 0.46f * ph;
    if (completada && comprar) completada->pixelInset.y = comprar->pixelInset.y;
    if (auto* t = texto_mejora_completada.get(); t && completada)
        t->pixelOffset.y = completada->pixelInset.y + 0.5f * completada->pixelInset.h;
}

void PosicionadorPanelCarrouselMejoraCoche::PosicionInicial_X_Grupos() {
    const float desplazamiento = static_cast<float>(static_cast<int>(gui::AnchoPantalla()) * grupo_panel);
    for (int k = 0; k < kElementos; ++k)
        if (float* x = X(k); x && presente_[k]) *x += desplazamiento;
}

void PosicionadorPanelCarrouselMejoraCoche::SetContador(int c) {
    if (c < 0 || c >= kPaginas) {
        eng::log::warning("PosicionadorPanelCarrouselMejoraCoche: no page " + std::to_string(c), &object());
        return;
    }
    contador = c;
}

void PosicionadorPanelCarrouselMejoraCoche::PosicionarElementosEjeX() {
    if (contador < 0 || contador >= kPaginas) return;
    const float t = gui::FactorSuavizado(smooth, eng::Time::deltaTime());
    const float desplazamiento = static_cast<float>(static_cast<int>(gui::AnchoPantalla()) * grupo_panel);
    // For panel 2 with x = 200 on a screen 1000 wide, page 2 gives -1800 + 2000 = 200, in place,
    // and page 0 gives 200 + 2000 = 2200, two screens to the right. Rows absent at creation are
    // left out because their matrix entries are still zero.
    for (int k = 0; k < kElementos; ++k)
        if (float* x = X(k); x && presente_[k])
            *x = gui::Suavizar(*x, matriz_posiciones_finales_x[k][contador] + desplazamiento, t);
}

void PosicionadorPanelCarrouselMejoraCoche::MejorarRendimiento() {
    eng::ScreenTexture* panel = fondo_panel.get();
    if (!panel) return;
    const float W = gui::AnchoPantalla();
    const float x = panel->pixelInset.x;
    const bool fuera = x > W || x < -panel->pixelInset.w;
    // The background's state stands for the whole page: while it is in view and enabled nothing is
    // touched, and once it comes back into view disabled, every element is switched on together.
    if (!fuera && panel->enabled()) return;
    for (int k = 0; k < kElementos; ++k)
        if (eng::Component* c = Elemento(k)) c->setEnabled(!fuera);
}

void PosicionadorPanelCarrouselMejoraCoche::onUpdate() {
    // The move comes first so that the visibility test sees this frame's position.
    PosicionarElementosEjeX();
    MejorarRendimiento();
}
