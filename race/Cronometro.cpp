/*
 * Keeps a start time and an elapsed time, and turns the latter into text on request. The text
 * getters format the stored difference without reading the game clock, so ActualizarCronometro
 * must run first for a current text.
 */
#include "race/Cronometro.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Time.h"

namespace {

struct Partes {
    int minutos, segundos, fraccion;
};

// 75.25 s gives 1, 15 and 25. Minutes do not wrap into hours: 3725 s gives 62, 5 and 0.
Partes Descomponer(float t) {
    return {static_cast<int>(t / 60.0f), static_cast<int>(std::fmod(t, 60.0f)),
            static_cast<int>(std::fmod(t * 100.0f, 100.0f))};
}

// "{0:00}:{1:00}" and "{0:00}:{1:00}:{2:00}": at least two digits each.
std::string DosDigitos(int a, int b) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d", a, b);
    return buf;
}

std::string DosDigitos(int a, int b, int c) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", a, b, c);
    return buf;
}

}  // namespace

void Cronometro::IniciarCronometro() { start_time = eng::Time::time(); }

void Cronometro::ActualizarCronometro() { tiempo_crono = eng::Time::time() - start_time; }

void Cronometro::Formatear() {
    Partes p = Descomponer(tiempo_crono);
    minutos = p.minutos;
    segundos = p.segundos;
    fraccion = p.fraccion;
    text_time = DosDigitos(minutos, segundos);
    text_time_exacto = DosDigitos(minutos, segundos, fraccion);
}

// The returned reference is to the field, so the next formatting changes what the caller sees.
const std::string& Cronometro::TiempoCronoTexto() {
    Formatear();
    return text_time;
}

const std::string& Cronometro::TiempoCronoTextoExacto() {
    Formatear();
    return text_time_exacto;
}

std::string Cronometro::FormatearTiempo(float t) {
    Partes p = Descomponer(t);
    return DosDigitos(p.minutos, p.segundos, p.fraccion);
}
