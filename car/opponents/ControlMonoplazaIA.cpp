/*
 * Drives an opponent's car from route node to route node. In each frame navigation chooses
 * input_motor and input_giro, then the steering and Empuje turn them into a wheel angle and a
 * thrust; the fixed step hands that thrust to the wheels and measures the speed the next decisions
 * use. A slower periodic block refreshes what may lag a little: tyre effect, gear, steering limit,
 * drag and distance to the player. Losing the route sets a flag that ends navigation and leaves
 * Empuje braking.
 */
#include "car/opponents/ControlMonoplazaIA.h"

#include <algorithm>
#include <cmath>

#include "car/Colisionador.h"
#include "car/Neumaticos.h"
#include "car/opponents/GestorParadasIA.h"
#include "car/opponents/ModificadorDivisorDragIA.h"
#include "car/opponents/ReglasConduccionIA.h"
#include "car/opponents/Waypoint.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"

using A = AjustesConduccionIA;

void ControlMonoplazaIA::onCreate() {
    dificultad_seleccionada = VariablesGlobales::GetDificultad();
    eng::Object* primero = scene().find(waypoint_string);
    active_waypoint = primero ? dynamic_cast<Waypoint*>(primero->getComponent("Waypoint")) : nullptr;
    // Without a first node the route counts as broken from the outset, so onUpdate never navigates
    // and Empuje brakes from the first frame.
    if (!active_waypoint) InterrumpirRuta("no route node named \"" + waypoint_string + "\"");
    if (eng::Object* logica = scene().find("GameLogic")) script_gestionar_salida = logica->getComponent<GestionarSalida>();
    if (!script_gestionar_salida)
        eng::log::warning("ControlMonoplazaIA: no GestionarSalida on \"GameLogic\"; the car never starts", &object());
}

void ControlMonoplazaIA::onStart() {
    mundo_ = &scene().service<eng::PhysicsWorld>();
    player = scene().findWithTag("Player");
    script_colisionador = player ? player->getComponent<Colisionador>() : nullptr;
    rigidbody_player = player ? player->getComponent<eng::RigidBody>() : nullptr;
    if (!rigidbody_car) {
        eng::log::error("ControlMonoplazaIA: no rigid body set; the car cannot drive", &object());
    } else {
        // Only the height is replaced; the body's own x and z balance is kept.
        const eng::Vec3 com = rigidbody_car->centerOfMass();
        rigidbody_car->setCenterOfMass(eng::Vec3(com.x, A::kAlturaCentroMasa, com.z));
    }
    if (!script_neumatico) eng::log::warning("ControlMonoplazaIA: no Neumaticos set; fresh medium tyres assumed", &object());
    // The pace is known from the first frame on, so no drag is ever taken from a zero divisor.
    ActualizarDivisor();
    // Enderezar adds this height to whichever node it uses: a car starting at y 1.2 over a node at
    // 1.0 is later set down 0.2 above its node.
    if (active_waypoint) altura_sobre_ruta_ = transform().position().y - active_waypoint->transform().position().y;
}

// Opponents are told apart by tag alone, so two cars sharing a tag would both answer true to one
// impact.
bool ControlMonoplazaIA::ImpactadoPorPlayer() const {
    return script_colisionador && script_colisionador->GetImpactando() &&
           script_colisionador->GetTagPlayerIAImpacto() == object().tag();
}

void ControlMonoplazaIA::ActualizarDivisor() {
    // Missing tyres count as mediums in full condition (100), and a missing modifier leaves the
    // base divisor. The modifier's result loses its fraction: 87.9 becomes 87.
    const int compuesto =
        script_neumatico ? static_cast<int>(script_neumatico->GetNeumaticosMontados()) : static_cast<int>(TipoNeumatico::medios);
    const float estado = script_neumatico ? script_neumatico->GetEstadoNeumaticos() : 100.0f;
    divisor_drag_resultante =
        script_modificador_divisor_drag_ia
            ? static_cast<int>(script_modificador_divisor_drag_ia->EstablecerDivisorDrag(divisor_drag_base, compuesto, estado))
            : divisor_drag_base;
}

void ControlMonoplazaIA::AplicarDrag(float drag) {
    if (rigidbody_car) rigidbody_car->setDrag(drag);
}

void ControlMonoplazaIA::SumarTiempoFijo(float& contador) const {
    // Counted once per frame by the fixed step, but not while the game is paused.
    if (eng::Time::timeScale() > 0) contador += eng::Time::fixedDeltaTime();
}

