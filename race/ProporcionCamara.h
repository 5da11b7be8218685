#pragma once
// Keeps its camera's picture at 16:9 on any screen: bars above and below on a
// narrower screen, at the sides on a wider one.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

struct Aspecto16a9 {
    static constexpr float kAspecto = 1.7777778f;
    // The viewport (fractions of the screen from the lower left) for a screen of
    // `ancho` x `alto` pixels.
    static eng::Rect Caja(float ancho, float alto);
};

class AspectRatioCamara : public eng::Component {
public:
    void onCreate() override;
};
