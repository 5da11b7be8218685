/*
 * Writes the main menu's button captions, choosing the championship one from the saved state and
 * the others unconditionally.
 */
#include "state/TextoEscenaMenuPrincipal.h"

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"
#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaMenuPrincipal::EstablecerTexto() {
    // The state is read from the store on each call, and the default 0 makes a game without a
    // saved value offer a new championship.
    const int estado_mundial = eng::Engine::current().store().getInt(ClavesGuardado::estado_mundial, 0);
    // States 0 and 2 give the new-championship text and 1 the continue text; with 3, neither
    // branch writes.
    if (estado_mundial == 0 || estado_mundial == 2)
        EscribirEtiqueta(guitext_boton_continuar_mundial, TextoJuego::boton_nuevo_mundial,
                         "guitext_boton_continuar_mundial", *this);
    else if (estado_mundial == 1)
        EscribirEtiqueta(guitext_boton_continuar_mundial, TextoJuego::boton_continuar_mundial,
                         "guitext_boton_continuar_mundial", *this);
    EscribirEtiqueta(guitext_boton_consigue_vuelta_rapida, TextoJuego::boton_vuelta_rapida,
                     "guitext_boton_consigue_vuelta_rapida", *this);
    EscribirEtiqueta(guitext_boton_clasificacion_mundial, TextoJuego::boton_clasificacion_mundial,
                     "guitext_boton_clasificacion_mundial", *this);
    EscribirEtiqueta(guitext_boton_configuracion_coche, TextoJuego::boton_configuracion_coche,
                     "guitext_boton_configuracion_coche", *this);
}
