#include "race/CarSmoothFollow.h"

#include <algorithm>
#include <cmath>

#include "car/ControlCochePlayer.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace {
constexpr float kTiempoMinimo = 0.0001f;

// Heading of a rotation about the vertical, degrees.
float Rumbo(const eng::Transform& t) {
    const eng::Vec3 f = t.forward();
    return std::atan2(f.x, f.z) * eng::kRad2Deg;
}
}  // namespace

float CarSmoothFollow::SmoothDampAngle(float actual, float objetivo, float& velocidad, float tiempo, float dt) {
    // The target within half a turn of the current value.
    float d = std::fmod(objetivo - actual, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    objetivo = actual + d;
    tiempo = std::max(kTiempoMinimo, tiempo);
    const float omega = 2 / tiempo;
    const float x = omega * dt;
    const float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float c = actual - objetivo;
    const float t = (velocidad + omega * c) * dt;
    velocidad = (velocidad - omega * t) * e;
    float resultado = objetivo + (c + t) * e;
    // Never past the target.
    if ((objetivo - actual > 0) == (resultado > objetivo)) {
        resultado = objetivo;
        velocidad = 0;
    }
    return resultado;
}

void CarSmoothFollow::onCreate() {
    // Here and not in the first step: the rig is hidden until its first view
    // is chosen, and that view's height and distance are set before it shows.
    distancia = kDistanciaInicial;
    altura = kAlturaInicial;
}

void CarSmoothFollow::onStart() {
    if (eng::Object* o = scene().find("ObjetivoCamaraExterior")) target = &o->transform();
    if (eng::Object* player = scene().findWithTag("Player"))
        script_control_coche_player = player->getComponent<ControlCochePlayer>();
    if (!target) return;
    transform().setRotation(target->rotation());
    Colocar();
}

void CarSmoothFollow::onEnable() {
    // Shown again after the cockpit views: a cut to the view, not a swing
    // from where the rig was left.
    if (target) Colocar();
}

void CarSmoothFollow::Colocar() {
    // At rest where the smoothing would settle, so the first frame seen from
    // this rig is not a swoop out of the car.
    velocidad_rigidbody = script_control_coche_player ? script_control_coche_player->GetVelocidadRigidbody() : 0.0f;
    distancia_modificable_por_velocidad = distancia + velocidad_rigidbody * multiplicador_distancia;
    if (std::isnan(distancia_modificable_por_velocidad)) distancia_modificable_por_velocidad = distancia;
    distancia_modificable_por_velocidad_valida = distancia_modificable_por_velocidad;
    y_velocity = z_velocity = 0;
    const eng::Vec3 objetivo = target->position();
    angulo_actual = angulo_objetivo = Rumbo(*target);
    altura_actual = altura_objetivo = objetivo.y + altura;
    Situar(objetivo);
}

void CarSmoothFollow::Situar(const eng::Vec3& objetivo) {
    const float a = angulo_actual * eng::kDeg2Rad;
    const eng::Vec3 atras(-std::sin(a) * distancia_modificable_por_velocidad, 0,
                          -std::cos(a) * distancia_modificable_por_velocidad);
    posicion_objetivo = eng::Vec3(objetivo.x, altura_actual, objetivo.z) + atras;
    transform().setPosition(posicion_objetivo);
    transform().lookAt(objetivo);
}

void CarSmoothFollow::onLateUpdate() {
    if (!target) return;
    const float dt = eng::Time::deltaTime();
    velocidad_rigidbody = script_control_coche_player ? script_control_coche_player->GetVelocidadRigidbody() : 0.0f;
    const eng::Vec3 objetivo = target->position();
    altura_objetivo = objetivo.y + altura;
    altura_actual = transform().position().y;
    angulo_objetivo = Rumbo(*target);
    angulo_actual = Rumbo(transform());
    angulo_actual = SmoothDampAngle(angulo_actual, angulo_objetivo, y_velocity, smooth_rotacion, dt);
    altura_actual = altura_actual + (altura_objetivo - altura_actual) * eng::clamp01(smooth_altura * dt);
    distancia_modificable_por_velocidad =
        SmoothDampAngle(distancia_modificable_por_velocidad, distancia + velocidad_rigidbody * multiplicador_distancia,
                        z_velocity, smooth_distancia, dt);
    if (std::isnan(distancia_modificable_por_velocidad)) {
        distancia_modificable_por_velocidad = distancia_modificable_por_velocidad_valida;
        z_velocity = 0;
    } else {
        distancia_modificable_por_velocidad_valida = distancia_modificable_por_velocidad;
    }
    Situar(objetivo);
}
