#include "content/opponents/TestCircuit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "car/opponents/EntradaPitStopIA.h"
#include "car/opponents/Waypoint.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

using C = CircuitoPruebaIA;
using eng::Vec3;

constexpr float kPi = 3.14159265358979f;
constexpr float kAnchoMuro = 4.0f;  // thick enough that no car passes through in one step
constexpr float kLargoPiezaMuro = 50.0f;

// The centre line of the loop as a closed polyline, every `paso_recta` metres
// or so on the straights and `paso_curva` in the hairpins.
std::vector<Vec3> LineaCentral(float paso_recta, float paso_curva) {
    std::vector<Vec3> p;
    const int tramos_recta = int(C::kRecta / paso_recta);
    const int tramos_curva = int(kPi * C::kRadio / paso_curva);
    for (int i = 0; i < tramos_recta; ++i) p.push_back(Vec3(0, 0, C::kRecta * i / tramos_recta));
    for (int i = 0; i < tramos_curva; ++i) {
        const float a = kPi * i / tramos_curva;
        p.push_back(Vec3(C::kRadio - C::kRadio * std::cos(a), 0, C::kRecta + C::kRadio * std::sin(a)));
    }
    for (int i = 0; i < tramos_recta; ++i) p.push_back(Vec3(2 * C::kRadio, 0, C::kRecta - C::kRecta * i / tramos_recta));
    for (int i = 0; i < tramos_curva; ++i) {
        const float a = kPi * i / tramos_curva;
        p.push_back(Vec3(C::kRadio + C::kRadio * std::cos(a), 0, -C::kRadio * std::sin(a)));
    }
    return p;
}

// The pit lane's centre line, from the main straight back to it.
std::vector<Vec3> LineaPitlane() {
    std::vector<Vec3> p;
    p.push_back(Vec3(0, 0, C::kZEntradaPitlane));
    for (const C::Nodo& n : C::RutaPitlane()) p.push_back(n.posicion);
    p.push_back(Vec3(0, 0, C::kZSalidaPitlane));
    return p;
}

float DistanciaASegmento(const Vec3& p, const Vec3& a, const Vec3& b) {
    const eng::Vec2 q(p.x, p.z), u(a.x, a.z), v(b.x, b.z);
    const eng::Vec2 d = v - u;
    const float l2 = glm::dot(d, d);
    const float t = l2 > 0 ? std::clamp(glm::dot(q - u, d) / l2, 0.0f, 1.0f) : 0.0f;
    return glm::length(q - (u + d * t));
}

float DistanciaAlLazo(const Vec3& p) {
    if (p.z >= 0 && p.z <= C::kRecta) return std::min(std::fabs(p.x), std::fabs(p.x - 2 * C::kRadio));
    const float zc = p.z > C::kRecta ? C::kRecta : 0.0f;
    return std::fabs(glm::length(eng::Vec2(p.x - C::kRadio, p.z - zc)) - C::kRadio);
}

// A flat strip of road along a polyline, as triangles at height 0.
void Tira(std::vector<Vec3>& tri, const std::vector<Vec3>& linea, float ancho, bool cerrada) {
    const std::size_t n = linea.size();
    const std::size_t tramos = cerrada ? n : n - 1;
    auto lado = [&](std::size_t i) {
        const Vec3 a = linea[(i + n - 1) % n], b = linea[(i + 1) % n];
        Vec3 d = cerrada || (i > 0 && i + 1 < n) ? b - a : (i == 0 ? linea[1] - linea[0] : linea[n - 1] - linea[n - 2]);
        d.y = 0;
        d = glm::normalize(d);
        return Vec3(d.z, 0, -d.x) * (ancho * 0.5f);  // to the right of the direction of travel
    };
    for (std::size_t i = 0; i < tramos; ++i) {
        const std::size_t j = (i + 1) % n;
        const Vec3 a = linea[i], b = linea[j], la = lado(i), lb = lado(j);
        // Two halves across, so that the triangles stay compact for the wheels' ground query.
        for (const auto& [ai, bi, bd, ad] : {std::array<Vec3, 4>{a - la, b - lb, b, a}, std::array<Vec3, 4>{a, b, b + lb, a + la}})
            tri.insert(tri.end(), {ai, bi, bd, ai, bd, ad});  // clockwise seen from above
    }
}

eng::MaterialPtr Material(const char* nombre, eng::Color c) { return std::make_shared<eng::Material>(nombre, c); }

