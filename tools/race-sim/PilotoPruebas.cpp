/*
 * Drives the player's car on its own by turning the state of the scene into touch or arrow-key
 * events at each poll. Preparar first builds a closed chain of waypoints with distances and curve
 * speeds, plus the path of the pit lane; the other methods index into these and need it to have
 * succeeded. poll then finds the car on the chain, steers at a point ahead and accelerates or
 * brakes against a speed limit, while fase_ leads it through a pit stop and back. GrabadorEntrada
 * wraps any input source and logs the events it passes on.
 */
#include "PilotoPruebas.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "car/ControlCochePlayer.h"
#include "car/DepositoGasolina.h"
#include "car/Neumaticos.h"
#include "car/opponents/Waypoint.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "engine/screen/ScreenElements.h"
#include "race/ClimaCarrera.h"
#include "race/EntradaPitStop.h"
#include "race/GameLogic.h"
#include "race/GestionarSalida.h"
#include "race/MenuEstrategia.h"

namespace {

// The order has to match Zona and the kTeclas table in Pulsar, since all are indexed by zone.
constexpr const char* kNombresZonas[] = {"ControlACELERADOR", "ControlFRENAR", "ControlIZQUIERDA", "ControlDERECHA"};
// The four zones use ids 900 to 903, so the tapping finger at 950 never shares one with them.
constexpr int kIdTouch = 900;  // touch ids of the pilot's fingers: kIdTouch + zone
constexpr int kIdToque = 950;  // the finger that taps the screen's buttons

// Length seen from above. Height is ignored, so all distances along the track and the pit lane are
// flat ones.
float Plano(const eng::Vec3& v) { return std::sqrt(v.x * v.x + v.z * v.z); }

// Signed angle in degrees from `desde` to `hacia` seen from above, positive
// clockwise (towards the car's right).
float AnguloGrados(const eng::Vec3& desde, const eng::Vec3& hacia) {
    // Example: from (0,0,1) to (1,0,0) cruz is 1 and punto 0, which gives +90, a right turn. The
    // vectors need not be normalised.
    const float cruz = desde.z * hacia.x - desde.x * hacia.z;
    const float punto = desde.x * hacia.x + desde.z * hacia.z;
    return std::atan2(cruz, punto) * eng::kRad2Deg;
}

}  // namespace

bool PilotoPruebas::Preparar(eng::Scene& escena) {
    // Builds once per scene: later polls return here at once. A scene that has a car but no closed
    // chain keeps answering false without another search.
    if (escena_ == &escena && coche_) return !cadena_.empty();
    escena_ = &escena;
    zonas_.fill(nullptr);  // the last scene's zones are gone with it
    control_ = nullptr;
    cadena_.clear();
    nodo_ = -1;
    quieto_ = marcha_atras_ = volcado_ = 0;
    eng::Object* coche = escena.findWithTag("Player");
    if (!coche) return false;
    coche_ = coche->handle();
    control_ = coche->getComponent<ControlCochePlayer>();
    neumaticos_ = coche->getComponent<Neumaticos>();
    deposito_ = coche->getComponent<DepositoGasolina>();
    fase_ = Fase::Carrera;
    eng::Object* logica = escena.find("GameLogic");
    salida_ = logica ? logica->getComponent<GestionarSalida>() : nullptr;
    clima_ = logica ? logica->getComponent<ClimaCarrera>() : nullptr;
    estrategia_ = logica ? logica->getComponent<MenuEstrategia>() : nullptr;
    logica_ = logica ? logica->getComponent<GameLogic>() : nullptr;
    eng::Object* box = escena.find("LogicaPitStop");
    box_ = box ? box->getComponent<EntradaPitStop>() : nullptr;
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
        // The distance is tested first, so the chain is only followed for waypoints nearer than
        // the best so far.
        if (d < mejor && Waypoint::CadenaCerrada(w)) mejor = d, inicio = w;
    }
    if (!inicio) return false;
    // Height of the car above the line at the start; Enderezar uses it to set the car down neither
    // buried nor in the air.
    altura_ = p.y - inicio->transform().position().y;
    const Waypoint* w = inicio;
    float s = 0;
    std::vector<const Waypoint*> principal;
    // Follows GetNext until it is back at inicio. Each node stores the flat distance from the
    // first one; its speed stays 0 until the next loop. The cap ends a walk that would never come
    // back.
    do {
        const eng::Vec3 q = w->transform().position();
        if (!cadena_.empty()) s += Plano(q - cadena_.back().posicion);
        cadena_.push_back({q, s, 0});
        principal.push_back(w);
        w = w->GetNext();
    } while (w && w != inicio && cadena_.size() < 100000);
    // Adds the stretch that closes the lap: nodes at 0, 10 and 25 with 5 back to the first make a
    // length of 30.
    longitud_ = s + Plano(cadena_.front().posicion - cadena_.back().posicion);

    // The speed each curve allows, from the turn over a short stretch either side.
    const float tramo = 15.0f;
    // A second pass, because PuntoAdelante needs all the distances and longitud_ in place.
    for (std::size_t i = 0; i < cadena_.size(); ++i) {
        const float si = cadena_[i].distancia;
        const eng::Vec3 a = PuntoAdelante(static_cast<int>(i), cadena_[i].posicion, -tramo);
        const eng::Vec3 b = cadena_[i].posicion;
        const eng::Vec3 c = PuntoAdelante(static_cast<int>(i), cadena_[i].posicion, tramo);
        const float giro = std::abs(AnguloGrados(b - a, c - b)) * eng::kDeg2Rad;
        // Arc length over angle: a turn of 0.5 rad over 15 gives a radius of 30. The speed then
        // follows from v * v / r = lateral acceleration. An almost straight stretch gets a huge
        // radius instead of a division by zero.
        const float radio = giro > 1e-4f ? tramo / giro : 1e6f;
        cadena_[i].velocidad_max =
            std::max(AjustesPiloto::kVelocidadMinimaCurva, std::sqrt(AjustesPiloto::kAceleracionLateral * radio));
        (void)si;
    }
    PrepararPitlane(escena, principal);
    return true;
}

