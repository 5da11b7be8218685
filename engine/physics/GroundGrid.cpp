#include "engine/physics/GroundGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng {

namespace {

constexpr std::size_t kMaxCells = 1u << 22;

// A triangle on the ground plane, read once for every cell size tried: its
// vertices' x and z, its edges v[e] → v[e + 1] and its bounds.
struct Footprint {
    float x[3], z[3];
    float dx[3], dz[3];
    float lx, hx, lz, hz;
};

Footprint footprintOf(const Vec3* v) {
    Footprint f;
    for (int e = 0; e < 3; ++e) {
        const Vec3& p = v[e];
        const Vec3& q = v[(e + 1) % 3];
        f.x[e] = p.x;
        f.z[e] = p.z;
        f.dx[e] = q.x - p.x;
        f.dz[e] = q.z - p.z;
    }
    f.lx = std::min({v[0].x, v[1].x, v[2].x});
    f.hx = std::max({v[0].x, v[1].x, v[2].x});
    f.lz = std::min({v[0].z, v[1].z, v[2].z});
    f.hz = std::max({v[0].z, v[1].z, v[2].z});
    return f;
}

// The cells of one cell size that the triangles meet, as runs along a row
// (first and last cell), triangle by triangle: triangle t's runs are
// runs[end[t - 1] .. end[t]).
struct CellList {
    struct Run {
        std::uint32_t first, last;
    };
    std::unique_ptr<Run[]> runs;  // left uninitialised: only [0, size) is read
    std::size_t size = 0, capacity = 0;
    std::size_t entries = 0;  // cells in all runs
    std::vector<std::uint32_t> end;

    void reserve(std::size_t n) {
        if (n <= capacity) return;
        capacity = std::max(n, capacity * 2);
        std::unique_ptr<Run[]> grown(new Run[capacity]);
        std::copy(runs.get(), runs.get() + size, grown.get());
        runs = std::move(grown);
    }
};

// A cell index clamped to 0 .. last.
inline int clampCell(int i, int last) { return i < 0 ? 0 : (i > last ? last : i); }

struct Layout {
    float minX, minZ, cell, invCell;
    int nx, nz;
};

// Lists the cells every triangle's footprint on the ground plane meets: row by
// row, the footprint's x extent within the row's band (its vertices in the band
// and its edges cut at the band's edges), with a margin so that rounding never
// drops a triangle from a cell it touches. onRun(first, last) is told each
// row's run of cells. Gives up, answering false, once the runs hold more than
// maxEntries cells.
template <class F>
bool listCells(const std::vector<Footprint>& tris, const Layout& g, std::size_t maxEntries, CellList& out,
               F&& onRun) {
    const float margin = g.cell * 1e-3f;
    out.size = 0;
    out.entries = 0;
    out.end.resize(tris.size());
    for (std::size_t t = 0; t < tris.size(); ++t) {
        const Footprint& f = tris[t];
        const int z0 = clampCell(int((f.lz - g.minZ) * g.invCell), g.nz - 1);
        const int z1 = clampCell(int((f.hz - g.minZ) * g.invCell), g.nz - 1);
        for (int z = z0; z <= z1; ++z) {
            const float bandLo = g.minZ + float(z) * g.cell - margin, bandHi = bandLo + g.cell + 2 * margin;
            float lx = f.lx, hx = f.hx;
            // With every vertex in the band no edge crosses its edges: the
            // extent is the triangle's own.
            if (!(f.lz >= bandLo && f.hz <= bandHi)) {
                lx = std::numeric_limits<float>::max();
                hx = -lx;
                for (int e = 0; e < 3; ++e) {
                    const float pz = f.z[e], qz = f.z[(e + 1) % 3];
                    if (pz >= bandLo && pz <= bandHi) {
                        lx = f.x[e] < lx ? f.x[e] : lx;
                        hx = f.x[e] > hx ? f.x[e] : hx;
                    }
                    for (float cut : {bandLo, bandHi}) {
                        if ((pz - cut) * (qz - cut) < 0) {
                            const float x = f.x[e] + f.dx[e] * (cut - pz) / f.dz[e];
                            lx = x < lx ? x : lx;
                            hx = x > hx ? x : hx;
                        }
                    }
                }
                if (lx > hx) continue;
            }
            const int x0 = clampCell(int((lx - margin - g.minX) * g.invCell), g.nx - 1);
            const int x1 = clampCell(int((hx + margin - g.minX) * g.invCell), g.nx - 1);
            const std::uint32_t row = std::uint32_t(z) * std::uint32_t(g.nx);
            const CellList::Run run{row + std::uint32_t(x0), row + std::uint32_t(x1)};
            if (out.size == out.capacity) out.reserve(out.size + 1);
            out.runs[out.size++] = run;
            out.entries += std::size_t(x1 - x0 + 1);
            onRun(run.first, run.last);
        }
        out.end[t] = std::uint32_t(out.size);
        if (out.entries > maxEntries) return false;
    }
    return true;
}

}  // namespace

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

