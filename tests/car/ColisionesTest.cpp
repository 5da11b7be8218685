// Contacts of the player's car: the impact window, damage levels, the fatal
// crash, the pitch-and-roll freeze and the pit box's hold. The contacts are
// handed to the collision handler as the physics world reports them.
#include "car/ChoqueIrreparable.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

using RC = eng::RigidBodyConstraints;

// Adds a stationary opponent and feeds the handler hand-made contacts, so a test sets the impact
// speed exactly instead of having to drive up to it.
class ColisionesTest : public CocheTest {
protected:
    void SetUp() override {
        Cargar({.mas = [this](eng::Scene& s) {
            rival = &s.createObject("PlayerIA");
            rival->setTag("Player_IA_0");
            rival->setLayer(9);
            rival->transform().setPosition({0, 1, 1000});
            rival_cuerpo = &rival->addComponent<eng::RigidBody>();
            rival_cuerpo->setMass(700);
            rival->addComponent<eng::BoxCollider>(eng::Vec3(2, 0.5f, 4.9f));
        }});
        muro = scene().find("Muro");
        cuerpo->setConstraints(RC::All);  // held still: only the handler's own freezes change it
        Pasos(1);
        // After the first frame both bodies are released, since the tests expect to read None
        // again once a freeze ends.
        cuerpo->setConstraints(RC::None);
        rival_cuerpo->setConstraints(RC::None);
    }
    // Reports one contact to the handler. The relative velocity has only a z part, so its length
    // is exactly `velocidad`, in m/s. The wall has no rigid body, so otherBody stays at its
    // default for it.
    void Choque(eng::Object& otro, float velocidad) {
        eng::Collision c;
        c.other = otro.handle();
        if (auto* b = otro.getComponent<eng::RigidBody>()) c.otherBody = b->handle<eng::RigidBody>();
        c.relativeVelocity = {0, 0, velocidad};
        eng::ContactPoint p;
        p.point = {0.5f, 0.4f, 2.4f};
        c.contacts.push_back(p);
        colisionador->onCollisionEnter(c);
    }
    eng::Object* rival = nullptr;
    eng::RigidBody* rival_cuerpo = nullptr;
    eng::Object* muro = nullptr;
};

// The wall limit is strict: 20 m/s counts nothing, 20.1 does. The freeze of pitch and roll does
// not depend on that limit and comes with the slower hit too.
TEST_F(ColisionesTest, WallContactsFreezePitchAndRollAndCountAboveTwenty) {
    Choque(*muro, 20);
    EXPECT_EQ(cuerpo->constraints(), RC::FreezeRotationX | RC::FreezeRotationZ);
    EXPECT_TRUE(colisionador->rigidbody_limitado);
    EXPECT_FALSE(colisionador->GetImpactando());
    EXPECT_EQ(carroceria->impactos, 0);
    Segundos(1.05f);
    EXPECT_EQ(cuerpo->constraints(), RC::None);
    EXPECT_FALSE(colisionador->rigidbody_limitado);

    Choque(*muro, 20.1f);
    EXPECT_TRUE(colisionador->GetImpactando());
    EXPECT_EQ(colisionador->GetTagPlayerIAImpacto(), "Muro");
    EXPECT_EQ(carroceria->impactos, 1);
    eng::Object* chispas = coche->find("ParticulasImpacto");
    EXPECT_TRUE(chispas->activeSelf());
    EXPECT_LT(glm::length(chispas->transform().position() - eng::Vec3(0.5f, 0.4f, 2.4f)), 1e-4f);
    Segundos(0.6f);
    EXPECT_FALSE(chispas->activeSelf());
    Choque(*muro, 60);  // within the window: counts nothing
    EXPECT_EQ(carroceria->impactos, 1);
    // This ends 1.1 s after the counted hit. The window was still open at 0.6 s and is closed now,
    // so the ignored hit did not restart it.
    Segundos(0.5f);
    EXPECT_FALSE(colisionador->GetImpactando());
    EXPECT_EQ(colisionador->GetTagPlayerIAImpacto(), "Muro");  // kept after a wall
}

