/*
 * Declares the scene's buttons with a pressed flag for each, which AgregarBotones hands to the
 * inherited button list, and the marks that onStart and each toggle redraw.
 */
#pragma once
// Quick-lap practice options: the off-track spin option only.
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"

class LogicaEscenaOpcionesEntrenamiento : public frontend::ControladorMenu {
public:
    static constexpr const char* kEscena = "ESCENA_OPCIONES_ENTRENAMIENTO";

    eng::Handle<eng::ScreenTexture> boton_continuar, boton_menu_principal, boton_atras;
    eng::Handle<eng::ScreenTexture> boton_activar_derrapes_fuera_pista, boton_desactivar_derrapes_fuera_pista;
    bool boton_continuar_pulsado = false, boton_menu_principal_pulsado = false, boton_atras_pulsado = false;
    bool boton_activar_derrapes_fuera_pista_pulsado = false, boton_desactivar_derrapes_fuera_pista_pulsado = false;
    eng::Handle<eng::ScreenTexture> simbolo_activo_activar_derrapes_fuera_pista,
        simbolo_activo_desactivar_derrapes_fuera_pista;

    // Without this the marks would not reflect the stored option until the first toggle.
    void onStart() override { MostrarSimboloBotonesActivos(); }

    virtual void MostrarSimboloBotonesActivos();
    virtual void ActivarSonidoBoton();

protected:
    void AgregarBotones() override;

private:
    // Takes the value to store, true for on, rather than flipping the current one.
    void Conmutar(bool derrapes);
};
