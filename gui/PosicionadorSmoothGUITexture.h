#pragma once
// Slides a texture toward a target texture after a short delay, optionally
// centred on a smaller target, optionally keeping its labels hidden until the
// move is well under way.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorSmoothGUITexture : public eng::Component {
public:
    eng::Handle<eng::ScreenTexture> objetivo_guitexture_smooth;  // the target texture
    float smooth = 5;                                            // easing rate per second
    eng::Vec2 vector_objetivo{0, 0};                             // position computed last frame
    bool posicionar_guitexture = false;                          // the glide runs
    bool activar_sonido_movimiento_individual = false;
    eng::Handle<eng::AudioSource> sonido_desplazamiento_botones;
    bool aparecer_texto_despues_movimiento = false;  // hide `textos` until 1.2 s after the glide starts
    std::vector<eng::Handle<eng::Object>> textos;    // the element's labels
    eng::Handle<eng::ScreenTexture> este_guitexture;  // own texture
    float diferencia = 0;                           // centring correction, pixels
    bool diferencia_escala = false;                 // compute `diferencia` from the widths

    // Seconds from the start to the glide, and from the glide to the labels.
    static constexpr float kRetardoMovimiento = 0.3f;
    static constexpr float kRetardoTextos = 1.2f;

    void onStart() override { startSequence(Inicio()); }
    virtual void CalcularDiferenciaEscala();
    void onUpdate() override;

private:
    eng::Sequence Inicio();
    void ActivarTextos(bool on);
    bool avisado_ = false;
};
