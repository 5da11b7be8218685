#include "car/ReposicionPlayer.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "car/opponents/Waypoint.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"

namespace {

using A = AjustesReposicion;
constexpr const char* kTagMuro = "Muro";

float Plano(const eng::Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// The nearest point to `p` (measured level) of the chain `nodos`, closed or
// open, among the segments `desde` to `hasta` (taken round a closed chain).
ReposicionPlayer::PuntoRuta Cercano(const std::vector<eng::Vec3>& nodos, bool cerrada, const eng::Vec3& p, int desde,
                                    int hasta) {
    ReposicionPlayer::PuntoRuta mejor;
    mejor.distancia = 1e30f;
    const int n = static_cast<int>(nodos.size());
    if (n == 0) return mejor;
    // The segment index steps round the chain instead of being reduced from k,
    // and only the nearest segment's direction is worked out.
    int i = cerrada ? ((desde % n) + n) % n : desde;
    eng::Vec3 ab_mejor(0);
    bool hallado = false;
    for (int k = desde; k <= hasta; ++k, i = cerrada && i + 1 == n ? 0 : i + 1) {
        if (i < 0 || i >= (cerrada ? n : n - 1)) continue;
        const eng::Vec3 a = nodos[i], b = nodos[i + 1 == n ? 0 : i + 1];
        const eng::Vec3 ab = b - a;
        const float largo2 = ab.x * ab.x + ab.z * ab.z;
        const float t = largo2 > 1e-6f ? std::clamp(((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / largo2, 0.0f, 1.0f) : 0.0f;
        const eng::Vec3 q = a + ab * t;
        const float d = Plano(p - q);
        if (d < mejor.distancia) {
            mejor.posicion = q;
            mejor.distancia = d;
            ab_mejor = ab;
            hallado = true;
            mejor.tramo = i;
            mejor.t = t;
        }
    }
    if (hallado) {
        const float largo2 = ab_mejor.x * ab_mejor.x + ab_mejor.z * ab_mejor.z;
        mejor.direccion = largo2 > 1e-6f ? glm::normalize(eng::Vec3(ab_mejor.x, 0, ab_mejor.z)) : eng::Vec3(0, 0, 1);
    }
    return mejor;
}

}  // namespace

void ReposicionPlayer::onStart() {
    cuerpo_ = object().getComponent<eng::RigidBody>();
    const eng::Vec3 p = transform().position();
    // The racing line: the closed chain nearest the car (the pit lane never
    // comes back to itself).
    const Waypoint* inicio = nullptr;
    float mejor = 1e30f;
    const std::vector<Waypoint*> nodos = scene().findComponents<Waypoint>();
    for (Waypoint* w : nodos) {
        const float d = glm::length(w->transform().position() - p);
        if (d < mejor && Waypoint::CadenaCerrada(w)) mejor = d, inicio = w;
    }
    array_ruta.clear();
    array_pitlane.clear();
    if (!inicio) return;
    std::set<const Waypoint*> en_ruta;
    for (const Waypoint* w = inicio; w && en_ruta.insert(w).second; w = w->GetNext())
        array_ruta.push_back(w->transform().position());
    // The pit lane, from its first node until it meets the racing line again.
    for (const Waypoint* w : nodos) {
        if (!w->es_punto_entrada_pitlane || !w->waypoint_pitlane || !en_ruta.count(w)) continue;
        std::set<const Waypoint*> vistos;
        array_pitlane.push_back(w->transform().position());
        for (const Waypoint* q = w->waypoint_pitlane; q && vistos.insert(q).second; q = q->GetNext()) {
            array_pitlane.push_back(q->transform().position());
            if (en_ruta.count(q)) break;
        }
        break;
    }
    tramo_actual = -1;
    const PuntoRuta salida = PuntoMasCercano(p);
    altura_sobre_ruta = p.y - salida.posicion.y;
    tramo_actual = salida.tramo;
}

ReposicionPlayer::PuntoRuta ReposicionPlayer::PuntoMasCercano(const eng::Vec3& p, bool pitlane) const {
    const PuntoRuta ninguno{{}, {}, 1e30f};
    if (pitlane) {
        const int n = static_cast<int>(array_pitlane.size());
        return n >= 2 ? Cercano(array_pitlane, false, p, 0, n - 2) : ninguno;
    }
    const int n = static_cast<int>(array_ruta.size());
    if (n < 2) return ninguno;
    if (tramo_actual < 0) return Cercano(array_ruta, true, p, 0, n - 1);
    // Only the stretch around the car's last segment: where two parts of the
    // circuit run side by side, the other one may lie nearer across a wall.
    const std::vector<float>& largo = Largos();
    int atras = tramo_actual, delante = tramo_actual;
    for (float s = 0; s < AjustesReposicion::kVentanaRuta && atras > tramo_actual - n / 2; --atras)
        s += largo[static_cast<std::size_t>((((atras - 1) % n) + n) % n)];
    for (float s = 0; s < AjustesReposicion::kVentanaRuta && delante < tramo_actual + n / 2; ++delante)
        s += largo[static_cast<std::size_t>(((delante % n) + n) % n)];
    return Cercano(array_ruta, true, p, atras, delante);
}

const std::vector<float>& ReposicionPlayer::Largos() const {
    if (largos_.size() != array_ruta.size()) {
        const std::size_t n = array_ruta.size();
        largos_.resize(n);
        for (std::size_t i = 0; i < n; ++i) largos_[i] = Plano(array_ruta[(i + 1) % n] - array_ruta[i]);
    }
    return largos_;
}

bool ReposicionPlayer::MuroEntre(const eng::Vec3& desde, const eng::Vec3& hasta) const {
    const eng::Vec3 a = desde + eng::Vec3(0, A::kAlturaRayoMuro, 0), b = hasta + eng::Vec3(0, A::kAlturaRayoMuro, 0);
    const float largo = glm::length(b - a);
    if (largo < 1e-3f) return false;
    // Most looks pass far from any wall: those need no ray.
    if (!muros_.Construido()) muros_.Construir(scene(), kTagMuro);
    if (!muros_.PuedeHaberMuro(a, b)) return false;
    for (const eng::RayHit& h : eng::Physics::raycastAll(a, (b - a) / largo, largo, eng::kDefaultRaycastLayers, cuerpo_))
        if (const eng::Object* o = h.object(); o && o->compareTag(kTagMuro)) return true;
    return false;
}

bool ReposicionPlayer::FueraDelMundo(const eng::Vec3& p) const { return FueraDelMundo(p, PuntoMasCercano(p)); }

float ReposicionPlayer::CotaPitlane(const eng::Vec3& p) const {
    if (nodos_caja_pit_ != array_pitlane.size()) {
        nodos_caja_pit_ = array_pitlane.size();
        pit_lo_ = eng::Vec2(1e30f), pit_hi_ = eng::Vec2(-1e30f);
        for (const eng::Vec3& q : array_pitlane) {
            pit_lo_ = glm::min(pit_lo_, eng::Vec2(q.x, q.z));
            pit_hi_ = glm::max(pit_hi_, eng::Vec2(q.x, q.z));
        }
    }
    if (array_pitlane.size() < 2) return 1e30f;
    const float dx = std::max({pit_lo_.x - p.x, 0.0f, p.x - pit_hi_.x});
    const float dz = std::max({pit_lo_.y - p.z, 0.0f, p.z - pit_hi_.y});
    return std::sqrt(dx * dx + dz * dz) - 1.0f;  // a metre below, whatever the rounding
}

bool ReposicionPlayer::FueraDelMundo(const eng::Vec3& p, const PuntoRuta& ruta) const {
    // A pit lane surely farther than the racing line and beyond reach changes
    // nothing below: it is neither the nearer route nor one to look back to.
    PuntoRuta pit{{}, {}, 1e30f};
    if (CotaPitlane(p) <= std::max(ruta.distancia, A::kLejos)) pit = PuntoMasCercano(p, true);
    const PuntoRuta& cerca = pit.distancia < ruta.distancia ? pit : ruta;
    if (p.y < cerca.posicion.y - A::kBajoSuelo) return true;
    if (cerca.distancia > A::kLejos) return true;
    // Beyond a wall: none between the car and the racing line, or else the pit lane.
    if (!MuroEntre(p, ruta.posicion)) return false;
    return pit.distancia > A::kLejos || MuroEntre(p, pit.posicion);
}

bool ReposicionPlayer::SitioLibre(const eng::Vec3& punto, const eng::Vec3& delante) const {
    const eng::Vec3 derecha(delante.z, 0, -delante.x);
    const eng::Vec3 abajo(0, -1, 0);
    for (float dz : {-A::kLargoSitio, 0.0f, A::kLargoSitio})
        for (float dx : {-A::kAnchoSitio, A::kAnchoSitio}) {
            const eng::Vec3 q = punto + derecha * dx + delante * dz + eng::Vec3(0, A::kAlturaSondeo, 0);
            if (eng::Physics::raycast(q, abajo, 2 * A::kAlturaSondeo, A::kCapasCoches, cuerpo_)) return false;
        }
    return true;
}

bool ReposicionPlayer::Reponer() {
    PuntoRuta punto = PuntoMasCercano(transform().position());
    if (punto.tramo < 0) return false;
    const int n = static_cast<int>(array_ruta.size());
    // On along the route, a car's gap at a time, while another car stands there.
    float s = punto.t;
    int tramo = punto.tramo;
    for (int intento = 0; intento < A::kIntentosSitio; ++intento) {
        const eng::Vec3 a = array_ruta[tramo], b = array_ruta[(tramo + 1) % n];
        const eng::Vec3 q = a + (b - a) * s;
        const eng::Vec3 delante = Plano(b - a) > 1e-3f ? glm::normalize(eng::Vec3(b.x - a.x, 0, b.z - a.z)) : punto.direccion;
        if (SitioLibre(q, delante)) {
            const float rumbo = std::atan2(delante.x, delante.z) * eng::kRad2Deg;
            transform().setPositionAndRotation(q + eng::Vec3(0, altura_sobre_ruta, 0), eng::eulerDegrees(0, rumbo, 0));
            if (cuerpo_) {
                cuerpo_->setVelocity(eng::Vec3(0));
                cuerpo_->setAngularVelocity(eng::Vec3(0));
            }
            tramo_actual = tramo;
            ++reposiciones;
            eng::log::info("ReposicionPlayer: the car had left the world; set back on the road", &object());
            return true;
        }
        const float largo = Plano(b - a);
        s += largo > 1e-3f ? A::kPasoSitio / largo : 1.0f;
        while (s > 1.0f) {
            const float sobra = (s - 1.0f) * std::max(largo, 1e-3f);
            tramo = (tramo + 1) % n;
            const float siguiente = std::max(Plano(array_ruta[(tramo + 1) % n] - array_ruta[tramo]), 1e-3f);
            s = sobra / siguiente;
        }
    }
    return false;
}

void ReposicionPlayer::onUpdate() {
    if (array_ruta.size() < 2) return;
    // Keep up with the car along the route (the search stays near it).
    const eng::Vec3 p = transform().position();
    const int tramo_antes = tramo_actual;
    PuntoRuta r = PuntoMasCercano(p);
    tramo_actual = r.tramo;
    // Held in the pit box: the pit stop owns the car.
    if (cuerpo_ && eng::hasAll(cuerpo_->constraints(), eng::RigidBodyConstraints::All)) {
        tiempo_fuera = 0;
        return;
    }
    // Still on the same stretch, the search around it gives the same point again.
    if (tramo_antes < 0 || tramo_actual != tramo_antes) r = PuntoMasCercano(p);
    if (!FueraDelMundo(p, r)) {
        tiempo_fuera = 0;
        // The height it rests at over the route, so that it is set down on its
        // wheels rather than dropped.
        if (transform().up().y > 0.99f && cuerpo_ && std::fabs(cuerpo_->velocity().y) < 0.1f && r.distancia < 10.0f)
            altura_sobre_ruta = p.y - r.posicion.y;
        return;
    }
    tiempo_fuera += eng::Time::deltaTime();
    if (tiempo_fuera >= A::kTiempoFuera && Reponer()) tiempo_fuera = 0;
}

