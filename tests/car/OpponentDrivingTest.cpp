// Opponents driving on the test circuit: laps, pace, road, avoidance, unsticking.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/physics/WheelCollider.h"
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
        if (int(t * 60) % 30 == 0) {
            auto p = c.objeto->transform().position();
            std::printf("t=%5.1f pos=(%6.1f %5.2f %6.1f) v=%5.1f gear=%d in=%.2f giro=%.2f fuera=%.1f div=%d\n", t, p.x, p.y,
                        p.z, c.control->GetVelocidadRigidbody(), c.control->marcha_actual, c.control->input_motor,
                        c.control->input_giro, C::FueraDePista(p), c.control->divisor_drag_resultante);
        }
    });
}

}  // namespace
