#pragma once
// Slamming text: every time its object is enabled the text starts at three
// times its placed size and shrinks to it, then plays an impact sound; the
// first time it also fades in.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class EfectoTextoProgresivoDesc : public eng::Component {
public:
    float size_fuente_definitiva = 0;  // the placed font size
    float smooth = 400;                // font-size units per second
    bool iniciar_progresion = false;   // the shrink runs
    eng::Handle<eng::ScreenText> gui_text;
    float aux = 0;                     // running font size before truncation
    eng::Handle<eng::AudioSource> sonido_texto_impacto_final;  // may be unset
    bool aumentar_alpha = false;       // the fade-in runs

    void onCreate() override;
    void onEnable() override { Reiniciar(); }
    void onStart() override { Reiniciar(); }
    void onUpdate() override;
    void onFixedUpdate() override;

private:
    void Reiniciar();
};
