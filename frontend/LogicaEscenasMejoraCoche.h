#pragma once
// The shop of an upgrade scene: the buy buttons of the five upgrades of one
// tree, the purchase when the money covers the price (saved at once, for the
// selected car), the marks of bought upgrades and the way back to the garage.
#include <array>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"
#include "state/TiposJuego.h"

class BarrasEstadoCoche;
class HUDDineroBarraSuperior;
class LogicaPanelInformacion;

class LogicaEscenasMejoraCoche : public eng::Component {
public:
    static constexpr int kMejoras = 5;

    TipoMejoraCoche tipo_mejora = TipoMejoraCoche::motor;
    std::array<int, kMejoras> costes_mejoras{};
    std::array<eng::Handle<eng::ScreenTexture>, kMejoras> array_botones_comprar;
    std::array<bool, kMejoras> array_botones_comprar_pulsados{};
    std::array<eng::Handle<eng::Object>, kMejoras> array_botones;               // buy controls, while not bought
    std::array<eng::Handle<eng::Object>, kMejoras> array_mejoras_completadas;   // bought marks
    eng::Handle<eng::ScreenTexture> boton_atras;
    bool boton_atras_pulsado = false;
    eng::Handle<eng::Object> panel_informacion;
    eng::Handle<LogicaPanelInformacion> script_logica_panel_informacion;
    eng::Handle<BarrasEstadoCoche> script_barras_estado_coche;
    eng::Handle<HUDDineroBarraSuperior> script_hud_dinero;
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Handle<eng::AudioSource> sonido_comprar_mejora;
    eng::Handle<eng::AudioSource> sonido_desplazamiento_botones;  // a refused purchase
    eng::Vec2 input_position{0, 0};
    bool cargando_escena = false;

    virtual int GetCosteMejora(int m) const;
    void onStart() override;
    void onUpdate() override;
    virtual void EstablecerMejorasCompletadas();
    virtual void ControlOnOverBotones();
    virtual void ActivarSonidoComprarMejora();
    virtual void ActivarSonidoBoton();
    virtual void CargarEscena(const std::string& escena);

    // Buys upgrade i when the money covers its price; otherwise shows the
    // not-enough-money message. True when bought.
    virtual bool ComprarMejora(int i);

private:
    void PasadaPulsacion();
    void PasadaSuelta();
};
