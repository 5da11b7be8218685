// The text table: every on-screen text that depends on the language, in
// Spanish and in English, in table order.
#include "state/TextoJuego.h"

#include <array>
#include <string>

#include "engine/core/Log.h"

// Each text is a pair of static members: the plain string holds it in the current language, and
// the array_ table holds both, Spanish at index 0 and English at 1. EstablecerIdioma() copies from
// the table into the string, so after EstablecerIdioma(1) boton_nuevo_mundial reads "New world
// championship" while its table still has both versions. A new text needs this pair of
// definitions, the declarations in the class, a row in kTextos and a numero_textos raised by one.
std::string TextoJuego::boton_nuevo_mundial;
// All the pairs stay above kConstruida. Statics of one source file are initialised in the order of
// their definitions, so every string and table exists by the time Construir() assigns to it. That
// order does not reach across source files: a global elsewhere that reads a text in its own
// initialiser may run first and find it empty.
TextoJuego::Tabla TextoJuego::array_boton_nuevo_mundial;
std::string TextoJuego::boton_continuar_mundial;
TextoJuego::Tabla TextoJuego::array_boton_continuar_mundial;
std::string TextoJuego::boton_clasificacion_mundial;
TextoJuego::Tabla TextoJuego::array_boton_clasificacion_mundial;
// The name speaks of a fast lap but the player sees "Entrenamiento" / "Training";
// boton_finalizar_vuelta_rapida ends that same training. To find a member from words on the
// screen, search the rows of kTextos, not the member names.
std::string TextoJuego::boton_vuelta_rapida;
TextoJuego::Tabla TextoJuego::array_boton_vuelta_rapida;
std::string TextoJuego::boton_continuar;
TextoJuego::Tabla TextoJuego::array_boton_continuar;
std::string TextoJuego::boton_finalizar_vuelta_rapida;
TextoJuego::Tabla TextoJuego::array_boton_finalizar_vuelta_rapida;
std::string TextoJuego::boton_menu_principal;
TextoJuego::Tabla TextoJuego::array_boton_menu_principal;
// Shows "Retirarse" / "Retire". The statistics line for the number of retirements is a different
// text, abandonos.
std::string TextoJuego::boton_abandonar;
TextoJuego::Tabla TextoJuego::array_boton_abandonar;
std::string TextoJuego::boton_guardar_configuracion;
TextoJuego::Tabla TextoJuego::array_boton_guardar_configuracion;
std::string TextoJuego::boton_configuracion_coche;
TextoJuego::Tabla TextoJuego::array_boton_configuracion_coche;

// The five upgrade buttons have a line break inside the text. It is part of the translation
// because the word order differs: "Mejoras\nMotor" puts the noun last, "Engine\nimprovements" puts
// it first. Shared code could not add the break at one fixed place for both languages.
std::string TextoJuego::boton_mejoras_motor;
TextoJuego::Tabla TextoJuego::array_boton_mejoras_motor;
std::string TextoJuego::boton_mejoras_transmision;
TextoJuego::Tabla TextoJuego::array_boton_mejoras_transmision;
std::string TextoJuego::boton_mejoras_neumaticos;
TextoJuego::Tabla TextoJuego::array_boton_mejoras_neumaticos;
std::string TextoJuego::boton_mejoras_suspension;
TextoJuego::Tabla TextoJuego::array_boton_mejoras_suspension;
std::string TextoJuego::boton_mejoras_aerodinamica;
TextoJuego::Tabla TextoJuego::array_boton_mejoras_aerodinamica;
// Has the same words as info_mantenimiento_del_vehiculo in both languages, but they are separate
// strings with separate rows, so rewording one leaves the other as it was.
std::string TextoJuego::boton_mantenimiento;
TextoJuego::Tabla TextoJuego::array_boton_mantenimiento;
std::string TextoJuego::info_reglajes_caja_cambios;
TextoJuego::Tabla TextoJuego::array_info_reglajes_caja_cambios;
std::string TextoJuego::info_cambio_de_marcha;
TextoJuego::Tabla TextoJuego::array_info_cambio_de_marcha;
std::string TextoJuego::info_ajustes_suspension;
TextoJuego::Tabla TextoJuego::array_info_ajustes_suspension;
std::string TextoJuego::info_altura_suspension_delantera;
TextoJuego::Tabla TextoJuego::array_info_altura_suspension_delantera;
std::string TextoJuego::info_altura_suspension_trasera;
TextoJuego::Tabla TextoJuego::array_info_altura_suspension_trasera;
std::string TextoJuego::info_dureza_suspension_delantera;
TextoJuego::Tabla TextoJuego::array_info_dureza_suspension_delantera;
std::string TextoJuego::info_dureza_suspension_trasera;
TextoJuego::Tabla TextoJuego::array_info_dureza_suspension_trasera;
std::string TextoJuego::info_angulo_caida_suspension_delantera;
TextoJuego::Tabla TextoJuego::array_info_angulo_caida_suspension_delantera;
std::string TextoJuego::info_angulo_caida_suspension_trasera;
TextoJuego::Tabla TextoJuego::array_info_angulo_caida_suspension_trasera;
std::string TextoJuego::info_ajustes_frenos;
TextoJuego::Tabla TextoJuego::array_info_ajustes_frenos;
std::string TextoJuego::info_presion_frenos_delanteros;
TextoJuego::Tabla TextoJuego::array_info_presion_frenos_delanteros;
std::string TextoJuego::info_presion_frenos_traseros;
TextoJuego::Tabla TextoJuego::array_info_presion_frenos_traseros;
std::string TextoJuego::info_presion_general_frenos;
TextoJuego::Tabla TextoJuego::array_info_presion_general_frenos;
std::string TextoJuego::info_ajustes_aerodinamica;
TextoJuego::Tabla TextoJuego::array_info_ajustes_aerodinamica;
std::string TextoJuego::info_ajuste_aleron_delantero;
TextoJuego::Tabla TextoJuego::array_info_ajuste_aleron_delantero;
std::string TextoJuego::info_ajuste_aleron_trasero;
TextoJuego::Tabla TextoJuego::array_info_ajuste_aleron_trasero;
std::string TextoJuego::info_altura_aleron_delantero;
TextoJuego::Tabla TextoJuego::array_info_altura_aleron_delantero;
std::string TextoJuego::info_altura_aleron_trasero;
TextoJuego::Tabla TextoJuego::array_info_altura_aleron_trasero;
std::string TextoJuego::info_mantenimiento_del_vehiculo;
TextoJuego::Tabla TextoJuego::array_info_mantenimiento_del_vehiculo;
// The longer explanation that goes with the short title info_mantenimiento_del_vehiculo. It is
// broken by hand into two lines in each language, so a longer wording needs its break moved as
// well.
std::string TextoJuego::info_detallada_mantenimiento_del_vehiculo;
TextoJuego::Tabla TextoJuego::array_info_detallada_mantenimiento_del_vehiculo;
std::string TextoJuego::info_estado_motor;
TextoJuego::Tabla TextoJuego::array_info_estado_motor;
std::string TextoJuego::info_estado_suspension;
TextoJuego::Tabla TextoJuego::array_info_estado_suspension;
std::string TextoJuego::info_estado_frenos;
TextoJuego::Tabla TextoJuego::array_info_estado_frenos;
std::string TextoJuego::info_estado_carroceria;
TextoJuego::Tabla TextoJuego::array_info_estado_carroceria;
std::string TextoJuego::info_estado_aceite;
TextoJuego::Tabla TextoJuego::array_info_estado_aceite;
std::string TextoJuego::velocidad_maxima;
TextoJuego::Tabla TextoJuego::array_velocidad_maxima;
std::string TextoJuego::aceleracion;
TextoJuego::Tabla TextoJuego::array_aceleracion;
std::string TextoJuego::agarre;
TextoJuego::Tabla TextoJuego::array_agarre;
// Three texts about the brakes are easy to mix up: this one is the bare word "Frenos" / "Brakes",
// listed beside top speed, acceleration and grip; info_ajustes_frenos is the heading for the brake
// settings; info_estado_frenos is the label for their condition.
std::string TextoJuego::frenos;
TextoJuego::Tabla TextoJuego::array_frenos;

