#include "content/cars/FormaMonoplaza.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "content/cars/FormasCabina.h"
#include "content/cars/PiezasMalla.h"

namespace content {
namespace {

using eng::Mesh;
using eng::Vec2;
using eng::Vec3;
constexpr float kPi = 3.14159265f;

// A closed (or nearly closed) piece turned the right way out.
void Orientar(Mesh& pieza) {
    double volumen = 0;
    for (std::size_t t = 0; t + 2 < pieza.indices.size(); t += 3) {
        const Vec3& a = pieza.positions[pieza.indices[t]];
        const Vec3& b = pieza.positions[pieza.indices[t + 1]];
        const Vec3& c = pieza.positions[pieza.indices[t + 2]];
        volumen += glm::dot(a, glm::cross(b, c));
    }
    if (volumen < 0)
        for (std::size_t t = 0; t + 2 < pieza.indices.size(); t += 3) std::swap(pieza.indices[t + 1], pieza.indices[t + 2]);
}

// A closed piece turned the right way out, with smooth normals over its
// shared vertices (separate vertices keep sharp edges), appended to `destino`.
void Cerrar(Mesh& destino, Mesh& pieza) {
    Orientar(pieza);
    pieza.recalculateNormals();
    AnadirPieza(destino, pieza, eng::Mat4(1));
}

// A triangle facing `hacia`.
void Triangulo(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, const Vec3& hacia) {
    if (glm::dot(glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]), hacia) < 0) std::swap(b, c);
    m.indices.insert(m.indices.end(), {a, b, c});
}

// Rings of equal size joined into a tube; u runs round a ring, v from the
// first ring to the last. `tapas` closes both ends with flat caps.
void Tubo(Mesh& destino, const std::vector<std::vector<Vec3>>& anillos, const std::vector<float>& v, bool tapas) {
    Mesh m;
    const int n = static_cast<int>(anillos.front().size());
    for (std::size_t i = 0; i < anillos.size(); ++i)
        for (int k = 0; k <= n; ++k) {
            m.positions.push_back(anillos[i][k % n]);
            m.uvs.emplace_back(static_cast<float>(k) / n, v[i]);
        }
    const auto fila = static_cast<std::uint32_t>(n + 1);
    for (std::uint32_t i = 0; i + 1 < anillos.size(); ++i)
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(n); ++k) {
            const std::uint32_t a = i * fila + k, b = a + 1, c = a + fila, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    if (tapas)
        for (std::size_t extremo : {std::size_t(0), anillos.size() - 1}) {
            Vec3 centro(0);
            for (const Vec3& p : anillos[extremo]) centro += p;
            centro /= static_cast<float>(n);
            const auto c = static_cast<std::uint32_t>(m.positions.size());
            m.positions.push_back(centro);
            m.uvs.emplace_back(0.5f, v[extremo]);
            for (int k = 0; k < n; ++k) {
                m.positions.push_back(anillos[extremo][k]);
                m.uvs.emplace_back(static_cast<float>(k) / n, v[extremo]);
            }
            for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(n); ++k)
                m.indices.insert(m.indices.end(), {c, c + 1 + k, c + 1 + (k + 1) % n});
        }
    Cerrar(destino, m);
}

// A body section across z: half width a, from y0 to y1, centred at x; its
// corners rounded by the exponent (2 an ellipse, larger towards a box).
struct Seccion {
    float z, a, y0, y1, x = 0;
};

std::vector<Vec3> Anillo(const Seccion& s, int puntos, float redondez, float dy) {
    std::vector<Vec3> r;
    auto f = [redondez](float t) { return std::copysign(std::pow(std::fabs(t), 2.0f / redondez), t); };
    for (int k = 0; k < puntos; ++k) {
        const float phi = 2 * kPi * static_cast<float>(k) / puntos;  // 0 at the bottom, pi on top
        const float mitad = (s.y0 + s.y1) * 0.5f, alto = (s.y1 - s.y0) * 0.5f;
        r.emplace_back(s.x + s.a * f(std::sin(phi)), mitad - alto * f(std::cos(phi)) + dy, s.z);
    }
    return r;
}

