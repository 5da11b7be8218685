/*
 * Turns plain numbers such as speed and distance into driving, sound and detail decisions. The
 * functions keep no state and do not call each other, so they can be used in any order; their
 * limits come from AjustesConduccionIA and the gear-change speeds from ReglajesCoche.
 */
#include "car/opponents/ReglasConduccionIA.h"

#include <algorithm>
#include <cmath>

#include "state/ReglajesCoche.h"

float ReglasConduccionIA::GiroMaximo(float velocidad) {
    // The speeds run from high to low and the first one exceeded decides: 65 m/s fails 70, passes
    // 60 and gives 10 degrees.
    for (int i = 0; i < 3; ++i)
        if (velocidad > AjustesConduccionIA::kVelocidadesGiro[i]) return AjustesConduccionIA::kGirosMaximos[i];
    return AjustesConduccionIA::kGiroMaximoLento;
}

int ReglasConduccionIA::Marcha(float velocidad) {
    const float kmh = velocidad * 3.6f;
    int marcha = 0;
    for (float cambio : ReglajesCoche::array_velocidad_predeterminada)
        if (kmh >= cambio) ++marcha;
    return marcha;
}

SonidoMotorCalculado ReglasConduccionIA::Sonido(float velocidad) {
    SonidoMotorCalculado s;
    s.pitch = std::fabs(velocidad * 10.0f / 500.0f);
    // Taken from the pitch before its clamp: at 20 m/s pitch is 0.4 and volume 0.2, and only then
    // does pitch rise to 1.2.
    s.volumen = std::clamp(s.pitch * 0.5f, 0.0f, AjustesConduccionIA::kVolumenMaximo);
    s.pitch = std::clamp(s.pitch, AjustesConduccionIA::kPitchMinimo, AjustesConduccionIA::kPitchMaximo);
    return s;
}

NivelDetalleIA ReglasConduccionIA::Detalle(float distancia) {
    NivelDetalleIA n;
    if (distancia > AjustesConduccionIA::kDistanciaOculto) return n;
    if (distancia > AjustesConduccionIA::kDistanciaCuerpoBajo) {
        n.coche_low = true;
        return n;
    }
    n.mesh_car = true;
    n.cambia_cerca = true;
    n.casco = distancia <= AjustesConduccionIA::kDistanciaCasco;
    n.ruedas_alta_calidad = distancia <= AjustesConduccionIA::kDistanciaRuedasAltas;
    return n;
}

float ReglasConduccionIA::Giro(const eng::Vec3& objetivo_local) {
    const float longitud = glm::length(objetivo_local);
    // Written as a negation so that a NaN length also returns 0.
    if (!(longitud > AjustesConduccionIA::kEpsilon)) return 0.0f;
    return objetivo_local.x / longitud;
}

bool ReglasConduccionIA::Frenar(bool punto_frenada, float distancia, float distancia_reduccion, float velocidad,
                                float velocidad_minima) {
    return punto_frenada && distancia < distancia_reduccion && velocidad >= velocidad_minima;
}

bool ReglasConduccionIA::DragPorDivisor(float velocidad, int divisor, float& drag) {
    if (divisor <= 0) return false;
    drag = std::max(velocidad / static_cast<float>(divisor), AjustesConduccionIA::kDragMinimo);
    return true;
}
