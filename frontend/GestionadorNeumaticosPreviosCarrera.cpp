/*
 * Overwrites any earlier compound choice once, in onStart, before the menu and the text are told
 * to fill themselves in.
 */
#include "frontend/GestionadorNeumaticosPreviosCarrera.h"

#include "frontend/MenuEstrategiaPrevia.h"
#include "state/TextoEscenaEstrategiaCarrera.h"
#include "state/TiposJuego.h"
#include "state/VariablesGlobales.h"

int GestionadorNeumaticosPreviosCarrera::NeumaticoPredeterminado() {
    // Both conditions must hold: a rainy climate with lloviendo still false gets the medium
    // compound.
    const bool lluvia_desde_salida = VariablesGlobales::clima == Clima::lluvioso && VariablesGlobales::lloviendo;
    return static_cast<int>(lluvia_desde_salida ? TipoNeumatico::lluvia_extrema : TipoNeumatico::medios);
}

void GestionadorNeumaticosPreviosCarrera::onStart() {
    VariablesGlobales::neumaticos_seleccionados = NeumaticoPredeterminado();
    if (auto* menu = script_menu_estrategia_previa.get()) menu->EstablecerConfiguracionInicial();
    if (auto* texto = script_texto_escena.get()) texto->EstablecerTexto();
}