// Against an opponent both limits are inclusive: 19.9 counts nothing, 20 and 80 count one impact
// each, and 80 is not yet fatal. Even the uncounted contact freezes both cars.
TEST_F(ColisionesTest, OpponentImpactsUpTo80AndFreezesOfBothCars) {
    struct Caso {
        float velocidad;
        int impactos;
    } casos[] = {{19.9f, 0}, {20, 1}, {80, 1}};
    for (const Caso& c : casos) {
        const int antes = carroceria->impactos;
        Choque(*rival, c.velocidad);
        EXPECT_EQ(carroceria->impactos - antes, c.impactos) << c.velocidad;
        EXPECT_EQ(rival_cuerpo->constraints(), RC::FreezeRotationX | RC::FreezeRotationZ) << c.velocidad;
        EXPECT_EQ(cuerpo->constraints(), RC::FreezeRotationX | RC::FreezeRotationZ) << c.velocidad;
        EXPECT_FALSE(VariablesGlobales::impacto_mortal);
        if (c.impactos) {
            EXPECT_EQ(colisionador->GetTagPlayerIAImpacto(), "Player_IA_0");
        }
        // Waits out both the window and the freeze; without it the next row's hit would fall into
        // this one's window and count nothing.
        Segundos(1.05f);
        EXPECT_FALSE(colisionador->GetImpactando());
        EXPECT_EQ(rival_cuerpo->constraints(), RC::None);
        EXPECT_EQ(cuerpo->constraints(), RC::None);
        if (c.impactos) {
            EXPECT_EQ(colisionador->GetTagPlayerIAImpacto(), "null");
        }
    }
}

// Takes the path that replaces the ordinary impact: the count stays 0, layers 8 and 9 (the
// opponent's) stop colliding for a while, and the impact state stays on.
TEST_F(ColisionesTest, AboveEightyAnOpponentHitIsFatal) {
    Choque(*rival, 80.1f);
    EXPECT_TRUE(VariablesGlobales::impacto_mortal);
    EXPECT_TRUE(colisionador->GetImpactando());
    EXPECT_EQ(colisionador->GetTagPlayerIAImpacto(), "Player_IA_0");
    EXPECT_EQ(carroceria->impactos, 0);  // counts no impact and shows no sparks
    EXPECT_FALSE(coche->find("ParticulasImpacto")->activeSelf());
    EXPECT_TRUE(eng::Physics::getIgnoreLayerCollision(8, 9));
    eng::Object* humo = coche->find("HumoChoque");
    EXPECT_TRUE(coche->getComponent<ChoqueIrreparable>()->enabled());
    // The smoke is bracketed: off at 0.4 s, on at 0.6 s after the crash. The next wait ends at 1.6
    // s, just past the point where the layers collide again.
    Segundos(0.4f);
    EXPECT_FALSE(humo->activeSelf());
    Segundos(0.2f);
    EXPECT_TRUE(humo->activeSelf());
    Segundos(1.0f);
    EXPECT_FALSE(eng::Physics::getIgnoreLayerCollision(8, 9));  // 1.5 s after the crash
    Segundos(5);
    EXPECT_TRUE(colisionador->GetImpactando());  // for good
}

// The level rises with the third and the fifth counted impact: 1 and 2 leave it at 0, 3 and 4 give
// 1, 5 and 6 give 2. The rows build on each other, so their order matters, and the HUD picture has
// to change together with the level.
TEST_F(ColisionesTest, DamageLevelsAndRepair) {
    const eng::ScreenTexture* hud = carroceria->imagen_hud_status;
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->texture, carroceria->imagen_hud_status_0);
    struct Paso {
        int impactos, nivel;
        eng::TexturePtr imagen;
    } pasos[] = {{1, 0, carroceria->imagen_hud_status_0}, {2, 0, carroceria->imagen_hud_status_0},
                 {3, 1, carroceria->imagen_hud_status_1}, {4, 1, carroceria->imagen_hud_status_1},
                 {5, 2, carroceria->imagen_hud_status_2}, {6, 2, carroceria->imagen_hud_status_2}};
    for (const Paso& p : pasos) {
        Choque(*muro, 30);
        Choque(*muro, 30);  // a second hit in the same window counts nothing
        EXPECT_EQ(carroceria->impactos, p.impactos);
        EXPECT_EQ(carroceria->GetEstadoCarroceria(), p.nivel);
        EXPECT_EQ(hud->texture, p.imagen);
        Segundos(1.05f);
    }
    carroceria->RestaurarEstadoCarroceria();
    EXPECT_EQ(carroceria->impactos, 0);
    EXPECT_EQ(carroceria->GetEstadoCarroceria(), 0);
    EXPECT_EQ(hud->texture, carroceria->imagen_hud_status_0);
}

TEST_F(ColisionesTest, AnInactiveImpactSoundMakesImpactsSilentButTheyCount) {
    eng::AudioSource* sonido = colisionador->sonido_impacto;
    ASSERT_NE(sonido, nullptr);
    EXPECT_FLOAT_EQ(sonido->volume(), 0.5f);
    EXPECT_FALSE(sonido->playOnAwake);
    sonido->object().setActive(false);
    Choque(*muro, 30);
    EXPECT_FALSE(sonido->isPlaying());
    EXPECT_EQ(carroceria->impactos, 1);
}

