#pragma once
// The game state carried from one scene to the next, the circuit table, the
// player cars' base figures, and the accessors of most saved keys.
//
// Static only: the fields hold their initial values from program start and
// Inicializar() sets them again (and reads the four garage bars from the store)
// once the store is open; tests call it to start from a clean state. Nothing
// here is saved unless a setter says so.
//
// Saved accessors read or write Engine::current().store() at the moment they
// are called; none of them caches a value.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "state/TiposJuego.h"

// One row of the circuit table; the circuit index is the row number.
struct DatosCircuito {
    std::string_view escena;                  // circuit scene name
    std::string_view nombre;                  // display name, the same in both languages
    std::string_view etiqueta_clasificacion;  // column heading of the standings table
    float tiempo_base;                        // opponents' base qualifying lap, s
};

class VariablesGlobales {
public:
    // ---- game modes, compared by exact equality with modo_juego ----
    static constexpr std::string_view modo_campeonato_mundial = "WORLD_CHAMPIONSHIP";
    static constexpr std::string_view modo_clasificacion = "CLASIFICACION";
    static constexpr std::string_view modo_vuelta_rapida = "VUELTA_RAPIDA";

    static constexpr int numero_circuitos = 18;
    static constexpr int numero_pilotos_ia = 11;
    static constexpr int numero_coches_carrera = 12;  // the player (0) and the opponents (1-11)

    static constexpr std::array<DatosCircuito, numero_circuitos> tabla_circuitos{{
        {"CIRCUITO_AUSTRALIA", "Australia", "AUS", 68},
        {"CIRCUITO_MALASIA", "Malasia", "MAL", 93},
        {"CIRCUITO_CHINA", "China", "CHI", 70},
        {"CIRCUITO_CANADA", "Canada", "CAN", 58},
        {"CIRCUITO_SPAIN", "Spain", "ESP", 84},
        {"CIRCUITO_MONACO", "Monaco", "MON", 89},
        {"CIRCUITO_BAHRAIN", "Bahrain", "BAH", 105},
        {"CIRCUITO_TURQUIA", "Turquia", "TUR", 70},
        {"CIRCUITO_GRAN_BRETANA", "Gran Bretana", "GBR", 70},
        {"CIRCUITO_HUNGRIA", "Hungria", "HUN", 80},
        {"CIRCUITO_BELGICA", "Belgica", "BEL", 77},
        {"CIRCUITO_ITALIA", "Italia", "ITA", 51},
        {"CIRCUITO_SINGAPUR", "Singapur", "SIN", 69},
        {"CIRCUITO_COREA", "Corea", "COR", 63},
        {"CIRCUITO_INDIA", "India", "IND", 69},
        {"CIRCUITO_ABU_DHABI", "Abu Dhabi", "ABU", 87},
        {"CIRCUITO_USA", "Usa", "USA", 80},
        {"CIRCUITO_BRASIL", "Brasil", "BRA", 82},
    }};
    static constexpr bool IndiceCircuitoValido(int indice) {
        return indice >= 0 && indice < numero_circuitos;
    }

    // Eleven distinct short first names, element k-1 for opponent k.
    static constexpr std::array<std::string_view, numero_pilotos_ia> nombres_pilotos_predeterminados{
        "Marco", "Hugo", "Iker", "Bruno", "Dario", "Teo", "Nico", "Raul", "Leo", "Jonas", "Ivan"};

