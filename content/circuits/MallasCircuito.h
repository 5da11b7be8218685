#pragma once
// Meshes and pictures of the track: strips laid along the centreline between
// two lateral offsets (road, run-off, pit lane, lines, kerbs), with the same
// triangles for the colliders; and the small repeating pictures that cover them.
#include <functional>

#include "content/circuits/LineaCentral.h"
#include "engine/core/Texture.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/render/Mesh.h"

namespace content::circuitos {

struct Franja {
    eng::MeshPtr malla;
    eng::CollisionMeshPtr colision;  // the same triangles
    bool vacia() const { return !malla || malla->indices.empty(); }
};

// Lateral offset (m, positive to the right) of an edge at sample i.
using Borde = std::function<float(int i)>;

// The strip between offsets a(i) <= b(i) over samples desde..hasta (taken round
// the loop; hasta may pass the end), at height y. Samples where the strip is
// narrower than 5 cm are left out, so a strip may come in pieces. Texture u runs
// across (0 to 1), v along the track, one unit every `largo_v` metres.
Franja CrearFranja(const LineaCentral& linea, int desde, int hasta, const Borde& a, const Borde& b, float y,
                   float largo_v);

// The same for a strip that follows any line: centre c(i), unit normal n(i).
Franja CrearFranjaLibre(int muestras, const std::function<eng::Vec2(int)>& c,
                        const std::function<eng::Vec2(int)>& n, const Borde& a, const Borde& b, float y,
                        float largo_v, float paso);

// A strip made by CrearFranja drawn with fewer samples where it runs straight:
// a sample is left out where both its edge points lie within `tolerancia`
// metres of the line between the samples kept either side of it. For drawing
// only: a collider keeps every sample.
eng::MeshPtr SimplificarFranja(const eng::Mesh& franja, float tolerancia);

// Of the unbroken run of samples desde..hasta (indices into a loop of n,
// hasta may pass its end), the ones a piece laid along it needs: where the
// points `puntos` gives for a sample all lie within `tolerancia` metres of the
// lines between the samples kept either side, the sample is left out. The
// first and the last are always kept.
std::vector<int> MuestrasNecesarias(int desde, int hasta, const std::function<std::vector<eng::Vec3>(int)>& puntos,
                                    float tolerancia);

// A box whose base sits on y = 0 (walls, stands, buildings).
eng::MeshPtr CajaSobreElSuelo(const eng::Vec3& tamano);

eng::TexturePtr TexturaAsfalto();
eng::TexturePtr TexturaEscapatoria(const eng::Color& cesped, const eng::Color& grava);  // made for each circuit
eng::TexturePtr TexturaCesped();
eng::TexturePtr TexturaPiano(const eng::Color& color = {0.86f, 0.09f, 0.07f, 1});  // kerb stripes: colour and white
eng::TexturePtr TexturaCuadros();     // chequered start/finish line
eng::TexturePtr TexturaPublicidad(int variante);  // board faces
eng::TexturePtr TexturaPublico();     // a crowd on the tiers
// Concrete wall faces under a painted top band of `banda` over white.
eng::TexturePtr TexturaMuro(const eng::Color& banda = {0.86f, 0.12f, 0.10f, 1});

}  // namespace content::circuitos