// Joins the branch node on the racing line, the lane's own waypoints and the point where they meet
// the line again. principal and cadena_ hold the same waypoints in the same order, so one index
// serves both. Without a branch or an entrance pitlane_ stays empty and QuiereParar never asks for
// a stop.
void PilotoPruebas::PrepararPitlane(eng::Scene& escena, const std::vector<const Waypoint*>& principal) {
    pitlane_.clear();
    distancias_pitlane_.clear();
    nodo_desvio_ = -1;
    for (std::size_t i = 0; i < principal.size() && nodo_desvio_ < 0; ++i)
        if (principal[i]->es_punto_entrada_pitlane) nodo_desvio_ = static_cast<int>(i);
    eng::Object* entrada = escena.findWithTag("WaypointEntradaPitlane");
    const Waypoint* w = entrada ? entrada->getComponent<Waypoint>() : nullptr;
    if (nodo_desvio_ < 0 || !w) return;
    pitlane_.push_back(cadena_[nodo_desvio_].posicion);
    // Ends at the first waypoint that belongs to the racing line, at an open end, or at the cap
    // for a lane that loops on itself.
    while (w && std::find(principal.begin(), principal.end(), w) == principal.end() && pitlane_.size() < 1000) {
        pitlane_.push_back(w->transform().position());
        w = w->GetNext();
    }
    if (w) pitlane_.push_back(w->transform().position());
    float total = 0;
    for (std::size_t i = 0; i < pitlane_.size(); ++i) {
        if (i > 0) total += Plano(pitlane_[i] - pitlane_[i - 1]);
        distancias_pitlane_.push_back(total);
    }
}

// The planned stop counts only while no pit entry has been made; worn tyres or low fuel can ask
// for one at any time. A true result also guarantees that box_ and nodo_desvio_ are valid, which
// poll relies on.
bool PilotoPruebas::QuiereParar() const {
    if (!box_ || pitlane_.size() < 2) return false;
    if (vuelta_parada_ > 0 && logica_ && logica_->GetLap() >= vuelta_parada_ && box_->GetNumeroEntradasPitStop() == 0)
        return true;
    const bool gastados = neumaticos_ && neumaticos_->GetEstadoNeumaticos() < AjustesPiloto::kNeumaticosParaParar;
    const bool sin_gasolina = deposito_ && deposito_->GetEstadoDepositoGasolina() < AjustesPiloto::kGasolinaParaParar;
    return gastados || sin_gasolina;
}

