/*
 * Places what stands around the track: the pit building, the stands with their crowd sound, the
 * ground and the floodlights. Escenario builds one DistanciaPista, a grid of the centre line's
 * samples, and the stands and the pit building ask it through Libre whether their rectangle keeps
 * clear of the whole loop, not just of the stretch beside them. Stands and masts are gathered into
 * meshes by square of ground and become objects only when Crear is called after the last one is
 * added. Focos is separate from Escenario and returns the parent of its lights.
 */
#include "content/circuits/EscenarioCircuito.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "content/circuits/ConstructorCircuito.h"
#include "content/circuits/DecoradoPista.h"
#include "content/circuits/MallaCombinada.h"
#include "content/circuits/MallasCircuito.h"
#include "content/circuits/PaisajeCircuito.h"
#include "content/circuits/TemaCircuito.h"
#include "content/circuits/TexturasEscenario.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace content::circuitos {

namespace {

using A = AjustesPlano;
using S = AjustesEscenario;
using eng::Vec3;

eng::MaterialPtr Color(const char* nombre, eng::Color c) { return std::make_shared<eng::Material>(nombre, c); }

// A plan vector's y is the world's z, so a heading (0, 1) looks along +z.
eng::Quat Mirando(const Vec2& t) { return eng::lookRotation(Vec3(t.x, 0, t.y), Vec3(0, 1, 0), eng::Quat(1, 0, 0, 0)); }

// Bounds of the centre line alone, without the road's width or the walls, so callers add their own
// margin. The inverted infinities let the first sample set both corners; a line with no samples
// would leave them infinite.
void Limites(const PlanoCircuito& p, Vec2& lo, Vec2& hi) {
    lo = Vec2(INFINITY);
    hi = Vec2(-INFINITY);
    for (const Muestra& mu : p.linea.muestras()) {
        lo = glm::min(lo, mu.p);
        hi = glm::max(hi, mu.p);
    }
}

// The clip is made on the first call and shared by every source after it.
eng::AudioClipPtr SonidoGente() {
    // A steady murmur: noise smoothed twice, with a slow swell.
    static eng::AudioClipPtr clip = [] {
        auto c = std::make_shared<eng::AudioClip>();
        c->name = "Gente";
        c->sampleRate = 22050;
        const int n = c->sampleRate * 3;
        // A fixed seed gives the same murmur on every run. The generator relies on unsigned
        // wrap-around.
        std::uint32_t r = 987654321u;
        float a = 0, b = 0;
        for (int i = 0; i < n; ++i) {
            r = r * 1664525u + 1013904223u;
            // The low 8 bits are dropped because they repeat soonest in this kind of generator.
            // The 16 kept give a value from -1 to just under 1.
            const float ruido = static_cast<float>((r >> 8) & 0xffff) / 32768.0f - 1.0f;
            a += (ruido - a) * 0.25f;
            b += (a - b) * 0.25f;
            const float t = static_cast<float>(i) / c->sampleRate;
            // The swell moves between 0.6 and 1.0 with a period of 3 s, the length of the clip, so
            // its level meets itself when the sound loops. Another length needs another period.
            const float v = b * (0.8f + 0.2f * std::sin(t * 2 * 3.14159f / 3.0f)) * 1.8f;
            c->samples.push_back(static_cast<std::int16_t>(std::clamp(v, -1.0f, 1.0f) * 16000));
        }
        return c;
    }();
    return clip;
}

// A rectangle of the ground (centre, forward, length along it, depth across) clear of the track.
bool Libre(const DistanciaPista& d, const Vec2& c, const Vec2& t, float largo, float fondo) {
    // Nine points are tried: the corners, the middles of the sides and the centre. Each must be
    // kHolguraPista beyond the walls, and one failure rejects the rectangle.
    const Vec2 n = Derecha(t);
    for (float u : {-0.5f, 0.0f, 0.5f})
        for (float v : {-0.5f, 0.0f, 0.5f})
            if (d(c + t * (u * largo) + n * (v * fondo)) < S::kHolguraPista) return false;
    return true;
}

// The stands' tiers and roofs, one mesh for each material and square of ground.
struct MallasGradas {
    // In squares small enough that the sun's shadow map still takes the tiers.
    MallasPorZona pisos{S::kZonaGradas}, techos{S::kZonaGradas};
};

void Grada(eng::Scene& s, eng::Object& raiz, const Vec2& c, const Vec2& mirando_pista, bool con_gente,
           MallasGradas& mallas) {
    // This object carries no mesh: it gives the frame in which the pieces are placed and is the
    // parent of the crowd's sound. Its pose must be set before the matrix is read, as the pieces
    // are baked into meshes shared with other stands.
    eng::Object& g = s.createObject("Grada", &raiz);
    // Its local +z looks at the track; the tiers climb away from it.
    g.transform().setPositionAndRotation(EnElSuelo(c, A::kAlturaCarretera), Mirando(mirando_pista));
    const eng::Mat4 grada = g.transform().localToWorld();
    for (int k = 0; k < 3; ++k) {
        const float fondo = S::kGradaFondo / 3;
        // The first tier is nearest the track and the lowest. With a depth of 12 m the centres
        // fall at z = 4, 0 and -4, with heights of one third, two thirds and the whole of
        // kGradaAlto.
        const Vec3 en(0, 0, S::kGradaFondo * 0.5f - fondo * (k + 0.5f));
        mallas.pisos.En(g.transform().position())
            .Anadir(*CajaSobreElSuelo(Vec3(S::kGradaLargo, S::kGradaAlto * (k + 1) / 3, fondo)),
                    grada * glm::translate(eng::Mat4(1.0f), en), A::kAlturaCarretera + 0.01f);
    }
    // The roof is 4 m deeper than the tiers and set 1 m back, so it reaches 1 m past them at the
    // front and 3 m at the back.
    mallas.techos.En(g.transform().position())
        .Anadir(*eng::Mesh::box(Vec3(S::kGradaLargo, 0.4f, S::kGradaFondo + 4)),
                grada * glm::translate(eng::Mat4(1.0f), Vec3(0, S::kGradaAlto + 3, -1)));
    if (con_gente) {
        eng::Object& gente = s.createObject("Gente", &g);
        gente.setTag(std::string(EscenaCircuito::kTagGente));
        gente.transform().setLocalPosition(Vec3(0, S::kGradaAlto * 0.5f, 0));
        auto& fuente = gente.addComponent<eng::AudioSource>();
        fuente.clip = SonidoGente();
        fuente.loop = true;
        fuente.spatial = true;
        fuente.minDistance = 20;
        fuente.maxDistance = 300;
        fuente.setVolume(0.6f);
    }
}

// Places the stands by the line (the crowd in some of them) into `mallas`.
void PonerGradas(eng::Scene& s, eng::Object& raiz, const PlanoCircuito& p, const DistanciaPista& d,
                 MallasGradas& mallas) {
    int puestas = 0, con_gente = 0;
    // The side opposite the pits goes first; the pit side is tried only if no stand there got a
    // crowd.
    for (float lado : {-p.lado_pit(), p.lado_pit()}) {
        for (float s0 = -S::kTramoGradas; s0 <= S::kTramoGradas; s0 += S::kGradaLargo + 4) {
            const int i = p.linea.IndiceMasCercano(s0);
            const Vec2 t = p.linea[i].t, n = Derecha(t) * lado;
            // Distance from the centre line to the middle of the stand: past the wall and the
            // clearance Libre asks for, with 2 m to spare, then half the depth. On the pit side
            // the stands also go behind the pit building.
            const float fuera = p.Muro(i, lado) + A::kGrosorMuro + S::kHolguraPista + 2 + S::kGradaFondo * 0.5f +
                                (lado == p.lado_pit() ? S::kEdificioFondo + 6 : 0);
            const Vec2 c = p.linea[i].p + n * fuera;
            if (!Libre(d, c, t, S::kGradaLargo, S::kGradaFondo)) continue;
            // The second, fifth and eighth stands placed get the crowd. The count runs on across
            // both sides, so if only one stand fitted opposite the pits, the first on the pit side
            // has it.
            const bool gente = (puestas % 3) == 1 && con_gente < 3;
            Grada(s, raiz, c, -n, gente, mallas);
            ++puestas;
            if (gente) ++con_gente;
        }
        if (con_gente > 0) break;  // the stands opposite the pits were enough
    }
    if (con_gente == 0) {
        // No room by the straight: the crowd stands further out by the line.
        const Vec2 t = p.linea.Tangente(0), n = Derecha(t) * -p.lado_pit();
        // Tries 40 m to 380 m out in steps of 20 and takes the first place that is clear.
        for (float fuera = 40; fuera < 400; fuera += 20) {
            const Vec2 c = p.linea.Punto(0) + n * fuera;
            if (Libre(d, c, t, S::kGradaLargo, S::kGradaFondo)) {
                Grada(s, raiz, c, -n, true, mallas);
                return;
            }
        }
        // With no room for a stand at all, the sound alone hangs 10 m above the line, so the scene
        // has an object with the crowd's tag in every case.
        eng::Object& gente = s.createObject("Gente", &raiz);
        gente.setTag(std::string(EscenaCircuito::kTagGente));
        gente.transform().setPosition(EnElSuelo(p.linea.Punto(0), A::kAlturaCarretera + 10));
        auto& fuente = gente.addComponent<eng::AudioSource>();
        fuente.clip = SonidoGente();
        fuente.loop = true;
        fuente.spatial = true;
    }
}

void Gradas(eng::Scene& s, const PlanoCircuito& p, const DistanciaPista& d, const TemaCircuito& tema) {
    eng::Object& raiz = s.createObject("Gradas");
    auto gradas = Color("Gradas", {1, 1, 1, 1});
    gradas->setMainTexture(TexturaPublico());
    gradas->setMainTextureScale(eng::Vec2(12, 2));
    // Each circuit's stands have their own roof colour.
    auto techo = Color("TechoGradas", tema.techo_gradas);
    MallasGradas mallas;
    // Fills both sets of meshes; the Crear calls must follow it, since they turn what has been
    // gathered into objects.
    PonerGradas(s, raiz, p, d, mallas);
    mallas.pisos.Crear(s, raiz, "Piso", gradas, true);
    mallas.techos.Crear(s, raiz, "Techo", techo, true);
}

void EdificioBoxes(eng::Scene& s, const PlanoCircuito& p, const DistanciaPista& d, const TemaCircuito& tema) {
    // The building runs from 20 m before the player's box to 20 m past the last AI box. This needs
    // at least one AI box, and s must grow from the player's box to the last one.
    const float desde = p.box_player.s - 20, hasta = p.boxes_ia.back().s + 20;
    const float centro = (desde + hasta) * 0.5f, largo = hasta - desde;
    const int i = p.linea.IndiceMasCercano(centro);
    const Vec2 t = p.linea[i].t, n = Derecha(t) * p.lado_pit();
    const Vec2 c = p.linea[i].p + n * (p.Muro(i, p.lado_pit()) + A::kGrosorMuro + 2 + S::kEdificioFondo * 0.5f);
    // The building is one straight block along the heading at its middle. If any part of it would
    // come too near the track, none of it is made.
    if (!Libre(d, c, t, largo, S::kEdificioFondo)) return;
    const float rumbo = std::atan2(t.x, t.y), y = A::kAlturaCarretera, alto = S::kEdificioAlto;
    eng::Object& e = s.createObject("EdificioBoxes");
    MallaCombinada cuerpo, frente, rotulo;
    cuerpo.Caja(EnElSuelo(c, y), Vec3(S::kEdificioFondo, alto, largo), rumbo, 0.1f, 0, true, eng::Vec2(0.5f));
    // The garages face the pit lane, one door to each box.
    const Vec2 f = c - n * (S::kEdificioFondo * 0.5f + 0.05f);
    const Vec2 a = f - t * (largo * 0.5f), b = f + t * (largo * 0.5f);
    // One repeat of the texture spans four boxes, and the half box of offset centres a door on
    // each. With 10 m between boxes u0 is -0.625, and the player's box, 20 m on, falls at -0.125:
    // the middle of the quarter from -0.25 to 0.
    const float u0 = (desde - p.box_player.s - AjustesPlano::kEntreBoxes * 0.5f) / (AjustesPlano::kEntreBoxes * 4);
    const float u1 = u0 + largo / (AjustesPlano::kEntreBoxes * 4);
    const Vec3 arriba(0, alto, 0), hacia_pista = EnElSuelo(-n, 0);
    frente.Cara(EnElSuelo(a, y), EnElSuelo(b, y), EnElSuelo(b, y) + arriba, EnElSuelo(a, y) + arriba, eng::Vec2(u0, 0),
                eng::Vec2(u1, 0), eng::Vec2(u1, 1), eng::Vec2(u0, 1), hacia_pista);
    // A canopy over the doors and the circuit's colour along its edge.
    const Vec2 voladizo = c - n * (S::kEdificioFondo * 0.5f + 1.8f);
    // The canopy is 3.6 m deep with its centre 1.8 m out, so it starts at the building's face. The
    // coloured strip, centred at 3.65 m, covers its outer edge.
    cuerpo.Caja(EnElSuelo(voladizo, y + alto - 0.2f), Vec3(3.6f, 0.5f, largo + 2), rumbo, 0.1f, 0, true, eng::Vec2(0.5f));
    rotulo.Caja(EnElSuelo(c - n * (S::kEdificioFondo * 0.5f + 3.65f), y + alto - 0.4f), Vec3(0.15f, 1.0f, largo + 2),
                rumbo, 0.1f, 0, true, eng::Vec2(0.5f));
    auto gris = Color("EdificioBoxes", tema.edificio_boxes);
    auto garajes = Color("GarajesBoxes", {1, 1, 1, 1});
    garajes->setMainTexture(TexturaGarajes());
    ObjetoMalla(s, &e, "CuerpoBoxes", cuerpo, gris, true);
    ObjetoMalla(s, &e, "GarajesBoxes", frente, garajes);
    ObjetoMalla(s, &e, "RotuloBoxes", rotulo, Color("RotuloBoxes", tema.techo_gradas));
}

void Suelo(eng::Scene& s, const PlanoCircuito& p) {
    Vec2 lo, hi;
    Limites(p, lo, hi);
    lo -= Vec2(S::kMargenSuelo);
    hi += Vec2(S::kMargenSuelo);
    const Vec2 centro = (lo + hi) * 0.5f, tam = hi - lo;
    eng::Object& suelo = s.createObject("Suelo");
    suelo.setTag(std::string(EscenaCircuito::kTagBase));
    // Set 3 cm under the road so that the two surfaces do not share a plane.
    suelo.transform().setPosition(EnElSuelo(centro, A::kAlturaCarretera - 0.03f));
    auto cesped = std::make_shared<eng::Material>("Cesped", p.trazado->ambiente.cesped);
    cesped->setMainTexture(TexturaCesped());
    // One repeat of the grass for every 25 m, whatever the size of the circuit.
    cesped->setMainTextureScale(eng::Vec2(tam.x / 25, tam.y / 25));
    auto& r = suelo.addComponent<eng::MeshRenderer>(eng::Mesh::plane(tam.x, tam.y), cesped);
    r.castShadows = false;
    // Anything that leaves the walled track lands here instead of falling for ever: a
    // mesh of modest squares (the wheels' rays test meshes cell by cell, and one
    // box kilometres wide upsets the contacts of the cars near it).
    auto red = std::make_shared<eng::CollisionMesh>();
    // Rounding down makes the squares a little larger than kCeldaSuelo, never smaller, and the
    // minimum of 1 keeps the divisions below valid. If the cell were 50 m, 1040 m would give 20
    // squares of 52 m.
    const int nx = std::max(1, static_cast<int>(tam.x / S::kCeldaSuelo)), nz = std::max(1, static_cast<int>(tam.y / S::kCeldaSuelo));
    for (int z = 0; z <= nz; ++z)
        for (int x = 0; x <= nx; ++x)
            red->vertices.push_back(Vec3(-tam.x * 0.5f + tam.x * x / nx, -0.01f, -tam.y * 0.5f + tam.y * z / nz));
    for (int z = 0; z < nz; ++z)
        for (int x = 0; x < nx; ++x) {
            // Vertices lie row by row, nx + 1 to a row. With nx = 2, the square x = 1, z = 1 has
            // corners 4, 5, 7 and 8.
            const std::uint32_t a = z * (nx + 1) + x, b = a + 1, c = a + (nx + 1), d = c + 1;
            // This order of corners makes both triangles face up; swapping two of them would turn
            // the ground's face down.
            for (std::uint32_t k : {a, c, b, b, c, d}) red->indices.push_back(k);
        }
    suelo.addComponent<eng::MeshCollider>(red, false);
}

}  // namespace

