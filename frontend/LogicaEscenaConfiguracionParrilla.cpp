/*
 * Runs the edit screen in memory and writes to the store only on the way out. onStart fills the
 * colour choices and the name labels; after that a press changes array_colores_seleccionados and
 * the keyboard changes the label text, so those two are the working copy that Guardar reads. Each
 * frame handles presses, then the buttons' look, then releases, then the keyboard.
 * indice_texto_a_aditar ties the single keyboard to one row.
 */
#include "frontend/LogicaEscenaConfiguracionParrilla.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/store/Store.h"
#include "gui/BotonesTactiles.h"
#include "gui/Sonidos.h"
#include "state/ClavesGuardado.h"
#include "state/NombresPilotos.h"

namespace {
bool Activo(const eng::ScreenTexture* t) { return t && t->object().activeInHierarchy(); }
}  // namespace

// r must lie in 0 to 10, which the loops over kFilas keep. The reference returned is to the member
// vector, not to the temporary table.
LogicaEscenaConfiguracionParrilla::Texturas& LogicaEscenaConfiguracionParrilla::FilaMuestras(int r) {
    std::array<Texturas*, kFilas> filas{
        &array_guitextures_colores_player_ia_0, &array_guitextures_colores_player_ia_1,
        &array_guitextures_colores_player_ia_2, &array_guitextures_colores_player_ia_3,
        &array_guitextures_colores_player_ia_4, &array_guitextures_colores_player_ia_5,
        &array_guitextures_colores_player_ia_6, &array_guitextures_colores_player_ia_7,
        &array_guitextures_colores_player_ia_8, &array_guitextures_colores_player_ia_9,
        &array_guitextures_colores_player_ia_10};
    return *filas[static_cast<std::size_t>(r)];
}

eng::ScreenTexture* LogicaEscenaConfiguracionParrilla::Muestra(int r, int c) const {
    // The cast only lets a const method reach the row table; the row is read, not changed. A
    // column outside the row gives null, so rows may have fewer than kColores swatches.
    auto& fila = const_cast<LogicaEscenaConfiguracionParrilla*>(this)->FilaMuestras(r);
    return c >= 0 && c < static_cast<int>(fila.size()) ? fila[static_cast<std::size_t>(c)].get() : nullptr;
}

eng::ScreenText* LogicaEscenaConfiguracionParrilla::Nombre(int r) const {
    return r < static_cast<int>(array_guitext_nombres.size()) ? array_guitext_nombres[r].get() : nullptr;
}

eng::ScreenTexture* LogicaEscenaConfiguracionParrilla::Lapiz(int r) const {
    return r < static_cast<int>(array_botones_escribir_nombres.size()) ? array_botones_escribir_nombres[r].get()
                                                                        : nullptr;
}

void LogicaEscenaConfiguracionParrilla::onStart() {
    array_botones_escribir_nombres_pulsado.assign(kFilas, false);
    eng::Store& store = eng::Engine::current().store();
    for (int k = 1; k <= kFilas; ++k) {
        const int predeterminado = ClavesGuardado::ColorCocheIAPredeterminado(k);
        const int c = store.getInt(ClavesGuardado::ColorCocheIA(k), predeterminado);
        // A stored colour outside 0 to 7, such as 8 or -1, is replaced by that opponent's default
        // before it can serve as a column number.
        array_colores_seleccionados[k - 1] = (c >= 0 && c < kColores) ? c : predeterminado;
    }
    for (int k = 1; k <= kFilas; ++k)
        if (eng::ScreenText* t = Nombre(k - 1)) t->text = NombresPilotos::LeerNombrePilotoIA(k);
    PosicionarMarcadoColores();
}

// Moves each row's mark onto its chosen swatch by copying the swatch's inset, x in the first pass
// and y in the second. Without a mark or a swatch the row is skipped and nothing moves.
void LogicaEscenaConfiguracionParrilla::PosicionarMarcadoColores() {
    const int marcas = static_cast<int>(array_guitextures_colores_player_ia_seleccionados.size());
    for (int r = 0; r < kFilas && r < marcas; ++r) {
        eng::ScreenTexture* marca = array_guitextures_colores_player_ia_seleccionados[r].get();
        eng::ScreenTexture* muestra = Muestra(r, array_colores_seleccionados[r]);
        if (marca && muestra) marca->pixelInset.x = muestra->pixelInset.x;
    }
    for (int r = 0; r < kFilas && r < marcas; ++r) {
        eng::ScreenTexture* marca = array_guitextures_colores_player_ia_seleccionados[r].get();
        eng::ScreenTexture* muestra = Muestra(r, array_colores_seleccionados[r]);
        if (marca && muestra) marca->pixelInset.y = muestra->pixelInset.y;
    }
}

void LogicaEscenaConfiguracionParrilla::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

void LogicaEscenaConfiguracionParrilla::onUpdate() {
    // Pulsar and Soltar index this vector by row, so it must hold kFilas entries; a reset also
    // forgets any armed pencils.
    if (array_botones_escribir_nombres_pulsado.size() != kFilas) array_botones_escribir_nombres_pulsado.assign(kFilas, false);
    const auto& toques = eng::Input::touches();
    for (const eng::Touch& t : toques)
        if (t.phase == eng::TouchPhase::Began) Pulsar(t.position);
    ControlOnOverBotones();
    for (const eng::Touch& t : toques)
        if (gui::EsFinDeToque(t.phase)) Soltar(t.position);
    // Runs last, so a keyboard opened by a release in this frame is already followed for its new
    // row.
    SeguirTeclado();
}

