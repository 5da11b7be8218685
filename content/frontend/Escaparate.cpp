/*
 * Builds the menus' backdrop from boxes and cylinders hung under one root object.
 * construirEscaparate creates that root first, because the helpers parent their pieces to it;
 * walls, floor marks, furniture and lights follow, then the selected car, the fog and the sky.
 * Solid pieces go through Pieza, directly or by way of Caja, and draw on the measures in kGaraje
 * and one cached set of materials. With these measures the back wall stands at z = -9.5, the open
 * front at z = 6.5, and the floor's upper face lies at y = 0.
 */
#include "content/frontend/Escaparate.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/cars/CochesJugador.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "race/ConfiguracionRenderSetting.h"
#include "state/VariablesGlobales.h"

namespace content {

namespace {

using eng::Vec3;

// The garage's measures, in metres: a bay open at +z towards the pit lane.
struct MedidasGaraje {
    float ancho = 14, fondo = 16, alto = 5.5f;
    float centro_z = -1.5f;  // the bay's centre; the car stands at the origin
};
constexpr MedidasGaraje kGaraje{};

eng::MaterialPtr Mat(const char* nombre, eng::Color c, float brillo = 0, bool sin_luz = false) {
    auto m = std::make_shared<eng::Material>(nombre, c);
    m->shininess = brillo;
    m->unlit = sin_luz;
    return m;
}

// One material per kind of surface. Pieces that look alike hold the same pointer, so changing a
// material while the program runs recolours every piece that uses it.
struct MaterialesGaraje {
    eng::MaterialPtr suelo = Mat("Garaje_Suelo", {0.20f, 0.21f, 0.23f}, 30);
    eng::MaterialPtr linea = Mat("Garaje_Linea", {0.85f, 0.85f, 0.80f}, 10);
    eng::MaterialPtr pared = Mat("Garaje_Pared", {0.55f, 0.57f, 0.60f});
    eng::MaterialPtr panel_equipo = Mat("Garaje_PanelEquipo", {0.62f, 0.05f, 0.06f}, 20);
    eng::MaterialPtr panel_oscuro = Mat("Garaje_PanelOscuro", {0.08f, 0.09f, 0.11f}, 15);
    eng::MaterialPtr techo = Mat("Garaje_Techo", {0.30f, 0.31f, 0.33f});
    // Unlit, like the screens below: it keeps its full colour whatever light reaches it. It lights
    // nothing itself; the point lights in Luces do that.
    eng::MaterialPtr foco = Mat("Garaje_Foco", {1.0f, 0.98f, 0.92f}, 0, true);
    eng::MaterialPtr armario = Mat("Garaje_Armario", {0.70f, 0.08f, 0.07f}, 40);
    eng::MaterialPtr metal = Mat("Garaje_Metal", {0.62f, 0.64f, 0.68f}, 50);
    eng::MaterialPtr goma = Mat("Garaje_Neumatico", {0.05f, 0.05f, 0.05f}, 8);
    eng::MaterialPtr banda_blanda = Mat("Garaje_BandaBlanda", {0.85f, 0.10f, 0.10f}, 8);
    eng::MaterialPtr banda_media = Mat("Garaje_BandaMedia", {0.95f, 0.80f, 0.10f}, 8);
    eng::MaterialPtr pantalla = Mat("Garaje_Pantalla", {0.10f, 0.35f, 0.65f}, 0, true);
    eng::MaterialPtr pit_lane = Mat("Garaje_PitLane", {0.13f, 0.13f, 0.14f}, 5);
    eng::MaterialPtr muro = Mat("Garaje_MuroBoxes", {0.80f, 0.80f, 0.82f});
};

const MaterialesGaraje& Materiales() {
    // Created on the first call and kept until the program ends, so a backdrop built again reuses
    // the same materials.
    static const MaterialesGaraje m;
    return m;
}

// Position and scale are local to `padre`. Mesh and material are shared pointers, so many pieces
// can refer to one mesh and differ only in transform.
eng::Object& Pieza(eng::Scene& s, eng::Object& padre, const std::string& nombre, eng::MeshPtr malla,
                   eng::MaterialPtr mat, const Vec3& pos, const Vec3& escala = Vec3(1)) {
    eng::Object& o = s.createObject(nombre, &padre);
    o.transform().setLocalPosition(pos);
    o.transform().setLocalScale(escala);
    // The room's pieces cast no shadow; otherwise the closed ceiling and walls could shade the car
    // from "Luz_1".
    o.addComponent<eng::MeshRenderer>(std::move(malla), std::move(mat)).castShadows = false;
    return o;
}

eng::Object& Caja(eng::Scene& s, eng::Object& padre, const std::string& nombre, eng::MaterialPtr mat,
                  const Vec3& centro, const Vec3& tamano) {
    // A cube of side 1 shared by all boxes, which makes the object's scale equal to its size in
    // metres: the floor is this cube scaled to {14, 0.1, 16}. Another side length here would
    // resize the whole room.
    static const eng::MeshPtr cubo = eng::Mesh::cube(1);
    return Pieza(s, padre, nombre, cubo, std::move(mat), centro, tamano);
}

// A stack of `n` tyres with a coloured band, standing at (x, z).
void PilaNeumaticos(eng::Scene& s, eng::Object& padre, const std::string& nombre, float x, float z, int n,
                    const eng::MaterialPtr& banda) {
    static const eng::MeshPtr rueda = eng::Mesh::cylinder(0.34f, 0.30f, 20);
    // The band's radius is 5 mm larger than the tyre's, so it shows as a thin stripe instead of
    // being buried inside the rubber.
    static const eng::MeshPtr aro = eng::Mesh::cylinder(0.345f, 0.04f, 20);
    const MaterialesGaraje& m = Materiales();
    for (int i = 0; i < n; ++i) {
        // Half a tyre's height lifts the first one onto the floor, and a step of 0.31 for tyres
        // 0.30 high leaves 1 cm between them: four tyres sit at y = 0.15, 0.46, 0.77 and 1.08.
        const float y = 0.15f + 0.31f * static_cast<float>(i);
        Pieza(s, padre, nombre + "_" + std::to_string(i), rueda, m.goma, {x, y, z});
        Pieza(s, padre, nombre + "_Banda_" + std::to_string(i), aro, banda, {x, y, z});
    }
}

void Paredes(eng::Scene& s, eng::Object& raiz) {
    const MaterialesGaraje& m = Materiales();
    const MedidasGaraje& g = kGaraje;
    // Both planes are derived from the bay's centre and depth: -1.5 - 8 = -9.5 at the back and
    // -1.5 + 8 = 6.5 at the front. MarcasSuelo and Mobiliario repeat the sums they need, so a
    // change to kGaraje moves everything together.
    const float fondo_z = g.centro_z - g.fondo / 2, frente_z = g.centro_z + g.fondo / 2;
    Caja(s, raiz, "Suelo", m.suelo, {0, -0.05f, g.centro_z}, {g.ancho, 0.1f, g.fondo});
    // Its upper face is at y = -0.01, 1 cm below the garage floor, and it runs from the front
    // plane outwards, so the two slabs share no visible plane.
    Caja(s, raiz, "PitLane", m.pit_lane, {0, -0.06f, frente_z + 6}, {60, 0.1f, 12});
    Caja(s, raiz, "MuroBoxes", m.muro, {0, 0.6f, frente_z + 11}, {60, 1.2f, 0.4f});
    Caja(s, raiz, "Techo", m.techo, {0, g.alto + 0.1f, g.centro_z}, {g.ancho, 0.2f, g.fondo});
    Caja(s, raiz, "ParedFondo", m.pared, {0, g.alto / 2, fondo_z}, {g.ancho, g.alto, 0.2f});
    Caja(s, raiz, "ParedIzquierda", m.pared, {-g.ancho / 2, g.alto / 2, g.centro_z}, {0.2f, g.alto, g.fondo});
    Caja(s, raiz, "ParedDerecha", m.pared, {g.ancho / 2, g.alto / 2, g.centro_z}, {0.2f, g.alto, g.fondo});
    // The pit-lane side: a lintel over the open door, pillars at both ends.
    Caja(s, raiz, "Dintel", m.panel_oscuro, {0, g.alto - 0.6f, frente_z}, {g.ancho, 1.2f, 0.3f});
    // The pillars are 1 m wide and flush with the side walls' centre lines. With the lintel's
    // lower edge at 4.3 m they leave an opening 12 m wide.
    Caja(s, raiz, "PilarIzquierdo", m.panel_oscuro, {-g.ancho / 2 + 0.5f, g.alto / 2, frente_z}, {1.0f, g.alto, 0.3f});
    Caja(s, raiz, "PilarDerecho", m.panel_oscuro, {g.ancho / 2 - 0.5f, g.alto / 2, frente_z}, {1.0f, g.alto, 0.3f});
    // Team panels on the walls: a red band over a dark skirting.
    Caja(s, raiz, "FranjaFondo", m.panel_equipo, {0, 2.6f, fondo_z + 0.12f}, {g.ancho - 0.4f, 1.2f, 0.05f});
    Caja(s, raiz, "ZocaloFondo", m.panel_oscuro, {0, 0.6f, fondo_z + 0.12f}, {g.ancho - 0.4f, 1.2f, 0.05f});
    for (int lado = -1; lado <= 1; lado += 2) {
        // The side wall's inner face is at 6.9 and the panel's centre at 6.88 with a thickness of
        // 0.05, so it sinks 5 mm into the wall and stands 4.5 cm out. That avoids coplanar faces,
        // which would flicker.
        const float x = lado * (g.ancho / 2 - 0.12f);
        const std::string n = lado < 0 ? "Izquierda" : "Derecha";
        Caja(s, raiz, "Franja" + n, m.panel_equipo, {x, 2.6f, g.centro_z}, {0.05f, 1.2f, g.fondo - 0.4f});
        Caja(s, raiz, "Zocalo" + n, m.panel_oscuro, {x, 0.6f, g.centro_z}, {0.05f, 1.2f, g.fondo - 0.4f});
    }
}

void MarcasSuelo(eng::Scene& s, eng::Object& raiz) {
    const MaterialesGaraje& m = Materiales();
    // The car's bay: a painted box around it.
    const float ancho = 3.2f, largo = 6.4f, grosor = 0.08f;
    // Painted lines are thin boxes resting on the floor: centre 0.003 and height 0.006 put the
    // lower face exactly at y = 0.
    Caja(s, raiz, "LineaBahiaIzquierda", m.linea, {-ancho / 2, 0.003f, 0}, {grosor, 0.006f, largo});
    Caja(s, raiz, "LineaBahiaDerecha", m.linea, {ancho / 2, 0.003f, 0}, {grosor, 0.006f, largo});
    Caja(s, raiz, "LineaBahiaFondo", m.linea, {0, 0.003f, -largo / 2}, {ancho, 0.006f, grosor});
    Caja(s, raiz, "LineaBahiaFrente", m.linea, {0, 0.003f, largo / 2}, {ancho, 0.006f, grosor});
    // The pit lane's white edge and the fast-lane line.
    const float frente_z = kGaraje.centro_z + kGaraje.fondo / 2;
    // Centred at y = 0 with a height of 0.02, these lines start at -0.01, the surface of the lower
    // pit lane, not at the garage floor's height.
    Caja(s, raiz, "LineaPitLane", m.linea, {0, 0.0f, frente_z + 0.6f}, {60, 0.02f, 0.15f});
    Caja(s, raiz, "LineaCarrilRapido", m.linea, {0, 0.0f, frente_z + 7.0f}, {60, 0.02f, 0.15f});
}

void Mobiliario(eng::Scene& s, eng::Object& raiz) {
    const MaterialesGaraje& m = Materiales();
    const MedidasGaraje& g = kGaraje;
    const float fondo_z = g.centro_z - g.fondo / 2;
    // Tool cabinets along the back wall, with a bench top.
    for (int i = 0; i < 5; ++i) {
        // Five cabinets at x = -4.8, -2.4, 0, 2.4 and 4.8. Each is 2.2 wide, leaving 0.2 between
        // bodies and 0.15 between the slightly wider tops.
        const float x = -4.8f + 2.4f * static_cast<float>(i);
        Caja(s, raiz, "Armario_" + std::to_string(i), m.armario, {x, 0.5f, fondo_z + 0.55f}, {2.2f, 1.0f, 0.8f});
        Caja(s, raiz, "Encimera_" + std::to_string(i), m.metal, {x, 1.03f, fondo_z + 0.55f}, {2.25f, 0.06f, 0.85f});
        for (int c = 0; c < 3; ++c)
            Caja(s, raiz, "Cajon_" + std::to_string(i) + "_" + std::to_string(c), m.metal,
                 {x, 0.2f + 0.28f * static_cast<float>(c), fondo_z + 0.96f}, {2.0f, 0.02f, 0.02f});
    }
    // Timing screens over the bench.
    for (int i = 0; i < 3; ++i) {
        const float x = -4.0f + 4.0f * static_cast<float>(i);
        Caja(s, raiz, "MarcoPantalla_" + std::to_string(i), m.panel_oscuro, {x, 3.9f, fondo_z + 0.14f}, {2.3f, 1.3f, 0.06f});
        // The screen starts at the depth where its frame ends, 0.17 in front of the back wall's
        // centre plane, so it lies on the frame and isn't hidden in it.
        Caja(s, raiz, "Pantalla_" + std::to_string(i), m.pantalla, {x, 3.9f, fondo_z + 0.18f}, {2.1f, 1.1f, 0.02f});
    }
    // Tyre sets stacked along both side walls.
    for (int lado = -1; lado <= 1; lado += 2)
        for (int k = 0; k < 4; ++k) {
            const float x = static_cast<float>(lado) * (g.ancho / 2 - 0.7f);
            const float z = g.centro_z - 4.5f + 1.0f * static_cast<float>(k);
            // `lado + 1` turns the sides -1 and 1 into 0 and 2, keeping a minus sign out of the
            // object names.
            PilaNeumaticos(s, raiz, "Neumaticos_" + std::to_string(lado + 1) + "_" + std::to_string(k), x, z, 4,
                           (k % 2 == 0) ? m.banda_blanda : m.banda_media);
        }
    // A trolley with a spare nose and a wheel gun rack.
    // Both stand outside the camera's orbit (5.6 m round the car).
    const Vec3 carro{-4.4f, 0, -5.4f};
    Caja(s, raiz, "Carro", m.metal, carro + Vec3(0, 0.45f, 0), {1.4f, 0.06f, 0.8f});
    Caja(s, raiz, "CarroPatas", m.panel_oscuro, carro + Vec3(0, 0.22f, 0), {1.3f, 0.44f, 0.05f});
    Caja(s, raiz, "MorroRecambio", m.panel_equipo, carro + Vec3(0, 0.6f, 0), {0.35f, 0.2f, 1.3f});
    Caja(s, raiz, "AleronRecambio", m.panel_oscuro, carro + Vec3(0, 0.52f, 0.5f), {1.4f, 0.04f, 0.35f});
    // The garage hub finds this piece by the name "Gato" among the root's direct children and
    // removes it to make room for its lift. Renaming or regrouping it must be matched there.
    Caja(s, raiz, "Gato", m.armario, {4.6f, 0.12f, -4.8f}, {0.25f, 0.2f, 1.6f});
    // The ceiling's light strips.
    for (int i = 0; i < 3; ++i)
        Caja(s, raiz, "Foco_" + std::to_string(i), m.foco, {-3.5f + 3.5f * static_cast<float>(i), g.alto - 0.02f, g.centro_z},
             {0.35f, 0.05f, g.fondo - 3});
}

void Luces(eng::Scene& s, eng::Object& raiz) {
    eng::Object& sol = s.createObject("Luz_1", &raiz);
    sol.transform().setLocalEulerAngles({55, -30, 0});
    auto& l = sol.addComponent<eng::Light>();
    l.intensity = 0.8f;
    l.color = {1.0f, 0.97f, 0.92f, 1};
    for (int i = 0; i < 3; ++i) {
        eng::Object& o = s.createObject("LuzTecho_" + std::to_string(i), &raiz);
        // The lamps hang 0.6 m below the ceiling, at y = 4.9, with the same x values as the three
        // light strips: -3.5, 0 and 3.5.
        o.transform().setLocalPosition({-3.5f + 3.5f * static_cast<float>(i), kGaraje.alto - 0.6f, -0.5f});
        auto& p = o.addComponent<eng::Light>();
        p.type = eng::LightType::Point;
        p.intensity = 0.9f;
        p.range = 11;
        // Only the point lights are set to cast no shadows; "Luz_1" keeps its component's default.
        p.shadows = eng::LightShadows::None;
    }
}

}  // namespace

eng::Object& construirEscaparate(eng::Scene& s) {
    eng::Object& raiz = s.createObject("Escaparate");
    Paredes(s, raiz);
    MarcasSuelo(s, raiz);
    Mobiliario(s, raiz);
    Luces(s, raiz);
    const int coche = VariablesGlobales::GetCocheSeleccionado();
    // The livery is looked up for the same car index that picks the model, as the saved choice is
    // kept per car.
    eng::Object& car = construirModeloCochePlayer(s, coche, VariablesGlobales::GetTexturaCarroceriaSeleccionado(coche), &raiz);
    car.transform().setLocalEulerAngles({0, 200, 0});  // nose towards the pit lane, a little turned

    // The look sits on the root as a component, so it belongs to the backdrop and goes when the
    // root is destroyed. Fog starts at 18 m, beyond the bay's 16 m depth.
    auto& ajustes = raiz.addComponent<ConfiguracionRenderSetting>();
    ajustes.inicio_distancia_niebla = 18;
    ajustes.fin_distancia_niebla = 60;
    ajustes.color_niebla_despejado = {0.55f, 0.60f, 0.66f, 1};
    ajustes.iluminacion_color_despejado = {0.38f, 0.38f, 0.40f, 1};
    ajustes.intensidad_luz_despejado = 0.8f;
    auto cielo = std::make_shared<eng::SkyMaterial>();
    cielo->top = {0.30f, 0.48f, 0.75f, 1};
    cielo->horizon = {0.78f, 0.84f, 0.90f, 1};
    ajustes.skybox = cielo;
    return raiz;
}

}  // namespace content