float PilotoPruebas::DistanciaAdelante(int desde, int hasta) const {
    // Always measured forwards: on a lap of 5000, from 4900 to 100 is -4800, corrected to 200.
    float d = cadena_[hasta].distancia - cadena_[desde].distancia;
    if (d < 0) d += longitud_;
    return d;
}

float PilotoPruebas::PosicionEnPitlane(const eng::Vec3& p) const {
    float mejor = 1e30f, s = 0;
    for (std::size_t i = 0; i + 1 < pitlane_.size(); ++i) {
        const eng::Vec3 a = pitlane_[i], ab = pitlane_[i + 1] - a;
        const float largo = Plano(ab);
        if (largo < 1e-3f) continue;
        // Projects the car onto the segment and clamps to its ends. With a segment that starts at
        // 20 and is 10 long, t = 0.3 gives s = 23. Segments of almost no length are skipped above,
        // as they would divide by zero.
        const float t = std::clamp(((p.x - a.x) * ab.x + (p.z - a.z) * ab.z) / (largo * largo), 0.0f, 1.0f);
        const float d = Plano(a + ab * t - p);
        if (d < mejor) mejor = d, s = distancias_pitlane_[i] + t * largo;
    }
    return s;
}

eng::Vec3 PilotoPruebas::PuntoPitlane(float s) const {
    for (std::size_t i = 0; i + 1 < pitlane_.size(); ++i) {
        const float a = distancias_pitlane_[i], b = distancias_pitlane_[i + 1];
        // The last segment takes any s beyond the end, and the clamp then gives the final point,
        // so looking ahead past the lane is allowed.
        if (s <= b || i + 2 == pitlane_.size()) {
            const float f = b > a ? std::clamp((s - a) / (b - a), 0.0f, 1.0f) : 0.0f;
            return pitlane_[i] + (pitlane_[i + 1] - pitlane_[i]) * f;
        }
    }
    return pitlane_.back();
}

void PilotoPruebas::ConducirPitlane(const eng::Transform& t, float velocidad, std::vector<eng::InputEvent>& out) {
    const eng::Vec3 posicion = t.position();
    // Progress only grows during a pass, so a nearby stretch of the lane cannot pull the target
    // backwards. poll sets it to 0 on the way in.
    s_pitlane_ = std::max(s_pitlane_, PosicionEnPitlane(posicion));
    const eng::Vec3 objetivo = PuntoPitlane(s_pitlane_ + AjustesPiloto::kAnticipacionPitlane + 0.2f * velocidad);
    Girar(AnguloGrados(t.forward(), objetivo - posicion), out);
    const bool frenar = velocidad > AjustesPiloto::kVelocidadPitlane || CocheDelante(t, velocidad);
    Pulsar(kAcelerar, !frenar, out);
    Pulsar(kFrenar, frenar, out);
}

// One tap a two polls: the finger goes down on the button's centre and lifts there.
bool PilotoPruebas::Tocar(const eng::ScreenTexture* boton, std::vector<eng::InputEvent>& out) {
    // A button that is missing or inactive gives false, which lets Box try the next one.
    if (!boton || !boton->object().activeInHierarchy()) return false;
    const eng::Rect r = boton->screenRect();
    toque_ = {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    eng::InputEvent e;
    e.kind = eng::InputEvent::Kind::Touch;
    e.id = kIdToque;
    e.phase = eng::TouchPhase::Began;
    e.position = toque_;
    out.push_back(e);
    // Tells the next call of Box to lift this finger before it does anything else.
    dedo_tocando_ = true;
    return true;
}

// Needs box_, which is set whenever the phase can be EnBox. Each call does at most one step: lift
// the finger, wait, or tap one button.
void PilotoPruebas::Box(std::vector<eng::InputEvent>& out) {
    for (int z = 0; z < kZonas; ++z) Pulsar(static_cast<Zona>(z), false, out);
    if (dedo_tocando_) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = kIdToque;
        e.phase = eng::TouchPhase::Ended;
        e.position = toque_;
        out.push_back(e);
        dedo_tocando_ = false;
        // Restarts the wait, so taps are kept apart: down, up, one poll with no tap, then the next
        // down.
        polls_sin_dedos_ = 0;
        return;
    }
    // The tap must be the first finger on the screen: wait until the driving ones are gone.
    if (++polls_sin_dedos_ < 2) return;
    if (estrategia_ && estrategia_->GetMenuEstrategiaAbierto()) {
        // The compound is tapped once per stop and accepted on a later poll. If its button cannot
        // be tapped yet, the accept button is tried in the same poll.
        if (!compuesto_elegido_) {
            const bool mojada = clima_ && !clima_->GetPistaSeca();
            compuesto_elegido_ = Tocar(
                estrategia_->array_fondos_base_neumaticos[mojada ? AjustesPiloto::kCompuestoMojado : AjustesPiloto::kCompuestoSeco],
                out);
            if (compuesto_elegido_) return;
        }
        Tocar(estrategia_->boton_aceptar, out);
        return;
    }
    // The first active button wins: wheels off, wheels on, bodywork off, then bodywork repair.
    for (const eng::ScreenTexture* b : box_->gui_quitar_rueda_monoplaza)
        if (Tocar(b, out)) return;
    for (const eng::ScreenTexture* b : box_->gui_colocar_rueda_monoplaza)
        if (Tocar(b, out)) return;
    if (Tocar(box_->gui_desmontar_carroceria, out)) return;
    Tocar(box_->gui_reparar_carroceria, out);
}

