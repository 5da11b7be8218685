/*
 * Lets the player pick an icon and type a name. Each frame handles presses, then touches off the
 * buttons, then releases, and last the keyboard; a press arms a control, and a release acts only
 * if it is over that control. The icon is stored as soon as it is chosen, while the name reaches
 * the store only through ComprobarNombre on the way back to the menu.
 */
#include "frontend/LogicaEscenaSeleccionPiloto.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "gui/BotonesTactiles.h"
#include "gui/Sonidos.h"
#include "state/ClavesGuardado.h"
#include "state/NombresPilotos.h"
#include "state/VariablesGlobales.h"

namespace {
// Null counts as not active.
bool Activo(const eng::ScreenTexture* t) { return t && t->object().activeInHierarchy(); }
}  // namespace

void LogicaEscenaSeleccionPiloto::onCreate() {
    MostrarNombre(NombresPilotos::LeerNombrePiloto(ClavesGuardado::nombre_piloto_guiones));
}

void LogicaEscenaSeleccionPiloto::onStart() {
    array_bordes_seleccion_iconos_pulsados.assign(array_bordes_seleccion_iconos.size(), false);
    for (int i = 0; i < static_cast<int>(array_bordes_seleccion_iconos.size()); ++i) MostrarBorde(i, false);
    const int icono = VariablesGlobales::GetIndiceIconoPlayer();
    // A stored index outside 0 to kIconos - 1 leaves every border hidden.
    if (icono >= 0 && icono < kIconos) MostrarBorde(icono, true);
}

void LogicaEscenaSeleccionPiloto::MostrarBorde(int i, bool visible) {
    // An index out of range or an empty handle is ignored, so callers need not check either.
    if (i < 0 || i >= static_cast<int>(array_bordes_seleccion_iconos.size())) return;
    if (eng::ScreenTexture* borde = array_bordes_seleccion_iconos[i].get()) borde->setEnabled(visible);
}

void LogicaEscenaSeleccionPiloto::MostrarNombre(const std::string& nombre) {
    if (eng::ScreenText* t = guitext_nombre.get()) t->text = nombre;
    if (eng::ScreenText* t = nombre_piloto_grande.get()) t->text = nombre;
}

void LogicaEscenaSeleccionPiloto::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

void LogicaEscenaSeleccionPiloto::onUpdate() {
    // Pulsar and Soltar index the flags by border, so both lists must be the same size. If the
    // border count changes, the flags are rebuilt and icon presses in progress are dropped.
    if (array_bordes_seleccion_iconos_pulsados.size() != array_bordes_seleccion_iconos.size())
        array_bordes_seleccion_iconos_pulsados.assign(array_bordes_seleccion_iconos.size(), false);
    const auto& toques = eng::Input::touches();
    // When one finger lands and another lifts in the same frame, the press is handled first,
    // whatever their order in the list.
    for (const eng::Touch& t : toques)
        if (t.phase == eng::TouchPhase::Began) Pulsar(t.position);
    ControlOnOverBotones();
    for (const eng::Touch& t : toques)
        if (gui::EsFinDeToque(t.phase)) Soltar(t.position);
    // Last, so a keyboard opened by a release above can be followed from this same frame.
    SeguirTeclado();
}

void LogicaEscenaSeleccionPiloto::Pulsar(const eng::Vec2& p) {
    input_position = p;
    eng::ScreenTexture* volver = boton_menu_principal.get();
    eng::ScreenTexture* lapiz = boton_escribir_nombre.get();
    // Activo is false for null, so the textures are dereferenced only when present. The two
    // buttons come before the icons: a point on both the pencil and a border arms only the pencil.
    if (gui::TocaBoton(volver, p) && !cargando_escena && Activo(volver)) {
        boton_menu_principal_pulsado = true;
        gui::SetAlpha(*volver, gui::kAlphaBotonPulsado);
    } else if (gui::TocaBoton(lapiz, p) && Activo(lapiz)) {
        boton_escribir_nombre_pulsado = true;
        gui::SetAlpha(*lapiz, gui::kAlphaBotonPulsado);
        ActivarSonidoBoton();
    } else {
        // The borders are the icons' touch areas, hidden or shown.
        for (std::size_t i = 0; i < array_bordes_seleccion_iconos.size(); ++i) {
            eng::ScreenTexture* borde = array_bordes_seleccion_iconos[i].get();
            // The loop does not stop at the first hit, so where borders overlap each one under the
            // point is armed.
            if (!gui::TocaBoton(borde, p)) continue;
            array_bordes_seleccion_iconos_pulsados[i] = true;
            gui::SetAlpha(*borde, gui::kAlphaBotonPulsado);
        }
    }
}

