// Wheel rolling rates, the rear rain lights and the liveries.
#include "car/ControlLucesTraseras.h"
#include "car/MaterialesCoche.h"
#include "car/Rueda.h"
#include "engine/render/Material.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

// Checks a rolling-angle formula by calling it directly, then loads car scenes through CocheTest
// to watch two components at work. LucesTest adds a light on either side of the 50-unit limit and
// steps frames, because the pulse and the distance cut-off show up only as frames run. Game mode
// and livery choices live in the static VariablesGlobales, so they are written before the scene
// loads.
TEST(RodaduraRueda, DegreesPerFrame) {
    // With dt = 0.02 an opponent row comes to 100 * 30 * 0.02 = 60 degrees. The revs give only the
    // direction, so -0.05 rpm still turns the wheel a full 60 backwards. The spin rows ignore
    // speed: 5000 * 0.02 = 100.
    const float dt = 0.02f;
    struct Caso {
        const char* nombre;
        bool ia, trompo;
        float rpm, v, grados;
    } casos[] = {
        {"opponent forwards", true, false, 100, 30, 100 * 30 * dt},
        {"opponent at -0.05 rpm rolls backwards", true, false, -0.05f, 30, -100 * 30 * dt},
        {"player forwards", false, false, 100, 30, 80 * 30 * dt},
        {"player backwards", false, false, -50, 5, -80 * 5 * dt},
        {"player at -0.05 rpm does not roll", false, false, -0.05f, 30, 0},
        {"player spinning, any speed", false, true, 10, 3, 5000 * dt},
        {"player spinning backwards", false, true, -10, 3, -5000 * dt},
    };
    for (const Caso& c : casos) EXPECT_FLOAT_EQ(Rueda::AnguloRodadura(c.ia, c.trompo, c.rpm, c.v, dt), c.grados) << c.nombre;
}

class LucesTest : public CocheTest {
protected:
    void CargarCon(std::string_view modo) {
        VariablesGlobales::modo_juego = std::string(modo);
        Cargar({.mas = [this](eng::Scene& s) {
            luces = &s.createObject("ConfiguradorPartida").addComponent<ControlLucesTraseras>();
            cerca = &s.createObject("LuzCerca");
            lejos = &s.createObject("LuzLejos");
            cerca->transform().setPosition({0, 0.4f, 50});
            lejos->transform().setPosition({0, 0.4f, 50.1f});
            for (eng::Object* l : {cerca, lejos}) {
                l->setTag("LuzTrasera");
                // x and y carry the pulse and z does not: 0.3 is the size expected back as
                // escala_inicial, and z must still be 1 afterwards.
                l->transform().setLocalScale({0.3f, 0.3f, 1});
            }
        }});
    }
    ControlLucesTraseras* luces = nullptr;
    eng::Object *cerca = nullptr, *lejos = nullptr;
};

TEST_F(LucesTest, LitLightsWithin50UnitsPulseBetween0AndTheRange) {
    CargarCon(VariablesGlobales::modo_campeonato_mundial);
    // Holds the car still, so the distances set from p below stay 50 and 50.1 through all the
    // frames.
    cuerpo->setConstraints(eng::RigidBodyConstraints::All);
    Pasos(1);
    const eng::Vec3 p = coche->transform().position();
    cerca->transform().setPosition(p + eng::Vec3(0, 0, 50));
    lejos->transform().setPosition(p + eng::Vec3(0, 0, 50.1f));
    ASSERT_EQ(luces->array_luces_traseras.size(), 3u);  // the player's own rain light too
    EXPECT_FLOAT_EQ(luces->escala_inicial, 0.3f);
    EXPECT_FALSE(cerca->activeSelf());
    luces->EncenderLuces(true);
    // Switching on wakes the far light too; the distance cut-off takes effect on the next frame,
    // as the loop shows.
    EXPECT_TRUE(lejos->activeSelf());
    float menor = 1, mayor = 0;
    for (int i = 0; i < 60; ++i) {
        Pasos(1);
        menor = std::min(menor, cerca->transform().localScale().x);
        mayor = std::max(mayor, cerca->transform().localScale().y);
        EXPECT_FALSE(lejos->activeSelf());
        EXPECT_TRUE(cerca->activeSelf());
    }
    EXPECT_FLOAT_EQ(mayor, 0.3f);
    EXPECT_NEAR(menor, 0.0f, 0.02f);  // dips to 0 once a period
    EXPECT_EQ(cerca->transform().localScale().z, 1);
    luces->EncenderLuces(false);
    Pasos(1);
    EXPECT_FALSE(cerca->activeSelf());
}

TEST_F(LucesTest, OutsideAChampionshipTheLightsStayAsTheSceneHasThem) {
    CargarCon(VariablesGlobales::modo_vuelta_rapida);
    Pasos(3);
    EXPECT_TRUE(luces->array_luces_traseras.empty());
    EXPECT_TRUE(cerca->activeSelf());
    EXPECT_TRUE(lejos->activeSelf());
}

TEST_F(CocheTest, LiveriesOfTheThreeCarsFromTheSavedIndices) {
    // The livery index comes first, the car second. Car 0 is left unset here and is expected to
    // show livery 0.
    VariablesGlobales::SetTexturaCarroceriaSeleccionado(9, 1);
    VariablesGlobales::SetTexturaCarroceriaSeleccionado(9, 2);  // car 2 has 9 liveries: 0-8
    Cargar();
    auto* materiales = coche->getComponent<MaterialesCoche>();
    ASSERT_NE(materiales, nullptr);
    EXPECT_EQ(MaterialesCoche::RutaLibrea(1, 9), "TexturasPlayerCoche_1/Textura_9");
    EXPECT_EQ(materiales->material_carroceria_coche_0->mainTexture(), engine.texture("TexturasPlayerCoche_0/Textura_0"));
    // Two missing textures would compare equal as null, so the match above proves little without
    // this.
    EXPECT_NE(materiales->material_carroceria_coche_0->mainTexture(), nullptr);
    EXPECT_EQ(materiales->material_carroceria_coche_1->mainTexture(), engine.texture("TexturasPlayerCoche_1/Textura_9"));
    EXPECT_NE(materiales->material_carroceria_coche_1->mainTexture(), nullptr);
    EXPECT_EQ(materiales->material_carroceria_coche_2->mainTexture(), nullptr);
    // Every livery the garage offers exists.
    for (int c = 0; c < 3; ++c)
        for (int n = 0; n < LibreasCoches::kNumero[c]; ++n)
            EXPECT_NE(engine.texture(MaterialesCoche::RutaLibrea(c, n)), nullptr) << c << " " << n;
    // Shows that a path with no livery does give null, so the checks in the loop are able to fail.
    EXPECT_EQ(engine.texture(MaterialesCoche::RutaLibrea(0, 8)), nullptr);
}

}  // namespace
}  // namespace coche_test
