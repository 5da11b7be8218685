/*
 * Builds the drawn dressing along the road as merged meshes for stretches of 128 samples: tyre
 * walls, catch fences, run-off paint and braking rubber. DecoradoPista marks, for each side, the
 * samples outside a bend, clears those beside the pit lane and hands the marks to the tyre and
 * fence builders, while the paint works out its own with a tighter bend threshold. Tyres and
 * fences are cut into pieces by PorTramos, and paint and rubber are strips thinned by
 * SimplificarFranja. In every pair of sides, index 0 is the left (-1) and index 1 the right (+1).
 * Night and weather are read while the materials are made, so they must be set before the build.
 */
#include "content/circuits/DecoradoPista.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "content/circuits/ConstructorCircuito.h"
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
using D = AjustesDecorado;
using E = EscenaCircuito;
using eng::Vec2;
using eng::Vec3;

eng::MaterialPtr Mat(const char* nombre, eng::Color c, eng::TexturePtr tex, bool transparente = false) {
    auto m = std::make_shared<eng::Material>(nombre, c);
    m->setMainTexture(std::move(tex));
    m->transparent = transparente;
    return m;
}

// Blended layers cost the software renderer most per pixel: wire and rubber
// are drawn unlit, in the colour the weather gives them.
eng::MaterialPtr SinLuz(const char* nombre, float luz, eng::TexturePtr tex) {
    // Rain wins over night: a wet night takes 0.65, not 0.3. The fence's 0.95 becomes 0.285 on a
    // dry night and about 0.62 in the rain. The result is fixed in the material's colour, so a
    // later change of weather does not reach it.
    const bool noche = VariablesGlobales::noche && VariablesGlobales::clima != Clima::lluvioso;
    const float f = noche ? 0.3f : VariablesGlobales::clima == Clima::lluvioso ? 0.65f : 1.0f;
    auto m = Mat(nombre, {luz * f, luz * f, luz * f, 1}, std::move(tex), true);
    m->unlit = true;
    return m;
}

// Samples on the outside of the bends, with the run on past each bend.
std::vector<bool> Exterior(const PlanoCircuito& p, float lado, float curva, float despues) {
    const LineaCentral& l = p.linea;
    // The run on is counted in samples and rounded down: with 2 m between samples, 50 m marks 25
    // samples past each one in the bend.
    const int n = l.tamano(), extra = static_cast<int>(despues / l.paso());
    std::vector<bool> fuera(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        const float k = l[i].k;
        // Positive curvature has its outside on the left (-1) and negative on the right (+1), so a
        // sample can mark one side only.
        if (std::fabs(k) < curva || (k > 0 ? -1.0f : 1.0f) != lado) continue;
        // Starting at j = 0 marks the sample itself too. The modulo carries the run over the
        // finish line, so a bend that ends the lap goes on into its first samples.
        for (int j = 0; j <= extra; ++j) fuera[static_cast<std::size_t>((i + j) % n)] = true;
    }
    return fuera;
}

// Says whether side `lado` of sample i is free of the pit lane. The side without pits passes at
// once; on the other, seven samples from 30 before to 30 after are probed, so the dressing stops
// ahead of the lane's ends. The double modulo keeps the index in range when i + j is negative near
// the line.
bool LadoPitLibre(const PlanoCircuito& p, int i, float lado) {
    const int n = p.linea.tamano();
    if (lado != p.lado_pit()) return true;
    // The pit lane and its tapers stand between the track and that wall.
    for (int j = -30; j <= 30; j += 10)
        if (p.pit[static_cast<std::size_t>(((i + j) % n + n) % n)] > 0) return false;
    return true;
}

// A point `o` metres to the side of sample i at height y.
Vec3 Lateral(const PlanoCircuito& p, int i, float o, float y) {
    const Muestra& m = p.linea[i];
    return EnElSuelo(m.p + Derecha(m.t) * o, y);
}