// Changes only the alpha; the pressed flags stay, so a finger may slide off and back before
// lifting. The icon borders are not handled here and keep their pressed alpha until release.
void LogicaEscenaSeleccionPiloto::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        if (eng::ScreenTexture* volver = boton_menu_principal.get(); volver && !gui::TocaBoton(volver, t.position))
            gui::SetAlpha(*volver, gui::kAlphaBotonSuelto);
        if (eng::ScreenTexture* lapiz = boton_escribir_nombre.get(); lapiz && !gui::TocaBoton(lapiz, t.position))
            gui::SetAlpha(*lapiz, gui::kAlphaBotonSuelto);
    }
}

// Settles one armed control group per release, in the order menu, pencil, icons. An armed menu
// button or pencil uses up the release even when the finger lifts elsewhere, so the icons are not
// looked at.
void LogicaEscenaSeleccionPiloto::Soltar(const eng::Vec2& p) {
    input_position = p;
    if (boton_menu_principal_pulsado) {
        boton_menu_principal_pulsado = false;
        eng::ScreenTexture* volver = boton_menu_principal.get();
        if (volver) gui::SetAlpha(*volver, gui::kAlphaBotonSuelto);
        if (!gui::TocaBoton(volver, p)) return;
        // The name must be finished and stored before leaving, because onDestroy throws away the
        // text of a keyboard still open.
        ComprobarNombre();
        IrAEscena("MENU_PRINCIPAL");
        return;
    }
    if (boton_escribir_nombre_pulsado) {
        boton_escribir_nombre_pulsado = false;
        eng::ScreenTexture* lapiz = boton_escribir_nombre.get();
        if (lapiz) gui::SetAlpha(*lapiz, gui::kAlphaBotonSuelto);
        if (gui::TocaBoton(lapiz, p)) {
            eng::ScreenText* nombre = guitext_nombre.get();
            // A keyboard already open is first closed into the label, so the new one starts from
            // the text typed so far.
            if (keyboard.Abierta() && nombre) keyboard.Terminar(nombre->text);
            keyboard.Abrir(nombre ? nombre->text : std::string());
        }
        return;
    }
    for (std::size_t i = 0; i < array_bordes_seleccion_iconos.size(); ++i) {
        if (!array_bordes_seleccion_iconos_pulsados[i]) continue;
        // Cleared before the position test, so lifting away from the icon cancels the choice.
        array_bordes_seleccion_iconos_pulsados[i] = false;
        eng::ScreenTexture* borde = array_bordes_seleccion_iconos[i].get();
        if (borde) gui::SetAlpha(*borde, gui::kAlphaBotonSuelto);
        if (!gui::TocaBoton(borde, p)) continue;
        ActivarSonidoBoton();
        ActivarBordeSeleccionIconos(static_cast<int>(i));
    }
}

// Copies the open keyboard's text into both labels as it is typed; nothing is saved at this point.
void LogicaEscenaSeleccionPiloto::SeguirTeclado() {
    eng::ScreenText* nombre = guitext_nombre.get();
    if (!nombre || !keyboard.Abierta()) return;
    keyboard.Seguir(nombre->text);
    if (eng::ScreenText* grande = nombre_piloto_grande.get()) grande->text = nombre->text;
}

// Every border is hidden before the chosen one is shown, so the previous choice does not stay
// marked.
void LogicaEscenaSeleccionPiloto::ActivarBordeSeleccionIconos(int indice) {
    for (int i = 0; i < static_cast<int>(array_bordes_seleccion_iconos.size()); ++i) MostrarBorde(i, false);
    VariablesGlobales::SetIndiceIconoPlayer(indice);
    MostrarBorde(indice, true);
}

// Closes the keyboard into the label and saves the name, unless it exactly equals one of the
// default driver names. In that case the store is not written and keeps what it held, with
// nombre_igual_ia left true. The comparison uses the label's text; Limpiar is applied only to what
// is saved.
void LogicaEscenaSeleccionPiloto::ComprobarNombre() {
    eng::ScreenText* nombre = guitext_nombre.get();
    if (!nombre) return;
    keyboard.Terminar(nombre->text);
    if (eng::ScreenText* grande = nombre_piloto_grande.get()) grande->text = nombre->text;
    // Reset on each call, since the loop can only set it.
    nombre_igual_ia = false;
    for (const std::string& predeterminado : VariablesGlobales::array_nombres_pilotos_predeterminados)
        if (nombre->text == predeterminado) {
            nombre_igual_ia = true;
            break;
        }
    if (!nombre_igual_ia)
        eng::Engine::current().store().setString(ClavesGuardado::nombre_piloto, NombresPilotos::Limpiar(nombre->text));
}

void LogicaEscenaSeleccionPiloto::onDestroy() {
    // Closes a keyboard left open when the scene goes. Its text ends in a local string, so no
    // label is touched during destruction and nothing is saved.
    if (keyboard.Abierta()) {
        std::string descartado;
        keyboard.Terminar(descartado);
    }
}
