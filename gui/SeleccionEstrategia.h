#pragma once
// The choice groups of a strategy panel (tyre compound, engine map, gearbox
// setting): a touch that begins on a choice marks it; once a frame the first
// group with a mark is handled: its marked buttons take the selection colour,
// the others the normal one, the highest marked index becomes the choice and
// the marks are cleared. The other groups keep their marks for a later frame.
#include <cstddef>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/screen/ScreenElements.h"

namespace gui {

struct GrupoEleccion {
    const std::vector<eng::Handle<eng::ScreenTexture>>* botones = nullptr;
    std::vector<bool>* pulsados = nullptr;  // as long as botones
};

struct EleccionHecha {
    int grupo = -1;     // index of the group handled, -1 when none had a mark
    int eleccion = -1;  // its chosen button
};

// Marks every choice button (of every group, in order) under `punto` whose object
// is active in the hierarchy.
inline void MarcarElecciones(const std::vector<GrupoEleccion>& grupos, const eng::Vec2& punto) {
    for (const GrupoEleccion& g : grupos)
        for (std::size_t i = 0; i < g.botones->size() && i < g.pulsados->size(); ++i)
            if (const eng::ScreenTexture* b = (*g.botones)[i].get())
                if (b->object().activeInHierarchy() && b->hitTest(punto)) (*g.pulsados)[i] = true;
}

// Paints every button in `normal` and the one at `elegido` in `seleccion`; an
// index outside the group leaves every button normal.
inline void PintarEleccion(const std::vector<eng::Handle<eng::ScreenTexture>>& botones, int elegido,
                           const eng::Color& normal, const eng::Color& seleccion) {
    for (std::size_t i = 0; i < botones.size(); ++i)
        if (eng::ScreenTexture* b = botones[i].get())
            b->color = static_cast<int>(i) == elegido ? seleccion : normal;
}

inline EleccionHecha ProcesarElecciones(const std::vector<GrupoEleccion>& grupos, const eng::Color& normal,
                                        const eng::Color& seleccion) {
    for (std::size_t g = 0; g < grupos.size(); ++g) {
        std::vector<bool>& pulsados = *grupos[g].pulsados;
        bool alguno = false;
        for (bool p : pulsados) alguno = alguno || p;
        if (!alguno) continue;
        EleccionHecha hecha{static_cast<int>(g), -1};
        const auto& botones = *grupos[g].botones;
        for (std::size_t i = 0; i < botones.size() && i < pulsados.size(); ++i) {
            eng::ScreenTexture* b = botones[i].get();
            if (pulsados[i]) {
                hecha.eleccion = static_cast<int>(i);
                pulsados[i] = false;
                if (b) b->color = seleccion;
            } else if (b) {
                b->color = normal;
            }
        }
        return hecha;
    }
    return {};
}

}  // namespace gui
