/*
 * Labels the two language buttons with literals, so no text table is read.
 */
#include "state/TextoEscenaIdiomas.h"

#include "state/EtiquetaEscena.h"

void TextoEscenaIdiomas::EstablecerTexto() {
    EscribirEtiqueta(guitext_boton_spanish, "Spanish", "guitext_boton_spanish", *this);
    EscribirEtiqueta(guitext_boton_english, "English", "guitext_boton_english", *this);
}
