/*
 * Registers the scene's three buttons with the inherited button list, each with its action.
 */
#include "frontend/LogicaEscenaMoreGames.h"

#include "engine/platform/Platform.h"

void LogicaEscenaMoreGames::AgregarBotones() {
    botones.Agregar(boton_menu_principal, &boton_menu_principal_pulsado, [this] { IrAEscena("MENU_PRINCIPAL"); });
    frontend::OpcionesBotonMenu juego;
    juego.en_pasada_hover = false;
    botones.Agregar(boton_juego_0, &boton_juego_0_pulsado, [this] { AbrirEnlace(); }, juego);
    // A null action: the tile is registered like the other one but has nothing to run.
    botones.Agregar(boton_juego_1, &boton_juego_1_pulsado, nullptr, juego);
}

// openURL refuses and logs anything but an http(s) link.
void LogicaEscenaMoreGames::AbrirEnlace() { eng::platform::openURL(url_boton_0_Android); }
