/*
 * Keeps the choice of starting position in tipo_clasificacion and turns it into the game mode
 * whenever the marks are drawn. As onStart draws them too, the mode is set on entry, even for a
 * player who goes straight to continue.
 */
#include "frontend/LogicaEscenaOpcionesPosicionadoPlayer.h"

#include "frontend/UtilidadesMenu.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

void LogicaEscenaOpcionesPosicionadoPlayer::AgregarBotones() {
    botones.Agregar(boton_menu_principal, &boton_menu_principal_pulsado, [this] { IrAEscena("MENU_PRINCIPAL"); });
    // The mode needs no setting here, as MostrarSimboloBotonesActivos has already written it.
    botones.Agregar(boton_continuar, &boton_continuar_pulsado, [this] { IrAEscena("ESCENA_ESTRATEGIA_CARRERA"); });
    frontend::OpcionesBotonMenu atras;
    atras.solo_sin_carga = false;
    botones.Agregar(boton_atras, &boton_atras_pulsado, [this] { IrAEscena("ESCENA_OPCIONES_CARRERA"); }, atras);
    frontend::OpcionesBotonMenu conmutador;
    conmutador.interruptor = true;
    conmutador.solo_si_activo = false;
    botones.Agregar(boton_carrera_clasificacion, &boton_carrera_clasificacion_pulsado,
                    [this] { Elegir(TipoClasificacion::carrera_clasificacion); }, conmutador);
    botones.Agregar(boton_aleatorio_vuelta, &boton_aleatorio_pulsado, [this] { Elegir(TipoClasificacion::aleatorio); },
                    conmutador);
}

void LogicaEscenaOpcionesPosicionadoPlayer::Elegir(TipoClasificacion tipo) {
    gui::SonarUnaVez(sonido_boton);
    // The choice goes in before the redraw, which takes both the mode and the marks from it.
    tipo_clasificacion = tipo;
    MostrarSimboloBotonesActivos();
}

void LogicaEscenaOpcionesPosicionadoPlayer::MostrarSimboloBotonesActivos() {
    const bool clasificacion = tipo_clasificacion == TipoClasificacion::carrera_clasificacion;
    // An override of this method must write the mode too, since nothing else in this class does.
    VariablesGlobales::modo_juego = std::string(clasificacion ? VariablesGlobales::modo_clasificacion
                                                              : VariablesGlobales::modo_campeonato_mundial);
    frontend::MostrarMarca(simbolo_activo_carrera_clasificacion, clasificacion);
    frontend::MostrarMarca(simbolo_activo_aleatorio, !clasificacion);
}

void LogicaEscenaOpcionesPosicionadoPlayer::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }
