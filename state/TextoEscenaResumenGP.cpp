/*
 * Fills the GP summary's information and insufficient-money labels from TextoJuego; neither write
 * depends on the player's actual money.
 */
#include "state/TextoEscenaResumenGP.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"

void TextoEscenaResumenGP::EstablecerTexto() {
    EscribirEtiqueta(guitext_informacion_escena, TextoJuego::informacion_escena_resumen_gp,
                     "guitext_informacion_escena", *this);
    EscribirEtiqueta(guitext_informacion_dinero_insificiente, TextoJuego::informacion_dinero_insuficiente,
                     "guitext_informacion_dinero_insificiente", *this);
}
