#pragma once
// Race controller on the circuit scene object "GameLogic": turns the cars'
// checkpoint counts into the player's lap and live position, runs the lap clock,
// keeps the best lap of quick-lap and qualifying runs, shows the last-lap banner,
// ends a championship race (final order, points, podium, championship progress,
// career counters) and hands the end of a qualifying run to its own sequence.
#include <array>
#include <string_view>

#include "engine/core/Component.h"

class GUICarrera;
class Cronometro;
class GestionarSalida;
class GestionadorClasificacion;

// Points by final place 0 (winner) to 11.
struct PuntuacionCarrera {
    static constexpr int kNumeroCoches = 12;
    static constexpr int kPuntosPorPuesto[kNumeroCoches] = {25, 18, 15, 10, 8, 6, 4, 2, 1, 0, 0, 0};
    static constexpr int kPuertasPorVuelta = 10;
    static constexpr float kEsperaResumen = 5.0f;     // seconds before the GP summary opens
    static constexpr float kDuracionUltimaVuelta = 3.0f;
    static constexpr float kDuracionImpactoMortal = 10.0f;
    static constexpr float kRetrasoMensajeClasificacion = 0.5f;
    static constexpr float kDuracionMensajeClasificacion = 4.0f;
    static constexpr int kNumeroCircuitos = 18;
};

class GameLogic : public eng::Component {
public:
    // Checkpoint counters by car index (0 the player, k + 1 "Player_IA_" + k),
    // zeroed at the creation of every circuit scene.
    static std::array<int, PuntuacionCarrera::kNumeroCoches> array_variables_contador;

    std::array<int, PuntuacionCarrera::kNumeroCoches> array_posiciones_finales_players{};
    int posicion_carrera_player = 12;
    bool final_carrera = false;
    bool crono_iniciado = false;
    int i = 1;    // the next value of the player's counter still to be processed
    int lap = 1;  // the lap the player is driving, 1-based

    GUICarrera* script_informacion_gui_carrera = nullptr;
    Cronometro* script_cronometro = nullptr;
    GestionarSalida* script_gestionar_salida = nullptr;
    GestionadorClasificacion* script_gestionador_clasificacion = nullptr;

    int GetLap() const { return lap; }
    int GetPosicionCarreraPlayer() const { return posicion_carrera_player; }
    bool GetFinalCarrera() const { return final_carrera; }

    // Car index of a car tag: "Player" 0, "Player_IA_" + k (k 0 to 10) k + 1, else -1.
    static int IndiceCoche(std::string_view tag);
    // Raises the counter of the car with that tag; an unknown tag counts nothing.
    static void ContarPuerta(std::string_view tag);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // End of a championship race; ends at once unless the race is over.
    // Whether the race (or the qualifying lap) ends in this frame: its closing
    // sequence is started only then, not once a frame to return at once.
    bool FinalCarreraAhora() const;
    bool FinalClasificacionAhora() const;
    eng::Sequence GestionarFinalCarrera();
    // End of a qualifying run; ends at once unless the run is over.
    eng::Sequence GestionarFinalClasificacion();

    // Final order from the counters: more checkpoints first, among equal counts
    // the higher car index ahead.
    void EstablecerPosicionesFinalCarrera();
    // After a retirement or fatal crash: the player last, opponents 1-4 ahead of 5-11.
    void ReordenarPosicionesPorAbandonoPlayer();
    // Saves the points of all twelve cars for circuit j and adds the player's to the career total.
    void EstablecerPuntuaciones(int circuito);
    void CalcularTresPrimeros();
    void FinalizacionMundial();

    // The circuit just raced: saved "CircuitoSiguienteMundial", 0 when it is outside 0-17.
    static int CircuitoGuardado();

private:
    void PasoCronometro();
    void ProcesarVueltaRapida(bool clasificacion);
    void ProcesarCarrera();
    void GuardarResultadoCampeonato(int circuito, bool abandono);
    eng::Sequence MensajeInicioClasificacion();
};
