#pragma once
// Trackside pieces gathered into a few big meshes: every tyre, tree or tower
// of one material in one stretch of the circuit is one draw, not one object.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content::circuitos {

class MallaCombinada {
public:
    // A flat four-sided face a-b-c-d (in order round it) with its picture
    // corners; it faces where `normal` points (the winding follows it).
    void Cara(const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& c, const eng::Vec3& d, const eng::Vec2& ta,
              const eng::Vec2& tb, const eng::Vec2& tc, const eng::Vec2& td, const eng::Vec3& normal);
    // The same, seen from both sides, lit as if it faced `normal` from either.
    void CaraDoble(const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& c, const eng::Vec3& d,
                   const eng::Vec2& ta, const eng::Vec2& tb, const eng::Vec2& tc, const eng::Vec2& td,
                   const eng::Vec3& normal);
    // A fan of triangles round `centro` through the points of an outline (closed).
    void Abanico(const eng::Vec3& centro, const eng::Vec2& tcentro, const std::vector<eng::Vec3>& contorno,
                 const std::vector<eng::Vec2>& tcontorno, const eng::Vec3& normal, bool doble);
    // A box standing on its base's centre `base`, turned `rumbo` radians about
    // the vertical (0: sides along x and z); the picture runs round its four
    // sides `u_por_metro` times a metre across and `v_por_metro` times a metre
    // up (0: once from foot to top). With `con_techo` it gets a lid drawn
    // from picture point `t_techo`.
    void Caja(const eng::Vec3& base, const eng::Vec3& tamano, float rumbo, float u_por_metro, float v_por_metro,
              bool con_techo, const eng::Vec2& t_techo = {0, 0});

    // Another mesh's triangles placed by `m` (normals turned with it). Faces
    // looking straight down from height `suelo` or below are left out: they lie
    // on the ground or under it, where nothing sees them.
    void Anadir(const eng::Mesh& otra, const eng::Mat4& m, float suelo = -1e30f);

    std::size_t vertices() const { return malla_->positions.size(); }
    bool vacia() const { return malla_->indices.empty(); }
    eng::MeshPtr Malla(const std::string& nombre);

private:
    eng::MeshPtr malla_ = std::make_shared<eng::Mesh>();
};

// Meshes kept apart by square of the ground, so the view leaves out the
// squares it does not see.
class MallasPorZona {
public:
    explicit MallasPorZona(float lado) : lado_(lado) {}
    MallaCombinada& En(const eng::Vec3& p);
    // One object per square under `raiz`, all drawn with `mat`.
    void Crear(eng::Scene& s, eng::Object& raiz, const std::string& nombre, const eng::MaterialPtr& mat,
               bool sombras = false);
    // Another mesh's triangles placed by `m` (normals turned with it). Faces
    // looking straight down from height `suelo` or below are left out: they lie
    // on the ground or under it, where nothing sees them.
    void Anadir(const eng::Mesh& otra, const eng::Mat4& m, float suelo = -1e30f);

    std::size_t vertices() const;

private:
    float lado_;
    std::map<std::pair<int, int>, MallaCombinada> zonas_;
};

// An object drawing `m` with `mat` (no shadow cast unless asked).
eng::Object& ObjetoMalla(eng::Scene& s, eng::Object* padre, const std::string& nombre, MallaCombinada& m,
                         const eng::MaterialPtr& mat, bool sombras = false);

}  // namespace content::circuitos
