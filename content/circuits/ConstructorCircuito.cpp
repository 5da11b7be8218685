/*
 * Turns a computed circuit plan into the objects of a race scene. ConstruirCircuito drives it: it
 * makes one set of shared materials, fills the render settings, lays out the surfaces, walls,
 * gates, grid, routes and pit boxes, and then calls Logica for the race object with its weather,
 * lights and cameras. That object is handed on to the display, the panels and the caller's hook,
 * so it has to exist before them. The plan is only read. Objects are tied together by raw pointers
 * and by the names and tags of EscenaCircuito, so a target is created before it is wired.
 */
#include "content/circuits/ConstructorCircuito.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "car/ControlLucesTraseras.h"
#include "car/Controles.h"
#include "car/opponents/EntradaPitStopIA.h"
#include "car/opponents/Waypoint.h"
#include "content/circuits/AparienciaClima.h"
#include "content/circuits/AudioCarrera.h"
#include "content/circuits/BarrerasInvisibles.h"
#include "content/circuits/CamarasCarrera.h"
#include "content/circuits/EscenarioCircuito.h"
#include "content/circuits/LucesSalida.h"
#include "content/circuits/MallaCombinada.h"
#include "content/circuits/MallasCircuito.h"
#include "content/circuits/MurosVisibles.h"
#include "content/circuits/RetratosPilotos.h"
#include "content/circuits/TemaCircuito.h"
#include "content/hud/PantallaCarrera.h"
#include "content/race/PanelesCarrera.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderSettings.h"
#include "engine/screen/ScreenElements.h"
#include "race/ClimaCarrera.h"
#include "race/ConexionPuntoMuro.h"
#include "race/ConfiguradorPartida.h"
#include "race/CarSmoothFollow.h"
#include "race/CreadorMuros.h"
#include "race/Cronometro.h"
#include "race/EntradaPitStop.h"
#include "race/GUICarrera.h"
#include "race/GameLogic.h"
#include "race/GestionadorClasificacion.h"
#include "race/GestionadorFocosCircuito.h"
#include "race/GestionarSalida.h"
#include "race/Lluvia.h"
#include "race/Posicionador.h"
#include "state/VariablesGlobales.h"

