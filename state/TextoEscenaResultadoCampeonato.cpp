/*
 * Shows the championship's closing message in two labels, one acting as the other's shadow.
 */
#include "state/TextoEscenaResultadoCampeonato.h"

#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

void TextoEscenaResultadoCampeonato::EstablecerTexto() {
    // Looked up once, so the message and its shadow cannot differ.
    const std::string& mensaje = TextoJuego::GetMensajeFinalCampeonato(VariablesGlobales::campeonato_ganado);
    EscribirEtiqueta(guitext_mensaje_final_campeonato, mensaje, "guitext_mensaje_final_campeonato", *this);
    EscribirEtiqueta(guitext_sombra_mensaje_final_campeonato, mensaje,
                     "guitext_sombra_mensaje_final_campeonato", *this);
}
