#pragma once
// The race's pause menu, on "GameLogic" beside the touch controls and the sound
// switchboard. Its settings button on the race screen opens it and pauses the
// race; it offers the steering sensitivity and brake strength sliders, the
// steering assist, restore-defaults, the four control schemes, the sound and
// music switches, continue, and retire or (after a quick lap) end training.
// A press registers when a touch begins on a button and acts in the first
// frame with no finger on the screen, one action a frame.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/gui/Gui.h"

namespace eng {
class ScreenText;
class ScreenTexture;
}  // namespace eng
class Controles;
class GameLogic;
class GestionSonidosEscena;
class ParametrosCoche;

class MenuAjustes_Y_Pausa : public eng::Component {
public:
    // ---- set on the scene ----
    eng::ScreenTexture* boton_menu_ajustes = nullptr;
    eng::ScreenTexture* boton_continuar = nullptr;
    eng::ScreenText* guitext_boton_continuar = nullptr;
    eng::ScreenTexture* boton_abandonar = nullptr;
    eng::ScreenText* guitext_boton_abandonar = nullptr;
    eng::ScreenTexture* boton_result_vuelta_rapida = nullptr;
    eng::ScreenText* guitext_boton_result_vuelta_rapida = nullptr;
    eng::ScreenTexture* boton_ayuda_direccion = nullptr;
    eng::ScreenTexture* gui_seleccion_ayuda_direccion = nullptr;
    eng::ScreenText* guitext_ayuda_direccion = nullptr;
    eng::ScreenTexture* boton_restaurar = nullptr;
    eng::ScreenText* guitext_restaurar_configuracion = nullptr;
    eng::ScreenTexture* boton_sonido_motor = nullptr;
    eng::ScreenTexture* marcar_silenciar_sonido_motor = nullptr;
    eng::ScreenTexture* boton_sonido_musica = nullptr;
    eng::ScreenTexture* marcar_silenciar_sonido_musica = nullptr;
    std::array<eng::ScreenTexture*, 4> array_botones_seleccion_control{};
    std::array<eng::ScreenTexture*, 4> array_marcas_seleccion_seleccion_controles{};
    eng::Object* iconos_botones_seleccion_control = nullptr;
    eng::Object* textos = nullptr;
    eng::ScreenTexture* fondo_oscuro = nullptr;
    eng::ScreenTexture* boton_cambio_camara = nullptr;
    eng::Object* minimap = nullptr;
    eng::Object* controles = nullptr;
    eng::Object* grupo_hud = nullptr;
    eng::GuiSkin mi_skin = eng::GuiSkin::makeDefault();

    // ---- taken before the first frame ----
    ParametrosCoche* script_parametros_coche = nullptr;
    Controles* script_controles = nullptr;
    GestionSonidosEscena* script_gestion_sonidos = nullptr;
    GameLogic* script_gamelogic = nullptr;

    // ---- state ----
    bool mostrar_menu_ajustes = false;
    float ajuste_sensibilidad_controles = 0;
    float ajuste_input_frenos = 0;
    bool ayuda_direccion_activada = true;
    bool boton_menu_ajustes_pulsado = false;
    bool boton_continuar_pulsado = false;
    bool boton_result_vuelta_rapida_pulsado = false;
    bool boton_abandonar_pulsado = false;
    bool boton_ayuda_direccion_pulsado = false;
    bool boton_restaurar_pulsado = false;
    bool boton_sonido_motor_pulsado = false;
    bool boton_sonido_musica_pulsado = false;
    std::array<bool, 4> array_botones_seleccion_control_pulsado{};
    float ancho_area = 0, alto_area = 0, pos_x_area = 0, pos_y_area = 0;
    float input_position_x = 0, input_position_y = 0;
    bool cargando_escena = false;

    static constexpr const char* kEtiquetaSensibilidad = "-  ADJUST CONTROL SENSITIVITY   +";
    static constexpr const char* kEtiquetaFrenos = "-  ADJUST BRAKES  +";

    void CargarEscena(const std::string& escena);
    void AjustarGUI();

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onGUI() override;

private:
    void EstiloGUI();
    void RegistrarPulsaciones();
    void EjecutarAccion();
    void Abrir();
    void OcultarMenu();
    void Continuar();
    void FinalizarEntrenamiento();
    void Abandonar();
    void MarcarEsquema(int b);
    bool EntrenamientoConVuelta() const;
    bool CarreraTerminada() const;
};
