#pragma once
// Development aid: the frame rate, averaged over half a second of real time,
// as a label near the bottom of the screen.
#include <string>

#include "engine/core/Component.h"

namespace eng {
struct GuiSkin;
}

class MostrarFPS : public eng::Component {
public:
    float updateInterval = 0.5f;
    float timeleft = 0;
    float accum = 0;
    int frames = 0;
    std::string Frames;
    float Ancho_Pantalla = 0, Ancho_GUI_FRAMES = 0, Alto_GUI_FRAMES = 0, Posicion_X_FRAMES = 0, Posicion_Y_FRAMES = 0;
    const eng::GuiSkin* MiSkin = nullptr;  // null: the default look

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onGUI() override;

    // One frame of `dt` real seconds; a frame of no length is not counted.
    void Contar(float dt);
};
