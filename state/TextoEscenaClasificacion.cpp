/*
 * Copies the current information text into its label; a language change needs another call to
 * show.
 */
#include "state/TextoEscenaClasificacion.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaClasificacion::EstablecerTexto() {
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_listado_clasificacion,
                     "guitext_informacion_escena", *this);
}
