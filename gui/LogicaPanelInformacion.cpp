/*
 * Shows one message at a time and coordinates the panel with the scene's GUI. Closing only starts
 * the positioner's slide-out; the GUI comes back through an immediate show or a delayed one, and a
 * pending flag decides whether the delayed one still counts. Hiding, showing and cancelling all
 * clear that flag.
 */
#include "gui/LogicaPanelInformacion.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "gui/PosicionadorPanelInformacion.h"
#include "gui/Referencias.h"
#include "gui/Sonidos.h"

void LogicaPanelInformacion::onCreate() {
    // Copies the handles in the order of the message indices, so they must be set before creation;
    // assigning one of them later leaves this list unchanged.
    array_mensajes = {texto_informacion_escena, texto_informacion_dinero_insuficiente,
                      texto_informacion_i_mas_d_insuficiente};
    gui::OpcionesBotonTactil op;
    op.solo_si_activo = false;  // live while the panel is shown, which runs this component
    botones_.Agregar(boton_cerrar_panel, [this] { CerrarPanel(); }, op);
}

void LogicaPanelInformacion::onUpdate() {
    const auto& toques = eng::Input::touches();
    gui::BotonTactil& boton = botones_.botones().front();
    // The button takes its pressed state from the public flag, which is refreshed before the hover
    // step and again after the release pass.
    boton.pulsado = boton_cerrar_panel_pulsado;
    botones_.PasadaPulsacion(toques);
    boton_cerrar_panel_pulsado = boton.pulsado;
    ControlOnOverBotones();
    botones_.PasadaSuelta(toques);
    boton_cerrar_panel_pulsado = boton.pulsado;
    input_position = botones_.input_position();
}

void LogicaPanelInformacion::ControlOnOverBotones() { botones_.PasadaHover(eng::Input::touches()); }

void LogicaPanelInformacion::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

void LogicaPanelInformacion::CerrarPanel() {
    // The slide runs as a sequence on the positioner; the click sounds even when there is none.
    if (auto* pos = gui::Requerido(script_posicionador_panel_informacion, "script_posicionador_panel_informacion",
                                   *this))
        pos->startSequence(pos->DesaparecerPorDerecha());
    ActivarSonidoBoton();
}

// Changes the text of message 0 without showing it.
void LogicaPanelInformacion::SetMensajeInformacion(const std::string& t) {
    if (auto* texto = gui::Requerido(texto_informacion_escena, "texto_informacion_escena", *this)) texto->text = t;
}

void LogicaPanelInformacion::SetMensaje(int msj) {
    if (msj < 0 || msj >= kNumeroMensajes) {
        eng::log::warning("LogicaPanelInformacion: no message " + std::to_string(msj), &object());
        return;
    }
    // All are hidden before the chosen one is shown, so asking for the current message again still
    // leaves it visible.
    for (std::size_t i = 0; i < array_mensajes.size(); ++i)
        if (auto* m = gui::RequeridoEn(array_mensajes, i, "array_mensajes", *this)) m->object().setActive(false);
    if (auto* m = gui::RequeridoEn(array_mensajes, static_cast<std::size_t>(msj), "array_mensajes", *this))
        m->object().setActive(true);
}

void LogicaPanelInformacion::DesactivarGUI() {
    // Hiding the GUI means the panel is (re)opening: a close still under way
    // would otherwise hide the panel just opened.
    if (auto* pos = script_posicionador_panel_informacion.get()) pos->CancelarDesaparicion();
    // A delayed show still waiting would otherwise bring the GUI back over the reopened panel.
    activacion_pendiente_ = false;
    if (auto* g = gui::Requerido(gui_escena, "gui_escena", *this)) g->setActive(false);
    if (auto* b = gui::Requerido(boton_informacion, "boton_informacion", *this)) b->setActive(false);
}

void LogicaPanelInformacion::MostrarGUI() {
    activacion_pendiente_ = false;
    if (auto* g = gui::Requerido(gui_escena, "gui_escena", *this)) g->setActive(true);
    if (auto* b = gui::Requerido(boton_informacion, "boton_informacion", *this)) b->setActive(true);
}

eng::Sequence LogicaPanelInformacion::ActivarGUI(float t) {
    // May run on another component's object: it checks that this logic still exists.
    auto self = handle<LogicaPanelInformacion>();
    activacion_pendiente_ = true;
    co_await eng::wait(t);
    // This object may be gone after the wait, so the handle kept in the coroutine is asked before
    // any member is read. Started with t = 0.5 and hidden at 0.2, it finds the flag false at 0.5
    // and shows nothing.
    if (LogicaPanelInformacion* logica = self.get(); logica && logica->activacion_pendiente_) logica->MostrarGUI();
}
