/*
 * Writes the strategy scene's text in two stages: first the fixed captions taken straight from
 * TextoJuego, then three summary lines that depend on the choices held in VariablesGlobales. Each
 * summary method looks up the name of the current choice, keeps it in a member string, and writes
 * it wrapped in yellow markup. The summary methods don't depend on one another, so after a single
 * choice changes it is enough to call the matching one. EstablecerTexto runs all three, which also
 * renews their headings.
 */
#include "state/TextoEscenaEstrategiaCarrera.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace {

// heading + yellow name, joined with nothing between them.
std::string LineaResaltada(const std::string& titulo, const std::string& nombre) {
    // Works on a copy, so the TextoJuego heading passed in stays unchanged. With heading "A: " and
    // name "B" the result is "A: ", the yellow mark, "B", the end mark. Any space or colon between
    // the two has to be part of the heading itself.
    std::string linea = titulo;
    linea += kMarcaColorAmarillo;
    linea += nombre;
    linea += kFinMarcaColor;
    return linea;
}

}  // namespace

void TextoEscenaEstrategiaCarrera::EstablecerTexto() {
    using T = TextoJuego;
    EscribirEtiqueta(guitext_ver_video_mas_potencia, T::info_ver_video_mas_potencia,
                     "guitext_ver_video_mas_potencia", *this);
    // The close button shares its wording with guitext_boton_aceptar further down, so changing
    // boton_aceptar changes both.
    EscribirEtiqueta(guitext_boton_cerrar_panel, T::boton_aceptar, "guitext_boton_cerrar_panel", *this);
    EscribirEtiqueta(guitext_boton_continuar, T::boton_continuar, "guitext_boton_continuar", *this);
    EscribirEtiqueta(guitext_informacion_escena, T::informacion_escena_precarga, "guitext_informacion_escena",
                     *this);
    EscribirEtiqueta(guitext_titulo_configuracion_seleccionada, T::titulo_configuracion_seleccionada,
                     "guitext_titulo_configuracion_seleccionada", *this);
    // The heading reuses the next-stop tyre text, which the in-race labels of TextoEscenasJugables
    // show as well.
    EscribirEtiqueta(guitext_titulo_seleccion_neumaticos_seleccionados,
                     T::titulo_seleccion_neumaticos_proxima_parada,
                     "guitext_titulo_seleccion_neumaticos_seleccionados", *this);
    EscribirEtiqueta(guitext_titulo_seleccion_reglajes_transmision, T::titulo_seleccion_reglajes_transmision,
                     "guitext_titulo_seleccion_reglajes_transmision", *this);
    EscribirEtiqueta(guitext_titulo_seleccion_mapa_motor, T::titulo_seleccion_mapa_motor,
                     "guitext_titulo_seleccion_mapa_motor", *this);
    EscribirEtiqueta(guitext_boton_mapa_motor_conservador, T::boton_mapa_motor_conservador,
                     "guitext_boton_mapa_motor_conservador", *this);
    EscribirEtiqueta(guitext_boton_mapa_motor_equilibrado, T::boton_mapa_motor_equilibrado,
                     "guitext_boton_mapa_motor_equilibrado", *this);
    EscribirEtiqueta(guitext_boton_mapa_motor_agresivo, T::boton_mapa_motor_agresivo,
                     "guitext_boton_mapa_motor_agresivo", *this);
    EscribirEtiqueta(guitext_boton_reglajes_transmision_rectas, T::boton_reglajes_transmision_rectas,
                     "guitext_boton_reglajes_transmision_rectas", *this);
    EscribirEtiqueta(guitext_boton_reglajes_transmision_equilibrado,
                     T::boton_reglajes_transmision_equilibrado,
                     "guitext_boton_reglajes_transmision_equilibrado", *this);
    EscribirEtiqueta(guitext_boton_reglajes_transmision_curvas, T::boton_reglajes_transmision_curvas,
                     "guitext_boton_reglajes_transmision_curvas", *this);
    EscribirEtiqueta(guitext_boton_estrategia, T::boton_estrategia, "guitext_boton_estrategia", *this);
    // Field and text differ in spelling here, superblandos against super_blandos; the name string
    // follows the field.
    EscribirEtiqueta(guitext_boton_neumaticos_superblandos, T::boton_neumaticos_super_blandos,
                     "guitext_boton_neumaticos_superblandos", *this);
    EscribirEtiqueta(guitext_boton_neumaticos_blandos, T::boton_neumaticos_blandos,
                     "guitext_boton_neumaticos_blandos", *this);
    EscribirEtiqueta(guitext_boton_neumaticos_medios, T::boton_neumaticos_medios,
                     "guitext_boton_neumaticos_medios", *this);
    EscribirEtiqueta(guitext_boton_neumaticos_duros, T::boton_neumaticos_duros,
                     "guitext_boton_neumaticos_duros", *this);
    EscribirEtiqueta(guitext_boton_neumaticos_lluvia_intermedios, T::boton_neumaticos_lluvia_intermedios,
                     "guitext_boton_neumaticos_lluvia_intermedios", *this);
    // The field ends in extremos and the text in extrema, so searching for one name does not find
    // the other.
    EscribirEtiqueta(guitext_boton_neumaticos_lluvia_extremos, T::boton_neumaticos_lluvia_extrema,
                     "guitext_boton_neumaticos_lluvia_extremos", *this);
    EscribirEtiqueta(guitext_info_condiciones_climaticas_actuales, T::info_condiciones_climaticas_actuales,
                     "guitext_info_condiciones_climaticas_actuales", *this);
    EscribirEtiqueta(guitext_boton_aceptar, T::boton_aceptar, "guitext_boton_aceptar", *this);

    // The summary lines are built from headings and names in TextoJuego too, so they have to be
    // rewritten along with the captions when the texts change.
    EstablecerHUDConduccionSeleccionada();
    EstablecerHUDReglajesSeleccionado();
    EstablecerHUDNeumaticosSeleccionados();
}