eng::Object& Muro(eng::Scene& s, eng::Object& padre, const Vec3& centro, float largo, float rumbo,
                  const eng::MaterialPtr& mat, float ancho = kAnchoMuro) {
    eng::Object& m = s.createObject("Muro", &padre);
    m.setTag("Muro");
    m.transform().setPosition(centro + Vec3(0, C::kBaseMuro + (C::kAlturaMuro - C::kBaseMuro) * 0.5f, 0));
    m.transform().setRotation(eng::eulerDegrees(0, rumbo, 0));
    const Vec3 tamano(ancho, C::kAlturaMuro - C::kBaseMuro, largo);
    m.addComponent<eng::BoxCollider>(tamano);
    m.addComponent<eng::MeshRenderer>(eng::Mesh::box(tamano), mat);
    return m;
}

void Muros(eng::Scene& s) {
    eng::Object& muros = s.createObject("Muros");
    const auto mat = Material("PruebaIA_Muro", {0.85f, 0.85f, 0.88f});
    const float xi = C::kRadio - C::kRadioMuro, xd = C::kRadio + C::kRadioMuro;
    // Straight walls in short pieces: the physics' convex tests lose precision on
    // very long boxes, and a car could slip through one.
    const int piezas = int(std::ceil(C::kRecta / kLargoPiezaMuro));
    for (int i = 0; i < piezas; ++i) {
        const float z = C::kRecta * (i + 0.5f) / piezas, largo = C::kRecta / piezas + 0.1f;
        Muro(s, muros, Vec3(xi, 0, z), largo, 0, mat);
        Muro(s, muros, Vec3(xd, 0, z), largo, 0, mat);
    }
    constexpr int kTramos = 18;
    const float largo = 2 * (C::kRadioMuro + kAnchoMuro) * std::tan(kPi / kTramos / 2) + 0.5f;
    for (int curva = 0; curva < 2; ++curva) {
        const float zc = curva == 0 ? C::kRecta : 0.0f;
        for (int i = 0; i < kTramos; ++i) {
            const float a = kPi * (i + 0.5f) / kTramos;  // 0 at the inner straight's end
            const float sa = std::sin(a), ca = std::cos(a);
            const Vec3 centro = curva == 0 ? Vec3(C::kRadio - C::kRadioMuro * ca, 0, zc + C::kRadioMuro * sa)
                                           : Vec3(C::kRadio + C::kRadioMuro * ca, 0, zc - C::kRadioMuro * sa);
            // Tangent heading (degrees clockwise from +z).
            const float rumbo = (curva == 0 ? 90.0f : 270.0f) - (90.0f - a * 180.0f / kPi);
            Muro(s, muros, centro, largo, rumbo, mat);
        }
    }
}

// A flat grid of quads at height y over [x0, x1] × [z0, z1], as triangles.
void Rejilla(std::vector<Vec3>& tri, float x0, float z0, float x1, float z1, float celda, float y) {
    const int nx = std::max(1, int(std::round((x1 - x0) / celda)));
    const int nz = std::max(1, int(std::round((z1 - z0) / celda)));
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            const float xa = x0 + (x1 - x0) * i / nx, xb = x0 + (x1 - x0) * (i + 1) / nx;
            const float za = z0 + (z1 - z0) * j / nz, zb = z0 + (z1 - z0) * (j + 1) / nz;
            tri.insert(tri.end(), {Vec3(xa, y, za), Vec3(xa, y, zb), Vec3(xb, y, zb), Vec3(xa, y, za), Vec3(xb, y, zb),
                                   Vec3(xb, y, za)});
        }
}

// A static triangle mesh, collider and renderer, from a list of triangles.
eng::Object& Superficie(eng::Scene& s, const char* nombre, const char* tag, const std::vector<Vec3>& tri,
                        eng::Color color) {
    auto colision = std::make_shared<eng::CollisionMesh>();
    auto mesh = std::make_shared<eng::Mesh>();
    mesh->name = std::string("PruebaIA_") + nombre;
    for (std::uint32_t i = 0; i < tri.size(); ++i) {
        colision->vertices.push_back(tri[i]);
        colision->indices.push_back(i);
        mesh->positions.push_back(tri[i]);
        mesh->normals.push_back(Vec3(0, 1, 0));
        mesh->indices.push_back(i);
    }
    eng::Object& o = s.createObject(nombre);
    o.setTag(tag);
    o.addComponent<eng::MeshCollider>(colision);
    o.addComponent<eng::MeshRenderer>(mesh, Material(mesh->name.c_str(), color));
    return o;
}

