/*
 * Slides the information panel in from the left, out to the right, and resets it to the left
 * whenever it is disabled. Creation stores three x positions per element, and each frame glides
 * toward the middle or the right one according to desaparecer_por_derecha. The close sequence sets
 * that flag, has the logic script bring the GUI back, and finally deactivates the object, which
 * leads to onDisable and its reset. Reopening during a close has to call that sequence off first,
 * or it would still hide the panel.
 */
#include "gui/PosicionadorPanelInformacion.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "gui/LogicaPanelInformacion.h"
#include "gui/Referencias.h"
#include "gui/Suavizado.h"

namespace {
// Same order as the two arrays in X, textures first.
constexpr const char* kNombres[PosicionadorPanelInformacion::kElementos] = {
    "fondo_panel",  "fondo_boton_cerrar", "fondo_texto_titulo",      "fondo_texto_informacion",
    "fondo_texto_experto", "icono_cara",  "texto_boton_cerrar",      "texto_titulo",
    "texto_informacion_escena", "texto_informacion_dinero_insuficiente",
    "texto_informacion_i_mas_d_insuficiente", "texto_experto"};
}  // namespace

// k must lie in 0-11; it is not checked here. Rows 6-11 index the texts from zero, so row 7 is
// textos[1], the title.
float* PosicionadorPanelInformacion::X(int k) {
    const eng::Handle<eng::ScreenTexture>* texturas[6] = {&fondo_panel, &fondo_boton_cerrar, &fondo_texto_titulo,
                                                          &fondo_texto_informacion, &fondo_texto_experto, &icono_cara};
    const eng::Handle<eng::ScreenText>* textos[6] = {&texto_boton_cerrar, &texto_titulo, &texto_informacion_escena,
                                                     &texto_informacion_dinero_insuficiente,
                                                     &texto_informacion_i_mas_d_insuficiente, &texto_experto};
    if (k < 6) {
        eng::ScreenTexture* t = texturas[k]->get();
        return t ? &t->pixelInset.x : nullptr;
    }
    eng::ScreenText* t = textos[k - 6]->get();
    return t ? &t->pixelOffset.x : nullptr;
}

void PosicionadorPanelInformacion::onCreate() {
    const float W = gui::AnchoPantalla();
    const int w = static_cast<int>(W);
    for (int k = 0; k < kElementos; ++k) {
        float* x = X(k);
        presente_[k] = x != nullptr;
        if (!x) {
            gui::AvisarReferenciaAusente(*this, kNombres[k]);
            continue;
        }
        // On a screen 1000 wide, x = 300 gives -700, 300 and 1300.
        for (int c = 0; c < kColumnas; ++c)
            matriz_posiciones_finales_x[k][c] = *x + static_cast<float>(w * (c - 1));
    }
    // From here on the matrix is filled; before that, a snap to column 0 would send the elements
    // to x = 0.
    creado_ = true;
    MoverAColumna(0);
    PosicionarElementosEjeY();
}

void PosicionadorPanelInformacion::MoverAColumna(int c) {
    for (int k = 0; k < kElementos; ++k)
        if (float* x = X(k); x && presente_[k]) *x = matriz_posiciones_finales_x[k][c];
}

void PosicionadorPanelInformacion::PosicionarElementosEjeY() {
    const float H = gui::AltoPantalla();
    eng::ScreenTexture* panel = fondo_panel.get();
    if (!panel) return;  // reported at creation
    eng::ScreenTexture* cerrar = fondo_boton_cerrar.get();
    eng::ScreenTexture* informacion = fondo_texto_informacion.get();
    eng::ScreenTexture* experto = fondo_texto_experto.get();
    eng::ScreenTexture* titulo = fondo_texto_titulo.get();
    eng::ScreenTexture* cara = icono_cara.get();
    const float ph = panel->pixelInset.h;
    panel->pixelInset.y = (H - ph) * 0.5f;
    if (cerrar) cerrar->pixelInset.y = panel->pixelInset.y + 0.02f * ph;
    // With ph = 500, a panel y of 250 and a button 60 high, the button spans 260 to 320 and this
    // background starts at 250 + 60 + 20 = 330, a gap of 0.02 ph rather than 0.04.
    if (informacion && cerrar)  // counted from the panel's bottom, not from the close button's y
        informacion->pixelInset.y = panel->pixelInset.y + cerrar->pixelInset.h + 0.04f * ph;
    if (experto && informacion)
        experto->pixelInset.y = informacion->pixelInset.y + informacion->pixelInset.h + 0.04f * ph;
    if (titulo && experto) titulo->pixelInset.y = experto->pixelInset.y + experto->pixelInset.h + 0.04f * ph;
    // Puts the icon's top edge 5 % of its own height below the panel's.
    if (cara) cara->pixelInset.y = panel->pixelInset.y + ph - 1.05f * cara->pixelInset.h;
}

void PosicionadorPanelInformacion::PosicionarElementosEjeX(int c) {
    if (c < 0 || c >= kColumnas) return;
    const float t = gui::FactorSuavizado(smooth, eng::Time::deltaTime());
    for (int k = 0; k < kElementos; ++k)
        if (float* x = X(k); x && presente_[k]) *x = gui::Suavizar(*x, matriz_posiciones_finales_x[k][c], t);
}

void PosicionadorPanelInformacion::onUpdate() { PosicionarElementosEjeX(desaparecer_por_derecha ? 2 : 1); }

void PosicionadorPanelInformacion::onDisable() {
    // Hiding the panel ends its sequences, the close included.
    saliendo_ = false;
    desaparecer_por_derecha = false;
    if (creado_) MoverAColumna(0);
}

eng::Sequence PosicionadorPanelInformacion::DesaparecerPorDerecha() {
    saliendo_ = true;
    desaparecer_por_derecha = true;
    // The sequence runs on this component, so stopping or hiding the panel ends it too.
    if (auto* logica = script_logica_panel_informacion.get()) startSequence(logica->ActivarGUI(kRetardoActivarGUI));
    co_await eng::wait(kDuracionSalida);
    // In a frame long enough to pass both moments the GUI still comes back
    // first, before hiding the panel ends the sequence that would show it.
    if (auto* logica = script_logica_panel_informacion.get(); logica && logica->ActivacionGUIPendiente())
        logica->MostrarGUI();
    // Both flags are cleared before the object is deactivated, since that ends this sequence.
    desaparecer_por_derecha = false;
    saliendo_ = false;
    object().setActive(false);
}

void PosicionadorPanelInformacion::CancelarDesaparicion() {
    // Without a close under way the panel stays where it is and its other sequences go on.
    if (!saliendo_) return;
    stopAllSequences();
    saliendo_ = false;
    desaparecer_por_derecha = false;
    // Stopping the sequences does not tell the logic script that its pending GUI return is off, so
    // it is told here.
    if (auto* logica = script_logica_panel_informacion.get()) logica->CancelarActivacionGUI();
    if (creado_) MoverAColumna(0);
}
