#include "frontend/LogicaEscenaEstrategiaBase.h"

#include "frontend/UtilidadesMenu.h"

void LogicaEscenaEstrategiaBase::onStart() { frontend::Activar(video_recompensa, false); }

// Only continue refuses a press once a switch has begun.
void LogicaEscenaEstrategiaBase::AgregarBotones() {
    botones.Agregar(boton_continuar, &boton_continuar_pulsado, [this] { MostrarVideoRecompensa(); });
    frontend::OpcionesBotonMenu o;
    o.solo_sin_carga = false;
    botones.Agregar(boton_comenzar_carrera, &boton_comenzar_carrera_pulsado, [this] { IrAEscena(EscenaCircuito()); }, o);
    botones.Agregar(boton_menu_principal, &boton_menu_principal_pulsado, [this] { IrAEscena("MENU_PRINCIPAL"); }, o);
    botones.Agregar(boton_atras, &boton_atras_pulsado, [this] { IrAEscena(EscenaAtras()); }, o);
}

// No click and no way back: the scene is left from this face.
void LogicaEscenaEstrategiaBase::MostrarVideoRecompensa() {
    frontend::Activar(gui_escena, false);
    frontend::Activar(menu_estrategia, false);
    frontend::Activar(video_recompensa, true);
}
