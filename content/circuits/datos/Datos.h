/*
 * Declares the functions that build the layouts, which the catalogue calls to fill its list. Each
 * returns a new TrazadoCircuito by value.
 */
#pragma once
// The layout of each circuit, one file each.
#include "content/circuits/TrazadoCircuito.h"

namespace content::circuitos::datos {

// Declared in the order of indice, though the position in the list is set by the catalogue.
TrazadoCircuito Australia();
TrazadoCircuito Malasia();
TrazadoCircuito China();
TrazadoCircuito Canada();
TrazadoCircuito Spain();
TrazadoCircuito Monaco();
TrazadoCircuito Bahrain();
TrazadoCircuito Turquia();
TrazadoCircuito GranBretana();
TrazadoCircuito Hungria();
TrazadoCircuito Belgica();
TrazadoCircuito Italia();
TrazadoCircuito Singapur();
TrazadoCircuito Corea();
TrazadoCircuito India();
TrazadoCircuito AbuDhabi();
TrazadoCircuito Usa();
TrazadoCircuito Brasil();

}  // namespace content::circuitos::datos
