/*
 * Converts between bar widths in pixels and whole setting values, with the bar width as the live
 * state while a button is held. EstablecerBarrasAjustes has to run first: it derives the scales,
 * sizes the pressed flags and lets onUpdate through. After that each frame makes three passes over
 * the same touches: one steps the rows, one resets the look of buttons, one clears the flags of
 * ended touches. Paso does the stepping and hands the truncated value to the text and to Guardar,
 * while the fraction stays in the bar.
 */
#include "frontend/GestionPanelAjustesCoche.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "frontend/CocheGaraje.h"
#include "frontend/ModificadorPrestacionesAjustesCoche.h"
#include "gui/BotonesTactiles.h"
#include "state/ReglajesCoche.h"
#include "state/VariablesGlobales.h"

namespace {

using Tipo = TipoPanelConfiguracionCoche;

// Gives null for a row outside the list as well as for an empty handle, so the button and bar
// lists may be shorter than the row count.
eng::ScreenTexture* En(const std::vector<eng::Handle<eng::ScreenTexture>>& v, int i) {
    return (i >= 0 && i < static_cast<int>(v.size())) ? v[i].get() : nullptr;
}

bool Visible(const eng::ScreenTexture* b) { return b && b->object().activeInHierarchy(); }

}  // namespace

// Gear rows stop at numero_cambios_marcha, the same bound used when the gear factors are computed,
// so a gear row within this count has had its factor set.
int GestionPanelAjustesCoche::Filas() const {
    const int filas = static_cast<int>(array_barras_ajustes.size());
    return EsMarchas() ? std::min(filas, ReglajesCoche::numero_cambios_marcha) : filas;
}

int GestionPanelAjustesCoche::ValorGuardado(int fila, int coche) const {
    switch (tipo_panel_configuracion) {
        case Tipo::reglajes_marchas: return VariablesGlobales::GetReglajesMarchas(fila, coche);
        case Tipo::ajustes_suspension: return VariablesGlobales::GetAjustesSuspension(fila, coche);
        case Tipo::ajustes_frenos: return VariablesGlobales::GetAjustesFrenos(fila, coche);
        case Tipo::ajustes_aerodinamica: return VariablesGlobales::GetAjustesAerodinamica(fila, coche);
        default: return 0;
    }
}

// The cases must pair with those of ValorGuardado: a group missing from both would read 0 and save
// nothing.
void GestionPanelAjustesCoche::Guardar(int fila, int valor, int coche) const {
    switch (tipo_panel_configuracion) {
        case Tipo::reglajes_marchas: VariablesGlobales::SetReglajesMarchas(fila, valor, coche); break;
        case Tipo::ajustes_suspension: VariablesGlobales::SetAjustesSuspension(fila, valor, coche); break;
        case Tipo::ajustes_frenos: VariablesGlobales::SetAjustesFrenos(fila, valor, coche); break;
        case Tipo::ajustes_aerodinamica: VariablesGlobales::SetAjustesAerodinamica(fila, valor, coche); break;
        default: break;
    }
}

void GestionPanelAjustesCoche::EstablecerBarrasAjustes() {
    // Without a background both scales come out 0 and the bars are drawn empty; Paso then refuses
    // to step.
    const float ancho_fondo = fondo_barra ? fondo_barra->pixelInset.w : 0.0f;
    // A background 200 pixels wide gives 2 pixels per point, so a saved 35 is drawn 70 pixels
    // wide.
    factor_conversion = ancho_fondo / 100.0f;
    // Cleared first so that rows the loop doesn't reach hold 0, which Paso treats as not
    // adjustable. The loop runs for every group, but only the gear group reads these factors.
    factores_correccion_reglajes = {};
    const int filas = Filas();
    for (int i = 0; i < std::min(filas, ReglajesCoche::numero_cambios_marcha); ++i)
        factores_correccion_reglajes[i] = ancho_fondo / ReglajesCoche::array_velocidad_maxima_marchas[i];
    // The touch passes index both flag lists by row without a bounds check, so their size must
    // equal Filas(). Call this method again after changing the group or the number of bars.
    array_botones_aumentar_barras_ajustes_pulsados.assign(filas, false);
    array_botones_disminuir_barras_ajustes_pulsados.assign(filas, false);

    const int coche = CocheGarajeSeleccionado();
    for (int i = 0; i < filas; ++i) {
        eng::ScreenTexture* barra = En(array_barras_ajustes, i);
        if (!barra) continue;
        const float escala = EsMarchas() ? factores_correccion_reglajes[i] : factor_conversion;
        const int valor = ValorGuardado(i, coche);
        barra->pixelInset.w = static_cast<float>(valor) * escala;
        // The saved whole number itself: width / scale may come out a hair below it (219.99 for 220).
        if (i < static_cast<int>(array_valores_texto.size()))
            if (auto* texto = array_valores_texto[i].get()) texto->text = std::to_string(valor);
    }
    preparado_ = true;
}