void LogicaEscenaConfiguracionParrilla::Pulsar(const eng::Vec2& p) {
    input_position = p;
    eng::ScreenTexture* volver = boton_menu_principal.get();
    if (gui::TocaBoton(volver, p) && !cargando_escena && Activo(volver)) {
        boton_menu_principal_pulsado = true;
        gui::SetAlpha(*volver, gui::kAlphaBotonPulsado);
        return;
    }
    if (ElegirColor(p)) {
        PosicionarMarcadoColores();
        ActivarSonidoBoton();
    }
    for (int r = 0; r < kFilas; ++r) {
        eng::ScreenTexture* lapiz = Lapiz(r);
        if (!gui::TocaBoton(lapiz, p) || !Activo(lapiz)) continue;
        array_botones_escribir_nombres_pulsado[r] = true;
        gui::SetAlpha(*lapiz, gui::kAlphaBotonPulsado);
        ActivarSonidoBoton();
    }
}

bool LogicaEscenaConfiguracionParrilla::ElegirColor(const eng::Vec2& p) {
    bool elegido = false;
    for (int c = 0; c < kColores; ++c)
        for (int r = 0; r < kFilas; ++r) {
            eng::ScreenTexture* muestra = Muestra(r, c);
            if (!gui::TocaBoton(muestra, p) || !Activo(muestra)) continue;
            array_colores_seleccionados[r] = c;
            elegido = true;
            // Ends only the row loop, so later columns are still tried: if swatches 2 and 3 of one
            // row overlapped at p, 3 would stay chosen.
            break;
        }
    return elegido;
}

void LogicaEscenaConfiguracionParrilla::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        if (eng::ScreenTexture* volver = boton_menu_principal.get(); volver && !gui::TocaBoton(volver, t.position))
            gui::SetAlpha(*volver, gui::kAlphaBotonSuelto);
        for (int r = 0; r < kFilas; ++r)
            if (eng::ScreenTexture* lapiz = Lapiz(r); lapiz && !gui::TocaBoton(lapiz, t.position))
                gui::SetAlpha(*lapiz, gui::kAlphaBotonSuelto);
    }
}

// While the back button is armed, a release belongs to it and no pencil is tried. Its flag drops
// wherever the finger lifts, but saving and leaving need a release over the button, so sliding off
// cancels.
void LogicaEscenaConfiguracionParrilla::Soltar(const eng::Vec2& p) {
    input_position = p;
    eng::ScreenTexture* volver = boton_menu_principal.get();
    if (!boton_menu_principal_pulsado) {
        // A pencil released elsewhere stays armed for a later release over it.
        for (int j = 0; j < kFilas; ++j) {
            eng::ScreenTexture* lapiz = Lapiz(j);
            if (!gui::TocaBoton(lapiz, p) || !array_botones_escribir_nombres_pulsado[j]) continue;
            array_botones_escribir_nombres_pulsado[j] = false;
            gui::SetAlpha(*lapiz, gui::kAlphaBotonSuelto);
            AbrirTeclado(j);
        }
        return;
    }
    boton_menu_principal_pulsado = false;
    if (volver) gui::SetAlpha(*volver, gui::kAlphaBotonSuelto);
    if (!gui::TocaBoton(volver, p)) return;
    Guardar();
    IrAEscena("MENU_PRINCIPAL");
}

void LogicaEscenaConfiguracionParrilla::AbrirTeclado(int fila) {
    // The open edit is finished into the old row's label before the index moves. In the other
    // order, text typed for row 2 would land in row 5 when the player goes from 2 to 5.
    eng::ScreenText* anterior = Nombre(indice_texto_a_aditar);
    if (keyboard.Abierta() && anterior) keyboard.Terminar(anterior->text);
    indice_texto_a_aditar = fila;
    eng::ScreenText* nombre = Nombre(fila);
    keyboard.Abrir(nombre ? nombre->text : std::string());
}

void LogicaEscenaConfiguracionParrilla::SeguirTeclado() {
    if (eng::ScreenText* nombre = Nombre(indice_texto_a_aditar)) keyboard.Seguir(nombre->text);
}

void LogicaEscenaConfiguracionParrilla::Guardar() {
    // Ends the edit in progress first, so the label holds its final text before the loop below
    // reads it.
    if (eng::ScreenText* nombre = Nombre(indice_texto_a_aditar)) keyboard.Terminar(nombre->text);
    eng::Store& store = eng::Engine::current().store();
    for (int k = 1; k <= kFilas; ++k) {
        eng::ScreenText* nombre = Nombre(k - 1);
        store.setString(ClavesGuardado::NombrePilotoIA(k), NombresPilotos::Limpiar(nombre ? nombre->text : ""));
    }
    for (int k = 1; k <= kFilas; ++k)
        store.setInt(ClavesGuardado::ColorCocheIA(k), array_colores_seleccionados[k - 1]);
}

void LogicaEscenaConfiguracionParrilla::onDestroy() {
    // A keyboard left open must not follow the player into the next scene.
    if (keyboard.Abierta()) {
        // The text ends in a throwaway string, since an edit counts only when Guardar has stored
        // it.
        std::string descartado;
        keyboard.Terminar(descartado);
    }
}
