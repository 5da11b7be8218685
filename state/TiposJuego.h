#pragma once
// The game's shared enumerations. Their numeric values are saved and passed
// around as ints, so every value is spelled out.

// Tyre compound; 4 and 5 are the rain compounds.
enum class TipoNeumatico : int {
    super_blandos = 0,
    blandos = 1,
    medios = 2,
    duros = 3,
    lluvia_intermedios = 4,
    lluvia_extrema = 5,
};

// Engine map chosen in the strategy panels.
enum class TipoMapaMotor : int {
    conservador = 0,
    equilibrado = 1,
    apretar = 2,
};

// Gearbox setting chosen in the strategy panels.
enum class TipoReglajesTransmision : int {
    recta = 0,
    equilibrado = 1,
    curvas = 2,
};

// Weather of a race.
enum class Clima : int {
    soleado = 0,
    lluvioso = 1,
};

// Upgrade tree; this is the order of the five trees everywhere.
enum class TipoMejoraCoche : int {
    motor = 0,
    transmision = 1,
    neumaticos = 2,
    suspension = 3,
    aerodinamica = 4,
};

// Garage panel.
enum class TipoPanelConfiguracionCoche : int {
    mantenimiento = 0,
    reglajes_marchas = 1,
    ajustes_suspension = 2,
    ajustes_frenos = 3,
    ajustes_aerodinamica = 4,
};

// Driven wheels of a car.
enum class TipoTraccion : int {
    Delantera = 0,
    Trasera = 1,
    Total = 2,
};
