/*
 * Runs a name edit as a small state machine around the engine's shared keyboard. Abrir stores the
 * name to fall back on and sets `abierta`; Seguir then polls the keyboard until it closes, and
 * Terminar cuts the edit short. Both end through Final, which picks the typed or the earlier name.
 */
#include "frontend/EdicionNombre.h"

#include "engine/input/Input.h"
#include "state/NombresPilotos.h"

namespace {
eng::KeyboardOptions OpcionesTeclado() {
    eng::KeyboardOptions o;  // default layout, single line, no masking
    o.autocorrection = false;
    o.multiline = false;
    o.secure = false;
    o.alert = true;
    return o;
}
}  // namespace

void EdicionNombre::Abrir(const std::string& anterior) {
    nombre_anterior = anterior;
    abierta = true;
    eng::Input::openKeyboard("", OpcionesTeclado());
}

std::string EdicionNombre::Final(const std::string& escrito, bool cancelada) const {
    const std::string limpio = NombresPilotos::Limpiar(escrito);
    return (cancelada || limpio.empty()) ? nombre_anterior : limpio;
}

// A keyboard that closed without being confirmed counts as cancelled here, while Terminar keeps
// the typed text unless the keyboard was explicitly cancelled.
void EdicionNombre::Seguir(std::string& nombre) {
    if (!abierta) return;
    if (eng::Input::keyboardActive()) {
        nombre = NombresPilotos::Limpiar(eng::Input::keyboardText());
        return;
    }
    // Done (confirmed or dismissed), or closed by someone else.
    nombre = Final(eng::Input::keyboardText(), eng::Input::keyboardCanceled() || !eng::Input::keyboardDone());
    abierta = false;
    eng::Input::closeKeyboard();
}

void EdicionNombre::Terminar(std::string& nombre) {
    if (!abierta) return;
    nombre = Final(eng::Input::keyboardText(), eng::Input::keyboardCanceled());
    abierta = false;
    eng::Input::closeKeyboard();
}
