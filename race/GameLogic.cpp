/*
 * Replays, frame by frame, the values the player's gate counter has gained since the last update
 * and derives lap, position and lap times from them. ContarPuerta raises the counters, and
 * onUpdate picks the work by game mode and starts a closing sequence once the lap target is met or
 * the player is out. That sequence sets final_carrera, stores the result, waits and loads the next
 * scene. After a race the final places must be set before points and podium, which both read
 * array_posiciones_finales_players.
 */
#include "race/GameLogic.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "race/Cronometro.h"
#include "race/GUICarrera.h"
#include "race/GestionadorClasificacion.h"
#include "race/GestionarSalida.h"
#include "state/ClavesGuardado.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

std::array<int, PuntuacionCarrera::kNumeroCoches> GameLogic::array_variables_contador{};

namespace {

constexpr int kPuertas = PuntuacionCarrera::kPuertasPorVuelta;
constexpr const char* kMensajeClasificacion = "RACE\nCLASSIFICATION";
constexpr const char* kMensajeImpactoMortal = "Critic collision";
constexpr const char* kEscenaResumenGP = "ESCENA_RESUMEN_GP";
constexpr const char* kEscenaIntermedia = "ESCENA_INTERMEDIA_INTERSTICIAL";

bool EsModo(std::string_view modo) { return VariablesGlobales::modo_juego == modo; }

eng::Store& Guardado() { return eng::Engine::current().store(); }

void Incrementar(std::string_view clave) { Guardado().setInt(clave, Guardado().getInt(clave, 0) + 1); }

}  // namespace

// The number after the prefix is shifted by one because index 0 belongs to the player:
// "Player_IA_7" gives 8, "Player_IA_10" gives 11, and "Player_IA_11" or the bare prefix gives -1.
int GameLogic::IndiceCoche(std::string_view tag) {
    if (tag == "Player") return 0;
    constexpr std::string_view prefijo = "Player_IA_";
    if (tag.size() <= prefijo.size() || tag.substr(0, prefijo.size()) != prefijo) return -1;
    std::string_view numero = tag.substr(prefijo.size());
    // Two digits at most, which also keeps k below 100 and free of overflow.
    if (numero.size() > 2) return -1;
    int k = 0;
    for (char c : numero) {
        if (c < '0' || c > '9') return -1;
        k = k * 10 + (c - '0');
    }
    if (numero.size() == 2 && numero[0] == '0') return -1;  // "Player_IA_01" is no car's tag
    return k <= 10 ? k + 1 : -1;
}

void GameLogic::ContarPuerta(std::string_view tag) {
    int d = IndiceCoche(tag);
    if (d >= 0) ++array_variables_contador[d];
}

int GameLogic::CircuitoGuardado() {
    int j = Guardado().getInt(ClavesGuardado::circuito_siguiente_mundial, 0);
    if (!VariablesGlobales::IndiceCircuitoValido(j)) {
        eng::log::warning("Saved next circuit " + std::to_string(j) + " is outside 0-17; taken as circuit 0");
        j = 0;
    }
    return j;
}

void GameLogic::onCreate() {
    eng::Time::setTargetFrameRate(60);
    // A race always begins unpaused and audible, whatever the scene before left.
    eng::Time::setTimeScale(1);
    eng::AudioDevice::current().setMasterVolume(1);

    script_informacion_gui_carrera = object().getComponent<GUICarrera>();
    script_cronometro = object().getComponent<Cronometro>();
    script_gestionar_salida = object().getComponent<GestionarSalida>();
    script_gestionador_clasificacion = object().getComponent<GestionadorClasificacion>();

    VariablesGlobales::reproducir_musica_menus = false;

    // The counters are static and still hold the previous run's gates; left alone, they would be
    // processed as laps of this one.
    array_variables_contador.fill(0);
    array_posiciones_finales_players.fill(-1);

    if (EsModo(VariablesGlobales::modo_vuelta_rapida) || EsModo(VariablesGlobales::modo_clasificacion)) {
        // Start value for the best-lap comparison: the first lap timed below 1000 replaces it.
        VariablesGlobales::tiempo_vuelta_rapida = 1000;
        VariablesGlobales::numero_total_vuelta_rapida = 0;
    }
    // These globals outlast the scene, and a flag still set would end a new race or qualifying run
    // in its first update.
    VariablesGlobales::abandonar_carrera = false;
    VariablesGlobales::impacto_mortal = false;
}

