// Opponents driving on the test circuit: laps, pace, road, avoidance, unsticking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "car/opponents/ParametrosCocheIA.h"
#include "car/opponents/Waypoint.h"
#include "engine/physics/WheelCollider.h"
#include "engine/core/Random.h"
#include "engine/physics/Collision.h"
#include "support/CarreraIA.h"

namespace {

class OpponentDrivingTest : public testsupport::CarreraIATest {};

TEST_F(OpponentDrivingTest, Explorar) {
    CarreraIATest::CargarCarrera(1);
    for (int i = 0; i < 40; ++i) {
        auto p = coches[0].objeto->transform().position();
        auto v = coches[0].cuerpo->velocity();
        eng::WheelCollider* w = coches[0].control->rueda_delantera_izquierda;
        eng::WheelHit h; bool g = w->getGroundHit(h); auto e = coches[0].objeto->transform().eulerAngles();
        std::printf("   hit=%d y=%.3f obj=%s force=%.0f euler=(%.1f %.1f %.1f)\n", g, h.point.y, h.object() ? h.object()->name().c_str() : "-", h.force, e.x, e.y, e.z);
        std::printf("f%d pos=(%.3f %.3f %.3f) v=(%.3f %.3f %.3f) grounded=%d comp=%.3f com=(%.2f %.2f %.2f) sleeping=%d\n", i, p.x, p.y, p.z, v.x, v.y, v.z,
                    w->isGrounded(), w->compression(), coches[0].cuerpo->centerOfMass().x, coches[0].cuerpo->centerOfMass().y, coches[0].cuerpo->centerOfMass().z, coches[0].cuerpo->isSleeping());
        engine.frame(kDt);
    }
    HastaLaSalida();
    float t = 0;
    Correr(90, [&] {
        t += kDt;
        auto& c = coches[0];
        if (int(t * 60) % 30 == 0 || (t > 54 && t < 58 && int(t*60) % 6 == 0)) {
            auto p = c.objeto->transform().position();
            std::printf("t=%5.1f pos=(%6.1f %5.2f %6.1f) v=%5.1f gear=%d in=%.2f giro=%.2f fuera=%.1f div=%d wp=%s yaw=%.1f rel=(%.1f %.1f)\n", t, p.x, p.y,
                        p.z, c.control->GetVelocidadRigidbody(), c.control->marcha_actual, c.control->input_motor,
                        c.control->input_giro, C::FueraDePista(p), c.control->divisor_drag_resultante, c.control->active_waypoint->object().name().c_str(), c.objeto->transform().eulerAngles().y, c.control->posicion_relativa_a_waypoint.x, c.control->posicion_relativa_a_waypoint.z);
        }
    });
}

}  // namespace

