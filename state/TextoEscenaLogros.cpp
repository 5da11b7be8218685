/*
 * Writes the captions of the statistics scene from TextoJuego in one straight pass with no
 * conditions. Only wording is handled: no statistic is read or formatted here, so the figures have
 * to be shown by other means.
 */
#include "state/TextoEscenaLogros.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaLogros::EstablecerTexto() {
    // Each call pairs a handle with the text of the same name and repeats the field's name as a
    // string. The compiler does not check that string against the field, so a rename has to change
    // both.
    EscribirEtiqueta(guitext_carreras_disputadas, TextoJuego::carreras_disputadas,
                     "guitext_carreras_disputadas", *this);
    EscribirEtiqueta(guitext_campeonatos_ganados, TextoJuego::campeonatos_ganados,
                     "guitext_campeonatos_ganados", *this);
    EscribirEtiqueta(guitext_grandes_premios_ganados, TextoJuego::grandes_premios_ganados,
                     "guitext_grandes_premios_ganados", *this);
    EscribirEtiqueta(guitext_segundos_puestos, TextoJuego::segundos_puestos, "guitext_segundos_puestos",
                     *this);
    EscribirEtiqueta(guitext_terceros_puestos, TextoJuego::terceros_puestos, "guitext_terceros_puestos",
                     *this);
    EscribirEtiqueta(guitext_abandonos, TextoJuego::abandonos, "guitext_abandonos", *this);
    EscribirEtiqueta(guitext_total_puntos_conseguidos, TextoJuego::total_puntos_conseguidos,
                     "guitext_total_puntos_conseguidos", *this);
    EscribirEtiqueta(guitext_media_puntos_carrera, TextoJuego::media_puntos_carrera,
                     "guitext_media_puntos_carrera", *this);
    EscribirEtiqueta(guitext_categoria_piloto, TextoJuego::categoria_piloto, "guitext_categoria_piloto",
                     *this);
    EscribirEtiqueta(guitext_informacion_estadisticas, TextoJuego::informacion_estadisticas,
                     "guitext_informacion_estadisticas", *this);
    // The one pair whose names differ: the general field name informacion_escena takes the text
    // specific to this scene.
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_logros_y_estadisticas,
                     "guitext_informacion_escena", *this);
}