void GameLogic::onStart() {
    if (EsModo(VariablesGlobales::modo_clasificacion)) startSequence(MensajeInicioClasificacion());
}

eng::Sequence GameLogic::MensajeInicioClasificacion() {
    co_await eng::wait(PuntuacionCarrera::kRetrasoMensajeClasificacion);
    if (script_informacion_gui_carrera)
        script_informacion_gui_carrera->MostrarMensajeCentral(kMensajeClasificacion,
                                                              PuntuacionCarrera::kDuracionMensajeClasificacion);
}

// Holds the clock back until the start is given, then starts it once; crono_iniciado keeps later
// frames from starting it again. onUpdate calls this before ProcesarVueltaRapida, which reads the
// lap time from the same clock.
void GameLogic::PasoCronometro() {
    if (!script_cronometro) return;
    if (!crono_iniciado && script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida()) {
        crono_iniciado = true;
        script_cronometro->IniciarCronometro();
    }
    if (crono_iniciado) script_cronometro->ActualizarCronometro();
}

// Quick-lap mode has no end test here, and a mode other than the two named ones runs as a
// championship race. The end test follows the processing, so a lap finished in this frame counts
// at once.
void GameLogic::onUpdate() {
    if (EsModo(VariablesGlobales::modo_vuelta_rapida)) {
        PasoCronometro();
        ProcesarVueltaRapida(false);
    } else if (EsModo(VariablesGlobales::modo_clasificacion)) {
        if (final_carrera) return;
        PasoCronometro();
        ProcesarVueltaRapida(true);
        if (FinalClasificacionAhora()) startSequence(GestionarFinalClasificacion());
    } else {
        if (final_carrera) return;
        PasoCronometro();
        ProcesarCarrera();
        if (FinalCarreraAhora()) startSequence(GestionarFinalCarrera());
    }
}

// Every counter value the player has reached since the last frame is processed
// in order, so a frame that saw two gates still counts the lap.
void GameLogic::ProcesarVueltaRapida(bool clasificacion) {
    const int c = array_variables_contador[0];
    for (; i <= c; ++i) {
        // The first gate gives counter 1, so a lap of ten gates closes at 11, the next at 21. The
        // first lap time therefore includes the stretch from the start to the first gate.
        if (i != kPuertas * lap + 1) continue;
        ++lap;
        if (script_cronometro) {
            const float tiempo = script_cronometro->TiempoCronoNumerico();
            if (tiempo < VariablesGlobales::tiempo_vuelta_rapida) {
                VariablesGlobales::tiempo_vuelta_rapida = tiempo;
                if (script_informacion_gui_carrera) {
                    script_informacion_gui_carrera->ActualizarHUDMejorTiempoVuelta(
                        script_cronometro->TiempoCronoTextoExacto());
                    if (clasificacion) script_informacion_gui_carrera->EstablecerListadoTiemposClasificacion(tiempo);
                }
            }
            // Started again after the time has been read, so that the next lap is measured from
            // this gate.
            script_cronometro->IniciarCronometro();
        }
        ++VariablesGlobales::numero_total_vuelta_rapida;
    }
}

void GameLogic::ProcesarCarrera() {
    const int c = array_variables_contador[0];
    for (; i <= c; ++i) {
        // An opponent with an equal count reached this gate earlier or in the same frame and is
        // taken as ahead. With the player at 5, opponents at 6, 5 and 4 and the rest lower, the
        // position is 3.
        int por_delante = 0;
        for (int d = 1; d < PuntuacionCarrera::kNumeroCoches; ++d)
            if (array_variables_contador[d] >= i) ++por_delante;
        posicion_carrera_player = 1 + por_delante;
        // The last lap opens at this value: with 3 laps it is 21, where lap also goes from 2 to 3
        // below.
        if (i == kPuertas * VariablesGlobales::numero_vueltas_seleccionadas - (kPuertas - 1) &&
            script_informacion_gui_carrera)
            script_informacion_gui_carrera->MostrarMensajeCentral(TextoJuego::ultima_vuelta,
                                                                  PuntuacionCarrera::kDuracionUltimaVuelta);
        if (i == kPuertas * lap + 1) ++lap;
    }
}

