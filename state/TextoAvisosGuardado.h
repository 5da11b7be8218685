#pragma once
// The texts of the notices about the saved career (it can't be opened, it was
// damaged and set aside, it can't be saved, it is saved again), in Spanish and
// in English beside the text table, shown in the language of its current texts.
#include <string>

#include "engine/store/Store.h"

class TextoAvisosGuardado {
public:
    // The notice's text in the language of TextoJuego's current texts.
    static std::string Texto(eng::Store::Notice aviso);
    // The text in one language: 0 Spanish, 1 English (another index: Spanish).
    static std::string Texto(eng::Store::Notice aviso, int indice_idioma);
};
