#pragma once
// The game's scene table: the names of the 24 front-end scenes with the way
// back of each, and the 18 circuit scenes of the circuit table: 42 in all.
//
// A scene that is not built yet is registered as a bare menu frame with a back
// button to its way back, so that every button leads somewhere. A scene's own
// builder replaces its bare frame by being registered before
// registrarEscenasProvisionales() runs (see content/Content.cpp).
#include <array>
#include <string>
#include <vector>

namespace eng {
class Engine;
class Scene;
}  // namespace eng

namespace content {

inline constexpr const char* kEscenaPresentacion = "ESCENA_PRESENTACION";
inline constexpr const char* kEscenaMenuPrincipal = "MENU_PRINCIPAL";
inline constexpr const char* kEscenaIntermedia = "ESCENA_INTERMEDIA_INTERSTICIAL";

struct EntradaTablaEscenas {
    const char* nombre;
    const char* volver;  // where the bare frame's back button leads; null: none
};

inline constexpr std::array<EntradaTablaEscenas, 24> kTablaEscenasMenu{{
    {"ESCENA_PRESENTACION", nullptr},
    {"ESCENA_IDIOMA", "MENU_PRINCIPAL"},
    {"MENU_PRINCIPAL", nullptr},
    {"MENU_CIRCUITOS", "MENU_PRINCIPAL"},
    {"ESCENA_OPCIONES_ENTRENAMIENTO", "MENU_PRINCIPAL"},
    {"ESCENA_ESTRATEGIA_ENTRENAMIENTO", "MENU_PRINCIPAL"},
    {"ESCENA_OPCIONES_CARRERA", "MENU_PRINCIPAL"},
    {"ESCENA_OPCIONES_POSICIONADO_PLAYER", "MENU_PRINCIPAL"},
    {"ESCENA_ESTRATEGIA_CARRERA", "MENU_PRINCIPAL"},
    {"ESCENA_RESUMEN_GP", "ESCENA_INTERMEDIA_INTERSTICIAL"},
    {"ESCENA_RESUMEN_CAMPEONATO", "MENU_PRINCIPAL"},
    {"ESCENA_INTERMEDIA_INTERSTICIAL", nullptr},
    {"ESCENA_CONFIGURACION_MONOPLAZA", "ESCENA_INTERMEDIA_INTERSTICIAL"},
    {"EscenaMejorasMotor", "ESCENA_CONFIGURACION_MONOPLAZA"},
    {"EscenaMejorasTransmision", "ESCENA_CONFIGURACION_MONOPLAZA"},
    {"EscenaMejorasNeumaticos", "ESCENA_CONFIGURACION_MONOPLAZA"},
    {"EscenaMejorasSuspension", "ESCENA_CONFIGURACION_MONOPLAZA"},
    {"EscenaMejorasAerodinamica", "ESCENA_CONFIGURACION_MONOPLAZA"},
    {"ESCENA_CONFIGURACION_PARRILLA", "MENU_PRINCIPAL"},
    {"ESCENA_LISTADO_CLASIFICACION", "MENU_PRINCIPAL"},
    {"ESCENA_LOGROS_Y_ESTADISTICAS", "MENU_PRINCIPAL"},
    {"ESCENA_TROFEOS", "MENU_PRINCIPAL"},
    {"ESCENA_INTRODUCIR_NOMBRE_SESION", "MENU_PRINCIPAL"},
    {"ESCENA_MORE_GAMES", "MENU_PRINCIPAL"},
}};

// All 42 names: the front-end scenes, then the circuits in circuit order.
std::vector<std::string> NombresEscenasJuego();

// A bare menu frame titled `titulo` whose back button leads to `volver`.
void construirMarcoProvisional(eng::Scene& escena, const std::string& titulo, const std::string& volver);
// Registers a bare frame for every front-end scene not registered yet.
void registrarEscenasProvisionales(eng::Engine& engine);
// The menus' shared pictures and sounds, and the intermediate scene.
void registrarMarcoMenus(eng::Engine& engine);

}  // namespace content
