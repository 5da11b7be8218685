#pragma once
// Quick-lap practice options: the off-track spin option only.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"

class LogicaEscenaOpcionesEntrenamiento : public eng::Component {
public:
    static constexpr const char* kEscena = "ESCENA_OPCIONES_ENTRENAMIENTO";

    eng::Handle<eng::ScreenTexture> boton_continuar, boton_menu_principal, boton_atras;
    eng::Handle<eng::ScreenTexture> boton_activar_derrapes_fuera_pista, boton_desactivar_derrapes_fuera_pista;
    bool boton_continuar_pulsado = false, boton_menu_principal_pulsado = false, boton_atras_pulsado = false;
    bool boton_activar_derrapes_fuera_pista_pulsado = false, boton_desactivar_derrapes_fuera_pista_pulsado = false;
    eng::Handle<eng::ScreenTexture> simbolo_activo_activar_derrapes_fuera_pista,
        simbolo_activo_desactivar_derrapes_fuera_pista;
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Vec2 input_position{0, 0};
    bool cargando_escena = false;

    void onStart() override { MostrarSimboloBotonesActivos(); }
    void onUpdate() override;

    virtual void MostrarSimboloBotonesActivos();
    virtual void ControlOnOverBotones();
    virtual void ActivarSonidoBoton();
    virtual eng::Sequence CargarEscena(std::string escena);

private:
    void PasadaPulsacion();
    void PasadaSuelta();
    void PasadaConmutadores();
};
