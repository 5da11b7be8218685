#pragma once
// The garage's two panels, hidden at load: the maintenance panel (five parts,
// their repair buttons, the video offer's button) and the settings panel (four
// setting groups round a shared background, and the settings read-out).
#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"

namespace eng {
class Object;
class Scene;
class ScreenTexture;
}  // namespace eng
class GestionPanelMantenimiento;
class HUDDineroBarraSuperior;
class LogicaEscenaDesarrolloCoche;
class TextoEscenaConfiguracionMonoplaza;

namespace content {

struct PanelesGaraje {
    GestionPanelMantenimiento* mantenimiento = nullptr;
    eng::ScreenTexture* boton_ver_video = nullptr;  // the video offer's button in the maintenance panel
};

// Builds both panels under `gui_escena` and wires them to the hub `l` and the filler `t`.
PanelesGaraje construirPanelesGaraje(eng::Scene& escena, eng::Object& gui_escena, TextoEscenaConfiguracionMonoplaza& t,
                                     LogicaEscenaDesarrolloCoche& l, eng::Handle<eng::AudioSource> sonido_comprar,
                                     HUDDineroBarraSuperior* dinero);

}  // namespace content
