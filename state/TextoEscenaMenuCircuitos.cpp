/*
 * Fills the circuit menu's information label from TextoJuego, with no condition or stored state.
 */
#include "state/TextoEscenaMenuCircuitos.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaMenuCircuitos::EstablecerTexto() {
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_menu_circuitos,
                     "guitext_informacion_escena", *this);
}
