#pragma once
// Building a car's meshes from pieces: a piece's vertices moved by a matrix and
// appended, and a box piece placed and pitched.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace content {

inline void AnadirPieza(eng::Mesh& destino, const eng::Mesh& pieza, const eng::Mat4& m) {
    const auto base = static_cast<std::uint32_t>(destino.positions.size());
    const glm::mat3 giro(m);
    for (std::size_t i = 0; i < pieza.positions.size(); ++i) {
        destino.positions.push_back(eng::Vec3(m * eng::Vec4(pieza.positions[i], 1)));
        if (i < pieza.normals.size()) destino.normals.push_back(glm::normalize(giro * pieza.normals[i]));
        if (i < pieza.uvs.size()) destino.uvs.push_back(pieza.uvs[i]);
    }
    for (std::uint32_t i : pieza.indices) destino.indices.push_back(base + i);
}

// A box of `tamano` centred at `centro`, pitched by `cabeceo` degrees.
inline void BloquePieza(eng::Mesh& destino, const eng::Vec3& tamano, const eng::Vec3& centro, float cabeceo = 0) {
    eng::Mat4 t = glm::translate(eng::Mat4(1), centro);
    if (cabeceo != 0) t = glm::rotate(t, cabeceo * eng::kDeg2Rad, eng::Vec3(1, 0, 0));
    AnadirPieza(destino, *eng::Mesh::box(tamano), t);
}

// Pieces that never move against each other and share one material, made
// one mesh so that they cost one draw.
inline eng::MeshPtr UnirPiezas(const std::string& nombre, std::initializer_list<eng::MeshPtr> piezas) {
    auto m = std::make_shared<eng::Mesh>();
    m->name = nombre;
    for (const eng::MeshPtr& p : piezas)
        if (p) AnadirPieza(*m, *p, eng::Mat4(1));
    return m;
}

}  // namespace content
