#pragma once
// The more-games scene: a back-to-menu button and two game tiles. The first
// tile opens the scene's web link in the system's browser and the game stays
// here; the second does nothing. Only an http(s) link is opened; any other is
// refused with a log line.
#include <string>

#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"

class LogicaEscenaMoreGames : public frontend::ControladorMenu {
public:
    eng::Handle<eng::ScreenTexture> boton_menu_principal, boton_juego_0, boton_juego_1;
    bool boton_menu_principal_pulsado = false, boton_juego_0_pulsado = false, boton_juego_1_pulsado = false;
    std::string url_boton_0_Android;  // the first tile's link, set in the scene

protected:
    void AgregarBotones() override;

private:
    void AbrirEnlace();
};
