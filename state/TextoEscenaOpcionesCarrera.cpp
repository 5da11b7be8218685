/*
 * Writes the captions of the race options from TextoJuego. Most are used as they are, while the
 * two lap buttons are put together from a fixed number and a translatable word.
 */
#include "state/TextoEscenaOpcionesCarrera.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaOpcionesCarrera::EstablecerTexto() {
    EscribirEtiqueta(guitext_boton_continuar, TextoJuego::boton_continuar, "guitext_boton_continuar", *this);
    // The space belongs to the literal: if vueltas held "laps", the button would read "10 laps".
    // The number in the caption is only text, so changing it here does not alter a race length.
    EscribirEtiqueta(guitext_boton_10_vueltas, "10 " + TextoJuego::vueltas, "guitext_boton_10_vueltas",
                     *this);
    EscribirEtiqueta(guitext_boton_20_vueltas, "20 " + TextoJuego::vueltas, "guitext_boton_20_vueltas",
                     *this);
    EscribirEtiqueta(guitext_boton_dificultad_normal, TextoJuego::dificultad_normal,
                     "guitext_boton_dificultad_normal", *this);
    EscribirEtiqueta(guitext_boton_dificultad_dificil, TextoJuego::dificultad_dificil,
                     "guitext_boton_dificultad_dificil", *this);
    EscribirEtiqueta(guitext_boton_derrape_activado, TextoJuego::derrape_fuera_pista_activado,
                     "guitext_boton_derrape_activado", *this);
    EscribirEtiqueta(guitext_boton_derrape_desactivado, TextoJuego::derrape_fuera_pista_desactivado,
                     "guitext_boton_derrape_desactivado", *this);
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_precarga,
                     "guitext_informacion_escena", *this);
    // The field and its name string say insificiente, the TextoJuego member insuficiente; keep
    // each spelling as declared.
    EscribirEtiqueta(guitext_informacion_dinero_insificiente, TextoJuego::informacion_dinero_insuficiente,
                     "guitext_informacion_dinero_insificiente", *this);
}
