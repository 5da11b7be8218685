#pragma once
// What the car markers and the minimap share: the opponents found by their
// tags, the game mode's "no opponents" rule, and the camera through which the
// player sees the race.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "race/CambioCamara.h"
#include "state/VariablesGlobales.h"

namespace vista_carrera {

inline constexpr int kRivales = 11;

inline std::string TagRival(int k) { return "Player_IA_" + std::to_string(k); }

// Opponent k under tag "Player_IA_k", or null.
inline std::array<eng::Object*, kRivales> Rivales(const eng::Scene& s) {
    std::array<eng::Object*, kRivales> r{};
    for (int k = 0; k < kRivales; ++k) r[k] = s.findWithTag(TagRival(k));
    return r;
}

// Quick lap and qualifying are driven alone.
inline bool SinRivales() {
    return VariablesGlobales::modo_juego == VariablesGlobales::modo_vuelta_rapida ||
           VariablesGlobales::modo_juego == VariablesGlobales::modo_clasificacion;
}

// The camera of a scene object by name, or null.
inline eng::Camera* CamaraDe(const eng::Scene& s, const char* nombre) {
    eng::Object* o = s.find(nombre);
    return o ? o->getComponent<eng::Camera>() : nullptr;
}

// The camera switch on "GameLogic", or null.
inline CambioCamara* CambioDeCamara(const eng::Scene& s) {
    eng::Object* o = s.find("GameLogic");
    return o ? o->getComponent<CambioCamara>() : nullptr;
}

// The view on screen is one of the cockpit views (no switch: the chase view).
inline bool VistaCabina(const CambioCamara* c) {
    return c && c->GetEstadoCamara() > VistasCamara::kUltimaVistaExterior;
}

}  // namespace vista_carrera
