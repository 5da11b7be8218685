/*
 * Holds the interface wording as pairs of public static members, one string in use and one table
 * with both languages. Text flows one way: the two literals of an Entrada fill its Tabla, a
 * language switch assigns one element of that Tabla to the current string, and readers take the
 * current string directly or through the index lookups. Textos() exposes the pairs by pointer, so
 * code can walk them without naming them. The state is shared by the whole program and no lock is
 * declared, so a switch or rebuild must not overlap a read on another thread.
 */
#pragma once
// The on-screen texts that depend on the language. Each text has its current
// string (`cargando`), which every reader uses, and its two-language table
// (`array_cargando`: element 0 Spanish, 1 English). EstablecerIdioma switches
// every current string at once; labels already filled keep what they were
// given until their filler runs again.
//
// Static only. The strings are built from one data table (TextoJuego.cpp) when
// the program starts, in Spanish; Inicializar() builds them again.
#include <array>
#include <span>
#include <string>
#include <string_view>

// The current strings are public and writable, so an assignment from outside lasts only until the
// next valid EstablecerIdioma or Inicializar call puts the table's wording back. C++ leaves the
// initialisation order between source files open, so a static object defined in another file must
// not read a text in its constructor: the strings may not be built yet. A reference to a current
// string sees the new wording after a switch, while a copy keeps the old.
class TextoJuego {
public:
    using Tabla = std::array<std::string, 2>;

    // Must agree with the size written out in Tabla and with the two literals in Entrada. A third
    // language needs all of these changed together, as well as the range that EstablecerIdioma
    // accepts.
    static constexpr int numero_idiomas = 2;  // 0 Spanish, 1 English
    // Equals the number of string and table pairs declared below, section by section: 10 + 35 + 31
    // + 34 + 25 + 13 = 148. Adding a text means declaring both members and raising this to 149, or
    // the count no longer matches.
    static constexpr int numero_textos = 148;

    // Builds every table and sets every current text to Spanish.
    static void Inicializar();
    // Sets every current text to element `indice_idioma` of its table. An index
    // other than 0 or 1 changes nothing and is logged.
    static void EstablecerIdioma(int indice_idioma);
    // The language of the current texts: 0 Spanish, 1 English.
    static int GetIdiomaActual();

    // Lookups by index over the current texts; null outside the range.
    static const std::string* GetInfoNeumaticos(int tipo_neumatico);          // 0-5
    // The range is that of TipoMapaMotor, so an enum value has to be cast to int first. Index 2 is
    // `apretar` in the enum, while the texts use `agresivo` for the third map. An argument of 3 or
    // -1 gives null, so check the pointer before dereferencing it.
    static const std::string* GetInfoMapaMotor(int tipo_mapa_motor);          // 0-2
    // The range is that of TipoReglajesTransmision: 0 recta, 1 equilibrado, 2 curvas.
    // VariablesGlobales::Inicializar starts its gearbox selection at 1, which is inside the range.
    static const std::string* GetInfoReglajesTransmision(int tipo_reglajes);  // 0-2
    // Returns a reference because a bool has no out-of-range value, so there is no null case to
    // handle here. If the argument comes from VariablesGlobales::campeonato_ganado, read it before
    // ReiniciarCampeonato runs, since that call sets the flag to false and the win would be lost.
    static const std::string& GetMensajeFinalCampeonato(bool campeonato_ganado);

    // One text of the table: its name, current string and two-language table.
    struct Entrada {
        // A view that owns no characters, so the name it refers to must outlive the entry. It is
        // the dependable way to find a text: a position in the span follows the data table, and
        // the order of the members in this class does not guarantee the same order there.
        std::string_view nombre;
        // Points at the static member itself. The span hands out const entries, but that constness
        // covers the pointer and not the string, so writing through `actual` changes what every
        // reader of that text sees.
        std::string* actual;
        // Also writable through a const entry. A change made here does not show until the language
        // is next set, because readers use `actual` and not the table.
        Tabla* tabla;
        // Borrowed literal behind element 0 of the table. Inicializar() builds the tables again
        // from this data, so a lasting change of wording belongs in the literal and not in the
        // table or the current string.
        const char* espanol;
        // Borrowed literal behind element 1. The two literals stand side by side in one entry, so
        // a text cannot be given a Spanish wording without its English counterpart being in view.
        const char* ingles;
    };
    // Every text, in table order.
    static std::span<const Entrada> Textos();

