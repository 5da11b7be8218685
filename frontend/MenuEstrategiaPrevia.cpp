/*
 * Runs the strategy panel from touches. Presses only set flags, and releases open or close the
 * panel through Abrir and Cerrar. Choices go through shared gui helpers that work on three
 * parallel groups of buttons and flags, and the result is written straight into the game state.
 * Accept therefore has nothing to save: it swaps the panel for the scene's controls and refreshes
 * what they show.
 */
#include "frontend/MenuEstrategiaPrevia.h"

#include "engine/input/Input.h"
#include "frontend/UtilidadesMenu.h"
#include "gui/SeleccionEstrategia.h"
#include "gui/Sonidos.h"
#include "state/TextoEscenaEstrategiaCarrera.h"
#include "state/VariablesGlobales.h"

using frontend::Alpha;
using frontend::PulsableEn;
using frontend::Sobre;

// The normal colour is taken at creation, before this class paints any choice. Read later, plate 0
// could already carry the selection tint, which would then be used for unchosen buttons. With no
// plate the header's defaults stay.
void MenuEstrategiaPrevia::onCreate() {
    if (!array_fondos_base_neumaticos.empty())
        if (const eng::ScreenTexture* b = array_fondos_base_neumaticos[0].get()) {
            color_normal_r = b->color.r;
            color_normal_g = b->color.g;
            color_normal_b = b->color.b;
            color_normal_a = b->color.a;
        }
}

// Each flag shares its index with a button, so every flag list must be as long as its button list.
void MenuEstrategiaPrevia::CrearPulsados() {
    array_fondos_base_neumaticos_pulsados.assign(array_fondos_base_neumaticos.size(), false);
    array_botones_conduccion_pulsados.assign(array_botones_conduccion.size(), false);
    array_botones_reglajes_pulsados.assign(array_botones_reglajes.size(), false);
}

void MenuEstrategiaPrevia::onStart() {
    frontend::Activar(menu_estrategia, false);
    CrearPulsados();
}

eng::Color MenuEstrategiaPrevia::ColorNormal() const {
    return {color_normal_r, color_normal_g, color_normal_b, color_normal_a};
}
eng::Color MenuEstrategiaPrevia::ColorSeleccion() const {
    return {color_seleccion_r, color_seleccion_g, color_seleccion_b, color_seleccion_a};
}

void MenuEstrategiaPrevia::onUpdate() {
    // Covers a compound list whose length differs from its flags, for example when it was filled
    // after onStart. All three flag lists are rebuilt, which drops any choice press in progress.
    if (array_fondos_base_neumaticos_pulsados.size() != array_fondos_base_neumaticos.size()) CrearPulsados();
    PasadaPulsacion();
    ControlOnOverBotones();
    PasadaSuelta();
    PasadaSeleccion();
}

void MenuEstrategiaPrevia::PasadaPulsacion() {
    // The position in this list is the group number: 0 compound, 1 engine map, 2 gearbox.
    // PasadaSeleccion must list the groups in the same order. The entries point to the members, so
    // the helpers change the real flags.
    const std::vector<gui::GrupoEleccion> grupos{
        {&array_fondos_base_neumaticos, &array_fondos_base_neumaticos_pulsados},
        {&array_botones_conduccion, &array_botones_conduccion_pulsados},
        {&array_botones_reglajes, &array_botones_reglajes_pulsados}};
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position_x = t.position.x;
        input_position_y = t.position.y;
        // One touch marks one thing at most among the strategy button, the accept button and the
        // choices, tested in that order.
        if (PulsableEn(boton_estrategia, t.position)) {
            boton_estrategia_pulsado = true;
            Alpha(boton_estrategia, gui::kAlphaBotonPulsado);
        } else if (PulsableEn(boton_aceptar, t.position)) {
            boton_aceptar_pulsado = true;
            Alpha(boton_aceptar, gui::kAlphaBotonPulsado);
        } else {
            gui::MarcarElecciones(grupos, t.position);
        }
    }
}

// Restores only the look of the two buttons. Their pressed flags stay, so the position at release
// decides.
void MenuEstrategiaPrevia::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position_x = t.position.x;
        input_position_y = t.position.y;
        frontend::AlphaFuera(boton_estrategia, t.position);
        frontend::AlphaFuera(boton_aceptar, t.position);
    }
}

void MenuEstrategiaPrevia::PasadaSuelta() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position_x = t.position.x;
        input_position_y = t.position.y;
        const eng::ScreenTexture* estrategia = boton_estrategia.get();
        // The strategy button counts only while it is visible. Once it is hidden, a flag left set
        // on it does not block accept, because control passes to the second branch.
        if (boton_estrategia_pulsado && estrategia && estrategia->object().activeInHierarchy()) {
            // With abrir_menu_estrategia set, a pressed strategy button opens the panel even if
            // the finger has slid off it.
            if (Sobre(boton_estrategia, t.position) || abrir_menu_estrategia) Abrir();
            else boton_estrategia_pulsado = false;
        } else if (boton_aceptar_pulsado) {
            if (Sobre(boton_aceptar, t.position)) Cerrar();
            else boton_aceptar_pulsado = false;
        }
    }
}