    // ---- the static state, in this order ----
    static inline std::string nombre_circuito_entrenamiento;
    static inline std::string nombre_circuito_mundial;
    static inline std::int32_t indice_circuito_entrenamiento = 0;
    static inline eng::Quat rotacion_camara_menus{1, 0, 0, 0};  // identity
    static inline eng::Vec3 posicion_camara_menus{0, 1, -5.6f};
    static inline std::string modo_juego{modo_campeonato_mundial};
    static inline std::int32_t numero_vueltas_seleccionadas = 10;
    static inline std::int32_t numero_vueltas_clasificacion = 5;
    static inline float multiplicador_vueltas = 1.0f;
    static inline std::int32_t posicion_salida_player = -1;  // -1: no grid slot held
    static inline float tiempo_vuelta_rapida = 0;            // 1000: no lap yet
    static inline std::int32_t numero_total_vuelta_rapida = 0;
    static inline bool campeonato_ganado = false;
    static inline std::int32_t posicion_player_ultima_carrera = 0;  // 0 the winner, 11 retired
    static inline bool reproducir_musica_menus = true;
    static inline std::int32_t control_seleccionado = 0;
    static inline bool abandonar_carrera = false;
    static inline bool impacto_mortal = false;
    static inline std::array<std::string, numero_pilotos_ia> array_nombres_pilotos_predeterminados{
        std::string(nombres_pilotos_predeterminados[0]), std::string(nombres_pilotos_predeterminados[1]),
        std::string(nombres_pilotos_predeterminados[2]), std::string(nombres_pilotos_predeterminados[3]),
        std::string(nombres_pilotos_predeterminados[4]), std::string(nombres_pilotos_predeterminados[5]),
        std::string(nombres_pilotos_predeterminados[6]), std::string(nombres_pilotos_predeterminados[7]),
        std::string(nombres_pilotos_predeterminados[8]), std::string(nombres_pilotos_predeterminados[9]),
        std::string(nombres_pilotos_predeterminados[10])};
    static inline std::array<std::int32_t, 3> array_indice_pilotos_ganadores{0, 1, 2};
    static inline std::array<float, numero_circuitos> array_tiempos_clasificacion_ia_predeterminados{
        68, 93, 70, 58, 84, 89, 105, 70, 70, 80, 77, 51, 69, 63, 69, 87, 80, 82};
    static inline Clima clima = Clima::soleado;
    static inline float tiempo_inicio_lluvia = 0;
    static inline float duracion_lluvia = 0;
    static inline float duracion_no_lluvia = 0;
    static inline float temperatura_pista = 0;
    static inline bool lloviendo = false;
    static inline bool noche = false;
    static inline float velocidad_maxima_coche = 50;  // garage bars: saved values, read at start
    static inline float aceleracion_coche = 50;
    static inline float agarre_coche = 50;
    static inline float frenada_coche = 50;
    static inline std::int32_t neumaticos_seleccionados = 0;            // TipoNeumatico
    static inline std::int32_t conduccion_seleccionada = 1;             // TipoMapaMotor
    static inline std::int32_t reglajes_transmision_seleccionados = 1;  // TipoReglajesTransmision
    // The strategy scenes' video reward: more engine power for the next circuit
    // run only (the player's car takes it when it starts, see car/PotenciaExtra.h).
    static inline bool potencia_extra_proxima_carrera = false;

    // Sets every field to its initial value and reads the garage bars from the
    // store. Call once the engine's store is open.
    static void Inicializar();

    // ---- championship and circuits ----
    // Season reset: "Estado_Mundial", "CircuitoSiguienteMundial" and the 216
    // points keys to 0, campeonato_ganado to false; nothing else.
    static void ReiniciarCampeonato();
    static int GetCircuitoActual();                    // saved next-circuit index, unchecked
    static std::string CircuitoACargar();              // its scene name, "" outside 0-17
    static std::string GetCircuitoSiguienteMundial();  // its display name, else the last one
    static void SetCircuitoEntrenamiento(int indice);
    static std::string GetCircuitoEntrenamientoACargar();  // "" outside 0-17

    // ---- garage bars ----
    static float GetVelocidadMaximaCoche();
    static float GetAceleracionCoche();
    static float GetAgarreCoche();
    static float GetFrenadaCoche();
    static void SetVelocidadMaximaCoche(float v);
    static void SetAceleracionCoche(float a);
    static void SetAgarreCoche(float a);
    static void SetFrenadaCoche(float f);

    // Base figure `parametro` (0 top speed km/h, 1 acceleration s, 2 grip t,
    // 3 braking distance m) of player car `coche` (0-2); 0 outside the table.
    static float ModificadoresParametrosCoche(int parametro, int coche);

    // ---- saved keys without an index ----
    static int GetCocheSeleccionado();
    static void SetCocheSeleccionado(int i);
    static int GetCampeonatosGanados();
    static int SetCampeonatosGanados(int c);  // always answers 0
    static int GetDinero();
    static void SetDinero(int dinero);
    static int GetDificultad();
    static void SetDificultad(int dificultad);
    static bool GetDerrapeFueraPista();  // stored value exactly 1
    static void SetDerrapeFueraPista(bool b);
    static int GetControlSeleccionadoGuardado();
    static void SetControlSeleccionadoGuardado(int i);  // also sets control_seleccionado
    static int GetIdiomaSeleccionadoGuardado();
    static void SetIdiomaSeleccionadoGuardado(int i);
    static bool GetIdiomaEstablecido();  // stored value not 0
    static void SetIdiomaEstablecido();  // writes 1
    static int GetIndiceIconoPlayer();
    static void SetIndiceIconoPlayer(int i);

