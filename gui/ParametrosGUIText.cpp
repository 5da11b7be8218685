/*
 * Looks up the text on its own object, then sizes and offsets it from the stored fractions.
 */
#include "gui/ParametrosGUIText.h"

#include <cmath>
#include <limits>

#include "engine/core/Object.h"
#include "gui/Referencias.h"

namespace gui {
int TruncarTamanoFuente(float size) {
    if (std::isnan(size)) return 0;
    constexpr float kMax = 2147483520.0f;  // the largest float below 2^31
    // Casting a float outside the int range is undefined, so NaN and both ends are caught before
    // the cast.
    if (size >= kMax) return std::numeric_limits<int>::max();
    if (size <= -kMax) return std::numeric_limits<int>::min();
    return static_cast<int>(size);
}
}  // namespace gui

void ParametrosGUIText::onCreate() {
    if (auto* t = object().getComponent<eng::ScreenText>()) este_guitext = t->handle<eng::ScreenText>();
    SituarGUIText();
}

void ParametrosGUIText::SituarGUIText() {
    eng::ScreenText* t = gui::Requerido(este_guitext, "este_guitext", *this);
    if (!t) return;
    // A fraction of 0.03 on a 1280 wide screen gives 38.4, so 38.
    t->fontSize = gui::TruncarTamanoFuente(size_fuente * gui::AnchoPantalla());
    transform().setLocalScale(eng::Vec3(0, 0, 0));
    t->pixelOffset.x = posicion_x * gui::AnchoPantalla();
    t->pixelOffset.y = posicion_y * gui::AltoPantalla();
}
