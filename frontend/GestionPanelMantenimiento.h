#pragma once
// The garage's maintenance panel: the condition of the selected car's five
// maintenance parts (engine, suspension, brakes, body, oil) as bars with a
// percentage, a paid repair of one part per tap, and the free repair of all five
// that a watched rewarded video grants.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"

class HUDDineroBarraSuperior;
class LogicaEscenaDesarrolloCoche;

class GestionPanelMantenimiento : public eng::Component {
public:
    static constexpr int kElementos = 5;
    static constexpr int kPrecioReparacion = 1000;
    static constexpr int kEstadoCompleto = 100;

    eng::Handle<eng::ScreenTexture> fondo_barra;  // its width is a full (100 %) bar
    float factor_conversion = 0;                  // pixels per percent
    std::vector<eng::Handle<eng::ScreenTexture>> array_barras_ajustes;  // index = part
    std::vector<eng::Handle<eng::ScreenTexture>> array_botones_reparar;
    std::vector<eng::Handle<eng::ScreenText>> array_valores_texto;
    std::vector<bool> array_botones_reparar_pulsados;
    eng::Handle<HUDDineroBarraSuperior> script_hud_dinero;
    eng::Handle<LogicaEscenaDesarrolloCoche> script_logica_escena_desarrollo_coche;
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Handle<eng::AudioSource> sonido_comprar_mejora;  // also the repair's sound
    eng::Vec2 input_position{0, 0};

    // Fills the panel from the selected car's saved conditions.
    virtual void EstablecerBarrasMantenimiento();
    void onUpdate() override;
    // Paid repair of one part: only a part below 100 is repaired and charged.
    virtual void Reparar(int indice);
    // Free repair of every part (the video reward); works whether or not the
    // panel was ever shown.
    virtual void RepararTodo();
    virtual void ComprobarMantenimiento();
    virtual void ControlOnOverBotones();
    virtual void ActivarSonidoComprarMejora();
    virtual void ActivarSonidoBoton();

    bool PanelEstablecido() const { return establecido_; }

private:
    // Part i at 100: saved, and its bar and text full once the panel was laid out.
    void CompletarElemento(int i, int coche);
    void DibujarElemento(int i, int estado);
    bool establecido_ = false;
};
