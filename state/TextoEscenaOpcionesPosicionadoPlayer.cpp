/*
 * Writes the starting-position options' captions from TextoJuego in a single unconditional pass.
 */
#include "state/TextoEscenaOpcionesPosicionadoPlayer.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaOpcionesPosicionadoPlayer::EstablecerTexto() {
    EscribirEtiqueta(guitext_boton_continuar, TextoJuego::boton_continuar, "guitext_boton_continuar", *this);
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_precarga,
                     "guitext_informacion_escena", *this);
    // Here the text names lack the boton_ part that the fields carry, so the two differ by more
    // than the guitext_ prefix.
    EscribirEtiqueta(guitext_boton_clasificacion_carrera, TextoJuego::clasificacion_carrera,
                     "guitext_boton_clasificacion_carrera", *this);
    EscribirEtiqueta(guitext_boton_clasificacion_aleatoria, TextoJuego::clasificacion_aleatoria,
                     "guitext_boton_clasificacion_aleatoria", *this);
}
