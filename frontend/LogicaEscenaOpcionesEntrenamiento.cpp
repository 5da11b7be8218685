/*
 * Builds the buttons of the practice options and keeps the two off-track spin marks in step with
 * the stored option. A toggle writes the option through VariablesGlobales and redraws both marks
 * from it; onStart draws them the same way on entry.
 */
#include "frontend/LogicaEscenaOpcionesEntrenamiento.h"

#include "frontend/UtilidadesMenu.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

// Presses test continue first; releases handle the main-menu button first.
void LogicaEscenaOpcionesEntrenamiento::AgregarBotones() {
    frontend::OpcionesBotonMenu continuar;
    // The release order is given by number, apart from the order of registration: menu 0, continue
    // 1, back 2.
    continuar.orden_suelta = 1;
    botones.Agregar(boton_continuar, &boton_continuar_pulsado,
                    [this] { IrAEscena("ESCENA_ESTRATEGIA_ENTRENAMIENTO"); }, continuar);
    frontend::OpcionesBotonMenu menu;
    // Main menu, like back below, still takes a press once a scene switch has begun.
    menu.solo_sin_carga = false;
    menu.orden_suelta = 0;
    botones.Agregar(boton_menu_principal, &boton_menu_principal_pulsado, [this] { IrAEscena("MENU_PRINCIPAL"); }, menu);
    frontend::OpcionesBotonMenu atras;
    atras.solo_sin_carga = false;
    atras.orden_suelta = 2;
    botones.Agregar(boton_atras, &boton_atras_pulsado, [this] { IrAEscena("MENU_CIRCUITOS"); }, atras);
    frontend::OpcionesBotonMenu conmutador;
    conmutador.interruptor = true;
    conmutador.solo_si_activo = false;
    botones.Agregar(boton_activar_derrapes_fuera_pista, &boton_activar_derrapes_fuera_pista_pulsado,
                    [this] { Conmutar(true); }, conmutador);
    botones.Agregar(boton_desactivar_derrapes_fuera_pista, &boton_desactivar_derrapes_fuera_pista_pulsado,
                    [this] { Conmutar(false); }, conmutador);
}

void LogicaEscenaOpcionesEntrenamiento::Conmutar(bool derrapes) {
    gui::SonarUnaVez(sonido_boton);
    // Store first: the marks are drawn from the stored option, not from the argument.
    VariablesGlobales::SetDerrapeFueraPista(derrapes);
    MostrarSimboloBotonesActivos();
}

void LogicaEscenaOpcionesEntrenamiento::MostrarSimboloBotonesActivos() {
    // A single read drives both marks, so they are always given opposite states.
    const bool derrapes = VariablesGlobales::GetDerrapeFueraPista();
    frontend::MostrarMarca(simbolo_activo_activar_derrapes_fuera_pista, derrapes);
    frontend::MostrarMarca(simbolo_activo_desactivar_derrapes_fuera_pista, !derrapes);
}

void LogicaEscenaOpcionesEntrenamiento::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }
