/*
 * Runs an eleven-car race for 330 s of game time from a chosen random seed and prints how the cars
 * fared, asserting nothing. The environment steers it: SEED enables the run, V reports cars
 * leaving the track, and W traces one car by index. Each frame updates running timers per car, and
 * the summary is drawn from their maxima.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "support/CarreraIA.h"
namespace {
class SweepTmp : public testsupport::CarreraIATest {};
TEST_F(SweepTmp, Run) {
    if (!std::getenv("SEED")) GTEST_SKIP();
    eng::Random::seed(std::atoi(std::getenv("SEED")));
    VariablesGlobales::multiplicador_vueltas = 0.5f;
    CargarCarrera(11);
    HastaLaSalida();
    for (float z : {100.f, 700.f, 1200.f, 1439.f, 1490.f}) {
        auto h = eng::Physics::raycast(eng::Vec3(-20, 1, z), eng::Vec3(-1, 0, 0), 50, -1);
        std::printf("ray z=%.0f: %s at %.2f\n", z, h && h->object() ? h->object()->name().c_str() : "-", h ? h->point.x : 0.f);
    }
    // f and pa time the current spell off the track and below speed 1; mf and mp keep the longest.
    // Spells of 1.5 s and 0.8 s leave 1.5, not 2.3.
    std::vector<float> f(11), mf(11), pa(11), mp(11);
    for (int i = 0; i < int(330 / kDt); ++i) {
        engine.frame(kDt);
        for (int k = 0; k < 11; ++k) {
            auto p = coches[k].objeto->transform().position();
            // Must come before f is updated: a zero there means the car was on the track last
            // frame, so each excursion prints once.
            if (C::FueraDePista(p) > C::kMedioAnchoCoche && f[k] == 0 && std::getenv("V")) std::printf("off car%d t=%.1f (%.0f %.0f) v=%.0f wp=%s\n", k, i*kDt, p.x, p.z, coches[k].control->GetVelocidadRigidbody(), coches[k].control->active_waypoint->object().name().c_str());
            if (std::getenv("W") && k == std::atoi(std::getenv("W")) && i % 10 == 0 && (p.x < -30 || p.x > 180 || p.y > 1.5f || p.y < 0.3f)) { auto e = coches[k].objeto->transform().eulerAngles(); std::printf("W t=%.1f (%.1f %.2f %.1f) e=(%.0f %.0f %.0f) v=%.0f\n", i*kDt, p.x, p.y, p.z, e.x, e.y, e.z, coches[k].control->GetVelocidadRigidbody()); }
            f[k] = C::FueraDePista(p) > C::kMedioAnchoCoche ? f[k] + kDt : 0; mf[k] = std::max(mf[k], f[k]);
            pa[k] = coches[k].control->GetVelocidadRigidbody() < 1 ? pa[k] + kDt : 0; mp[k] = std::max(mp[k], pa[k]);
        }
    }
    int malos = 0; float m = 0, mpp = 0;
    for (int k = 0; k < 11; ++k) { malos += mf[k] > 2; m = std::max(m, mf[k]); mpp = std::max(mpp, mp[k]); }
    for (int k = 0; k < 11; ++k) if (mf[k] > 2) { auto p = coches[k].objeto->transform().position(); std::printf("  car %d at (%.0f %.0f %.0f)\n", k, p.x, p.y, p.z); }
    std::printf("SEED %s: cars>2s %d max %.1f parado %.1f\n", std::getenv("SEED"), malos, m, mpp);
}
}
