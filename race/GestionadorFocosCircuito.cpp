/*
 * Sets the floodlights once, at creation; later changes of weather are not followed.
 */
#include "race/GestionadorFocosCircuito.h"

#include "engine/core/Object.h"
#include "state/VariablesGlobales.h"

void GestionadorFocosCircuito::onCreate() {
    if (luces) luces->setActive(VariablesGlobales::clima == Clima::lluvioso || VariablesGlobales::noche);
}
