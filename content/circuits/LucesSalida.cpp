/*
 * Paints the picture of one glowing lamp, and builds the start gantry whose lamps copy the state
 * of the race's five lights. PorticoSalida creates the objects once and leaves a LucesPortico on
 * the root, holding the lit lamps and a pointer to the start controller. From then on the
 * component polls in onUpdate, so nothing has to tell the gantry that a light changed. The two
 * sides are matched purely by position: lamp k follows light k + 1.
 */
#include "content/circuits/LucesSalida.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/circuits/Geometria.h"
#include "content/circuits/MallasCircuito.h"
#include "content/circuits/PlanoCircuito.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/screen/ScreenElements.h"
#include "race/GestionarSalida.h"

namespace content::circuitos {

namespace {
using eng::Vec3;
constexpr float kAlturaPortico = 6.5f;   // m of the lamps above the road
constexpr float kEntreLamparas = 0.9f;   // m between lamp columns
}  // namespace

// The lambda runs on the first call only. Later callers share the same texture, so a change made
// through one pointer shows wherever it is used.
eng::TexturePtr TexturaLuzSalida() {
    static eng::TexturePtr t = [] {
        auto tex = std::make_shared<eng::Texture>();
        tex->name = "Carrera/LuzSalida";
        constexpr int N = 64;
        tex->width = tex->height = N;
        tex->pixels.resize(N * N * 4);
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x) {
                const float r = std::hypot((x + 0.5f) / N - 0.5f, (y + 0.5f) / N - 0.5f) * 2;  // 1 at the edge
                // Falls from 1 to 0 between r = 0.689 and r = 0.72. That is 1/32 in r, one texel
                // of the 64, which gives the disc a smooth rim.
                const float lampara = std::clamp((0.72f - r) * N * 0.5f, 0.0f, 1.0f);
                const float halo = std::clamp(1 - r, 0.0f, 1.0f);
                const float nucleo = std::clamp(1 - r / 0.45f, 0.0f, 1.0f);
                // The halo only shows outside the disc: at its rim it is down to 0.28 * 0.28 *
                // 0.7, about 0.05, and it reaches zero at r = 1.
                const float a = std::max(lampara, halo * halo * 0.7f);
                std::uint8_t* p = &tex->pixels[(y * N + x) * 4];
                p[0] = static_cast<std::uint8_t>(255 * std::min(1.0f, 0.85f + 0.15f * nucleo));
                p[1] = static_cast<std::uint8_t>(255 * std::min(1.0f, 0.05f + 0.75f * nucleo * nucleo));
                p[2] = static_cast<std::uint8_t>(255 * std::min(1.0f, 0.03f + 0.55f * nucleo * nucleo));
                p[3] = static_cast<std::uint8_t>(255 * a);
            }
        return tex;
    }();
    return t;
}

// A null light or lamp is passed over, and that lamp keeps the state it had.
void LucesPortico::onUpdate() {
    if (!salida) return;
    eng::ScreenTexture* luces[5] = {salida->semaforo_1, salida->semaforo_2, salida->semaforo_3, salida->semaforo_4,
                                    salida->semaforo_5};
    for (int k = 0; k < 5; ++k)
        if (lamparas[k] && luces[k]) {
            const bool encendida = luces[k]->object().activeSelf();
            // Switches a lamp only when its state differs, so a steady light costs one comparison
            // per update.
            if (lamparas[k]->activeSelf() != encendida) lamparas[k]->setActive(encendida);
        }
}

