#pragma once
// The eighteen circuit scenes "CIRCUITO_AUSTRALIA" to "CIRCUITO_BRASIL" and
// their pictures "MapasCircuitos/<scene name>" (and "..._Completado", dimmed),
// registered with the engine.
#include "content/circuits/ConstructorCircuito.h"

namespace eng {
class Engine;
}

namespace content {

inline constexpr const char* kPrefijoMapaCircuito = "MapasCircuitos/";
inline constexpr const char* kSufijoMapaCompletado = "_Completado";
inline constexpr int kAnchoMapaCircuito = 256, kAltoMapaCircuito = 256;

// `interfaz` adds the race display and what else every circuit scene needs
// from the rest of the game.
void registrarCircuitos(eng::Engine& engine, circuitos::InterfazCircuito interfaz = {});

}  // namespace content
