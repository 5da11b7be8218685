/*
 * Writes the captions used while driving: the strategy panel with its tyre, gearbox and engine map
 * buttons, and the continue, retire and finish buttons. It is one straight pass from TextoJuego,
 * with no condition on the kind of session, so labels of race and training are handled alike. Many
 * of these texts are also used by TextoEscenaEstrategiaCarrera, so rewording one changes both
 * places. Unlike that class, this one writes no summary of the current choices.
 */
#include "state/TextoEscenasJugables.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenasJugables::EstablecerTexto() {
    // The name string must be kept equal to the field by hand, as nothing at compile time links
    // the two.
    EscribirEtiqueta(guitext_titulo_seleccion_neumaticos_proxima_parada,
                     TextoJuego::titulo_seleccion_neumaticos_proxima_parada,
                     "guitext_titulo_seleccion_neumaticos_proxima_parada", *this);
    // The order of the calls carries no meaning: each writes a different handle and none uses the
    // result of another.
    EscribirEtiqueta(guitext_titulo_seleccion_reglajes_transmision,
                     TextoJuego::titulo_seleccion_reglajes_transmision,
                     "guitext_titulo_seleccion_reglajes_transmision", *this);
    EscribirEtiqueta(guitext_titulo_seleccion_mapa_motor, TextoJuego::titulo_seleccion_mapa_motor,
                     "guitext_titulo_seleccion_mapa_motor", *this);
    EscribirEtiqueta(guitext_boton_mapa_motor_conservador, TextoJuego::boton_mapa_motor_conservador,
                     "guitext_boton_mapa_motor_conservador", *this);
    EscribirEtiqueta(guitext_boton_mapa_motor_equilibrado, TextoJuego::boton_mapa_motor_equilibrado,
                     "guitext_boton_mapa_motor_equilibrado", *this);
    EscribirEtiqueta(guitext_boton_mapa_motor_agresivo, TextoJuego::boton_mapa_motor_agresivo,
                     "guitext_boton_mapa_motor_agresivo", *this);
    EscribirEtiqueta(guitext_boton_reglajes_transmision_rectas, TextoJuego::boton_reglajes_transmision_rectas,
                     "guitext_boton_reglajes_transmision_rectas", *this);
    EscribirEtiqueta(guitext_boton_reglajes_transmision_equilibrado,
                     TextoJuego::boton_reglajes_transmision_equilibrado,
                     "guitext_boton_reglajes_transmision_equilibrado", *this);
    EscribirEtiqueta(guitext_boton_reglajes_transmision_curvas, TextoJuego::boton_reglajes_transmision_curvas,
                     "guitext_boton_reglajes_transmision_curvas", *this);
    EscribirEtiqueta(guitext_boton_estrategia, TextoJuego::boton_estrategia, "guitext_boton_estrategia",
                     *this);
    // The field is spelled super_blandos here but superblandos in the strategy scene, so code for
    // one class does not carry over to the other unchanged.
    EscribirEtiqueta(guitext_boton_neumaticos_super_blandos, TextoJuego::boton_neumaticos_super_blandos,
                     "guitext_boton_neumaticos_super_blandos", *this);
    EscribirEtiqueta(guitext_boton_neumaticos_blandos, TextoJuego::boton_neumaticos_blandos,
                     "guitext_boton_neumaticos_blandos", *this);
    EscribirEtiqueta(guitext_boton_neumaticos_medios, TextoJuego::boton_neumaticos_medios,
                     "guitext_boton_neumaticos_medios", *this);
    EscribirEtiqueta(guitext_boton_neumaticos_duros, TextoJuego::boton_neumaticos_duros,
                     "guitext_boton_neumaticos_duros", *this);
    EscribirEtiqueta(guitext_boton_neumaticos_lluvia_intermedios,
                     TextoJuego::boton_neumaticos_lluvia_intermedios,
                     "guitext_boton_neumaticos_lluvia_intermedios", *this);
    // Likewise extrema here against extremos in the strategy scene, with the same text behind
    // both.
    EscribirEtiqueta(guitext_boton_neumaticos_lluvia_extrema, TextoJuego::boton_neumaticos_lluvia_extrema,
                     "guitext_boton_neumaticos_lluvia_extrema", *this);
    // Only the caption is written; the weather itself is not consulted.
    EscribirEtiqueta(guitext_info_condiciones_climaticas_actuales,
                     TextoJuego::info_condiciones_climaticas_actuales,
                     "guitext_info_condiciones_climaticas_actuales", *this);
    EscribirEtiqueta(guitext_boton_aceptar, TextoJuego::boton_aceptar, "guitext_boton_aceptar", *this);
    EscribirEtiqueta(guitext_boton_continuar, TextoJuego::boton_continuar, "guitext_boton_continuar", *this);
    // The retire button takes its wording from boton_abandonar, so a search for a text named after
    // the field finds nothing.
    EscribirEtiqueta(guitext_boton_retirarse, TextoJuego::boton_abandonar, "guitext_boton_retirarse", *this);
    // The training summary button shows the text for finishing the fast lap; the two names are
    // unrelated, and the pairing exists only in this call.
    EscribirEtiqueta(guitext_boton_resumen_entrenamiento, TextoJuego::boton_finalizar_vuelta_rapida,
                     "guitext_boton_resumen_entrenamiento", *this);
}
