/*
 * Builds the scenery round a circuit: trees, town, landmarks, boats, hills and water. Paisaje
 * makes one Terreno, which answers how far a point lies beyond the walls, whether it is water and
 * how high the land is; the builders ask it to reject spots and to set things on the ground.
 * Trees, buildings, landmarks and boats are gathered into combined meshes before they become
 * objects. The town, the landmarks and the boats share one Edificacion, so its meshes are created
 * only after all three have run. Random placement is seeded from the circuit, and night changes
 * both the materials and what gets built.
 */
#include "content/circuits/PaisajeCircuito.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "content/circuits/EscenarioCircuito.h"
#include "content/circuits/MallaCombinada.h"
#include "content/circuits/MallasCircuito.h"
#include "content/circuits/TexturasEscenario.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "state/VariablesGlobales.h"

namespace content::circuitos {

namespace {

using A = AjustesPlano;
using P = AjustesPaisaje;
using eng::Vec3;
constexpr float kPi = 3.14159265f;

// Eases from 0 at a to 1 at b, flat at both ends and clamped outside them. A quarter of the way
// gives 0.0625 * 2.5 = 0.156. The two bounds must differ, or the division fails.
float Suave01(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Smooth noise in [0, 1] on a lattice `celda` metres wide.
float Ondulacion(const Vec2& q, float celda, std::uint32_t semilla) {
    // Hashes a lattice corner to a fixed value in [0, 1]. Neighbouring cells ask for the same
    // corners and must get the same answer, or the noise would jump at cell borders. The
    // arithmetic is unsigned so that it wraps around without undefined behaviour.
    auto r = [semilla](int x, int y) {
        std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                          semilla * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
    };
    const float fx = q.x / celda, fy = q.y / celda;
    // floor, not a cast, so that the fraction stays in [0, 1) for negative coordinates: x = -30 in
    // cells of 120 m gives -0.25, hence cell -1 and fraction 0.75.
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    // Easing the fractions flattens the slope at the lattice lines, which would show as creases
    // with plain linear blending.
    const float tx = Suave01(0, 1, fx - x0), ty = Suave01(0, 1, fy - y0);
    const float a = r(x0, y0) + (r(x0 + 1, y0) - r(x0, y0)) * tx;
    const float b = r(x0, y0 + 1) + (r(x0 + 1, y0 + 1) - r(x0, y0 + 1)) * tx;
    return a + (b - a) * ty;
}

eng::MaterialPtr Mat(const char* nombre, eng::Color c, eng::TexturePtr tex = nullptr) {
    auto m = std::make_shared<eng::Material>(nombre, c);
    if (tex) m->setMainTexture(std::move(tex));
    return m;
}

// Rain switches the night treatment off even when noche is set, so a rainy night gets the day
// materials, the land and the full spread of trees.
bool Noche() { return VariablesGlobales::noche && VariablesGlobales::clima != Clima::lluvioso; }

// Beyond the floodlights' reach the land is only dark shapes at night: drawn
// unlit, it spares the software renderer the floodlights' sum on every pixel.
eng::MaterialPtr Paisaje(eng::MaterialPtr m) {
    // The material is changed in place and the same pointer handed back, so a caller may ignore
    // the result. Passing one material twice at night would darken it twice.
    if (!Noche()) return m;
    m->unlit = true;
    m->color = {m->color.r * AjustesPaisaje::kLuzNoche, m->color.g * AjustesPaisaje::kLuzNoche,
                m->color.b * AjustesPaisaje::kLuzNoche, m->color.a};
    m->shininess = 0;
    return m;
}

// ---- land and water --------------------------------------------------------

// A grid of the ground rectangle, `altura` at each vertex; cells whose corners
// all lie below the ground are left out.
void Rejilla(eng::Scene& s, eng::Object& raiz, const char* nombre, const Terreno& t,
             const std::function<float(const Vec2&)>& altura, const eng::MaterialPtr& mat, float uv_metros) {
    const Vec2 tam = t.hi() - t.lo();
    // Large grounds get wider cells so that the longer side holds about 90 at most: 3600 m gives
    // 40 m cells, unless the minimum is larger. Rounding the counts up lets the last row reach
    // past the rectangle instead of stopping short of it.
    const float celda = std::max(P::kCeldaTerreno, std::max(tam.x, tam.y) / 90.0f);
    const int nx = static_cast<int>(std::ceil(tam.x / celda)), nz = static_cast<int>(std::ceil(tam.y / celda));
    // Heights are sampled once for the whole grid, with one more vertex than cells each way.
    // Blocks read their shared edges from here, so they meet without gaps and the costly height
    // function is not called again.
    std::vector<float> h(static_cast<std::size_t>((nx + 1) * (nz + 1)));
    auto punto = [&](int x, int z) { return t.lo() + Vec2(x * celda, z * celda); };
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x) h[static_cast<std::size_t>(z * (nx + 1) + x)] = altura(punto(x, z));
    const float suelo = A::kAlturaCarretera;
    for (int bz = 0; bz < nz; bz += P::kCeldasTrozo)
        for (int bx = 0; bx < nx; bx += P::kCeldasTrozo) {
            auto m = std::make_shared<eng::Mesh>();
            m->name = nombre;
            // The last vertex of a block is the first of the next. With blocks of 10 cells, a side
            // of 25 is cut into 0-10, 10-20 and 20-25.
            const int ex = std::min(bx + P::kCeldasTrozo, nx), ez = std::min(bz + P::kCeldasTrozo, nz);
            const int ancho = ex - bx + 1;
            for (int z = bz; z <= ez; ++z)
                for (int x = bx; x <= ex; ++x) {
                    const Vec2 q = punto(x, z);
                    m->positions.push_back(EnElSuelo(q, suelo + h[static_cast<std::size_t>(z * (nx + 1) + x)]));
                    m->uvs.push_back(q / uv_metros);
                }
            for (int z = bz; z < ez; ++z)
                for (int x = bx; x < ex; ++x) {
                    // Indices count from the block's own first vertex, not the grid's. With 4
                    // vertices across, the cell at column 1, row 2 has a = 9, b = 10, c = 13 and d
                    // = 14.
                    const auto a = static_cast<std::uint32_t>((z - bz) * ancho + (x - bx));
                    const std::uint32_t b = a + 1, c = a + ancho, d = c + 1;
                    float alto = -1e9f;
                    for (std::uint32_t k : {a, b, c, d}) alto = std::max(alto, m->positions[k].y - suelo);
                    // One corner above 5 cm keeps the cell, so slopes run on down under the ground
                    // and leave no open edge. The threshold must stay below the water's 0.12, or
                    // the whole sheet would vanish.
                    if (alto <= 0.05f) continue;
                    // Both triangles share the diagonal b-c and turn the same way, which the
                    // computed normals depend on.
                    for (std::uint32_t k : {a, c, b, b, c, d}) m->indices.push_back(k);
                }
            // Blocks with nothing above the ground make no object.
            if (m->indices.empty()) continue;
            m->recalculateNormals();
            eng::Object& o = s.createObject(nombre, &raiz);
            auto& r = o.addComponent<eng::MeshRenderer>(m, mat);
            r.castShadows = false;
        }
}

void Tierra(eng::Scene& s, eng::Object& raiz, const Terreno& t, const TemaCircuito& tema) {
    auto mat = Paisaje(Mat("Relieve", tema.color_relieve, tema.relieve == Relieve::montanas ? TexturaRoca() : TexturaCesped()));
    Rejilla(s, raiz, "Relieve", t, [&](const Vec2& q) { return t.Altura(q); }, mat, 30.0f);
    if (tema.abertura_agua <= 0) return;
    auto agua = Mat("Agua", {1, 1, 1, 1}, TexturaAgua());
    // Set before the call to Paisaje, which clears the shine at night.
    agua->shininess = 60;
    Paisaje(agua);
    // Wet vertices lie 12 cm above road level, dry ones 2 m below it, so the sheet dives under the
    // land at the shore. Altura puts the bed at -3 in the same places, which keeps the two
    // surfaces from coinciding.
    Rejilla(s, raiz, "Agua", t, [&](const Vec2& q) { return t.Agua(q) ? 0.12f : -2.0f; }, agua, 40.0f);
}

// A ground point ahead of the grid, where the view down the start straight
// ends: the walls hide nearly everything else from a driver on the grid.
Vec2 Vista(const PlanoCircuito& p, float u, float v) {
    // The grid must have at least one slot, as front() on an empty list is undefined.
    const Hueco& pole = p.huecos.front();
    // Either side of the middle, which the minimap covers.
    const float lejos = P::kVistaDesde + u * (P::kVistaHasta - P::kVistaDesde);
    // v picks both the side and the spread: 0.5 gives the narrowest angle, 0 and 1 the widest, to
    // the left and right. The spread is metres aside per metre ahead, so points fill a wedge: 0.3
    // at 200 m is 60 m off the axis.
    const float lado = v < 0.5f ? -1.0f : 1.0f, a = std::fabs(v - 0.5f) * 2;
    const float abertura = P::kVistaMedio + a * (P::kVistaAbertura - P::kVistaMedio);
    return pole.p + pole.t * lejos + Derecha(pole.t) * (lado * abertura * lejos);
}

// ---- trees -----------------------------------------------------------------

enum class Especie { frondoso, pino, palmera };

// Two crossed cards for one tree standing at `base`, `escala` times its usual size.
void Arbol(MallaCombinada& m, const Vec3& base, float escala, float giro, Especie e, int tono) {
    const Vec3 arriba(0, 1, 0);
    const Vec2 corteza(0.75f, 0.75f);
    // Bark and foliage each take a quarter of the trees' picture, addressed by its centre. The
    // tone only matters to the broadleaf crowns; pines have a quarter of their own, and palm
    // fronds use the one the second tone does.
    const Vec2 hojas = e == Especie::pino ? Vec2(0.25f, 0.75f) : tono ? Vec2(0.75f, 0.25f) : Vec2(0.25f, 0.25f);
    for (int k = 0; k < 2; ++k) {
        // The second card stands at right angles to the first, so the tree keeps some width from
        // whatever side it is seen.
        const float a = giro + k * kPi * 0.5f;
        const Vec3 lado(std::cos(a), 0, std::sin(a));
        const float alto_tronco = (e == Especie::palmera ? 9.0f : e == Especie::pino ? 3.0f : 3.2f) * escala;
        const float medio = (e == Especie::palmera ? 0.25f : 0.35f) * escala;
        // The trunk narrows to 70% at the top and ends inside the crown, which hides the joint: a
        // pine's trunk reaches 3 m at scale 1, while its crown starts at 1.8 m.
        m.CaraDoble(base - lado * medio, base + lado * medio, base + lado * medio * 0.7f + arriba * alto_tronco,
                    base - lado * medio * 0.7f + arriba * alto_tronco, corteza + Vec2(-0.2f, -0.2f),
                    corteza + Vec2(0.2f, -0.2f), corteza + Vec2(0.2f, 0.2f), corteza + Vec2(-0.2f, 0.2f), arriba);
        std::vector<Vec3> contorno;
        std::vector<Vec2> tc;
        Vec3 centro;
        const int puntas = e == Especie::frondoso ? 9 : e == Especie::pino ? 14 : 12;
        if (e == Especie::frondoso) {
            centro = base + arriba * (5.6f * escala);
            for (int j = 0; j < puntas; ++j) {
                const float t = 2 * kPi * j / puntas;
                // Three soft lobes, shifted by the tree's own turn, plus a small step in and out
                // on alternate points: the outline is ragged and differs from tree to tree.
                const float r = 1.0f + 0.16f * std::sin(t * 3 + giro * 5) + ((j % 2) ? 0.08f : -0.05f);
                contorno.push_back(centro + lado * (std::cos(t) * 3.4f * r * escala) +
                                   arriba * (std::sin(t) * 3.2f * r * escala));
                tc.push_back(hojas + Vec2(std::cos(t), std::sin(t)) * 0.24f * r);
            }
        } else if (e == Especie::pino) {
            // A tall narrow crown in tiers: wide at each tier's foot, in at its top.
            centro = base + arriba * (7.0f * escala);
            const float alto = 12.0f * escala, pie = 1.8f * escala;
            std::vector<Vec2> perfil;  // half of the outline, bottom to tip: (across, up)
            for (int tier = 0; tier < 3; ++tier) {
                const float y0 = pie + (alto - pie) * tier / 3.0f, y1 = pie + (alto - pie) * (tier + 1) / 3.0f;
                // At scale 1 the three tiers are 3, 2.19 and 1.38 m in radius and start at 1.8,
                // 5.2 and 8.6 m. Each draws in to 45% of its radius shortly below the next, and
                // the tip is at 13.2 m.
                const float r0 = 3.0f * escala * (1.0f - tier * 0.27f);
                perfil.emplace_back(r0, y0);
                perfil.emplace_back(r0 * 0.45f, y1 - (y1 - y0) * 0.15f);
            }
            perfil.emplace_back(0.0f, alto + 1.2f * escala);
            for (const Vec2& q : perfil) contorno.push_back(base + lado * q.x + arriba * q.y);
            // The other half is the profile mirrored from top to bottom. Starting at size - 2
            // leaves the tip out, which would otherwise appear twice: 7 points up and 6 down make
            // 13.
            for (int j = static_cast<int>(perfil.size()) - 2; j >= 0; --j)
                contorno.push_back(base - lado * perfil[static_cast<std::size_t>(j)].x + arriba * perfil[static_cast<std::size_t>(j)].y);
            for (const Vec3& q : contorno) {
                const Vec3 d = q - centro;
                // Scaled by the tree's height so that the crown stays in its quarter of the
                // picture: at scale 1 the tip is 6.2 m above the centre, 6.2 / 13.2 * 0.45 = 0.21,
                // under the 0.25 available.
                tc.push_back(hojas + Vec2(glm::dot(d, lado), d.y) / (alto * 1.1f) * 0.45f);
            }
        } else {
            // The fronds: long thin points drooping round the top of the trunk.
            centro = base + arriba * (alto_tronco + 0.4f * escala);
            for (int j = 0; j < puntas; ++j) {
                const float t = 2 * kPi * j / puntas;
                const bool punta = j % 2 == 0;
                const float r = (punta ? 4.2f : 0.8f) * escala;
                // Even points are frond tips, odd ones the notches between them. Tips droop more
                // the further they reach sideways: at scale 1, 2.2 m at the very side and 0.6 m
                // straight above or below the centre.
                const float caida = punta ? -std::fabs(std::cos(t)) * 1.6f * escala - 0.6f * escala : 0.0f;
                const float y = std::sin(t) * (punta ? 1.2f : 0.5f) * escala + caida;
                contorno.push_back(centro + lado * (std::cos(t) * r) + arriba * y);
                tc.push_back(Vec2(0.75f, 0.25f) + Vec2(std::cos(t), std::sin(t)) * (punta ? 0.22f : 0.05f));
            }
        }
        m.Abanico(centro, e == Especie::palmera ? Vec2(0.75f, 0.25f) : hojas, contorno, tc, arriba, true);
    }
}

void Arboles(eng::Scene& s, eng::Object& raiz, const PlanoCircuito& p, const TemaCircuito& tema, const Terreno& t) {
    const int cuantos = p.trazado->ambiente.arboles;
    // A generator of its own, seeded from the circuit, repeats the same wood for the same circuit
    // and settings. An extra draw anywhere in the loop would move all the trees after it.
    std::mt19937 azar(p.trazado->semilla * 7919u + 3);
    std::uniform_real_distribution<float> u01(0, 1);
    MallasPorZona zonas(P::kZona);
    const Vec2 meta = p.linea.Punto(0);
    const Vec2 lo = t.lo() + Vec2(200), hi = t.hi() - Vec2(200);
    int puestos = 0;
    // Twelve tries per tree bound the loop where most spots are refused; such a circuit simply
    // ends up with fewer trees than asked for.
    for (int intento = 0; intento < cuantos * 12 && puestos < cuantos; ++intento) {
        // Most trees stand in the band near the track, where they are seen.
        Vec2 q;
        // One draw shares out the attempts: a quarter in the view from the grid, 55% along the
        // track and a fifth anywhere on the ground.
        const float donde = u01(azar);
        if (donde < 0.25f) {
            q = Vista(p, u01(azar), u01(azar));  // the wood the grid looks at, tall enough to show over the walls
        } else if (donde < 0.8f) {
            const int i = static_cast<int>(u01(azar) * static_cast<float>(p.linea.tamano() - 1));
            const float lado = u01(azar) < 0.5f ? -1.0f : 1.0f;
            // The product of two draws averages a quarter, so these trees crowd towards the wall:
            // about 55 m beyond it on average, 190 at most.
            const float fuera = p.Muro(i, lado) + 10 + u01(azar) * u01(azar) * 180;
            q = p.linea[i].p + Derecha(p.linea[i].t) * (lado * fuera);
        } else {
            q = lo + Vec2(u01(azar), u01(azar)) * (hi - lo);
        }
        const float escala = tema.altura_arboles * (0.75f + 0.6f * u01(azar)) * (donde < 0.25f ? 1.4f : 1.0f);
        const float r = u01(azar);
        // The shares are stacked on a single draw, and broadleaf trees take what is left. With
        // pinos at 0.5 and palmeras at 0.2, r = 0.6 gives a palm and 0.8 a broadleaf.
        const Especie e = r < tema.pinos ? Especie::pino : r < tema.pinos + tema.palmeras ? Especie::palmera : Especie::frondoso;
        const float giro = u01(azar) * kPi;
        const int tono = u01(azar) < 0.4f ? 1 : 0;
        // Distancia is 0 anywhere inside the walls, so this also refuses spots on another stretch
        // of track that a point thrown outwards may land on.
        if (t.Distancia(q) < 8 || t.Agua(q) || glm::length(q - meta) < P::kLibreArboles) continue;
        if (Noche() && t.Distancia(q) > P::kArbolesNoche) continue;  // dark beyond the floodlights
        // Near the start line the strip beside the track stays free out to kTrasGradas; trees may
        // still stand behind it.
        if (glm::length(q - meta) < P::kLibreSalida && t.Distancia(q) < P::kTrasGradas) continue;
        // Sunk 30 cm because the drawn land is interpolated between grid vertices and can lie a
        // little below the exact height, which would leave the trunk hanging.
        const Vec3 base = EnElSuelo(q, A::kAlturaCarretera + std::max(0.0f, t.Altura(q)) - 0.3f);
        Arbol(zonas.En(base), base, escala, giro, e, tono);
        ++puestos;
    }
    zonas.Crear(s, raiz, "Arboles", Paisaje(Mat("Arboles", {1, 1, 1, 1}, TexturaArboles())));
}

// ---- the town and the landmarks ----------------------------------------------

// The blocks' walls come in a few tints of the same windows picture.
constexpr int kTonos = 4;
constexpr eng::Color kTonosEdificios[kTonos] = {
    {1.00f, 1.00f, 1.00f, 1}, {1.08f, 0.98f, 0.82f, 1}, {1.05f, 0.86f, 0.76f, 1}, {0.82f, 0.92f, 1.06f, 1}};

// By day the tint sets the blocks apart; at night it stays white so the lit windows keep the
// picture's own colours. tono must be below kTonos, as it is not wrapped here.
eng::MaterialPtr MaterialVentanas(int tono) {
    auto m = Mat("Edificios", Noche() ? eng::Color{1, 1, 1, 1} : kTonosEdificios[tono], TexturaVentanas(Noche()));
    m->unlit = Noche();  // lit rooms at night, whatever the light outside
    return m;
}

// The window walls of the town, the landmarks and the boats, one set of zone meshes for each tint
// because each tint has its own material. The initialiser list has to match kTonos if that
// changes. En wraps the tint but expects it not to be negative.
struct Edificacion {
    MallasPorZona tonos[kTonos] = {MallasPorZona(AjustesPaisaje::kZona), MallasPorZona(AjustesPaisaje::kZona),
                                   MallasPorZona(AjustesPaisaje::kZona), MallasPorZona(AjustesPaisaje::kZona)};
    MallaCombinada& En(const Vec3& p, int tono) { return tonos[tono % kTonos].En(p); }
};

void Edificios(const PlanoCircuito& p, const TemaCircuito& tema, const Terreno& t, Edificacion& zonas) {
    if (tema.edificios <= 0) return;
    std::mt19937 azar(p.trazado->semilla * 104729u + 11);
    std::uniform_real_distribution<float> u01(0, 1);
    const Vec2 meta = p.linea.Punto(0);
    const float ventana = 1.0f / 14.0f;  // one texture unit: four bays, four floors
    std::vector<std::pair<Vec2, float>> puestos;
    // Only accepted blocks count towards the goal, and twenty tries for each bound the search in a
    // cramped town.
    for (int intento = 0; intento < tema.edificios * 20 && static_cast<int>(puestos.size()) < tema.edificios; ++intento) {
        // A street circuit's town also closes the view down the start straight.
        const bool calle = tema.cerca_edificios < P::kTrasGradas && u01(azar) < 0.35f;
        const int i = static_cast<int>(u01(azar) * static_cast<float>(p.linea.tamano() - 1));
        const float lado = u01(azar) < 0.5f ? -1.0f : 1.0f;
        const float fuera = p.Muro(i, lado) + tema.cerca_edificios + u01(azar) * 260;
        const Vec2 q = calle ? Vista(p, u01(azar), u01(azar)) : p.linea[i].p + Derecha(p.linea[i].t) * (lado * fuera);
        const float ancho = 14 + u01(azar) * 20, fondo = 14 + u01(azar) * 16;
        // Three quarters of the longer side covers the block's corners whatever its heading: a 20
        // by 20 m block has a half diagonal of 14.1 m and gets 15.
        const float radio = std::max(ancho, fondo) * 0.75f;
        if (t.Distancia(q) < tema.cerca_edificios * 0.8f + radio || t.Agua(q)) continue;
        // By the line only behind the stands and the pits.
        if (glm::length(q - meta) < P::kLibreSalida + 60 && t.Distancia(q) < P::kTrasGradas + radio) continue;
        // Keeps blocks 60 m inside the ground's edge, since the points thrown out from the line
        // are not limited to the rectangle.
        if (q.x < t.lo().x + 60 || q.y < t.lo().y + 60 || q.x > t.hi().x - 60 || q.y > t.hi().y - 60) continue;
        bool libre = true;
        // Blocks are compared as circles with 4 m between them. Each try is checked against all
        // the blocks placed so far, so the cost grows with the square of the town's size.
        for (const auto& [c, rr] : puestos)
            if (glm::length(c - q) < rr + radio + 4) libre = false;
        if (!libre) continue;
        puestos.emplace_back(q, radio);
        // Taller further out: the town climbs away from the circuit.
        const float alto = tema.altura_edificios * (0.25f + 0.75f * u01(azar) * u01(azar)) *
                           (0.7f + 0.3f * Suave01(0, 300, t.Distancia(q) - tema.cerca_edificios));
        // With no land drawn at night the block reaches down to the ground.
        const float cerro = std::max(0.0f, t.Altura(q));
        // The base is 3 m underground, so no gap shows on a slope, and the height below adds those
        // 3 m back. The roof ends at the same level day or night: on a 10 m hill the block runs
        // from 7 to alto + 10 by day and from -3 to alto + 10 at night.
        const float y = A::kAlturaCarretera + (Noche() ? 0.0f : cerro) - 3;
        const Vec3 base = EnElSuelo(q, y);
        const int tono = static_cast<int>(u01(azar) * kTonos);
        // Measured from the second axis, hence x before y: the block stands parallel to the track
        // at the line point drawn, even when it was placed in the view from the grid.
        const float rumbo = std::atan2(p.linea[i].t.x, p.linea[i].t.y);
        zonas.En(base, tono).Caja(base, Vec3(ancho, alto + 3 + (Noche() ? cerro : 0.0f), fondo), rumbo, ventana,
                            ventana, true, Vec2(0.02f, 0.02f));
    }
}

// A spot `lejos` metres out from the line on side `lado`, clear of the track and the water.
Vec2 Sitio(const PlanoCircuito& p, const Terreno& t, float s0, float lado, float lejos, bool junto_agua) {
    // Walks outwards from the wall in steps of 20 m and returns the first spot that suits. Beside
    // the water that means a dry point with water 30 m further out; otherwise any dry point. If
    // none is found within 900 m, the result is the last point clear of the track, or the starting
    // one.
    const int i = p.linea.IndiceMasCercano(s0);
    const Vec2 n = Derecha(p.linea[i].t) * lado;
    Vec2 mejor = p.linea[i].p + n * (p.Muro(i, lado) + lejos);
    for (float f = lejos; f < lejos + 900; f += 20) {
        const Vec2 q = p.linea[i].p + n * (p.Muro(i, lado) + f);
        // The way out may cross another stretch of the circuit, where the distance to the nearest
        // wall drops again. Such points are passed over and do not become the fallback either.
        if (t.Distancia(q) < lejos * 0.7f) continue;
        if (junto_agua ? t.Agua(q + n * 30.0f) && !t.Agua(q) : !t.Agua(q)) return q;
        mejor = q;
    }
    return mejor;
}

void Hitos(eng::Scene& s, eng::Object& raiz, const PlanoCircuito& p, const TemaCircuito& tema, const Terreno& t,
           Edificacion& edificios) {
    auto blanco = Paisaje(Mat("Hito", {0.92f, 0.92f, 0.90f, 1}));
    auto rojo = Paisaje(Mat("HitoColor", {0.80f, 0.14f, 0.12f, 1}));
    // Plain parts of all the landmarks collect in these two meshes, so the whole set costs two
    // objects however many there are; walls with windows go to the town's meshes.
    MallaCombinada claro, color;
    const float lado_gradas = -p.lado_pit();
    const float suelo = A::kAlturaCarretera;
    // With no land drawn at night the landmarks stand at road level. They are sunk 1 m so their
    // feet do not show on uneven ground.
    auto base = [&](const Vec2& q) { return EnElSuelo(q, suelo + (Noche() ? 0.0f : std::max(0.0f, t.Altura(q))) - 1); };
    for (Hito h : tema.hitos) {
        switch (h) {
            case Hito::torre: {  // a slender tower with a wide lookout at the top
                const Vec3 b = base(Sitio(p, t, 300, lado_gradas, 60, false));
                // The parts are stacked by height: the shaft runs up to 74 m, into the lookout
                // from 66 to 76; the cap ends at 78.5 and the mast at 96.5.
                edificios.En(b, 0).Caja(b, Vec3(7, 74, 7), 0.3f, 1.0f / 14, 1.0f / 14, false);
                claro.Caja(b + Vec3(0, 66, 0), Vec3(18, 10, 18), 0.3f, 0.1f, 0, true, Vec2(0.5f));
                color.Caja(b + Vec3(0, 76, 0), Vec3(20, 2.5f, 20), 0.3f, 0.1f, 0, true, Vec2(0.5f));
                color.Caja(b + Vec3(0, 78.5f, 0), Vec3(1, 18, 1), 0.3f, 0.1f, 0, false);
                break;
            }
            case Hito::hangares: {  // the airfield's hangars, side by side
                for (int k = 0; k < 3; ++k) {
                    const Vec3 b = base(Sitio(p, t, 250 + k * 75.0f, lado_gradas, 120, false));
                    // All three take the heading of the line at 250 m, not at their own spots, so
                    // they stay parallel where the track bends.
                    claro.Caja(b, Vec3(60, 20, 45), std::atan2(p.linea.Tangente(250).x, p.linea.Tangente(250).y), 0.05f,
                               0, true, Vec2(0.5f));
                    color.Caja(b + Vec3(0, 20, 0), Vec3(56, 5, 41), std::atan2(p.linea.Tangente(250).x, p.linea.Tangente(250).y),
                               0.05f, 0, true, Vec2(0.5f));
                }
                break;
            }
            case Hito::hotel: {  // a long glazed hotel with a coloured crown
                const Vec3 b = base(Sitio(p, t, 340, lado_gradas, 90, false));
                const float r = std::atan2(p.linea.Tangente(340).x, p.linea.Tangente(340).y);
                edificios.En(b, 3).Caja(b, Vec3(140, 45, 26), r, 1.0f / 14, 1.0f / 14, true, Vec2(0.02f));
                // The crown is 4 m longer and wider than the block, so it juts out 2 m all round.
                color.Caja(b + Vec3(0, 45, 0), Vec3(144, 4, 30), r, 0.05f, 0, true, Vec2(0.5f));
                break;
            }
            case Hito::noria: {  // the big wheel: a rim of spokes on two legs
                const Vec2 q = Sitio(p, t, 330, lado_gradas, 110, false);
                const Vec3 b = base(q);
                const float r = std::atan2(p.linea.Tangente(330).x, p.linea.Tangente(330).y);
                // The axle is horizontal and at right angles to fuera, which follows the track, so
                // the wheel stands parallel to it. With the hub at 85 m and a radius of 75, the
                // rim clears the base by 10 m.
                const Vec3 eje(std::cos(r), 0, -std::sin(r)), c = b + Vec3(0, 85, 0);
                const Vec3 fuera(std::sin(r), 0, std::cos(r));  // the wheel's plane holds this and up
                const Vec3 arriba(0, 1, 0);
                const float radio = 75;
                for (int k = 0; k < 32; ++k) {
                    // 32 straight pieces make the rim. Each ends at the angle where the next
                    // begins, and the last comes back to a full turn, so the ring closes.
                    const float a0 = 2 * kPi * k / 32, a1 = 2 * kPi * (k + 1) / 32;
                    auto en = [&](float a, float rr) { return c + (fuera * std::cos(a) + arriba * std::sin(a)) * rr; };
                    claro.CaraDoble(en(a0, radio), en(a1, radio), en(a1, radio - 3), en(a0, radio - 3), Vec2(0.5f),
                                    Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), eje);
                    if (k % 2 == 0) {
                        // Half a metre across the spoke, used on both sides for a width of 1 m.
                        // Only even steps get here, which makes 16 spokes with a cabin each.
                        const Vec3 w = (fuera * -std::sin(a0) + arriba * std::cos(a0)) * 0.5f;
                        claro.CaraDoble(c - w, c + w, en(a0, radio - 2) + w, en(a0, radio - 2) - w, Vec2(0.5f),
                                        Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), eje);
                        const Vec3 cabina = en(a0, radio + 2);
                        color.Caja(cabina - Vec3(0, 2, 0), Vec3(4, 4, 4), r, 0.1f, 0, true, Vec2(0.5f));
                    }
                }
                for (float pata : {-1.0f, 1.0f}) {
                    // The feet stand 30 m either side of the hub in the wheel's own plane, and
                    // both legs meet at the axle.
                    const Vec3 pie = b + fuera * (pata * 30.0f);
                    claro.CaraDoble(pie - eje * 1.5f, pie + eje * 1.5f, c + eje * 1.5f, c - eje * 1.5f, Vec2(0.5f),
                                    Vec2(0.5f), Vec2(0.5f), Vec2(0.5f), eje);
                }
                break;
            }
            case Hito::faro: {  // a lighthouse at the harbour wall, white with red bands
                const Vec3 b = base(Sitio(p, t, 150, tema.abertura_agua > 0 ? lado_gradas : p.lado_pit(), 80, true));
                // Five sections of 6 m, light and coloured by turns, narrowing from 6 to 4.4 m.
                // They end at 30 m, where the lamp room is placed.
                for (int k = 0; k < 5; ++k)
                    (k % 2 ? color : claro).Caja(b + Vec3(0, k * 6.0f, 0), Vec3(6 - k * 0.4f, 6, 6 - k * 0.4f), 0, 0.2f,
                                                 0, k == 4, Vec2(0.5f));
                color.Caja(b + Vec3(0, 30, 0), Vec3(4, 4, 4), 0, 0.2f, 0, true, Vec2(0.5f));
                break;
            }
            case Hito::ninguno: break;
        }
    }
    // A circuit without landmarks leaves both meshes empty, and then no object is made.
    if (!claro.vacia()) ObjetoMalla(s, &raiz, "Hito", claro, blanco);
    if (!color.vacia()) ObjetoMalla(s, &raiz, "HitoColor", color, rojo);
}