// Calls `pieza(i, j, pasos)` for the runs of samples in desde..hasta - 1 whose
// segment to the next sample `vale`: one piece from each sample a run needs
// to the next it needs (`pasos` samples on; indices taken round the loop),
// judged by the points `puntos` gives for a sample.
void PorTramos(const PlanoCircuito& p, int desde, int hasta, const std::function<bool(int)>& vale,
               const std::function<std::vector<Vec3>(int)>& puntos, const std::function<void(int, int, int)>& pieza) {
    const int n = p.linea.tamano();
    for (int i = desde; i < hasta;) {
        if (!vale(i)) {
            ++i;
            continue;
        }
        // vale(i) has just held, so fin moves at least one sample on and the outer loop cannot
        // stall. It stops on the far end of the last good segment, which may be `hasta` itself,
        // and so n on the last stretch: hence the modulo on the indices below.
        int fin = i;
        while (fin < hasta && vale(fin)) ++fin;
        const std::vector<int> puestas =
            MuestrasNecesarias(i, fin, [&](int k) { return puntos(k % n); }, A::kToleranciaFranjas);
        // The step count is handed over beside the wrapped indices because it cannot be had from
        // them: with n = 1000, a piece from 990 to 1000 arrives as (990, 0, 10). A run reduced to
        // one sample gives no piece.
        for (std::size_t k = 0; k + 1 < puestas.size(); ++k)
            pieza(puestas[k] % n, puestas[k + 1] % n, puestas[k + 1] - puestas[k]);
        i = fin;
    }
}

// Each piece has two faces: an upright one kFondoNeumaticos in front of the wall and a flat one
// from its top back to the wall. No pit test is made here, so `fuera` must come with the pit side
// already cleared.
void Neumaticos(eng::Scene& s, eng::Object& raiz, const PlanoCircuito& p, const TemaCircuito& tema,
                const std::vector<bool> (&fuera)[2]) {
    const LineaCentral& l = p.linea;
    const int n = l.tamano(), trozo = static_cast<int>(E::kMuestrasPorTrozo);
    const float y = A::kAlturaCarretera;
    auto mat = Mat("Neumaticos", {1, 1, 1, 1}, TexturaNeumaticos(tema.banda_neumaticos));
    const Vec3 alto(0, D::kAltoNeumaticos, 0);
    for (int desde = 0; desde < n; desde += trozo) {
        MallaCombinada m;
        for (int k = 0; k < 2; ++k) {
            const float lado = k ? 1.0f : -1.0f;
            auto pie = [&](int i) { return Lateral(p, i, lado * (p.Muro(i, lado) - D::kFondoNeumaticos), y); };
            auto tope = [&](int i) { return Lateral(p, i, lado * p.Muro(i, lado), y) + alto; };
            // A segment needs both its ends marked. The modulo on i + 1 lets the last segment of
            // the lap close onto sample 0.
            auto vale = [&](int i) {
                return fuera[k][static_cast<std::size_t>(i % n)] && fuera[k][static_cast<std::size_t>((i + 1) % n)];
            };
            // Both the front foot and the back edge are judged, so a sample stays if either line
            // needs it; the wall distance may change where the front alone looks straight.
            auto puntos = [&](int i) { return std::vector<Vec3>{pie(i), tope(i)}; };
            PorTramos(p, desde, std::min(desde + trozo, n), vale, puntos, [&](int i, int j, int pasos) {
                // u1 is reached from the step count and not from the s of sample j, which falls
                // back to the start of the lap on the closing piece and would squeeze the whole
                // texture backwards. Twelve steps of 2 m are 24 m, or ten repeats of 2.4 m.
                const float u0 = l[i].s / 2.4f, u1 = u0 + pasos * l.paso() / 2.4f;
                const Vec3 a = pie(i), b = pie(j);
                const Vec3 hacia_pista = EnElSuelo(-Derecha(l[i].t) * lado, 0);
                m.Cara(a, b, b + alto, a + alto, Vec2(u0, 0), Vec2(u1, 0), Vec2(u1, 1), Vec2(u0, 1), hacia_pista);
                // The top keeps v at 0.02 on all four corners, so it is coloured by one thin line
                // of the tyre texture, drawn out across the depth.
                m.Cara(a + alto, b + alto, tope(j), tope(i), Vec2(u0, 0.02f), Vec2(u1, 0.02f), Vec2(u1, 0.02f),
                       Vec2(u0, 0.02f), Vec3(0, 1, 0));
            });
        }
        if (!m.vacia()) ObjetoMalla(s, &raiz, "BarreraNeumaticos", m, mat);
    }
}

