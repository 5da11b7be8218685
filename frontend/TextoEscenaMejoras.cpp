/*
 * Fills the labels of an upgrade scene from the game's shared texts. EstablecerTexto picks the
 * strings of one tree through Textos, asks the shop logic for the prices and writes everything
 * through Escribir, which passes over labels that are not set. Prices are formatted at that
 * moment, so one that changes afterwards shows only once EstablecerTexto runs again.
 */
#include "frontend/TextoEscenaMejoras.h"

#include <string>

#include "frontend/LogicaEscenasMejoraCoche.h"
#include "gui/FormatoDinero.h"
#include "state/TextoJuego.h"

namespace {

using T = TextoJuego;

// Holds pointers to the static strings of TextoJuego, so the text itself is read only when a label
// is written.
struct TextosArbol {
    std::array<const std::string*, 5> titulos;
    const std::string* descripcion;
};

// Gathers the strings of one tree: titles are indexed by page, 0 to 4, while the single
// description serves all five pages.
TextosArbol Textos(TipoMejoraCoche arbol) {
    switch (arbol) {
        case TipoMejoraCoche::transmision:
            return {{&T::titulo_mejora_transmision_0, &T::titulo_mejora_transmision_1, &T::titulo_mejora_transmision_2,
                     &T::titulo_mejora_transmision_3, &T::titulo_mejora_transmision_4},
                    &T::descripcion_mejora_transmision};
        case TipoMejoraCoche::neumaticos:
            return {{&T::titulo_mejora_neumaticos_0, &T::titulo_mejora_neumaticos_1, &T::titulo_mejora_neumaticos_2,
                     &T::titulo_mejora_neumaticos_3, &T::titulo_mejora_neumaticos_4},
                    &T::descripcion_mejora_neumaticos};
        case TipoMejoraCoche::suspension:
            return {{&T::titulo_mejora_suspension_0, &T::titulo_mejora_suspension_1, &T::titulo_mejora_suspension_2,
                     &T::titulo_mejora_suspension_3, &T::titulo_mejora_suspension_4},
                    &T::descripcion_mejora_suspension};
        case TipoMejoraCoche::aerodinamica:
            return {{&T::titulo_mejora_aerodinamica_0, &T::titulo_mejora_aerodinamica_1,
                     &T::titulo_mejora_aerodinamica_2, &T::titulo_mejora_aerodinamica_3,
                     &T::titulo_mejora_aerodinamica_4},
                    &T::descripcion_mejora_aerodinamica};
        case TipoMejoraCoche::motor:
        // A value outside the five trees gets the engine texts, so the pointers are never null and
        // EstablecerTexto can dereference them unchecked. TituloArbol answers the same value with
        // an empty title.
        default:
            return {{&T::titulo_mejora_motor_0, &T::titulo_mejora_motor_1, &T::titulo_mejora_motor_2,
                     &T::titulo_mejora_motor_3, &T::titulo_mejora_motor_4},
                    &T::descripcion_mejora_motor};
    }
}

void Escribir(const eng::Handle<eng::ScreenText>& h, const std::string& texto) {
    if (auto* t = h.get()) t->text = texto;
}

// The performance labels come in lists of any length; an empty list writes nothing.
void EscribirTodos(const std::vector<eng::Handle<eng::ScreenText>>& v, const std::string& texto) {
    for (auto& h : v) Escribir(h, texto);
}

}  // namespace

// The returned view points at string literals, so it stays valid for the whole run.
std::string_view TextoEscenaMejoras::TituloArbol(TipoMejoraCoche arbol) {
    switch (arbol) {
        case TipoMejoraCoche::motor: return "Engine";
        case TipoMejoraCoche::transmision: return "Transmission";
        case TipoMejoraCoche::neumaticos: return "Tires";
        case TipoMejoraCoche::suspension: return "Suspension";
        case TipoMejoraCoche::aerodinamica: return "Aerodinamic";
    }
    return "";
}

void TextoEscenaMejoras::EstablecerTexto() {
    const TextosArbol textos = Textos(tipo_mejora);
    Escribir(guitext_titulo, std::string(TituloArbol(tipo_mejora)));
    const auto* tienda = script_logica_escenas_mejoras.get();
    for (int i = 0; i < 5; ++i) {
        Escribir(guitext_titulo_mejora[i], *textos.titulos[i]);
        Escribir(guitext_descripcion_mejora[i], *textos.descripcion);
        // The page index is also the upgrade index asked of the shop. Without a shop script every
        // button shows a price of 0.
        const int precio = tienda ? tienda->GetCosteMejora(i) : 0;
        Escribir(guitext_boton_aplicar_mejora[i], T::texto_boton_aplicar_mejora + ": " + gui::FormatearDinero(precio));
    }
    Escribir(guitext_informacion_dinero_insuficiente, T::informacion_dinero_insuficiente);
    EscribirTodos(guitext_velocidad_maxima, T::velocidad_maxima);
    EscribirTodos(guitext_aceleracion, T::aceleracion);
    EscribirTodos(guitext_agarre, T::agarre);
    EscribirTodos(guitext_frenos, T::frenos);
}
