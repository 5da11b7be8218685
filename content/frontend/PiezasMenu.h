#pragma once
// Pieces the builders of the championship and quick-lap screens share: a touch
// button, a label centred on a background, a texture centred on one, the click
// source, and the screen's backdrop with its back and main-menu buttons.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/screen/ScreenElements.h"
#include "content/frontend/MarcoMenu.h"
#include "gui/ElementosEscena.h"

namespace content::campeonato {

// Colour of the labels on light backgrounds and on dark ones.
inline constexpr eng::Color kTintaOscura{0.07f, 0.07f, 0.09f, 1.0f};
inline constexpr eng::Color kTintaClara{1.0f, 1.0f, 1.0f, 1.0f};

template <class T>
eng::Handle<T> H(T& c) {
    return c.template handle<T>();
}
template <class T>
eng::Handle<T> H(T* c) {
    return c ? c->template handle<T>() : eng::Handle<T>();
}
inline eng::Handle<eng::Object> H(eng::Object& o) { return o.handle(); }

// A picture under a background; a theme tag when given.
eng::ScreenTexture& Textura(eng::Scene& s, std::string nombre, const gui::FraccionesTextura& f,
                           const std::string& imagen, eng::Object* padre = nullptr, const char* tag = nullptr);
// The picture vertically centred on `fondo` once the layouts have placed it.
eng::ScreenTexture& CentrarEn(eng::ScreenTexture& t, eng::ScreenTexture& fondo);
// A label centred vertically on `fondo`, at x (fraction of W), anchored as given.
eng::ScreenText& EtiquetaEn(eng::Scene& s, std::string nombre, eng::ScreenTexture& fondo, float x, float fuente,
                            int capa, eng::Object* padre = nullptr,
                            eng::TextAnchor ancla = eng::TextAnchor::MiddleCenter,
                            eng::Color color = kTintaOscura);
// A button on the button background with its label on it; the tint rests at 0.5.
struct BotonConEtiqueta {
    eng::ScreenTexture* boton;
    eng::ScreenText* etiqueta;
};
BotonConEtiqueta BotonTexto(eng::Scene& s, const std::string& nombre, const std::string& nombre_etiqueta,
                            const gui::FraccionesTextura& f, float fuente, eng::Object* padre = nullptr,
                            eng::ScreenTexture* centrar_en = nullptr);
// The menu frame of the scene (backdrop, top bar, main-menu button, click,
// theme), with a back button beside the main-menu one when asked. The scene's
// own elements go under `marco.gui_escena`.
struct MarcoEscena {
    MarcoMenu marco;
    eng::ScreenTexture* menu_principal = nullptr;
    eng::ScreenTexture* atras = nullptr;
};
MarcoEscena Marco(eng::Scene& s, bool atras, const OpcionesMarcoMenu& opciones = {});
// The continue button at the bottom right: an arrow plate with the label.
BotonConEtiqueta BotonContinuar(eng::Scene& s, eng::Object* padre, eng::ScreenTexture* centrar_en = nullptr,
                                float y = 0.04f);

}  // namespace content::campeonato
