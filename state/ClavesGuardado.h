#pragma once
// Every key of the saved career data, with its default where the key has one
// fixed default. A key is a literal, optionally followed by a decimal index and
// then by a second literal and a second index, with nothing between them:
// Clave("AjustesSuspension_", 3, "Coche", 1) is "AjustesSuspension_3Coche1".
//
// Types: ints are 32-bit flags and counters, the garage settings and
// maintenance are whole numbers stored as floats, names are strings. Each key
// is always written and read with its one type.
#include <cstdint>
#include <string>
#include <string_view>

class ClavesGuardado {
public:
    static std::string Clave(std::string_view literal, int indice);
    static std::string Clave(std::string_view literal, int indice, std::string_view literal2, int indice2);

    // ---- championship and career (ints) ----
    static constexpr std::string_view estado_mundial = "Estado_Mundial";  // 0 none, 1 running, 2 finished
    static constexpr std::string_view circuito_siguiente_mundial = "CircuitoSiguienteMundial";
    // "PUNTUACION_PLAYER_" + d + "_CIRCUITO_" + j: points of car d (0-11) at circuit j (0-17).
    static constexpr std::string_view puntuacion_player = "PUNTUACION_PLAYER_";
    static constexpr std::string_view puntuacion_circuito = "_CIRCUITO_";
    static std::string PuntuacionPlayer(int indice_coche, int indice_circuito);
    static constexpr std::string_view puntos_totales_globales = "PuntosTotalesGlobales";
    static constexpr std::string_view carreras_disputadas = "CarrerasDisputadas";
    static constexpr std::string_view carreras_ganadas = "CarrerasGanadas";
    static constexpr std::string_view segundos_puestos = "SegundosPuestos";
    static constexpr std::string_view terceros_puestos = "TercerosPuestos";
    static constexpr std::string_view abandonos = "Abandonos";
    static constexpr std::string_view campeonatos_ganados = "CampeonatosGanados";

    // ---- player and money ----
    static constexpr std::string_view money = "Money";  // int
    static constexpr std::int32_t money_predeterminado = 50000;
    // String; each reader supplies its own default (see the two below).
    static constexpr std::string_view nombre_piloto = "NombrePiloto";
    static constexpr std::string_view nombre_piloto_vacio = "";       // podium, qualifying list
    static constexpr std::string_view nombre_piloto_guiones = "---";  // pilot-name scene, standings
    static constexpr std::string_view indice_icono_player = "IndiceIconoPlayer";  // int

    // ---- opponents, k = 1..11 ----
    static constexpr std::string_view nombre_piloto_ia = "NombrePilotoIA_";  // string
    static constexpr std::string_view color_coche_ia = "ColorCocheIA_";      // int 0-7
    static std::string NombrePilotoIA(int k);
    static std::string ColorCocheIA(int k);
    // Default name of opponent k (element k-1 of the default names); "" and a
    // log line for k outside 1-11.
    static std::string NombrePilotoIAPredeterminado(int k);
    // (k-1) mod 8: 0-7 for opponents 1-8, then 0, 1, 2 (never negative).
    static std::int32_t ColorCocheIAPredeterminado(int k);

    // ---- garage, per player car c = 0..2 ----
    static constexpr std::string_view coche_seleccionado = "CocheSeleccionado";             // int
    static constexpr std::string_view textura_carroceria = "TexturaCarroceriaPlayerCoche";  // + c, int
    static constexpr std::string_view coche = "Coche";  // between a setting's index and the car index
    static constexpr std::string_view velocidad_marcha = "Velocidad_Marcha_";         // i 0-5, float
    static constexpr std::string_view ajustes_suspension = "AjustesSuspension_";      // i 0-5, float
    static constexpr std::string_view ajustes_frenos = "AjustesFrenos_";              // i 0-2, float
    static constexpr std::string_view ajustes_aerodinamica = "AjustesAerodinamica_";  // i 0-3, float
    static constexpr std::string_view mantenimiento = "Mantenimiento_";               // i 0-4, float
    static constexpr float ajustes_predeterminado = 50;
    static constexpr float mantenimiento_predeterminado = 100;
    // Flags of the garage read-out, + c, ints written and never read.
    static constexpr std::string_view modificador_agarre_curva = "ModificadorAgarreCurvaCoche";
    static constexpr std::string_view modificador_aceleracion = "ModificadorAceleracionCoche";
    static constexpr std::string_view modificador_velocidad_maxima = "ModificadorVelocidadMaximaCoche";
    static constexpr std::string_view modificador_frenos = "ModificadorFrenosCoche";

    // ---- upgrades: tree literal + i (0-4) + "Coche" + c, ints; without the car
    // part the key of an older version (car 0 only) ----
    static constexpr std::string_view mejoras_motor = "MejorasMotorDesbloqueada";
    static constexpr std::string_view mejoras_transmision = "MejorasTransmisionDesbloqueada";
    static constexpr std::string_view mejoras_neumaticos = "MejorasNeumaticosDesbloqueada";
    static constexpr std::string_view mejoras_suspension = "MejorasSuspensionDesbloqueada";
    static constexpr std::string_view mejoras_aerodinamica = "MejorasAerodinamicaDesbloqueada";

    // ---- options ----
    static constexpr std::string_view dificultad = "Dificultad";  // int, 1 hard, 0 normal
    static constexpr std::int32_t dificultad_predeterminada = 1;
    static constexpr std::string_view derrape_fuera_pista = "DerrapeFueraPista";  // int, on when exactly 1
    static constexpr std::string_view control = "Control";                        // int, touch scheme 0-3
    // Floats whose default is the midpoint of the car's own bounds.
    static constexpr std::string_view sensibilidad_controles = "SensibilidadControles";
    static constexpr std::string_view ajustes_input_frenos = "AjustesInputFrenosNuevaVersion";
    static constexpr std::string_view ayuda_direccion = "AyudaDireccion";  // int 0 off, 1 on
    static constexpr std::int32_t ayuda_direccion_predeterminada = 1;

    // ---- language and theme ----
    static constexpr std::string_view idioma = "Idioma";                         // int, 0 Spanish, 1 English
    static constexpr std::string_view idioma_establecido = "IdiomaEstablecido";  // int, chosen when not 0
    // Theme colours 0-2: literal + index, floats.
    static constexpr std::string_view red_color_gui = "RedColor_GUI_";
    static constexpr std::string_view green_color_gui = "GreenColor_GUI_";
    static constexpr std::string_view blue_color_gui = "BlueColor_GUI_";
    static constexpr std::string_view alpha_color_gui = "AlphaColor_GUI_";
    static constexpr float color_gui_predeterminado = 0.316f;  // red, green and blue
    static constexpr float alpha_gui_predeterminado = 0.5f;

    // ---- garage bars, floats read once when the static state starts ----
    static constexpr std::string_view velocidad_maxima_coche = "VelocidadMaximaCoche";
    static constexpr std::string_view aceleracion_coche = "AceleracionCoche";
    static constexpr std::string_view agarre_coche = "AgarreCoche";
    static constexpr std::string_view frenada_coche = "FrenadaCoche";
    static constexpr float barra_predeterminada = 50;
};
