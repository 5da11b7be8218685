#include "frontend/LogicaEscenaOpcionesEntrenamiento.h"

#include "engine/input/Input.h"
#include "frontend/UtilidadesMenu.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

using frontend::Alpha;
using frontend::PulsableEn;
using frontend::Sobre;

void LogicaEscenaOpcionesEntrenamiento::onUpdate() {
    PasadaPulsacion();
    ControlOnOverBotones();
    PasadaSuelta();
    PasadaConmutadores();
}

void LogicaEscenaOpcionesEntrenamiento::PasadaPulsacion() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position = t.position;
        const eng::Vec2& p = input_position;
        if (!cargando_escena && PulsableEn(boton_continuar, p)) {
            boton_continuar_pulsado = true;
            Alpha(boton_continuar, gui::kAlphaBotonPulsado);
        } else if (PulsableEn(boton_menu_principal, p)) {
            boton_menu_principal_pulsado = true;
            Alpha(boton_menu_principal, gui::kAlphaBotonPulsado);
        } else if (PulsableEn(boton_atras, p)) {
            boton_atras_pulsado = true;
            Alpha(boton_atras, gui::kAlphaBotonPulsado);
        } else if (Sobre(boton_activar_derrapes_fuera_pista, p)) {
            boton_activar_derrapes_fuera_pista_pulsado = true;
        } else if (Sobre(boton_desactivar_derrapes_fuera_pista, p)) {
            boton_desactivar_derrapes_fuera_pista_pulsado = true;
        }
    }
}

void LogicaEscenaOpcionesEntrenamiento::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        frontend::AlphaFuera(boton_continuar, t.position);
        frontend::AlphaFuera(boton_menu_principal, t.position);
        frontend::AlphaFuera(boton_atras, t.position);
    }
}

void LogicaEscenaOpcionesEntrenamiento::PasadaSuelta() {
    struct Salida {
        bool& pulsado;
        const eng::Handle<eng::ScreenTexture>& boton;
        const char* escena;
    };
    const Salida salidas[] = {
        {boton_menu_principal_pulsado, boton_menu_principal, "MENU_PRINCIPAL"},
        {boton_continuar_pulsado, boton_continuar, "ESCENA_ESTRATEGIA_ENTRENAMIENTO"},
        {boton_atras_pulsado, boton_atras, "MENU_CIRCUITOS"},
    };
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        for (const Salida& s : salidas) {
            if (!s.pulsado) continue;
            s.pulsado = false;
            Alpha(s.boton, gui::kAlphaBotonSuelto);
            if (Sobre(s.boton, t.position)) startSequence(CargarEscena(s.escena));
            break;
        }
    }
}

void LogicaEscenaOpcionesEntrenamiento::PasadaConmutadores() {
    bool* pulsado = boton_activar_derrapes_fuera_pista_pulsado    ? &boton_activar_derrapes_fuera_pista_pulsado
                    : boton_desactivar_derrapes_fuera_pista_pulsado ? &boton_desactivar_derrapes_fuera_pista_pulsado
                                                                    : nullptr;
    if (!pulsado) return;
    gui::SonarUnaVez(sonido_boton);
    *pulsado = false;
    VariablesGlobales::SetDerrapeFueraPista(pulsado == &boton_activar_derrapes_fuera_pista_pulsado);
    MostrarSimboloBotonesActivos();
}

void LogicaEscenaOpcionesEntrenamiento::MostrarSimboloBotonesActivos() {
    const bool derrapes = VariablesGlobales::GetDerrapeFueraPista();
    frontend::MostrarMarca(simbolo_activo_activar_derrapes_fuera_pista, derrapes);
    frontend::MostrarMarca(simbolo_activo_desactivar_derrapes_fuera_pista, !derrapes);
}

void LogicaEscenaOpcionesEntrenamiento::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

eng::Sequence LogicaEscenaOpcionesEntrenamiento::CargarEscena(std::string escena) {
    return frontend::CargarEscenaMenu(cargando_escena, sonido_boton, std::move(escena));
}
