/*
 * Drives a menu's button passes each frame with one shared loading flag, so a switch begun by one
 * button blocks the others. It calls the passes singly, not through Procesar, so that hover goes
 * through ControlOnOverBotones.
 */
#include "frontend/ControladorMenu.h"

#include "engine/input/Input.h"
#include "frontend/CargarEscena.h"

namespace frontend {

void ControladorMenu::onUpdate() {
    if (!botones_agregados_) {
        // Buttons are added once, before the first passes.
        botones_agregados_ = true;
        AgregarBotones();
    }
    const auto& toques = eng::Input::touches();
    botones.PasadaPulsacion(toques, cargando_escena, input_position);
    ControlOnOverBotones();
    botones.PasadaSuelta(toques, input_position);
    botones.PasadaInterruptores();
}

void ControladorMenu::ControlOnOverBotones() { botones.PasadaHover(eng::Input::touches(), input_position); }

eng::Sequence ControladorMenu::CargarEscena(std::string escena) {
    return frontend::CargarEscena(cargando_escena, sonido_boton, std::move(escena));
}

void ControladorMenu::IrAEscena(std::string escena) { startSequence(CargarEscena(std::move(escena))); }

}  // namespace frontend
