/*
 * Fills the name-entry scene's information label from TextoJuego, handing over the field's name
 * too.
 */
#include "state/TextoEscenaIntroducirNombre.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaIntroducirNombre::EstablecerTexto() {
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_introducir_nombre_sesion,
                     "guitext_informacion_escena", *this);
}