    // ---- per-car settings: whole numbers stored as floats ----
    // i must lie in 0-5; outside it the default is 0 and the log says so.
    static void SetReglajesMarchas(int i, int valor, int indice_coche);
    static int GetReglajesMarchas(int i, int indice_coche);
    static void SetAjustesSuspension(int i, int valor, int indice_coche);
    static int GetAjustesSuspension(int i, int indice_coche);
    static void SetAjustesFrenos(int i, int valor, int indice_coche);
    static int GetAjustesFrenos(int i, int indice_coche);
    static void SetAjustesAerodinamica(int i, int valor, int indice_coche);
    static int GetAjustesAerodinamica(int i, int indice_coche);
    static void SetEstadoMantenimiento(int i, int valor, int indice_coche);
    static int GetEstadoMantenimiento(int i, int indice_coche);

    static void SetTexturaCarroceriaSeleccionado(int indice, int indice_coche);
    static int GetTexturaCarroceriaSeleccionado(int indice_coche);

    static void SetModificadorAjustesCoche_AgarreCurva(int valor, int indice_coche);
    static void SetModificadorAjustesCoche_Aceleracion(int valor, int indice_coche);
    static void SetModificadorAjustesCoche_VelocidadMaxima(int valor, int indice_coche);
    static void SetModificadorAjustesCoche_Frenos(int valor, int indice_coche);
    static int GetModificadorAjustesCoche_AgarreCurva(int indice_coche);
    static int GetModificadorAjustesCoche_Aceleracion(int indice_coche);
    static int GetModificadorAjustesCoche_VelocidadMaxima(int indice_coche);
    static int GetModificadorAjustesCoche_Frenos(int indice_coche);

    // ---- upgrades: buying writes 1, any value but 0 counts as bought ----
    static void SetMejorasMotorDesbloqueadas(int indice, int indice_coche);
    static bool GetMejorasMotorDesbloqueadas(int indice, int indice_coche);
    static void SetMejorasTransmisionDesbloqueadas(int indice, int indice_coche);
    static bool GetMejorasTransmisionDesbloqueadas(int indice, int indice_coche);
    static void SetMejorasNeumaticosDesbloqueadas(int indice, int indice_coche);
    static bool GetMejorasNeumaticosDesbloqueadas(int indice, int indice_coche);
    static void SetMejorasSuspensionDesbloqueadas(int indice, int indice_coche);
    static bool GetMejorasSuspensionDesbloqueadas(int indice, int indice_coche);
    static void SetMejorasAerodinamicaDesbloqueadas(int indice, int indice_coche);
    static bool GetMejorasAerodinamicaDesbloqueadas(int indice, int indice_coche);
    // The same for a tree given by value (a tree outside 0-4 reads false,
    // writes nothing, and is logged).
    static void SetMejoraDesbloqueada(TipoMejoraCoche arbol, int indice, int indice_coche);
    static bool GetMejoraDesbloqueada(TipoMejoraCoche arbol, int indice, int indice_coche);
    // Tree literal of the upgrade keys; "" outside 0-4.
    static std::string_view LiteralMejoras(TipoMejoraCoche arbol);

    // Keys of the older version (car 0 only, no car part in the key).
    static void SetMejorasMotorDesbloqueadas_Coche_1(int indice);
    static bool GetMejorasMotorDesbloqueadas_Coche_1(int indice);
    static void SetMejorasTransmisionDesbloqueadas_Coche_1(int indice);
    static bool GetMejorasTransmisionDesbloqueadas_Coche_1(int indice);
    static void SetMejorasNeumaticosDesbloqueadas_Coche_1(int indice);
    static bool GetMejorasNeumaticosDesbloqueadas_Coche_1(int indice);
    static void SetMejorasSuspensionDesbloqueadas_Coche_1(int indice);
    static bool GetMejorasSuspensionDesbloqueadas_Coche_1(int indice);
    static void SetMejorasAerodinamicaDesbloqueadas_Coche_1(int indice);
    static bool GetMejorasAerodinamicaDesbloqueadas_Coche_1(int indice);

    // Reads a float key holding a whole number: truncated toward zero; a
    // non-finite value gives `predeterminado`, others are clamped to the int
    // range first.
    static int LeerFloatEntero(std::string_view clave, float predeterminado);
};