// With 3 laps the race ends when lap becomes 4, at counter 31; retiring or a fatal impact ends it
// at any count.
bool GameLogic::FinalCarreraAhora() const {
    const bool abandono = VariablesGlobales::abandonar_carrera || VariablesGlobales::impacto_mortal;
    return lap == VariablesGlobales::numero_vueltas_seleccionadas + 1 || abandono;
}

// Unlike a race, the run ends as soon as lap equals the setting: with a setting of 2 that is
// counter 11, after one full lap.
bool GameLogic::FinalClasificacionAhora() const {
    const bool abandono = VariablesGlobales::abandonar_carrera || VariablesGlobales::impacto_mortal;
    return lap == VariablesGlobales::numero_vueltas_clasificacion || abandono;
}

eng::Sequence GameLogic::GestionarFinalCarrera() {
    if (!FinalCarreraAhora()) co_return;
    const bool abandono = VariablesGlobales::abandonar_carrera || VariablesGlobales::impacto_mortal;

    // Set before the wait, so that onUpdate returns early and does not start this sequence again
    // during those seconds.
    final_carrera = true;
    // Clears the grid slot stored by GestionarFinalClasificacion, so it does not carry over past
    // this race.
    VariablesGlobales::posicion_salida_player = -1;
    if (abandono) {
        VariablesGlobales::posicion_player_ultima_carrera = 11;
        ReordenarPosicionesPorAbandonoPlayer();
        EstablecerPosicionesFinalCarrera();
    } else {
        EstablecerPosicionesFinalCarrera();
        VariablesGlobales::posicion_player_ultima_carrera = array_posiciones_finales_players[0];
    }
    if (script_informacion_gui_carrera)
        script_informacion_gui_carrera->ActivarHUDFinalCarrera(VariablesGlobales::posicion_player_ultima_carrera);

    // Read before GuardarResultadoCampeonato moves the saved circuit on, because the points belong
    // under the circuit just raced.
    const int circuito = CircuitoGuardado();
    EstablecerPuntuaciones(circuito);
    CalcularTresPrimeros();
    if (VariablesGlobales::impacto_mortal && script_informacion_gui_carrera)
        script_informacion_gui_carrera->MostrarMensajeCentral(kMensajeImpactoMortal,
                                                              PuntuacionCarrera::kDuracionImpactoMortal);
    // The whole result is saved in this frame: leaving during the wait below
    // keeps a consistent career (no points counted twice, no stalled season).
    GuardarResultadoCampeonato(circuito, abandono);

    co_await eng::wait(PuntuacionCarrera::kEsperaResumen);
    VariablesGlobales::reproducir_musica_menus = true;
    eng::Engine::current().loadScene(kEscenaResumenGP);
}

// Circuits 0 to 16 save the next index and mark the season as running; circuit 17 closes it and
// goes back to 0.
void GameLogic::GuardarResultadoCampeonato(int circuito, bool abandono) {
    if (circuito == PuntuacionCarrera::kNumeroCircuitos - 1) {
        FinalizacionMundial();
    } else {
        Guardado().setInt(ClavesGuardado::estado_mundial, 1);
        Guardado().setInt(ClavesGuardado::circuito_siguiente_mundial, circuito + 1);
    }
    Incrementar(ClavesGuardado::carreras_disputadas);
    if (abandono) Incrementar(ClavesGuardado::abandonos);
    // Places are zero-based, so 0 is a win; a retired player holds 11 and falls to the default.
    switch (VariablesGlobales::posicion_player_ultima_carrera) {
        case 0: Incrementar(ClavesGuardado::carreras_ganadas); break;
        case 1: Incrementar(ClavesGuardado::segundos_puestos); break;
        case 2: Incrementar(ClavesGuardado::terceros_puestos); break;
        default: break;
    }
}

void GameLogic::FinalizacionMundial() {
    Guardado().setInt(ClavesGuardado::estado_mundial, 2);
    Guardado().setInt(ClavesGuardado::circuito_siguiente_mundial, 0);
}

