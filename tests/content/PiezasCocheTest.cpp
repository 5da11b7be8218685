// The cars' pieces: the body open over the cockpit's tub down to its floor,
// and the merged meshes a car is drawn with, keeping every object the race
// components look up by name or hold, and the coarse forms drawn far away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "car/Rueda.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "content/cars/CochesJugador.h"
#include "content/cars/FormaMonoplaza.h"
#include "content/cars/FormasCabina.h"
#include "content/opponents/CochesIA.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/Store.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;

// Whether the segment a-b crosses any triangle of the mesh.
bool Corta(const eng::Mesh& m, const Vec3& a, const Vec3& b) {
    const Vec3 d = b - a;
    for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
        const Vec3 &p0 = m.positions[m.indices[t]], &p1 = m.positions[m.indices[t + 1]], &p2 = m.positions[m.indices[t + 2]];
        const Vec3 e1 = p1 - p0, e2 = p2 - p0, h = glm::cross(d, e2);
        const float det = glm::dot(e1, h);
        if (std::fabs(det) < 1e-12f) continue;
        const Vec3 s = a - p0;
        const float u = glm::dot(s, h) / det;
        if (u < 0 || u > 1) continue;
        const Vec3 q = glm::cross(s, e1);
        const float v = glm::dot(d, q) / det;
        if (v < 0 || u + v > 1) continue;
        const float k = glm::dot(e2, q) / det;
        if (k > 0 && k < 1) return true;
    }
    return false;
}

// Seen from above, the opening shows the tub down to its floor: no part of
// the painted body lies over it, and the dark tub has a floor and walls all
// round, so that nothing shows through between the body and the tub. The
// coarse far form stays closed.
TEST(FormaMonoplazaTest, TheBodyIsOpenOverTheTubAndTheTubIsClosedBelowIt) {
    using M = content::MedidasCabina;
    for (float origen : {0.0f, 0.8f}) {
        SCOPED_TRACE(origen);
        const content::MedidasMonoplaza medidas{1.8f, 0.8f, 0.33f, 0.36f, origen};
        const content::FormaMonoplaza f = content::CrearFormaMonoplaza(medidas, "Prueba");
        const content::FormaMonoplaza lejos = content::CrearFormaMonoplazaLejana(medidas, "Prueba");
        const float suelo = content::kAlturaSueloCabina - origen;
        const float zc = (M::kFrente + M::kFondo) * 0.5f;
        for (float fz : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f})
            for (float fx : {-0.8f, 0.0f, 0.8f}) {
                const float z = zc + fz * (M::kFrente - M::kFondo) * 0.5f;
                const float x = fx * content::MedioAnchoAberturaCabina(z);
                SCOPED_TRACE(testing::Message() << "x " << x << " z " << z);
                EXPECT_FALSE(Corta(*f.carroceria, {x, 1.3f - origen, z}, {x, suelo + 0.02f, z})) << "the body covers the tub";
                EXPECT_TRUE(Corta(*f.cabina, {x, suelo + 0.01f, z}, {x, suelo - 0.01f, z})) << "no floor";
                EXPECT_TRUE(Corta(*lejos.carroceria, {x, 1.3f - origen, z}, {x, suelo, z})) << "the far body is open";
                // Sideways inside the tub, a wall before the outside.
                for (float lado : {-1.0f, 1.0f})
                    EXPECT_TRUE(Corta(*f.cabina, {x * 0.5f, suelo + 0.15f, z}, {lado * 0.6f, suelo + 0.15f, z})) << "no wall";
            }
        // Lengthways too: the tub's ends close it.
        const Vec3 dentro(0, suelo + 0.15f, zc);
        EXPECT_TRUE(Corta(*f.cabina, dentro, {0, suelo + 0.15f, M::kFrente + 0.3f})) << "no front wall";
        EXPECT_TRUE(Corta(*f.cabina, dentro, {0, suelo + 0.15f, M::kFondo - 0.3f})) << "no back wall";
    }
}

class PiezasCocheTest : public testsupport::EngineTest {
protected:
    PiezasCocheTest() {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
        content::registrarCochesJugador(engine);
        content::registrarCochesIA(engine);
    }
    eng::Object& Parte(eng::Object& coche, const std::string& ruta) {
        eng::Object* o = coche.find(ruta);
        if (!o) ADD_FAILURE() << coche.name() << " lacks " << ruta;
        return o ? *o : coche;
    }
    static int Dibujos(const eng::Object& o) {
        int n = 0;
        for (eng::MeshRenderer* r : o.getComponentsInChildren<eng::MeshRenderer>(false)) n += r->drawn() ? 1 : 0;
        return n;
    }
};