// The pit wall between the main straight and the pit lane, along the boxes.
void MuroPitlane(eng::Scene& s) {
    eng::Object& muros = s.createObject("MuroPitlane");
    const auto mat = Material("PruebaIA_MuroPit", {0.75f, 0.75f, 0.78f});
    const float x = -C::kAnchoPista / 2 - 1.5f;  // between the road edge and the pit lane's
    const float z0 = C::kZEntradaPitlane + 90, z1 = C::kZSalidaPitlane - 100;
    const int piezas = int(std::ceil((z1 - z0) / kLargoPiezaMuro));
    for (int i = 0; i < piezas; ++i)
        Muro(s, muros, Vec3(x, 0, z0 + (z1 - z0) * (i + 0.5f) / piezas), (z1 - z0) / piezas + 0.1f, 0, mat, 1.0f);
}

void Suelo(eng::Scene& s) {
    // Run-off everywhere, just below the road: a few large triangles (ray casts
    // against a very large box are not precise enough for the wheels).
    std::vector<Vec3> base;
    const float margen = C::kRadioMuro + 200;
    Rejilla(base, C::kRadio - margen, -margen, C::kRadio + margen, C::kRecta + margen, 250.0f, -0.01f);
    Superficie(s, "Base", "Base", base, {0.36f, 0.50f, 0.26f});

    // The road and the pit lane.
    std::vector<Vec3> tri;
    Tira(tri, LineaCentral(10.0f, 5.0f), C::kAnchoPista, true);
    Tira(tri, LineaPitlane(), C::kAnchoPitlane, false);
    Superficie(s, "Carretera", "Carretera", tri, {0.22f, 0.22f, 0.24f});
}

void Ruta(eng::Scene& s) {
    eng::Object& raiz = s.createObject("Ruta");
    const auto principal = C::RutaPrincipal();
    const auto pitlane = C::RutaPitlane();
    std::vector<Waypoint*> nodos, pit;
    for (std::size_t i = 0; i < principal.size(); ++i) {
        eng::Object& o = s.createObject("Waypoint_" + std::to_string(i), &raiz);
        o.transform().setPosition(principal[i].posicion);
        o.transform().setLocalScale(Vec3(C::kEscalaNodos));
        auto& w = o.addComponent<Waypoint>();
        w.waypoint_punto_frenada = principal[i].frenada;
        nodos.push_back(&w);
    }
    for (std::size_t i = 0; i < pitlane.size(); ++i) {
        eng::Object& o = s.createObject("WaypointPitlane_" + std::to_string(i), &raiz);
        if (i == 0) o.setTag(std::string(RutaIA::kTagEntradaPitlane));
        o.transform().setPosition(pitlane[i].posicion);
        o.transform().setLocalScale(Vec3(C::kEscalaNodosPitlane));
        auto& w = o.addComponent<Waypoint>();
        w.waypoint_punto_frenada = pitlane[i].frenada;
        pit.push_back(&w);
    }
    for (std::size_t i = 0; i < nodos.size(); ++i) nodos[i]->SetNext(nodos[(i + 1) % nodos.size()]);
    for (std::size_t i = 0; i + 1 < pit.size(); ++i) pit[i]->SetNext(pit[i + 1]);
    pit.back()->SetNext(nodos[C::IndiceSalidaPitlane()]);
    nodos[C::IndiceEntradaPitlane()]->es_punto_entrada_pitlane = true;
}

void Boxes(eng::Scene& s) {
    const auto marca = Material("PruebaIA_Box", {0.85f, 0.80f, 0.20f});
    for (int k = 0; k < C::kBoxes; ++k) {
        eng::Object& box = s.createObject("BoxIA_" + std::to_string(k));
        box.transform().setPosition(C::CentroBox(k));
        box.addComponent<eng::BoxCollider>(C::kTamanoBox).setTrigger(true);
        auto& entrada = box.addComponent<EntradaPitStopIA>();
        entrada.tag_ia = "Player_IA_" + std::to_string(k);
        entrada.tiempo_parada = C::kTiempoParada;
        eng::Object& pintura = s.createObject("Marca", &box);
        pintura.transform().setLocalPosition(Vec3(0, 0.01f - C::kTamanoBox.y * 0.5f, 0));
        pintura.addComponent<eng::MeshRenderer>(eng::Mesh::box(Vec3(C::kTamanoBox.x, 0.01f, C::kTamanoBox.z - 0.4f)),
                                                marca);
    }
}

}  // namespace

