/*
 * Runs the language screen on a shared touch-button helper. onStart registers the menu button and
 * then one button per language, and that order fixes the slots LeerPulsados and GuardarPulsados
 * use. In each frame the public pressed flags are copied into the helper before the press and
 * release passes and copied back after them, so those flags are the state that lasts. The button
 * actions record the choice and start CargarEscena, which lets one load through.
 */
#include "state/LogicaEscenaIdioma.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "gui/Referencias.h"
#include "gui/Sonidos.h"
#include "state/TextoEscenaIdiomas.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace {
constexpr int kGrupoIdiomas = 0;  // the languages press and release together
}

void LogicaEscenaIdioma::onStart() {
    array_bordes_seleccion_idiomas_pulsados.assign(array_bordes_seleccion_idiomas.size(), false);

    // The menu button first: a touch on it presses no language, and its release
    // leaves the languages' flags alone.
    gui::OpcionesBotonTactil menu;
    menu.solo_si_activo = false;
    botones_.Agregar(boton_menu_principal, [this] { PulsarMenuPrincipal(); }, menu);
    gui::OpcionesBotonTactil idioma;
    idioma.solo_si_activo = false;  // the hidden border is still the touch target of its language
    idioma.en_pasada_hover = false;
    idioma.grupo = kGrupoIdiomas;
    for (std::size_t i = 0; i < array_bordes_seleccion_idiomas.size(); ++i)
        botones_.Agregar(array_bordes_seleccion_idiomas[i], [this, i] { ElegirIdioma(static_cast<int>(i)); },
                         idioma);

    const int guardado = VariablesGlobales::GetIdiomaSeleccionadoGuardado();
    // Any other saved value leaves the borders and the language as they are. With 1 saved, border
    // 1 is shown and border 1 - 1 = 0 is hidden.
    if (guardado == 0 || guardado == 1) {
        ActivarBorde(static_cast<std::size_t>(guardado), true);
        ActivarBorde(static_cast<std::size_t>(1 - guardado), false);
        TextoJuego::EstablecerIdioma(guardado);
    }
}

void LogicaEscenaIdioma::ActivarBorde(std::size_t i, bool on) {
    if (auto* borde = gui::RequeridoEn(array_bordes_seleccion_idiomas, i, "array_bordes_seleccion_idiomas", *this))
        borde->object().setActive(on);
}

void LogicaEscenaIdioma::LeerPulsados() {
    auto& b = botones_.botones();
    b[0].pulsado = boton_menu_principal_pulsado;
    // Language i sits in slot i + 1 because slot 0 is the menu button: two languages fill slots 1
    // and 2.
    for (std::size_t i = 0; i + 1 < b.size() && i < array_bordes_seleccion_idiomas_pulsados.size(); ++i)
        b[i + 1].pulsado = array_bordes_seleccion_idiomas_pulsados[i];
}

void LogicaEscenaIdioma::GuardarPulsados() {
    auto& b = botones_.botones();
    boton_menu_principal_pulsado = b[0].pulsado;
    for (std::size_t i = 0; i + 1 < b.size() && i < array_bordes_seleccion_idiomas_pulsados.size(); ++i)
        array_bordes_seleccion_idiomas_pulsados[i] = b[i + 1].pulsado;
    input_position = botones_.input_position();
}

void LogicaEscenaIdioma::onUpdate() {
    // The copy helpers index slot 0 unchecked, so an empty list has to stop here.
    if (botones_.botones().empty()) return;
    const auto& toques = eng::Input::touches();
    LeerPulsados();
    botones_.PasadaPulsacion(toques, !cargando_escena);
    GuardarPulsados();
    // This virtual step may change the public flags, so they are read again before the release
    // pass; that read also overwrites the helper's own pressed flags.
    ControlOnOverBotones();
    LeerPulsados();
    botones_.PasadaSuelta(toques);
    GuardarPulsados();
}

void LogicaEscenaIdioma::ControlOnOverBotones() {
    botones_.PasadaHover(eng::Input::touches());
    input_position = botones_.input_position();
}

void LogicaEscenaIdioma::PulsarMenuPrincipal() {
    // Leaving by the menu button also marks the language as chosen, without changing which one it
    // is.
    VariablesGlobales::SetIdiomaEstablecido();
    startSequence(CargarEscena(kEscenaSiguiente));
}

void LogicaEscenaIdioma::ElegirIdioma(int indice) {
    ActivarSonidoBoton();
    ActivarBordeSeleccionIdioma(indice);
    VariablesGlobales::SetIdiomaEstablecido();
    startSequence(CargarEscena(kEscenaSiguiente));
}

void LogicaEscenaIdioma::ActivarBordeSeleccionIdioma(int indice) {
    for (std::size_t i = 0; i < array_bordes_seleccion_idiomas.size(); ++i) ActivarBorde(i, false);
    VariablesGlobales::SetIdiomaSeleccionadoGuardado(indice);
    // Switched before the filler runs, so that it finds the new language's texts.
    TextoJuego::EstablecerIdioma(indice);
    if (auto* filler = gui::Requerido(script_texto_escena_idiomas, "script_texto_escena_idiomas", *this))
        filler->EstablecerTexto();
    // A negative index would become a huge unsigned one in the cast; it leaves all borders hidden.
    if (indice >= 0) ActivarBorde(static_cast<std::size_t>(indice), true);
}

void LogicaEscenaIdioma::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

eng::Sequence LogicaEscenaIdioma::CargarEscena(std::string escena) {
    if (cargando_escena) co_return;
    // Set before the wait, so a second call made while the click sounds ends at the check above.
    cargando_escena = true;
    gui::SonarUnaVez(sonido_boton);
    // Waits out the click before the scene is replaced.
    co_await eng::wait(gui::DuracionSonido(sonido_boton));
    eng::Engine::current().loadScene(escena);
}
