#include "frontend/LogicaEscenaOpcionesPosicionadoPlayer.h"

#include "engine/input/Input.h"
#include "frontend/UtilidadesMenu.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

using frontend::Alpha;
using frontend::PulsableEn;
using frontend::Sobre;

void LogicaEscenaOpcionesPosicionadoPlayer::onUpdate() {
    PasadaPulsacion();
    ControlOnOverBotones();
    PasadaSuelta();
    PasadaConmutadores();
}

void LogicaEscenaOpcionesPosicionadoPlayer::PasadaPulsacion() {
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
        } else if (PulsableEn(boton_atras, p)) {
            boton_atras_pulsado = true;
            Alpha(boton_atras, gui::kAlphaBotonPulsado);
        } else if (Sobre(boton_carrera_clasificacion, p)) {
            boton_carrera_clasificacion_pulsado = true;
        } else if (Sobre(boton_aleatorio_vuelta, p)) {
            boton_aleatorio_pulsado = true;
        }
    }
}

void LogicaEscenaOpcionesPosicionadoPlayer::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        frontend::AlphaFuera(boton_menu_principal, t.position);
        frontend::AlphaFuera(boton_continuar, t.position);
        frontend::AlphaFuera(boton_atras, t.position);
    }
}

void LogicaEscenaOpcionesPosicionadoPlayer::PasadaSuelta() {
    struct Salida {
        bool& pulsado;
        const eng::Handle<eng::ScreenTexture>& boton;
        const char* escena;
    };
    const Salida salidas[] = {
        {boton_menu_principal_pulsado, boton_menu_principal, "MENU_PRINCIPAL"},
        {boton_continuar_pulsado, boton_continuar, "ESCENA_ESTRATEGIA_CARRERA"},
        {boton_atras_pulsado, boton_atras, "ESCENA_OPCIONES_CARRERA"},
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

void LogicaEscenaOpcionesPosicionadoPlayer::PasadaConmutadores() {
    if (boton_carrera_clasificacion_pulsado) {
        gui::SonarUnaVez(sonido_boton);
        boton_carrera_clasificacion_pulsado = false;
        tipo_clasificacion = TipoClasificacion::carrera_clasificacion;
        MostrarSimboloBotonesActivos();
    } else if (boton_aleatorio_pulsado) {
        gui::SonarUnaVez(sonido_boton);
        boton_aleatorio_pulsado = false;
        tipo_clasificacion = TipoClasificacion::aleatorio;
        MostrarSimboloBotonesActivos();
    }
}

void LogicaEscenaOpcionesPosicionadoPlayer::MostrarSimboloBotonesActivos() {
    const bool clasificacion = tipo_clasificacion == TipoClasificacion::carrera_clasificacion;
    VariablesGlobales::modo_juego = std::string(clasificacion ? VariablesGlobales::modo_clasificacion
                                                              : VariablesGlobales::modo_campeonato_mundial);
    frontend::MostrarMarca(simbolo_activo_carrera_clasificacion, clasificacion);
    frontend::MostrarMarca(simbolo_activo_aleatorio, !clasificacion);
}

void LogicaEscenaOpcionesPosicionadoPlayer::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

eng::Sequence LogicaEscenaOpcionesPosicionadoPlayer::CargarEscena(std::string escena) {
    return frontend::CargarEscenaMenu(cargando_escena, sonido_boton, std::move(escena));
}
