/*
 * Turns device keys into quitting or a scene switch, checked once per frame by the one object that
 * lives on. Quitting comes first and ends the update, so Back pressed in the same frame is
 * ignored. EscenaAtras only picks the destination; onUpdate does the switch.
 */
#include "frontend/BotonesHard.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "race/GameLogic.h"
#include "state/VariablesGlobales.h"

void BotonesHard::onStart() {
    if (scene().findAllWithTag(kTag).size() > 1) {
        eng::destroy(&object());
        return;
    }
    object().keepAcrossScenes();
}

const char* BotonesHard::EscenaAtras() {
    eng::Engine* e = eng::Engine::currentOrNull();
    if (!e) return kEscenaMenu;
    const GameLogic* carrera = e->scene().findComponent<GameLogic>();
    if (carrera && carrera->GetFinalCarrera() && VariablesGlobales::modo_juego == VariablesGlobales::modo_campeonato_mundial)
        return kEscenaResumenGP;
    return kEscenaMenu;
}

void BotonesHard::onUpdate() {
    if (eng::Input::keyDown(eng::DeviceKey::Home) || eng::Input::keyDown(eng::DeviceKey::Menu)) {
        eng::Engine::current().quit();
        return;
    }
    // Escape closes an open on-screen keyboard; it never leaves the scene as well.
    if (eng::Input::keyDown(eng::DeviceKey::Back) && !eng::Input::keyboardActive()) {
        const char* destino = EscenaAtras();
        // Compares pointers, not text, which works because EscenaAtras returns this very constant.
        // If it ever built the name, the comparison would have to change too.
        if (destino == kEscenaResumenGP) VariablesGlobales::reproducir_musica_menus = true;
        eng::Engine::current().loadScene(destino);
    }
}