int PilotoPruebas::Avanzar(const eng::Vec3& posicion) {
    const int n = static_cast<int>(cadena_.size());
    auto distancia = [&](int i) { return Plano(cadena_[i].posicion - posicion); };
    // With no known node the whole chain is searched; setting nodo_ to -1 is how other code asks
    // for this.
    if (nodo_ < 0) {
        int mejor = 0;
        for (int i = 1; i < n; ++i)
            if (distancia(i) < distancia(mejor)) mejor = i;
        return mejor;
    }
    // Only a stretch of the chain around the last node, so that a car off the
    // track never jumps to a part of the circuit that happens to lie nearer.
    int mejor = nodo_;
    // Starts two nodes back, so a car that slides or reverses is still followed.
    for (int k = -2; k < n; ++k) {
        const int i = ((nodo_ + k) % n + n) % n;
        float delante = cadena_[i].distancia - cadena_[nodo_].distancia;
        // Turns the difference into distance ahead across the finish: from 4980 to 50 on a lap of
        // 5000 is -4930, corrected to 70.
        if (delante < -longitud_ / 2) delante += longitud_;
        if (k > 0 && delante > AjustesPiloto::kVentanaCadena) break;
        if (distancia(i) < distancia(mejor)) mejor = i;
    }
    return mejor;
}

// Projects `desde` onto the line and returns the point `distancia` further on; a negative value
// goes backwards, and 0 gives the point beside the car.
eng::Vec3 PilotoPruebas::PuntoAdelante(int nodo, const eng::Vec3& desde, float distancia) const {
    const int n = static_cast<int>(cadena_.size());
    // Position along the chain of `desde`, from the node it is nearest.
    float s = cadena_[nodo].distancia;
    const eng::Vec3 siguiente = cadena_[(nodo + 1) % n].posicion;
    const eng::Vec3 tramo = siguiente - cadena_[nodo].posicion;
    const float largo = Plano(tramo);
    if (largo > 1e-3f) {
        const eng::Vec3 d = desde - cadena_[nodo].posicion;
        // May be negative, since the nearest node can lie ahead of the car.
        s += std::clamp((d.x * tramo.x + d.z * tramo.z) / largo, -largo, largo);
    }
    // fmod keeps the sign, so 5 - 15 = -10 needs the lap length added to become 4990.
    s = std::fmod(s + distancia, longitud_);
    if (s < 0) s += longitud_;
    // The chain point at s.
    auto it = std::upper_bound(cadena_.begin(), cadena_.end(), s,
                               [](float v, const Nodo& nd) { return v < nd.distancia; });
    // upper_bound finds the first node beyond s, so the one before it starts the segment.
    const int i = static_cast<int>(it - cadena_.begin()) - 1;
    const Nodo& a = cadena_[std::max(i, 0)];
    const Nodo& b = cadena_[(std::max(i, 0) + 1) % n];
    // The last segment leads to node 0, whose distance is 0, so the lap length serves as its end.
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
        // Speed now that can still be braked to the curve's speed after `recorrido`: v * v = curve
        // * curve + 2 * deceleration * distance. For a curve at 20, deceleration 10 and distance
        // 30 that is sqrt(400 + 600), about 31.6. Grip scales both terms, as it limits cornering
        // and braking alike; at 0.5 the result is about 22.4.
        objetivo = std::min(objetivo, std::sqrt(agarre * a.velocidad_max * a.velocidad_max +
                                                2 * agarre * AjustesPiloto::kDeceleracion * recorrido));
        recorrido += Plano(b.posicion - a.posicion);
    }
    return objetivo;
}

