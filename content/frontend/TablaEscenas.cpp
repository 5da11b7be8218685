/*
 * Turns the scene table into registered scenes. The shared pictures, sounds and the intermediate
 * scene are registered by one call; another fills each table name the engine still lacks with a
 * bare frame. That second call must come last, since a builder registered after it is not seen by
 * its hasScene test.
 */
#include "content/frontend/TablaEscenas.h"

#include "content/frontend/FamiliaUnBoton.h"
#include "content/frontend/ImagenesMenu.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "frontend/EscenaIntermediaIntersticial.h"
#include "frontend/LogicaEscenaResumenCampeonato.h"
#include "frontend/LogicaEscenaTrofeos.h"
#include "gui/SonidosGUI.h"
#include "state/VariablesGlobales.h"

namespace content {

std::vector<std::string> NombresEscenasJuego() {
    std::vector<std::string> out;
    for (const auto& e : kTablaEscenasMenu) out.emplace_back(e.nombre);
    for (const auto& c : VariablesGlobales::tabla_circuitos) out.emplace_back(c.escena);
    return out;
}

namespace {

// The controller type must have an assignable `escena_destino`. It is set after the family is
// built, because construirFamiliaUnBoton creates the controller and hands it back as `logica`.
template <class Controlador>
void MarcoConControlador(eng::Scene& s, const std::string& titulo, const std::string& volver, const char* objeto) {
    OpcionesMarcoMenu o;
    o.titulo = titulo;
    auto familia = construirFamiliaUnBoton<Controlador>(s, objeto, o);
    familia.logica.escena_destino = volver;
}

}  // namespace

void construirMarcoProvisional(eng::Scene& s, const std::string& titulo, const std::string& volver) {
    // The championship result and the trophy cabinet already have their back-button controllers.
    if (titulo == "ESCENA_RESUMEN_CAMPEONATO")
        MarcoConControlador<LogicaEscenaResumenCampeonato>(s, titulo, volver, "LogicaEscenaResumenCampeonato");
    else if (titulo == "ESCENA_TROFEOS")
        MarcoConControlador<LogicaEscenaTrofeos>(s, titulo, volver, "LogicaEscenaTrofeos");
    else
        MarcoConControlador<frontend::ControladorUnBoton>(s, titulo, volver, "LogicaEscenaProvisional");
}

namespace {

void construirEscenaIntermedia(eng::Scene& s) {
    eng::Object& cam = s.createObject("Main Camera");
    auto& c = cam.addComponent<eng::Camera>();
    c.clearFlags = eng::CameraClearFlags::SolidColor;
    c.backgroundColor = {0, 0, 0, 1};
    s.createObject("EscenaIntermediaIntersticial").addComponent<EscenaIntermediaIntersticial>();
}

}  // namespace

void registrarMarcoMenus(eng::Engine& engine) {
    registrarImagenesMenu(engine);
    gui::RegistrarSonidosGUI(engine);
    engine.registerScene(kEscenaIntermedia, construirEscenaIntermedia);
}

void registrarEscenasProvisionales(eng::Engine& engine) {
    for (const auto& e : kTablaEscenasMenu) {
        if (engine.hasScene(e.nombre)) continue;
        const std::string titulo = e.nombre;
        // A null `volver` becomes the main menu here, so a bare frame for ESCENA_PRESENTACION
        // would lead to MENU_PRINCIPAL.
        const std::string volver = e.volver ? e.volver : kEscenaMenuPrincipal;
        // Both strings are captured by value: they are locals of this loop pass, and the builder
        // runs after they are gone.
        engine.registerScene(e.nombre, [titulo, volver](eng::Scene& s) { construirMarcoProvisional(s, titulo, volver); });
    }
}

}  // namespace content
