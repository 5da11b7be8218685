#pragma once
// The main menu's controller: eleven touch buttons that set the game mode,
// start a new championship season when the last one is over, quit the game or
// open one of ten scenes. Arriving here puts back the frame rate, the menu
// music, the time scale and the master volume, whatever the last scene left.
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"

class EscenaMenuInicio : public frontend::ControladorMenu {
public:
    static constexpr int kFotogramasPorSegundo = 60;

    eng::Handle<eng::ScreenTexture> boton_consigue_vuelta_rapida, boton_continuar_mundial, boton_configuracion_coche,
        boton_clasificacion_mundial, boton_salir, boton_configuracion_parrilla, boton_logros, boton_trofeos,
        boton_nombre, boton_seleccion_idioma, boton_more_games;
    bool boton_consigue_vuelta_rapida_pulsado = false, boton_continuar_mundial_pulsado = false,
         boton_configuracion_coche_pulsado = false, boton_clasificacion_mundial_pulsado = false,
         boton_salir_pulsado = false, boton_configuracion_parrilla_pulsado = false, boton_logros_pulsado = false,
         boton_trofeos_pulsado = false, boton_nombre_pulsado = false, boton_seleccion_idioma_pulsado = false,
         boton_more_games_pulsado = false;

    void onCreate() override;

protected:
    void AgregarBotones() override;

private:
    void VueltaRapida();
    void Campeonato();
};
