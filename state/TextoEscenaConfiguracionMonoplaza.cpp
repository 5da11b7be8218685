/*
 * Fills the garage scene's labels with the current strings of TextoJuego. EstablecerTexto goes
 * through them panel by panel and hands each to EscribirEtiqueta with its field name, so an unset
 * label costs one log line and the rest are still written. The gear-change labels live in a
 * vector, and EscribirCambiosDeMarcha composes their texts. Labels receive copies, so a language
 * switch shows here only after EstablecerTexto runs again.
 */
#include "state/TextoEscenaConfiguracionMonoplaza.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "state/EtiquetaEscena.h"
#include "state/ReglajesCoche.h"
#include "state/TextoJuego.h"

// No call depends on another, so the order matters only for the order of log lines. The field name
// is a hand-written string that the compiler can't check against the handle beside it: when a
// field is renamed, its string has to follow, or the log names the wrong label.
void TextoEscenaConfiguracionMonoplaza::EstablecerTexto() {
    EscribirEtiqueta(guitext_ver_video_mantenimiento, TextoJuego::info_ver_video_mantenimiento,
                     "guitext_ver_video_mantenimiento", *this);
    EscribirEtiqueta(guitext_mejoras_motor, TextoJuego::boton_mejoras_motor, "guitext_mejoras_motor", *this);
    EscribirEtiqueta(guitext_mejoras_transmision, TextoJuego::boton_mejoras_transmision,
                     "guitext_mejoras_transmision", *this);
    EscribirEtiqueta(guitext_mejoras_neumaticos, TextoJuego::boton_mejoras_neumaticos,
                     "guitext_mejoras_neumaticos", *this);
    EscribirEtiqueta(guitext_mejoras_suspension, TextoJuego::boton_mejoras_suspension,
                     "guitext_mejoras_suspension", *this);
    EscribirEtiqueta(guitext_mejoras_aerodinamica, TextoJuego::boton_mejoras_aerodinamica,
                     "guitext_mejoras_aerodinamica", *this);
    EscribirEtiqueta(guitext_boton_configuracion_coche, TextoJuego::boton_configuracion_coche,
                     "guitext_boton_configuracion_coche", *this);
    EscribirEtiqueta(guitext_mantenimiento, TextoJuego::boton_mantenimiento, "guitext_mantenimiento", *this);
    EscribirEtiqueta(guitext_boton_guardar_configuracion, TextoJuego::boton_guardar_configuracion,
                     "guitext_boton_guardar_configuracion", *this);
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_configuracion_monoplaza,
                     "guitext_informacion_escena", *this);
    // The logged name repeats the field's own spelling, which differs from the text's, so a search
    // for it finds the member.
    EscribirEtiqueta(guitext_informacion_dinero_insificiente, TextoJuego::informacion_dinero_insuficiente,
                     "guitext_informacion_dinero_insificiente", *this);
    // Maintenance panel: title, explanation, then five condition rows, as many as the saved
    // Mantenimiento_ values of a car (0-4).
    EscribirEtiqueta(guitext_titulo_panel_mantenimiento, TextoJuego::info_mantenimiento_del_vehiculo,
                     "guitext_titulo_panel_mantenimiento", *this);
    EscribirEtiqueta(guitext_informacion_panel_mantenimiento,
                     TextoJuego::info_detallada_mantenimiento_del_vehiculo,
                     "guitext_informacion_panel_mantenimiento", *this);
    EscribirEtiqueta(guitext_info_estado_motor, TextoJuego::info_estado_motor, "guitext_info_estado_motor",
                     *this);
    EscribirEtiqueta(guitext_info_estado_suspension, TextoJuego::info_estado_suspension,
                     "guitext_info_estado_suspension", *this);
    EscribirEtiqueta(guitext_info_estado_frenos, TextoJuego::info_estado_frenos, "guitext_info_estado_frenos",
                     *this);
    EscribirEtiqueta(guitext_info_estado_carroceria, TextoJuego::info_estado_carroceria,
                     "guitext_info_estado_carroceria", *this);
    EscribirEtiqueta(guitext_info_estado_aceite, TextoJuego::info_estado_aceite, "guitext_info_estado_aceite",
                     *this);
    // Suspension panel: front and rear in turn for height, stiffness and camber, six rows beside
    // the six saved AjustesSuspension_ values (0-5).
    EscribirEtiqueta(guitext_titulo_panel_suspension, TextoJuego::info_ajustes_suspension,
                     "guitext_titulo_panel_suspension", *this);
    EscribirEtiqueta(guitext_info_altura_suspension_delantera, TextoJuego::info_altura_suspension_delantera,
                     "guitext_info_altura_suspension_delantera", *this);
    EscribirEtiqueta(guitext_info_altura_suspension_trasera, TextoJuego::info_altura_suspension_trasera,
                     "guitext_info_altura_suspension_trasera", *this);
    EscribirEtiqueta(guitext_info_dureza_suspension_delantera, TextoJuego::info_dureza_suspension_delantera,
                     "guitext_info_dureza_suspension_delantera", *this);
    EscribirEtiqueta(guitext_info_dureza_suspension_trasera, TextoJuego::info_dureza_suspension_trasera,
                     "guitext_info_dureza_suspension_trasera", *this);
    EscribirEtiqueta(guitext_info_angulo_caida_suspension_delantera,
                     TextoJuego::info_angulo_caida_suspension_delantera,
                     "guitext_info_angulo_caida_suspension_delantera", *this);
    EscribirEtiqueta(guitext_info_angulo_caida_suspension_trasera,
                     TextoJuego::info_angulo_caida_suspension_trasera,
                     "guitext_info_angulo_caida_suspension_trasera", *this);
    EscribirEtiqueta(guitext_titulo_panel_caja_cambios, TextoJuego::info_reglajes_caja_cambios,
                     "guitext_titulo_panel_caja_cambios", *this);
    // These labels need their own method because each text joins a translated phrase to a gear
    // pair.
    EscribirCambiosDeMarcha();
    // Brake panel: front, rear and overall pressure, three rows beside the three saved
    // AjustesFrenos_ values (0-2).
    EscribirEtiqueta(guitext_titulo_panel_frenos, TextoJuego::info_ajustes_frenos,
                     "guitext_titulo_panel_frenos", *this);
    EscribirEtiqueta(guitext_info_presion_frenos_delanteros, TextoJuego::info_presion_frenos_delanteros,
                     "guitext_info_presion_frenos_delanteros", *this);
    EscribirEtiqueta(guitext_info_presion_frenos_traseros, TextoJuego::info_presion_frenos_traseros,
                     "guitext_info_presion_frenos_traseros", *this);
    EscribirEtiqueta(guitext_info_presion_general_frenos, TextoJuego::info_presion_general_frenos,
                     "guitext_info_presion_general_frenos", *this);
    // Aerodynamics panel: setting and height of the front and rear wings, four rows beside the
    // four saved AjustesAerodinamica_ values (0-3).
    EscribirEtiqueta(guitext_titulo_panel_aerodinamica, TextoJuego::info_ajustes_aerodinamica,
                     "guitext_titulo_panel_aerodinamica", *this);
    EscribirEtiqueta(guitext_info_ajuste_aleron_delantero, TextoJuego::info_ajuste_aleron_delantero,
                     "guitext_info_ajuste_aleron_delantero", *this);
    EscribirEtiqueta(guitext_info_ajuste_aleron_trasero, TextoJuego::info_ajuste_aleron_trasero,
                     "guitext_info_ajuste_aleron_trasero", *this);
    EscribirEtiqueta(guitext_info_altura_aleron_delantero, TextoJuego::info_altura_aleron_delantero,
                     "guitext_info_altura_aleron_delantero", *this);
    EscribirEtiqueta(guitext_info_altura_aleron_trasero, TextoJuego::info_altura_aleron_trasero,
                     "guitext_info_altura_aleron_trasero", *this);
    // Captions only: the figures for grip, acceleration, top speed and brakes are not written
    // here.
    EscribirEtiqueta(guitext_agarre_curva, TextoJuego::agarre, "guitext_agarre_curva", *this);
    EscribirEtiqueta(guitext_aceleracion, TextoJuego::aceleracion, "guitext_aceleracion", *this);
    EscribirEtiqueta(guitext_vel_maxima, TextoJuego::velocidad_maxima, "guitext_vel_maxima", *this);
    EscribirEtiqueta(guitext_frenos, TextoJuego::frenos, "guitext_frenos", *this);
}

