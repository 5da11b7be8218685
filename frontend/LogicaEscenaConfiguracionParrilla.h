#pragma once
// The grid-configuration scene: the eleven opponents' names and body colours.
// Row r belongs to the opponent with car index r + 1. A swatch acts on the
// press; an edit button released over itself opens the on-screen keyboard for
// its row; only the scene's back button saves, all eleven names and colours at
// once, and returns to the main menu.
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"
#include "frontend/EdicionNombre.h"

class LogicaEscenaConfiguracionParrilla : public frontend::ControladorMenu {
public:
    static constexpr int kFilas = 11;
    static constexpr int kColores = 8;
    using Texturas = std::vector<eng::Handle<eng::ScreenTexture>>;

    std::vector<eng::Handle<eng::ScreenText>> array_guitext_nombres;
    Texturas array_botones_escribir_nombres;
    std::vector<bool> array_botones_escribir_nombres_pulsado;
    EdicionNombre keyboard;
    int indice_texto_a_aditar = 0;
    std::array<int, kFilas> array_colores_seleccionados{};
    Texturas array_guitextures_colores_player_ia_0, array_guitextures_colores_player_ia_1,
        array_guitextures_colores_player_ia_2, array_guitextures_colores_player_ia_3,
        array_guitextures_colores_player_ia_4, array_guitextures_colores_player_ia_5,
        array_guitextures_colores_player_ia_6, array_guitextures_colores_player_ia_7,
        array_guitextures_colores_player_ia_8, array_guitextures_colores_player_ia_9,
        array_guitextures_colores_player_ia_10;
    Texturas array_guitextures_colores_player_ia_seleccionados;
    eng::Handle<eng::ScreenTexture> boton_menu_principal;
    bool boton_menu_principal_pulsado = false;

    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void PosicionarMarcadoColores();
    void ControlOnOverBotones() override;
    void ActivarSonidoBoton();

    // Swatch c of row r (null when missing).
    eng::ScreenTexture* Muestra(int r, int c) const;
    Texturas& FilaMuestras(int r);

private:
    void Pulsar(const eng::Vec2& p);
    bool ElegirColor(const eng::Vec2& p);
    void Soltar(const eng::Vec2& p);
    void AbrirTeclado(int fila);
    void Guardar();
    void SeguirTeclado();
    eng::ScreenText* Nombre(int r) const;
    eng::ScreenTexture* Lapiz(int r) const;
};
