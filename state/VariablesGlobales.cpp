// The static game state, the circuit table and the season reset.
#include "state/VariablesGlobales.h"

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"

namespace {

// Goes through the current engine on each call and keeps no pointer, so an engine must be current
// before any function here that uses the store is called.
eng::Store& Almacen() { return eng::Engine::current().store(); }

// Base figures of the three player cars by figure (rows) and car (columns).
constexpr int kNumeroParametros = 4;
// Sizes the table and also bounds the check in ModificadoresParametrosCoche, so adding a car means
// raising this and extending every row.
constexpr int kNumeroCochesPlayer = 3;
// Rows have different units and directions: more is better for speed and grip, less is better for
// acceleration time and braking distance. Do not compare or add across rows.
constexpr float kModificadoresParametrosCoche[kNumeroParametros][kNumeroCochesPlayer] = {
    {330, 335, 328},     // top speed, km/h
    {2.5f, 2.6f, 2.4f},  // acceleration time, s
    {3.0f, 2.9f, 2.8f},  // grip, t
    {80, 82, 79},        // braking distance, m
};

}  // namespace

// Resets the session in memory and only reads from the store, so a saved season survives it;
// ReiniciarCampeonato is what clears that.
void VariablesGlobales::Inicializar() {
    nombre_circuito_entrenamiento.clear();
    nombre_circuito_mundial.clear();
    indice_circuito_entrenamiento = 0;
    rotacion_camara_menus = eng::Quat(1, 0, 0, 0);
    posicion_camara_menus = eng::Vec3(0, 1, -5.6f);
    modo_juego = modo_campeonato_mundial;
    numero_vueltas_seleccionadas = 10;
    numero_vueltas_clasificacion = 5;
    multiplicador_vueltas = 1.0f;
    posicion_salida_player = -1;
    tiempo_vuelta_rapida = 0;
    numero_total_vuelta_rapida = 0;
    campeonato_ganado = false;
    posicion_player_ultima_carrera = 0;
    reproducir_musica_menus = true;
    control_seleccionado = 0;
    abandonar_carrera = false;
    impacto_mortal = false;
    potencia_extra_proxima_carrera = false;
    // The bound is the destination's size, so nombres_pilotos_predeterminados needs at least as
    // many entries.
    for (std::size_t k = 0; k < array_nombres_pilotos_predeterminados.size(); ++k)
        array_nombres_pilotos_predeterminados[k] = nombres_pilotos_predeterminados[k];
    array_indice_pilotos_ganadores = {0, 1, 2};
    // Here the bound is the source's size, so the destination needs a slot for every circuit in
    // the table.
    for (std::size_t j = 0; j < tabla_circuitos.size(); ++j)
        array_tiempos_clasificacion_ia_predeterminados[j] = tabla_circuitos[j].tiempo_base;
    clima = Clima::soleado;
    tiempo_inicio_lluvia = 0;
    duracion_lluvia = 0;
    duracion_no_lluvia = 0;
    temperatura_pista = 0;
    lloviendo = false;
    noche = false;
    const eng::Store& store = Almacen();
    // The second argument is the fallback for a figure that has not been saved yet. The four
    // figures share the same one.
    velocidad_maxima_coche =
        store.getFloat(ClavesGuardado::velocidad_maxima_coche, ClavesGuardado::barra_predeterminada);
    aceleracion_coche =
        store.getFloat(ClavesGuardado::aceleracion_coche, ClavesGuardado::barra_predeterminada);
    agarre_coche = store.getFloat(ClavesGuardado::agarre_coche, ClavesGuardado::barra_predeterminada);
    frenada_coche = store.getFloat(ClavesGuardado::frenada_coche, ClavesGuardado::barra_predeterminada);
    neumaticos_seleccionados = 0;
    conduccion_seleccionada = 1;
    // 1 is `equilibrado` in TipoReglajesTransmision; 0 would be `recta`.
    reglajes_transmision_seleccionados = 1;
}

