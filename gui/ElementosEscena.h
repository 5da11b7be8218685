#pragma once
// Building screen-space elements in a scene's builder: an object with its
// texture or text and the run-time placement that sizes it from fractions of
// the screen when the scene is created.
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Texture.h"
#include "engine/screen/ScreenElements.h"

namespace gui {

struct FraccionesTextura {
    float x = 0, y = 0;          // lower-left corner: x of W, y of H
    float ancho = 0, alto = 0;   // both of W
    int capa = 0;                // drawing layer
};

struct FraccionesTexto {
    float x = 0, y = 0;  // anchor: x of W, y of H
    float fuente = 0;    // font size, of W
    int capa = 0;        // drawing layer
};

// An object `nombre` (under `padre` when given) with a ScreenTexture and its
// ParametrosGUITexture. The tint starts at 0.5, which draws the picture as it is.
eng::ScreenTexture& CrearTextura(eng::Scene& escena, std::string nombre, const FraccionesTextura& f,
                                 eng::TexturePtr imagen, eng::Object* padre = nullptr);
// An object `nombre` with a ScreenText and its ParametrosGUIText.
eng::ScreenText& CrearTexto(eng::Scene& escena, std::string nombre, const FraccionesTexto& f,
                            std::string texto = {}, eng::TextAnchor ancla = eng::TextAnchor::MiddleCenter,
                            eng::Object* padre = nullptr);

}  // namespace gui
