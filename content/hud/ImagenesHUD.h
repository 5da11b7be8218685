#pragma once
// The race display's pictures, drawn by code: dark glass panels with a coloured
// edge, the rev and fuel bars, the 101 tyre-wear rings, the four weather
// pictures, the low-grip and wet-track signs, the rear arrow, the opponent
// tag, the list rows, the minimap's frame and markers, the marker over the
// player's car, and the touch zones and steering wheel of the control schemes.
// Registered with the engine under "HUD/..." paths; sizes are chosen so that
// they stay sharp on a 2400-pixel-wide screen.
#include <string>

#include "engine/core/Texture.h"

namespace eng {
class Engine;
}

namespace content::hud {

inline constexpr const char* kBandaSuperior = "HUD/BandaSuperior";
inline constexpr const char* kPanel = "HUD/Panel";                   // the player's and the car's panels
inline constexpr const char* kPanelTexto = "HUD/PanelTexto";
inline constexpr const char* kAviso = "HUD/AvisoParada";              // an opponent's pit-stop notice
inline constexpr const char* kFondoBarra = "HUD/FondoBarra";
inline constexpr const char* kFondoBarraRpm = "HUD/FondoBarraRpm";
inline constexpr const char* kBarraRpm = "HUD/BarraRpm";
inline constexpr const char* kBarraGasolina = "HUD/BarraGasolina";
inline constexpr const char* kLowGrip = "HUD/LowGrip";
inline constexpr const char* kPistaMojada = "HUD/PistaMojada";
inline constexpr const char* kFlechaTrasera = "HUD/FlechaTrasera";
inline constexpr const char* kEtiquetaRival = "HUD/EtiquetaRival";
inline constexpr const char* kFilaPlayer = "HUD/FilaListadoPlayer";
inline constexpr const char* kFilaIA = "HUD/FilaListadoIA";
inline constexpr const char* kMarcoMiniMapa = "HUD/MarcoMiniMapa";
inline constexpr const char* kMarcaPlayer = "HUD/MarcaMiniMapaPlayer";
inline constexpr const char* kMarcaRival = "HUD/MarcaMiniMapaRival";
inline constexpr const char* kMarcaCoche = "HUD/MarcaCochePlayer";  // floats over the player's car
inline constexpr const char* kVolante = "HUD/Volante";
inline constexpr const char* kFlechaIzquierda = "HUD/ControlIzquierda";
inline constexpr const char* kFlechaDerecha = "HUD/ControlDerecha";
inline constexpr const char* kAcelerador = "HUD/ControlAcelerador";
inline constexpr const char* kFreno = "HUD/ControlFreno";
inline constexpr const char* kFranjaFreno = "HUD/ControlFranjaFreno";
inline constexpr const char* kMitadIzquierda = "HUD/ControlMitadIzquierda";
inline constexpr const char* kMitadDerecha = "HUD/ControlMitadDerecha";
inline constexpr const char* kMitadVolante = "HUD/ControlMitadVolante";

// "HUD/Desgaste_k", k from 0 (fresh) to 100 (worn): a ring around the compound icon.
std::string RutaDesgaste(int k);
// "HUD/Tiempo_k": 0 dry day, 1 clouds (rain to come or over), 2 rain, 3 dry night.
std::string RutaTiempo(int k);

eng::TexturePtr ImagenDesgaste(int k);
eng::TexturePtr ImagenTiempo(int k);

void RegistrarImagenesHUD(eng::Engine& engine);

}  // namespace content::hud
