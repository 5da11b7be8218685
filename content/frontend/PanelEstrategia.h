#pragma once
// The strategy panel's scene objects, one layout for the pre-race panel of the
// strategy scenes and its twin in the race: the six compound cards with their
// pictures and captions, the engine-map and gearbox rows with their titles,
// and the accept button, all under one root laid out by
// PosicionadorPanelMenuEstrategia.
#include <array>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/screen/ScreenElements.h"

namespace content::campeonato {

struct PanelEstrategia {
    eng::Object* raiz = nullptr;  // "MenuEstrategia", active
    std::vector<eng::Handle<eng::ScreenTexture>> botones_neumaticos;  // by compound
    std::vector<eng::Handle<eng::ScreenTexture>> botones_mapa_motor;  // by engine map
    std::vector<eng::Handle<eng::ScreenTexture>> botones_reglajes;    // by gearbox setting
    eng::ScreenTexture* boton_aceptar = nullptr;
    // Captions, for the scene's label filler.
    eng::ScreenText* titulo_neumaticos = nullptr;
    eng::ScreenText* titulo_mapa_motor = nullptr;
    eng::ScreenText* titulo_reglajes = nullptr;
    std::array<eng::ScreenText*, 6> textos_neumaticos{};
    std::array<eng::ScreenText*, 3> textos_mapa_motor{};
    std::array<eng::ScreenText*, 3> textos_reglajes{};
    eng::ScreenText* texto_aceptar = nullptr;
};

// Builds the panel as a root object of `escena`, drawn from layer `capa` up.
PanelEstrategia ConstruirPanelEstrategia(eng::Scene& escena, int capa = 30);

}  // namespace content::campeonato
