/*
 * Moves the cars between two anchor positions, one step per frame. onCreate places them at once
 * according to the selected car; later SetCambiarCoche only stores the pair and raises
 * cambiar_coche, and onUpdate keeps calling CambiarCoche until the swap clears that flag. The old
 * car sinks first, and subir_coche_siguiente marks the second phase, in which the new one rises.
 */
#include "frontend/GestionadorAscensorCoches.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/core/Time.h"
#include "frontend/CocheGaraje.h"

namespace {

eng::Object* Coche(const std::array<eng::Handle<eng::Object>, 3>& coches, int i) {
    return (i >= 0 && i < 3) ? coches[i].get() : nullptr;
}

// Moves `o` toward `destino` by the fraction `rate` x frame time (at most all the way).
void Acercar(eng::Object& o, const eng::Vec3& destino, float rate) {
    // Rate 5 at 0.02 s covers a tenth of the remaining distance, so the car slows as it nears the
    // target. A 0.3 s frame would give 1.5; the clamp keeps it from overshooting.
    const float t = std::clamp(rate * eng::Time::deltaTime(), 0.0f, 1.0f);
    o.transform().setPosition(glm::mix(o.transform().position(), destino, t));
}

}  // namespace

void GestionadorAscensorCoches::onCreate() {
    eng::Object* arriba = posicion_superior.get();
    eng::Object* abajo = posicion_inferior.get();
    const int seleccionado = CocheGarajeSeleccionado();
    for (int i = 0; i < 3; ++i) {
        eng::Object* coche = Coche(coches, i);
        if (!coche) continue;
        const bool mostrado = i == seleccionado;
        // Without its anchor a car stays where it is but is still shown or hidden.
        if (eng::Object* destino = mostrado ? arriba : abajo)
            coche->transform().setPosition(destino->transform().position());
        coche->setActive(mostrado);
    }
}

void GestionadorAscensorCoches::onUpdate() {
    if (cambiar_coche) CambiarCoche(indice_coche_sube, indice_coche_baja);
}

void GestionadorAscensorCoches::SetCambiarCoche(int s, int b) {
    cambiar_coche = true;
    indice_coche_sube = s;
    indice_coche_baja = b;
}

void GestionadorAscensorCoches::CambiarCoche(int sube, int baja) {
    eng::Object* arriba = posicion_superior.get();
    eng::Object* abajo = posicion_inferior.get();
    eng::Object* coche_sube = Coche(coches, sube);
    eng::Object* coche_baja = Coche(coches, baja);
    if (!arriba || !abajo || !coche_sube || !coche_baja) {
        // Nothing to animate: the swap ends with the new car shown in place.
        if (coche_baja) coche_baja->setActive(false);
        if (coche_sube) coche_sube->setActive(true);
        cambiar_coche = subir_coche_siguiente = false;
        return;
    }
    const eng::Vec3 inferior = abajo->transform().position();
    const eng::Vec3 superior = arriba->transform().position();

    // The easing covers only a fraction of what is left, so arrival is judged by a threshold. Once
    // down, the old car is no longer moved and later frames take the else branch again, repeating
    // the same settings harmlessly.
    if (glm::distance(coche_baja->transform().position(), inferior) >= kDistanciaAbajo) {
        Acercar(*coche_baja, inferior, kFactorBajada);
    } else {
        subir_coche_siguiente = true;
        coche_baja->setActive(false);
        coche_sube->setActive(true);
    }

    if (subir_coche_siguiente) {
        Acercar(*coche_sube, superior, kFactorSubida);
        if (glm::distance(coche_sube->transform().position(), superior) < kDistanciaArriba)
            cambiar_coche = subir_coche_siguiente = false;
    }
}