// Upgrade titles run from 0 to 4 for each of five areas: engine, transmission, tyres, suspension
// and aerodynamics, 5 x 5 = 25 in all. The number is only part of the member name, not an index,
// so code that chooses a title by number has to map each number to its member. In every area title
// 0 is the basic upgrade; titles 1 to 4 name particular ones, such as titulo_mejora_motor_3 for
// the turbocharger.
std::string TextoJuego::titulo_mejora_motor_0;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_motor_0;
std::string TextoJuego::titulo_mejora_motor_1;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_motor_1;
std::string TextoJuego::titulo_mejora_motor_2;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_motor_2;
std::string TextoJuego::titulo_mejora_motor_3;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_motor_3;
std::string TextoJuego::titulo_mejora_motor_4;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_motor_4;
std::string TextoJuego::titulo_mejora_transmision_0;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_transmision_0;
std::string TextoJuego::titulo_mejora_transmision_1;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_transmision_1;
std::string TextoJuego::titulo_mejora_transmision_2;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_transmision_2;
std::string TextoJuego::titulo_mejora_transmision_3;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_transmision_3;
std::string TextoJuego::titulo_mejora_transmision_4;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_transmision_4;
std::string TextoJuego::titulo_mejora_neumaticos_0;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_neumaticos_0;
std::string TextoJuego::titulo_mejora_neumaticos_1;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_neumaticos_1;
std::string TextoJuego::titulo_mejora_neumaticos_2;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_neumaticos_2;
std::string TextoJuego::titulo_mejora_neumaticos_3;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_neumaticos_3;
std::string TextoJuego::titulo_mejora_neumaticos_4;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_neumaticos_4;
std::string TextoJuego::titulo_mejora_suspension_0;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_suspension_0;
std::string TextoJuego::titulo_mejora_suspension_1;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_suspension_1;
// Reads the same as titulo_mejora_motor_2 in both languages. The displayed title therefore does
// not identify an upgrade; the area has to be known too.
std::string TextoJuego::titulo_mejora_suspension_2;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_suspension_2;
std::string TextoJuego::titulo_mejora_suspension_3;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_suspension_3;
std::string TextoJuego::titulo_mejora_suspension_4;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_suspension_4;
std::string TextoJuego::titulo_mejora_aerodinamica_0;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_aerodinamica_0;
std::string TextoJuego::titulo_mejora_aerodinamica_1;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_aerodinamica_1;
std::string TextoJuego::titulo_mejora_aerodinamica_2;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_aerodinamica_2;
std::string TextoJuego::titulo_mejora_aerodinamica_3;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_aerodinamica_3;
std::string TextoJuego::titulo_mejora_aerodinamica_4;
TextoJuego::Tabla TextoJuego::array_titulo_mejora_aerodinamica_4;
// There is one description for each area, not for each upgrade, so the five engine titles have
// this single "Mejora del motor" to go with them.
std::string TextoJuego::descripcion_mejora_motor;
TextoJuego::Tabla TextoJuego::array_descripcion_mejora_motor;
std::string TextoJuego::descripcion_mejora_transmision;
TextoJuego::Tabla TextoJuego::array_descripcion_mejora_transmision;
std::string TextoJuego::descripcion_mejora_neumaticos;
TextoJuego::Tabla TextoJuego::array_descripcion_mejora_neumaticos;
std::string TextoJuego::descripcion_mejora_suspension;
TextoJuego::Tabla TextoJuego::array_descripcion_mejora_suspension;
std::string TextoJuego::descripcion_mejora_aerodinamica;
TextoJuego::Tabla TextoJuego::array_descripcion_mejora_aerodinamica;
std::string TextoJuego::texto_boton_aplicar_mejora;
TextoJuego::Tabla TextoJuego::array_texto_boton_aplicar_mejora;

