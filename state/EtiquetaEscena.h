#pragma once
// Writing a label filler's labels: a label reference set in the scene, or not.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

// Sets the label's string. A label that is not set (or is gone) is skipped with
// one log line naming the filler's field `campo`.
void EscribirEtiqueta(const eng::Handle<eng::ScreenText>& etiqueta, std::string_view texto,
                      std::string_view campo, const eng::Component& filler);

// Colour markup of the strategy summaries: the part between the two tags is
// drawn in yellow.
inline constexpr std::string_view kMarcaColorAmarillo = "<color=#ffff00>";
inline constexpr std::string_view kFinMarcaColor = "</color>";