eng::Sequence GameLogic::GestionarFinalClasificacion() {
    if (!FinalClasificacionAhora()) co_return;
    const bool abandono = VariablesGlobales::abandonar_carrera || VariablesGlobales::impacto_mortal;

    final_carrera = true;
    // The last of the slots 0 to 11 stands after a retirement or when there is no manager to rank
    // the time.
    int hueco = 11;
    if (!abandono && script_gestionador_clasificacion)
        hueco = script_gestionador_clasificacion->GetPosicionPlayerClasificacion(
            VariablesGlobales::tiempo_vuelta_rapida);
    VariablesGlobales::posicion_salida_player = hueco;
    if (script_informacion_gui_carrera) {
        script_informacion_gui_carrera->ActivarHUDFinalClasificacion(hueco);
        if (VariablesGlobales::impacto_mortal)
            script_informacion_gui_carrera->MostrarMensajeCentral(kMensajeImpactoMortal,
                                                                  PuntuacionCarrera::kDuracionImpactoMortal);
    }
    co_await eng::wait(PuntuacionCarrera::kEsperaResumen);
    VariablesGlobales::reproducir_musica_menus = true;
    eng::Engine::current().loadScene(kEscenaIntermedia);
}

// Sorts a copy of the counters in ascending order and hands out places from its top end. For each
// value the search runs from the highest index down and skips cars already placed, so equal counts
// get different places: with cars 0 and 1 both at 31 and the rest lower, car 1 gets place 0 and
// the player place 1.
void GameLogic::EstablecerPosicionesFinalCarrera() {
    constexpr int n = PuntuacionCarrera::kNumeroCoches;
    array_posiciones_finales_players.fill(-1);
    std::array<int, n> ordenados = array_variables_contador;
    std::sort(ordenados.begin(), ordenados.end());
    for (int s = n - 1; s >= 0; --s) {
        for (int d = n - 1; d >= 0; --d) {
            if (array_posiciones_finales_players[d] == -1 && array_variables_contador[d] == ordenados[s]) {
                array_posiciones_finales_players[d] = n - 1 - s;
                break;
            }
        }
    }
}

// Overwrites the real counts, so nothing that needs them may run afterwards. The player's 0 puts
// them last even if an opponent also draws 0, as EstablecerPosicionesFinalCarrera favours the
// higher index.
void GameLogic::ReordenarPosicionesPorAbandonoPlayer() {
    array_variables_contador[0] = 0;
    for (int d = 1; d <= 4; ++d) array_variables_contador[d] = eng::Random::range(5, 10);
    for (int d = 5; d < PuntuacionCarrera::kNumeroCoches; ++d) array_variables_contador[d] = eng::Random::range(0, 5);
}

// The points per circuit are overwritten, but the career total is added to, so a second call for
// the same race would count the player's points twice.
void GameLogic::EstablecerPuntuaciones(int circuito) {
    const bool abandono = VariablesGlobales::abandonar_carrera || VariablesGlobales::impacto_mortal;
    for (int d = 0; d < PuntuacionCarrera::kNumeroCoches; ++d) {
        const int puesto = array_posiciones_finales_players[d];
        int puntos = (puesto >= 0 && puesto < PuntuacionCarrera::kNumeroCoches)
                         ? PuntuacionCarrera::kPuntosPorPuesto[puesto]
                         : 0;
        if (d == 0 && abandono) puntos = 0;
        Guardado().setInt(ClavesGuardado::PuntuacionPlayer(d, circuito), puntos);
    }
    const int puntos_player = Guardado().getInt(ClavesGuardado::PuntuacionPlayer(0, circuito), 0);
    Guardado().setInt(ClavesGuardado::puntos_totales_globales,
                      Guardado().getInt(ClavesGuardado::puntos_totales_globales, 0) + puntos_player);
}

// Relies on distinct places from EstablecerPosicionesFinalCarrera, so that each of the three
// podium entries is replaced by one car index.
void GameLogic::CalcularTresPrimeros() {
    for (int d = 0; d < PuntuacionCarrera::kNumeroCoches; ++d) {
        const int puesto = array_posiciones_finales_players[d];
        if (puesto >= 0 && puesto < 3) VariablesGlobales::array_indice_pilotos_ganadores[puesto] = d;
    }
}