void Vallas(eng::Scene& s, eng::Object& raiz, const PlanoCircuito& p, const std::vector<bool> (&fuera)[2]) {
    const LineaCentral& l = p.linea;
    const int n = l.tamano(), trozo = static_cast<int>(E::kMuestrasPorTrozo);
    const float y = A::kAlturaCarretera + A::kAlturaMuro;
    auto malla = SinLuz("Valla", 0.95f, TexturaValla());
    auto metal = std::make_shared<eng::Material>("PosteValla", eng::Color{0.45f, 0.46f, 0.48f, 1});
    // At least 1, as it divides the sample index below. With 2 m between samples and 10 m between
    // posts, every fifth sample has one.
    const int cada_poste = std::max(1, static_cast<int>(D::kEntrePostes / l.paso()));
    const Vec3 alto(0, D::kAltoValla, 0);
    for (int desde = 0; desde < n; desde += trozo) {
        MallaCombinada red, postes;
        for (int k = 0; k < 2; ++k) {
            const float lado = k ? 1.0f : -1.0f;
            auto vallado = [&](int q) {
                // The straight is fenced only opposite the pits, within kRectaValla of the line in
                // either direction, whether or not it bends.
                const bool recta = lado != p.lado_pit() && std::fabs(l.Diferencia(0, l[q].s)) < D::kRectaValla;
                return (fuera[k][static_cast<std::size_t>(q)] || recta) && LadoPitLibre(p, q, lado);
            };
            auto vale = [&](int i) { return vallado(i % n) && vallado((i + 1) % n); };
            auto pie = [&](int i) { return Lateral(p, i, lado * (p.Muro(i, lado) + 0.15f), y); };
            PorTramos(p, desde, std::min(desde + trozo, n), vale, [&](int i) { return std::vector<Vec3>{pie(i)}; },
                      [&](int i, int j, int pasos) {
                          const Vec3 a = pie(i), b = pie(j);
                          const float u0 = l[i].s / 2.0f, u1 = u0 + pasos * l.paso() / 2.0f;
                          // The net is seen from the track and from behind, so it needs both
                          // faces.
                          red.CaraDoble(a, b, b + alto, a + alto, Vec2(u0, 0), Vec2(u1, 0), Vec2(u1, 1), Vec2(u0, 1),
                                        EnElSuelo(-Derecha(l[i].t) * lado, 0.3f));
                      });
            // Posts go by the original samples and not by the ends of the net's pieces, which lie
            // far apart on a straight. Each is moved down 0.2 m and made as much taller, so that
            // it overlaps the wall.
            for (int i = desde; i < std::min(desde + trozo, n); ++i)
                if (i % cada_poste == 0 && vale(i))
                    postes.Caja(pie(i) - Vec3(0, 0.2f, 0), Vec3(0.14f, D::kAltoValla + 0.2f, 0.14f),
                                std::atan2(l[i].t.x, l[i].t.y), 1, 0, false);
        }
        if (!red.vacia()) ObjetoMalla(s, &raiz, "Valla", red, malla);
        if (!postes.vacia()) ObjetoMalla(s, &raiz, "PostesValla", postes, metal);
    }
}

void Pintura(eng::Scene& s, eng::Object& raiz, const PlanoCircuito& p, const TemaCircuito& tema) {
    const LineaCentral& l = p.linea;
    const int n = l.tamano(), trozo = static_cast<int>(E::kMuestrasPorTrozo);
    const float w = p.medio_ancho, y = A::kAlturaCarretera + 0.01f;
    auto mat = Mat("PinturaEscapatoria", {1, 1, 1, 1}, TexturaPintura(tema.pintura));
    // The paint has its own marks, with a tighter bend and 20 m of run on, so it does not follow
    // the tyre walls' marks.
    const std::vector<bool> fuera[2] = {Exterior(p, -1, D::kCurvaPintura, 20), Exterior(p, 1, D::kCurvaPintura, 20)};
    for (int desde = 0; desde < n; desde += trozo) {
        const int hasta = std::min(desde + trozo, n);
        MallaCombinada pintura;  // both sides of the stretch
        for (int k = 0; k < 2; ++k) {
            const float lado = k ? 1.0f : -1.0f;
            auto pintada = [&](int i) {
                // Besides the band there must be 1 m left before the wall: the wall has to stand
                // more than w + 4.1 m from the centre line.
                return fuera[k][static_cast<std::size_t>(i)] && LadoPitLibre(p, i, lado) &&
                       p.Muro(i, lado) > w + 0.9f + D::kAnchoPintura + 1.0f;
            };
            // Both edges return 0 where there is no paint, which gives the strip no width there.
            // Elsewhere `a` is the smaller offset on either side: w + 0.9 to w + 3.1 on the right,
            // -w - 3.1 to -w - 0.9 on the left.
            Borde a = [&, lado](int i) { return pintada(i) ? (lado > 0 ? w + 0.9f : -w - 0.9f - D::kAnchoPintura) : 0.0f; };
            Borde b = [&, lado](int i) { return pintada(i) ? (lado > 0 ? w + 0.9f + D::kAnchoPintura : -w - 0.9f) : 0.0f; };
            Franja f = CrearFranja(l, desde, hasta, a, b, y, 4.0f);
            if (f.vacia()) continue;
            // The white line runs along the kerb's side of the band.
            if (lado < 0)
                for (Vec2& t : f.malla->uvs) t.x = 1 - t.x;
            pintura.Anadir(*SimplificarFranja(*f.malla, A::kToleranciaFranjas), eng::Mat4(1.0f));
        }
        if (!pintura.vacia()) ObjetoMalla(s, &raiz, "PinturaEscapatoria", pintura, mat);
    }
}

