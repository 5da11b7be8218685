#pragma once
// The money display of the menus' top bar: the saved money as "$50,000", in a
// warning colour while it is negative, and a pop (three times its size, shrinking
// back, then a cash sound) when a scene asks for it after changing the money.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"

class HUDDineroBarraSuperior : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_dinero;    // the money label
    eng::Color color_numeros_rojos{1, 0, 0, 1};     // while the money is below 0
    eng::Color color_normal{1, 1, 1, 1};            // while it is 0 or more
    float size_fuente_definitiva = 0;               // resting font size
    float smooth = 100;                             // shrink rate of the pop, font-size units per second
    eng::Handle<eng::AudioSource> sonido_cajero;    // played when a pop ends; may be unset
    bool iniciar_progresion = false;                // a pop runs
    float aux = 0;                                  // running font size of the pop

    void onStart() override;
    void onUpdate() override;
    // Starts (or restarts) the pop.
    virtual void IniciarParametrosProgresion();
    // Redraws the label from the saved money; b == 1 pops first.
    virtual void ActualizarHUDDinero(int b);

private:
    void DibujarDinero();
    void TomarTamanoReposo();
    bool tamano_reposo_tomado_ = false;
};
