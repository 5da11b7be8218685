#pragma once
// The carousel of an upgrade scene: five pages, one upgrade each, turned by two
// arrows (which act once every finger has left the screen) and by swipes across
// the swipe zone; page indicators and arrow visibility follow the page.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorPanelCarrouselMejoraCoche;

class GestionCarrouselMejoraCoche : public eng::Component {
public:
    static constexpr int kPaginas = 5;
    static constexpr float kUmbralDeslizamiento = 50;  // pixels a swipe must exceed
    static constexpr float kAlphaIndicador = 0.2f;
    static constexpr float kAlphaIndicadorActual = 0.5f;

    std::array<eng::Handle<PosicionadorPanelCarrouselMejoraCoche>, kPaginas> array_scripts_posicionadores_panel_menu;
    std::array<eng::Handle<eng::ScreenTexture>, kPaginas> array_indicadores_carrousel;
    int contador = 0;  // current page
    eng::Handle<eng::ScreenTexture> zona_touch_carrousel;
    eng::Handle<eng::ScreenTexture> boton_derecha, boton_izquierda;
    bool boton_derecha_pulsado = false, boton_izquierda_pulsado = false;
    eng::Vec2 posicion_inicial_touch{0, 0};
    eng::Vec2 posicion_final_touch{0, 0};
    float distancia_touch = 0;  // start x minus end x of the last swipe
    eng::Vec2 input_position{0, 0};

    void onStart() override;
    void onUpdate() override;
    virtual void GestionTouchCarrousel();
    virtual void GestionBotonesCarrousel(int c);
    virtual void EstablecerIndicadorCarrousel(int c);

private:
    void CambiarPagina(int c);
};