// Writes as many labels as there are both pairs and elements. With four elements it logs the
// shortfall and fills " 1 - 2" to " 4 - 5"; elements past the sixth are left untouched without a
// log line.
void TextoEscenaConfiguracionMonoplaza::EscribirCambiosDeMarcha() {
    // Pair i uses the same index as the speed tables in ReglajesCoche. The leading space separates
    // the pair from the phrase put before it. If numero_cambios_marcha grew without new pairs
    // here, the extra entries would be empty views and their labels would show the phrase alone.
    static constexpr std::array<std::string_view, ReglajesCoche::numero_cambios_marcha> kParejas{
        " 1 - 2", " 2 - 3", " 3 - 4", " 4 - 5", " 5 - 6", " 6 - 7"};
    const std::size_t presentes = guitext_info_cambio_de_marcha.size();
    // Reports a short vector once as a whole; an element that exists but is not set gets its own
    // line from EscribirEtiqueta.
    if (presentes < kParejas.size())
        eng::log::warning("TextoEscenaConfiguracionMonoplaza: guitext_info_cambio_de_marcha holds " +
                              std::to_string(presentes) + " labels of 6",
                          &object());
    // Both bounds are needed: one protects kParejas when the scene holds extra labels, the other
    // the vector when it holds fewer. Element 2 gets the phrase plus " 3 - 4" and is logged as
    // guitext_info_cambio_de_marcha[2]. The joined strings are temporaries that live until the
    // call returns, long enough for the views passed to it.
    for (std::size_t i = 0; i < kParejas.size() && i < presentes; ++i)
        EscribirEtiqueta(guitext_info_cambio_de_marcha[i],
                         TextoJuego::info_cambio_de_marcha + std::string(kParejas[i]),
                         "guitext_info_cambio_de_marcha[" + std::to_string(i) + "]", *this);
}
