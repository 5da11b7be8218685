/*
 * Fills the scene's only label, the main menu button, with its TextoJuego caption.
 */
#include "state/TextoEscenaMoreGames.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaMoreGames::EstablecerTexto() {
    EscribirEtiqueta(guitext_boton_menu_principal, TextoJuego::boton_menu_principal,
                     "guitext_boton_menu_principal", *this);
}
