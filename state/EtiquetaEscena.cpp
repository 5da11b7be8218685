/*
 * Writes one text into one label, or logs the filler's type and the field name, tied to the
 * filler's object, when the handle yields no label.
 */
#include "state/EtiquetaEscena.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

void EscribirEtiqueta(const eng::Handle<eng::ScreenText>& etiqueta, std::string_view texto,
                      std::string_view campo, const eng::Component& filler) {
    if (eng::ScreenText* label = etiqueta.get()) {
        label->text = std::string(texto);
        return;
    }
    std::string linea = filler.typeName();
    linea += ": label ";
    linea += campo;
    linea += " is not set, left unwritten";
    eng::log::warning(linea, &filler.object());
}
