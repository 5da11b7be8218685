#pragma once
// The language choice: two language buttons, each also the border that marks
// the chosen language, and a button back to the main menu. Choosing a language
// saves it, switches every text to it and goes on to the main menu.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"
#include "gui/BotonesTactiles.h"

class TextoEscenaIdiomas;

class LogicaEscenaIdioma : public eng::Component {
public:
    static constexpr const char* kEscenaSiguiente = "MENU_PRINCIPAL";

    eng::Handle<eng::ScreenTexture> boton_menu_principal;
    // One per language (0 Spanish, 1 English): its touch target and the border
    // that shows while it is the chosen language.
    std::vector<eng::Handle<eng::ScreenTexture>> array_bordes_seleccion_idiomas;
    bool boton_menu_principal_pulsado = false;
    std::vector<bool> array_bordes_seleccion_idiomas_pulsados;  // created before the first frame
    eng::Handle<TextoEscenaIdiomas> script_texto_escena_idiomas;
    eng::Handle<eng::AudioSource> sonido_boton;  // the click
    eng::Vec2 input_position{0, 0};              // the touch handled last
    bool cargando_escena = false;                // the switch has begun: no button presses

    void onStart() override;
    void onUpdate() override;

    virtual void ActivarBordeSeleccionIdioma(int indice);
    virtual void ControlOnOverBotones();
    virtual void ActivarSonidoBoton();
    virtual eng::Sequence CargarEscena(std::string escena);

private:
    void PulsarMenuPrincipal();
    void ElegirIdioma(int indice);
    void ActivarBorde(std::size_t i, bool on);
    void LeerPulsados();
    void GuardarPulsados();
    gui::BotonesTactiles botones_;  // the menu button, then the languages in order
};
