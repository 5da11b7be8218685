/*
 * Picks the text language from the flag at creation: 1 English, 0 Spanish.
 */
#include "state/EstablecerIdiomaPruebas.h"

#include "state/TextoJuego.h"

void EstablecerIdiomaPruebas::onCreate() { TextoJuego::EstablecerIdioma(ingles ? 1 : 0); }
