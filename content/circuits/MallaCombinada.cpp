/*
 * Gathers many pieces into single meshes by appending vertices and triangles to the one a
 * MallaCombinada owns. Each append notes the vertex count before it starts and offsets its indices
 * by that, while positions, uvs and normals grow in step. MallasPorZona keeps one such mesh per
 * ground square: pieces go in through En, and Crear then turns the filled squares into scene
 * objects through ObjetoMalla.
 */
#include "content/circuits/MallaCombinada.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"

namespace content::circuitos {

using eng::Vec2;
using eng::Vec3;

void MallaCombinada::Cara(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& ta, const Vec2& tb,
                          const Vec2& tc, const Vec2& td, const Vec3& normal) {
    eng::Mesh& m = *malla_;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (const Vec3& p : {a, b, c, d}) m.positions.push_back(p);
    for (const Vec2& t : {ta, tb, tc, td}) m.uvs.push_back(t);
    for (int k = 0; k < 4; ++k) m.normals.push_back(normal);
    // The renderer's front faces: the cross product of the first two edges points out.
    const bool derecho = glm::dot(glm::cross(b - a, c - a), normal) >= 0;
    // With a = (0,0,0), b = (1,0,0), c = (1,1,0) and normal +z the cross product is +z, so the
    // order given is kept; with normal -z the triangles are reversed. Callers may therefore list
    // corners either way round.
    if (derecho)
        for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + k);
    else
        for (std::uint32_t k : {0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(base + k);
}

void MallaCombinada::CaraDoble(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& ta,
                               const Vec2& tb, const Vec2& tc, const Vec2& td, const Vec3& normal) {
    // Both faces share the normal given: a card lit the same from either side.
    eng::Mesh& m = *malla_;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    for (const Vec3& p : {a, b, c, d}) m.positions.push_back(p);
    for (const Vec2& t : {ta, tb, tc, td}) m.uvs.push_back(t);
    for (int k = 0; k < 4; ++k) m.normals.push_back(normal);
    // The same four vertices serve two triangles in each winding, so the back costs indices but no
    // vertices.
    for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u, 0u, 2u, 1u, 0u, 3u, 2u}) m.indices.push_back(base + k);
}

// The winding comes from the order of the outline: unlike in Cara, `normal` affects only the
// shading and does not turn the triangles. `tcontorno` needs at least as many entries as
// `contorno`.
void MallaCombinada::Abanico(const Vec3& centro, const Vec2& tcentro, const std::vector<Vec3>& contorno,
                             const std::vector<Vec2>& tcontorno, const Vec3& normal, bool doble) {
    eng::Mesh& m = *malla_;
    const auto base = static_cast<std::uint32_t>(m.positions.size());
    m.positions.push_back(centro);
    m.uvs.push_back(tcentro);
    m.normals.push_back(normal);
    for (std::size_t k = 0; k < contorno.size(); ++k) {
        m.positions.push_back(contorno[k]);
        m.uvs.push_back(tcontorno[k]);
        m.normals.push_back(normal);
    }
    const auto n = static_cast<std::uint32_t>(contorno.size());
    for (std::uint32_t k = 0; k < n; ++k) {
        // The modulo joins the last point back to the first, so the outline must not repeat its
        // starting point.
        const std::uint32_t a = base + 1 + k, b = base + 1 + (k + 1) % n;
        m.indices.insert(m.indices.end(), {base, a, b});
        if (doble) m.indices.insert(m.indices.end(), {base, b, a});
    }
}

