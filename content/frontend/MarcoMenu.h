#pragma once
// The menu frame every menu scene is built on: the 3D garage backdrop with the
// orbiting camera (its pose carried from scene to scene), the top bar, the
// back button at the top left, the information button and panel at the top
// right, the money display, the click source, the theme applier, and the root
// "GUIEscena" that the scene's own GUI hangs from.
//
// How a scene's builder uses it:
//   content::OpcionesMarcoMenu o;
//   o.informacion = true;                       // the scene has a help text
//   content::MarcoMenu marco = content::construirMarcoMenu(escena, o);
//   ... the scene's own elements, parented to marco.gui_escena ...
//   controller.boton_menu_principal = marco.boton_volver->handle<eng::ScreenTexture>();
//   controller.sonido_boton = marco.sonido_boton->handle<eng::AudioSource>();
//   filler.guitext_informacion_escena = marco.texto_informacion_escena->handle<eng::ScreenText>();
// Elements carry the object names the scene logic uses ("boton_menu_principal",
// "boton_informacion", "fondo_barra_superior", "guitext_dinero", "SonidoBoton"),
// so tests and scripted input find them by name.
#include <string>

#include "gui/ElementosEscena.h"

namespace eng {
class AudioSource;
class Object;
class Scene;
class ScreenText;
class ScreenTexture;
}  // namespace eng
class HUDDineroBarraSuperior;
class LogicaPanelInformacion;

namespace content {

struct OpcionesMarcoMenu {
    // Object name of the back button at the top left: "boton_menu_principal"
    // (a house) or "boton_atras" (an arrow); empty: no back button.
    std::string boton_volver = "boton_menu_principal";
    bool informacion = false;  // the information button and its panel
    bool dinero = false;       // the money display on the top bar
    bool fondo_3d = true;      // the garage backdrop (else a plain dark camera)
    float oscurecer = 0;       // 0..1: a dark veil over the backdrop, for dense content
    std::string titulo;        // a language-neutral title in the top bar
};

struct MarcoMenu {
    eng::Object* gui_escena = nullptr;             // "GUIEscena": the scene's own GUI
    eng::ScreenTexture* barra_superior = nullptr;  // "fondo_barra_superior"
    eng::ScreenTexture* boton_volver = nullptr;    // null without one
    eng::AudioSource* sonido_boton = nullptr;      // "SonidoBoton": the click
    eng::AudioSource* sonido_desplazamiento = nullptr;  // the information panel's slide
    eng::Object* camara = nullptr;                 // "Main Camera"
    eng::ScreenText* titulo = nullptr;             // "titulo_escena", with a title only
    // With `informacion`:
    eng::ScreenTexture* boton_informacion = nullptr;
    LogicaPanelInformacion* panel_informacion = nullptr;
    eng::ScreenText* texto_informacion_escena = nullptr;               // message 0, the filler's
    eng::ScreenText* texto_informacion_dinero_insuficiente = nullptr;  // message 1
    eng::ScreenText* texto_boton_cerrar = nullptr;
    // With `dinero`:
    HUDDineroBarraSuperior* dinero = nullptr;
    eng::ScreenText* guitext_dinero = nullptr;
};

// Layout of the frame, in fractions of the screen (sizes of the width).
struct DisposicionMarcoMenu {
    float alto_barra = 0.055f;
    float lado_boton = 0.044f;   // the square back and information buttons
    float margen_x = 0.012f;
    float fuente_titulo = 0.022f;
    float fuente_dinero = 0.022f;
    int capa_barra = 10;         // layers: backdrop veil 1, scene GUI 2-19, bar 10-12, panel 30+
};
inline constexpr DisposicionMarcoMenu kDisposicionMarco{};

MarcoMenu construirMarcoMenu(eng::Scene& escena, const OpcionesMarcoMenu& opciones = {});

// The bottom edge of the top bar as a fraction of the screen height, for a
// W x H screen: scene content stays below it.
float BordeInferiorBarra(int ancho, int alto);

}  // namespace content
