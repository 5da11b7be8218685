/*
 * Gathers frame times until the interval runs out, then refreshes the text that onGUI draws; the
 * label is empty until then.
 */
#include "race/MostrarFPS.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "engine/gui/Gui.h"
#include "engine/screen/ScreenElements.h"

void MostrarFPS::onCreate() {
    const int W = eng::Screen::width(), H = eng::Screen::height();
    Ancho_Pantalla = static_cast<float>(W);
    // Integer division drops the fraction: a width of 1920 gives a height of 54 below.
    Ancho_GUI_FRAMES = static_cast<float>(W / 5);
    Alto_GUI_FRAMES = static_cast<float>(W / 35);
    Posicion_X_FRAMES = static_cast<float>(W) * 0.5f - Ancho_GUI_FRAMES * 0.5f;
    Posicion_Y_FRAMES = static_cast<float>(H) * 0.95f;
}

void MostrarFPS::onStart() { timeleft = updateInterval; }

// Real time, not game time: the rate stays a number while the race is paused.
void MostrarFPS::onUpdate() { Contar(eng::Time::unscaledDeltaTime()); }

// Averages the rates of the single frames, not frames over time: frames of 0.125 s and 0.5 s give
// (8 + 2) / 2 = 5.00.
void MostrarFPS::Contar(float dt) {
    if (!(dt > 0)) return;
    timeleft -= dt;
    accum += 1.0f / dt;
    ++frames;
    if (timeleft > 0) return;
    timeleft = updateInterval;
    char texto[32];
    std::snprintf(texto, sizeof texto, "%.2f", static_cast<double>(accum / static_cast<float>(frames)));
    Frames = texto;
    accum = 0;
    frames = 0;
}

void MostrarFPS::onGUI() {
    eng::Gui::setSkin(MiSkin);
    eng::GuiStyle estilo = eng::Gui::skin().label;
    estilo.textColor = {1, 1, 1, 1};
    estilo.fontSize = static_cast<int>(Ancho_Pantalla) / 40;
    eng::Gui::label({Posicion_X_FRAMES, Posicion_Y_FRAMES, Ancho_GUI_FRAMES, Alto_GUI_FRAMES}, Frames, estilo);
    // Goes back to the default look so MiSkin does not carry over to later drawing.
    eng::Gui::setSkin(nullptr);
}
