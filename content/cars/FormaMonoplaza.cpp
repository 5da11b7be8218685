#include "content/cars/FormaMonoplaza.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "content/cars/PiezasMalla.h"

namespace content {
namespace {

using eng::Mesh;
using eng::Vec2;
using eng::Vec3;
constexpr float kPi = 3.14159265f;

// A closed piece turned the right way out, with smooth normals over its
// shared vertices (separate vertices keep sharp edges), appended to `destino`.
void Cerrar(Mesh& destino, Mesh& pieza) {
    double volumen = 0;
    for (std::size_t t = 0; t + 2 < pieza.indices.size(); t += 3) {
        const Vec3& a = pieza.positions[pieza.indices[t]];
        const Vec3& b = pieza.positions[pieza.indices[t + 1]];
        const Vec3& c = pieza.positions[pieza.indices[t + 2]];
        volumen += glm::dot(a, glm::cross(b, c));
    }
    if (volumen < 0)
        for (std::size_t t = 0; t + 2 < pieza.indices.size(); t += 3) std::swap(pieza.indices[t + 1], pieza.indices[t + 2]);
    pieza.recalculateNormals();
    AnadirPieza(destino, pieza, eng::Mat4(1));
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

// A round bar from a to b.
void Barra(Mesh& destino, const Vec3& a, const Vec3& b, float radio) {
    const Vec3 d = b - a;
    const float largo = glm::length(d);
    if (largo < 1e-4f) return;
    const eng::Mat4 t = glm::translate(eng::Mat4(1), (a + b) * 0.5f) *
                        glm::mat4_cast(glm::rotation(Vec3(0, 1, 0), d / largo));
    AnadirPieza(destino, *Mesh::cylinder(radio, largo, 6), t);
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
    bool piezas_finas = true;
};

FormaMonoplaza Crear(const MedidasMonoplaza& md, const char* prefijo, int segmentos_rueda, const Detalle& dt) {
    const std::string p = prefijo;
    const float dy = -md.altura_origen;
    const float e = md.eje;
    FormaMonoplaza f;

    // ---- the painted body ----
    f.carroceria = Nueva(p + "_Carroceria");
    // Nose cone, tub and engine cover in one piece, nose to gearbox.
    Lofting(*f.carroceria,
            {{2.62f, 0.05f, 0.25f, 0.31f}, {2.35f, 0.11f, 0.21f, 0.38f}, {1.9f, 0.17f, 0.18f, 0.48f},
             {1.3f, 0.23f, 0.15f, 0.58f},  {0.75f, 0.30f, 0.13f, 0.68f}, {0.25f, 0.34f, 0.12f, 0.71f},
             {-0.3f, 0.34f, 0.12f, 0.73f}, {-0.9f, 0.27f, 0.14f, 0.67f}, {-1.5f, 0.18f, 0.16f, 0.55f},
             {-2.0f, 0.12f, 0.20f, 0.45f}, {-2.32f, 0.08f, 0.24f, 0.37f}},
            dt.cuerpo, 2.6f, dy);
    // Sidepods, falling away towards the rear wheels.
    for (float lado : {-1.0f, 1.0f})
        Lofting(*f.carroceria,
                {{0.58f, 0.21f, 0.19f, 0.47f, lado * 0.58f}, {0.35f, 0.25f, 0.17f, 0.50f, lado * 0.60f},
                 {-0.4f, 0.23f, 0.16f, 0.46f, lado * 0.57f}, {-1.0f, 0.16f, 0.15f, 0.38f, lado * 0.45f},
                 {-1.45f, 0.07f, 0.15f, 0.28f, lado * 0.30f}},
                dt.pontones, 3.0f, dy);
    // The airbox over the driver's head, running into the engine cover.
    Lofting(*f.carroceria,
            {{-0.22f, 0.12f, 0.70f, 0.98f}, {-0.5f, 0.13f, 0.66f, 0.97f}, {-0.95f, 0.09f, 0.6f, 0.84f},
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

    // ---- black: the cockpit opening and the intakes ----
    f.cabina = Nueva(p + "_Cabina");
    Disco(*f.cabina, {0, 0.722f + dy, 0.22f}, {0.2f, 0, 0}, {0, 0, 0.34f});
    for (float lado : {-1.0f, 1.0f})
        Disco(*f.cabina, {lado * 0.58f, 0.33f + dy, 0.585f}, {0.17f, 0, 0}, {0, 0.11f, 0});
    Disco(*f.cabina, {0, 0.86f + dy, -0.215f}, {0.085f, 0, 0}, {0, 0.09f, 0});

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
    return f;
}

}  // namespace

FormaMonoplaza CrearFormaMonoplaza(const MedidasMonoplaza& md, const char* prefijo, int segmentos_rueda) {
    return Crear(md, prefijo, segmentos_rueda, Detalle{});
}

FormaMonoplaza CrearFormaMonoplazaLejana(const MedidasMonoplaza& md, const char* prefijo) {
    return Crear(md, (std::string(prefijo) + "_Lejos").c_str(), 10, Detalle{10, 8, 6, 6, false});
}

}  // namespace content
