/*
 * Replaces the separate renderers of each wall's pieces with merged meshes as the scene starts.
 * onStart walks a wall's children in order, and Recoger moves each plain renderer into a group
 * keyed by material and shadow casting, then destroys that renderer. Crear turns the groups into
 * objects under a new root whenever a stretch is full, and empties them for the next. Boards under
 * a piece go to groups of their own, by ground square, created once the wall is done.
 */
#include "content/circuits/MurosVisibles.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "content/circuits/MallaCombinada.h"
#include "content/circuits/PlanoCircuito.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "race/CreadorMuros.h"

namespace content::circuitos {

namespace {

using Clave = std::pair<eng::Material*, bool>;  // material, casts shadows

struct Grupo {
    // Held here because the map key is a raw pointer, and the renderers that used the material are
    // destroyed.
    eng::MaterialPtr material;
    bool sombras = false;
    MallaCombinada malla;
};

// What a renderer of one material adds to `grupos`; false for anything else,
// which stays as it is.
bool Recoger(eng::MeshRenderer& r, std::map<Clave, Grupo>& grupos) {
    if (!r.drawn() || r.materials.size() != 1 || !r.lods.empty()) return false;
    Grupo& g = grupos[{r.materials.front().get(), r.castShadows}];
    g.material = r.materials.front();
    g.sombras = r.castShadows;
    g.malla.Anadir(*r.mesh, r.transform().localToWorld(), AjustesPlano::kAlturaCarretera + 0.01f);
    eng::destroy(&r);
    return true;
}

void Crear(eng::Scene& s, eng::Object& raiz, const char* nombre, std::map<Clave, Grupo>& grupos) {
    for (auto& [clave, g] : grupos)
        if (!g.malla.vacia()) ObjetoMalla(s, &raiz, nombre, g.malla, g.material, g.sombras);
    grupos.clear();
}

}  // namespace

void MurosVisibles::onStart() {
    using M = AjustesMurosVisibles;
    eng::Scene& s = scene();
    for (CreadorMuros* creador : s.findComponents<CreadorMuros>()) {
        eng::Object& muro = creador->object();
        eng::Object& raiz = s.createObject(muro.name() + "Visible");
        std::map<Clave, Grupo> tramo;
        eng::Vec3 lo(0), hi(0);
        bool vacio = true;
        std::map<std::pair<int, int>, std::map<Clave, Grupo>> letreros;
        // The pieces come in order along the wall.
        for (eng::Object* pieza : muro.children()) {
            auto* r = pieza->getComponent<eng::MeshRenderer>();
            if (!r || !r->drawn()) continue;
            const eng::Bounds b = r->worldBounds();
            // A piece longer than a stretch stays as it is: merged, it would be
            // too long and flat for the shadow map.
            if (std::max(b.extents.x, b.extents.z) * 2 > M::kTramo) continue;
            const eng::Vec3 nlo = glm::min(lo, b.min()), nhi = glm::max(hi, b.max());
            // vacio keeps the zeroed starting box from stretching the first one to the origin. A
            // stretch of 100 m that a piece would bring to 130 m is closed, and that piece opens
            // the next.
            if (vacio || std::max(nhi.x - nlo.x, nhi.z - nlo.z) > M::kTramo) {
                Crear(s, raiz, "TramoMuro", tramo);
                lo = b.min();
                hi = b.max();
            } else {
                lo = nlo;
                hi = nhi;
            }
            vacio = false;
            Recoger(*r, tramo);
            for (eng::MeshRenderer* l : pieza->getComponentsInChildren<eng::MeshRenderer>()) {
                if (l == r) continue;
                const eng::Vec3 c = l->worldBounds().center;
                // floor keeps the squares equal across zero: x = -10 falls in square -1 and x = 10
                // in 0, where a plain cast would put both in 0.
                Recoger(*l, letreros[{static_cast<int>(std::floor(c.x / M::kZonaLetreros)),
                                      static_cast<int>(std::floor(c.z / M::kZonaLetreros))}]);
            }
        }
        Crear(s, raiz, "TramoMuro", tramo);
        for (auto& [zona, grupos] : letreros) Crear(s, raiz, "Letreros", grupos);
    }
}

}  // namespace content::circuitos
