#pragma once
// The championship result's one button, back to the main menu. Its press does
// not ask whether the button's object is active.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"

class LogicaEscenaResumenCampeonato : public eng::Component {
public:
    static constexpr const char* kEscena = "ESCENA_RESUMEN_CAMPEONATO";

    eng::Handle<eng::ScreenTexture> boton_menu_principal;
    bool boton_menu_principal_pulsado = false;
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Vec2 input_position{0, 0};
    bool cargando_escena = false;

    void onUpdate() override;
    virtual void ControlOnOverBotones();
    virtual eng::Sequence CargarEscena(std::string escena);
};
