#pragma once
// Label filler of the championship result: the closing message and its shadow
// copy, by whether the title was won.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaResultadoCampeonato : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_mensaje_final_campeonato;
    eng::Handle<eng::ScreenText> guitext_sombra_mensaje_final_campeonato;

    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts and VariablesGlobales::campeonato_ganado.
    void EstablecerTexto();
};
