#pragma once
// The one-button family: a menu frame whose only button is the back button at
// the top left, handled by a ControladorUnBoton (or a controller derived from
// it), and one content area below the top bar that the scene fills.
//
// How a scene's builder uses it:
//   content::OpcionesMarcoMenu o;
//   o.informacion = true;
//   auto [marco, logica] = content::construirFamiliaUnBoton<LogicaEscenaTrofeos>(escena, "LogicaEscenaTrofeos", o);
//   ... the content, parented to marco.gui_escena; other components on logica.object() ...
#include <string>
#include <utility>

#include "content/frontend/MarcoMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorUnBoton.h"

namespace content {

template <class Controlador = frontend::ControladorUnBoton>
struct FamiliaUnBoton {
    MarcoMenu marco;
    Controlador& logica;
};

// The frame (with a back button, whatever `opciones` says) and the controller
// on an object named `nombre_controlador`, wired to the back button and the click.
template <class Controlador = frontend::ControladorUnBoton>
FamiliaUnBoton<Controlador> construirFamiliaUnBoton(eng::Scene& escena, std::string nombre_controlador,
                                                    OpcionesMarcoMenu opciones = {}) {
    if (opciones.boton_volver.empty()) opciones.boton_volver = "boton_menu_principal";
    MarcoMenu marco = construirMarcoMenu(escena, opciones);
    auto& logica = escena.createObject(std::move(nombre_controlador)).template addComponent<Controlador>();
    logica.boton_menu_principal = marco.boton_volver->template handle<eng::ScreenTexture>();
    logica.sonido_boton = marco.sonido_boton->template handle<eng::AudioSource>();
    return {marco, logica};
}

}  // namespace content
