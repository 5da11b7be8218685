/*
 * Writes the training options' captions from TextoJuego, sharing its texts with the race options
 * scene.
 */
#include "state/TextoEscenaOpcionesEntrenamiento.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaOpcionesEntrenamiento::EstablecerTexto() {
    EscribirEtiqueta(guitext_boton_continuar, TextoJuego::boton_continuar, "guitext_boton_continuar", *this);
    EscribirEtiqueta(guitext_boton_derrape_activado, TextoJuego::derrape_fuera_pista_activado,
                     "guitext_boton_derrape_activado", *this);
    EscribirEtiqueta(guitext_boton_derrape_desactivado, TextoJuego::derrape_fuera_pista_desactivado,
                     "guitext_boton_derrape_desactivado", *this);
    // This general preload text also serves the race options, starting-position and strategy
    // scenes, so an edit to it shows in all of them.
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_precarga,
                     "guitext_informacion_escena", *this);
}
