#pragma once
// The scene's information button: a tap hides the scene's GUI and slides the
// information panel in with the scene's help.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"
#include "gui/BotonesTactiles.h"

class LogicaPanelInformacion;

class LogicaBotonInformacion : public eng::Component {
public:
    eng::Handle<eng::Object> panel_informacion;           // the object carrying PosicionadorPanelInformacion
    eng::Handle<eng::ScreenTexture> boton_informacion;    // the information button
    bool boton_informacion_pulsado = false;               // a touch began on it and has not ended
    eng::Handle<eng::AudioSource> sonido_boton;           // the button's click
    eng::Handle<eng::AudioSource> sonido_desplazamiento_botones;  // the panel's slide
    eng::Handle<LogicaPanelInformacion> script_logica_panel_informacion;
    eng::Vec2 input_position{0, 0};                       // the touch examined last

    void onStart() override;
    void onUpdate() override;
    virtual void ControlOnOverBotones();
    virtual void ActivarSonidoBoton();

private:
    void AbrirPanel();
    gui::BotonesTactiles botones_;
};