void GestionPanelAjustesCoche::Paso(int i, int signo) {
    eng::ScreenTexture* barra = En(array_barras_ajustes, i);
    const eng::ScreenTexture* fondo = fondo_barra.get();
    // A negative row also ends here, because En returned null for it.
    if (!barra || !fondo || i >= Filas()) return;
    const float ancho_fondo = fondo->pixelInset.w;
    const int coche = CocheGarajeSeleccionado();
    // A reference, so each assignment to w resizes the bar itself.
    float& w = barra->pixelInset.w;
    int valor = 0;
    if (EsMarchas()) {
        const float escala = factores_correccion_reglajes[i];
        // Guards the division by the scale below.
        if (escala <= 0) return;
        // At 0.02 s per frame this moves 0.2 pixels. The clamp that follows needs the row's
        // default speed to be no higher than its maximum, as std::clamp is undefined otherwise.
        w = w + static_cast<float>(signo) * kVelocidadMarchas * eng::Time::deltaTime();
        // The value is taken before the bar is held to its floor, so a bar at the floor
        // still reads the speed just above the lowest.
        aux = std::clamp(w / escala, ReglajesCoche::array_velocidad_predeterminada[i],
                         ReglajesCoche::array_velocidad_maxima_marchas[i]);
        w = std::clamp(w, kSueloMarchas * ancho_fondo, ancho_fondo);
        // Truncated, not rounded: 104.7 is shown and saved as 104.
        valor = static_cast<int>(aux);
    } else {
        if (factor_conversion <= 0) return;
        // Less than a point can pass per frame: at 0.02 s the step is 1 pixel, so with 2 pixels
        // per point a bar of 70 goes to 71 and still reads 35, then to 72 and reads 36. Keeping
        // the fraction in the width is what makes slow frames add up.
        w = std::clamp(w + static_cast<float>(signo) * kVelocidadAjustes * eng::Time::deltaTime(), 0.0f, ancho_fondo);
        valor = static_cast<int>(w / factor_conversion);
    }
    if (i < static_cast<int>(array_valores_texto.size()))
        if (auto* texto = array_valores_texto[i].get()) texto->text = std::to_string(valor);
    Guardar(i, valor, coche);
    // Follows Guardar so that the refresh happens with the new value already stored.
    if (auto* lectura = script_modificador_prestaciones_ajustes_coche.get()) lectura->ActualizarPrestacionesCoche();
}

void GestionPanelAjustesCoche::onUpdate() {
    // Until the set-up has run, the flag lists are empty and the passes would index outside them.
    if (!preparado_) return;
    PasadaMantener();
    ControlOnOverBotones();
    // Has to be last: PasadaMantener also sets flags for a touch that is ending, and clearing them
    // earlier would leave them set after the finger is gone.
    PasadaSuelta();
}

// Every touch, whatever its phase, steps the first visible button under it.
void GestionPanelAjustesCoche::PasadaMantener() {
    const int filas = Filas();
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        bool hecho = false;
        // Stops at the first hit, so a touch makes one step per frame; fingers on two different
        // rows step both.
        for (int i = 0; i < filas && !hecho; ++i) {
            if (eng::ScreenTexture* mas = En(array_botones_aumentar_barras_ajustes, i);
                Visible(mas) && mas->hitTest(t.position)) {
                gui::SetAlpha(*mas, gui::kAlphaBotonPulsado);
                array_botones_aumentar_barras_ajustes_pulsados[i] = true;
                Aumentar(i);
                hecho = true;
            } else if (eng::ScreenTexture* menos = En(array_botones_disminuir_barras_ajustes, i);
                       Visible(menos) && menos->hitTest(t.position)) {
                gui::SetAlpha(*menos, gui::kAlphaBotonPulsado);
                array_botones_disminuir_barras_ajustes_pulsados[i] = true;
                Disminuir(i);
                hecho = true;
            }
        }
    }
}

// A decrease button is put back only by a touch on its row's increase button;
// otherwise its release puts it back.
void GestionPanelAjustesCoche::ControlOnOverBotones() {
    const int filas = Filas();
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        for (int i = 0; i < filas; ++i) {
            eng::ScreenTexture* mas = En(array_botones_aumentar_barras_ajustes, i);
            eng::ScreenTexture* menos = En(array_botones_disminuir_barras_ajustes, i);
            const bool sobre_mas = mas && mas->hitTest(t.position);
            // Only the look changes here; the pressed flag stays set until a touch ends.
            if (mas && !sobre_mas) gui::SetAlpha(*mas, gui::kAlphaBotonSuelto);
            if (sobre_mas && menos && !menos->hitTest(t.position)) gui::SetAlpha(*menos, gui::kAlphaBotonSuelto);
        }
    }
}

void GestionPanelAjustesCoche::PasadaSuelta() {
    const int filas = Filas();
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        for (int i = 0; i < filas; ++i) {
            eng::ScreenTexture* boton = nullptr;
            if (array_botones_aumentar_barras_ajustes_pulsados[i]) {
                array_botones_aumentar_barras_ajustes_pulsados[i] = false;
                boton = En(array_botones_aumentar_barras_ajustes, i);
            } else if (array_botones_disminuir_barras_ajustes_pulsados[i]) {
                array_botones_disminuir_barras_ajustes_pulsados[i] = false;
                boton = En(array_botones_disminuir_barras_ajustes, i);
            } else {
                continue;
            }
            if (!boton) continue;
            gui::SetAlpha(*boton, gui::kAlphaBotonSuelto);
            // Rows before the released button are cleared on the way: a finger that slid over the
            // increase buttons of rows 0 and 1 and lifts on that of row 2 resets all three, then
            // stops.
            if (boton->hitTest(t.position)) break;
        }
    }
}