    // ---- Menu and shared buttons ----
    static std::string boton_nuevo_mundial;
    // The pattern for every pair below: EstablecerIdioma(1) copies element 1 of this table into
    // boton_nuevo_mundial, EstablecerIdioma(0) copies element 0, and EstablecerIdioma(2) leaves
    // the string as it was.
    static Tabla array_boton_nuevo_mundial;
    static std::string boton_continuar_mundial;
    static Tabla array_boton_continuar_mundial;
    static std::string boton_clasificacion_mundial;
    static Tabla array_boton_clasificacion_mundial;
    static std::string boton_vuelta_rapida;
    static Tabla array_boton_vuelta_rapida;
    static std::string boton_continuar;
    static Tabla array_boton_continuar;
    static std::string boton_finalizar_vuelta_rapida;
    static Tabla array_boton_finalizar_vuelta_rapida;
    static std::string boton_menu_principal;
    static Tabla array_boton_menu_principal;
    static std::string boton_abandonar;
    static Tabla array_boton_abandonar;
    static std::string boton_guardar_configuracion;
    static Tabla array_boton_guardar_configuracion;
    static std::string boton_configuracion_coche;
    static Tabla array_boton_configuracion_coche;
    // ---- Garage (car settings scene) ----
    static std::string boton_mejoras_motor;
    // The five upgrade buttons follow TipoMejoraCoche: motor 0, transmision 1, neumaticos 2,
    // suspension 3, aerodinamica 4. Keep that order if a button is added or moved, since the
    // titles and descriptions further down are grouped the same way.
    static Tabla array_boton_mejoras_motor;
    static std::string boton_mejoras_transmision;
    static Tabla array_boton_mejoras_transmision;
    static std::string boton_mejoras_neumaticos;
    static Tabla array_boton_mejoras_neumaticos;
    static std::string boton_mejoras_suspension;
    static Tabla array_boton_mejoras_suspension;
    static std::string boton_mejoras_aerodinamica;
    static Tabla array_boton_mejoras_aerodinamica;
    // Not one of the upgrade trees, so it has no TipoMejoraCoche value. Its counterpart is
    // `mantenimiento`, value 0 of TipoPanelConfiguracionCoche.
    static std::string boton_mantenimiento;
    static Tabla array_boton_mantenimiento;
    // From here the texts are grouped by garage panel: gearbox, suspension, brakes and
    // aerodynamics, which are panels 1 to 4 of TipoPanelConfiguracionCoche, and then maintenance,
    // which is panel 0. The place of a group here is therefore not its panel number.
    static std::string info_reglajes_caja_cambios;
    static Tabla array_info_reglajes_caja_cambios;
    static std::string info_cambio_de_marcha;
    static Tabla array_info_cambio_de_marcha;
    static std::string info_ajustes_suspension;
    static Tabla array_info_ajustes_suspension;
    // Six separate texts cover three settings, each with the front before the rear. Wording shared
    // by a front and rear pair has to be edited in both, in both languages.
    static std::string info_altura_suspension_delantera;
    static Tabla array_info_altura_suspension_delantera;
    static std::string info_altura_suspension_trasera;
    static Tabla array_info_altura_suspension_trasera;
    static std::string info_dureza_suspension_delantera;
    static Tabla array_info_dureza_suspension_delantera;
    static std::string info_dureza_suspension_trasera;
    static Tabla array_info_dureza_suspension_trasera;
    static std::string info_angulo_caida_suspension_delantera;
    static Tabla array_info_angulo_caida_suspension_delantera;
    static std::string info_angulo_caida_suspension_trasera;
    static Tabla array_info_angulo_caida_suspension_trasera;
    static std::string info_ajustes_frenos;
    static Tabla array_info_ajustes_frenos;
    static std::string info_presion_frenos_delanteros;
    static Tabla array_info_presion_frenos_delanteros;
    static std::string info_presion_frenos_traseros;
    static Tabla array_info_presion_frenos_traseros;
    static std::string info_presion_general_frenos;
    static Tabla array_info_presion_general_frenos;
    static std::string info_ajustes_aerodinamica;
    static Tabla array_info_ajustes_aerodinamica;
    static std::string info_ajuste_aleron_delantero;
    static Tabla array_info_ajuste_aleron_delantero;
    static std::string info_ajuste_aleron_trasero;
    static Tabla array_info_ajuste_aleron_trasero;
    static std::string info_altura_aleron_delantero;
    static Tabla array_info_altura_aleron_delantero;
    static std::string info_altura_aleron_trasero;
    static Tabla array_info_altura_aleron_trasero;
    static std::string info_mantenimiento_del_vehiculo;
    static Tabla array_info_mantenimiento_del_vehiculo;
    // Kept apart from info_mantenimiento_del_vehiculo above; neither is built from the other, so a
    // change in one does not reach the other.
    static std::string info_detallada_mantenimiento_del_vehiculo;
    static Tabla array_info_detallada_mantenimiento_del_vehiculo;
    static std::string info_estado_motor;
    static Tabla array_info_estado_motor;
    static std::string info_estado_suspension;
    static Tabla array_info_estado_suspension;
    static std::string info_estado_frenos;
    static Tabla array_info_estado_frenos;
    static std::string info_estado_carroceria;
    static Tabla array_info_estado_carroceria;
    static std::string info_estado_aceite;
    static Tabla array_info_estado_aceite;
    // This label and the next three follow the row order of the car figures in
    // VariablesGlobales.cpp: top speed 0, acceleration 1, grip 2, braking 3. They are wording
    // only; the player's values live in VariablesGlobales as floats with similar names, such as
    // velocidad_maxima_coche.
    static std::string velocidad_maxima;
    static Tabla array_velocidad_maxima;
    static std::string aceleracion;
    static Tabla array_aceleracion;
    static std::string agarre;
    static Tabla array_agarre;
    static std::string frenos;
    static Tabla array_frenos;
    // ---- Upgrade scenes ----
    static std::string titulo_mejora_motor_0;
    // Five trees with five titles each make 25 pairs, numbered 0 to 4 within a tree. Counting from
    // 0 in this group, a title stands at tree * 5 + suffix: titulo_mejora_neumaticos_3 is tree 2,
    // so 2 * 5 + 3 = 13.
    static Tabla array_titulo_mejora_motor_0;
    static std::string titulo_mejora_motor_1;
    static Tabla array_titulo_mejora_motor_1;
    static std::string titulo_mejora_motor_2;
    static Tabla array_titulo_mejora_motor_2;
    static std::string titulo_mejora_motor_3;
    static Tabla array_titulo_mejora_motor_3;
    static std::string titulo_mejora_motor_4;
    static Tabla array_titulo_mejora_motor_4;
    static std::string titulo_mejora_transmision_0;
    static Tabla array_titulo_mejora_transmision_0;
    static std::string titulo_mejora_transmision_1;
    static Tabla array_titulo_mejora_transmision_1;
    static std::string titulo_mejora_transmision_2;
    static Tabla array_titulo_mejora_transmision_2;
    static std::string titulo_mejora_transmision_3;
    static Tabla array_titulo_mejora_transmision_3;
    static std::string titulo_mejora_transmision_4;
    static Tabla array_titulo_mejora_transmision_4;
    static std::string titulo_mejora_neumaticos_0;
    static Tabla array_titulo_mejora_neumaticos_0;
    static std::string titulo_mejora_neumaticos_1;
    static Tabla array_titulo_mejora_neumaticos_1;
    static std::string titulo_mejora_neumaticos_2;
    static Tabla array_titulo_mejora_neumaticos_2;
    static std::string titulo_mejora_neumaticos_3;
    static Tabla array_titulo_mejora_neumaticos_3;
    static std::string titulo_mejora_neumaticos_4;
    static Tabla array_titulo_mejora_neumaticos_4;
    static std::string titulo_mejora_suspension_0;
    static Tabla array_titulo_mejora_suspension_0;
    static std::string titulo_mejora_suspension_1;
    static Tabla array_titulo_mejora_suspension_1;
    static std::string titulo_mejora_suspension_2;
    static Tabla array_titulo_mejora_suspension_2;
    static std::string titulo_mejora_suspension_3;
    static Tabla array_titulo_mejora_suspension_3;
    static std::string titulo_mejora_suspension_4;
    static Tabla array_titulo_mejora_suspension_4;
    static std::string titulo_mejora_aerodinamica_0;
    static Tabla array_titulo_mejora_aerodinamica_0;
    static std::string titulo_mejora_aerodinamica_1;
    static Tabla array_titulo_mejora_aerodinamica_1;
    static std::string titulo_mejora_aerodinamica_2;
    static Tabla array_titulo_mejora_aerodinamica_2;
    static std::string titulo_mejora_aerodinamica_3;
    static Tabla array_titulo_mejora_aerodinamica_3;
    static std::string titulo_mejora_aerodinamica_4;
    static Tabla array_titulo_mejora_aerodinamica_4;
    // Descriptions exist once per tree, not once per title, so one wording has to fit all five
    // titles of its tree.
    static std::string descripcion_mejora_motor;
    static Tabla array_descripcion_mejora_motor;
    static std::string descripcion_mejora_transmision;
    static Tabla array_descripcion_mejora_transmision;
    static std::string descripcion_mejora_neumaticos;
    static Tabla array_descripcion_mejora_neumaticos;
    static std::string descripcion_mejora_suspension;
    static Tabla array_descripcion_mejora_suspension;
    static std::string descripcion_mejora_aerodinamica;
    static Tabla array_descripcion_mejora_aerodinamica;
    // A single text with no tree in its name. Wording it differently for one tree would take a new
    // pair and a higher numero_textos.
    static std::string texto_boton_aplicar_mejora;
    static Tabla array_texto_boton_aplicar_mejora;
    // ---- Strategy panels and race display ----
    static std::string titulo_configuracion_seleccionada;
    static Tabla array_titulo_configuracion_selecciona;
    static std::string titulo_seleccion_neumaticos_proxima_parada;
    static Tabla array_titulo_seleccion_neumaticos_proxima_parada;
    static std::string titulo_seleccion_reglajes_transmision;
    static Tabla array_titulo_seleccion_reglajes_transmision;
    static std::string titulo_seleccion_mapa_motor;
    static Tabla array_titulo_seleccion_mapa_motor;
    // The three map buttons run in TipoMapaMotor order, 0 to 2. Each also has an info text further
    // down, so renaming a map means editing both pairs.
    static std::string boton_mapa_motor_conservador;
    static Tabla array_boton_mapa_motor_conservador;
    static std::string boton_mapa_motor_equilibrado;
    static Tabla array_boton_mapa_motor_equilibrado;
    static std::string boton_mapa_motor_agresivo;
    static Tabla array_boton_mapa_motor_agresivo;
    // Same arrangement for the gearbox, in TipoReglajesTransmision order. The enum says `recta`
    // where the texts say `rectas`, so a search for one exact name will not find both.
    static std::string boton_reglajes_transmision_rectas;
    static Tabla array_boton_reglajes_transmision_rectas;
    static std::string boton_reglajes_transmision_equilibrado;
    static Tabla array_boton_reglajes_transmision_equilibrado;
    static std::string boton_reglajes_transmision_curvas;
    static Tabla array_boton_reglajes_transmision_curvas;
    static std::string boton_estrategia;
    static Tabla array_boton_estrategia;
    // The six compounds run in TipoNeumatico order, from super_blandos 0 to lluvia_extrema 5; the
    // last two are for rain.
    static std::string boton_neumaticos_super_blandos;
    static Tabla array_boton_neumaticos_super_blandos;
    static std::string boton_neumaticos_blandos;
    static Tabla array_boton_neumaticos_blandos;
    static std::string boton_neumaticos_medios;
    static Tabla array_boton_neumaticos_medios;
    static std::string boton_neumaticos_duros;
    static Tabla array_boton_neumaticos_duros;
    static std::string boton_neumaticos_lluvia_intermedios;
    static Tabla array_boton_neumaticos_lluvia_intermedios;
    static std::string boton_neumaticos_lluvia_extrema;
    static Tabla array_boton_neumaticos_lluvia_extrema;
    // Separate from titulo_seleccion_mapa_motor above: changing one leaves the other as it is.
    static std::string titulo_mapa_motor;
    static Tabla array_titulo_mapa_motor;
    static std::string titulo_reglajes;
    static Tabla array_titulo_reglajes;
    static std::string info_mapa_motor_conservador;
    static Tabla array_info_mapa_motor_conservador;
    static std::string info_mapa_motor_equilibrado;
    static Tabla array_info_mapa_motor_equilibrado;
    static std::string info_mapa_motor_agresivo;
    static Tabla array_info_mapa_motor_agresivo;
    static std::string info_reglajes_transmision_rectas;
    static Tabla array_info_reglajes_transmision_rectas;
    static std::string info_reglajes_transmision_equilibrado;
    static Tabla array_info_reglajes_transmision_equilibrado;
    static std::string info_reglajes_transmision_curvas;
    static Tabla array_info_reglajes_transmision_curvas;
    static std::string info_condiciones_climaticas_actuales;
    static Tabla array_info_condiciones_climaticas_actuales;
    static std::string info_condiciones_climaticas_futuras;
    static Tabla array_info_condiciones_climaticas_futuras;
    // The info texts repeat the compound order of the buttons, which is also the 0-5 range of
    // GetInfoNeumaticos. By TipoNeumatico, 3 is duros and 5 is lluvia_extrema, while 6 is past the
    // end and gives null.
    static std::string info_neumaticos_super_blandos;
    static Tabla array_info_neumaticos_super_blandos;
    static std::string info_neumaticos_blandos;
    static Tabla array_info_neumaticos_blandos;
    static std::string info_neumaticos_medios;
    static Tabla array_info_neumaticos_medios;
    static std::string info_neumaticos_duros;
    static Tabla array_info_neumaticos_duros;
    static std::string info_neumaticos_lluvia_intermedios;
    static Tabla array_info_neumaticos_lluvia_intermedios;
    static std::string info_neumaticos_lluvia_extrema;
    static Tabla array_info_neumaticos_lluvia_extrema;
    static std::string boton_aceptar;
    static Tabla array_boton_aceptar;
    // ---- Options, race message, statistics, GP summary, loading label, pause menu ----
    static std::string posicion;
    static Tabla array_posicion;
    static std::string vueltas;
    static Tabla array_vueltas;
    // Each state of this option has its own complete text. A label showing it must be filled again
    // when the option changes, not only when the language does.
    static std::string dificultad_normal;
    static Tabla array_dificultad_normal;
    static std::string dificultad_dificil;
    static Tabla array_dificultad_dificil;
    // The same scheme as the difficulty: one text for on and one for off, so the reader chooses
    // between two strings.
    static std::string derrape_fuera_pista_activado;
    static Tabla array_derrape_fuera_pista_activado;
    static std::string derrape_fuera_pista_desactivado;
    static Tabla array_derrape_fuera_pista_desactivado;
    static std::string clasificacion_carrera;
    static Tabla array_clasificacion_carrera;
    static std::string clasificacion_aleatoria;
    static Tabla array_clasificacion_aleatoria;
    static std::string ultima_vuelta;
    static Tabla array_ultima_vuelta;
    static std::string carreras_disputadas;
    static Tabla array_carreras_disputadas;
    static std::string campeonatos_ganados;
    static Tabla array_campeonatos_ganados;
    static std::string grandes_premios_ganados;
    static Tabla array_grandes_premios_ganados;
    static std::string segundos_puestos;
    static Tabla array_segundos_puestos;
    static std::string terceros_puestos;
    static Tabla array_terceros_puestos;
    static std::string abandonos;
    static Tabla array_abandonos;
    static std::string total_puntos_conseguidos;
    static Tabla array_total_puntos_conseguidos;
    static std::string media_puntos_carrera;
    static Tabla array_media_puntos_carrera;
    static std::string categoria_piloto;
    static Tabla array_categoria_piloto;
    static std::string informacion_estadisticas;
    static Tabla array_informacion_estadisticas;
    static std::string cargando;
    static Tabla array_cargando;
    static std::string dinero_ganado;
    static Tabla array_dinero_ganado;
    static std::string dinero_total;
    static Tabla array_dinero_total;
    static std::string puntos_conseguidos;
    static Tabla array_puntos_conseguidos;
    static std::string restaurar_configuracion;
    static Tabla array_restaurar_configuracion;
    static std::string ayuda_direccion;
    static Tabla array_ayuda_direccion;
    // ---- Scene help texts and messages ----
    static std::string informacion_escena_configuracion_monoplaza;
    static Tabla array_informacion_escena_configuracion_monoplaza;
    static std::string informacion_escena_configuracion_parrilla;
    static Tabla array_informacion_escena_configuracion_parrilla;
    static std::string informacion_escena_introducir_nombre_sesion;
    static Tabla array_informacion_escena_introducir_nombre_sesion;
    static std::string informacion_escena_listado_clasificacion;
    static Tabla array_informacion_escena_listado_clasificacion;
    static std::string informacion_escena_logros_y_estadisticas;
    static Tabla array_informacion_escena_logros_y_estadisticas;
    static std::string informacion_escena_resumen_gp;
    static Tabla array_informacion_escena_resumen_gp;
    static std::string informacion_escena_menu_circuitos;
    static Tabla array_informacion_escena_menu_circuitos;
    static std::string informacion_escena_precarga;
    static Tabla array_informacion_escena_precarga;
    static std::string informacion_dinero_insuficiente;
    static Tabla array_informacion_dinero_insuficiente;
    // Both outcomes are held at all times, and a language switch updates both, so the choice
    // between them can wait until the message is shown.
    static std::string mensaje_final_campeonato_ganado;
    static Tabla array_mensaje_final_campeonato_ganado;
    static std::string mensaje_final_campeonato_no_ganado;
    static Tabla array_mensaje_final_campeonato_no_ganado;
    static std::string info_ver_video_mantenimiento;
    static Tabla array_info_ver_video_mantenimiento;
    static std::string info_ver_video_mas_potencia;
    static Tabla array_info_ver_video_mas_potencia;
};