GroundGrid::GroundGrid(std::vector<Vec3> triangleVertices) : GroundGrid(std::move(triangleVertices), {}) {}

GroundGrid::GroundGrid(std::vector<Vec3> triangleVertices, const std::vector<std::uint8_t>& sources)
    : verts_(std::move(triangleVertices)) {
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
        prepared.back().source = t < sources.size() ? sources[t] : 0;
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

    std::vector<Footprint> footprints(n);
    for (std::size_t t = 0; t < n; ++t) footprints[t] = footprintOf(&verts_[t * 3]);
    verts_ = {};

    // The cell size that leaves the fewest triangles in a cell a ray falls in,
    // within a memory bound: track meshes are long thin strips, often at an
    // angle, so a cell as large as a typical triangle would hold dozens.
    const std::size_t maxEntries = 48 * n + 4096;
    float bestCell = 0, bestCost = 0;
    int worse = 0;
    CellList trial, best;
    trial.reserve(n * 8);
    best.reserve(n * 8);
    std::vector<std::uint64_t> occupiedBits;  // one bit per cell
    for (float c = 64.0f; c >= 0.25f; c /= 1.5f) {
        if ((std::size_t(w / c) + 1) * (std::size_t(d / c) + 1) > kMaxCells) break;
        setCell(c, w, d);
        occupiedBits.assign((std::size_t(nx_) * nz_ + 63) / 64, 0);
        const Layout layout{minX_, minZ_, cell_, invCell_, nx_, nz_};
        const bool fits = listCells(footprints, layout, maxEntries, trial, [&](std::uint32_t first, std::uint32_t last) {
            const std::uint64_t from = ~0ull << (first & 63), to = ~0ull >> (63 - (last & 63));
            std::uint64_t* word = occupiedBits.data() + (first >> 6);
            std::uint64_t* lastWord = occupiedBits.data() + (last >> 6);
            if (word == lastWord) {
                *word |= from & to;
                return;
            }
            *word++ |= from;
            while (word != lastWord) *word++ = ~0ull;
            *word |= to;
        });
        if (!fits) break;
        std::size_t occupied = 0;
        for (std::uint64_t bits : occupiedBits) occupied += std::size_t(std::popcount(bits));
        const float cost = float(trial.entries) / float(std::max<std::size_t>(occupied, 1));
        if (bestCell == 0 || cost < bestCost * 0.97f) {
            bestCell = c;
            bestCost = cost;
            worse = 0;
            std::swap(trial, best);
        } else if (++worse == 2) {
            break;  // finer cells no longer thin the lists out
        }
    }
    occupiedBits = {};
    if (bestCell == 0) {  // even the coarsest grid is too fine for the memory bound
        bestCell = 64.0f;
        while ((std::size_t(w / bestCell) + 1) * (std::size_t(d / bestCell) + 1) > kMaxCells) bestCell *= 1.5f;
        setCell(bestCell, w, d);
        listCells(footprints, Layout{minX_, minZ_, cell_, invCell_, nx_, nz_}, std::numeric_limits<std::size_t>::max(),
                  best, [](std::uint32_t, std::uint32_t) {});
    }
    setCell(bestCell, w, d);

    // Each cell's triangles lie together, in triangle order: a ray reads one run
    // of memory. The counts summed up to each cell's end, then the triangles
    // placed from the last back, leave every cell's start behind.
    const std::size_t cells = std::size_t(nx_) * nz_;
    cellStart_.assign(cells + 1, 0);
    for (std::size_t r = 0; r < best.size; ++r)
        for (std::uint32_t cell = best.runs[r].first; cell <= best.runs[r].last; ++cell) ++cellStart_[cell];
    for (std::size_t i = 1; i < cells; ++i) cellStart_[i] += cellStart_[i - 1];
    cellStart_[cells] = std::uint32_t(best.entries);
    cellTris_.resize(best.entries);
    for (std::size_t t = n; t-- > 0;) {
        const std::uint32_t first = t == 0 ? 0 : best.end[t - 1];
        for (std::uint32_t r = best.end[t]; r-- > first;)
            for (std::uint32_t cell = best.runs[r].last + 1; cell-- > best.runs[r].first;)
                cellTris_[--cellStart_[cell]] = prepared[t];
    }
    if (!sources.empty()) makeBlocks(std::move(prepared));
}