// Only the first reason is logged, and nothing here clears the flag. The inputs are zeroed because
// onUpdate goes on applying the steering after navigation has ended.
void ControlMonoplazaIA::InterrumpirRuta(const std::string& motivo) {
    if (ruta_interrumpida_) return;
    ruta_interrumpida_ = true;
    input_motor = 0;
    input_giro = 0;
    eng::log::error("ControlMonoplazaIA: " + motivo + "; the car stops driving", &object());
}

void ControlMonoplazaIA::onUpdate() {
    // 1. Engine sound.
    SonidoDelMotor();

    // 2. Half-second block.
    tiempo_ejecucion_bloque_codigo += eng::Time::deltaTime();
    if (tiempo_ejecucion_bloque_codigo > A::kPeriodoBloque) {
        tiempo_ejecucion_bloque_codigo = 0;
        ActualizarDivisor();
        // Besides switching meshes, this measures distancia_al_player, which the dodging code
        // reads on the frames in between. It is needed even for a car with no meshes set.
        MejorarRendimientoJuego();
        CambioDeMarchas();
        input_giro_maximo = ReglasConduccionIA::GiroMaximo(velocidad_rigidbody);
        float drag = 0;
        // When no drag is produced the body keeps the one it has. Braking drag set by Empuje
        // likewise stays on until this block writes another.
        if (ReglasConduccionIA::DragPorDivisor(velocidad_rigidbody, divisor_drag_resultante, drag)) AplicarDrag(drag);
    }

    // 3. Navigation, once the start is given.
    if (script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida() && !ruta_interrumpida_)
        NavigateTowardsWaypoint();

    // 4. Steering.
    if (rueda_delantera_izquierda) {
        // input_giro is a share of the speed-dependent limit: 0.5 under a limit of 20 steers 10
        // degrees. The right wheel copies the left one's angle.
        rueda_delantera_izquierda->setSteerAngle(input_giro * input_giro_maximo);
        if (rueda_delantera_derecha) rueda_delantera_derecha->setSteerAngle(rueda_delantera_izquierda->steerAngle());
    }

    // 5. Thrust.
    Empuje();
}

void ControlMonoplazaIA::onFixedUpdate() {
    if (!rigidbody_car) return;
    // This is a length, so it is never negative: a car reversing at 3 m/s also reads 3. The full
    // thrust goes to each wheel that is set, not a share of it.
    velocidad_rigidbody = glm::length(rigidbody_car->velocity());
    for (eng::WheelCollider* w : {rueda_delantera_izquierda, rueda_delantera_derecha, rueda_trasera_izquierda,
                                  rueda_trasera_derecha})
        if (w) w->setMotorTorque(empuje);
}

void ControlMonoplazaIA::SonidoDelMotor() {
    eng::AudioSource* sonido = sonido_motor.get();
    if (!sonido) return;
    // A setting left as it was needs no call: the source hands its voice
    // everything at the end of the frame anyway, and most of a lap runs at the
    // pitch's and the volume's limits.
    if (ImpactadoPorPlayer()) {
        // Muting skips the pitch too. Once the impact is over, the comparisons below find the
        // volume at 0 and restore the calculated one.
        if (sonido->volume() != 0) sonido->setVolume(0);
        return;
    }
    const SonidoMotorCalculado s = ReglasConduccionIA::Sonido(velocidad_rigidbody);
    if (sonido->pitch() != s.pitch) sonido->setPitch(s.pitch);
    if (sonido->volume() != s.volumen) sonido->setVolume(s.volumen);
}

float ControlMonoplazaIA::RelacionMarcha() {
    float relacion = 0;
    // The empty case must be kept from the clamp, whose upper bound would be -1, below its lower
    // one. With three ratios, gear 5 falls back to index 2.
    if (!array_marchas.empty())
        relacion = array_marchas[static_cast<std::size_t>(std::clamp(marcha_actual, 0, int(array_marchas.size()) - 1))];
    const bool completa = array_marchas.size() >= kMarchas && relacion > 0;
    // This is reached on frame after frame of thrust, so the flag keeps the error to a single line
    // in the log.
    if (!completa && !aviso_marchas_) {
        aviso_marchas_ = true;
        eng::log::error("ControlMonoplazaIA: the gear ratios are incomplete; a missing gear uses the nearest ratio and "
                        "a ratio of 0 gives no thrust",
                        &object());
    }
    return relacion;
}