namespace {
struct SondaChoques : eng::Component {
    std::vector<std::string> choques;
    void onCollisionEnter(const eng::Collision& c) override {
        if (c.object() && c.object()->name() == "PlayerIA" && std::getenv("CHOQUES") && glm::length(c.relativeVelocity) > 8) {
            auto p = object().transform().position();
            std::printf("crash %s-%s t=%.2f v=%.1f at (%.0f %.0f)\n", object().tag().c_str(), c.object()->tag().c_str(), eng::Time::time(), glm::length(c.relativeVelocity), p.x, p.z);
        }
        if (c.object() && c.object()->name() == "PlayerIA")
            choques.push_back(c.object()->tag() + "@" + std::to_string(eng::Time::time()).substr(0, 5) + " v=" +
                              std::to_string(glm::length(c.relativeVelocity)).substr(0, 4));
    }
};
class OpponentRaceTest : public testsupport::CarreraIATest {};

TEST_F(OpponentRaceTest, ExplorarCarrera) {
    const int n = std::getenv("COCHES") ? std::atoi(std::getenv("COCHES")) : 11;
    if (std::getenv("SEED")) eng::Random::seed(std::atoi(std::getenv("SEED")));
    if (std::getenv("MULT")) VariablesGlobales::multiplicador_vueltas = std::atof(std::getenv("MULT"));
    CargarCarrera(n);
    auto env = [](const char* k, float d) { return std::getenv(k) ? float(std::atof(std::getenv(k))) : d; };
    std::vector<SondaChoques*> sondas;
    for (auto& c : coches) {
        sondas.push_back(&c.objeto->addComponent<SondaChoques>());
        c.cuerpo->setAngularDrag(env("ADRAG", 2.0f));
        auto* par = c.objeto->getComponent<ParametrosCocheIA>();
        par->curva_de_friccion.sideways_friction_asymptote_value = env("SASV", par->curva_de_friccion.sideways_friction_asymptote_value);
        par->curva_de_friccion.sideways_friction_extremum_value = env("SEV", par->curva_de_friccion.sideways_friction_extremum_value);
        par->curva_de_friccion.forward_friction_extremum_value = env("FEV", par->curva_de_friccion.forward_friction_extremum_value);
        par->curva_de_friccion.sideways_friction_extremum_slip = env("SES", par->curva_de_friccion.sideways_friction_extremum_slip);
        par->curva_de_friccion.sideways_friction_asymptote_slip = env("SAS", par->curva_de_friccion.sideways_friction_asymptote_slip);
        par->ParametrosInicialesWheelColliders();
    }
    HastaLaSalida();
    std::vector<float> fuera(n, 0), max_fuera(n, 0), parado(n, 0), max_parado(n, 0);
    std::vector<std::vector<float>> vueltas(n);
    std::vector<float> z_prev(n);
    for (int k = 0; k < n; ++k) z_prev[k] = coches[k].objeto->transform().position().z;
    float t = 0;
    Correr(std::getenv("SEG") ? std::atof(std::getenv("SEG")) : 200, [&] {
        t += kDt;
        if (std::getenv("TRAZA") && int(t * 60) % 6 == 0 && t > env("T0", 0) && t < env("T1", 25)) {
            int k = std::atoi(std::getenv("TRAZA"));
            auto p = coches[k].objeto->transform().position();
            auto e = coches[k].objeto->transform().eulerAngles();
            std::printf("t=%.2f car%d (%.1f %.2f %.1f) e=(%.0f %.0f %.0f) v=%.1f in=%.2f giro=%.2f wp=%s\n", t, k, p.x, p.y, p.z, e.x, e.y, e.z,
                        coches[k].control->GetVelocidadRigidbody(), coches[k].control->input_motor, coches[k].control->input_giro,
                        coches[k].control->active_waypoint->object().name().c_str());
            auto* c = coches[k].control;
            eng::WheelHit a, b, cc, d;
            c->rueda_delantera_izquierda->getGroundHit(a); c->rueda_delantera_derecha->getGroundHit(b);
            c->rueda_trasera_izquierda->getGroundHit(cc); c->rueda_trasera_derecha->getGroundHit(d);
            auto w = coches[k].cuerpo->angularVelocity();
            auto vl = coches[k].objeto->transform().inverseTransformDirection(coches[k].cuerpo->velocity());
            float dmin = 1e9; int kmin = -1;
            for (int j = 0; j < n; ++j) if (j != k) { float d = glm::length(coches[j].objeto->transform().position() - p); if (d < dmin) { dmin = d; kmin = j; } }
            std::printf("    nearest car%d at %.1f\n", kmin, dmin);
            std::printf("    steer=%.2f slips F=(%.4f %.4f) R=(%.4f %.4f) kF=(%.3f %.3f) kR=(%.3f %.3f) N=(%.0f %.0f %.0f %.0f) w=(%.3f %.3f %.3f) vlat=%.3f torque=%.0f rpm=(%.0f %.0f %.0f %.0f)\n", c->rueda_delantera_izquierda->steerAngle(),
                        a.sidewaysSlip, b.sidewaysSlip, cc.sidewaysSlip, d.sidewaysSlip, a.forwardSlip, b.forwardSlip, cc.forwardSlip, d.forwardSlip, a.force, b.force, cc.force, d.force, w.x, w.y, w.z, vl.x, c->empuje,
                        c->rueda_delantera_izquierda->rpm(), c->rueda_delantera_derecha->rpm(), c->rueda_trasera_izquierda->rpm(), c->rueda_trasera_derecha->rpm());
        }
        for (int k = 0; k < n; ++k) {
            auto p = coches[k].objeto->transform().position();
            if (C::FueraDePista(p) > C::kMedioAnchoCoche) {
                if (fuera[k] == 0 && std::getenv("FUERA"))
                    std::printf("off car%d t=%.2f pos=(%.1f %.1f) v=%.1f yaw=%.0f wp=%s\n", k, t, p.x, p.z, coches[k].control->GetVelocidadRigidbody(),
                                coches[k].objeto->transform().eulerAngles().y, coches[k].control->active_waypoint->object().name().c_str());
                fuera[k] += kDt;
            } else fuera[k] = 0;
            max_fuera[k] = std::max(max_fuera[k], fuera[k]);
            if (coches[k].control->GetVelocidadRigidbody() < 1) parado[k] += kDt; else parado[k] = 0;
            max_parado[k] = std::max(max_parado[k], parado[k]);
            if (z_prev[k] < C::kLineaMeta && p.z >= C::kLineaMeta && p.x > -22 && p.x < 8) vueltas[k].push_back(t);
            z_prev[k] = p.z;
        }
    });
    for (int k = 0; k < n; ++k) {
        std::printf("car %2d div %4d fuera %.1f parado %.1f paradas %d laps:", k, DivisorBase(k), max_fuera[k], max_parado[k],
                    coches[k].control->GetNumeroParadas());
        for (std::size_t i = 1; i < vueltas[k].size(); ++i) std::printf(" %.2f", vueltas[k][i] - vueltas[k][i - 1]);
        auto p = coches[k].objeto->transform().position();
        std::printf("  pos (%.0f %.0f %.0f)", p.x, p.y, p.z);
        for (auto& ch : sondas[k]->choques) std::printf(" [%s]", ch.c_str());
        std::printf("\n");
    }
}
}  // namespace
