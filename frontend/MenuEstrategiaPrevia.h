#pragma once
// The pre-race strategy panel: the compound the car starts on, the engine map
// and the gearbox setting. Every choice goes at once into the static game
// state; nothing pauses. It opens from its strategy button and closes with
// accept, which rewrites the scene's summary lines and compound picture.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaEstrategiaCarrera;

class MenuEstrategiaPrevia : public eng::Component {
public:
    std::vector<eng::Handle<eng::ScreenTexture>> array_fondos_base_neumaticos;  // by TipoNeumatico
    std::vector<eng::Handle<eng::ScreenTexture>> array_botones_conduccion;      // by TipoMapaMotor
    std::vector<eng::Handle<eng::ScreenTexture>> array_botones_reglajes;        // by TipoReglajesTransmision
    eng::Handle<eng::ScreenTexture> guitexture_neumatico_seleccionado;
    std::vector<eng::TexturePtr> array_texturas_neumaticos;  // by TipoNeumatico
    // An orange tint on the light button plates (0.5 draws the plate as it is).
    float color_seleccion_r = 0.56f, color_seleccion_g = 0.33f, color_seleccion_b = 0.08f,
          color_seleccion_a = 0.55f;
    eng::Handle<eng::ScreenTexture> boton_aceptar;
    eng::Handle<eng::ScreenTexture> boton_estrategia;
    eng::Handle<eng::ScreenText> guitext_boton_estrategia;
    eng::Handle<eng::Object> menu_estrategia;  // the panel's root
    eng::Handle<eng::Object> gui_escena;       // the scene's own controls
    eng::Handle<eng::Object> icono_mano;       // points at the strategy button until the panel is opened
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Handle<TextoEscenaEstrategiaCarrera> script_texto_escena;

    // The colour of a button that is not chosen: compound button 0's, as the
    // scene set it.
    float color_normal_r = 0.5f, color_normal_g = 0.5f, color_normal_b = 0.5f, color_normal_a = 0.5f;
    std::vector<bool> array_fondos_base_neumaticos_pulsados, array_botones_conduccion_pulsados,
        array_botones_reglajes_pulsados;
    bool boton_estrategia_pulsado = false, boton_aceptar_pulsado = false, abrir_menu_estrategia = false;
    float input_position_x = 0, input_position_y = 0;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    virtual void SetAbrirMenuEstrategia(bool b);
    virtual bool GetMenuEstrategiaAbierto() const;
    virtual void ActivarBotonEstrategia(bool b);
    virtual void ControlOnOverBotones();
    virtual void ActivarSonidoBoton();
    virtual void EstablecerConfiguracionInicial();
    virtual void EstablecerNeumaticoSeleccionado();

private:
    eng::Color ColorNormal() const;
    eng::Color ColorSeleccion() const;
    void CrearPulsados();
    void PasadaPulsacion();
    void PasadaSuelta();
    void PasadaSeleccion();
    void Abrir();
    void Cerrar();
};