void ControlMonoplazaIA::Empuje() {
    if (ruta_interrumpida_) {
        // Standing still: no thrust, and the braking drag brings the car to rest.
        empuje = 0;
        AplicarDrag(dificultad_seleccionada == 0 ? A::kDragFrenadaNormal : A::kDragFrenadaDificil);
        return;
    }
    // The pit lane is tested first, so a negative input there gives half torque backwards instead
    // of braking drag. Elsewhere the ratio divides the torque: 1000 at a ratio of 2 and full input
    // gives 500.
    if (en_pitlane) {
        empuje = input_motor * static_cast<float>(engine_torque / 2);
    } else if (input_motor >= 0) {
        const float relacion = RelacionMarcha();
        empuje = relacion > 0 ? input_motor * static_cast<float>(engine_torque) / relacion : 0.0f;
    } else {
        AplicarDrag(dificultad_seleccionada == 0 ? A::kDragFrenadaNormal : A::kDragFrenadaDificil);
        empuje = A::kEmpujeFrenada;
    }
    // Comes last so that an impact from the player cancels the thrust whichever branch set it. Any
    // drag applied above remains.
    if (ImpactadoPorPlayer()) empuje = 0;
}

// Needs an active node. The lane points are worked out again only when the node changes or its
// transform's stamp does; both are compared because two nodes could carry the same stamp. The
// returned reference shows the new node's values once the active node changes and this is called
// again.
const ControlMonoplazaIA::NodoVisto& ControlMonoplazaIA::NodoActual() const {
    const eng::Transform& t = active_waypoint->transform();
    const std::uint64_t sello = t.changeStamp();
    if (nodo_visto_.nodo != active_waypoint || nodo_visto_.sello != sello) {
        nodo_visto_.nodo = active_waypoint;
        nodo_visto_.sello = sello;
        nodo_visto_.carriles[0] = t.transformPoint(eng::Vec3(-A::kDistanciaCarril, 0, 0));
        nodo_visto_.carriles[1] = t.transformPoint(eng::Vec3(A::kDistanciaCarril, 0, 0));
        nodo_visto_.posicion = t.position();
    }
    return nodo_visto_;
}

eng::Vec3 ControlMonoplazaIA::GetCarrilWaypoint(int c) const {
    // A lane other than 0 or 1 yields the world origin, which navigation would then steer for, so
    // carril must stay within those two.
    if (!active_waypoint || (c != 0 && c != 1)) return eng::Vec3(0, 0, 0);
    return NodoActual().carriles[c];
}

