#pragma once
// Label filler of an upgrade scene: the tree's title, the five pages' titles and
// description, the buy buttons with their prices, the not-enough-money message
// and the performance labels of the pages' effect lines.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "state/TiposJuego.h"

class LogicaEscenasMejoraCoche;

class TextoEscenaMejoras : public eng::Component {
public:
    TipoMejoraCoche tipo_mejora = TipoMejoraCoche::motor;
    eng::Handle<eng::ScreenText> guitext_titulo;
    std::array<eng::Handle<eng::ScreenText>, 5> guitext_titulo_mejora;       // _0 to _4
    std::array<eng::Handle<eng::ScreenText>, 5> guitext_descripcion_mejora;  // _0 to _4
    std::array<eng::Handle<eng::ScreenText>, 5> guitext_boton_aplicar_mejora;
    eng::Handle<eng::ScreenText> guitext_informacion_dinero_insuficiente;
    std::vector<eng::Handle<eng::ScreenText>> guitext_velocidad_maxima, guitext_aceleracion, guitext_agarre,
        guitext_frenos;
    eng::Handle<LogicaEscenasMejoraCoche> script_logica_escenas_mejoras;

    void onStart() override { EstablecerTexto(); }
    virtual void EstablecerTexto();

    // The tree's title, the same in both languages ("" outside the five trees).
    static std::string_view TituloArbol(TipoMejoraCoche arbol);
};
