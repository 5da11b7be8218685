#include "frontend/LogicaEscenaOpcionesCarrera.h"

#include "engine/input/Input.h"
#include "frontend/UtilidadesMenu.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

using frontend::Alpha;
using frontend::PulsableEn;
using frontend::Sobre;

bool LogicaEscenaOpcionesCarrera::MultiplicadorDeVueltas(int vueltas, float& multiplicador) {
    if (vueltas == 10) multiplicador = 1.0f;
    else if (vueltas == 20) multiplicador = 0.5f;
    else return false;
    return true;
}

void LogicaEscenaOpcionesCarrera::onCreate() {
    MultiplicadorDeVueltas(VariablesGlobales::numero_vueltas_seleccionadas, VariablesGlobales::multiplicador_vueltas);
}

void LogicaEscenaOpcionesCarrera::onUpdate() {
    PasadaPulsacion();
    ControlOnOverBotones();
    PasadaSuelta();
    PasadaConmutadores();
}

void LogicaEscenaOpcionesCarrera::PasadaPulsacion() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position = t.position;
        const eng::Vec2& p = input_position;
        if (!cargando_escena && PulsableEn(boton_menu_principal, p)) {
            boton_menu_principal_pulsado = true;
            Alpha(boton_menu_principal, gui::kAlphaBotonPulsado);
        } else if (!cargando_escena && PulsableEn(boton_continuar, p)) {
            boton_continuar_pulsado = true;
            Alpha(boton_continuar, gui::kAlphaBotonPulsado);
        } else if (Sobre(boton_10_vuelta, p)) {
            boton_10_vuelta_pulsado = true;
        } else if (Sobre(boton_20_vuelta, p)) {
            boton_20_vuelta_pulsado = true;
        } else if (Sobre(boton_dificultad_normal, p)) {
            boton_dificultad_normal_pulsado = true;
        } else if (Sobre(boton_dificultad_dificil, p)) {
            boton_dificultad_dificil_pulsado = true;
        } else if (Sobre(boton_activar_derrapes_fuera_pista, p)) {
            boton_activar_derrapes_fuera_pista_pulsado = true;
        } else if (Sobre(boton_desactivar_derrapes_fuera_pista, p)) {
            boton_desactivar_derrapes_fuera_pista_pulsado = true;
        }
    }
}

void LogicaEscenaOpcionesCarrera::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        frontend::AlphaFuera(boton_menu_principal, t.position);
        frontend::AlphaFuera(boton_continuar, t.position);
    }
}

void LogicaEscenaOpcionesCarrera::PasadaSuelta() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        if (boton_menu_principal_pulsado) {
            boton_menu_principal_pulsado = false;
            Alpha(boton_menu_principal, gui::kAlphaBotonSuelto);
            if (Sobre(boton_menu_principal, t.position)) startSequence(CargarEscena("MENU_PRINCIPAL"));
        } else if (boton_continuar_pulsado) {
            boton_continuar_pulsado = false;
            Alpha(boton_continuar, gui::kAlphaBotonSuelto);
            if (Sobre(boton_continuar, t.position)) Continuar();
        }
    }
}

void LogicaEscenaOpcionesCarrera::Continuar() {
    if (VariablesGlobales::posicion_salida_player < 0) {
        startSequence(CargarEscena("ESCENA_OPCIONES_POSICIONADO_PLAYER"));
    } else {
        VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_campeonato_mundial);
        startSequence(CargarEscena("ESCENA_ESTRATEGIA_CARRERA"));
    }
}

// At most one toggle acts per frame; the others wait for a later frame.
void LogicaEscenaOpcionesCarrera::PasadaConmutadores() {
    struct Conmutador {
        bool& pulsado;
        void (*efecto)();
    };
    const Conmutador conmutadores[] = {
        {boton_10_vuelta_pulsado, [] {
             VariablesGlobales::numero_vueltas_seleccionadas = 10;
             VariablesGlobales::multiplicador_vueltas = 1.0f;
         }},
        {boton_20_vuelta_pulsado, [] {
             VariablesGlobales::numero_vueltas_seleccionadas = 20;
             VariablesGlobales::multiplicador_vueltas = 0.5f;
         }},
        {boton_dificultad_normal_pulsado, [] { VariablesGlobales::SetDificultad(0); }},
        {boton_dificultad_dificil_pulsado, [] { VariablesGlobales::SetDificultad(1); }},
        {boton_activar_derrapes_fuera_pista_pulsado, [] { VariablesGlobales::SetDerrapeFueraPista(true); }},
        {boton_desactivar_derrapes_fuera_pista_pulsado, [] { VariablesGlobales::SetDerrapeFueraPista(false); }},
    };
    for (const Conmutador& c : conmutadores) {
        if (!c.pulsado) continue;
        gui::SonarUnaVez(sonido_boton);
        c.pulsado = false;
        c.efecto();
        MostrarSimboloBotonesActivos();
        return;
    }
}

void LogicaEscenaOpcionesCarrera::MostrarSimboloBotonesActivos() {
    using frontend::MostrarMarca;
    const int vueltas = VariablesGlobales::numero_vueltas_seleccionadas;
    if (vueltas == 10 || vueltas == 20) {
        MostrarMarca(simbolo_activo_10_vuelta, vueltas == 10);
        MostrarMarca(simbolo_activo_20_vuelta, vueltas == 20);
    }
    const bool dificil = VariablesGlobales::GetDificultad() != 0;
    MostrarMarca(simbolo_activo_dificultad_normal, !dificil);
    MostrarMarca(simbolo_activo_dificultad_dificil, dificil);
    const bool derrapes = VariablesGlobales::GetDerrapeFueraPista();
    MostrarMarca(simbolo_activo_activar_derrapes_fuera_pista, derrapes);
    MostrarMarca(simbolo_activo_desactivar_derrapes_fuera_pista, !derrapes);
}

void LogicaEscenaOpcionesCarrera::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

eng::Sequence LogicaEscenaOpcionesCarrera::CargarEscena(std::string escena) {
    return frontend::CargarEscenaMenu(cargando_escena, sonido_boton, std::move(escena));
}