void ControlMonoplazaIA::NavigateTowardsWaypoint() {
    if (!active_waypoint) return;
    const eng::Vec3 posicion = transform().position();

    // 1-2. The lane point, in the car's own frame at the car's own height.
    const eng::Vec3 punto = GetCarrilWaypoint(carril);
    // Taking the car's height for the target keeps a difference in level out of the steering. In
    // this frame a positive z lies ahead.
    posicion_relativa_a_waypoint = transform().inverseTransformPoint(eng::Vec3(punto.x, posicion.y, punto.z));

    // 3. Where the player's car is.
    if (player) {
        const eng::Vec3 p = transform().inverseTransformPoint(player->transform().position());
        posicion_relativa_a_player_x = p.x;
        posicion_relativa_a_player_y = p.y;
        posicion_relativa_a_player_z = p.z;
        detras_del_player = posicion_relativa_a_player_z <= 0;
    }

    // 4. Stuck time; a car held in its pit box is not stuck.
    const bool congelado = rigidbody_car && eng::hasAll(rigidbody_car->constraints(), eng::RigidBodyConstraints::All);
    // While the car is reversing out, its speed rises above the stuck limit. The time is
    // deliberately not cleared then, or the manoeuvre would end on its first moving frame;
    // DesatascarVehiculo clears it when done.
    if (std::fabs(velocidad_rigidbody) < A::kVelocidadAtascado && !congelado) SumarTiempoFijo(tiempo_parado);
    else if (!desatascando_vehiculo) tiempo_parado = 0;

    // Tipped over or fallen off the track: set back on the road.
    const bool volcado = transform().up().y < A::kInclinacionVolcado ||
                         posicion.y < NodoActual().posicion.y - A::kCaidaVolcado;
    // Any upright frame clears this count, so a bump that tips the car briefly does not lead to a
    // reset.
    if (volcado && !congelado) SumarTiempoFijo(tiempo_volcado);
    else tiempo_volcado = 0;
    if (!congelado) SumarTiempoFijo(tiempo_sin_nodo);
    // The second limit catches a car that moves but reaches no node. After a successful reset the
    // frame ends here, since the position and relative points read above belong to the old place;
    // with no free lane, driving carries on and the next frame tries again.
    if ((tiempo_volcado > A::kTiempoVolcado || tiempo_sin_nodo > A::kTiempoSinNodo) && Enderezar()) return;

    // 5. Reversing out.
    if (tiempo_parado > A::kTiempoAtascado) {
        DesatascarVehiculo();
        return;
    }

    // Unlike the relative point, this uses the lane point's real height, so a difference in level
    // counts towards reaching the node.
    const float distancia = glm::length(punto - posicion);
    if (posicion_relativa_a_waypoint.z < 0) {
        // 6. Target behind.
        input_motor = 1;
        input_giro = A::kGiroObjetivoDetras;
    } else {
        // 7. Towards the lane point, braking at braking points, dodging the player.
        input_giro = ReglasConduccionIA::Giro(posicion_relativa_a_waypoint);
        input_motor = ReglasConduccionIA::Frenar(active_waypoint->GetWaypointPuntoFrenada(), distancia,
                                                 distancia_reduccion_velocidad, velocidad_rigidbody,
                                                 velocidad_minima_frenada)
                          ? input_frenada
                          : 1.0f;
        // Runs after the normal inputs are set, because dodging overwrites them. The player's
        // relative z is from this frame, but the distance is the periodic block's last
        // measurement.
        if (posicion_relativa_a_player_z > 0 && distancia_al_player < A::kDistanciaEvitar) EvitarColision();
    }

    // 8. The next node.
    if (distancia < distancia_minima_punto) {
        // The node picks its successor, and the pending stop is passed to it so that it can take
        // it into account. A null answer ends the route.
        const bool parada = script_gestor_paradas_ia && script_gestor_paradas_ia->GetEfectuarParada();
        tiempo_sin_nodo = 0;
        if (Waypoint* siguiente = active_waypoint->CalcularSiguienteWaypoint(object(), parada))
            active_waypoint = siguiente;
        else
            InterrumpirRuta("route node \"" + active_waypoint->object().name() + "\" leads nowhere");
    }
}

void ControlMonoplazaIA::EvitarColision() {
    if (!mundo_) mundo_ = &scene().service<eng::PhysicsWorld>();
    // The reach grows with speed, so a car at rest casts no rays and does not dodge.
    distancia_detectar_colision = velocidad_rigidbody * A::kFactorLongitudRayo;
    auto cuenta = [&](std::size_t i) {
        if (i >= array_puntos_raycast_frontales.size() || !array_puntos_raycast_frontales[i]) return false;
        if (!(distancia_detectar_colision > 0)) return false;
        const eng::Transform& punto = *array_puntos_raycast_frontales[i];
        const eng::Vec3 origen = punto.position(), hacia = punto.forward();
        // Only the player's car counts: a ray that passes clear of it is not cast.
        if (rigidbody_player && !mundo_->rayMayHit(origen, hacia, distancia_detectar_colision, *rigidbody_player)) {
            // Cleared so that hit does not keep an earlier ray's result.
            hit.reset();
            return false;
        }
        hit = mundo_->raycast(origen, hacia, distancia_detectar_colision, A::kMascaraRayos, rigidbody_car);
        const eng::Object* tocado = hit ? hit->object() : nullptr;
        return tocado && tocado->compareTag("Player");
    };
    // The braking input is proportional to speed. Below the minimum speed or beyond the distance,
    // the input navigation chose stands and only the steering changes.
    auto freno = [&] {
        if (velocidad_rigidbody > A::kVelocidadMinimaFrenoEvitar && distancia_al_player < A::kDistanciaFrenoEvitar)
            input_motor = velocidad_rigidbody * A::kFactorFrenoEvitar;
    };
    // The rays are tried in order and the first to meet the player decides. Points 0 and 1 steer
    // one way, point 2 the other, so the order of the array matters.
    if (cuenta(0) || cuenta(1)) {
        freno();
        input_giro = A::kGiroEvitar;
    } else if (cuenta(2)) {
        freno();
        input_giro = -A::kGiroEvitar;
    }
}

