#pragma once
// One page of an upgrade carousel: fifteen elements laid out once vertically,
// then gliding sideways so that the page the carousel shows stands in place and
// the others whole screens away; pages off the screen are not drawn.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorPanelCarrouselMejoraCoche : public eng::Component {
public:
    static constexpr int kElementos = 15;
    static constexpr int kPaginas = 5;

    eng::Handle<eng::ScreenTexture> fondo_panel;                 // row 0
    eng::Handle<eng::ScreenTexture> fondo_boton_comprar_mejora;  // row 1
    eng::Handle<eng::ScreenText> texto_titulo;                   // row 5
    eng::Handle<eng::ScreenText> texto_subtitulo;                // row 6
    eng::Handle<eng::ScreenTexture> fondo_mejora_0, fondo_mejora_1;  // rows 11, 12
    eng::Handle<eng::ScreenTexture> icono_mejora_0, icono_mejora_1;  // rows 2, 3
    eng::Handle<eng::ScreenText> texto_mejora_0, texto_mejora_1;     // rows 7, 8
    eng::Handle<eng::ScreenText> texto_valor_mejora_0, texto_valor_mejora_1;  // rows 9, 10
    eng::Handle<eng::ScreenText> texto_boton_comprar_mejora;     // row 4
    eng::Handle<eng::ScreenTexture> fondo_mejora_completada;     // row 13
    eng::Handle<eng::ScreenText> texto_mejora_completada;        // row 14
    int contador = 0;     // the page the carousel shows, 0-4
    float smooth = 2;     // glide rate per second
    std::array<std::array<float, kPaginas>, kElementos> matriz_posiciones_finales_x{};
    int grupo_panel = 0;  // the page this panel is, 0-4

    void onCreate() override;
    void onStart() override { PosicionInicial_X_Grupos(); }
    void onUpdate() override;

    // From the next frame the elements glide toward page c; a page outside 0-4 is
    // logged and ignored.
    virtual void SetContador(int c);
    virtual void PosicionarElementosEjeY();
    virtual void PosicionarElementosEjeX();
    virtual void PosicionInicial_X_Grupos();
    virtual void MejorarRendimiento();

private:
    float* X(int fila);
    eng::Component* Elemento(int fila);
    std::array<bool, kElementos> presente_{};
};
