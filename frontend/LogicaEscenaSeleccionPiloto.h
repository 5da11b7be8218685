#pragma once
// The pilot-profile scene: the pilot's name, typed on the on-screen keyboard
// and shown in two texts, and the pilot's icon, one of five. An icon is saved
// the moment it is tapped; the name only when the scene's back button is used,
// and only when it is not one of the opponents' default names.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"
#include "frontend/EdicionNombre.h"

class LogicaEscenaSeleccionPiloto : public frontend::ControladorMenu {
public:
    static constexpr int kIconos = 5;

    eng::Handle<eng::ScreenText> guitext_nombre;
    eng::Handle<eng::ScreenText> nombre_piloto_grande;
    eng::Handle<eng::ScreenTexture> boton_escribir_nombre;
    bool boton_escribir_nombre_pulsado = false;
    EdicionNombre keyboard;
    std::vector<eng::Handle<eng::ScreenTexture>> array_bordes_seleccion_iconos;
    std::vector<bool> array_bordes_seleccion_iconos_pulsados;
    bool nombre_igual_ia = false;
    eng::Handle<eng::ScreenTexture> boton_menu_principal;
    bool boton_menu_principal_pulsado = false;

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onDestroy() override;

    void ControlOnOverBotones() override;
    void ActivarBordeSeleccionIconos(int indice);
    void ActivarSonidoBoton();
    // The name check of the back button: saves the name unless it equals a
    // default opponent name.
    void ComprobarNombre();

private:
    void Pulsar(const eng::Vec2& p);
    void Soltar(const eng::Vec2& p);
    void MostrarNombre(const std::string& nombre);
    void SeguirTeclado();
    void MostrarBorde(int i, bool visible);
};