std::string TextoJuego::titulo_configuracion_seleccionada;
// The table's name ends in selecciona while its string ends in seleccionada. TEXTO builds the
// table name by putting array_ before the string's name, which would not match here, so this text
// has its row in kTextos written out by hand. Renaming the table to follow the pattern means
// changing the class declaration, this definition and that row together.
TextoJuego::Tabla TextoJuego::array_titulo_configuracion_selecciona;
std::string TextoJuego::titulo_seleccion_neumaticos_proxima_parada;
TextoJuego::Tabla TextoJuego::array_titulo_seleccion_neumaticos_proxima_parada;
std::string TextoJuego::titulo_seleccion_reglajes_transmision;
TextoJuego::Tabla TextoJuego::array_titulo_seleccion_reglajes_transmision;
std::string TextoJuego::titulo_seleccion_mapa_motor;
TextoJuego::Tabla TextoJuego::array_titulo_seleccion_mapa_motor;
// The engine map appears in two forms. The boton_ texts carry the heading and the choice on two
// lines, "Mapa Motor\nEquilibrado"; the info_mapa_motor_ texts carry just the choice,
// "Equilibrado", and are the ones GetInfoMapaMotor() hands out. A change of wording usually
// concerns both. The transmission settings follow the same scheme with
// GetInfoReglajesTransmision().
std::string TextoJuego::boton_mapa_motor_conservador;
TextoJuego::Tabla TextoJuego::array_boton_mapa_motor_conservador;
std::string TextoJuego::boton_mapa_motor_equilibrado;
TextoJuego::Tabla TextoJuego::array_boton_mapa_motor_equilibrado;
std::string TextoJuego::boton_mapa_motor_agresivo;
TextoJuego::Tabla TextoJuego::array_boton_mapa_motor_agresivo;
std::string TextoJuego::boton_reglajes_transmision_rectas;
TextoJuego::Tabla TextoJuego::array_boton_reglajes_transmision_rectas;
std::string TextoJuego::boton_reglajes_transmision_equilibrado;
TextoJuego::Tabla TextoJuego::array_boton_reglajes_transmision_equilibrado;
std::string TextoJuego::boton_reglajes_transmision_curvas;
TextoJuego::Tabla TextoJuego::array_boton_reglajes_transmision_curvas;
std::string TextoJuego::boton_estrategia;
TextoJuego::Tabla TextoJuego::array_boton_estrategia;
// The tyre buttons hold the name, a blank line and then short notes on speed, grip or wear, all in
// one string. The medium tyre has two blank lines and a single note, so it fills four lines like
// the others. The info_neumaticos_ texts hold the name alone.
std::string TextoJuego::boton_neumaticos_super_blandos;
TextoJuego::Tabla TextoJuego::array_boton_neumaticos_super_blandos;
std::string TextoJuego::boton_neumaticos_blandos;
TextoJuego::Tabla TextoJuego::array_boton_neumaticos_blandos;
std::string TextoJuego::boton_neumaticos_medios;
TextoJuego::Tabla TextoJuego::array_boton_neumaticos_medios;
std::string TextoJuego::boton_neumaticos_duros;
TextoJuego::Tabla TextoJuego::array_boton_neumaticos_duros;
std::string TextoJuego::boton_neumaticos_lluvia_intermedios;
TextoJuego::Tabla TextoJuego::array_boton_neumaticos_lluvia_intermedios;
std::string TextoJuego::boton_neumaticos_lluvia_extrema;
TextoJuego::Tabla TextoJuego::array_boton_neumaticos_lluvia_extrema;
// Ends in a colon and a space, as titulo_reglajes does. The trailing space is part of the text in
// both languages; without it, a value joined on behind would touch the colon.
std::string TextoJuego::titulo_mapa_motor;
TextoJuego::Tabla TextoJuego::array_titulo_mapa_motor;
std::string TextoJuego::titulo_reglajes;
TextoJuego::Tabla TextoJuego::array_titulo_reglajes;
// The three engine map names are reached by number through GetInfoMapaMotor(), 0 for this one, 1
// for balanced and 2 for aggressive. The number comes from the order in that method's array, not
// from the order of these definitions.
std::string TextoJuego::info_mapa_motor_conservador;
TextoJuego::Tabla TextoJuego::array_info_mapa_motor_conservador;
std::string TextoJuego::info_mapa_motor_equilibrado;
TextoJuego::Tabla TextoJuego::array_info_mapa_motor_equilibrado;
std::string TextoJuego::info_mapa_motor_agresivo;
TextoJuego::Tabla TextoJuego::array_info_mapa_motor_agresivo;
std::string TextoJuego::info_reglajes_transmision_rectas;
TextoJuego::Tabla TextoJuego::array_info_reglajes_transmision_rectas;
// Holds the same word as info_mapa_motor_equilibrado, "Equilibrado" / "Balanced", yet remains its
// own string, so the two settings can be reworded apart.
std::string TextoJuego::info_reglajes_transmision_equilibrado;
TextoJuego::Tabla TextoJuego::array_info_reglajes_transmision_equilibrado;
std::string TextoJuego::info_reglajes_transmision_curvas;
TextoJuego::Tabla TextoJuego::array_info_reglajes_transmision_curvas;
std::string TextoJuego::info_condiciones_climaticas_actuales;
TextoJuego::Tabla TextoJuego::array_info_condiciones_climaticas_actuales;
// Just the preposition "En" / "In", with no space after it. It makes sense only when joined to
// something else, and whoever joins it has to supply the space.
std::string TextoJuego::info_condiciones_climaticas_futuras;
TextoJuego::Tabla TextoJuego::array_info_condiciones_climaticas_futuras;
// Short tyre names, from super soft to extreme rain, reached by number through
// GetInfoNeumaticos(). Some have a line break in one language only:
// info_neumaticos_lluvia_intermedios is "Lluvia\nIntermedios" in Spanish but the single word
// "Intermediate" in English, so the height of a label may change with the language.
std::string TextoJuego::info_neumaticos_super_blandos;
TextoJuego::Tabla TextoJuego::array_info_neumaticos_super_blandos;
std::string TextoJuego::info_neumaticos_blandos;
TextoJuego::Tabla TextoJuego::array_info_neumaticos_blandos;
std::string TextoJuego::info_neumaticos_medios;
TextoJuego::Tabla TextoJuego::array_info_neumaticos_medios;
std::string TextoJuego::info_neumaticos_duros;
TextoJuego::Tabla TextoJuego::array_info_neumaticos_duros;
std::string TextoJuego::info_neumaticos_lluvia_intermedios;
TextoJuego::Tabla TextoJuego::array_info_neumaticos_lluvia_intermedios;
std::string TextoJuego::info_neumaticos_lluvia_extrema;
TextoJuego::Tabla TextoJuego::array_info_neumaticos_lluvia_extrema;
std::string TextoJuego::boton_aceptar;
TextoJuego::Tabla TextoJuego::array_boton_aceptar;

