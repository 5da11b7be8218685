/*
 * Polls the weather every frame and matches the water objects to it; with no weather component
 * found, they are kept off.
 */
#include "race/AguaCamaraConLluvia.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "race/ClimaCarrera.h"

void AguaCamaraConLluvia::onStart() {
    if (eng::Object* logica = scene().find("GameLogic")) script_clima_carrera = logica->getComponent<ClimaCarrera>();
    // Applies the current weather at once.
    onUpdate();
}

void AguaCamaraConLluvia::onUpdate() {
    const bool lloviendo = script_clima_carrera && script_clima_carrera->GetLloviendo();
    for (eng::Object* o : objetos_agua)
        if (o && o->activeSelf() != lloviendo) o->setActive(lloviendo);
}
