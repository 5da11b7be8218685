#include "content/cars/FormasCabina.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "content/cars/FormaMonoplaza.h"
#include "content/cars/PiezasMalla.h"
#include "content/cars/TexturasCabina.h"

namespace content {
namespace {

using eng::Mesh;
using eng::Vec2;
using eng::Vec3;
using Anillos = std::vector<std::vector<Vec3>>;
constexpr float kPi = 3.14159265f;
constexpr float kTelaCarbono = 1 / 0.03f;  // one carbon tile every 3 cm

float Suave(float a, float b, float x) {
    const float t = std::clamp((x - a) / (b - a), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// sin and cos bent towards a square (exponent 2: a circle).
Vec2 Superelipse(float phi, float exponente) {
    auto f = [exponente](float t) { return std::copysign(std::pow(std::fabs(t), 2.0f / exponente), t); };
    return {f(std::sin(phi)), f(std::cos(phi))};
}

// ---- surfaces from rings of points ----

struct MapaUV {
    Vec2 origen{0, 0};
    Vec2 escala{1, 1};
    bool metros = false;  // texture coordinates in metres times the scale, else fractions of the surface
};

Vec3 Centro(const std::vector<Vec3>& anillo) {
    Vec3 c(0);
    for (const Vec3& p : anillo) c += p;
    return c / static_cast<float>(anillo.size());
}

// Rings joined in order into a surface, each ring round (`anillo_cerrado`) or
// an open strip, the last ring joined back to the first (`camino_cerrado`),
// the two end rings closed by flat caps (`tapas`). Faces turn away from
// their ring's middle, or towards `hacia` when it is given; normals are smooth
// over the surface and sharp at the caps.
void Red(Mesh& destino, Anillos anillos, bool anillo_cerrado, bool camino_cerrado, bool tapas, const MapaUV& uv,
         const Vec3& hacia = Vec3(0)) {
    if (anillos.size() < 2 || anillos.front().size() < 2) return;
    std::vector<Vec3> centros;
    for (const auto& a : anillos) centros.push_back(Centro(a));
    if (camino_cerrado) {
        anillos.push_back(anillos.front());
        centros.push_back(centros.front());
    }
    const auto n = static_cast<std::uint32_t>(anillos.front().size());
    const std::uint32_t ancho = anillo_cerrado ? n + 1 : n;  // the seam is doubled for the texture
    const auto filas = static_cast<std::uint32_t>(anillos.size());

    Mesh m;
    std::vector<float> largo_camino(filas, 0.0f);
    for (std::uint32_t i = 1; i < filas; ++i)
        largo_camino[i] = largo_camino[i - 1] + glm::length(centros[i] - centros[i - 1]);
    for (std::uint32_t i = 0; i < filas; ++i) {
        std::vector<float> l(ancho, 0.0f);
        for (std::uint32_t k = 1; k < ancho; ++k)
            l[k] = l[k - 1] + glm::length(anillos[i][k % n] - anillos[i][k - 1]);
        for (std::uint32_t k = 0; k < ancho; ++k) {
            m.positions.push_back(anillos[i][k % n]);
            const Vec2 t = uv.metros ? Vec2(l[k], largo_camino[i])
                                     : Vec2(l[k] / std::max(l.back(), 1e-6f),
                                            largo_camino[i] / std::max(largo_camino.back(), 1e-6f));
            m.uvs.push_back(uv.origen + t * uv.escala);
        }
    }
    double lado = 0;
    for (std::uint32_t i = 0; i + 1 < filas; ++i)
        for (std::uint32_t k = 0; k + 1 < ancho; ++k) {
            const std::uint32_t a = i * ancho + k, b = a + 1, c = a + ancho, d = c + 1;
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
            const Vec3 normal = glm::cross(m.positions[c] - m.positions[a], m.positions[b] - m.positions[a]);
            const Vec3 fuera = glm::length(hacia) > 0 ? hacia : (m.positions[a] + m.positions[d]) * 0.5f - centros[i];
            lado += glm::dot(normal, fuera);
        }
    if (lado < 0)
        for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) std::swap(m.indices[t + 1], m.indices[t + 2]);
    if (tapas && anillo_cerrado)
        for (std::uint32_t extremo : {0u, filas - 1}) {
            const Vec3 vecino = centros[extremo == 0 ? 1 : filas - 2];
            const auto c = static_cast<std::uint32_t>(m.positions.size());
            m.positions.push_back(centros[extremo]);
            m.uvs.push_back(uv.origen);
            for (std::uint32_t k = 0; k < n; ++k) {
                m.positions.push_back(anillos[extremo][k]);
                m.uvs.push_back(uv.origen);
            }
            const Vec3 fuera = centros[extremo] - vecino;
            for (std::uint32_t k = 0; k < n; ++k) {
                std::uint32_t p = c + 1 + k, q = c + 1 + (k + 1) % n;
                if (glm::dot(glm::cross(m.positions[p] - m.positions[c], m.positions[q] - m.positions[c]), fuera) < 0)
                    std::swap(p, q);
                m.indices.insert(m.indices.end(), {c, p, q});
            }
        }
    m.recalculateNormals();
    // One normal on both sides of a doubled seam, so that it does not show.
    auto unir = [&m](std::uint32_t a, std::uint32_t b) {
        const Vec3 s = m.normals[a] + m.normals[b];
        m.normals[a] = m.normals[b] = glm::length(s) > 0 ? glm::normalize(s) : m.normals[a];
    };
    for (std::uint32_t i = 0; i < filas; ++i)
        if (anillo_cerrado) unir(i * ancho, i * ancho + n);
    if (camino_cerrado)
        for (std::uint32_t k = 0; k < ancho; ++k) unir(k, (filas - 1) * ancho + k);
    AnadirPieza(destino, m, eng::Mat4(1));
}

// A ring of `puntos` round `centro` in the plane of `u` and `v` (half sizes).
std::vector<Vec3> Elipse(const Vec3& centro, const Vec3& u, const Vec3& v, int puntos, float exponente = 2) {
    std::vector<Vec3> r;
    for (int k = 0; k < puntos; ++k) {
        const Vec2 s = Superelipse(2 * kPi * static_cast<float>(k) / puntos, exponente);
        r.push_back(centro + u * s.x + v * s.y);
    }
    return r;
}

// A round bar along the points, without ends (they sit inside other parts).
void Barra(Mesh& destino, const std::vector<Vec3>& camino, float radio, int puntos, const MapaUV& uv) {
    Anillos anillos;
    for (std::size_t i = 0; i < camino.size(); ++i) {
        const Vec3 t = glm::normalize(camino[std::min(i + 1, camino.size() - 1)] - camino[i == 0 ? 0 : i - 1]);
        const Vec3 u = glm::normalize(glm::cross(t, std::fabs(t.y) > 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
        anillos.push_back(Elipse(camino[i], u * radio, glm::cross(t, u) * radio, puntos));
    }
    Red(destino, anillos, true, false, false, uv);
}

// Every texture coordinate from `desde` on set to one point of the trim sheet.
void Pintar(Mesh& m, std::size_t desde, const Vec2& uv) {
    for (std::size_t i = desde; i < m.uvs.size(); ++i) m.uvs[i] = uv;
}

Mesh& Nueva(eng::MeshPtr& destino, const char* nombre) {
    destino = std::make_shared<Mesh>();
    destino->name = nombre;
    return *destino;
}

// ---- the opening ----

constexpr int kPuntosBorde = 40;

struct PuntoBorde {
    Vec3 p;      // on the opening's edge, at the height of the rim's top
    Vec3 fuera;  // horizontal, away from the opening
};

float AltoBorde(float z) {
    return 0.76f - 0.065f * Suave(0.40f, MedidasCabina::kFrente, z) + 0.035f * Suave(0.25f, MedidasCabina::kFondo, z);
}

// The opening's plan: an oblong whose sides bulge to the exponent, narrower
// at the footwell.
constexpr float kExponenteBorde = 2.8f;

float AnchoBorde(float z) { return MedidasCabina::kMedioAncho * (1 - 0.24f * Suave(0.40f, MedidasCabina::kFrente, z)); }

std::vector<PuntoBorde> Borde() {
    using M = MedidasCabina;
    const float zc = (M::kFrente + M::kFondo) * 0.5f, az = (M::kFrente - M::kFondo) * 0.5f;
    std::vector<Vec3> p;
    for (int k = 0; k < kPuntosBorde; ++k) {
        const Vec2 s = Superelipse(2 * kPi * static_cast<float>(k) / kPuntosBorde, kExponenteBorde);
        const float z = zc + az * s.y;
        p.emplace_back(AnchoBorde(z) * s.x, AltoBorde(z), z);
    }
    std::vector<PuntoBorde> r;
    for (int k = 0; k < kPuntosBorde; ++k) {
        const Vec3 t = p[(k + 1) % kPuntosBorde] - p[(k + kPuntosBorde - 1) % kPuntosBorde];
        Vec3 fuera = glm::normalize(Vec3(t.z, 0, -t.x));
        if (glm::dot(fuera, Vec3(p[k].x, 0, p[k].z - zc)) < 0) fuera = -fuera;
        r.push_back({p[k], fuera});
    }
    return r;
}

// The trim floor lies just over the tub's own.
constexpr float kAlturaSuelo = kAlturaSueloCabina + 0.01f;

void Cabina(FormasCabina& f) {
    const std::vector<PuntoBorde> borde = Borde();
    Mesh& acolchado = *f.acolchado;
    Mesh& carcasa = *f.carcasa;

    // The rim: padding over the top and down the inside past the body's cut
    // edge (the tub's dark wall goes on below it), the carbon shell from its
    // outer shoulder down onto the body, reaching further back behind the headrest.
    Anillos almohadilla, concha;
    for (const PuntoBorde& b : borde) {
        const auto en = [&b](float s, float t) { return b.p + b.fuera * s + Vec3(0, t, 0); };
        const float bajo = AlturaCarroceria(b.p.x, b.p.z) - 0.04f - b.p.y;
        almohadilla.push_back({en(-0.012f, std::min(bajo, -0.07f)), en(-0.012f, -0.05f), en(-0.006f, -0.016f),
                               en(0.006f, 0.0f), en(0.022f, 0.005f), en(0.038f, -0.004f), en(0.048f, -0.02f)});
        const float atras = std::pow(std::max(0.0f, -b.fuera.z), 2.0f);
        const float alcance = 0.085f + 0.09f * atras;
        const Vec3 pie = en(alcance, 0);
        concha.push_back({en(0.048f, -0.02f), en(0.062f + 0.02f * atras, -0.045f),
                          Vec3(pie.x, AlturaCarroceria(pie.x, pie.z) - 0.012f, pie.z)});
    }
    Red(acolchado, almohadilla, false, true, false, {HojaAcabados::kAcolchado, Vec2(HojaAcabados::kCuarto, 4 * HojaAcabados::kCuarto)});
    // Along the rim the padding runs over its quarter of the sheet forwards and back, four times.
    for (Vec2& t : acolchado.uvs) {
        const float ida = std::fabs(std::fmod(t.y / HojaAcabados::kCuarto, 2.0f) - 1);
        t.y = HojaAcabados::kCuarto * (1 - ida) * 0.999f;
    }
    Red(carcasa, concha, false, true, false, {Vec2(0), Vec2(kTelaCarbono), true});

    // The floor: the seat in shadow, down in the tub.
    const float zc = (MedidasCabina::kFrente + MedidasCabina::kFondo) * 0.5f;
    Anillos suelo;
    for (float escala : {1.0f, 0.7f, 0.4f, 0.1f}) {
        std::vector<Vec3> anillo;
        for (const PuntoBorde& b : borde) {
            const Vec3 borde_interior = b.p - b.fuera * 0.012f;
            const float x = borde_interior.x * escala, z = zc + (borde_interior.z - zc) * escala;
            anillo.emplace_back(x, kAlturaSuelo, z);
        }
        suelo.push_back(anillo);
    }
    const std::size_t antes = acolchado.positions.size();
    Red(acolchado, suelo, true, false, false, {}, Vec3(0, 1, 0));
    Pintar(acolchado, antes, HojaAcabados::kFondo + Vec2(0.25f));

    // The headrest: a padded roll round the back of the helmet, highest behind it.
    Anillos reposacabezas;
    for (int k = 0; k < kPuntosBorde; ++k) {
        const float phi = 2 * kPi * static_cast<float>(k) / kPuntosBorde;
        if (std::fabs(phi - kPi) > 1.0f) continue;
        const PuntoBorde& b = borde[k];
        const float detras = std::cos(phi - kPi);  // 1 right behind the helmet
        const float alto = 0.03f + 0.03f * detras;
        reposacabezas.push_back(Elipse(b.p - b.fuera * 0.04f + Vec3(0, alto * 0.4f, 0), b.fuera * 0.036f,
                                       Vec3(0, alto, 0), 10, 2.6f));
    }
    std::reverse(reposacabezas.begin(), reposacabezas.end());
    Red(acolchado, reposacabezas, true, false, true, {HojaAcabados::kAcolchado, Vec2(HojaAcabados::kCuarto)});
}

void Espejos(FormasCabina& f) {
    const Vec3 c = MedidasCabina::kCristalEspejo;
    constexpr float kAncho = 0.14f, kAlto = 0.03f, kFondo = 0.028f;
    for (float lado : {-1.0f, 1.0f}) {
        const Vec3 centro(lado * c.x, c.y, c.z + kFondo + 0.002f);
        // The stalk, from the body beside the cockpit up to the housing's inner end.
        const float x0 = lado * 0.29f, z0 = 0.74f;
        Barra(*f.carcasa,
              {Vec3(x0, AlturaCarroceria(x0, z0) - 0.02f, z0), Vec3(lado * 0.35f, c.y - 0.03f, 0.90f),
               Vec3(lado * (c.x - kAncho * 0.35f), c.y - 0.01f, centro.z)},
              0.011f, 6, {Vec2(0), Vec2(kTelaCarbono), true});
        // The housing: rounded towards the wind, flat on the glass side.
        Anillos carcasa;
        for (int i = 0; i <= 5; ++i) {
            const float t = static_cast<float>(i) / 5;
            const float e = 0.75f + 0.25f * std::sin(t * kPi);
            carcasa.push_back(Elipse(centro + Vec3(lado * (t - 0.5f) * kAncho, 0, 0), Vec3(0, 0, kFondo * e),
                                     Vec3(0, kAlto * e, 0), 12, 3.2f));
        }
        Red(*f.carcasa, carcasa, true, false, true, {Vec2(0), Vec2(kTelaCarbono), true});
        AnadirPieza(*f.espejos, *Mesh::quad(kAncho * 0.86f, kAlto * 1.6f),
                    glm::translate(eng::Mat4(1), Vec3(lado * c.x, c.y, c.z)));
    }
}

// ---- the steering wheel, about its centre ----

void Volante(FormasCabina& f) {
    constexpr float kMedioAncho = 0.122f, kArriba = 0.058f, kAbajo = -0.056f;
    const MapaUV carbono{Vec2(0), Vec2(kTelaCarbono), true};
    // The body: a rounded plate with bevelled faces.
    Anillos placa;
    for (const auto& [z, escala] : {std::pair{-0.013f, 0.93f}, {-0.009f, 1.0f}, {0.014f, 1.0f}, {0.02f, 0.9f}}) {
        std::vector<Vec3> anillo;
        for (int k = 0; k < 28; ++k) {
            const Vec2 s = Superelipse(2 * kPi * static_cast<float>(k) / 28, 4.0f);
            const float y = s.y > 0 ? s.y * kArriba : -s.y * kAbajo;
            anillo.emplace_back(s.x * kMedioAncho * escala, y * escala, z);
        }
        placa.push_back(anillo);
    }
    Red(*f.volante, placa, true, false, true, carbono);
    // The rim across the top, arched, joining the grips.
    std::vector<Vec3> arco;
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8 * 2 - 1;
        arco.emplace_back(t * (kMedioAncho + 0.012f), kArriba + 0.004f + 0.012f * (1 - t * t), 0.002f);
    }
    Barra(*f.volante, arco, 0.011f, 8, carbono);
    // Paddles behind the grips.
    for (float lado : {-1.0f, 1.0f}) BloquePieza(*f.volante, {0.07f, 0.05f, 0.006f}, {lado * 0.1f, 0.012f, 0.034f});

    // Rubber grips, bulging a little outwards at the hands.
    Mesh& mandos = *f.mandos;
    for (float lado : {-1.0f, 1.0f}) {
        Anillos agarre;
        for (int i = 0; i <= 6; ++i) {
            const float t = static_cast<float>(i) / 6;
            const float y = kAbajo + 0.006f + t * (kArriba - kAbajo);
            const float grueso = 1 - 0.25f * std::pow(2 * t - 1, 4.0f);
            agarre.push_back(Elipse(Vec3(lado * (kMedioAncho + 0.006f + 0.012f * std::sin(t * kPi)), y, 0.004f),
                                    Vec3(0.021f * grueso, 0, 0), Vec3(0, 0, 0.025f * grueso), 10));
        }
        Red(mandos, agarre, true, false, true, {HojaAcabados::kGoma, Vec2(HojaAcabados::kCuarto)});
    }
    // Buttons round the display and two rotary switches below it.
    struct Mando {
        float x, y, radio;
        int color;
    };
    constexpr Mando kMandos[] = {{-0.088f, 0.028f, 0.009f, 0}, {0.088f, 0.028f, 0.009f, 2}, {-0.088f, -0.004f, 0.009f, 1},
                                 {0.088f, -0.004f, 0.009f, 4}, {-0.07f, -0.036f, 0.008f, 3}, {0.07f, -0.036f, 0.008f, 5},
                                 {-0.03f, -0.034f, 0.012f, 6}, {0.03f, -0.034f, 0.012f, 6}};
    for (const Mando& b : kMandos) {
        const std::size_t antes = mandos.positions.size();
        const eng::Mat4 m = glm::rotate(glm::translate(eng::Mat4(1), Vec3(b.x, b.y, -0.013f)), kPi / 2, Vec3(1, 0, 0));
        AnadirPieza(mandos, *Mesh::cylinder(b.radio, 0.008f, 10), m);
        Pintar(mandos, antes, HojaAcabados::Color(b.color));
    }

    // The display facing the driver and the shift lights above it.
    auto luz = [&f](const Vec3& centro, float ancho, float alto, int color) {
        const std::size_t antes = f.luces->positions.size();
        AnadirPieza(*f.luces, *Mesh::quad(ancho, alto), glm::translate(eng::Mat4(1), centro));
        Pintar(*f.luces, antes, LucesVolante::Color(color));
    };
    luz({0, 0.012f, -0.02f}, 0.08f, 0.032f, LucesVolante::kPantalla);
    for (int k = 0; k < MedidasCabina::kLucesCambio; ++k)
        luz({-0.06f + 0.02f * static_cast<float>(k), 0.045f, -0.02f}, 0.014f, 0.010f,
            k < 3 ? LucesVolante::kVerde : (k < 6 ? LucesVolante::kRoja : LucesVolante::kAzul));

    // The column into the dash, and the hub the wheel sits on. The wheel turns
    // about the column, so the column runs straight along that axis (bent, it
    // would swing out through the body at full lock), ending inside the padding.
    Barra(*f.columna, {Vec3(0, 0, 0.015f), Vec3(0, 0, 0.175f)}, 0.017f, 8, carbono);
    AnadirPieza(*f.columna, *Mesh::cylinder(0.028f, 0.012f, 12),
                glm::rotate(glm::translate(eng::Mat4(1), Vec3(0, 0, 0.024f)), kPi / 2, Vec3(1, 0, 0)));
}

}  // namespace

float MedioAnchoAberturaCabina(float z) {
    using M = MedidasCabina;
    const float zc = (M::kFrente + M::kFondo) * 0.5f, az = (M::kFrente - M::kFondo) * 0.5f;
    const float t = std::fabs(z - zc) / az;
    if (t >= 1) return 0;
    return AnchoBorde(z) * std::pow(1 - std::pow(t, kExponenteBorde), 1 / kExponenteBorde);
}

const FormasCabina& CrearFormasCabina() {
    static const FormasCabina f = [] {
        FormasCabina f;
        Nueva(f.carcasa, "Player_CarcasaCabina");
        Nueva(f.acolchado, "Player_AcolchadoCabina");
        Nueva(f.espejos, "Player_Espejos");
        Nueva(f.volante, "Player_AroVolante");
        Nueva(f.mandos, "Player_MandosVolante");
        Nueva(f.luces, "Player_LucesVolante");
        Nueva(f.columna, "Player_ColumnaVolante");
        Cabina(f);
        Espejos(f);
        Volante(f);
        return f;
    }();
    return f;
}

}  // namespace content