namespace content::circuitos {

namespace {

using A = AjustesPlano;
using E = EscenaCircuito;
using eng::Vec3;

// The opponents' entries must equal the strings Boxes makes from "Player_IA_" and a number.
// Puertas hangs one trigger per entry on each gate, so a car whose tag were missing here would
// have no trigger of its own.
constexpr const char* kTagsCoches[12] = {"Player",      "Player_IA_0", "Player_IA_1", "Player_IA_2",
                                         "Player_IA_3", "Player_IA_4", "Player_IA_5", "Player_IA_6",
                                         "Player_IA_7", "Player_IA_8", "Player_IA_9", "Player_IA_10"};
constexpr const char* kZonasTactiles[9] = {
    "ControlACELERADOR",     "ControlFRENAR",          "ControlDERECHA",
    "ControlIZQUIERDA",      "ControlMITAD_INFERIOR",  "ControlMITAD_IZQUIERDA",
    "ControlMITAD_DERECHA",  "ControlMITAD_IZQUIERDA_VOLANTE", "ControlMITAD_DERECHA_VOLANTE"};

// Makes a new material on each call, so two surfaces share one only when they are given the same
// pointer. A null `tex` leaves the main texture unset.
eng::MaterialPtr Material(const char* nombre, eng::Color c, eng::TexturePtr tex = nullptr, bool unlit = false) {
    auto m = std::make_shared<eng::Material>(nombre, c);
    if (tex) m->setMainTexture(std::move(tex));
    m->unlit = unlit;
    return m;
}

// Scales red, green and blue and keeps alpha. A factor below 1 darkens, and nothing is clamped, so
// 0.95 times 1.1 gives 1.045.
eng::Color Aclarar(eng::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// One set serves the whole circuit. The `asfalto` pointer goes to the road pieces and the pit lane
// and, through Logica, to AspectoPistaMojada; a separate material for one of them would break that
// link.
struct Materiales {
    eng::MaterialPtr asfalto, escapatoria, arcen, piano, linea, cuadros, muro, marca, minimapa;
    // Steps of three keep the four picture numbers distinct: a seed of 13 gives 13 % 8 = 5 and so
    // 5, 8, 11 and 14. Muro picks three of them per wall.
    std::array<eng::MaterialPtr, 4> publicidad;
    Materiales(const AmbienteCircuito& am, std::uint32_t semilla, const TemaCircuito& tema) {
        asfalto = Material("Asfalto", {1, 1, 1, 1}, TexturaAsfalto());
        escapatoria = Material("Escapatoria", {1, 1, 1, 1}, TexturaEscapatoria(am.cesped, am.escapatoria));
        arcen = Material("Arcen", Aclarar(am.cesped, 1.1f), TexturaCesped());
        piano = Material("Piano", {1, 1, 1, 1}, TexturaPiano(tema.piano));
        linea = Material("Linea", {0.95f, 0.95f, 0.95f, 1});
        cuadros = Material("LineaMeta", {1, 1, 1, 1}, TexturaCuadros());
        muro = Material("Muro", tema.muro, TexturaMuro(tema.banda_muro));
        marca = Material("MarcaBox", {0.95f, 0.80f, 0.15f, 1});
        minimapa = Material("TrazadoMinimapa", {1, 1, 1, 1}, nullptr, true);
        // Each circuit has its own four brands along its walls.
        for (int k = 0; k < 4; ++k)
            publicidad[k] = Material("Publicidad", {1, 1, 1, 1}, TexturaPublicidad(static_cast<int>(semilla % 8) + k * 3));
    }
};

// Plan vectors are flat, and their y becomes world z. With no vertical part, the result is a pure
// heading.
eng::Quat Mirando(const Vec2& t) { return eng::lookRotation(Vec3(t.x, 0, t.y), Vec3(0, 1, 0), eng::Quat(1, 0, 0, 0)); }

// Drawn with fewer samples along the straights than the collider has (`tolerancia` m off at most).
eng::Object& Superficie(eng::Scene& s, eng::Object* padre, const char* nombre, std::string_view tag,
                        const Franja& f, const eng::MaterialPtr& mat, bool colisiona,
                        float tolerancia = AjustesPlano::kToleranciaFranjas) {
    eng::Object& o = s.createObject(nombre, padre);
    if (!tag.empty()) o.setTag(std::string(tag));
    o.addComponent<eng::MeshRenderer>(SimplificarFranja(*f.malla, tolerancia), mat);
    if (colisiona) o.addComponent<eng::MeshCollider>(f.colision, false);
    return o;
}

// ---- road, run-off, pit lane and markings -------------------------------

void Superficies(eng::Scene& s, const PlanoCircuito& p, const Materiales& m) {
    const LineaCentral& l = p.linea;
    const int n = l.tamano();
    const float y = A::kAlturaCarretera;
    const float w = p.medio_ancho;
    const float lado_pit = p.lado_pit();
    eng::Object& raiz = s.createObject("Pista");

    // Inner edge of the run-off, measured from the centre line. Beside the pit lane it starts at
    // the lane's far edge, so run-off does not cover the lane. The maximum keeps it off the road
    // while the lane is still merging: with w = 6, a lane 4 wide and its centre at 3, the sum is 5
    // and the result 6.
    auto interior = [&](int i, float lado) {
        if (lado == lado_pit && p.pit[i] > 0) return std::max(w, p.pit[i] + A::kAnchoPitlane * 0.5f);
        return w;
    };
    // The run-off goes on under the wall by the wall's thickness, which leaves no gap at its foot.
    auto exterior = [&](int i, float lado) { return p.Muro(i, lado) + A::kGrosorMuro; };

    // Both sides of a stretch are drawn as one mesh; the run-off keeps a collider for each.
    const int trozo = static_cast<int>(E::kMuestrasPorTrozo);
    const eng::Mat4 mundo(1.0f);
    // The lap is cut into pieces, the last one shortened to end at n: 250 samples in pieces of 100
    // give 0 to 100, 100 to 200 and 200 to 250.
    for (int desde = 0; desde < n; desde += trozo) {
        const int hasta = std::min(desde + trozo, n);
        Superficie(s, &raiz, "Carretera", E::kTagCarretera,
                   CrearFranja(l, desde, hasta, [&](int) { return -w; }, [&](int) { return w; }, y, 8.0f), m.asfalto,
                   true);
        MallaCombinada escapatorias, pianos, lineas;
        for (float lado : {-1.0f, 1.0f}) {
            // Offsets are signed, so on the negative side the two edges are negated and also
            // swapped. An inner edge at 6 and an outer one at 15 give 6 to 15 on one side and -15
            // to -6 on the other. The first edge stays the smaller, which keeps both strips wound
            // the same way; without the swap one would face down.
            Borde a = [&, lado](int i) { return lado > 0 ? interior(i, lado) : -exterior(i, lado); };
            Borde b = [&, lado](int i) { return lado > 0 ? exterior(i, lado) : -interior(i, lado); };
            const Franja f = CrearFranja(l, desde, hasta, a, b, y, 6.0f);
            eng::Object& o = s.createObject("Escapatoria", &raiz);
            o.setTag(std::string(E::kTagBase));
            o.addComponent<eng::MeshCollider>(f.colision, false);
            escapatorias.Anadir(*SimplificarFranja(*f.malla, A::kToleranciaFranjas), mundo);
        }
        // Kerbs on both sides of the bends, markings along both edges (drawn only).
        for (float lado : {-1.0f, 1.0f}) {
            // A kerb needs |k| above 1/150, about 0.0067: 0.01 gets one, 0.005 does not. It is
            // also left out on the pit side wherever the lane runs, as cars cross that edge to
            // enter and leave.
            auto curva = [&, lado](int i) {
                return std::fabs(l[i].k) > 1.0f / 150.0f && !(lado == lado_pit && p.pit[i] > 0);
            };
            // With w = 6 the kerb covers 5.4 to 6.9, or -6.9 to -5.4 on the other side. Where
            // `curva` is false both edges return 0, so the strip has no width there.
            Borde a = [&, lado](int i) { return curva(i) ? (lado > 0 ? w - 0.6f : -w - 0.9f) : 0.0f; };
            Borde b = [&, lado](int i) { return curva(i) ? (lado > 0 ? w + 0.9f : -w + 0.6f) : 0.0f; };
            pianos.Anadir(*SimplificarFranja(*CrearFranja(l, desde, hasta, a, b, y + 0.012f, 3.0f).malla,
                                             A::kToleranciaFranjas),
                          mundo);
            Borde la = [&, lado](int) { return lado > 0 ? w - 0.55f : -w + 0.3f; };
            Borde lb = [&, lado](int) { return lado > 0 ? w - 0.3f : -w + 0.55f; };
            lineas.Anadir(*SimplificarFranja(*CrearFranja(l, desde, hasta, la, lb, y + 0.006f, 10.0f).malla,
                                             A::kToleranciaFranjas),
                          mundo);
        }
        // Runs after both sides have been collected, so each kind becomes a single object per
        // stretch. An empty mesh creates none.
        for (auto [nombre, malla, mat] : {std::tuple{"EscapatoriaVisible", &escapatorias, m.escapatoria},
                                          std::tuple{"Piano", &pianos, m.piano}, std::tuple{"LineaBlanca", &lineas, m.linea}})
            if (!malla->vacia()) ObjetoMalla(s, &raiz, nombre, *malla, mat, true);
    }

    // The pit lane and the verge between it and the track.
    const int i0 = l.IndiceMasCercano(p.s_entrada_pit);
    // The end is counted on from i0 by length and not looked up, so a lane that spans the start
    // line still gets i1 above i0. With samples 2 m apart, a lane from -100 to 150 is 125 samples
    // long.
    const int i1 = i0 + static_cast<int>(std::lround((p.s_salida_pit - p.s_entrada_pit) / l.paso()));
    const float sp = lado_pit;
    // The pit range can run past the last sample or begin before the first. The double modulo
    // brings both back: with n = 100, 103 becomes 3 and -3 becomes 97.
    auto pit = [&](int i) { return p.pit[((i % n) + n) % n]; };
    // For w = 6 and a lane 4 wide, a lane centre at 10 gives 8 to 12. Where there is no lane the
    // value is 0 and both edges fall back to 6, so the strip closes up.
    Borde pit_dentro = [&](int i) { return std::max(w, pit(i) - A::kAnchoPitlane * 0.5f); };
    Borde pit_fuera = [&](int i) { return pit(i) > 0 ? pit(i) + A::kAnchoPitlane * 0.5f : w; };
    // Mirrors a pair of edges for a pit lane on the negative side, so 8 to 12 becomes -12 to -8.
    // The edges are copied into the lambdas because the arguments can be temporaries, as with the
    // verge's inner edge below, and are gone by the time CrearFranja asks for values.
    auto lado = [&](const Borde& a, const Borde& b) -> std::pair<Borde, Borde> {
        if (sp > 0) return {a, b};
        return {[a, b](int i) { return -b(i); }, [a](int i) { return -a(i); }};
    };
    auto [pa, pb] = lado(pit_dentro, pit_fuera);
    Superficie(s, &raiz, "Pitlane", E::kTagCarretera, CrearFranja(l, i0, i1, pa, pb, y, 8.0f), m.asfalto, true);
    // The verge ends on the same `pit_dentro` the lane starts from, so the two surfaces meet
    // without a gap or an overlap. It carries the run-off's tag, not the road's.
    auto [va, vb] = lado([&](int) { return w; }, pit_dentro);
    Superficie(s, &raiz, "ArcenPitlane", E::kTagBase, CrearFranja(l, i0, i1, va, vb, y, 6.0f), m.arcen, true);

    // The start/finish line and the grid marks.
    {
        // The chequered line is one sample step long, starting at the sample nearest to 1 m before
        // the lap's origin.
        const int a = l.IndiceMasCercano(-1.0f), b = a + 1;
        Superficie(s, &raiz, "LineaMeta", "", CrearFranja(l, a, b, [&](int) { return -w; }, [&](int) { return w; },
                                                           y + 0.008f, 2.0f),
                   m.cuadros, false);
    }
    // The grid's and the boxes' marks, each set one mesh.
    auto colocada = [](const Vec3& en, const Vec2& t) {
        // The matrix on the right acts first: the piece turns about its own centre and is then
        // moved. The other order would swing it round the world's origin.
        return glm::translate(eng::Mat4(1.0f), en) * glm::mat4_cast(Mirando(t));
    };
    const auto barra = eng::Mesh::box(Vec3(2.6f, 0.01f, 0.25f));
    MallaCombinada parrilla, marcas_box;
    // The bar lies 2.8 m ahead of the slot's point along its heading, in front of the spot where
    // Parrilla puts the slot object.
    for (const Hueco& h : p.huecos)
        parrilla.Anadir(*barra, colocada(EnElSuelo(h.p + h.t * 2.8f, y + 0.006f), h.t), y + 0.01f);
    const auto marca_box = eng::Mesh::box(Vec3(A::kAnchoPitlane - 1.0f, 0.01f, A::kFondoBox - 1.0f));
    std::vector<Box> boxes{p.box_player};
    boxes.insert(boxes.end(), p.boxes_ia.begin(), p.boxes_ia.end());
    for (const Box& b : boxes) marcas_box.Anadir(*marca_box, colocada(EnElSuelo(b.p, y + 0.006f), b.t), y + 0.01f);
    ObjetoMalla(s, &raiz, "MarcaParrilla", parrilla, m.linea, true);
    ObjetoMalla(s, &raiz, "MarcaBox", marcas_box, m.marca, true);

    // The outline the minimap camera sees (a pixel there spans metres).
    constexpr float kToleranciaMinimapa = 0.3f;
    // The band is 18 m wide whatever the road's real width, so the outline is equally thick on
    // every circuit. It has no collider, since it hangs above the road the cars drive on.
    eng::Object& trazado = Superficie(s, nullptr, "TrazadoMinimapa", "",
                                      CrearFranja(l, 0, n, [](int) { return -9.0f; }, [](int) { return 9.0f; },
                                                  y + 0.3f, 50.0f),
                                      m.minimapa, false, kToleranciaMinimapa);
    trazado.setLayer(E::kCapaMinimapa);
    // At 0.3 m above the asphalt the band would otherwise throw a shadow along the whole road.
    trazado.getComponent<eng::MeshRenderer>()->castShadows = false;
}

// ---- walls ----------------------------------------------------------------

// The collider reaches below the ground, and behind the two closed walls
// (local +x, away from the track) further than the wall looks: a car driven
// hard into a wall is pushed back out of the side it came from, never under
// it or through it. The pit wall stands between two roads and keeps its size.
eng::PrefabBuilder PiezaMuro(const eng::MaterialPtr& mat, bool pitlane) {
    auto malla = CajaSobreElSuelo(Vec3(1, A::kAlturaMuro, 1));
    // The object is scaled by the wall's thickness in x, so a depth in metres is divided by it to
    // get local units. With a thickness of 0.5 and 2 m behind, `detras` is 4: the box is 5 units
    // (2.5 m) deep with its centre at 2, and the side facing the track stays at -0.5, flush with
    // the drawn wall.
    const float detras = pitlane ? 0.0f : A::kMuroDetras / A::kGrosorMuro;
    const Vec3 tamano(1 + detras, A::kAlturaMuro + A::kMuroBajoSuelo, 1);
    // Keeps the top of the collider level with the drawn wall while it grows downwards: 1 m high
    // and 0.5 m below ground gives a size of 1.5 centred at 0.25, so from -0.5 to 1.
    const Vec3 centro(detras * 0.5f, (A::kAlturaMuro - A::kMuroBajoSuelo) * 0.5f, 0);
    // The mesh is built once, outside the lambda, and the builder captures the pointer, so
    // repeated calls reuse it.
    return [malla, mat, tamano, centro](eng::Scene& s) -> eng::Object& {
        eng::Object& o = s.createObject("Muro");
        o.setTag(std::string(E::kTagMuro));
        o.transform().setLocalScale(Vec3(A::kGrosorMuro, 1, 1));
        o.addComponent<eng::MeshRenderer>(malla, mat);
        o.addComponent<eng::BoxCollider>(tamano, centro);
        return o;
    };
}

eng::PrefabBuilder Letrero(float ancho, float alto, const eng::MaterialPtr& mat) {
    auto tablero = eng::Mesh::box(Vec3(0.3f, alto, ancho));
    // Moves the vertices and not the object, so the board's origin stays at ground level. The
    // lower edge ends up at 1.2 m: a board 1.6 m high spans 1.2 to 2.8.
    for (Vec3& q : tablero->positions) q.y += 1.2f + alto * 0.5f;
    return [tablero, mat](eng::Scene& s) -> eng::Object& {
        eng::Object& o = s.createObject("Letrero");
        auto& r = o.addComponent<eng::MeshRenderer>(tablero, mat);
        r.castShadows = false;
        return o;
    };
}

void Muro(eng::Scene& s, const char* nombre, const Polilinea& linea, bool exterior, bool invertir, bool pitlane,
          const Materiales& m, int variante) {
    eng::Object& raiz = s.createObject(nombre);
    auto& creador = raiz.addComponent<CreadorMuros>();
    creador.prefab_muro = PiezaMuro(m.muro, pitlane);
    if (!pitlane) {
        // `variante` shifts the choice of brands, so the right wall (0) shows 0, 1 and 2 and the
        // left wall (1) shows 1, 2 and 3. The pit wall gets no boards.
        creador.prefab_letrero_20 = Letrero(8, 1.6f, m.publicidad[variante % 4]);
        creador.prefab_letrero_70 = Letrero(16, 2.0f, m.publicidad[(variante + 1) % 4]);
        creador.prefab_letrero_200 = Letrero(30, 3.0f, m.publicidad[(variante + 2) % 4]);
    }
    creador.muro_exterior = exterior;
    creador.es_muro_pitlane = pitlane;
    // A copy, because the plan is const and the order may have to be reversed.
    std::vector<Vec2> puntos = linea.puntos;
    if (invertir) std::reverse(puntos.begin(), puntos.end());
    std::vector<ConexionPuntoMuro*> conexiones;
    for (const Vec2& q : puntos) {
        eng::Object& punto = s.createObject("PuntoMuro", &raiz);
        punto.transform().setPosition(EnElSuelo(q, A::kAlturaCarretera));
        creador.array_puntos.push_back(&punto);
        if (!pitlane) conexiones.push_back(&punto.addComponent<ConexionPuntoMuro>());
    }
    // Closes the points into a ring: three points link 0 to 1, 1 to 2 and 2 back to 0. The pit
    // wall is open and collects no connections, so the loop does not run for it.
    for (std::size_t i = 0; i < conexiones.size(); ++i) conexiones[i]->next = conexiones[(i + 1) % conexiones.size()];
}

void Muros(eng::Scene& s, const PlanoCircuito& p, const Materiales& m) {
    // Boards stand on each piece's local +x, which must face away from the
    // track: pieces run along the driving direction for the wall on the
    // right and against it for the wall on the left. "Exterior" is the wall on
    // the outside of the loop.
    const bool horario = p.linea.Horaria();
    // When Horaria() is true the left wall is the exterior one and both point lists keep their
    // order. When it is false the right wall is the exterior one and both lists are reversed.
    Muro(s, "MuroDerecho", p.linea_muro_derecho, !horario, !horario, false, m, 0);
    Muro(s, "MuroIzquierdo", p.linea_muro_izquierdo, horario, !horario, false, m, 1);
    Muro(s, "MuroPitlane", p.linea_muro_pit, false, false, true, m, 2);
    s.createObject("MurosVisibles").addComponent<MurosVisibles>();
}

// ---- gates, grid, route, pit boxes ----------------------------------------

void Puertas(eng::Scene& s, const PlanoCircuito& p) {
    eng::Object& raiz = s.createObject("PuntosControl");
    for (const Puerta& g : p.puertas) {
        eng::Object& puerta = s.createObject(std::string(E::kPrefijoPuerta) + std::to_string(g.indice), &raiz);
        puerta.transform().setPositionAndRotation(EnElSuelo(g.centro, A::kAlturaCarretera), Mirando(g.t));
        // Every gate gets twelve triggers in the same place, one per car tag, each with its own
        // Posicionador. They are named after the gate and the tag, so the first one ends in
        // "_Player".
        for (const char* tag : kTagsCoches) {
            eng::Object& t = s.createObject(puerta.name() + "_" + tag, &puerta);
            // The box is centred on its object, so it is raised by half its height to stand on the
            // road.
            auto& caja = t.addComponent<eng::BoxCollider>(Vec3(g.ancho, A::kAlturaPuerta, g.fondo),
                                                          Vec3(0, A::kAlturaPuerta * 0.5f, 0));
            // A solid box would stop the cars at the gate.
            caja.setTrigger(true);
            t.addComponent<Posicionador>().tag_coche = tag;
        }
    }
}

// Slot names count from 1 while the list counts from 0, so the pole, `huecos[0]`, is the prefix
// followed by 1. Slots sit at the cars' height, not the road's.
void Parrilla(eng::Scene& s, const PlanoCircuito& p) {
    for (std::size_t q = 0; q < p.huecos.size(); ++q) {
        eng::Object& o = s.createObject(std::string(E::kPrefijoHueco) + std::to_string(q + 1));
        o.transform().setPositionAndRotation(EnElSuelo(p.huecos[q].p, A::kAlturaCoches), Mirando(p.huecos[q].t));
    }
}

// Creates one Waypoint per node and returns them in list order; linking them is left to Rutas.
// Each node is turned towards the next, and the modulo makes the last one face the first. That
// suits the closed lap but not the pit route, whose last node Rutas turns again. The scene holds
// the objects, so the returned pointers do not own them.
std::vector<Waypoint*> Cadena(eng::Scene& s, std::string_view contenedor, std::string_view prefijo,
                              const std::vector<Nodo>& nodos) {
    eng::Object& raiz = s.createObject(std::string(contenedor));
    std::vector<Waypoint*> w;
    for (std::size_t j = 0; j < nodos.size(); ++j) {
        const Nodo& n = nodos[j];
        eng::Object& o = s.createObject(std::string(prefijo) + std::to_string(j), &raiz);
        const Vec2 siguiente = nodos[(j + 1) % nodos.size()].p;
        o.transform().setPositionAndRotation(EnElSuelo(n.p, A::kAlturaCarretera), Mirando(siguiente - n.p));
        o.transform().setLocalScale(Vec3(n.escala, 1, 1));
        auto& wp = o.addComponent<Waypoint>();
        wp.waypoint_punto_frenada = n.frenada;
        wp.es_punto_entrada_pitlane = n.entrada_pit;
        w.push_back(&wp);
    }
    return w;
}

void Rutas(eng::Scene& s, const PlanoCircuito& p) {
    std::vector<Waypoint*> ruta = Cadena(s, E::kRuta, E::kPrefijoNodo, p.ruta);
    // The lap is a ring, so the last node leads back to the first.
    for (std::size_t j = 0; j < ruta.size(); ++j) ruta[j]->SetNext(ruta[(j + 1) % ruta.size()]);
    std::vector<Waypoint*> pit = Cadena(s, E::kRutaPit, E::kPrefijoNodoPit, p.ruta_pit);
    // The pit route is a chain: this loop leaves the last node without a successor, and the next
    // line joins it to the lap. That needs at least one pit node and a `nodo_reentrada` that is a
    // valid index into the lap.
    for (std::size_t j = 0; j + 1 < pit.size(); ++j) pit[j]->SetNext(pit[j + 1]);
    pit.back()->SetNext(ruta[p.nodo_reentrada]);
    pit.front()->object().setTag(std::string(E::kTagEntradaPitlane));
    // The last pit node faces the node it rejoins.
    eng::Transform& ultimo = pit.back()->transform();
    ultimo.setRotation(Mirando(EnElPlano(ruta[p.nodo_reentrada]->transform().position() - ultimo.position())));
}

}  // namespace

// The clip is synthesised on the first call and kept in a static, so later calls return the same
// shared clip.
eng::AudioClipPtr SonidoLlave() {
    // A short metallic rattle for the pit crew.
    static eng::AudioClipPtr clip = [] {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = "LlavePitStop";
        c->sampleRate = 22050;
        // A third of a second: 22050 / 3 = 7350 samples.
        const int n = c->sampleRate / 3;
        std::uint32_t r = 12345;
        for (int i = 0; i < n; ++i) {
            // The fixed seed makes the noise identical on every run. The product is meant to
            // overflow, which is well defined for unsigned integers.
            r = r * 1664525u + 1013904223u;
            // Sixteen of the middle bits, 0 to 65535, are mapped to a range from -1 to just under
            // 1.
            const float ruido = static_cast<float>((r >> 8) & 0xffff) / 32768.0f - 1.0f;
            const float t = static_cast<float>(i) / c->sampleRate;
            // The decay leaves about 5 % at the end (e to the -3), and the 30 Hz factor swings
            // between 0.2 and 1, which turns a steady ring into a rattle.
            const float envolvente = std::exp(-t * 9.0f) * (0.6f + 0.4f * std::sin(t * 2 * 3.14159f * 30));
            // The weights 0.6 and 0.4 add up to 1, so the mix stays within -1 to 1. The peak of
            // 20000 leaves headroom below the 16-bit limit of 32767.
            const float v = (0.6f * std::sin(t * 2 * 3.14159f * 2300) + 0.4f * ruido) * envolvente;
            c->samples.push_back(static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 20000));
        }
        return c;
    }();
    return clip;
}

namespace {

// Shared by the player's box and the opponents' boxes. The volume rests on the road, and as a
// trigger it lets a car drive in and stop inside it.
eng::Object& CajaBox(eng::Scene& s, const std::string& nombre, const Box& b, float alto) {
    eng::Object& o = s.createObject(nombre);
    o.transform().setPositionAndRotation(EnElSuelo(b.p, A::kAlturaCarretera), Mirando(b.t));
    auto& caja = o.addComponent<eng::BoxCollider>(Vec3(b.ancho, alto, b.fondo), Vec3(0, alto * 0.5f, 0));
    caja.setTrigger(true);
    return o;
}

void Boxes(eng::Scene& s, const PlanoCircuito& p) {
    eng::Object& player = CajaBox(s, std::string(E::kPitStop), p.box_player, A::kAlturaBox);
    player.addComponent<EntradaPitStop>();
    auto& llave = player.addComponent<eng::AudioSource>();
    llave.clip = SonidoLlave();
    // Without this the rattle would sound as soon as the scene starts, before any stop.
    llave.playOnAwake = false;
    llave.spatial = true;
    for (std::size_t k = 0; k < p.boxes_ia.size(); ++k) {
        eng::Object& o = CajaBox(s, std::string(E::kPrefijoBoxIA) + std::to_string(k), p.boxes_ia[k], A::kAlturaBox);
        auto& box = o.addComponent<EntradaPitStopIA>();
        // Box k belongs to the car tagged with the same number, so `boxes_ia` must follow the
        // numbering of kTagsCoches.
        box.tag_ia = "Player_IA_" + std::to_string(k);
        box.tiempo_parada = E::kTiempoParadaIA;
    }
}

// ---- race logic, set-up, lights, rain, cameras, screen objects ------------

std::shared_ptr<eng::SkyMaterial> Cielo(eng::Color arriba, eng::Color horizonte, eng::Color abajo,
                                        eng::Color nubes = {1, 1, 1, 0.45f}) {
    auto c = std::make_shared<eng::SkyMaterial>();
    c->top = arriba;
    c->horizon = horizonte;
    c->bottom = abajo;
    c->clouds = nubes;
    return c;
}

// A screen-space texture sized by its pixel rectangle alone (no screen fraction from the scale).
eng::ScreenTexture& ElementoPantalla(eng::Scene& s, std::string_view nombre, eng::Object* padre = nullptr) {
    eng::Object& o = s.createObject(std::string(nombre), padre);
    o.transform().setLocalScale(Vec3(0, 0, 1));
    return o.addComponent<eng::ScreenTexture>();
}

// Puts the race components on one object and returns it for the later builders. The references to
// GestionarSalida and ClimaCarrera are kept, because their lights, skies and rain are only created
// and assigned further down.
eng::Object& Logica(eng::Scene& s, const PlanoCircuito& p, const eng::MaterialPtr& asfalto) {
    const AmbienteCircuito& am = p.trazado->ambiente;
    eng::Object& logica = s.createObject(std::string(E::kGameLogic));
    auto& salida = logica.addComponent<GestionarSalida>();
    logica.addComponent<Cronometro>();
    logica.addComponent<GestionadorClasificacion>();
    logica.addComponent<GUICarrera>();
    auto& clima = logica.addComponent<ClimaCarrera>();
    logica.addComponent<GameLogic>();
    logica.addComponent<Controles>();

    // The five start lights, the touch zones and the body-condition element
    // the cars look up, and the strategy panel's root.
    // They stand where a plain layout would put them until the race display places them.
    eng::Object& pantalla = s.createObject("PantallaCarrera");
    const eng::Engine* motor = eng::Engine::currentOrNull();
    // With no current engine the layout falls back to 1280 x 720, so the scene can still be built.
    const float ancho = motor ? static_cast<float>(motor->screenWidth()) : 1280.0f;
    const float alto = motor ? static_cast<float>(motor->screenHeight()) : 720.0f;
    const float lado = std::round(alto * 0.07f);
    GestionarSalida& g = salida;
    // Pointers to the five separately named fields let one loop create the lights and store each
    // in its own field.
    eng::ScreenTexture** luces[5] = {&g.semaforo_1, &g.semaforo_2, &g.semaforo_3, &g.semaforo_4, &g.semaforo_5};
    for (int k = 0; k < 5; ++k) {
        eng::ScreenTexture& luz = ElementoPantalla(s, "Semaforo_" + std::to_string(k + 1), &pantalla);
        // Centres the row on the screen. At 1280 x 720 `lado` is 50 and the spacing 65, so the
        // first light starts at 477.5 and the last ends at 787.5.
        luz.pixelInset = eng::Rect{ancho * 0.5f + (k - 2.5f) * lado * 1.3f, alto - lado * 1.6f, lado, lado};
        luz.texture = TexturaLuzSalida();
        luz.color = {0.5f, 0.5f, 0.5f, 0.5f};
        *luces[k] = &luz;
    }
    PorticoSalida(s, p, salida);
    for (const char* zona : kZonasTactiles) ElementoPantalla(s, zona, &pantalla);
    ElementoPantalla(s, "HUDEstadoCarroceria", &pantalla).pixelInset = eng::Rect{lado * 0.3f, lado * 0.3f, lado, lado};
    s.createObject("MenuEstrategia", &pantalla);

    // Weather: the scene's colours and skies for each kind of day.
    clima.color_niebla_despejado = am.color_niebla;
    // These clear-day values are also written to the render settings by ConstruirCircuito and to
    // the sun below. All of them are read from the plan's ambience, so change them there and they
    // stay in step.
    clima.iluminacion_color_despejado = am.ambiente;
    clima.intensidad_luz_despejado = am.intensidad_sol;
    const eng::Color suelo = Aclarar(am.cesped, 0.8f);
    clima.skybox_soleado = Cielo(am.cielo_arriba, am.cielo_horizonte, suelo);
    clima.skybox_lluvia = Cielo({0.38f, 0.40f, 0.44f, 1}, {0.58f, 0.60f, 0.63f, 1}, Aclarar(suelo, 0.6f),
                                {0.30f, 0.31f, 0.34f, 0.95f});
    clima.skybox_noche = Cielo({0.005f, 0.01f, 0.03f, 1}, {0.04f, 0.05f, 0.09f, 1}, {0.01f, 0.01f, 0.02f, 1},
                               {0.07f, 0.08f, 0.11f, 0.4f});

    eng::Object& lluvia = s.createObject(std::string(E::kLluvia));
    auto& efecto = lluvia.addComponent<Lluvia>();
    eng::Object& gotas = s.createObject("ParticulasLluvia", &lluvia);
    // Straight above the car and spread wide, so the streaks fall all round
    // the chase camera whichever way the car heads.
    gotas.transform().setLocalPosition(Vec3(0, 13, 0));
    gotas.transform().setLocalEulerAngles(Vec3(90, 0, 0));  // falling
    auto& emisor = gotas.addComponent<eng::ParticleEmitter>();
    // 1600 drops a second living 0.7 s make about 1120 at once, below the cap of 1400. At 24 m/s a
    // drop travels 16.8 m in that time, enough to cover the 13 m down from the emitter; a shorter
    // life would end the streaks in mid-air.
    emisor.rate = 1600;
    emisor.startSpeed = 24;
    emisor.lifetime = 0.7f;
    emisor.startSize = 1.4f;
    emisor.endSize = 1.4f;
    emisor.spreadAngle = 48;
    emisor.startColor = {0.86f, 0.89f, 0.95f, 0.8f};
    emisor.texture = TexturaGotaLluvia();
    emisor.maxParticles = 1400;
    efecto.particulas_lluvia = &gotas;
    clima.particulas_lluvia = &lluvia;
    // The rain starts switched off; `clima` already holds the pointer to it.
    lluvia.setActive(false);
    auto& mojada = logica.addComponent<AspectoPistaMojada>();
    mojada.clima = &clima;
    mojada.asfalto = asfalto;

    // The race set-up with the opponents' rain lights and portraits.
    eng::Object& configurador = s.createObject(std::string(E::kConfigurador));
    auto& cp = configurador.addComponent<ConfiguradorPartida>();
    configurador.addComponent<ControlLucesTraseras>();
    for (int k = 0; k < ParrillaSalida::kRivales; ++k) cp.array_iconos_pilotos[k] = RetratoPiloto(k);

    // Main light and floodlights.
    eng::Object& sol = s.createObject(std::string(E::kLuz));
    sol.transform().setEulerAngles(am.direccion_sol);
    auto& luz = sol.addComponent<eng::Light>();
    luz.type = eng::LightType::Directional;
    luz.intensity = am.intensidad_sol;
    luz.color = {1.0f, 0.97f, 0.92f, 1};
    eng::Object& focos = Focos(s, p, std::string(E::kFocos));
    s.createObject("GestionadorFocosCircuito").addComponent<GestionadorFocosCircuito>().luces = &focos;

    // Camera rigs, standing behind the pole slot until the race moves them.
    const Hueco& pole = p.huecos.front();
    // The start pose is 7 m behind the pole slot and 1.6 m above car height, looking along the
    // slot's heading. `huecos` must not be empty, since the pole is its first element.
    ConstruirCamarasCarrera(s, logica, EnElSuelo(pole.p - pole.t * 7.0f, A::kAlturaCoches + 1.6f), Mirando(pole.t));
    ConstruirAudioCarrera(s, logica);
    return logica;
}

}  // namespace

// Adds the follow component with the shared smoothing values and returns it. No target is set
// here, so that remains for the caller.
CarSmoothFollow& SeguimientoCamaraExterior(eng::Object& rig) {
    auto& seguimiento = rig.addComponent<CarSmoothFollow>();
    seguimiento.smooth_rotacion = E::kSuavizadoRumboCamara;
    seguimiento.smooth_altura = E::kSuavizadoAlturaCamara;
    seguimiento.smooth_distancia = E::kSuavizadoDistanciaCamara;
    seguimiento.multiplicador_distancia = E::kDistanciaCamaraPorVelocidad;
    return seguimiento;
}

void ConstruirCircuito(eng::Scene& s, const PlanoCircuito& p, const InterfazCircuito& interfaz) {
    // This set is local, but the materials are held by shared pointers, so those in use live on
    // after the function returns.
    const Materiales m(p.trazado->ambiente, p.trazado->semilla, Tema(p.trazado->indice));
    eng::RenderSettings& rs = s.service<eng::RenderSettings>();
    rs.ambientLight = p.trazado->ambiente.ambiente;
    rs.fogColor = p.trazado->ambiente.color_niebla;
    rs.skybox = Cielo(p.trazado->ambiente.cielo_arriba, p.trazado->ambiente.cielo_horizonte,
                      Aclarar(p.trazado->ambiente.cesped, 0.8f));

    Superficies(s, p, m);
    Muros(s, p, m);
    BarrerasInvisibles(s, p);
    Puertas(s, p);
    Parrilla(s, p);
    Rutas(s, p);
    Boxes(s, p);
    Escenario(s, p);
    eng::Object& logica = Logica(s, p, m.asfalto);
    hud::ConstruirPantallaCarrera(s, logica);
    ConstruirPanelesCarrera(s, logica);
    // Runs last, so the hook finds the scene, the display and the panels already built. An empty
    // `interfaz`, the default in registrarCircuitos, is skipped; calling it would throw.
    if (interfaz) interfaz(s, logica, p);
}

}  // namespace content::circuitos
