/*
 * Converts the engine's screen width and height to float for layout arithmetic.
 */
#include "gui/Referencias.h"

#include "engine/screen/ScreenElements.h"

namespace gui {

float AnchoPantalla() { return static_cast<float>(eng::Screen::width()); }
float AltoPantalla() { return static_cast<float>(eng::Screen::height()); }

}  // namespace gui
