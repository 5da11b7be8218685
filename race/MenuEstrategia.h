#pragma once
// The in-race strategy panel on "GameLogic": the compound for the next pit
// stop, the engine map and the gearbox setting. It opens from its button on the
// race screen or when the player's car enters the pit box, pauses the race and
// hides the race display, the minimap and the touch controls while it is open,
// and closes only through its accept button, which hands the choices on.
#include <array>

#include "engine/core/Component.h"

namespace eng {
class ScreenText;
class ScreenTexture;
}  // namespace eng
class ControlCochePlayer;
class Controles;
class EntradaPitStop;
class GUICarrera;

class MenuEstrategia : public eng::Component {
public:
    // ---- set on the scene ----
    std::array<eng::ScreenTexture*, 6> array_fondos_base_neumaticos{};  // index: TipoNeumatico
    std::array<eng::ScreenTexture*, 3> array_botones_mapa_motor{};      // index: TipoMapaMotor
    std::array<eng::ScreenTexture*, 3> array_botones_reglajes{};        // index: TipoReglajesTransmision
    eng::ScreenTexture* boton_aceptar = nullptr;
    eng::ScreenTexture* boton_estrategia = nullptr;
    eng::ScreenText* guitext_boton_estrategia = nullptr;
    eng::Object* menu_estrategia = nullptr;  // the panel's root, "MenuEstrategia"
    eng::Object* gui = nullptr;
    eng::Object* minimap = nullptr;
    eng::Object* controles = nullptr;
    float color_seleccion_r = 1, color_seleccion_g = 0.8f, color_seleccion_b = 0.2f, color_seleccion_a = 0.5f;
    GUICarrera* script_gui_carrera = nullptr;

    // ---- taken before the first frame ----
    ControlCochePlayer* script_coche_player = nullptr;
    EntradaPitStop* script_entrada_pit_stop = nullptr;
    Controles* script_controles = nullptr;
    float color_normal_r = 0.5f, color_normal_g = 0.5f, color_normal_b = 0.5f, color_normal_a = 0.5f;
    std::array<bool, 6> array_fondos_base_neumaticos_pulsados{};
    std::array<bool, 3> array_botones_mapa_motor_pulsados{};
    std::array<bool, 3> array_botones_reglajes_pulsados{};

    // ---- state ----
    int neumaticos_seleccionados = 2;
    int mapa_motor_seleccionado = 1;
    int reglajes_transmision_seleccionado = 1;
    bool abrir_menu_estrategia = false;
    bool boton_estrategia_pulsado = false;
    bool boton_aceptar_pulsado = false;
    float input_position_x = 0, input_position_y = 0;

    // The panel opens in its next per-frame update (the argument is not consulted).
    void SetAbrirMenuEstrategia(bool b);
    bool GetMenuEstrategiaAbierto() const;
    void ActivarBotonEstrategia(bool b);
    void ControlOnOverBotones();
    void ActivarSonidoBoton() {}  // the panel runs paused, with the sound off: no click
    void EstablecerConfiguracionInicial();
    void EstablecerConfiguracion();

    void onStart() override;
    void onUpdate() override;

private:
    void PasadaPulsacion();
    void PasadaSuelta();
    void PasadaSeleccion();
    void Abrir();
    void Cerrar();
    template <std::size_t N>
    void Pintar(const std::array<eng::ScreenTexture*, N>& botones, int elegido);
};