// Clears season progress only. The saved car figures keep their values.
void VariablesGlobales::ReiniciarCampeonato() {
    eng::Store& store = Almacen();
    store.setInt(ClavesGuardado::estado_mundial, 0);
    store.setInt(ClavesGuardado::circuito_siguiente_mundial, 0);
    // Writes a zero for every car and circuit pair, so no points from the previous season are left
    // to be added to the new one.
    for (int d = 0; d < numero_coches_carrera; ++d)
        for (int j = 0; j < numero_circuitos; ++j) store.setInt(ClavesGuardado::PuntuacionPlayer(d, j), 0);
    campeonato_ganado = false;
}

// Reads the store each time and does not check the range, so callers validate the index before
// using it on the table.
int VariablesGlobales::GetCircuitoActual() {
    return Almacen().getInt(ClavesGuardado::circuito_siguiente_mundial, 0);
}

// Returns the scene to load, or an empty string when the saved index is not a valid circuit.
std::string VariablesGlobales::CircuitoACargar() {
    const int indice = GetCircuitoActual();
    if (!IndiceCircuitoValido(indice)) return {};
    return std::string(tabla_circuitos[static_cast<std::size_t>(indice)].escena);
}

// Also updates nombre_circuito_mundial. With an invalid index it returns the last name stored,
// which is empty after Inicializar.
std::string VariablesGlobales::GetCircuitoSiguienteMundial() {
    const int indice = GetCircuitoActual();
    if (IndiceCircuitoValido(indice))
        nombre_circuito_mundial = tabla_circuitos[static_cast<std::size_t>(indice)].nombre;
    return nombre_circuito_mundial;
}

// The index is stored even when invalid, but the name changes only for a valid one.
void VariablesGlobales::SetCircuitoEntrenamiento(int indice) {
    indice_circuito_entrenamiento = indice;
    if (IndiceCircuitoValido(indice))
        nombre_circuito_entrenamiento = tabla_circuitos[static_cast<std::size_t>(indice)].nombre;
}

std::string VariablesGlobales::GetCircuitoEntrenamientoACargar() {
    if (!IndiceCircuitoValido(indice_circuito_entrenamiento)) return {};
    return std::string(tabla_circuitos[static_cast<std::size_t>(indice_circuito_entrenamiento)].escena);
}

// The getters return the copies in memory, which Inicializar loads from the store.
float VariablesGlobales::GetVelocidadMaximaCoche() { return velocidad_maxima_coche; }
float VariablesGlobales::GetAceleracionCoche() { return aceleracion_coche; }
float VariablesGlobales::GetAgarreCoche() { return agarre_coche; }
float VariablesGlobales::GetFrenadaCoche() { return frenada_coche; }

// Updates memory and store together so the next Inicializar reads back the same value. The value
// is not clamped.
void VariablesGlobales::SetVelocidadMaximaCoche(float v) {
    velocidad_maxima_coche = v;
    Almacen().setFloat(ClavesGuardado::velocidad_maxima_coche, v);
}

void VariablesGlobales::SetAceleracionCoche(float a) {
    aceleracion_coche = a;
    Almacen().setFloat(ClavesGuardado::aceleracion_coche, a);
}

void VariablesGlobales::SetAgarreCoche(float a) {
    agarre_coche = a;
    Almacen().setFloat(ClavesGuardado::agarre_coche, a);
}

void VariablesGlobales::SetFrenadaCoche(float f) {
    frenada_coche = f;
    Almacen().setFloat(ClavesGuardado::frenada_coche, f);
}

// (3, 1) gives 82, while (4, 0) is out of range and gives 0. Every table entry is positive, so 0
// can only mean a bad index; check for it before dividing.
float VariablesGlobales::ModificadoresParametrosCoche(int parametro, int coche) {
    if (parametro < 0 || parametro >= kNumeroParametros || coche < 0 || coche >= kNumeroCochesPlayer)
        return 0;
    return kModificadoresParametrosCoche[parametro][coche];
}