// There is no bottom face. Both horizontal sizes must be non-zero, because each side's normal is
// normalised from its edge.
void MallaCombinada::Caja(const Vec3& base, const Vec3& tamano, float rumbo, float u_por_metro, float v_por_metro,
                          bool con_techo, const Vec2& t_techo) {
    const float v1 = v_por_metro > 0 ? tamano.y * v_por_metro : 1.0f;
    const Vec3 x(std::cos(rumbo), 0, -std::sin(rumbo)), z(std::sin(rumbo), 0, std::cos(rumbo));
    const Vec3 hx = x * (tamano.x * 0.5f), hz = z * (tamano.z * 0.5f), arriba(0, tamano.y, 0);
    const Vec3 esquinas[4] = {base - hx - hz, base + hx - hz, base + hx + hz, base - hx + hz};
    float u = 0;
    for (int k = 0; k < 4; ++k) {
        const Vec3 &p = esquinas[k], &q = esquinas[(k + 1) % 4];
        const float largo = glm::length(q - p);
        const Vec3 fuera = glm::normalize(glm::cross(Vec3(0, 1, 0), q - p));
        // Compares with the direction from the base's centre to the middle of the side, so the
        // normal points outwards whatever the sign of the cross product.
        const Vec3 normal = glm::dot(fuera, (p + q) * 0.5f - base) >= 0 ? fuera : -fuera;
        const float u1 = u + largo * u_por_metro;
        Cara(p, q, q + arriba, p + arriba, Vec2(u, 0), Vec2(u1, 0), Vec2(u1, v1), Vec2(u, v1), normal);
        // Carried over so the picture runs on round the corners: a 4 by 2 box at 0.5 per metre has
        // its edges at u = 0, 2, 3, 5 and 6.
        u = u1;
    }
    if (con_techo)
        Cara(esquinas[0] + arriba, esquinas[1] + arriba, esquinas[2] + arriba, esquinas[3] + arriba, t_techo, t_techo,
             t_techo, t_techo, Vec3(0, 1, 0));
}

// `m` must be invertible, and `otra` must not be this object's own mesh, which grows inside the
// loop.
void MallaCombinada::Anadir(const eng::Mesh& otra, const eng::Mat4& m, float suelo) {
    eng::Mesh& d = *malla_;
    const auto base = static_cast<std::uint32_t>(d.positions.size());
    // The inverse transpose keeps normals perpendicular to their faces when the matrix scales
    // unevenly.
    const glm::mat3 giro = glm::transpose(glm::inverse(glm::mat3(m)));
    for (std::size_t k = 0; k < otra.positions.size(); ++k) {
        d.positions.push_back(Vec3(m * eng::Vec4(otra.positions[k], 1)));
        d.uvs.push_back(k < otra.uvs.size() ? otra.uvs[k] : Vec2(0));
        d.normals.push_back(k < otra.normals.size() ? glm::normalize(giro * otra.normals[k]) : Vec3(0, 1, 0));
    }
    // A mirroring matrix turns the winding over; the merged mesh is drawn unmirrored.
    const bool espejo = glm::determinant(glm::mat3(m)) < 0;
    for (std::size_t t = 0; t + 2 < otra.indices.size(); t += 3) {
        std::uint32_t i[3] = {base + otra.indices[t], base + otra.indices[t + 1], base + otra.indices[t + 2]};
        bool abajo = true;
        // All three corners must point down to within about 8 degrees and lie at or below `suelo`.
        // The vertices of a dropped triangle stay in the mesh and still count in vertices().
        for (std::uint32_t k : i) abajo = abajo && d.normals[k].y < -0.99f && d.positions[k].y <= suelo;
        if (abajo) continue;
        if (espejo) std::swap(i[1], i[2]);
        d.indices.insert(d.indices.end(), {i[0], i[1], i[2]});
    }
}

eng::MeshPtr MallaCombinada::Malla(const std::string& nombre) {
    malla_->name = nombre;
    // Hands out the shared mesh, not a copy: pieces added later land in the same one.
    return malla_;
}

MallaCombinada& MallasPorZona::En(const Vec3& p) {
    // Rounding down keeps the squares either side of zero apart: with 50 m squares, x = -10 falls
    // in -1 and x = 10 in 0, where a plain cast would give 0 for both. Asking for a new square
    // creates it empty.
    return zonas_[{static_cast<int>(std::floor(p.x / lado_)), static_cast<int>(std::floor(p.z / lado_))}];
}

void MallasPorZona::Crear(eng::Scene& s, eng::Object& raiz, const std::string& nombre, const eng::MaterialPtr& mat,
                          bool sombras) {
    for (auto& [zona, m] : zonas_)
        if (!m.vacia()) ObjetoMalla(s, &raiz, nombre, m, mat, sombras);
}

std::size_t MallasPorZona::vertices() const {
    std::size_t n = 0;
    for (const auto& [zona, m] : zonas_) n += m.vertices();
    return n;
}

eng::Object& ObjetoMalla(eng::Scene& s, eng::Object* padre, const std::string& nombre, MallaCombinada& m,
                         const eng::MaterialPtr& mat, bool sombras) {
    eng::Object& o = s.createObject(nombre, padre);
    auto& r = o.addComponent<eng::MeshRenderer>(m.Malla(nombre), mat);
    r.castShadows = sombras;
    return o;
}

}  // namespace content::circuitos
