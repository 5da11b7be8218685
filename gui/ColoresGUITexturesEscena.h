#pragma once
// The theme source: the designer's three theme colours, written to the saved
// data whenever its object is created, so that every tinted scene (and every
// later run of the game) shows them. It tints nothing itself.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ColoresGUITexturesEscena : public eng::Component {
public:
    eng::Color color_guitextures_botones_0{0.316f, 0.316f, 0.316f, 0.5f};                  // slot 0
    eng::Color color_guitextures_fondos_paneles_inferiores{0.316f, 0.316f, 0.316f, 0.5f};  // slot 1
    eng::Color color_guitextures_fondos_paneles_superiores{0.316f, 0.316f, 0.316f, 0.5f};  // slot 2

    // The colour of a slot until a theme source has saved one.
    static constexpr eng::Color kColorPredeterminado{0.316f, 0.316f, 0.316f, 0.5f};

    static void SetColorGUITexture_0(float r, float g, float b, float a);
    static void SetColorGUITexture_1(float r, float g, float b, float a);
    static void SetColorGUITexture_2(float r, float g, float b, float a);
    static eng::Color GetColorGUITexture_0();
    static eng::Color GetColorGUITexture_1();
    static eng::Color GetColorGUITexture_2();

    int creationClass() const override { return eng::kCreateThemeSource; }
    void onCreate() override;
};
