#pragma once
// Timekeeping of every car for the race simulator: watches the checkpoint
// counters each frame and times each car's laps from the start signal (a car's
// lap n ends when its counter reaches 10 n + 1).
#include <array>

#include "engine/core/Component.h"

class GestionarSalida;

struct TiemposCoche {
    int vueltas = 0;            // completed laps
    float total = 0;            // s from the start to the last completed lap
    float mejor = 0;            // best lap in s, 0 when none
    float ultima_meta = 0;      // game time of the last lap completion
    int procesado = 0;          // counter value seen
};

class CronometrajeCarrera : public eng::Component {
public:
    std::array<TiemposCoche, 12> coches{};
    float salida = -1;  // game time of the start, -1 before it

    void onStart() override;
    void onUpdate() override;

private:
    GestionarSalida* salida_ = nullptr;
};