void Lofting(Mesh& destino, const std::vector<Seccion>& ss, int puntos, float redondez, float dy) {
    std::vector<std::vector<Vec3>> anillos;
    std::vector<float> v;
    const float z0 = ss.front().z, largo = ss.front().z - ss.back().z;
    for (const Seccion& s : ss) {
        anillos.push_back(Anillo(s, puntos, redondez, dy));
        v.push_back((z0 - s.z) / largo);
    }
    Tubo(destino, anillos, v, true);
}

// The nose cone, tub and engine cover in one, nose to gearbox.
constexpr Seccion kCuerpo[] = {
    {2.62f, 0.05f, 0.25f, 0.31f}, {2.35f, 0.11f, 0.21f, 0.38f}, {1.9f, 0.17f, 0.18f, 0.48f}, {1.3f, 0.23f, 0.15f, 0.58f},
    {0.75f, 0.30f, 0.13f, 0.68f}, {0.25f, 0.34f, 0.12f, 0.71f}, {-0.3f, 0.34f, 0.12f, 0.73f}, {-0.9f, 0.27f, 0.14f, 0.67f},
    {-1.5f, 0.18f, 0.16f, 0.55f}, {-2.0f, 0.12f, 0.20f, 0.45f}, {-2.32f, 0.08f, 0.24f, 0.37f}};
constexpr float kRedondezCuerpo = 2.6f;
// The body's cut lies this much inside the opening, so that a fitted
// cockpit's padding covers its edge.
constexpr float kCorteDentro = 0.008f;

// The body's section at z, between the two nearest of kCuerpo.
Seccion CuerpoEn(float z) {
    constexpr int n = sizeof(kCuerpo) / sizeof(kCuerpo[0]);
    int i = 0;
    while (i + 2 < n && z < kCuerpo[i + 1].z) ++i;
    const Seccion &a = kCuerpo[i], &b = kCuerpo[i + 1];
    const float t = std::clamp((a.z - z) / (a.z - b.z), 0.0f, 1.0f);
    return {z, a.a + (b.a - a.a) * t, a.y0 + (b.y0 - a.y0) * t, a.y1 + (b.y1 - a.y1) * t};
}

float AnchoCorte(float z) { return std::max(0.0f, MedioAnchoAberturaCabina(z) - kCorteDentro); }

// The edge of the cut in the body's top, nose side first: the right edge and
// the left, each from the front end's middle to the back end's.
struct Corte {
    std::vector<Vec3> derecha, izquierda;
};