// An opponent up close is a handful of draws: body, carbon, cockpit,
// helmet and four wheels; its components still hold the objects they switch
// and turn, and every piece but the helmet has its coarse form from 40 m on.
TEST_F(PiezasCocheTest, AnOpponentIsAHandfulOfDrawsAndKeepsWhatItsComponentsUse) {
    eng::Object* coche = nullptr;
    loadScene("IA", [&coche](eng::Scene& s) { coche = &content::construirCocheIA(s); });
    ASSERT_TRUE(coche);
    auto* control = coche->getComponent<ControlMonoplazaIA>();
    ASSERT_TRUE(control);
    eng::Object& mesh = Parte(*coche, "Mesh");
    EXPECT_EQ(control->mesh_car, &mesh);
    EXPECT_EQ(control->casco, &Parte(*coche, "Mesh/Casco"));
    EXPECT_EQ(control->coche_low, &Parte(*coche, "CocheLow"));
    EXPECT_EQ(control->ruedas_alta_calidad, &Parte(*coche, "Mesh/RuedasAltaCalidad"));
    EXPECT_EQ(control->ruedas_baja_calidad, &Parte(*coche, "Mesh/RuedasBajaCalidad"));
    // The race recolours the body by this path.
    auto* pintura = Parte(*coche, "Mesh/Carroceria").getComponent<eng::MeshRenderer>();
    ASSERT_TRUE(pintura);
    for (eng::MeshRenderer* r : mesh.getComponentsInChildren<eng::MeshRenderer>(false))
        if (r != pintura) {
            EXPECT_NE(r->material(), pintura->material()) << r->object().name() << " would take the colour";
        }

    for (const char* rueda : {"MeshRuedaDD", "MeshRuedaDI", "MeshRuedaTD", "MeshRuedaTI"}) {
        eng::Object& o = Parte(*coche, std::string("Mesh/RuedasAltaCalidad/") + rueda);
        auto* r = o.getComponent<Rueda>();
        ASSERT_TRUE(r && r->rueda_rotacion_x) << rueda;
        EXPECT_EQ(Dibujos(*r->rueda_rotacion_x), 1) << rueda << ": tyre and rim turn as one draw";
    }

    EXPECT_LE(Dibujos(mesh), 8);
    for (eng::MeshRenderer* r : mesh.getComponentsInChildren<eng::MeshRenderer>(false)) {
        if (!r->drawn() || &r->object() == control->casco) continue;
        SCOPED_TRACE(r->object().name());
        ASSERT_FALSE(r->lods.empty());
        EXPECT_FLOAT_EQ(r->lods.front().distance, 40.0f);
        ASSERT_TRUE(r->lods.front().mesh);
        EXPECT_LT(r->lods.front().mesh->indices.size() * 2, r->mesh->indices.size());
    }
}

// The player's car: the objects the race, the pit stop and the cockpit views
// find by name, and few draws, fewer still with the wheel hidden outside the
// cockpit views.
TEST_F(PiezasCocheTest, ThePlayersCarKeepsItsNamedPartsInFewDraws) {
    eng::Object* coche = nullptr;
    loadScene("Player", [&coche](eng::Scene& s) { coche = &content::construirCochePlayer(s, 1); });
    ASSERT_TRUE(coche);
    for (const char* nombre : {"Mesh", "Mesh/Carroceria", "Mesh/Casco", "VolanteMonoplazaPlayer", "LuzTraseraPlayer",
                               "FrontRightWheelColliderPlayer", "ObjetivoCamaraCabina_0", "ObjetivoCamaraCabina_1",
                               "ObjetivoCamaraCabina_2", "ObjetivoCamaraExterior"})
        Parte(*coche, nombre);
    for (int k = 0; k < 4; ++k) {
        eng::Object& o = Parte(*coche, "MeshRuedaMonoplaza_" + std::to_string(k));
        auto* r = o.getComponent<Rueda>();
        ASSERT_TRUE(r && r->rueda_rotacion_x);
        EXPECT_EQ(Dibujos(*r->rueda_rotacion_x), 1) << "wheel " << k << ": tyre and rim turn as one draw";
    }
    eng::Object& volante = Parte(*coche, "VolanteMonoplazaPlayer");
    EXPECT_LE(Dibujos(*coche), 16);
    volante.setActive(false);
    EXPECT_LE(Dibujos(*coche), 12);
}

}  // namespace
