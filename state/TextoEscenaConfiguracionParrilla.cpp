/*
 * Fills the scene's single information label from TextoJuego, passing the field's own name along
 * with it.
 */
#include "state/TextoEscenaConfiguracionParrilla.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaConfiguracionParrilla::EstablecerTexto() {
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_configuracion_parrilla,
                     "guitext_informacion_escena", *this);
}
