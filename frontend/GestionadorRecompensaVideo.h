#pragma once
// The rewarded-video offer of one scene (object "GestionadorRecompensaVideo"):
// its button asks the surviving manager "AdVideo" for a video, shows in its
// texture whether one is ready, and grants the reward 0.5 s after the manager
// says the video was watched: the free repair in the garage, or in the strategy
// scenes the reward-done display and more engine power for the next circuit run.
// The reward waits in a timed sequence of this component, so leaving the scene
// within the 0.5 s grants nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Texture.h"
#include "engine/screen/ScreenElements.h"

class GestionPanelMantenimiento;

class GestionadorRecompensaVideo : public eng::Component {
public:
    static constexpr float kEsperaRecompensa = 0.5f;  // s of game time

    eng::Handle<eng::ScreenTexture> boton_ver_video;
    bool boton_ver_video_pulsado = false;
    eng::TexturePtr textura_activado;     // a video can be shown
    eng::TexturePtr textura_desactivado;  // no video is ready
    eng::Handle<eng::Object> ad_video;
    eng::Vec2 input_position{0, 0};
    bool recompensa_mantenimiento = false;  // garage: the free repair
    bool recompensa_mas_potencia = false;   // strategy scenes: the display swap and the extra power
    eng::Handle<GestionPanelMantenimiento> script_gestionador_panel_mantenimiento;
    eng::Handle<eng::Object> HUD_recompensa_efectuada;
    eng::Handle<eng::Object> HUD_informacion_recompensa;

    GestionadorRecompensaVideo();
    void onCreate() override;
    void onUpdate() override;

    void EstablecerTexturaBotonDesactivado(bool b);
    void Recompensar();
    void ControlOnOverBotones();

private:
    eng::Sequence SecuenciaRecompensa();
    void Recompensa();
};