void Barcos(eng::Scene& s, eng::Object& raiz, const PlanoCircuito& p, const TemaCircuito& tema, const Terreno& t,
            Edificacion& edificios) {
    if (tema.barcos <= 0 || tema.abertura_agua <= 0) return;
    std::mt19937 azar(p.trazado->semilla * 31u + 5);
    std::uniform_real_distribution<float> u01(0, 1);
    MallaCombinada cascos;
    int puestos = 0;
    for (int intento = 0; intento < tema.barcos * 40 && puestos < tema.barcos; ++intento) {
        const int i = static_cast<int>(u01(azar) * static_cast<float>(p.linea.tamano() - 1));
        const float lado = u01(azar) < 0.5f ? -1.0f : 1.0f;
        const Vec2 q = p.linea[i].p + Derecha(p.linea[i].t) * (lado * (p.Muro(i, lado) + 60 + u01(azar) * 200));
        const float largo = 14 + u01(azar) * 26;
        // Besides the centre, the points a whole hull length away along x must be wet, and the
        // boat keeps 15 m more from the track than the water's own limit. Many tries fail here,
        // hence forty for each boat.
        if (!t.Agua(q) || !t.Agua(q + Vec2(largo, 0)) || !t.Agua(q - Vec2(largo, 0)) || t.Distancia(q) < P::kOrillaAgua + 15)
            continue;
        // The hull's bottom is 0.4 m below road level and the water 0.12 above it, so a boat sits
        // 0.52 m deep and shows about 2 m of its 2.6 m side.
        const float r = u01(azar) * kPi * 2, y = A::kAlturaCarretera - 0.4f;
        const Vec3 b = EnElSuelo(q, y);
        cascos.Caja(b, Vec3(largo * 0.28f, 2.6f, largo), r, 0.2f, 0, true, Vec2(0.5f));
        // The cabin stands on the deck, a tenth of the length behind the middle. It goes into the
        // town's window meshes, so its windows are lit at night too.
        const Vec3 puente = b + Vec3(0, 2.6f, 0) + Vec3(std::sin(r), 0, std::cos(r)) * (-largo * 0.1f);
        edificios.En(puente, 0).Caja(puente, Vec3(largo * 0.2f, 2.4f, largo * 0.4f), r, 1.0f / 14, 1.0f / 7, true,
                                  Vec2(0.02f));
        ++puestos;
    }
    if (!cascos.vacia()) ObjetoMalla(s, &raiz, "Barcos", cascos, Paisaje(Mat("Barcos", {0.95f, 0.95f, 0.96f, 1})));
}

}  // namespace