void TextoEscenaEstrategiaCarrera::EstablecerHUDConduccionSeleccionada() {
    // The lookup gives a null pointer when the choice has no name, and the test keeps it from
    // being dereferenced. The name is copied into the member, which starts out empty: if the first
    // choice is already out of range, the line shows the heading followed by an empty pair of
    // colour marks.
    if (const std::string* nombre = TextoJuego::GetInfoMapaMotor(VariablesGlobales::conduccion_seleccionada))
        texto_conduccion_seleccionada = *nombre;
    EscribirEtiqueta(guitext_conduccion,
                     LineaResaltada(TextoJuego::titulo_mapa_motor, texto_conduccion_seleccionada),
                     "guitext_conduccion", *this);
}

void TextoEscenaEstrategiaCarrera::EstablecerHUDReglajesSeleccionado() {
    // Same pattern as the engine map line, with its own member, so a gearbox choice without a name
    // falls back to the last gearbox name and not to another line's text.
    if (const std::string* nombre =
            TextoJuego::GetInfoReglajesTransmision(VariablesGlobales::reglajes_transmision_seleccionados))
        texto_reglajes_seleccionados = *nombre;
    EscribirEtiqueta(guitext_reglajes,
                     LineaResaltada(TextoJuego::titulo_reglajes, texto_reglajes_seleccionados),
                     "guitext_reglajes", *this);
}

void TextoEscenaEstrategiaCarrera::EstablecerHUDNeumaticosSeleccionados() {
    // The written string begins directly with the yellow mark, because the heading passed below is
    // empty. A null lookup leaves the member alone, and the line is still rewritten with the
    // earlier compound.
    if (const std::string* nombre =
            TextoJuego::GetInfoNeumaticos(VariablesGlobales::neumaticos_seleccionados))
        texto_neumaticos_seleccionados = *nombre;
    // This line has no heading in front.
    EscribirEtiqueta(guitext_neumaticos, LineaResaltada("", texto_neumaticos_seleccionados),
                     "guitext_neumaticos", *this);
}
