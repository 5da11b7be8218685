#pragma once
// The one-button scenes' controller: a single back button that returns to
// `escena_destino` ("MENU_PRINCIPAL") through CargarEscena. The standings,
// statistics, trophies, championship result and every scene still waiting for
// its own controller use it (the named controllers derive from it).
#include <string>

#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"

namespace frontend {

class ControladorUnBoton : public ControladorMenu {
public:
    eng::Handle<eng::ScreenTexture> boton_menu_principal;
    bool boton_menu_principal_pulsado = false;
    std::string escena_destino = "MENU_PRINCIPAL";
    bool probar_activo = true;  // the press needs the button's object active in the hierarchy

protected:
    void AgregarBotones() override;
};

}  // namespace frontend
