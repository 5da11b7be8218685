#pragma once
// The GUI's pictures, drawn by code. Backgrounds are light grey, so that the
// colour theme's tint gives them their look; frames are transparent inside.
// Registered with the engine under "GUI/..." paths.
#include "engine/core/Texture.h"

namespace eng {
class Engine;
}

namespace gui {

// Resource paths.
inline constexpr const char* kImagenFondoPanel = "GUI/FondoPanel";
inline constexpr const char* kImagenFondoBoton = "GUI/FondoBoton";
inline constexpr const char* kImagenBordeSeleccion = "GUI/BordeSeleccion";
inline constexpr const char* kImagenFondoEscena = "GUI/FondoEscena";
inline constexpr const char* kImagenIconoMenu = "GUI/IconoMenu";
inline constexpr const char* kImagenIconoInformacion = "GUI/IconoInformacion";
inline constexpr const char* kImagenIconoCerrar = "GUI/IconoCerrar";
inline constexpr const char* kImagenIconoCara = "GUI/IconoCara";

eng::TexturePtr ImagenFondoPanel();
eng::TexturePtr ImagenFondoBoton();
eng::TexturePtr ImagenBordeSeleccion();
eng::TexturePtr ImagenFondoEscena();
eng::TexturePtr ImagenIconoMenu();
eng::TexturePtr ImagenIconoInformacion();
eng::TexturePtr ImagenIconoCerrar();
eng::TexturePtr ImagenIconoCara();

void RegistrarImagenesGUI(eng::Engine& engine);

}  // namespace gui
