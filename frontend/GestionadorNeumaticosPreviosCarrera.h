#pragma once
// Sets the compound the car starts on from the weather rolled for the coming
// run (extreme wet when it rains from the start, else medium), then paints the
// strategy panel and the scene's summary lines from the three choices.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MenuEstrategiaPrevia;
class TextoEscenaEstrategiaCarrera;

class GestionadorNeumaticosPreviosCarrera : public eng::Component {
public:
    eng::Handle<MenuEstrategiaPrevia> script_menu_estrategia_previa;
    eng::Handle<TextoEscenaEstrategiaCarrera> script_texto_escena;

    void onStart() override;
    // The default compound for the weather now in the static game state.
    static int NeumaticoPredeterminado();
};