void GroundGrid::makeBlocks(std::vector<Prepared> prepared) {
    const std::size_t cells = cellStart_.size() - 1;
    cellBlockStart_.assign(cells + 1, 0);
    blocks_.clear();
    blocks_.reserve(cellTris_.size() / 3 + cells / 8);
    for (std::size_t cell = 0; cell < cells; ++cell) {
        cellBlockStart_[cell] = std::uint32_t(blocks_.size());
        for (std::uint8_t k = 0; k < 3; ++k) {
            int lane = 4;
            for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) {
                const Prepared& p = cellTris_[i];
                if (p.k != k) continue;
                if (lane == 4) {
                    Block b{};
                    b.k = k;
                    for (int l = 0; l < 4; ++l) {
                        b.nd[l] = std::numeric_limits<float>::quiet_NaN();
                        b.triangle[l] = p.index;
                    }
                    blocks_.push_back(b);
                    lane = 0;
                }
                Block& b = blocks_.back();
                b.nd[lane] = p.nd;
                b.nu[lane] = p.nu;
                b.nv[lane] = p.nv;
                b.bu[lane] = p.bu;
                b.bv[lane] = p.bv;
                b.bd[lane] = p.bd;
                b.cu[lane] = p.cu;
                b.cv[lane] = p.cv;
                b.cd[lane] = p.cd;
                b.triangle[lane] = p.index;
                ++lane;
            }
        }
    }
    cellBlockStart_[cells] = std::uint32_t(blocks_.size());
    byIndex_ = std::move(prepared);
    cellTris_ = {};
    cellStart_ = {};
}

void GroundGrid::setCell(float cell, float width, float depth) {
    cell_ = cell;
    invCell_ = 1.0f / cell_;
    nx_ = int(width * invCell_) + 1;
    nz_ = int(depth * invCell_) + 1;
}

bool GroundGrid::cellsUnder(const Vec3& origin, const Vec3& end, CellRange& r) const {
    const float lx = std::min(origin.x, end.x), hx = std::max(origin.x, end.x);
    const float lz = std::min(origin.z, end.z), hz = std::max(origin.z, end.z);
    if (hx < minX_ || hz < minZ_ || lx > maxX_ || lz > maxZ_) return false;
    // Inside the bounds the offsets are never below -1 cell, so truncation
    // clamped to the grid picks the same cells as rounding down would.
    r.x0 = std::clamp(int((lx - minX_) * invCell_), 0, nx_ - 1);
    r.x1 = std::clamp(int((hx - minX_) * invCell_), 0, nx_ - 1);
    r.z0 = std::clamp(int((lz - minZ_) * invCell_), 0, nz_ - 1);
    r.z1 = std::clamp(int((hz - minZ_) * invCell_), 0, nz_ - 1);
    return true;
}

