/*
 * Feeds the touches to a one-button set and opens the help panel when the button fires. Start
 * registers the button and hides the panel, and every update relies on that registration having
 * happened.
 */
#include "gui/LogicaBotonInformacion.h"

#include "engine/input/Input.h"
#include "gui/LogicaPanelInformacion.h"
#include "gui/Referencias.h"
#include "gui/Sonidos.h"

void LogicaBotonInformacion::onStart() {
    gui::OpcionesBotonTactil op;
    op.solo_si_activo = true;
    botones_.Agregar(boton_informacion, [this] { AbrirPanel(); }, op);
    if (auto* panel = gui::Requerido(panel_informacion, "panel_informacion", *this)) panel->setActive(false);
}

void LogicaBotonInformacion::onUpdate() {
    const auto& toques = eng::Input::touches();
    gui::BotonTactil& boton = botones_.botones().front();
    // The public flag is copied in before the press pass and back after the press and release
    // passes, so outside writes take effect and an overridden hover step sees the current state.
    boton.pulsado = boton_informacion_pulsado;
    botones_.PasadaPulsacion(toques);
    boton_informacion_pulsado = boton.pulsado;
    ControlOnOverBotones();
    botones_.PasadaSuelta(toques);
    boton_informacion_pulsado = boton.pulsado;
    input_position = botones_.input_position();
}

void LogicaBotonInformacion::ControlOnOverBotones() { botones_.PasadaHover(eng::Input::touches()); }

void LogicaBotonInformacion::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

void LogicaBotonInformacion::AbrirPanel() {
    auto* logica = gui::Requerido(script_logica_panel_informacion, "script_logica_panel_informacion", *this);
    // The GUI is hidden first because this also cancels a closing still under way; the message is
    // chosen before the panel appears.
    if (logica) logica->DesactivarGUI();
    gui::SonarUnaVez(sonido_desplazamiento_botones);
    if (logica) logica->SetMensaje(0);
    if (auto* panel = gui::Requerido(panel_informacion, "panel_informacion", *this)) panel->setActive(true);
    ActivarSonidoBoton();
}
