#include "engine/physics/GroundGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {
constexpr std::size_t kMaxCells = 1u << 22;
}

GroundGrid::Prepared GroundGrid::prepare(const Vec3& a, const Vec3& b, const Vec3& c) {
    Prepared t{};
    const Vec3 e1 = b - a, e2 = c - a;
    const Vec3 n = glm::cross(e1, e2);
    const Vec3 an = glm::abs(n);
    const int k = an.x >= an.y ? (an.x >= an.z ? 0 : 2) : (an.y >= an.z ? 1 : 2);
    const int u = (k + 1) % 3, v = (k + 2) % 3;
    t.k = std::uint8_t(k);
    t.u = std::uint8_t(u);
    t.v = std::uint8_t(v);
    const float det = e1[u] * e2[v] - e1[v] * e2[u];
    if (an[k] < 1e-12f || std::fabs(det) < 1e-12f) {
        t.nd = std::numeric_limits<float>::quiet_NaN();  // never hit
        return t;
    }
    t.nu = n[u] / n[k];
    t.nv = n[v] / n[k];
    t.nd = glm::dot(n, a) / n[k];
    // a + β·e1 + γ·e2 = p in the (u, v) plane.
    t.bu = e2[v] / det;
    t.bv = -e2[u] / det;
    t.bd = (a[v] * e2[u] - a[u] * e2[v]) / det;
    t.cu = -e1[v] / det;
    t.cv = e1[u] / det;
    t.cd = (a[u] * e1[v] - a[v] * e1[u]) / det;
    Vec3 nrm;
    nrm[k] = 1;
    nrm[u] = t.nu;
    nrm[v] = t.nv;
    t.normal = glm::normalize(nrm);
    return t;
}

GroundGrid::GroundGrid(std::vector<Vec3> triangleVertices) : verts_(std::move(triangleVertices)) {
    verts_.resize(verts_.size() / 3 * 3);
    const std::size_t n = verts_.size() / 3;
    if (n == 0) {
        cellStart_.assign(2, 0);
        return;
    }
    std::vector<Prepared> prepared;
    prepared.reserve(n);
    for (std::size_t t = 0; t < n; ++t) {
        prepared.push_back(prepare(verts_[t * 3], verts_[t * 3 + 1], verts_[t * 3 + 2]));
        prepared.back().index = std::uint32_t(t);
    }
    triangles_ = n;
    float maxX = verts_[0].x, maxZ = verts_[0].z;
    minX_ = maxX;
    minZ_ = maxZ;
    for (const Vec3& v : verts_) {
        minX_ = std::min(minX_, v.x);
        minZ_ = std::min(minZ_, v.z);
        maxX = std::max(maxX, v.x);
        maxZ = std::max(maxZ, v.z);
    }
    maxX_ = maxX;
    maxZ_ = maxZ;
    const float w = maxX - minX_, d = maxZ - minZ_;

    // The cell size that leaves the fewest triangles in a cell a ray falls in,
    // within a memory bound: track meshes are long thin strips, often at an
    // angle, so a cell as large as a typical triangle would hold dozens.
    const std::size_t maxEntries = 48 * n + 4096;
    float bestCell = 0, bestCost = 0;
    int worse = 0;
    std::vector<std::uint32_t> counts;
    for (float c = 64.0f; c >= 0.25f; c /= 1.5f) {
        if ((std::size_t(w / c) + 1) * (std::size_t(d / c) + 1) > kMaxCells) break;
        setCell(c, w, d);
        const std::size_t entries = countEntries(counts);
        if (entries > maxEntries) break;
        std::size_t occupied = 0;
        for (std::uint32_t k : counts) occupied += k != 0;
        const float cost = float(entries) / float(std::max<std::size_t>(occupied, 1));
        if (bestCell == 0 || cost < bestCost * 0.97f) {
            bestCell = c;
            bestCost = cost;
            worse = 0;
        } else if (++worse == 2) {
            break;  // finer cells no longer thin the lists out
        }
    }
    if (bestCell == 0) {  // even the coarsest grid is too fine for the memory bound
        bestCell = 64.0f;
        while ((std::size_t(w / bestCell) + 1) * (std::size_t(d / bestCell) + 1) > kMaxCells) bestCell *= 1.5f;
    }
    setCell(bestCell, w, d);
    countEntries(counts);

    cellStart_.assign(counts.size() + 1, 0);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        cellStart_[i] = sum;
        sum += counts[i];
    }
    cellStart_.back() = sum;
    // Each cell's triangles lie together: a ray reads one run of memory.
    cellTris_.resize(sum);
    std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end() - 1);
    forEachCell([&](std::size_t t, std::size_t cell) { cellTris_[fill[cell]++] = prepared[t]; });
    verts_ = {};
}

void GroundGrid::setCell(float cell, float width, float depth) {
    cell_ = cell;
    invCell_ = 1.0f / cell_;
    nx_ = int(width * invCell_) + 1;
    nz_ = int(depth * invCell_) + 1;
}