// Keeps every fourth point of the line with the reach of its walls, to make the many distance
// queries cheaper, and derives the ground rectangle. The box must start inverted, at plus and
// minus infinity, for the first point to set it.
Terreno::Terreno(const PlanoCircuito& p, const TemaCircuito& tema) : p_(p), tema_(tema) {
    lo_ = Vec2(INFINITY);
    hi_ = Vec2(-INFINITY);
    const int n = p.linea.tamano();
    for (int i = 0; i < n; i += 4) {
        puntos_.push_back(p.linea[i].p);
        // The wider side counts for both, so the distance errs on the short side: with walls at 8
        // and 14 m, a point on the left is measured as if the wall there were at 14.
        muros_.push_back(std::max(p.muro_izquierdo[static_cast<std::size_t>(i)], p.muro_derecho[static_cast<std::size_t>(i)]) +
                         A::kGrosorMuro);
        lo_ = glm::min(lo_, p.linea[i].p);
        hi_ = glm::max(hi_, p.linea[i].p);
    }
    centro_ = (lo_ + hi_) * 0.5f;
    lo_ -= Vec2(AjustesEscenario::kMargenSuelo);
    hi_ += Vec2(AjustesEscenario::kMargenSuelo);
}

// Metres beyond the nearest wall, 0 on the track itself. It scans all the stored points, and Agua
// and Altura both call it, so it dominates the cost of sampling the land.
float Terreno::Distancia(const Vec2& q) const {
    float d = INFINITY;
    for (std::size_t i = 0; i < puntos_.size(); ++i) d = std::min(d, glm::length(q - puntos_[i]) - muros_[i]);
    return std::max(0.0f, d);
}