std::vector<CircuitoPruebaIA::Nodo> CircuitoPruebaIA::RutaPrincipal() {
    // Laid out from the first node after the bottom hairpin, then turned so that
    // the node just ahead of the grid comes first.
    std::vector<Nodo> r;
    const int nodos_recta = int(kRecta / kPasoNodos) - 1;  // from 30 to 1470
    for (int k = 1; k <= nodos_recta; ++k) r.push_back({Vec3(0, 0, kPasoNodos * k), k == nodos_recta});
    for (int i = 0; i < kNodosHorquilla; ++i) {
        const float a = kPi * i / (kNodosHorquilla - 1);
        r.push_back({Vec3(kRadio - kRadio * std::cos(a), 0, kRecta + kRadio * std::sin(a)), true});
    }
    for (int k = 1; k <= nodos_recta; ++k)  // 1470 down to 30
        r.push_back({Vec3(2 * kRadio, 0, kRecta - kPasoNodos * k), k == nodos_recta});
    for (int i = 0; i < kNodosHorquilla; ++i) {
        const float a = kPi * i / (kNodosHorquilla - 1);
        r.push_back({Vec3(kRadio + kRadio * std::cos(a), 0, -kRadio * std::sin(a)), true});
    }
    // The node just ahead of the grid first.
    std::rotate(r.begin(), r.begin() + kPrimerNodo, r.end());
    return r;
}

// Main-straight node j (z = 30 (j + 1)) after the turn that puts kPrimerNodo first.
static int IndiceRecta(int j) {
    const int n = int(CircuitoPruebaIA::RutaPrincipal().size());
    return (j - CircuitoPruebaIA::kPrimerNodo + n) % n;
}
int CircuitoPruebaIA::IndiceEntradaPitlane() { return IndiceRecta(int(kZEntradaPitlane / kPasoNodos) - 1); }
int CircuitoPruebaIA::IndiceSalidaPitlane() { return IndiceRecta(int(kZSalidaPitlane / kPasoNodos) - 1); }

std::vector<CircuitoPruebaIA::Nodo> CircuitoPruebaIA::RutaPitlane() {
    // Out of the racing line gently (the cars brake as they leave it), along the
    // boxes, and back in at the braking point before the top hairpin, where the
    // cars on the racing line are slow too.
    std::vector<Nodo> r;
    r.push_back({Vec3(kPitlaneX / 4, 0, kZEntradaPitlane + 40), true});
    r.push_back({Vec3(kPitlaneX * 5 / 8, 0, kZEntradaPitlane + 70), true});
    for (float z = kZEntradaPitlane + 100; z <= kZSalidaPitlane - 110; z += kPasoNodos)
        r.push_back({Vec3(kPitlaneX, 0, z), true});
    r.push_back({Vec3(kPitlaneX * 5 / 8, 0, kZSalidaPitlane - 80), true});
    r.push_back({Vec3(kPitlaneX / 4, 0, kZSalidaPitlane - 40), true});
    return r;
}

eng::Vec3 CircuitoPruebaIA::CentroBox(int k) {
    return Vec3(kPitlaneX, kTamanoBox.y * 0.5f, kPrimerBoxZ + kSeparacionBoxes * k);
}

eng::Vec3 CircuitoPruebaIA::Hueco(int k) {
    return Vec3(k % 2 == 0 ? -3.0f : 3.0f, 0, kLineaMeta - 5.0f - kSeparacionHuecos * k);
}

float CircuitoPruebaIA::FueraDePista(const eng::Vec3& p) {
    float fuera = DistanciaAlLazo(p) - kAnchoPista * 0.5f;
    const auto pit = LineaPitlane();
    for (std::size_t i = 0; i + 1 < pit.size(); ++i)
        fuera = std::min(fuera, DistanciaASegmento(p, pit[i], pit[i + 1]) - kAnchoPitlane * 0.5f);
    return std::max(fuera, 0.0f);
}

void CircuitoPruebaIA::Construir(eng::Scene& s) {
    eng::Object& sol = s.createObject("Luz_1");
    sol.transform().setRotation(eng::eulerDegrees(50, 30, 0));
    sol.addComponent<eng::Light>();
    Suelo(s);
    Muros(s);
    MuroPitlane(s);
    Ruta(s);
    Boxes(s);
}

void registrarCircuitoPruebaIA(eng::Engine& engine) {
    engine.registerScene(CircuitoPruebaIA::kEscena, [](eng::Scene& s) {
        CircuitoPruebaIA::Construir(s);
        eng::Object& camara = s.createObject("CamaraCircuitoPruebaIA");
        camara.transform().setPosition(Vec3(CircuitoPruebaIA::kRadio, 1300, CircuitoPruebaIA::kRecta / 2));
        camara.transform().setRotation(eng::eulerDegrees(90, 0, 0));
        camara.addComponent<eng::Camera>().farClipPlane = 3000;
    });
}

}  // namespace content