// Called on every poll with the wanted state, but adds an event only when something changes.
// pulsadas_ is what pairs each press with one release.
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
    // A zone without a size counts as released, in key mode too; the press is sent once the layout
    // exists.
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
    // Lifts where the finger was last placed, since the zone may have moved or gone in the
    // meantime.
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
        // In the car's own frame z is ahead and x sideways, so rivals behind, beyond the gap or
        // beside the path are skipped.
        const eng::Vec3 local = t.inverseTransformPoint(rival->transform().position());
        if (local.z <= 0 || local.z > hueco || std::abs(local.x) > AjustesPiloto::kAnchoTrayectoria) continue;
        const eng::RigidBody* cuerpo = rival->getComponent<eng::RigidBody>();
        // The rival's speed along our heading: a car coming towards us is negative, and one
        // without a body counts as standing still.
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
    // The zones are only on or off, so partial steering is made by pulsing. If half lock is asked
    // for, the zone is held until the steering input reaches 0.5, released for a poll, then
    // pressed again.
    const float pedido = std::min(1.0f, std::abs(error) * AjustesPiloto::kGiroPorGrado);
    const float actual = std::abs(control_->GetInputGiro());
    // The opposite side is released first, so the two are never held together.
    Pulsar(otro, false, out);
    Pulsar(lado, !(pulsadas_[lado] && actual >= pedido), out);
}

// Needs a valid nodo_, as poll has after Avanzar. The car is placed on that node facing the next
// one: a segment towards +x gives a heading of 90.
void PilotoPruebas::Enderezar() {
    volcado_ = quieto_ = marcha_atras_ = 0;
    const int n = static_cast<int>(cadena_.size());
    const eng::Vec3 a = cadena_[nodo_].posicion, b = cadena_[(nodo_ + 1) % n].posicion;
    const float rumbo = std::atan2(b.x - a.x, b.z - a.z) * eng::kRad2Deg;
    coche_->transform().setPositionAndRotation(a + eng::Vec3(0, altura_, 0), eng::eulerDegrees(0, rumbo, 0));
    if (eng::RigidBody* cuerpo = coche_->getComponent<eng::RigidBody>()) {
        // Without this the car would carry the motion of its tumble into the new position.
        cuerpo->setVelocity(eng::Vec3(0));
        cuerpo->setAngularVelocity(eng::Vec3(0));
    }
}

