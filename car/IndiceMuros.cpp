/*
 * Turns the box colliders of the tagged objects into enlarged boxes and files their indices in a
 * grid over x and z, so that a segment is tested only against boxes near it. Construir fills the
 * grid; PuedeHaberMuro walks the cells under the segment and tests each box found there. The
 * answer leans to true whenever the index can't tell: before Construir has run, or with
 * sin_limite_ set. Calling Construir again rebuilds everything from the scene as it stands.
 */
#include "car/IndiceMuros.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"

namespace {

// Whether the segment a-b meets the box lo-hi (slab test).
bool SegmentoEnCaja(const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& lo, const eng::Vec3& hi) {
    // t0 and t1 bound the part of the segment, as fractions from a to b, that lies inside the
    // slabs handled so far. With x from 0 to 10 and a box from 2 to 4 they become 0.2 and 0.4; if
    // z then allows only 0.5 to 0.9, the ranges don't overlap and the segment misses.
    float t0 = 0, t1 = 1;
    for (int k = 0; k < 3; ++k) {
        const float d = b[k] - a[k];
        // A segment parallel to the slab would divide by almost zero, so it is enough to see
        // whether it runs between the two planes.
        if (std::fabs(d) < 1e-12f) {
            if (a[k] < lo[k] || a[k] > hi[k]) return false;
            continue;
        }
        float u = (lo[k] - a[k]) / d, v = (hi[k] - a[k]) / d;
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

void IndiceMuros::Construir(const eng::Scene& escena, std::string_view etiqueta) {
    construido_ = true;
    sin_limite_ = false;
    cajas_.clear();
    for (const eng::Object* o : escena.findAllWithTag(etiqueta)) {
        // A body's hit names the body's object: its colliders may lie anywhere below it.
        if (o->getComponent<eng::RigidBody>()) sin_limite_ = true;
        for (const eng::Collider* c : o->getComponents<eng::Collider>()) {
            if (c->isTrigger()) continue;  // rays never see those
            const auto* caja = dynamic_cast<const eng::BoxCollider*>(c);
            if (!caja) {
                sin_limite_ = true;
                continue;
            }
            // Placed as the physics world places a box: its size scaled by the
            // object's lossy scale, turned with the object, about its centre.
            const eng::Transform& t = o->transform();
            const eng::Vec3 origen = t.transformPoint(caja->center()), escala = glm::abs(t.lossyScale());
            const eng::Quat giro = t.rotation();
            const eng::Vec3 medio = escala * glm::abs(caja->size()) * 0.5f;
            // A half extent of 5 m becomes 5 * 1.002 + 0.25 = 5.26 m.
            const eng::Vec3 semiejes = medio * (1 + 2e-3f) + eng::Vec3(kHolgura);
            Caja b{eng::Vec3(1e30f), eng::Vec3(-1e30f), origen, glm::inverse(giro), semiejes};
            // The three low bits of esquina choose the sign on each axis; 5 is binary 101 and
            // gives (+, -, +).
            for (int esquina = 0; esquina < 8; ++esquina) {
                const eng::Vec3 s((esquina & 1) ? 1.0f : -1.0f, (esquina & 2) ? 1.0f : -1.0f, (esquina & 4) ? 1.0f : -1.0f);
                const eng::Vec3 p = origen + giro * (s * semiejes);
                b.lo = glm::min(b.lo, p);
                b.hi = glm::max(b.hi, p);
            }
            cajas_.push_back(b);
        }
    }
    inicio_.clear();
    celdas_.clear();
    nx_ = nz_ = 0;
    if (cajas_.empty()) return;
    float x1 = -1e30f, z1 = -1e30f;
    x0_ = z0_ = 1e30f;
    for (const Caja& b : cajas_) {
        x0_ = std::min(x0_, b.lo.x), z0_ = std::min(z0_, b.lo.z);
        x1 = std::max(x1, b.hi.x), z1 = std::max(z1, b.hi.z);
    }
    nx_ = std::max(1, static_cast<int>(std::ceil((x1 - x0_) / kCelda)));
    nz_ = std::max(1, static_cast<int>(std::ceil((z1 - z0_) / kCelda)));
    auto celda = [&](float v, float v0, int n) {
        // A bound on the grid's far edge would fall one cell outside: 32 m over 2 cells gives 2,
        // which is clamped to 1.
        return std::clamp(static_cast<int>(std::floor((v - v0) / kCelda)), 0, n - 1);
    };
    // Two passes: count each cell's boxes, then file them.
    std::vector<std::uint32_t> cuenta(static_cast<std::size_t>(nx_) * nz_ + 1, 0);
    for (int pasada = 0; pasada < 2; ++pasada) {
        for (std::uint32_t i = 0; i < cajas_.size(); ++i) {
            const Caja& b = cajas_[i];
            for (int z = celda(b.lo.z, z0_, nz_); z <= celda(b.hi.z, z0_, nz_); ++z)
                for (int x = celda(b.lo.x, x0_, nx_); x <= celda(b.hi.x, x0_, nx_); ++x) {
                    const std::size_t k = static_cast<std::size_t>(z) * nx_ + x;
                    if (pasada == 0) ++cuenta[k + 1];
                    else celdas_[cuenta[k]++] = i;
                }
        }
        if (pasada == 0) {
            // Running sums turn counts into offsets: cells holding 2, 0 and 1 boxes give 0, 2, 2,
            // 3. inicio_ must be copied now, because the second pass advances cuenta as its write
            // position. A box covering several cells is filed in each of them.
            for (std::size_t k = 1; k < cuenta.size(); ++k) cuenta[k] += cuenta[k - 1];
            inicio_ = cuenta;
            celdas_.resize(cuenta.back());
        }
    }
}

bool IndiceMuros::PuedeHaberMuro(const eng::Vec3& a, const eng::Vec3& b) const {
    if (!construido_ || sin_limite_) return true;
    if (cajas_.empty()) return false;
    const float lx = std::min(a.x, b.x), hx = std::max(a.x, b.x);
    const float lz = std::min(a.z, b.z), hz = std::max(a.z, b.z);
    // These are not clamped, so a segment wholly beside the grid yields an empty range and the
    // answer false: cell 5 of 3 starts the loop past its end.
    const int cx0 = static_cast<int>(std::floor((lx - x0_) / kCelda)), cx1 = static_cast<int>(std::floor((hx - x0_) / kCelda));
    const int cz0 = static_cast<int>(std::floor((lz - z0_) / kCelda)), cz1 = static_cast<int>(std::floor((hz - z0_) / kCelda));
    for (int z = std::max(cz0, 0); z <= std::min(cz1, nz_ - 1); ++z)
        for (int x = std::max(cx0, 0); x <= std::min(cx1, nx_ - 1); ++x) {
            const std::size_t k = static_cast<std::size_t>(z) * nx_ + x;
            for (std::uint32_t j = inicio_[k]; j < inicio_[k + 1]; ++j) {
                const Caja& c = cajas_[celdas_[j]];
                if (!SegmentoEnCaja(a, b, c.lo, c.hi)) continue;
                // In the box's own axes the turned box is a plain one about the origin. This drops
                // segments that cross only the empty corners of its world bounds.
                if (SegmentoEnCaja(c.inversa * (a - c.centro), c.inversa * (b - c.centro), -c.semiejes, c.semiejes))
                    return true;
            }
        }
    return false;
}
