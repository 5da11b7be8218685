#pragma once
// Slides a text from where the scene put it toward a target text, fading it in;
// optionally snaps it back to its start when disabled, so it slides in again.
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorSmoothGUIText : public eng::Component {
public:
    eng::Handle<eng::ScreenText> objetivo_guitext_smooth;  // the target text
    float smooth = 5;                                      // easing rate per second
    eng::Vec2 vector_objetivo{0, 0};                       // position computed last frame
    bool posicionar_guitext = false;                       // the glide runs
    bool aumentar_alpha = false;                           // the fade-in runs
    eng::Vec2 posicion_inicial{0, 0};                      // offset before it moved
    bool volver_inicio_al_desactivar = false;
    bool activar_sonido_movimiento_individual = false;
    eng::Handle<eng::AudioSource> sonido_desplazamiento_botones;
    eng::Handle<eng::ScreenText> este_guitext;  // own text

    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;
    void onDisable() override;

private:
    bool avisado_ = false;
};