void PilotoPruebas::poll(std::uint64_t /*frame*/, std::vector<eng::InputEvent>& out) {
    eng::Engine* motor = eng::Engine::currentOrNull();
    if (!motor || !Preparar(motor->scene()) || !coche_ || !control_) {
        // Releases whatever was held, so no press outlives the race.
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

    // The pit stop: into the pit lane, the box, and out again to the racing line.
    if (fase_ == Fase::Carrera && QuiereParar()) {
        const float d = DistanciaAdelante(nodo_, nodo_desvio_);
        // The second test covers a car just past the branch: 3 beyond it on a lap of 5000 reads as
        // 4997 ahead.
        if (d < AjustesPiloto::kEntradaPitlane || d > longitud_ - AjustesPiloto::kEntradaPitlane) {
            fase_ = Fase::HaciaBox;
            s_pitlane_ = 0;
        }
    }
    if (fase_ == Fase::HaciaBox && box_->GetEnParada()) {
        fase_ = Fase::EnBox;
        compuesto_elegido_ = false;
        polls_sin_dedos_ = 0;
        paradas_ = box_->GetNumeroEntradasPitStop() + 1;
    }
    if (fase_ == Fase::EnBox) {
        // dedo_tocando_ keeps Box going for one more poll if the stop ends mid-tap, so the finger
        // still lifts.
        if (box_->GetEnParada() || dedo_tocando_) {
            Box(out);
            return;
        }
        fase_ = Fase::SalidaBox;
    }
    if (fase_ == Fase::HaciaBox || fase_ == Fase::SalidaBox) {
        // Short of the end by the look-ahead distance, control goes back to the racing line, also
        // when the lane was driven without a stop.
        if (s_pitlane_ < distancias_pitlane_.back() - AjustesPiloto::kAnticipacionPitlane) {
            ConducirPitlane(t, velocidad, out);
            return;
        }
        fase_ = Fase::Carrera;  // back on the racing line
        // Forces a full search, as the lane may rejoin far from the last node found.
        nodo_ = -1;
        nodo_ = Avanzar(posicion);
    }

    // Backing up when stuck against something.
    if (salida_ && salida_->GetSalidaPermitida()) desde_salida_ += dt;
    // Standing on the grid does not count. With a limit of 3 s the timer starts 3 s after the
    // signal, so reversing begins after 6 s at the earliest.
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
        // Steering is mirrored because the car moves backwards: with the target on the left, right
        // lock swings the nose left.
        Pulsar(kDerecha, error < 0, out);
        Pulsar(kIzquierda, error > 0, out);
        return;
    }

    Girar(error, out);
    const bool mojada = clima_ && !clima_->GetPistaSeca();
    float agarre = mojada ? AjustesPiloto::kAgarreMojado : 1.0f;
    // The lower of the two grips applies; wet track and worn tyres are not multiplied.
    if (neumaticos_ && neumaticos_->GetEstadoNeumaticos() <= 0) agarre = std::min(agarre, AjustesPiloto::kAgarreGastados);
    float limite = fuera ? AjustesPiloto::kVelocidadVuelta : VelocidadObjetivo(nodo_, agarre);
    if (QuiereParar()) {
        // Slow enough at the pit-lane branch to take it.
        const float d = DistanciaAdelante(nodo_, nodo_desvio_);
        // The braking formula of VelocidadObjetivo, with the branch as the curve and the pit-lane
        // speed as its limit.
        if (d < AjustesPiloto::kDecisionPitlane)
            limite = std::min(limite, std::sqrt(AjustesPiloto::kVelocidadPitlane * AjustesPiloto::kVelocidadPitlane +
                                                2 * agarre * AjustesPiloto::kDeceleracion * d));
    }
    // For the first embestida_ seconds after the signal cars ahead are ignored; the speed limit
    // still brakes. A value of 0 turns this off.
    const bool embistiendo = salida_ && salida_->GetSalidaPermitida() && desde_salida_ < embestida_;
    const bool frenar = velocidad > limite || (!embistiendo && CocheDelante(t, velocidad));
    Pulsar(kAcelerar, !frenar, out);
    Pulsar(kFrenar, frenar, out);
}

// Takes over the source and opens the file at once; abierto() tells whether that worked.
GrabadorEntrada::GrabadorEntrada(std::unique_ptr<eng::InputSource> fuente, const std::string& fichero)
    : fuente_(std::move(fuente)), salida_(std::make_unique<std::ofstream>(fichero)) {
    if (*salida_) *salida_ << "# touches or keys of race-sim's test pilot, a line per event and frame\n";
}

// Also turns false after a failed write, not just a failed opening.
bool GrabadorEntrada::abierto() const { return salida_ && salida_->good(); }

// The events reach the caller unchanged; those already in `out` before the call are not logged.
void GrabadorEntrada::poll(std::uint64_t frame, std::vector<eng::InputEvent>& out) {
    const std::size_t antes = out.size();
    fuente_->poll(frame, out);
    // Both tables are indexed by enum value, so their order must follow TouchPhase and PadButton.
    static const char* const fases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    static const char* const teclas[] = {"Left", "Right", "Up", "Down"};
    for (std::size_t i = antes; i < out.size(); ++i) {
        const eng::InputEvent& e = out[i];
        if (e.kind == eng::InputEvent::Kind::Pad)
            *salida_ << frame << (e.down ? " keydown " : " keyup ") << teclas[static_cast<int>(e.pad)] << "\n";
        if (e.kind != eng::InputEvent::Kind::Touch) continue;
        *salida_ << frame << " touch " << e.id << " " << fases[static_cast<int>(e.phase)] << " " << e.position.x << " "
                 << e.position.y << "\n";
    }
    // Flushed on each poll that brought events, so the log is usable even if the run is cut short.
    if (out.size() > antes) salida_->flush();
}