// A freeze that meets a car held in all axes (a pit box) neither replaces nor
// releases the hold.
TEST_F(ColisionesTest, AFreezeLeavesABodyHeldInAllAxesHeld) {
    rival_cuerpo->setConstraints(RC::All);
    Choque(*rival, 5);
    EXPECT_EQ(rival_cuerpo->constraints(), RC::All);
    EXPECT_EQ(cuerpo->constraints(), RC::FreezeRotationX | RC::FreezeRotationZ);
    Segundos(1.05f);
    EXPECT_EQ(rival_cuerpo->constraints(), RC::All);
    EXPECT_EQ(cuerpo->constraints(), RC::None);

    // The player's own car held by its pit stop while the freeze runs.
    Choque(*muro, 5);
    // Here the hold comes after the freeze has begun, so it is the release that must notice it:
    // the constraints stay All while rigidbody_limitado is still cleared.
    cuerpo->setConstraints(RC::All);
    Segundos(1.05f);
    EXPECT_EQ(cuerpo->constraints(), RC::All);
    EXPECT_FALSE(colisionador->rigidbody_limitado);
}

}  // namespace
}  // namespace coche_test

namespace coche_test {
namespace {

// The same rules with the contacts the physics world reports as the car drives.
class ChoquesFisicosTest : public CocheTest {
protected:
    // Loads the scene, lets the car settle for 25 steps (0.5 s) and puts finger 1 on the throttle.
    // No test lifts it, so the car keeps pushing during and after the impact.
    void Preparar(std::function<void(eng::Scene&)> mas, bool con_pit = false) {
        VariablesGlobales::neumaticos_seleccionados = 2;
        Cargar({.con_pit = con_pit, .z_pit = 120, .mas = std::move(mas)});
        DarSalida();
        Pasos(25);
        Tocar(1, Centro(Controles::kAcelerador));
    }
};

TEST_F(ChoquesFisicosTest, HittingAWallAtSpeedCountsOneImpact) {
    Preparar([](eng::Scene& s) { Caja(s, "MuroPrueba", "Muro", {0, 1, 150}, {kAnchoCarretera, 2, 1}); });
    int n = 0;
    while (!colisionador->GetImpactando() && n++ < 500) Pasos(1);
    ASSERT_TRUE(colisionador->GetImpactando());
    EXPECT_EQ(carroceria->impactos, 1);
    EXPECT_EQ(colisionador->GetTagPlayerIAImpacto(), "Muro");
    EXPECT_FALSE(VariablesGlobales::impacto_mortal);
    Segundos(2);
    EXPECT_EQ(carroceria->impactos, 1);  // leaning on the wall afterwards is no new impact
}

TEST_F(ChoquesFisicosTest, RammingAnOpponentAbove80IsFatal) {
    Preparar([](eng::Scene& s) {
        eng::Object& rival = s.createObject("PlayerIA");
        rival.setTag("Player_IA_3");
        rival.setLayer(9);
        // The 1600 m run-up lets the car pass 80 m/s, 288 km/h, before it reaches the opponent,
        // which stands still.
        rival.transform().setPosition({0, 0.4f, 1600});
        rival.addComponent<eng::RigidBody>().setMass(700);
        rival.addComponent<eng::BoxCollider>(eng::Vec3(2, 0.6f, 4.9f));
    });
    float v_choque = 0;
    int n = 0;
    while (!colisionador->GetImpactando() && n++ < 40 * 50) {
        // Read before each step, because the contact slows the car within the step that reports
        // it. After the loop it holds the speed just before the impact.
        v_choque = Velocidad();
        Pasos(1);
    }
    ASSERT_TRUE(colisionador->GetImpactando());
    ASSERT_GT(v_choque, 80);
    EXPECT_TRUE(VariablesGlobales::impacto_mortal);
    EXPECT_EQ(colisionador->GetTagPlayerIAImpacto(), "Player_IA_3");
    EXPECT_TRUE(eng::Physics::getIgnoreLayerCollision(8, 9));
    Segundos(1.6f);
    EXPECT_FALSE(eng::Physics::getIgnoreLayerCollision(8, 9));
    EXPECT_TRUE(colisionador->GetImpactando());
}

// The box is a trigger across the road at z = 120, so the car drives into it without a collision.
// The stop must clear the velocity to exactly 0 and then hold the position to within 1 cm, with
// the thrust at 0 despite the pressed throttle.
TEST_F(ChoquesFisicosTest, DrivingIntoThePitBoxStopsAndHoldsTheCar) {
    Preparar({}, true);
    int n = 0;
    while (!pit_stop->GetEnParada() && n++ < 500) Pasos(1);
    ASSERT_TRUE(pit_stop->GetEnParada());
    EXPECT_EQ(glm::length(cuerpo->velocity()), 0);
    const eng::Vec3 p = coche->transform().position();
    Segundos(2);  // the throttle is still held
    EXPECT_LT(glm::length(coche->transform().position() - p), 0.01f);
    EXPECT_EQ(control->empuje, 0);
}

}  // namespace
}  // namespace coche_test