void PorticoSalida(eng::Scene& s, const PlanoCircuito& p, GestionarSalida& salida) {
    using A = AjustesPlano;
    const LineaCentral& l = p.linea;
    const int i = l.IndiceMasCercano(-1.0f);
    const Vec2 c = l[i].p, t = l[i].t;
    // The nearer of the two walls sets the half-width for both posts, which keeps the gantry
    // symmetrical about the centreline.
    const float ancho = std::min(p.Muro(i, 1.0f), p.Muro(i, -1.0f)) + A::kGrosorMuro + 0.6f;
    const float y = A::kAlturaCarretera;
    static const auto negro = [] {
        auto m = std::make_shared<eng::Material>("PorticoSalida", eng::Color{0.08f, 0.08f, 0.09f, 1});
        m->shininess = 12;
        return m;
    }();
    static const auto apagada = std::make_shared<eng::Material>("LamparaApagada", eng::Color{0.18f, 0.03f, 0.03f, 1});
    static const auto roja = [] {
        auto m = std::make_shared<eng::Material>("LamparaEncendida", eng::Color{1.0f, 0.12f, 0.08f, 1});
        m->unlit = true;
        return m;
    }();
    eng::Object& raiz = s.createObject("PorticoSalida");
    // The root's z axis runs along the track direction, so negative local z is the side the cars
    // arrive from.
    raiz.transform().setPositionAndRotation(EnElSuelo(c, y),
                                            eng::lookRotation(Vec3(t.x, 0, t.y), Vec3(0, 1, 0), eng::Quat(1, 0, 0, 0)));
    auto pieza = [&](const char* nombre, eng::MeshPtr malla, const eng::MaterialPtr& mat, const Vec3& pos) -> eng::Object& {
        eng::Object& o = s.createObject(nombre, &raiz);
        o.transform().setLocalPosition(pos);
        o.addComponent<eng::MeshRenderer>(std::move(malla), mat);
        return o;
    };
    // Posts beyond the walls and a truss across.
    for (float lado : {-1.0f, 1.0f}) pieza("Poste", CajaSobreElSuelo(Vec3(0.35f, kAlturaPortico + 1.0f, 0.35f)), negro, Vec3(lado * ancho, 0, 0));
    // The extra 0.35 covers half a post's thickness at each end, bringing the beam flush with
    // their outer faces.
    pieza("Viga", eng::Mesh::box(Vec3(2 * ancho + 0.35f, 0.35f, 0.4f)), negro, Vec3(0, kAlturaPortico + 0.8f, 0));
    // The lamp panel facing the grid (behind the line, looking back down the straight).
    pieza("Panel", eng::Mesh::box(Vec3(5 * kEntreLamparas + 0.4f, 1.5f, 0.25f)), negro, Vec3(0, kAlturaPortico, 0));
    auto lampara = eng::Mesh::cylinder(0.3f, 0.08f, 16);
    auto& luces = raiz.addComponent<LucesPortico>();
    // Kept by address and read at every update, so the controller must outlive the gantry.
    luces.salida = &salida;
    for (int k = 0; k < 5; ++k) {
        // Centred on the panel: k = 0 to 4 gives -1.8, -0.9, 0, 0.9 and 1.8.
        const float x = (k - 2) * kEntreLamparas;
        for (float fila : {0.35f, -0.35f}) {
            eng::Object& off = pieza("LamparaApagada", lampara, apagada, Vec3(x, kAlturaPortico + fila, -0.15f));
            off.transform().setLocalEulerAngles(Vec3(90, 0, 0));
        }
        eng::Object& on = s.createObject("LamparaSalida_" + std::to_string(k + 1), &raiz);
        // Lit lamps sit 5 cm in front of the dark ones, so they cover them when shown.
        on.transform().setLocalPosition(Vec3(x, kAlturaPortico, -0.2f));
        for (float fila : {0.35f, -0.35f}) {
            eng::Object& o = s.createObject("Luz", &on);
            o.transform().setLocalPosition(Vec3(0, fila, 0));
            o.transform().setLocalEulerAngles(Vec3(90, 0, 0));
            auto& r = o.addComponent<eng::MeshRenderer>(lampara, roja);
            r.castShadows = false;
        }
        // The lamps start dark; the first update brings them in line with the race.
        on.setActive(false);
        luces.lamparas[k] = &on;
    }
}

}  // namespace content::circuitos
