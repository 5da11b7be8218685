/*
 * Registers the back button: `probar_activo` is read at registration, `escena_destino` only when
 * the button acts.
 */
#include "frontend/ControladorUnBoton.h"

namespace frontend {

void ControladorUnBoton::AgregarBotones() {
    OpcionesBotonMenu o;
    o.solo_si_activo = probar_activo;
    botones.Agregar(boton_menu_principal, &boton_menu_principal_pulsado, [this] { IrAEscena(escena_destino); }, o);
}

}  // namespace frontend