void MarcasFrenada(eng::Scene& s, eng::Object& raiz, const PlanoCircuito& p) {
    const LineaCentral& l = p.linea;
    const int n = l.tamano();
    // Lower than the run-off paint and just clear of the asphalt, so that the layers never share a
    // plane and flicker.
    const float w = p.medio_ancho, y = A::kAlturaCarretera + 0.004f;
    auto mat = SinLuz("MarcasFrenada", 1.0f, TexturaMarcasFrenada());
    const int vecinos = static_cast<int>(40.0f / l.paso());
    // One mesh for the marks of each stretch of track.
    std::map<int, MallaCombinada> tramos;
    for (int i = 0; i < n; ++i) {
        const float k = std::fabs(l[i].k);
        if (k < D::kCurvaFrenada) continue;
        // A corner is marked once, at the sharpest sample within 40 m either way. On a bend of
        // constant radius many samples tie, and the test for j < 0 leaves only the first of them.
        bool vertice = true;
        for (int j = -vecinos; j <= vecinos && vertice; ++j)
            if (j != 0 && (std::fabs(l[i + j].k) > k || (std::fabs(l[i + j].k) == k && j < 0))) vertice = false;
        if (!vertice) continue;
        // Cars brake on the outside of the road before they turn in.
        const float lado = l[i].k > 0 ? -1.0f : 1.0f;
        // With 2 m between samples the marks run from 55 to 9 samples before the apex. For a
        // corner just after the line, `desde` is negative and the strip starts in the lap's last
        // metres.
        const int desde = i - static_cast<int>(D::kFrenadaDesde / l.paso());
        const int hasta = i - static_cast<int>(D::kFrenadaHasta / l.paso());
        // Two strips 2.2 m wide, centred at a quarter and at 0.55 of the half width: 1.75 m and
        // 3.85 m out on a road with a half width of 7 m.
        for (float carril : {0.25f, 0.55f}) {
            const float c = lado * w * carril;
            Franja f = CrearFranja(l, desde, hasta, [c](int) { return c - 1.1f; }, [c](int) { return c + 1.1f; }, y,
                                   D::kFrenadaDesde - D::kFrenadaHasta);
            // The strip goes with the stretch that holds the apex, even when its marks begin in
            // the one before.
            if (!f.vacia())
                tramos[i / static_cast<int>(E::kMuestrasPorTrozo)].Anadir(
                    *SimplificarFranja(*f.malla, A::kToleranciaFranjas), eng::Mat4(1.0f));
        }
    }
    for (auto& [tramo, m] : tramos) ObjetoMalla(s, &raiz, "MarcasFrenada", m, mat);
}

}  // namespace

bool ConNeumaticos(const PlanoCircuito& p, int i, float lado) {
    // The thresholds and the pit test must match those in DecoradoPista, or this answer parts from
    // the walls that are drawn. The index goes straight into the vector, so i must lie in 0..n -
    // 1.
    return Exterior(p, lado, D::kCurvaNeumaticos, D::kTrasCurva)[static_cast<std::size_t>(i)] && LadoPitLibre(p, i, lado);
}

void DecoradoPista(eng::Scene& s, const PlanoCircuito& p, const TemaCircuito& tema) {
    eng::Object& raiz = s.createObject("DecoradoPista");
    std::vector<bool> fuera[2] = {Exterior(p, -1, D::kCurvaNeumaticos, D::kTrasCurva),
                                  Exterior(p, 1, D::kCurvaNeumaticos, D::kTrasCurva)};
    // Clearing the pit side here, before either builder runs, keeps tyre walls out of the pit lane
    // and its approaches.
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < p.linea.tamano(); ++i)
            if (!LadoPitLibre(p, i, k ? 1.0f : -1.0f)) fuera[k][static_cast<std::size_t>(i)] = false;
    Neumaticos(s, raiz, p, tema, fuera);
    Vallas(s, raiz, p, fuera);
    Pintura(s, raiz, p, tema);
    MarcasFrenada(s, raiz, p);
}

}  // namespace content::circuitos