DistanciaPista::DistanciaPista(const PlanoCircuito& p) : p_(p) {
    Vec2 lo, hi;
    Limites(p, lo, hi);
    origen_ = lo - Vec2(kCelda * 3);
    nx_ = static_cast<int>((hi.x - origen_.x) / kCelda) + 4;
    nz_ = static_cast<int>((hi.y - origen_.y) / kCelda) + 4;
    celdas_.assign(static_cast<std::size_t>(nx_) * nz_, {});
    for (int i = 0; i < p.linea.tamano(); ++i) {
        const Vec2 q = (p.linea[i].p - origen_) / kCelda;
        celdas_[static_cast<std::size_t>(static_cast<int>(q.y)) * nx_ + static_cast<int>(q.x)].push_back(i);
    }
}

float DistanciaPista::operator()(const Vec2& q) const {
    const Vec2 c = (q - origen_) / kCelda;
    // A query may lie before the origin, where a cast would round towards zero, so floor is needed
    // here.
    const int cx = static_cast<int>(std::floor(c.x)), cz = static_cast<int>(std::floor(c.y));
    float mejor = INFINITY;
    for (int z = cz - 2; z <= cz + 2; ++z)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            if (x < 0 || z < 0 || x >= nx_ || z >= nz_) continue;
            for (int i : celdas_[static_cast<std::size_t>(z) * nx_ + x]) {
                // The further of the two walls is taken for both sides, so on the narrower side
                // the answer errs towards too near. It is negative within the walls.
                const float muro = std::max(p_.muro_izquierdo[i], p_.muro_derecho[i]) + A::kGrosorMuro;
                mejor = std::min(mejor, glm::length(q - p_.linea[i].p) - muro);
            }
        }
    // Every sample up to two cells away is seen, but one further off can be missed. The widest
    // wall distance plus the clearance a caller asks for must therefore stay under 2 * kCelda.
    return mejor;  // nothing within two cells: far outside
}

