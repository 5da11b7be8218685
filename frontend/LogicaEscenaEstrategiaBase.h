#pragma once
// What the championship and the quick-lap strategy scenes share: their four
// buttons and their two faces. At first the scene's own controls show, with
// the strategy panel that opens from them; continue swaps both for the
// rewarded-video panel, which holds the start button; start loads the
// circuit, main menu and back leave.
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"

class LogicaEscenaEstrategiaBase : public frontend::ControladorMenu {
public:
    eng::Handle<eng::ScreenTexture> boton_continuar, boton_comenzar_carrera, boton_menu_principal, boton_atras;
    bool boton_continuar_pulsado = false, boton_comenzar_carrera_pulsado = false,
         boton_menu_principal_pulsado = false, boton_atras_pulsado = false;
    eng::Handle<eng::Object> video_recompensa;  // the rewarded-video panel, the second face
    eng::Handle<eng::Object> gui_escena;        // the scene's own controls
    eng::Handle<eng::Object> menu_estrategia;   // the pre-race strategy panel's root

    void onStart() override;

protected:
    void AgregarBotones() override;
    // The circuit scene that start loads, and where back leads.
    virtual std::string EscenaCircuito() const = 0;
    virtual std::string EscenaAtras() const = 0;

private:
    void MostrarVideoRecompensa();
};