// The open request is used up here, so the next opening needs a release on the button or a new
// request. The strategy button is hidden along with the scene's controls, and the hand icon is not
// brought back by Cerrar.
void MenuEstrategiaPrevia::Abrir() {
    abrir_menu_estrategia = false;
    boton_estrategia_pulsado = false;
    Alpha(boton_estrategia, gui::kAlphaBotonSuelto);
    ActivarBotonEstrategia(false);
    frontend::Activar(gui_escena, false);
    frontend::Activar(icono_mano, false);
    frontend::Activar(menu_estrategia, true);
    ActivarSonidoBoton();
}

// The summary text and the compound picture are rewritten last. They can show the new choices at
// once because PasadaSeleccion stored each one when it was made.
void MenuEstrategiaPrevia::Cerrar() {
    boton_aceptar_pulsado = false;
    Alpha(boton_aceptar, gui::kAlphaBotonSuelto);
    frontend::Activar(menu_estrategia, false);
    frontend::Activar(gui_escena, true);
    ActivarBotonEstrategia(true);
    ActivarSonidoBoton();
    if (auto* texto = script_texto_escena.get()) texto->EstablecerTexto();
    EstablecerNeumaticoSeleccionado();
}

void MenuEstrategiaPrevia::PasadaSeleccion() {
    const std::vector<gui::GrupoEleccion> grupos{
        {&array_fondos_base_neumaticos, &array_fondos_base_neumaticos_pulsados},
        {&array_botones_conduccion, &array_botones_conduccion_pulsados},
        {&array_botones_reglajes, &array_botones_reglajes_pulsados}};
    const gui::EleccionHecha hecha = gui::ProcesarElecciones(grupos, ColorNormal(), ColorSeleccion());
    // A negative group means that no choice was completed this frame, and it must be caught before
    // it is used as an index.
    if (hecha.grupo < 0) return;
    // Same order as the groups above: a result of group 1 with choice 2 stores 2 in
    // conduccion_seleccionada. A new group needs an entry in both lists here and in the press
    // pass.
    std::int32_t* estaticos[] = {&VariablesGlobales::neumaticos_seleccionados,
                                 &VariablesGlobales::conduccion_seleccionada,
                                 &VariablesGlobales::reglajes_transmision_seleccionados};
    *estaticos[hecha.grupo] = hecha.eleccion;
    ActivarSonidoBoton();
}

void MenuEstrategiaPrevia::SetAbrirMenuEstrategia(bool) { abrir_menu_estrategia = true; }

// True only if the panel and all its parents are active. A null handle counts as closed.
bool MenuEstrategiaPrevia::GetMenuEstrategiaAbierto() const {
    const eng::Object* raiz = menu_estrategia.get();
    return raiz && raiz->activeInHierarchy();
}

// The button's plate and its caption are separate objects, so both are switched together to avoid
// a caption without a button.
void MenuEstrategiaPrevia::ActivarBotonEstrategia(bool b) {
    if (auto* t = boton_estrategia.get()) t->object().setActive(b);
    if (auto* t = guitext_boton_estrategia.get()) t->object().setActive(b);
}

void MenuEstrategiaPrevia::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

// Paints the panel from the game state and stores nothing, so the three choices must hold their
// starting values before it is called.
void MenuEstrategiaPrevia::EstablecerConfiguracionInicial() {
    gui::PintarEleccion(array_fondos_base_neumaticos, VariablesGlobales::neumaticos_seleccionados, ColorNormal(),
                        ColorSeleccion());
    gui::PintarEleccion(array_botones_conduccion, VariablesGlobales::conduccion_seleccionada, ColorNormal(),
                        ColorSeleccion());
    gui::PintarEleccion(array_botones_reglajes, VariablesGlobales::reglajes_transmision_seleccionados,
                        ColorNormal(), ColorSeleccion());
    EstablecerNeumaticoSeleccionado();
}

// The compound static indexes the pictures: one outside the table leaves the
// picture as it was.
void MenuEstrategiaPrevia::EstablecerNeumaticoSeleccionado() {
    const int n = VariablesGlobales::neumaticos_seleccionados;
    eng::ScreenTexture* t = guitexture_neumatico_seleccionado.get();
    // With four pictures, for instance, 0 to 3 are accepted. The test for negatives comes before
    // the cast, which would turn -1 into a huge index.
    if (!t || n < 0 || n >= static_cast<int>(array_texturas_neumaticos.size())) return;
    t->texture = array_texturas_neumaticos[static_cast<std::size_t>(n)];
}
