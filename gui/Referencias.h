#pragma once
// Scene references that a scene may have left unset. A layout or widget step
// that needs one skips the element it would touch and says so in the log, once
// per call; it never dereferences a missing element.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"

namespace gui {

inline void AvisarReferenciaAusente(const eng::Component& quien, std::string_view campo) {
    eng::log::warning(quien.typeName() + ": '" + std::string(campo) + "' is not set, element skipped",
                      &quien.object());
}

// The referenced component, or null with a log line.
template <class T>
T* Requerido(const eng::Handle<T>& ref, std::string_view campo, const eng::Component& quien) {
    if (T* p = ref.get()) return p;
    AvisarReferenciaAusente(quien, campo);
    return nullptr;
}

// Element i of an array field, or null with a log line (short array or unset element).
template <class T>
T* RequeridoEn(const std::vector<eng::Handle<T>>& array, std::size_t i, std::string_view campo,
               const eng::Component& quien) {
    if (i < array.size())
        if (T* p = array[i].get()) return p;
    AvisarReferenciaAusente(quien, std::string(campo) + "[" + std::to_string(i) + "]");
    return nullptr;
}

// For per-frame steps: logs only the first time `avisado` is false.
template <class T>
T* RequeridoUnaVez(const eng::Handle<T>& ref, std::string_view campo, const eng::Component& quien,
                   bool& avisado) {
    if (T* p = ref.get()) return p;
    if (!avisado) AvisarReferenciaAusente(quien, campo);
    avisado = true;
    return nullptr;
}

// The screen size in whole pixels, as the layouts use it (floats).
inline float AnchoPantalla() { return static_cast<float>(eng::Screen::width()); }
inline float AltoPantalla() { return static_cast<float>(eng::Screen::height()); }

}  // namespace gui