eng::Object& Focos(eng::Scene& s, const PlanoCircuito& p, const std::string& nombre) {
    eng::Object& luces = s.createObject(nombre);
    // Masts hang from their own object, so whoever switches the returned lights off leaves the
    // masts standing.
    eng::Object& postes = s.createObject("PostesFocos");
    auto metal = Color("Poste", {0.55f, 0.56f, 0.58f, 1});
    auto mastil = CajaSobreElSuelo(Vec3(0.6f, S::kAlturaFocos, 0.6f));
    // The masts are drawn a square of the ground at a time.
    MallasPorZona mastiles(AjustesPaisaje::kZona);
    auto foco = [&](float s0, float lado) {
        const int i = p.linea.IndiceMasCercano(s0);
        const Vec2 n = Derecha(p.linea[i].t) * lado;
        const Vec2 c = p.linea[i].p + n * (p.Muro(i, lado) + A::kGrosorMuro + 1.5f);
        const Vec3 pie = EnElSuelo(c, A::kAlturaCarretera);
        mastiles.En(pie).Anadir(*mastil, glm::translate(eng::Mat4(1.0f), pie), A::kAlturaCarretera + 0.01f);
        eng::Object& l = s.createObject("Foco", &luces);
        // The light sits at the height of the mast's top, 6 m towards the track from it.
        l.transform().setPosition(EnElSuelo(c - n * 6.0f, A::kAlturaCarretera + S::kAlturaFocos));
        auto& luz = l.addComponent<eng::Light>();
        luz.type = eng::LightType::Point;
        luz.range = 62;
        luz.intensity = 1.7f;
        luz.color = {1.0f, 0.95f, 0.85f, 1};
    };
    for (float s0 = -270; s0 <= 270; s0 += S::kEntreFocos) foco(s0, -p.lado_pit());
    // Spreads the rest evenly round the lap. k starts at 1 because 0 is the line itself, and
    // places within 320 m of it are skipped, as the row above already lights the first 270 m each
    // way.
    for (int k = 1; k < S::kFocosVuelta; ++k) {
        const float s0 = p.linea.longitud() * k / S::kFocosVuelta;
        if (std::fabs(p.linea.Diferencia(0, s0)) < 320) continue;
        foco(s0, p.linea.Curvatura(s0) > 0 ? -1.0f : 1.0f);  // on the outside of the bend
    }
    // Only now are all the masts gathered, so their meshes can be made.
    mastiles.Crear(s, postes, "Poste", metal, true);
    return luces;
}

void Escenario(eng::Scene& s, const PlanoCircuito& p) {
    // Made once and lent to both the pit building and the stands, as filling the grid visits every
    // sample.
    const DistanciaPista d(p);
    const TemaCircuito& tema = Tema(p.trazado->indice);
    // Made (and so drawn) nearest first, as seen from the track: what stands
    // in front hides what lies behind before it is shaded.
    DecoradoPista(s, p, tema);
    EdificioBoxes(s, p, d, tema);
    Gradas(s, p, d, tema);
    Paisaje(s, p, tema);
    Suelo(s, p);
}

}  // namespace content::circuitos
