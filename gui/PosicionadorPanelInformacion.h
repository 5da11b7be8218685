#pragma once
// The information panel's geometry: every element has three horizontal places
// (one screen to the left, in place, one screen to the right); the panel glides
// in from the left, leaves to the right, and snaps back to the left when hidden.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"

class LogicaPanelInformacion;

class PosicionadorPanelInformacion : public eng::Component {
public:
    static constexpr int kElementos = 12;  // 0-5 the textures, 6-11 the texts, in field order
    static constexpr int kColumnas = 3;    // left, in place, right
    static constexpr float kRetardoActivarGUI = 0.3f;  // s from the close to the GUI's return
    static constexpr float kDuracionSalida = 0.32f;    // s from the close to the panel's hiding

    eng::Handle<eng::ScreenTexture> fondo_panel, fondo_boton_cerrar, fondo_texto_titulo, fondo_texto_informacion,
        fondo_texto_experto, icono_cara;
    eng::Handle<eng::ScreenText> texto_boton_cerrar, texto_titulo, texto_informacion_escena,
        texto_informacion_dinero_insuficiente, texto_informacion_i_mas_d_insuficiente, texto_experto;
    bool desaparecer_por_derecha = false;  // the panel is leaving to the right
    float smooth = 5;                      // glide rate per second
    std::array<std::array<float, kColumnas>, kElementos> matriz_posiciones_finales_x{};
    eng::Handle<LogicaPanelInformacion> script_logica_panel_informacion;

    void onCreate() override;
    void onUpdate() override;
    void onDisable() override;

    // One glide step of every element toward column c.
    virtual void PosicionarElementosEjeX(int c);
    virtual void PosicionarElementosEjeY();
    // The close sequence: glide out to the right, the scene's GUI back after
    // 0.3 s, the panel hidden after 0.32 s.
    virtual eng::Sequence DesaparecerPorDerecha();

    // Calls off a close under way (the panel is being opened again): the panel
    // starts over from the left.
    void CancelarDesaparicion();

private:
    float* X(int k);
    void MoverAColumna(int c);
    bool creado_ = false;
    bool saliendo_ = false;
    std::array<bool, kElementos> presente_{};
};