// Water fills a sector seen from the circuit's centre, tema_.abertura_agua degrees wide about
// tema_.rumbo_agua, but not the strip next to the track. An opening of zero or less means a dry
// circuit.
bool Terreno::Agua(const Vec2& q) const {
    if (tema_.abertura_agua <= 0) return false;
    const Vec2 d = q - centro_;
    const float rumbo = std::atan2(d.x, d.y) * 180.0f / kPi;
    // Folds the difference into 0-180 so the sector may straddle the half turn: bearings of -170
    // and 170 differ by 340, which becomes 20.
    float diferencia = std::fmod(std::fabs(rumbo - tema_.rumbo_agua), 360.0f);
    if (diferencia > 180) diferencia = 360 - diferencia;
    // The shore wanders a little so it is not drawn with a ruler.
    const float orilla = tema_.abertura_agua * 0.5f * (0.85f + 0.3f * Ondulacion(q, 120, p_.trazado->semilla + 7));
    // The noise moves the limit between 85% and 115% of half the opening: for 90 degrees, from
    // about 38 to 52 either side of the bearing.
    return diferencia < orilla && Distancia(q) > P::kOrillaAgua;
}

// Height over road level: hills that rise away from the track, plus a higher ring that closes the
// horizon. Water gives -3, and callers that stand things on the land clamp that to 0.
float Terreno::Altura(const Vec2& q) const {
    if (Agua(q)) return -3;
    const float d = Distancia(q);
    const std::uint32_t semilla = p_.trazado->semilla;
    float cerca = Suave01(P::kLlanoJuntoPista, P::kLlanoJuntoPista + P::kSubidaColinas, d);
    if (tema_.abertura_agua > 0) {
        // The land falls to the shore.
        const Vec2 dir = q - centro_;
        const float rumbo = std::atan2(dir.x, dir.y) * 180.0f / kPi;
        float dif = std::fmod(std::fabs(rumbo - tema_.rumbo_agua), 360.0f);
        if (dif > 180) dif = 360 - dif;
        // The hills are down to nothing at half the opening and regain their full height 40
        // degrees further round.
        cerca *= Suave01(tema_.abertura_agua * 0.5f, tema_.abertura_agua * 0.5f + 40, dif);
    }
    float forma = 0.35f + 0.65f * Ondulacion(q, 260, semilla) * (0.7f + 0.3f * Ondulacion(q, 90, semilla + 1));
    if (tema_.relieve == Relieve::dunas)
        forma = 0.5f + 0.5f * std::sin(q.x * 0.021f + 3 * Ondulacion(q, 200, semilla)) * std::cos(q.y * 0.017f);
    // The high ground starts a few hundred metres out, inside the haze's reach,
    // and closes the view at the edge of the ground whatever the circuit's size.
    const float borde = std::min(std::min(q.x - lo_.x, hi_.x - q.x), std::min(q.y - lo_.y, hi_.y - q.y));
    // The larger of the two wins, so the ring rises near the edge of the ground or far from the
    // track, whichever comes first.
    const float lejos = std::max(1.0f - Suave01(0, P::kSubidaHorizonte, borde),
                                 Suave01(P::kHorizonteDesde, P::kHorizonteDesde + P::kSubidaHorizonte, d));
    float cima = Ondulacion(q, 180, semilla + 2);
    // Squaring pushes middling values down, which leaves narrow peaks over broad valleys; the
    // finer noise roughens them. The result runs from 0.3 to 1.2.
    if (tema_.relieve == Relieve::montanas) cima = 0.3f + 0.7f * cima * cima + 0.2f * Ondulacion(q, 60, semilla + 3);
    // The ring keeps at least 45% of its height wherever it is fully risen, so low noise leaves no
    // gap in the horizon.
    const float h = tema_.altura_colinas * cerca * forma + tema_.altura_horizonte * lejos * (0.45f + 0.55f * cima);
    // The hills are already flat here, but the horizon term need not be near the edge of the
    // ground, so the strip beside the track is levelled explicitly.
    return d < P::kLlanoJuntoPista ? 0.0f : h;
}

void Paisaje(eng::Scene& s, const PlanoCircuito& p, const TemaCircuito& tema) {
    eng::Object& raiz = s.createObject("Paisaje");
    const Terreno t(p, tema);
    // Nearest first: the trees and the town hide the land behind them.
    Arboles(s, raiz, p, tema, t);
    Edificacion edificios;
    Edificios(p, tema, t, edificios);
    Hitos(s, raiz, p, tema, t, edificios);
    Barcos(s, raiz, p, tema, t, edificios);
    // Runs after the three builders above have filled the meshes; anything added later would not
    // be drawn. Each tint becomes objects with its own material.
    for (int k = 0; k < kTonos; ++k) edificios.tonos[k].Crear(s, raiz, "Edificios", MaterialVentanas(k));
    // At night the land beyond the floodlights would be drawn black on a black
    // sky: only the lit windows of the town show there.
    if (!Noche()) Tierra(s, raiz, t, tema);
}

}  // namespace content::circuitos
