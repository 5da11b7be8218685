#pragma once
// The race scene on the test circuit: the oval of
// content::CircuitoPruebaIA with everything a circuit scene carries around the
// cars: "GameLogic" with the race components, the race set-up, the twelve grid
// slots behind the start/finish line, ten checkpoint gates of twelve triggers,
// the touch zones of the four control schemes, the player's pit box object, the
// chase camera, the rain object and the floodlights.
namespace eng {
class Engine;
}

struct EscenaCarreraPrueba {
    static constexpr const char* kEscena = "CIRCUITO_PRUEBA";
    static constexpr float kAnchoPuerta = 48.0f;   // across the track, run-off and pit lane included
    static constexpr float kFondoPuerta = 6.0f;    // along it: a car at 95 m/s moves 1.9 m a step
    static constexpr float kAltoPuerta = 6.0f;
    // The player's pit box: in the pit lane, before the opponents' boxes.
    static constexpr float kZBoxPlayer = 1080.0f;

    // Registers the scene, and the car models when the content has none.
    static void Registrar(eng::Engine& engine);
};