// The body lofted through kCuerpo, more finely across the cockpit, with the
// opening cut out of its top when `abierto`. Each ring runs from the bottom up
// the right side to the cut (or to the top's middle where there is none),
// and from the cut on the left back down to the bottom; texture u goes round
// from the bottom (0.5 along the top), v nose to tail.
Corte CuerpoAbierto(Mesh& destino, int puntos, float dy, bool abierto) {
    using M = MedidasCabina;
    std::vector<float> zs;
    for (const Seccion& s : kCuerpo) zs.push_back(s.z);
    if (abierto) {
        // Closer together towards the opening's ends, where its sides turn fastest.
        constexpr int kTramos = 8;
        const float zc = (M::kFrente + M::kFondo) * 0.5f, az = (M::kFrente - M::kFondo) * 0.5f;
        for (int i = 0; i <= kTramos; ++i) zs.push_back(zc + az * std::cos(kPi * static_cast<float>(i) / kTramos));
    }
    std::sort(zs.begin(), zs.end(), std::greater<float>());
    zs.erase(std::unique(zs.begin(), zs.end(), [](float a, float b) { return a - b < 0.01f; }), zs.end());

    const int lado = puntos / 2;  // segments up each side
    const auto fila = static_cast<std::uint32_t>(2 * (lado + 1));
    auto f = [](float t) { return std::copysign(std::pow(std::fabs(t), 2.0f / kRedondezCuerpo), t); };
    const float largo = zs.front() - zs.back();
    Mesh m;
    std::vector<bool> cerrado;
    Corte corte;
    for (float z : zs) {
        const Seccion s = CuerpoEn(z);
        const float w = abierto ? std::min(AnchoCorte(z), s.a * 0.98f) : 0.0f;
        const float g = w > 0 ? std::asin(std::pow(w / s.a, kRedondezCuerpo / 2)) : 0.0f;
        const float mitad = (s.y0 + s.y1) * 0.5f, alto = (s.y1 - s.y0) * 0.5f;
        for (int k = 0; k < 2 * (lado + 1); ++k) {
            const int j = k <= lado ? k : k - lado - 1;
            const float phi = k <= lado ? (kPi - g) * static_cast<float>(j) / lado
                                        : kPi + g + (kPi - g) * static_cast<float>(j) / lado;
            m.positions.emplace_back(s.a * f(std::sin(phi)), mitad - alto * f(std::cos(phi)) + dy, z);
            m.uvs.emplace_back(phi / (2 * kPi), (zs.front() - z) / largo);
        }
        cerrado.push_back(g == 0);
        const std::size_t base = m.positions.size() - fila;
        const bool en_abertura = z <= M::kFrente + 1e-4f && z >= M::kFondo - 1e-4f;
        if (abierto && en_abertura) {
            corte.derecha.push_back(m.positions[base + lado]);
            corte.izquierda.push_back(m.positions[base + lado + 1]);
        }
    }
    const auto anillos = static_cast<std::uint32_t>(zs.size());
    for (std::uint32_t i = 0; i + 1 < anillos; ++i)
        for (std::uint32_t k = 0; k + 1 < fila; ++k) {
            if (k == static_cast<std::uint32_t>(lado)) continue;  // the top, or the cut
            const std::uint32_t a = i * fila + k, b = a + 1, c = a + fila, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    for (std::uint32_t extremo : {0u, anillos - 1}) {  // flat caps at the nose and the gearbox
        Vec3 centro(0);
        for (std::uint32_t k = 0; k < fila; ++k) centro += m.positions[extremo * fila + k];
        const auto c = static_cast<std::uint32_t>(m.positions.size());
        m.positions.push_back(centro / static_cast<float>(fila));
        m.uvs.emplace_back(0.5f, extremo == 0 ? 0.0f : 1.0f);
        for (std::uint32_t k = 0; k + 1 < fila; ++k)
            if (k != static_cast<std::uint32_t>(lado))
                m.indices.insert(m.indices.end(), {c, extremo * fila + k, extremo * fila + k + 1});
    }
    Orientar(m);
    m.recalculateNormals();
    // One normal either side of the bottom seam, and of the top where it is closed.
    auto unir = [&m](std::uint32_t a, std::uint32_t b) {
        const Vec3 suma = m.normals[a] + m.normals[b];
        if (glm::length(suma) > 0) m.normals[a] = m.normals[b] = glm::normalize(suma);
    };
    for (std::uint32_t i = 0; i < anillos; ++i) {
        unir(i * fila, i * fila + fila - 1);
        if (cerrado[i]) unir(i * fila + lado, i * fila + lado + 1);
    }
    AnadirPieza(destino, m, eng::Mat4(1));
    return corte;
}

// The edge of the cut as one loop, a little above the body.
std::vector<Vec3> ContornoCorte(const Corte& corte, float alzado) {
    std::vector<Vec3> r(corte.derecha.begin(), corte.derecha.end());
    for (std::size_t i = corte.izquierda.size() - 2; i >= 1; --i) r.push_back(corte.izquierda[i]);
    for (Vec3& p : r) p.y += alzado;
    return r;
}

// The tub inside the cut: dark walls from the cut's edge down to the floor,
// facing into the opening, and the floor.
void Tina(Mesh& destino, const Corte& corte, float dy) {
    if (corte.derecha.size() < 3) return;
    const std::vector<Vec3> contorno = ContornoCorte(corte, 0);
    Vec3 centro(0);
    for (const Vec3& p : contorno) centro += p;
    centro /= static_cast<float>(contorno.size());
    const float suelo = kAlturaSueloCabina + dy;
    Mesh m;
    const auto n = static_cast<std::uint32_t>(contorno.size());
    for (const Vec3& p : contorno) {
        m.positions.push_back(p);
        m.positions.emplace_back(p.x, suelo, p.z);
    }
    for (std::uint32_t k = 0; k < n; ++k) {
        const std::uint32_t a = 2 * k, b = a + 1, c = 2 * ((k + 1) % n), d = c + 1;
        const Vec3 hacia = centro - (m.positions[a] + m.positions[c]) * 0.5f;
        const Vec3 dentro(hacia.x, 0, hacia.z);
        Triangulo(m, a, b, c, dentro);
        Triangulo(m, c, b, d, dentro);
    }
    const auto c = static_cast<std::uint32_t>(m.positions.size());
    m.positions.emplace_back(centro.x, suelo, centro.z);
    for (const Vec3& p : contorno) m.positions.emplace_back(p.x, suelo, p.z);
    for (std::uint32_t k = 0; k < n; ++k) Triangulo(m, c, c + 1 + k, c + 1 + (k + 1) % n, Vec3(0, 1, 0));
    m.recalculateNormals();
    m.uvs.assign(m.positions.size(), Vec2(0.5f));
    AnadirPieza(destino, m, eng::Mat4(1));
}

// A round bar along a closed path.
void Aro(Mesh& destino, const std::vector<Vec3>& camino, float radio) {
    constexpr int kPuntos = 6;
    std::vector<std::vector<Vec3>> anillos;
    std::vector<float> v;
    const std::size_t n = camino.size();
    for (std::size_t i = 0; i <= n; ++i) {
        const Vec3& p = camino[i % n];
        const Vec3 t = glm::normalize(camino[(i + 1) % n] - camino[(i + n - 1) % n]);
        const Vec3 u = glm::normalize(glm::cross(t, Vec3(0, 1, 0)));
        const Vec3 w = glm::cross(u, t);
        std::vector<Vec3> r;
        for (int k = 0; k < kPuntos; ++k) {
            const float phi = 2 * kPi * static_cast<float>(k) / kPuntos;
            r.push_back(p + (u * std::cos(phi) + w * std::sin(phi)) * radio);
        }
        anillos.push_back(r);
        v.push_back(static_cast<float>(i) / static_cast<float>(n));
    }
    Tubo(destino, anillos, v, false);
}

// A thin cambered wing element across x from x0 to x1: chord, thickness,
// centre (z, y) and pitch in degrees (positive: leading edge down).
void Ala(Mesh& destino, float x0, float x1, float cuerda, float grosor, float zc, float yc, float cabeceo,
         int kPuntos = 14) {
    const float c = std::cos(cabeceo * eng::kDeg2Rad), s = std::sin(cabeceo * eng::kDeg2Rad);
    std::vector<std::vector<Vec3>> anillos;
    for (float x : {x0, x1}) {
        std::vector<Vec3> r;
        for (int k = 0; k < kPuntos; ++k) {
            const float phi = 2 * kPi * static_cast<float>(k) / kPuntos;
            const float z = 0.5f * cuerda * std::cos(phi);
            const float frente = 0.5f + 0.5f * std::cos(phi);  // thicker towards the leading edge
            const float y = 0.5f * grosor * std::sin(phi) * (0.5f + frente) + 0.06f * cuerda * (1 - std::pow(2 * z / cuerda, 2.0f));
            r.emplace_back(x, yc + y * c - z * s, zc + y * s + z * c);
        }
        anillos.push_back(r);
    }
    Tubo(destino, anillos, {0, 1}, true);
}

void Caja(Mesh& destino, const Vec3& tamano, const Vec3& centro, float cabeceo = 0) {
    BloquePieza(destino, tamano, centro, cabeceo);
}

// A round bar from a to b, open at its ends: they sit inside the body, the
// hubs and the rims.
void Barra(Mesh& destino, const Vec3& a, const Vec3& b, float radio) {
    constexpr int kLados = 5;
    const Vec3 d = b - a;
    const float largo = glm::length(d);
    if (largo < 1e-4f) return;
    const Vec3 eje = d / largo;
    const Vec3 u = glm::normalize(glm::cross(eje, std::fabs(eje.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
    const Vec3 w = glm::cross(eje, u);
    auto lado = [&](int k) {
        const float phi = 2 * kPi * static_cast<float>(k % kLados) / kLados;
        return u * std::cos(phi) + w * std::sin(phi);
    };
    Mesh m;
    for (int k = 0; k < kLados; ++k)
        for (const Vec3& extremo : {a, b}) {
            m.positions.push_back(extremo + lado(k) * radio);
            m.uvs.emplace_back(static_cast<float>(k) / kLados, extremo == a ? 0.0f : 1.0f);
        }
    for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(kLados); ++k) {
        const std::uint32_t a0 = 2 * k, b0 = a0 + 1, a1 = 2 * ((k + 1) % kLados), b1 = a1 + 1;
        const Vec3 fuera = lado(static_cast<int>(k)) + lado(static_cast<int>(k) + 1);
        Triangulo(m, a0, a1, b0, fuera);
        Triangulo(m, a1, b1, b0, fuera);
    }
    m.recalculateNormals();
    AnadirPieza(destino, m, eng::Mat4(1));
}

// A flat ellipse facing along `normal`, seen from both sides.
void Disco(Mesh& destino, const Vec3& centro, const Vec3& eje_u, const Vec3& eje_v) {
    constexpr int kPuntos = 16;
    for (int lado = 0; lado < 2; ++lado) {
        const auto c = static_cast<std::uint32_t>(destino.positions.size());
        const Vec3 n = glm::normalize(glm::cross(eje_u, eje_v)) * (lado ? -1.0f : 1.0f);
        destino.positions.push_back(centro);
        destino.normals.push_back(n);
        destino.uvs.emplace_back(0.5f, 0.5f);
        for (int k = 0; k < kPuntos; ++k) {
            const float phi = 2 * kPi * static_cast<float>(k) / kPuntos;
            destino.positions.push_back(centro + eje_u * std::cos(phi) + eje_v * std::sin(phi));
            destino.normals.push_back(n);
            destino.uvs.emplace_back(0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi));
        }
        for (std::uint32_t k = 0; k < kPuntos; ++k) {
            const std::uint32_t p = c + 1 + k, q = c + 1 + (k + 1) % kPuntos;
            // cross(p - c, q - c) points along +n for the first side
            if (lado == 0) destino.indices.insert(destino.indices.end(), {c, p, q});
            else destino.indices.insert(destino.indices.end(), {c, q, p});
        }
    }
}

// A solid turned about the x axis from a closed profile of (radius, x) points
// with the texture v of each.
void Torno(Mesh& destino, const std::vector<Vec2>& perfil, const std::vector<float>& v, int segmentos) {
    Mesh m;
    const int n = static_cast<int>(perfil.size());
    for (int s = 0; s <= segmentos; ++s) {
        const float th = 2 * kPi * static_cast<float>(s) / segmentos;
        for (int k = 0; k <= n; ++k) {
            const Vec2 p = perfil[k % n];
            m.positions.emplace_back(p.y, p.x * std::cos(th), p.x * std::sin(th));
            m.uvs.emplace_back(static_cast<float>(s) / segmentos * 4, k == n ? v.back() : v[k]);
        }
    }
    const auto fila = static_cast<std::uint32_t>(n + 1);
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segmentos); ++s)
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(n); ++k) {
            const std::uint32_t a = s * fila + k, b = a + 1, c = a + fila, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    Cerrar(destino, m);
}

