#pragma once
// Base of the menu scenes' controllers: the click, the touch position examined
// last, the scene-switch flag, the button set and the per-frame passes.
//
// A controller derives from it, adds its buttons in AgregarBotones() (called
// once, before its first frame's passes) and leaves through CargarEscena():
//   class LogicaX : public frontend::ControladorMenu {
//       eng::Handle<eng::ScreenTexture> boton_menu_principal;
//       bool boton_menu_principal_pulsado = false;
//       void AgregarBotones() override {
//           botones.Agregar(boton_menu_principal, &boton_menu_principal_pulsado,
//                           [this] { startSequence(CargarEscena("MENU_PRINCIPAL")); });
//       }
//   };
// onUpdate runs the press pass, ControlOnOverBotones (the hover pass), the
// release pass and the toggle pass over the frame's touches; a controller that
// needs more per frame overrides onUpdate and calls ControladorMenu::onUpdate.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "frontend/BotonesMenu.h"

namespace frontend {

class ControladorMenu : public eng::Component {
public:
    eng::Handle<eng::AudioSource> sonido_boton;  // the click CargarEscena plays
    eng::Vec2 input_position{0, 0};              // the touch examined last
    bool cargando_escena = false;                // a scene switch has been requested

    void onUpdate() override;
    virtual void ControlOnOverBotones();
    // The scene's copy of the shared switch: a second request is ignored.
    virtual eng::Sequence CargarEscena(std::string escena);
    // CargarEscena started as this component's sequence.
    void IrAEscena(std::string escena);

protected:
    virtual void AgregarBotones() {}
    BotonesMenu botones;

private:
    bool botones_agregados_ = false;
};

}  // namespace frontend