// Calls f(triangle, cell) for every cell the triangle's footprint on the
// ground plane meets: row by row, the footprint's x extent within the row's
// band (its vertices in the band and its edges cut at the band's edges), with
// a margin so that rounding never drops a triangle from a cell it touches.
template <class F>
void GroundGrid::forEachCell(F&& f) const {
    const std::size_t n = verts_.size() / 3;
    const float margin = cell_ * 1e-3f;
    for (std::size_t t = 0; t < n; ++t) {
        const Vec3* v = &verts_[t * 3];
        const float lz = std::min({v[0].z, v[1].z, v[2].z}), hz = std::max({v[0].z, v[1].z, v[2].z});
        const int z0 = std::clamp(int((lz - minZ_) * invCell_), 0, nz_ - 1);
        const int z1 = std::clamp(int((hz - minZ_) * invCell_), 0, nz_ - 1);
        for (int z = z0; z <= z1; ++z) {
            const float bandLo = minZ_ + float(z) * cell_ - margin, bandHi = bandLo + cell_ + 2 * margin;
            float lx = std::numeric_limits<float>::max(), hx = -lx;
            auto take = [&](float x) {
                lx = std::min(lx, x);
                hx = std::max(hx, x);
            };
            for (int e = 0; e < 3; ++e) {
                const Vec3& p = v[e];
                const Vec3& q = v[(e + 1) % 3];
                if (p.z >= bandLo && p.z <= bandHi) take(p.x);
                for (float cut : {bandLo, bandHi})
                    if ((p.z - cut) * (q.z - cut) < 0) take(p.x + (q.x - p.x) * (cut - p.z) / (q.z - p.z));
            }
            if (lx > hx) continue;
            const int x0 = std::clamp(int((lx - margin - minX_) * invCell_), 0, nx_ - 1);
            const int x1 = std::clamp(int((hx + margin - minX_) * invCell_), 0, nx_ - 1);
            for (int x = x0; x <= x1; ++x) f(t, std::size_t(z) * nx_ + x);
        }
    }
}

std::size_t GroundGrid::countEntries(std::vector<std::uint32_t>& counts) const {
    counts.assign(std::size_t(nx_) * nz_, 0);
    std::size_t entries = 0;
    forEachCell([&](std::size_t, std::size_t cell) {
        ++counts[cell];
        ++entries;
    });
    return entries;
}

std::optional<GroundGrid::Hit> GroundGrid::raycast(const Vec3& origin, const Vec3& dir, float length) const {
    if (cellTris_.empty()) return std::nullopt;
    const Vec3 end = origin + dir * length;
    const float lx = std::min(origin.x, end.x), hx = std::max(origin.x, end.x);
    const float lz = std::min(origin.z, end.z), hz = std::max(origin.z, end.z);
    if (hx < minX_ || hz < minZ_ || lx > maxX_ || lz > maxZ_) return std::nullopt;
    // Inside the bounds the offsets are never below -1 cell, so truncation
    // clamped to the grid picks the same cells as rounding down would.
    const int cx0 = std::clamp(int((lx - minX_) * invCell_), 0, nx_ - 1);
    const int cx1 = std::clamp(int((hx - minX_) * invCell_), 0, nx_ - 1);
    const int cz0 = std::clamp(int((lz - minZ_) * invCell_), 0, nz_ - 1);
    const int cz1 = std::clamp(int((hz - minZ_) * invCell_), 0, nz_ - 1);

    // Every triangle of the cells is tested without early exits: the tests are
    // short and a wrong branch guess costs more than finishing them.
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    float bestT = length;
    const Prepared* bestTri = nullptr;
    for (int z = cz0; z <= cz1; ++z) {
        for (int x = cx0; x <= cx1; ++x) {
            const std::size_t cell = std::size_t(z) * nx_ + x;
            for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
                const Prepared& p = cellTris_[i];
                float hitT, hu, hv;
                if (p.k == 1) {  // ground: y is the plane's main axis, u = z, v = x
                    hitT = (p.nd - o[1] - p.nu * o[2] - p.nv * o[0]) / (d[1] + p.nu * d[2] + p.nv * d[0]);
                    hu = o[2] + hitT * d[2];
                    hv = o[0] + hitT * d[0];
                } else {
                    hitT = (p.nd - o[p.k] - p.nu * o[p.u] - p.nv * o[p.v]) / (d[p.k] + p.nu * d[p.u] + p.nv * d[p.v]);
                    hu = o[p.u] + hitT * d[p.u];
                    hv = o[p.v] + hitT * d[p.v];
                }
                const float beta = p.bu * hu + p.bv * hv + p.bd;
                const float gamma = p.cu * hu + p.cv * hv + p.cd;
                const bool inside = (hitT >= 0) & (hitT <= bestT) & (beta >= 0) & (gamma >= 0) & (beta + gamma <= 1);
                if (inside) {
                    bestT = hitT;
                    bestTri = &p;
                }
            }
        }
    }
    if (!bestTri) return std::nullopt;
    Vec3 nrm = bestTri->normal;
    if (glm::dot(nrm, dir) > 0) nrm = -nrm;
    return Hit{bestT, nrm, bestTri->index};
}

}  // namespace eng