eng::MeshPtr Nueva(const std::string& nombre) {
    auto m = std::make_shared<Mesh>();
    m->name = nombre;
    return m;
}

// How finely a form is made: round the sections, along the wings, and whether
// the small parts (wishbones, spokes) are there.
struct Detalle {
    int cuerpo = 20, pontones = 14, toma = 12, ala = 14;
    bool piezas_finas = true;  // and the cockpit open, with the driver in it
};

FormaMonoplaza Crear(const MedidasMonoplaza& md, const char* prefijo, int segmentos_rueda, const Detalle& dt) {
    const std::string p = prefijo;
    const float dy = -md.altura_origen;
    const float e = md.eje;
    FormaMonoplaza f;

    // ---- the painted body ----
    f.carroceria = Nueva(p + "_Carroceria");
    const Corte corte = CuerpoAbierto(*f.carroceria, dt.cuerpo, dy, dt.piezas_finas);
    // Sidepods, falling away towards the rear wheels.
    for (float lado : {-1.0f, 1.0f})
        Lofting(*f.carroceria,
                {{0.58f, 0.21f, 0.19f, 0.47f, lado * 0.58f}, {0.35f, 0.25f, 0.17f, 0.50f, lado * 0.60f},
                 {-0.4f, 0.23f, 0.16f, 0.46f, lado * 0.57f}, {-1.0f, 0.16f, 0.15f, 0.38f, lado * 0.45f},
                 {-1.45f, 0.07f, 0.15f, 0.28f, lado * 0.30f}},
                dt.pontones, 3.0f, dy);
    // The airbox right behind the driver's head, running into the engine cover.
    Lofting(*f.carroceria,
            {{-0.08f, 0.12f, 0.70f, 1.0f}, {-0.4f, 0.13f, 0.66f, 0.98f}, {-0.95f, 0.09f, 0.6f, 0.84f},
             {-1.45f, 0.05f, 0.52f, 0.62f}},
            dt.toma, 2.4f, dy);
    // A fin along the engine cover.
    Caja(*f.carroceria, {0.02f, 0.22f, 0.9f}, {0, 0.78f + dy, -1.35f}, -8.0f);

    // ---- carbon: wings, floor, wishbones ----
    f.alerones = Nueva(p + "_Alerones");
    Ala(*f.alerones, -0.95f, 0.95f, 0.52f, 0.035f, e + 0.72f, 0.10f + dy, 3.0f, dt.ala);   // front wing main plane
    for (float lado : {-1.0f, 1.0f}) {
        Ala(*f.alerones, lado * 0.24f, lado * 0.93f, 0.24f, 0.022f, e + 0.56f, 0.165f + dy, 16.0f, dt.ala);  // flaps
        Ala(*f.alerones, lado * 0.30f, lado * 0.93f, 0.16f, 0.018f, e + 0.44f, 0.235f + dy, 30.0f, dt.ala);
        Caja(*f.alerones, {0.025f, 0.27f, 0.62f}, {lado * 0.955f, 0.2f + dy, e + 0.66f});              // endplates
    }
    Ala(*f.alerones, -0.52f, 0.52f, 0.42f, 0.05f, -e - 0.42f, 0.90f + dy, 6.0f, dt.ala);   // rear wing main plane
    Ala(*f.alerones, -0.52f, 0.52f, 0.25f, 0.03f, -e - 0.30f, 1.03f + dy, 24.0f, dt.ala);  // and its flap
    Ala(*f.alerones, -0.45f, 0.45f, 0.22f, 0.03f, -e - 0.35f, 0.45f + dy, 4.0f, dt.ala);   // beam wing
    for (float lado : {-1.0f, 1.0f})
        Caja(*f.alerones, {0.025f, 0.62f, 0.66f}, {lado * 0.535f, 0.77f + dy, -e - 0.37f});  // endplates
    Caja(*f.alerones, {0.05f, 0.42f, 0.12f}, {0, 0.68f + dy, -e - 0.25f});         // pylon
    Caja(*f.alerones, {1.3f, 0.025f, 2.3f}, {0, 0.1f + dy, -0.45f});               // floor
    // Wishbones from the body to the hubs, and the track rods.
    const float cubo = md.via - md.ancho_rueda * 0.5f - 0.02f;
    const float r = md.radio_rueda;
    for (float lado : {-1.0f, 1.0f})
        for (float eje : {e, -e}) {
            if (!dt.piezas_finas) break;
            const float cuerpo = eje > 0 ? 0.14f : 0.15f;
            const float alto = eje > 0 ? 0.44f : 0.46f, bajo = eje > 0 ? 0.24f : 0.22f;
            const Vec3 arriba(lado * cubo, r + 0.09f + dy, eje), abajo(lado * cubo, r - 0.09f + dy, eje);
            for (float dz : {0.28f, -0.28f}) {
                Barra(*f.alerones, Vec3(lado * cuerpo, alto + dy, eje + dz), arriba, 0.016f);
                Barra(*f.alerones, Vec3(lado * (cuerpo + 0.05f), bajo + dy, eje + dz), abajo, 0.016f);
            }
            Barra(*f.alerones, Vec3(lado * cuerpo, (alto + bajo) * 0.5f + dy, eje - 0.08f),
                  Vec3(lado * cubo, r + dy, eje - 0.1f), 0.013f);
        }

    // ---- black: the tub and the driver in it, the intakes ----
    f.cabina = Nueva(p + "_Cabina");
    f.borde = Nueva(p + "_BordeCabina");
    if (dt.piezas_finas) {
        Tina(*f.cabina, corte, dy);
        Aro(*f.borde, ContornoCorte(corte, 0.006f), 0.018f);
        // Shoulders under the helmet and the legs reaching into the footwell, in dark overalls.
        Lofting(*f.cabina, {{0.44f, 0.08f, 0.42f, 0.52f}, {0.36f, 0.17f, 0.36f, 0.60f}, {0.24f, 0.19f, 0.34f, 0.62f},
                            {0.12f, 0.12f, 0.36f, 0.54f}},
                10, 2.4f, dy);
        for (float lado : {-1.0f, 1.0f})
            Lofting(*f.cabina, {{1.05f, 0.045f, 0.33f, 0.42f, lado * 0.07f}, {0.72f, 0.06f, 0.36f, 0.49f, lado * 0.08f},
                                {0.42f, 0.07f, 0.30f, 0.44f, lado * 0.09f}},
                    8, 2.2f, dy);
    } else {
        Disco(*f.cabina, {0, 0.722f + dy, 0.22f}, {0.2f, 0, 0}, {0, 0, 0.34f});
    }
    for (float lado : {-1.0f, 1.0f})
        Disco(*f.cabina, {lado * 0.58f, 0.33f + dy, 0.585f}, {0.17f, 0, 0}, {0, 0.11f, 0});
    Disco(*f.cabina, {0, 0.88f + dy, -0.075f}, {0.085f, 0, 0}, {0, 0.09f, 0});

    // ---- a wheel ----
    const float R = md.radio_rueda, h = md.ancho_rueda * 0.5f, llanta = R * 0.64f;
    f.neumatico = Nueva(p + "_Rueda");
    Torno(*f.neumatico,
          {{llanta, h}, {R * 0.76f, h + 0.006f}, {R * 0.88f, h}, {R * 0.96f, h - 0.022f}, {R, h - 0.06f},
           {R, -h + 0.06f}, {R * 0.96f, -h + 0.022f}, {R * 0.88f, -h}, {R * 0.76f, -h - 0.006f}, {llanta, -h}},
          {0.0f, 0.1f, 0.17f, 0.22f, 0.25f, 0.75f, 0.78f, 0.83f, 0.9f, 1.0f}, segmentos_rueda);
    f.llanta = Nueva(p + "_Llanta");
    const float hl = h - 0.01f;
    Torno(*f.llanta,
          {{0.001f, hl - 0.05f}, {llanta * 0.3f, hl - 0.06f}, {llanta * 0.8f, hl - 0.07f}, {llanta * 0.96f, hl - 0.01f},
           {llanta * 1.02f, hl}, {llanta * 1.02f, -hl}, {llanta * 0.96f, -hl + 0.01f}, {llanta * 0.8f, -hl + 0.07f},
           {llanta * 0.3f, -hl + 0.06f}, {0.001f, -hl + 0.05f}},
          {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f}, segmentos_rueda * 2 / 3);
    for (int k = 0; k < 5 && dt.piezas_finas; ++k) {  // spokes on both faces
        const float th = 2 * kPi * static_cast<float>(k) / 5;
        const Vec3 dir(0, std::cos(th), std::sin(th));
        for (float lado : {-1.0f, 1.0f})
            Barra(*f.llanta, Vec3(lado * (hl - 0.045f), 0, 0) + dir * 0.03f,
                  Vec3(lado * (hl - 0.02f), 0, 0) + dir * (llanta * 0.95f), 0.012f);
    }
    f.rueda = UnirPiezas(p + "_RuedaEntera", {f.neumatico, f.llanta});
    const std::size_t del_neumatico = f.neumatico->uvs.size();
    for (std::size_t i = 0; i < f.rueda->uvs.size(); ++i) {
        float& v = f.rueda->uvs[i].y;
        v = i < del_neumatico ? v * MapaRueda::kFinNeumatico
                              : MapaRueda::kInicioLlanta + std::clamp(v, 0.0f, 1.0f) * (1 - MapaRueda::kInicioLlanta);
    }
    return f;
}

}  // namespace

FormaMonoplaza CrearFormaMonoplaza(const MedidasMonoplaza& md, const char* prefijo, int segmentos_rueda) {
    return Crear(md, prefijo, segmentos_rueda, Detalle{});
}

float AlturaCarroceria(float x, float z) {
    const Seccion s = CuerpoEn(z);
    const float q = std::min(std::fabs(x) / s.a, 1.0f);
    const float alto = std::pow(std::max(0.0f, 1 - std::pow(q, kRedondezCuerpo)), 1 / kRedondezCuerpo);
    return (s.y0 + s.y1) * 0.5f + (s.y1 - s.y0) * 0.5f * alto;
}

FormaMonoplaza CrearFormaMonoplazaLejana(const MedidasMonoplaza& md, const char* prefijo) {
    return Crear(md, (std::string(prefijo) + "_Lejos").c_str(), 10, Detalle{10, 8, 6, 6, false});
}

}  // namespace content
