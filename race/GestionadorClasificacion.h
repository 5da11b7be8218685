#pragma once
// Qualifying manager on "GameLogic": draws the eleven simulated opponent lap
// times of a qualifying run and ranks the player's best lap among them.
#include <array>

#include "engine/core/Component.h"

// Spread of the simulated times around the circuit's base time, in seconds.
struct TiemposClasificacionIA {
    static constexpr int kNumeroRivales = 11;
    static constexpr float kPrimeroMin = -4.0f, kPrimeroMax = 2.0f;
    static constexpr float kSeparacionMin = 0.3f, kSeparacionMax = 1.0f;
};

class GestionadorClasificacion : public eng::Component {
public:
    // The opponents' lap times in seconds, ascending; element 0 is the fastest.
    std::array<float, TiemposClasificacionIA::kNumeroRivales> array_tiempos_clasificacion_ia{};

    // Draws the times for the next championship circuit, stores and returns them.
    const std::array<float, TiemposClasificacionIA::kNumeroRivales>& GetArrayTiemposIA();
    // The first slot i (0-10) with tiempo <= time i, 11 when slower than all.
    int GetPosicionPlayerClasificacion(float tiempo) const;
};