std::string TextoJuego::posicion;
TextoJuego::Tabla TextoJuego::array_posicion;
// Written in lower case in both languages, unlike the labels around it, so it fits after a number,
// as in "10 vueltas" or "10 laps".
std::string TextoJuego::vueltas;
TextoJuego::Tabla TextoJuego::array_vueltas;
std::string TextoJuego::dificultad_normal;
TextoJuego::Tabla TextoJuego::array_dificultad_normal;
std::string TextoJuego::dificultad_dificil;
TextoJuego::Tabla TextoJuego::array_dificultad_dificil;
// An option with two states has one complete sentence for each, here activated and deactivated,
// instead of a stem with a word added. The sentence can then have its own word order in each
// language. The normal and hard difficulty texts work the same way.
std::string TextoJuego::derrape_fuera_pista_activado;
TextoJuego::Tabla TextoJuego::array_derrape_fuera_pista_activado;
std::string TextoJuego::derrape_fuera_pista_desactivado;
TextoJuego::Tabla TextoJuego::array_derrape_fuera_pista_desactivado;
std::string TextoJuego::clasificacion_carrera;
TextoJuego::Tabla TextoJuego::array_clasificacion_carrera;
std::string TextoJuego::clasificacion_aleatoria;
TextoJuego::Tabla TextoJuego::array_clasificacion_aleatoria;
std::string TextoJuego::ultima_vuelta;
TextoJuego::Tabla TextoJuego::array_ultima_vuelta;
std::string TextoJuego::carreras_disputadas;
TextoJuego::Tabla TextoJuego::array_carreras_disputadas;
std::string TextoJuego::campeonatos_ganados;
TextoJuego::Tabla TextoJuego::array_campeonatos_ganados;
// The name mentions grand prix wins, but the label shown is "Carreras Ganadas:" / "Races won:".
// Championship wins have their own label, campeonatos_ganados.
std::string TextoJuego::grandes_premios_ganados;
TextoJuego::Tabla TextoJuego::array_grandes_premios_ganados;
std::string TextoJuego::segundos_puestos;
TextoJuego::Tabla TextoJuego::array_segundos_puestos;
std::string TextoJuego::terceros_puestos;
TextoJuego::Tabla TextoJuego::array_terceros_puestos;
std::string TextoJuego::abandonos;
TextoJuego::Tabla TextoJuego::array_abandonos;
std::string TextoJuego::total_puntos_conseguidos;
TextoJuego::Tabla TextoJuego::array_total_puntos_conseguidos;
std::string TextoJuego::media_puntos_carrera;
TextoJuego::Tabla TextoJuego::array_media_puntos_carrera;
std::string TextoJuego::categoria_piloto;
TextoJuego::Tabla TextoJuego::array_categoria_piloto;
// Tells the player how two of the statistics are worked out: average = total points / races, and
// rating = average / 2.5. With 150 points in 10 races the average is 15 and the rating 6. This is
// only wording and nothing here computes it, so a change to either formula, or to the 2.5, has to
// be repeated in both languages.
std::string TextoJuego::informacion_estadisticas;
TextoJuego::Tabla TextoJuego::array_informacion_estadisticas;
std::string TextoJuego::cargando;
TextoJuego::Tabla TextoJuego::array_cargando;
std::string TextoJuego::dinero_ganado;
TextoJuego::Tabla TextoJuego::array_dinero_ganado;
std::string TextoJuego::dinero_total;
TextoJuego::Tabla TextoJuego::array_dinero_total;
std::string TextoJuego::puntos_conseguidos;
TextoJuego::Tabla TextoJuego::array_puntos_conseguidos;
std::string TextoJuego::restaurar_configuracion;
TextoJuego::Tabla TextoJuego::array_restaurar_configuracion;
std::string TextoJuego::ayuda_direccion;
TextoJuego::Tabla TextoJuego::array_ayuda_direccion;

// The number 25 is typed into this help text in both languages and is not derived from anything.
// It agrees with the five areas of five upgrade titles above; adding or removing an upgrade means
// editing both sentences.
std::string TextoJuego::informacion_escena_configuracion_monoplaza;
TextoJuego::Tabla TextoJuego::array_informacion_escena_configuracion_monoplaza;
std::string TextoJuego::informacion_escena_configuracion_parrilla;
TextoJuego::Tabla TextoJuego::array_informacion_escena_configuracion_parrilla;
std::string TextoJuego::informacion_escena_introducir_nombre_sesion;
TextoJuego::Tabla TextoJuego::array_informacion_escena_introducir_nombre_sesion;
std::string TextoJuego::informacion_escena_listado_clasificacion;
TextoJuego::Tabla TextoJuego::array_informacion_escena_listado_clasificacion;
std::string TextoJuego::informacion_escena_logros_y_estadisticas;
TextoJuego::Tabla TextoJuego::array_informacion_escena_logros_y_estadisticas;
// Promises more money to those who finish in the first three. The words state a rule of the prize
// money, so they have to follow it if it changes.
std::string TextoJuego::informacion_escena_resumen_gp;
TextoJuego::Tabla TextoJuego::array_informacion_escena_resumen_gp;
// Says that tyre performance and wear in training match those of the 10-lap championship races.
// The number is plain text, so a different race length or wear setting has to be carried over here
// by hand.
std::string TextoJuego::informacion_escena_menu_circuitos;
TextoJuego::Tabla TextoJuego::array_informacion_escena_menu_circuitos;
// Explains the choice of race length: tyre and fuel wear over 20 laps is set to half that of a
// 10-lap race. Read as a rate for each lap, a tyre losing 8% a lap over 10 laps would lose 4% a
// lap over 20, which is 80% in both cases.
std::string TextoJuego::informacion_escena_precarga;
TextoJuego::Tabla TextoJuego::array_informacion_escena_precarga;
std::string TextoJuego::informacion_dinero_insuficiente;
TextoJuego::Tabla TextoJuego::array_informacion_dinero_insuficiente;
// One of the two endings of the championship; GetMensajeFinalCampeonato() picks between this and
// the next one.
std::string TextoJuego::mensaje_final_campeonato_ganado;
TextoJuego::Tabla TextoJuego::array_mensaje_final_campeonato_ganado;
std::string TextoJuego::mensaje_final_campeonato_no_ganado;
TextoJuego::Tabla TextoJuego::array_mensaje_final_campeonato_no_ganado;
std::string TextoJuego::info_ver_video_mantenimiento;
TextoJuego::Tabla TextoJuego::array_info_ver_video_mantenimiento;
// The 5% is written into the text in both languages, as is the limit to the current race. The real
// increase in engine power is not read from here, so the two have to be kept equal by hand.
std::string TextoJuego::info_ver_video_mas_potencia;
TextoJuego::Tabla TextoJuego::array_info_ver_video_mas_potencia;

