/*
 * Two measuring runs that print figures and assert nothing about them; each is skipped unless its
 * environment variable is set. The first loads the car and the seven gear ratios given in RATIOS
 * and times a full-throttle run. The second measures cornering under five grip conditions, then a
 * braking run. Both load the scene first, because that fills the fixture's pointers.
 */
#include <cstdio>
#include <cstdlib>
#include "car/AjustesCochePlayer.h"
#include "tests/car/CocheFixture.h"
namespace coche_test {
TEST_F(CocheTest, TuningProbe) {
    const char* env = std::getenv("RATIOS");
    if (!env) GTEST_SKIP();
    int c; float r[7];
    std::sscanf(env, "%d %f %f %f %f %f %f %f", &c, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6]);
    VariablesGlobales::neumaticos_seleccionados = 2;
    Cargar({.coche = c});
    // The ratios replace the car's own after loading and before the start, so the whole run uses
    // them.
    parametros->array_gear_ratio.assign(r, r + 7);
    DarSalida(); Pasos(50);
    const float z0 = coche->transform().position().z;
    Tocar(1, Centro(Controles::kAcelerador));
    float t = 0, t100 = -1, v1000 = -1, v1500 = -1;
    for (int n = 0; n < 60 * 50; ++n) {
        Pasos(1); t += kPaso;
        // A value of -1 means not reached yet, so only the first crossing is stored, and -1 is
        // what gets printed if it never comes.
        if (t100 < 0 && Kmh() >= 100) t100 = t;
        const float d = coche->transform().position().z - z0;
        if (v1000 < 0 && d >= 1000) v1000 = Kmh();
        if (v1500 < 0 && d >= 1500) v1500 = Kmh();
    }
    std::printf("RESULT car %d D=%d 0-100 %.3f  1000m %.1f  1500m %.1f  60s %.1f\n", c, control->GetDivisorDragResultante(), t100, v1000, v1500, Kmh());
}
}
namespace coche_test {
TEST_F(CocheTest, FiguresProbe) {
    if (!std::getenv("FIGURAS")) GTEST_SKIP();
    VariablesGlobales::neumaticos_seleccionados = 2;
    for (int caso = 0; caso < 5; ++caso) {
        Cargar();
        DarSalida(); Pasos(25);
        if (caso == 1) coche->transform().setPosition({50, 0, 0});
        Tocar(1, Centro(Controles::kAcelerador));
        while (Kmh() < 200) Pasos(1);
        if (caso == 2) clima->pista_seca = false;
        if (caso == 3) neumaticos->estado_neumaticos = 0;
        if (caso == 4) colisionador->impactando_con_ia = true;
        controles->ActualizarControles(2);
        Tocar(3, {1000, 300}); Inclinar(1); Pasos(10);
        float suma = 0; eng::Vec3 va = cuerpo->velocity();
        // Subtracting the part of the horizontal acceleration along the travel direction leaves
        // the lateral part, averaged over 25 steps, or 0.5 s.
        for (int i = 0; i < 25; ++i) { Pasos(1); auto v = cuerpo->velocity(); auto a = (v - va) / kPaso; auto d = glm::normalize(glm::vec3(v.x,0,v.z)); auto ah = glm::vec3(a.x,0,a.z); suma += glm::length(ah - glm::dot(ah,d)*d); va = v; }
        std::printf("FIG case %d lateral %.2f m/s2 (%.2f g) speed %.1f slipRR %.3f trompo %d\n", caso, suma/25, suma/25/9.81f, Kmh(), efectos->ground_hit_rueda_trasera_derecha.hit.sidewaysSlip, efectos->GetHaciendoTrompo());
    }
    Cargar(); DarSalida(); Pasos(25);
    Tocar(1, Centro(Controles::kAcelerador)); while (Kmh() < 300) Pasos(1); Soltar(1);
    float z0 = coche->transform().position().z; Tocar(2, Centro(Controles::kFrenar)); float t = 0;
    while (Kmh() > 80) { Pasos(1); t += kPaso; }
    std::printf("FIG brake 300-80: %.2f s %.1f m\n", t, coche->transform().position().z - z0);
}
}