std::optional<GroundGrid::Hit> GroundGrid::raycast(const Vec3& origin, const Vec3& dir, float length) const {
    if (cellTris_.empty()) return std::nullopt;
    CellRange cells;
    if (!cellsUnder(origin, origin + dir * length, cells)) return std::nullopt;
    const int cx0 = cells.x0, cx1 = cells.x1, cz0 = cells.z0, cz1 = cells.z1;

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

namespace {
using Lanes = float __attribute__((vector_size(16)));
using LaneMask = int __attribute__((vector_size(16)));
inline Lanes load(const float* p) {
    Lanes v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}
// Bit l set where lane l of m is set.
inline unsigned laneBits(LaneMask m) {
#if defined(__SSE2__)
    return unsigned(_mm_movemask_ps(_mm_castsi128_ps(__m128i(m))));
#else
    return unsigned(m[0] & 1) | unsigned(m[1] & 2) | unsigned(m[2] & 4) | unsigned(m[3] & 8);
#endif
}
}  // namespace

std::optional<GroundGrid::Hit> GroundGrid::raycast(const Vec3& origin, const Vec3& dir, float length,
                                                   std::uint64_t sources) const {
    if (blocks_.empty()) return std::nullopt;
    CellRange cells;
    if (!cellsUnder(origin, origin + dir * length, cells)) return std::nullopt;
    const int cx0 = cells.x0, cx1 = cells.x1, cz0 = cells.z0, cz1 = cells.z1;

    // Each lane works out what the one-by-one test does for its triangle, in
    // the same order of operations, so every distance and every decision is
    // the same; the nearest hit then no longer depends on the order the
    // triangles are read in, save for ties, which are reported.
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {dir.x, dir.y, dir.z};
    // The ray's coordinates along each choice of main axis k, then u and v.
    struct Axes {
        Lanes ok, ou, ov, dk, du, dv;
    } axes[3];
    for (int k = 0; k < 3; ++k) {
        const int u = (k + 1) % 3, v = (k + 2) % 3;
        axes[k] = Axes{o[k] + Lanes{}, o[u] + Lanes{}, o[v] + Lanes{}, d[k] + Lanes{}, d[u] + Lanes{}, d[v] + Lanes{}};
    }
    float bestT = length;
    const Prepared* bestTri = nullptr;
    bool tie = false;
    const Lanes zero = {0, 0, 0, 0}, one = {1, 1, 1, 1};
    for (int z = cz0; z <= cz1; ++z) {
        for (int x = cx0; x <= cx1; ++x) {
            const std::size_t cell = std::size_t(z) * nx_ + x;
            for (std::uint32_t i = cellBlockStart_[cell]; i < cellBlockStart_[cell + 1]; ++i) {
                const Block& b = blocks_[i];
                const Axes& a = axes[b.k];
                const Lanes nu = load(b.nu), nv = load(b.nv);
                const Lanes hitT = (load(b.nd) - a.ok - nu * a.ou - nv * a.ov) / (a.dk + nu * a.du + nv * a.dv);
                const Lanes hu = a.ou + hitT * a.du;
                const Lanes hv = a.ov + hitT * a.dv;
                const Lanes beta = load(b.bu) * hu + load(b.bv) * hv + load(b.bd);
                const Lanes gamma = load(b.cu) * hu + load(b.cv) * hv + load(b.cd);
                const LaneMask inside = (hitT >= zero) & (hitT <= bestT) & (beta >= zero) & (gamma >= zero) &
                                        (beta + gamma <= one);
                const unsigned lanes = laneBits(inside);
                if (lanes == 0) continue;
                for (int l = 0; l < 4; ++l) {
                    if (!((lanes >> l) & 1u)) continue;
                    const Prepared& p = byIndex_[b.triangle[l]];
                    if (!((sources >> p.source) & 1u) || !(hitT[l] <= bestT)) continue;
                    if (!bestTri || hitT[l] < bestT)
                        tie = false;
                    else if (bestTri != &p && (bestTri->source != p.source || bestTri->normal != p.normal))
                        tie = true;
                    bestT = hitT[l];
                    bestTri = &p;
                }
            }
        }
    }
    if (!bestTri) return std::nullopt;
    Vec3 nrm = bestTri->normal;
    if (glm::dot(nrm, dir) > 0) nrm = -nrm;
    return Hit{bestT, nrm, bestTri->index, bestTri->source, tie};
}

}  // namespace eng
