#pragma once
// The main menu's maintenance alert: half a second after the menu opens, the
// warning icon shows while the selected car's engine is below 100 % and hides
// otherwise. The icon is hidden at load, so it never flashes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"

class LogicaIconoAlertaMenuPrincipal : public eng::Component {
public:
    static constexpr float kEspera = 0.5f;

    eng::Handle<eng::ScreenTexture> icono_atencion_mantenimiento;

    void onStart() override;
    eng::Sequence MostrarAlerta();
    // The rule shared with the garage: the engine (part 0) of the selected car below 100.
    static bool NecesitaMantenimiento();
};
