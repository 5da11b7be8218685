/*
 * Destroys the first direct child with the marker's name, then stops looking.
 */
#include "race/EliminarEsferaWaypoint.h"

#include "engine/core/Object.h"

void EliminarEsferaWaypoint::onStart() {
    for (eng::Object* hijo : object().children())
        if (hijo->name() == kNombreEsfera) {
            eng::destroy(hijo);
            return;
        }
}
