#pragma once
// The information panel's logic: which of its three messages shows, its close
// button, and hiding and restoring the scene's own GUI while it is shown.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"
#include "gui/BotonesTactiles.h"

class PosicionadorPanelInformacion;

class LogicaPanelInformacion : public eng::Component {
public:
    // The messages by index.
    static constexpr int kMensajeEscena = 0;
    static constexpr int kMensajeDineroInsuficiente = 1;
    static constexpr int kMensajeIMasDInsuficiente = 2;
    static constexpr int kNumeroMensajes = 3;

    eng::Handle<eng::ScreenTexture> boton_cerrar_panel;
    bool boton_cerrar_panel_pulsado = false;
    eng::Handle<eng::Object> boton_informacion;  // hidden while the panel shows
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Handle<PosicionadorPanelInformacion> script_posicionador_panel_informacion;
    eng::Handle<eng::ScreenText> texto_informacion_escena;                 // message 0
    eng::Handle<eng::ScreenText> texto_informacion_dinero_insuficiente;    // message 1
    eng::Handle<eng::ScreenText> texto_informacion_i_mas_d_insuficiente;   // message 2
    eng::Handle<eng::Object> gui_escena;  // root of the scene's own GUI, hidden while the panel shows
    std::vector<eng::Handle<eng::ScreenText>> array_mensajes;  // built at creation
    eng::Vec2 input_position{0, 0};

    void onCreate() override;
    void onUpdate() override;

    virtual void SetMensajeInformacion(const std::string& t);
    // Shows message msj alone (0, 1 or 2); any other value is logged and changes nothing.
    virtual void SetMensaje(int msj);
    virtual void DesactivarGUI();
    // Waits t s of game time, then shows the scene's GUI and the information button.
    virtual eng::Sequence ActivarGUI(float t);
    virtual void ControlOnOverBotones();
    virtual void ActivarSonidoBoton();

    // Shows the scene's GUI and the information button now.
    void MostrarGUI();
    // An ActivarGUI has started and not yet shown the GUI.
    bool ActivacionGUIPendiente() const { return activacion_pendiente_; }
    void CancelarActivacionGUI() { activacion_pendiente_ = false; }

private:
    void CerrarPanel();
    gui::BotonesTactiles botones_;
    bool activacion_pendiente_ = false;
};