// Called on each frame while tiempo_parado is over its limit. Clearing that time at the end is
// what hands control back to navigation; the manoeuvre's own time is cleared too, so the next one
// lasts its full length.
void ControlMonoplazaIA::DesatascarVehiculo() {
    desatascando_vehiculo = true;
    SumarTiempoFijo(tiempo_desatascar);
    input_motor = -1;
    input_giro = 0;
    if (tiempo_desatascar >= A::kTiempoDesatascar) {
        tiempo_parado = 0;
        tiempo_desatascar = 0;
        desatascando_vehiculo = false;
    }
}

bool ControlMonoplazaIA::SitioLibre(const eng::Vec3& punto) const {
    // Rays straight down over a car's footprint at that point.
    const eng::Transform& nodo = active_waypoint->transform();
    // Six rays cover three places along the car and two across. The footprint follows the node's
    // axes because Enderezar sets the car down facing the node's way. Each ray starts above the
    // point and reaches as far below it, so a height of 4 would probe from 4 up to 4 down.
    const eng::Vec3 abajo(0, -1, 0);
    for (float dz : {-A::kLargoSitio, 0.0f, A::kLargoSitio})
        for (float dx : {-A::kAnchoSitio, A::kAnchoSitio}) {
            const eng::Vec3 p = punto + nodo.right() * dx + nodo.forward() * dz + eng::Vec3(0, A::kAlturaSondeoSitio, 0);
            if (eng::Physics::raycast(p, abajo, 2 * A::kAlturaSondeoSitio, A::kCapasCoches, rigidbody_car)) return false;
        }
    return true;
}

// Needs an active node. Nothing is changed until a free lane is found, so a false return leaves
// the timers running and the car as it was.
bool ControlMonoplazaIA::Enderezar() {
    // On its own lane, else on the other one; with both taken, it tries again next frame.
    eng::Vec3 punto = GetCarrilWaypoint(carril);
    if (!SitioLibre(punto)) {
        punto = GetCarrilWaypoint(carril == 0 ? 1 : 0);
        if (!SitioLibre(punto)) return false;
    }
    // A timer left over its limit would trigger another reset or a reversing manoeuvre on the next
    // frame.
    tiempo_volcado = tiempo_sin_nodo = tiempo_parado = tiempo_desatascar = 0;
    desatascando_vehiculo = false;
    input_motor = input_giro = 0;
    const eng::Vec3 delante = active_waypoint->transform().forward();
    // Only the level heading is kept, so the car is set down flat even where the node slopes. A
    // node facing (1, 0, 0) gives 90 degrees.
    const float rumbo = std::atan2(delante.x, delante.z) * eng::kRad2Deg;
    transform().setPositionAndRotation(eng::Vec3(punto.x, active_waypoint->transform().position().y + altura_sobre_ruta_, punto.z),
                                       eng::eulerDegrees(0, rumbo, 0));
    if (rigidbody_car) {
        // Without this the speed of the fall or the tumble would carry on from the new place.
        rigidbody_car->setVelocity(eng::Vec3(0));
        rigidbody_car->setAngularVelocity(eng::Vec3(0));
    }
    return true;
}

void ControlMonoplazaIA::CambioDeMarchas() { marcha_actual = ReglasConduccionIA::Marcha(velocidad_rigidbody); }

void ControlMonoplazaIA::MejorarRendimientoJuego() {
    if (!player) return;
    distancia_al_player = glm::length(player->transform().position() - transform().position());
    const NivelDetalleIA n = ReglasConduccionIA::Detalle(distancia_al_player);
    auto mostrar = [](eng::Object* o, bool on) {
        // Objects already in the wanted state are left alone, so setActive is called only on a
        // real change.
        if (o && o->activeSelf() != on) o->setActive(on);
    };
    mostrar(mesh_car, n.mesh_car);
    mostrar(coche_low, n.coche_low);
    // When cambia_cerca is false the helmet and both wheel sets keep their last state. Otherwise
    // the two wheel sets are opposites, so just one of them is shown.
    if (n.cambia_cerca) {
        mostrar(casco, n.casco);
        mostrar(ruedas_alta_calidad, n.ruedas_alta_calidad);
        mostrar(ruedas_baja_calidad, !n.ruedas_alta_calidad);
    }
}
