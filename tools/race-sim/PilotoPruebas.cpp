#include "PilotoPruebas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "car/ControlCochePlayer.h"
#include "car/Neumaticos.h"
#include "car/opponents/Waypoint.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/screen/ScreenElements.h"
#include "race/ClimaCarrera.h"
#include "race/GestionarSalida.h"

namespace {

constexpr const char* kNombresZonas[] = {"ControlACELERADOR", "ControlFRENAR", "ControlIZQUIERDA", "ControlDERECHA"};
constexpr int kIdTouch = 900;  // touch ids of the pilot's fingers: kIdTouch + zone

float Plano(const eng::Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Signed angle in degrees from `desde` to `hacia` seen from above, positive
// clockwise (towards the car's right).
float AnguloGrados(const eng::Vec3& desde, const eng::Vec3& hacia) {
    const float cruz = desde.z * hacia.x - desde.x * hacia.z;
    const float punto = desde.x * hacia.x + desde.z * hacia.z;
    return std::atan2(cruz, punto) * eng::kRad2Deg;
}

}  // namespace

bool PilotoPruebas::Preparar(eng::Scene& escena) {
    if (escena_ == &escena && coche_) return !cadena_.empty();
    escena_ = &escena;
    control_ = nullptr;
    cadena_.clear();
    nodo_ = -1;
    quieto_ = marcha_atras_ = volcado_ = 0;
    eng::Object* coche = escena.findWithTag("Player");
    if (!coche) return false;
    coche_ = coche->handle();
    control_ = coche->getComponent<ControlCochePlayer>();
    neumaticos_ = coche->getComponent<Neumaticos>();
    eng::Object* logica = escena.find("GameLogic");
    salida_ = logica ? logica->getComponent<GestionarSalida>() : nullptr;
    clima_ = logica ? logica->getComponent<ClimaCarrera>() : nullptr;
    rivales_.clear();
    for (int k = 0; k < 11; ++k)
        if (eng::Object* rival = escena.findWithTag("Player_IA_" + std::to_string(k))) rivales_.push_back(rival->handle());
    desde_salida_ = 0;
    for (int z = 0; z < kZonas; ++z) {
        eng::Object* o = escena.find(kNombresZonas[z]);
        zonas_[z] = o ? o->getComponent<eng::ScreenTexture>() : nullptr;
    }

    // The racing line: the closed chain nearest the car (the pit lane never
    // comes back to itself).
    const eng::Vec3 p = coche->transform().position();
    const Waypoint* inicio = nullptr;
    float mejor = 1e30f;
    for (Waypoint* w : escena.findComponents<Waypoint>()) {
        const float d = glm::length(w->transform().position() - p);
        if (d < mejor && Waypoint::CadenaCerrada(w)) mejor = d, inicio = w;
    }
    if (!inicio) return false;
    altura_ = p.y - inicio->transform().position().y;
    const Waypoint* w = inicio;
    float s = 0;
    do {
        const eng::Vec3 q = w->transform().position();
        if (!cadena_.empty()) s += Plano(q - cadena_.back().posicion);
        cadena_.push_back({q, s, 0});
        w = w->GetNext();
    } while (w && w != inicio && cadena_.size() < 100000);
    longitud_ = s + Plano(cadena_.front().posicion - cadena_.back().posicion);

    // The speed each curve allows, from the turn over a short stretch either side.
    const float tramo = 15.0f;
    for (std::size_t i = 0; i < cadena_.size(); ++i) {
        const float si = cadena_[i].distancia;
        const eng::Vec3 a = PuntoAdelante(static_cast<int>(i), cadena_[i].posicion, -tramo);
        const eng::Vec3 b = cadena_[i].posicion;
        const eng::Vec3 c = PuntoAdelante(static_cast<int>(i), cadena_[i].posicion, tramo);
        const float giro = std::abs(AnguloGrados(b - a, c - b)) * eng::kDeg2Rad;
        const float radio = giro > 1e-4f ? tramo / giro : 1e6f;
        cadena_[i].velocidad_max =
            std::max(AjustesPiloto::kVelocidadMinimaCurva, std::sqrt(AjustesPiloto::kAceleracionLateral * radio));
        (void)si;
    }
    return true;
}

int PilotoPruebas::Avanzar(const eng::Vec3& posicion) {
    const int n = static_cast<int>(cadena_.size());
    auto distancia = [&](int i) { return Plano(cadena_[i].posicion - posicion); };
    if (nodo_ < 0) {
        int mejor = 0;
        for (int i = 1; i < n; ++i)
            if (distancia(i) < distancia(mejor)) mejor = i;
        return mejor;
    }
    // Only a stretch of the chain around the last node, so that a car off the
    // track never jumps to a part of the circuit that happens to lie nearer.
    int mejor = nodo_;
    for (int k = -2; k < n; ++k) {
        const int i = ((nodo_ + k) % n + n) % n;
        float delante = cadena_[i].distancia - cadena_[nodo_].distancia;
        if (delante < -longitud_ / 2) delante += longitud_;
        if (k > 0 && delante > AjustesPiloto::kVentanaCadena) break;
        if (distancia(i) < distancia(mejor)) mejor = i;
    }
    return mejor;
}

eng::Vec3 PilotoPruebas::PuntoAdelante(int nodo, const eng::Vec3& desde, float distancia) const {
    const int n = static_cast<int>(cadena_.size());
    // Position along the chain of `desde`, from the node it is nearest.
    float s = cadena_[nodo].distancia;
    const eng::Vec3 siguiente = cadena_[(nodo + 1) % n].posicion;
    const eng::Vec3 tramo = siguiente - cadena_[nodo].posicion;
    const float largo = Plano(tramo);
    if (largo > 1e-3f) {
        const eng::Vec3 d = desde - cadena_[nodo].posicion;
        s += std::clamp((d.x * tramo.x + d.z * tramo.z) / largo, -largo, largo);
    }
    s = std::fmod(s + distancia, longitud_);
    if (s < 0) s += longitud_;
    // The chain point at s.
    auto it = std::upper_bound(cadena_.begin(), cadena_.end(), s,
                               [](float v, const Nodo& nd) { return v < nd.distancia; });
    const int i = static_cast<int>(it - cadena_.begin()) - 1;
    const Nodo& a = cadena_[std::max(i, 0)];
    const Nodo& b = cadena_[(std::max(i, 0) + 1) % n];
    const float largo_ab = (b.distancia > a.distancia ? b.distancia : longitud_) - a.distancia;
    const float f = largo_ab > 1e-3f ? (s - a.distancia) / largo_ab : 0.0f;
    return a.posicion + (b.posicion - a.posicion) * std::clamp(f, 0.0f, 1.0f);
}

// The highest speed from which every curve within the braking horizon can
// still be taken.
float PilotoPruebas::VelocidadObjetivo(int nodo, float agarre) const {
    const int n = static_cast<int>(cadena_.size());
    float objetivo = 1e6f;
    float recorrido = 0;
    for (int k = 0; k < n && recorrido < AjustesPiloto::kHorizonteFrenada; ++k) {
        const Nodo& a = cadena_[(nodo + k) % n];
        const Nodo& b = cadena_[(nodo + k + 1) % n];
        objetivo = std::min(objetivo, std::sqrt(agarre * a.velocidad_max * a.velocidad_max +
                                                2 * agarre * AjustesPiloto::kDeceleracion * recorrido));
        recorrido += Plano(b.posicion - a.posicion);
    }
    return objetivo;
}

void PilotoPruebas::Pulsar(Zona z, bool pulsada, std::vector<eng::InputEvent>& out) {
    // A finger rests on the zone's centre; zones are laid out only once the
    // scene has started, and again when the scheme changes.
    eng::Vec2 centro{0, 0};
    bool colocada = false;
    if (eng::ScreenTexture* zona = zonas_[z]) {
        const eng::Rect r = zona->screenRect();
        centro = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
        colocada = r.w > 0 && r.h > 0;
    }
    pulsada = pulsada && colocada;
    if (teclas_) {
        if (pulsadas_[z] == pulsada) return;
        static constexpr eng::PadButton kTeclas[kZonas] = {eng::PadButton::Up, eng::PadButton::Down, eng::PadButton::Left,
                                                            eng::PadButton::Right};
        eng::InputEvent k;
        k.kind = eng::InputEvent::Kind::Pad;
        k.pad = kTeclas[z];
        k.padSource = eng::PadSource::Arrows;
        k.down = pulsada;
        out.push_back(k);
        pulsadas_[z] = pulsada;
        return;
    }
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Touch;
    e.id = kIdTouch + z;
    e.position = centro;
    if (pulsadas_[z] == pulsada) {
        if (pulsada && centro != dedos_[z]) {
            e.phase = eng::TouchPhase::Moved;
            out.push_back(e);
            dedos_[z] = centro;
        }
        return;
    }
    e.phase = pulsada ? eng::TouchPhase::Began : eng::TouchPhase::Ended;
    if (!pulsada) e.position = dedos_[z];
    out.push_back(e);
    pulsadas_[z] = pulsada;
    dedos_[z] = centro;
}

// A slower car close ahead in the car's path: lift and brake rather than hit it.
bool PilotoPruebas::CocheDelante(const eng::Transform& t, float velocidad) const {
    const float hueco = AjustesPiloto::kHuecoMinimo + AjustesPiloto::kHuecoPorVelocidad * velocidad;
    for (const auto& rival : rivales_) {
        if (!rival) continue;
        const eng::Vec3 local = t.inverseTransformPoint(rival->transform().position());
        if (local.z <= 0 || local.z > hueco || std::abs(local.x) > AjustesPiloto::kAnchoTrayectoria) continue;
        const eng::RigidBody* cuerpo = rival->getComponent<eng::RigidBody>();
        const float suya = cuerpo ? glm::dot(cuerpo->velocity(), t.forward()) : 0.0f;
        if (suya < velocidad) return true;
    }
    return false;
}

void PilotoPruebas::Girar(float error, std::vector<eng::InputEvent>& out) {
    if (std::abs(error) < AjustesPiloto::kBandaGiro) {
        Pulsar(kIzquierda, false, out);
        Pulsar(kDerecha, false, out);
        return;
    }
    const Zona lado = error > 0 ? kDerecha : kIzquierda;
    const Zona otro = error > 0 ? kIzquierda : kDerecha;
    const float pedido = std::min(1.0f, std::abs(error) * AjustesPiloto::kGiroPorGrado);
    const float actual = std::abs(control_->GetInputGiro());
    Pulsar(otro, false, out);
    Pulsar(lado, !(pulsadas_[lado] && actual >= pedido), out);
}

void PilotoPruebas::Enderezar() {
    volcado_ = quieto_ = marcha_atras_ = 0;
    const int n = static_cast<int>(cadena_.size());
    const eng::Vec3 a = cadena_[nodo_].posicion, b = cadena_[(nodo_ + 1) % n].posicion;
    const float rumbo = std::atan2(b.x - a.x, b.z - a.z) * eng::kRad2Deg;
    coche_->transform().setPositionAndRotation(a + eng::Vec3(0, altura_, 0), eng::eulerDegrees(0, rumbo, 0));
    if (eng::RigidBody* cuerpo = coche_->getComponent<eng::RigidBody>()) {
        cuerpo->setVelocity(eng::Vec3(0));
        cuerpo->setAngularVelocity(eng::Vec3(0));
    }
}

void PilotoPruebas::poll(std::uint64_t /*frame*/, std::vector<eng::InputEvent>& out) {
    eng::Engine* motor = eng::Engine::currentOrNull();
    if (!motor || !Preparar(motor->scene()) || !coche_ || !control_) {
        for (int z = 0; z < kZonas; ++z) Pulsar(static_cast<Zona>(z), false, out);
        return;
    }
    const float dt = eng::Time::deltaTime();
    const eng::Transform& t = coche_->transform();
    const eng::Vec3 posicion = t.position();
    const float velocidad = control_->GetVelocidadRigidbody();
    nodo_ = Avanzar(posicion);

    // Far off the racing line (after a spin or a knock) it first heads back to it, slowly.
    const bool fuera = Plano(PuntoAdelante(nodo_, posicion, 0) - posicion) > AjustesPiloto::kFueraDeLinea;
    const float anticipacion = fuera ? AjustesPiloto::kAnticipacionVuelta
                                     : AjustesPiloto::kAnticipacionMin + AjustesPiloto::kAnticipacionPorVelocidad * velocidad;
    const eng::Vec3 objetivo = PuntoAdelante(nodo_, posicion, anticipacion);
    const float error = AnguloGrados(t.forward(), objetivo - posicion);

    // On its side or roof: back on its wheels on the line.
    if (t.up().y < AjustesPiloto::kInclinacionVolcado) volcado_ += dt;
    else volcado_ = 0;
    if (volcado_ > AjustesPiloto::kTiempoVolcado) {
        Enderezar();
        return;
    }

    // Backing up when stuck against something.
    if (salida_ && salida_->GetSalidaPermitida()) desde_salida_ += dt;
    if (velocidad < 1.0f && desde_salida_ > AjustesPiloto::kTiempoAtascado) quieto_ += dt;
    else quieto_ = 0;
    if (quieto_ > AjustesPiloto::kTiempoAtascado) {
        marcha_atras_ = AjustesPiloto::kTiempoMarchaAtras;
        quieto_ = 0;
    }
    if (marcha_atras_ > 0) {
        marcha_atras_ -= dt;
        Pulsar(kAcelerar, false, out);
        Pulsar(kFrenar, true, out);
        Pulsar(kDerecha, error < 0, out);
        Pulsar(kIzquierda, error > 0, out);
        return;
    }

    Girar(error, out);
    const bool mojada = clima_ && !clima_->GetPistaSeca();
    float agarre = mojada ? AjustesPiloto::kAgarreMojado : 1.0f;
    if (neumaticos_ && neumaticos_->GetEstadoNeumaticos() <= 0) agarre = std::min(agarre, AjustesPiloto::kAgarreGastados);
    const float limite = fuera ? AjustesPiloto::kVelocidadVuelta : VelocidadObjetivo(nodo_, agarre);
    const bool embistiendo = salida_ && salida_->GetSalidaPermitida() && desde_salida_ < embestida_;
    const bool frenar = velocidad > limite || (!embistiendo && CocheDelante(t, velocidad));
    Pulsar(kAcelerar, !frenar, out);
    Pulsar(kFrenar, frenar, out);
}
