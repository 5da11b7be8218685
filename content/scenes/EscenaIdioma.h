#pragma once
// The language-choice scene "ESCENA_IDIOMA": the two language buttons with their
// borders and labels, the button back to the main menu and the click.
namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content {

inline constexpr const char* kEscenaIdioma = "ESCENA_IDIOMA";

// Registers the scene and the GUI's pictures and sounds.
void registrarEscenaIdioma(eng::Engine& engine);
void construirEscenaIdioma(eng::Scene& escena);

}  // namespace content