namespace {

// Builds one row of kTextos from the name of a text. TEXTO(agarre, ...) gives the name "agarre",
// the addresses of TextoJuego::agarre and TextoJuego::array_agarre, then the Spanish and the
// English wording. Because one name yields all three, a string cannot be paired with the table of
// another text, and a misspelt name does not compile. The order of the last two arguments matters:
// swapping them compiles and shows each language in place of the other. The macro is undefined
// after the table.
#define TEXTO(nombre, espanol, ingles) \
    { #nombre, &TextoJuego::nombre, &TextoJuego::array_##nombre, espanol, ingles }

// clang-format off
constexpr TextoJuego::Entrada kTextos[] = {
    // ---- Menu and shared buttons ----
    TEXTO(boton_nuevo_mundial,
          "Nuevo campeonato del mundo",
          "New world championship"),
    TEXTO(boton_continuar_mundial,
          "Continuar campeonato del mundo",
          "Continue world championship"),
    TEXTO(boton_clasificacion_mundial,
          "Clasificación",
          "World championship classification"),
    TEXTO(boton_vuelta_rapida,
          "Entrenamiento",
          "Training"),
    TEXTO(boton_continuar,
          "Continuar",
          "Continue"),
    TEXTO(boton_finalizar_vuelta_rapida,
          "Finalizar entrenamiento",
          "End of training"),
    TEXTO(boton_menu_principal,
          "Menú Principal",
          "Main Menu"),
    TEXTO(boton_abandonar,
          "Retirarse",
          "Retire"),
    TEXTO(boton_guardar_configuracion,
          "Guardar Configuración",
          "Save Settings"),
    TEXTO(boton_configuracion_coche,
          "Configuración del monoplaza",
          "Car Settings"),
    // ---- Garage (car settings scene) ----
    TEXTO(boton_mejoras_motor,
          "Mejoras\nMotor",
          "Engine\nimprovements"),
    TEXTO(boton_mejoras_transmision,
          "Mejoras\nTransmisión",
          "Transmission\nimprovements"),
    TEXTO(boton_mejoras_neumaticos,
          "Mejoras\nNeumáticos",
          "Tyres\nimprovements"),
    TEXTO(boton_mejoras_suspension,
          "Mejoras\nSuspensión",
          "Suspension\nimprovements"),
    TEXTO(boton_mejoras_aerodinamica,
          "Mejoras\nAerodinámica",
          "Aerodinamic\nimprovements"),
    TEXTO(boton_mantenimiento,
          "Mantenimiento",
          "Maintenance"),
    TEXTO(info_reglajes_caja_cambios,
          "Reglajes C. Cambios",
          "Gear box setting"),
    TEXTO(info_cambio_de_marcha,
          "Cambio de marcha",
          "Gear change"),
    TEXTO(info_ajustes_suspension,
          "Ajustes suspensión",
          "Suspension settings"),
    TEXTO(info_altura_suspension_delantera,
          "Altura suspensión delantera",
          "Front suspension height"),
    TEXTO(info_altura_suspension_trasera,
          "Altura suspensión trasera",
          "Rear suspension height"),
    TEXTO(info_dureza_suspension_delantera,
          "Dureza suspensión delantera",
          "Front suspension hardness"),
    TEXTO(info_dureza_suspension_trasera,
          "Dureza suspensión trasera",
          "Rear suspension hardness"),
    TEXTO(info_angulo_caida_suspension_delantera,
          "Angulo caída delantero",
          "Front drop angle"),
    TEXTO(info_angulo_caida_suspension_trasera,
          "Angulo caída trasero",
          "Rear drop angle"),
    TEXTO(info_ajustes_frenos,
          "Ajustes frenos",
          "Brakes settings"),
    TEXTO(info_presion_frenos_delanteros,
          "Presión frenos delanteros",
          "Front brake pressure"),
    TEXTO(info_presion_frenos_traseros,
          "Presión frenos traseros",
          "Rear brake pressure"),
    TEXTO(info_presion_general_frenos,
          "Presión general",
          "General pressure"),
    TEXTO(info_ajustes_aerodinamica,
          "Ajustes aerodinámica",
          "Aerodynamics settings"),
    TEXTO(info_ajuste_aleron_delantero,
          "Ajuste alerón delantero",
          "Front spoiler adjustment"),
    TEXTO(info_ajuste_aleron_trasero,
          "Ajuste alerón trasero",
          "Back spoiler adjustment"),
    TEXTO(info_altura_aleron_delantero,
          "Altura alerón delantero",
          "Front spoiler height"),
    TEXTO(info_altura_aleron_trasero,
          "Altura alerón trasero",
          "Back spoiler height"),
    TEXTO(info_mantenimiento_del_vehiculo,
          "Mantenimiento",
          "Maintenance"),
    TEXTO(info_detallada_mantenimiento_del_vehiculo,
          "El mantenimiento afecta directamente\nal rendimiento el coche",
          "Maintenance directly affects\nthe performance of the car"),
    TEXTO(info_estado_motor,
          "Estado del motor",
          "Engine status"),
    TEXTO(info_estado_suspension,
          "Estado de la suspensión",
          "Suspension status"),
    TEXTO(info_estado_frenos,
          "Estado de los frenos",
          "Brakes status"),
    TEXTO(info_estado_carroceria,
          "Estado de la carrocería",
          "Body status"),
    TEXTO(info_estado_aceite,
          "Nivel de aceite",
          "Oil status"),
    TEXTO(velocidad_maxima,
          "Velocidad máxima",
          "Maximum speed"),
    TEXTO(aceleracion,
          "Aceleración",
          "Acceleration"),
    TEXTO(agarre,
          "Agarre en curva",
          "Grip on curve"),
    TEXTO(frenos,
          "Frenos",
          "Brakes"),
    // ---- Upgrade scenes ----
    TEXTO(titulo_mejora_motor_0,
          "MEJORAS BASICAS DEL MOTOR",
          "BASIC IMPROVEMENTS OF THE ENGINE"),
    TEXTO(titulo_mejora_motor_1,
          "MEJORAS EN LA ADMISION",
          "IMPROVEMENTS IN ADMISSION"),
    TEXTO(titulo_mejora_motor_2,
          "MEJORAS ELECTRONICAS",
          "IMPROVEMENTS ELECTRONIC"),
    TEXTO(titulo_mejora_motor_3,
          "MEJORAS EN EL TURBOCOMPRESOR",
          "IMPROVEMENTS IN THE TURBOCHARGER"),
    TEXTO(titulo_mejora_motor_4,
          "MEJORAS EN LA RECUPERACION DE ENERGIA",
          "IMPROVEMENTS IN ENERGY RECOVERY"),
    TEXTO(titulo_mejora_transmision_0,
          "MEJORAS BASICAS DE LA TRANSMISION",
          "BASIC TRANSMISSION IMPROVEMENTS"),
    TEXTO(titulo_mejora_transmision_1,
          "MEJORA EN ALEACION DE MATERIALES",
          "IMPROVEMENT IN ALLOY MATERIALS"),
    TEXTO(titulo_mejora_transmision_2,
          "MEJORAS EN EL CONTROL DE TRACCION",
          "IMPROVEMENTS IN THE CONTROL OF TRACTION"),
    TEXTO(titulo_mejora_transmision_3,
          "MEJORAS EN CAJA DE CAMBIOS",
          "IMPROVEMENTS IN GEAR BOX"),
    TEXTO(titulo_mejora_transmision_4,
          "MEJORAS EN LUBRICACION",
          "IMPROVEMENTS IN LUBRICATION"),
    TEXTO(titulo_mejora_neumaticos_0,
          "MEJORAS BASICAS DE LOS NEUMATICOS",
          "BASIC IMPROVEMENTS TYRES"),
    TEXTO(titulo_mejora_neumaticos_1,
          "SUSTITUCION DE COMPUESTOS",
          "REPLACEMENT OF COMPOUNDS"),
    TEXTO(titulo_mejora_neumaticos_2,
          "SUSTITUCION DE GASES EN NEUMATICOS",
          "REPLACEMENT OF GAS IN TYRES"),
    TEXTO(titulo_mejora_neumaticos_3,
          "MEJORAS EN LA DURACION DE NEUMATICOS",
          "IMPROVEMENTS IN THE LIFE OF TYRES"),
    TEXTO(titulo_mejora_neumaticos_4,
          "MEJORAS EN AGARRE",
          "IMPROVEMENTS IN GRIP"),
    TEXTO(titulo_mejora_suspension_0,
          "MEJORAS BASICAS DE LA SUSPENSION",
          "BASIC IMPROVEMENTS OF THE SUSPENSION"),
    TEXTO(titulo_mejora_suspension_1,
          "MEJORAS EN LOS MATERIALES",
          "IMPROVEMENTS IN THE MATERIALS"),
    TEXTO(titulo_mejora_suspension_2,
          "MEJORAS ELECTRONICAS",
          "IMPROVEMENTS ELECTRONIC"),
    TEXTO(titulo_mejora_suspension_3,
          "NUEVO SISTEMA ELECTRONICO INTELIGENTE",
          "NEW INTELLIGENT ELECTRONIC SYSTEM"),
    TEXTO(titulo_mejora_suspension_4,
          "BARRAS DE SUSPENSION MEJORADAS",
          "BARS OF SUSPENSION IMPROVED"),
    TEXTO(titulo_mejora_aerodinamica_0,
          "MEJORAS BASICAS DE LA AERODINAMICA",
          "BASIC IMPROVEMENTS IN THE AERODYNAMICS"),
    TEXTO(titulo_mejora_aerodinamica_1,
          "MATERIALES MAS LIGEROS",
          "MATERIALS MORE LIGHT"),
    TEXTO(titulo_mejora_aerodinamica_2,
          "NUEVO ALERON DELANTERO MAS EFICIENTE",
          "NEW SPOILER FRONT MORE EFFICIENT"),
    TEXTO(titulo_mejora_aerodinamica_3,
          "NUEVO ALERON TRASERO",
          "NEW SPOILER REAR"),
    TEXTO(titulo_mejora_aerodinamica_4,
          "NUEVO DIFUSOR",
          "NEW DIFFUSER"),
    TEXTO(descripcion_mejora_motor,
          "Mejora del motor",
          "Improvement of the engine"),
    TEXTO(descripcion_mejora_transmision,
          "Mejora de la transmisión",
          "Improvement of the transmission"),
    TEXTO(descripcion_mejora_neumaticos,
          "Mejora de los neumaticos",
          "Improvement of the tyres"),
    TEXTO(descripcion_mejora_suspension,
          "Mejora de la suspensión",
          "Improvement of the suspension"),
    TEXTO(descripcion_mejora_aerodinamica,
          "Mejora de la aerodinámica",
          "Improvement of the aerodynamic"),
    TEXTO(texto_boton_aplicar_mejora,
          "Aplicar Mejora",
          "Implement Improvement"),
    // ---- Strategy panels and race display ----
    {"titulo_configuracion_seleccionada", &TextoJuego::titulo_configuracion_seleccionada, &TextoJuego::array_titulo_configuracion_selecciona,
     "CONFIGURACION SELECCIONADA",
     "SELECTED SETTING"},
    TEXTO(titulo_seleccion_neumaticos_proxima_parada,
          "SELECCION DE NEUMATICOS PARA PROXIMA PARADA",
          "SELECTION OF TYRES FOR NEXT STOP"),
    TEXTO(titulo_seleccion_reglajes_transmision,
          "SELECCION DEL TIPO DE REGLAJES DE LA TRANSMISION",
          "SELECTION OF THE TYPE OF ADJUSTMENTS OF THE TRANSMISSION"),
    TEXTO(titulo_seleccion_mapa_motor,
          "SELECCION DEL MAPA MOTOR",
          "SELECTION OF THE MAP ENGINE"),
    TEXTO(boton_mapa_motor_conservador,
          "Mapa Motor\nConservador",
          "Map Engine\nConservative"),
    TEXTO(boton_mapa_motor_equilibrado,
          "Mapa Motor\nEquilibrado",
          "Map Engine\nBalanced"),
    TEXTO(boton_mapa_motor_agresivo,
          "Mapa Motor\nAgresivo",
          "Map Engine\nAggressive"),
    TEXTO(boton_reglajes_transmision_rectas,
          "Reglajes Transmisión\nRectas",
          "A. Transmission\nStraight"),
    TEXTO(boton_reglajes_transmision_equilibrado,
          "Reglajes Transmisión\nEquilibrado",
          "A. Transmission\nBalanced"),
    TEXTO(boton_reglajes_transmision_curvas,
          "Reglajes Transmisión\nCurvas",
          "A. Transmission\nCurves"),
    TEXTO(boton_estrategia,
          "Estrategia",
          "Strategy"),
    TEXTO(boton_neumaticos_super_blandos,
          "Súper Blandos\n\nMás rápidos\nMenor duración",
          "Super Soft\n\nMore fast\nLess duration"),
    TEXTO(boton_neumaticos_blandos,
          "Blandos\n\nRápidos\nAlgo más de duración",
          "Soft\n\nFast\nLess duration"),
    TEXTO(boton_neumaticos_medios,
          "Medios\n\n\nRendimiento Standard",
          "Medium\n\n\nStandard performance"),
    TEXTO(boton_neumaticos_duros,
          "Duros\n\nMas lentos\nMayor duración",
          "Hard\n\nMore slow\nMore duration"),
    TEXTO(boton_neumaticos_lluvia_intermedios,
          "Lluvia Intermedios\n\nAgarre en lluvia y seco\nMayor desgaste en seco",
          "Intermediate\n\nGrip in rain and dry\nMost wear in dry"),
    TEXTO(boton_neumaticos_lluvia_extrema,
          "Lluvia extrema\n\nAgarre solo en lluvia\nMucho desgaste en seco",
          "Wet\n\nGrip only in rain\nMuch wear in dry"),
    TEXTO(titulo_mapa_motor,
          "CONDUCCION: ",
          "DRIVING: "),
    TEXTO(titulo_reglajes,
          "TRANSMISION: ",
          "A. TRANSMISSION: "),
    TEXTO(info_mapa_motor_conservador,
          "Conservador",
          "Conservative"),
    TEXTO(info_mapa_motor_equilibrado,
          "Equilibrado",
          "Balanced"),
    TEXTO(info_mapa_motor_agresivo,
          "Agresivo",
          "Aggressive"),
    TEXTO(info_reglajes_transmision_rectas,
          "Rectas",
          "Straight"),
    TEXTO(info_reglajes_transmision_equilibrado,
          "Equilibrado",
          "Balanced"),
    TEXTO(info_reglajes_transmision_curvas,
          "Curvas",
          "Curves"),
    TEXTO(info_condiciones_climaticas_actuales,
          "Condiciones\nactuales",
          "Current\nconditions"),
    TEXTO(info_condiciones_climaticas_futuras,
          "En",
          "In"),
    TEXTO(info_neumaticos_super_blandos,
          "Súper\nBlandos",
          "Super\nSoft"),
    TEXTO(info_neumaticos_blandos,
          "Blandos",
          "Soft"),
    TEXTO(info_neumaticos_medios,
          "Medios",
          "Medium"),
    TEXTO(info_neumaticos_duros,
          "Duros",
          "Hard"),
    TEXTO(info_neumaticos_lluvia_intermedios,
          "Lluvia\nIntermedios",
          "Intermediate"),
    TEXTO(info_neumaticos_lluvia_extrema,
          "Lluvia\nExtrema",
          "Wet"),
    TEXTO(boton_aceptar,
          "Aceptar",
          "Accept"),
    // ---- Options, race message, statistics, GP summary, loading label, pause menu ----
    TEXTO(posicion,
          "Posición",
          "Position"),
    TEXTO(vueltas,
          "vueltas",
          "laps"),
    TEXTO(dificultad_normal,
          "Dificultad normal",
          "Normal difficulty"),
    TEXTO(dificultad_dificil,
          "Dificultad difícil",
          "Hard difficulty"),
    TEXTO(derrape_fuera_pista_activado,
          "Derrape fuera de pista activado",
          "Drift activated out of track"),
    TEXTO(derrape_fuera_pista_desactivado,
          "Derrape fuera de pista desactivado",
          "Drift deactivated out of track"),
    TEXTO(clasificacion_carrera,
          "Carrera de clasificación",
          "Classification race"),
    TEXTO(clasificacion_aleatoria,
          "Posición aleatoria",
          "Random position"),
    TEXTO(ultima_vuelta,
          "Ultima vuelta!!",
          "Last lap!!"),
    TEXTO(carreras_disputadas,
          "Carreras Disputadas:",
          "Races:"),
    TEXTO(campeonatos_ganados,
          "Campeonatos Ganados:",
          "Championships won:"),
    TEXTO(grandes_premios_ganados,
          "Carreras Ganadas:",
          "Races won:"),
    TEXTO(segundos_puestos,
          "Segundos Puestos:",
          "Second places:"),
    TEXTO(terceros_puestos,
          "Terceros Puestos:",
          "Third places:"),
    TEXTO(abandonos,
          "Abandonos:",
          "Race retirements:"),
    TEXTO(total_puntos_conseguidos,
          "Puntos totales:",
          "Total points:"),
    TEXTO(media_puntos_carrera,
          "Promedio puntos por carrera:",
          "Career average points:"),
    TEXTO(categoria_piloto,
          "Valoración del Piloto:",
          "Pilot Rating:"),
    TEXTO(informacion_estadisticas,
          "Promedio puntos por carrera = Puntos totales/Nº Carreras\nValoración del Piloto = Promedio puntos por carrera / 2.5",
          "Career average points = Total points/Races\nPilot Rating = Career average points / 2.5"),
    TEXTO(cargando,
          "Cargando...",
          "Loading..."),
    TEXTO(dinero_ganado,
          "Dinero ganado",
          "Money won"),
    TEXTO(dinero_total,
          "Dinero total",
          "Total money"),
    TEXTO(puntos_conseguidos,
          "Puntos conseguidos",
          "Points won"),
    TEXTO(restaurar_configuracion,
          "Restaurar",
          "Restore"),
    TEXTO(ayuda_direccion,
          "Asistencia en la \ndireccion",
          "Steering Assist"),
    // ---- Scene help texts and messages ----
    TEXTO(informacion_escena_configuracion_monoplaza,
          "Consigue fondos participando en los grandes premios\ny realiza mejoras en tu monoplaza."
          "\n\nHay 25 mejoras posibles que haran aumentar\nel rendimiento del coche.",
          "Get funds participating in the Grand Prix\nand performs improvements in your car.\n\nThere are 25 possible improvements that will increase\nthe performance of the car."),
    TEXTO(informacion_escena_configuracion_parrilla,
          "Aqui puede editar los nombres de \nlos pilotos de la IA.\nTambién seleccionar el color de sus monoplazas.\n\n"
          "Recuerda que estan ordenados de\nmejor a peor piloto",
          "Here you can edit the names of\nthe pilots of the IA.\nAlso select the color of their cars.\n\n Recalls that are sorted from best\n to worst pilot."),
    TEXTO(informacion_escena_introducir_nombre_sesion,
          "Introduce el nombre de tu piloto.\n\nEste es el que aparecerá\nen el listado de la clasificación",
          "Enter the name of your pilot.\n\n This is the one that will appear\n in the listing of the classification"),
    TEXTO(informacion_escena_listado_clasificacion,
          "Esta es la clasificación\ndel Campeonato del mundo en el que estas\nparticipando actualmente.",
          "This is the classification\n of the Championship of the world in which\nyou are currently participating."),
    TEXTO(informacion_escena_logros_y_estadisticas,
          "Aquí se muestran tus estadísticas.\n\nCuantas más carreras ganes,\nmejor sera la valoración de tu piloto.",
          "Here is a list of all your statistics.\n\n The more races you win, \nthe better the valuation of your pilot."),
    TEXTO(informacion_escena_resumen_gp,
          "Este es un resumen del gran premio\n que acabas de terminar.\n\nConseguirás mucho mas dinero para mejoras\n y reparaciones si terminas entre\nlos tres primeros.",
          "This is a summary of the Grand Prix\n that you just completed.\n\n You get more money for improvements\n and repairs if you end up between\n the first three."),
    TEXTO(informacion_escena_menu_circuitos,
          "Selecciona un circuito para entrenar.\n\nPrueba diferentes tipos de neumáticos\npara ir comprobando su rendimiento y durabilidad\nen cada vuelta."
          "\n\nEl rendimiento y desgaste del neumático\nen estos entrenamientos, esta configurado igual\n que en las carreras de 10 vueltas\ndel campeonato del mundo",
          "Select a circuit to train.\n\n Test different types of tires to go checking\n their performance and durability in each round.\n The performance and tire wear in these trainings,\n this configured the same as in the careers of\n 10 laps of the championship of the world."),
    TEXTO(informacion_escena_precarga,
          "Aquí debes seleccionar el número de vueltas del\nGran Premio.\n\nTen en cuenta que el rendimiento y desgaste\nde los neumáticos y gasolina en 20 vueltas,\nesta configurado para que sea la mitad,\nque en una carrera de 10 vueltas",
          "Here you have to select the number of turns of\n the Grand Prix.\n\n Keep in mind that the performance and wear\n of the tires and gasoline in 20 laps,\nthis configured to make it half that in a\n race 10 laps."),
    TEXTO(informacion_dinero_insuficiente,
          "Dinero insuficiente\n\nConsigue más dinero compitiendo\nen el Campeonato del Mundo",
          "Not enough money.\n\n Get more money competing\n in the World Championship"),
    TEXTO(mensaje_final_campeonato_ganado,
          "¡¡Enhorabuena!! Eres el ganador del \ncampeonato mundial de automovilismo",
          "Congratulations!! You are the winner of \nthe world championship"),
    TEXTO(mensaje_final_campeonato_no_ganado,
          "Lo sentimos. No has ganado el campeonato.\nInténtalo de nuevo",
          "We are sorry. You have not won the championship. \nTry again"),
    TEXTO(info_ver_video_mantenimiento,
          "Vea un Video y obtenga\nel mantenimiento gratis",
          "Watch a Video and get\nthe free maintenance"),
    TEXTO(info_ver_video_mas_potencia,
          "Vea un Video y aumente la potencia del motor\nen un 5% para esta carrera",
          "Watch a video and increase the engine power\nby 5% for this race"),
};
// clang-format on

#undef TEXTO

// Stops the build when the number of rows differs from numero_textos, for example when a text is
// declared and counted but has no row. Such a text would have an empty table and string and leave
// a blank label. The groups add up to 10 + 35 + 31 + 34 + 25 + 13 = 148 rows. Only the number is
// compared, so one text listed twice and another left out would still pass.
static_assert(std::size(kTextos) == TextoJuego::numero_textos);

// Index of the language the plain strings now hold. It has to change together with them, so only
// Construir() and EstablecerIdioma() write it. Its constant initial value is in place before any
// code runs.
int idioma_actual = 0;

// Fills every table from the literals, then copies the Spanish entry into the plain string. The
// table has to come first, since the string is taken from it. kTextos is constexpr and holds only
// addresses and literals, so it can be walked during static initialisation. Running this again is
// harmless to the tables, which get the same contents, but it puts every plain string back to
// Spanish.
void Construir() {
    for (const TextoJuego::Entrada& t : kTextos) {
        *t.tabla = {t.espanol, t.ingles};
        *t.actual = (*t.tabla)[0];
    }
    // Needed for the repeated call: if English was active, the strings are Spanish again by now
    // and the index has to say so.
    idioma_actual = 0;
}

// The texts are ready before any scene runs; Inicializar() builds them again.
[[maybe_unused]] const bool kConstruida = (Construir(), true);

}  // namespace

// Resets as well as builds: the language goes back to Spanish whatever was chosen before. Code
// that restores a saved language has to call this first and EstablecerIdioma() afterwards; in the
// other order the choice is lost.
void TextoJuego::Inicializar() { Construir(); }

// Switches all the texts to another language by overwriting the plain strings in place. Their
// addresses do not change, so a pointer or reference from the Get methods stays valid and shows
// the new wording when read again. Copies do not follow, and a c_str() pointer taken earlier must
// not be kept. No screen is told of the change; labels already filled keep the old words until
// they are written again.
void TextoJuego::EstablecerIdioma(int indice_idioma) {
    // The check comes before the first write, so an unknown index changes neither the strings nor
    // idioma_actual. It also makes the cast further down valid: -1 turned into std::size_t would
    // be a huge index.
    if (indice_idioma < 0 || indice_idioma >= numero_idiomas) {
        eng::log::error("Language " + std::to_string(indice_idioma) +
                        " does not exist (0 Spanish, 1 English); the texts stay as they are");
        // The caller gets no result; it can compare GetIdiomaActual() with the index it asked for
        // to see whether the change took place.
        return;
    }
    // Each row copies its own entry. With index 1 boton_aceptar goes from "Aceptar" to "Accept".
    // The tables are only read, so switching back later loses nothing.
    for (const Entrada& t : kTextos) *t.actual = (*t.tabla)[static_cast<std::size_t>(indice_idioma)];
    // Set after the strings. There is no lock around the two steps, so reading texts on another
    // thread during a switch is not supported.
    idioma_actual = indice_idioma;
}

// Returns 0 for Spanish or 1 for English, and 0 until a change of language succeeds.
int TextoJuego::GetIdiomaActual() { return idioma_actual; }

// Turns a tyre number into the address of its short name, or nullptr when the number is outside 0
// to 5. The caller does not own the string and must test for null before reading it. Number 3, for
// instance, reads "Duros" in Spanish and "Hard" once the language is English.
const std::string* TextoJuego::GetInfoNeumaticos(int tipo_neumatico) {
    // The position in this array is the tyre number: 0 super soft, 1 soft, 2 medium, 3 hard, 4
    // intermediate rain, 5 extreme rain. Changing the order gives tyres the wrong names without
    // any compile error. The array holds addresses, not copies, so it is built once and still
    // yields the current language after every switch.
    static const std::array<const std::string*, 6> kNombres{&info_neumaticos_super_blandos,
                                                            &info_neumaticos_blandos,
                                                            &info_neumaticos_medios,
                                                            &info_neumaticos_duros,
                                                            &info_neumaticos_lluvia_intermedios,
                                                            &info_neumaticos_lluvia_extrema};
    // The limit follows the size of the array. The size is cast to int because comparing a signed
    // with an unsigned value would turn a negative number into a large one. Here 5 is the last
    // valid number and 6 gives nullptr.
    if (tipo_neumatico < 0 || tipo_neumatico >= static_cast<int>(kNombres.size())) return nullptr;
    return kNombres[static_cast<std::size_t>(tipo_neumatico)];
}

// Same contract as GetInfoNeumaticos(): a borrowed address that follows the language, or nullptr.
// The valid numbers are 0 conservative, 1 balanced and 2 aggressive.
const std::string* TextoJuego::GetInfoMapaMotor(int tipo_mapa_motor) {
    static const std::array<const std::string*, 3> kNombres{
        &info_mapa_motor_conservador, &info_mapa_motor_equilibrado, &info_mapa_motor_agresivo};
    // Answers an unknown map with nullptr and logs nothing, unlike EstablecerIdioma(), so
    // reporting the bad number is left to the caller.
    if (tipo_mapa_motor < 0 || tipo_mapa_motor >= static_cast<int>(kNombres.size())) return nullptr;
    return kNombres[static_cast<std::size_t>(tipo_mapa_motor)];
}

// Transmission settings by number: 0 for straights, 1 for balanced, 2 for curves; other numbers
// give nullptr. Number 1 reads the same as engine map 1 but points to a different string, so
// compare numbers, not addresses or words, to tell the settings apart.
const std::string* TextoJuego::GetInfoReglajesTransmision(int tipo_reglajes) {
    // The order has to match the numbers used by the callers, as in the two arrays above.
    static const std::array<const std::string*, 3> kNombres{&info_reglajes_transmision_rectas,
                                                            &info_reglajes_transmision_equilibrado,
                                                            &info_reglajes_transmision_curvas};
    if (tipo_reglajes < 0 || tipo_reglajes >= static_cast<int>(kNombres.size())) return nullptr;
    return kNombres[static_cast<std::size_t>(tipo_reglajes)];
}

// Returns a reference, because both values of the argument have a message and there is no failing
// case. It refers to the static string itself: keep the reference and it follows the language,
// copy it and the wording is fixed.
const std::string& TextoJuego::GetMensajeFinalCampeonato(bool campeonato_ganado) {
    return campeonato_ganado ? mensaje_final_campeonato_ganado : mensaje_final_campeonato_no_ganado;
}

// Gives a view of the whole table in row order without copying it; it stays valid for the life of
// the program. The rows are const, but the strings and tables they point to are the live ones and
// can be written through those pointers. A write to a plain string lasts only until the next
// EstablecerIdioma() or Inicializar().
std::span<const TextoJuego::Entrada> TextoJuego::Textos() { return kTextos; }
