#pragma once
// The garage's car lift: the three player cars, one shown on the lift and two
// hidden below the floor; a car change sinks the old car and raises the new one.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class GestionadorAscensorCoches : public eng::Component {
public:
    static constexpr float kFactorBajada = 5;       // lerp rate of the sinking car, per second
    static constexpr float kFactorSubida = 3;       // lerp rate of the rising car, per second
    static constexpr float kDistanciaAbajo = 0.1f;  // the sinking car counts as down within this
    static constexpr float kDistanciaArriba = 0.01f;

    std::array<eng::Handle<eng::Object>, 3> coches;  // index = player car index
    eng::Handle<eng::Object> posicion_superior;      // the show position on the lift
    eng::Handle<eng::Object> posicion_inferior;      // hidden, below the floor
    bool cambiar_coche = false;                      // a swap runs
    bool subir_coche_siguiente = false;              // the sinking car is down, the new one rises
    int indice_coche_sube = 0;
    int indice_coche_baja = 0;

    void onCreate() override;
    void onUpdate() override;

    virtual void SetCambiarCoche(int s, int b);
    virtual bool GetCambiarCoche() const { return cambiar_coche; }
    // One animation step of a swap.
    virtual void CambiarCoche(int indice_coche_sube, int indice_coche_baja);
};
