#include "engine/physics/GroundGrid.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {
constexpr std::size_t kMaxCells = 1u << 22;
}

GroundGrid::GroundGrid(std::vector<Vec3> triangleVertices) : verts_(std::move(triangleVertices)) {
    verts_.resize(verts_.size() / 3 * 3);
    const std::size_t n = verts_.size() / 3;
    if (n == 0) {
        cellStart_.assign(2, 0);
        return;
    }
    float maxX = verts_[0].x, maxZ = verts_[0].z;
    minX_ = maxX;
    minZ_ = maxZ;
    double extentSum = 0;
    for (std::size_t t = 0; t < n; ++t) {
        const Vec3* v = &verts_[t * 3];
        float lx = std::min({v[0].x, v[1].x, v[2].x}), hx = std::max({v[0].x, v[1].x, v[2].x});
        float lz = std::min({v[0].z, v[1].z, v[2].z}), hz = std::max({v[0].z, v[1].z, v[2].z});
        minX_ = std::min(minX_, lx);
        minZ_ = std::min(minZ_, lz);
        maxX = std::max(maxX, hx);
        maxZ = std::max(maxZ, hz);
        extentSum += std::max(hx - lx, hz - lz);
    }
    // Cells about twice a typical triangle's footprint: a few triangles each.
    cell_ = std::clamp(float(2.0 * extentSum / double(n)), 0.25f, 64.0f);
    const float w = maxX - minX_, d = maxZ - minZ_;
    while ((std::size_t(w / cell_) + 1) * (std::size_t(d / cell_) + 1) > kMaxCells) cell_ *= 1.5f;
    invCell_ = 1.0f / cell_;
    nx_ = int(w * invCell_) + 1;
    nz_ = int(d * invCell_) + 1;

    auto cellRange = [&](std::size_t t, int& x0, int& x1, int& z0, int& z1) {
        const Vec3* v = &verts_[t * 3];
        float lx = std::min({v[0].x, v[1].x, v[2].x}), hx = std::max({v[0].x, v[1].x, v[2].x});
        float lz = std::min({v[0].z, v[1].z, v[2].z}), hz = std::max({v[0].z, v[1].z, v[2].z});
        x0 = std::clamp(int((lx - minX_) * invCell_), 0, nx_ - 1);
        x1 = std::clamp(int((hx - minX_) * invCell_), 0, nx_ - 1);
        z0 = std::clamp(int((lz - minZ_) * invCell_), 0, nz_ - 1);
        z1 = std::clamp(int((hz - minZ_) * invCell_), 0, nz_ - 1);
    };
    std::vector<std::uint32_t> counts(std::size_t(nx_) * nz_ + 1, 0);
    for (std::size_t t = 0; t < n; ++t) {
        int x0, x1, z0, z1;
        cellRange(t, x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) ++counts[std::size_t(z) * nx_ + x];
    }
    cellStart_.assign(counts.size(), 0);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i + 1 < counts.size(); ++i) {
        cellStart_[i] = sum;
        sum += counts[i];
    }
    cellStart_.back() = sum;
    cellTris_.assign(sum, 0);
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    for (std::size_t t = 0; t < n; ++t) {
        int x0, x1, z0, z1;
        cellRange(t, x0, x1, z0, z1);
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) cellTris_[fill[std::size_t(z) * nx_ + x]++] = std::uint32_t(t);
    }
}

std::optional<GroundGrid::Hit> GroundGrid::raycast(const Vec3& origin, const Vec3& dir, float length) const {
    if (cellTris_.empty()) return std::nullopt;
    const Vec3 end = origin + dir * length;
    const float lx = std::min(origin.x, end.x), hx = std::max(origin.x, end.x);
    const float lz = std::min(origin.z, end.z), hz = std::max(origin.z, end.z);
    const int x0 = int(std::floor((lx - minX_) * invCell_)), x1 = int(std::floor((hx - minX_) * invCell_));
    const int z0 = int(std::floor((lz - minZ_) * invCell_)), z1 = int(std::floor((hz - minZ_) * invCell_));
    if (x1 < 0 || z1 < 0 || x0 >= nx_ || z0 >= nz_) return std::nullopt;

    std::optional<Hit> best;
    float bestT = length;
    const int cx0 = std::max(x0, 0), cx1 = std::min(x1, nx_ - 1);
    const int cz0 = std::max(z0, 0), cz1 = std::min(z1, nz_ - 1);
    for (int z = cz0; z <= cz1; ++z) {
        for (int x = cx0; x <= cx1; ++x) {
            const std::size_t cell = std::size_t(z) * nx_ + x;
            for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
                const std::uint32_t t = cellTris_[i];
                const Vec3& a = verts_[t * 3];
                const Vec3 e1 = verts_[t * 3 + 1] - a;
                const Vec3 e2 = verts_[t * 3 + 2] - a;
                // Möller–Trumbore, both faces.
                const Vec3 p = glm::cross(dir, e2);
                const float det = glm::dot(e1, p);
                if (std::fabs(det) < 1e-12f) continue;
                const float inv = 1.0f / det;
                const Vec3 s = origin - a;
                const float u = glm::dot(s, p) * inv;
                if (u < 0 || u > 1) continue;
                const Vec3 q = glm::cross(s, e1);
                const float v = glm::dot(dir, q) * inv;
                if (v < 0 || u + v > 1) continue;
                const float hitT = glm::dot(e2, q) * inv;
                if (hitT < 0 || hitT > bestT) continue;
                Vec3 n = glm::normalize(glm::cross(e1, e2));
                if (glm::dot(n, dir) > 0) n = -n;
                bestT = hitT;
                best = Hit{hitT, n, t};
            }
        }
    }
    return best;
}

}  // namespace eng
