#pragma once
// Lap clock: the game time since it was last started, as seconds and as the
// texts "mm:ss" and "mm:ss:hh". The race controller starts and refreshes it.
#include <string>

#include "engine/core/Component.h"

class Cronometro : public eng::Component {
public:
    float start_time = 0;    // game time of the last start
    float tiempo_crono = 0;  // seconds since start_time, as of the last refresh
    int minutos = 0, segundos = 0, fraccion = 0;  // of the last formatting
    std::string text_time = "00:00";
    std::string text_time_exacto = "00:00:00";

    void IniciarCronometro();
    // Brings tiempo_crono up to the current game time (the clock's own refresh; a
    // member can't carry the class's name in C++).
    void ActualizarCronometro();
    float TiempoCronoNumerico() const { return tiempo_crono; }
    const std::string& TiempoCronoTexto();
    const std::string& TiempoCronoTextoExacto();
    // Minutes, seconds and hundredths of t, leaving the fields alone.
    static std::string FormatearTiempo(float t);

private:
    void Formatear();
};
