// Race set-up: the player's car on its grid slot and, in a championship race,
// the eleven opponents on the other slots with their pace, tags, names,
// portraits, colours and lanes.
#include <map>
#include <set>

#include "CircuitoFixture.h"
#include "car/ControlLucesTraseras.h"
#include "car/ParametrosCoche.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "race/ConfiguradorPartida.h"
#include "state/ClavesGuardado.h"

using namespace carrera_test;

namespace {

// The fraction is there to show how the base is taken: the tests expect divisor_drag_base_player
// to be 1234, so the value is cut to an integer, where rounding would give 1235.
constexpr float kDivisorPlayer = 1234.7f;
// Differs from the 1.095 expected of cars in a race, so a test can tell a height set by the
// configurator from one copied from the slot.
constexpr float kAlturaHuecos = 0.3f;
// Indexed by rank among the free slots, front first, and added to 1234: the fourth free slot
// expects 1234 + 200 = 1434, the last one 1234 - 100 = 1134.
constexpr int kDesfase[11] = {300, 250, 220, 200, 150, 100, 60, 10, -40, -70, -100};

class ConfiguradorPartidaTest : public CircuitoTest {
protected:
    // Prefabs, materials and portraits are registered here so that they exist before a test body
    // loads its first scene.
    ConfiguradorPartidaTest() {
        for (int c = 0; c < 3; ++c)
            engine.registerPrefab("Coches_Player/Formula1_Player_" + std::to_string(c), [c](eng::Scene& s) -> eng::Object& {
                // c is captured by value because the factory runs at scene load, long after the
                // loop variable is gone. The index in the name lets tests tell which car was
                // loaded.
                eng::Object& coche = s.createObject("Formula1_Player_" + std::to_string(c));
                coche.setTag("Player");
                coche.addComponent<eng::RigidBody>();
                coche.addComponent<ParametrosCoche>().divisor_drag = kDivisorPlayer;
                return coche;
            });
        engine.registerPrefab("Coches_IA/Formula1_IA", [](eng::Scene& s) -> eng::Object& {
            eng::Object& coche = s.createObject("Formula1_IA");
            auto& cuerpo = coche.addComponent<eng::RigidBody>();
            coche.addComponent<ControlMonoplazaIA>().rigidbody_car = &cuerpo;
            // The Mesh/Carroceria path matters: the colour test looks the renderer up by exactly
            // these child names.
            eng::Object& malla = s.createObject("Mesh", &coche);
            s.createObject("Carroceria", &malla).addComponent<eng::MeshRenderer>();
            return coche;
        });
        // Each material is named after its own path, so comparing names is enough to see which
        // entry of kMateriales a car was given.
        for (const char* ruta : ParrillaSalida::kMateriales)
            engine.registerAsset<eng::Material>(ruta, [ruta] { return std::make_shared<eng::Material>(ruta); });
        // Separate textures, so comparing pointers shows which portrait an opponent received.
        for (int k = 0; k < 11; ++k) iconos[k] = std::make_shared<eng::Texture>();
    }

    // A circuit scene with the twelve grid slots along z, 10 m apart, slot 0 in front.
    void CargarParrilla(std::string_view modo) {
        Cargar(modo, [this](eng::Scene& s) {
            for (int h = 0; h < 12; ++h) {
                eng::Object& punto = s.createObject("Punto_" + std::to_string(h + 1));
                // Odd slots stand 4 m to the side: slot 5 is at x = 4, z = -50. Hueco relies on
                // the 10 m step in z.
                punto.transform().setPositionAndRotation({h % 2 * 4.0f, kAlturaHuecos, -10.0f * h},
                                                         eng::eulerDegrees(0, 90, 0));
            }
            eng::Object& o = s.createObject("ConfiguradorPartida");
            luces = &o.addComponent<ControlLucesTraseras>();
            configurador = &o.addComponent<ConfiguradorPartida>();
            configurador->array_iconos_pilotos = iconos;
        });
    }
    // The grid slot a car stands on, from its position.
    static int Hueco(const eng::Object& coche) {
        // Inverse of the placing in CargarParrilla: z = -50 gives 5. Rounding absorbs small float
        // errors, which truncation would turn into the slot in front.
        return static_cast<int>(std::lround(-coche.transform().position().z / 10.0f));
    }
    // Null when no object carries the tag, which the tests outside a race use to show that there
    // is no opponent.
    ControlMonoplazaIA* Rival(int k) {
        eng::Object* o = scene().findWithTag("Player_IA_" + std::to_string(k));
        return o ? o->getComponent<ControlMonoplazaIA>() : nullptr;
    }

    std::array<eng::TexturePtr, 11> iconos{};
    // This pointer and luces are set again by CargarParrilla, so read them after the load of the
    // scene under test.
    ConfiguradorPartida* configurador = nullptr;
    ControlLucesTraseras* luces = nullptr;
};

TEST_F(ConfiguradorPartidaTest, OpponentsTakeTheFreeSlotsFrontToBackWithThePaceOfTheirSlot) {
    for (int hueco_player : {0, 5, 11}) {
        SCOPED_TRACE(hueco_player);
        // Has to be set before the load, since the cars are already on their slots when
        // CargarParrilla returns.
        VariablesGlobales::posicion_salida_player = hueco_player;
        CargarParrilla(VariablesGlobales::modo_campeonato_mundial);
        eng::Object* player = scene().findWithTag("Player");
        ASSERT_TRUE(player);
        EXPECT_EQ(Hueco(*player), hueco_player);
        EXPECT_FLOAT_EQ(player->transform().position().y, 1.095f);
        EXPECT_EQ(configurador->divisor_drag_base_player, 1234);

        // Starts with the player's slot, so reaching twelve entries proves both that no two
        // opponents share a slot and that none stands on the player's.
        std::set<int> huecos{hueco_player};
        for (int k = 0; k < 11; ++k) {
            ControlMonoplazaIA* ia = Rival(k);
            ASSERT_TRUE(ia) << "Player_IA_" << k;
            EXPECT_EQ(ia->object().name(), "PlayerIA");
            // findWithTag hands back a single object, so a second car with the same tag would go
            // unnoticed without this count.
            EXPECT_EQ(scene().findAllWithTag("Player_IA_" + std::to_string(k)).size(), 1u);
            EXPECT_FLOAT_EQ(ia->object().transform().position().y, 1.095f);
            const int h = Hueco(ia->object());
            huecos.insert(h);
            // The k-th free slot from the front carries offset k, whatever its tag.
            const int orden = h - (h > hueco_player ? 1 : 0);
            // With the player on slot 5, a car on slot 3 has rank 3 and expects 1434, while one on
            // slot 8 has rank 7 and expects 1234 + 10 = 1244.
            EXPECT_EQ(ia->divisor_drag_base, 1234 + kDesfase[orden]) << "slot " << h;
            EXPECT_EQ(ia->carril, k % 2) << "lanes alternate in tag order";
        }
        EXPECT_EQ(huecos.size(), 12u) << "one car per slot";
        EXPECT_TRUE(luces->enabled());
    }
}

TEST_F(ConfiguradorPartidaTest, EveryUpgradeBoughtMakesEveryOpponentFaster) {
    struct Caso {
        int coche;
        int compradas;  // levels bought of each tree, for the selected car
        int extra;
    };
    // The bonus works out at 4 per level: 5 levels in 5 trees give 100, 2 levels give 40. Car 1
    // without upgrades must come first, because the loop never takes back what it bought.
    for (Caso c : {Caso{1, 0, 0}, Caso{1, 5, 100}, Caso{2, 2, 40}}) {
        SCOPED_TRACE(c.compradas);
        VariablesGlobales::SetCocheSeleccionado(c.coche);
        for (int nivel = 0; nivel < c.compradas; ++nivel)
            for (int arbol = 0; arbol < 5; ++arbol)
                VariablesGlobales::SetMejoraDesbloqueada(static_cast<TipoMejoraCoche>(arbol), nivel, c.coche);
        VariablesGlobales::SetMejorasMotorDesbloqueadas(0, c.coche == 1 ? 2 : 1);  // another car's: not counted
        // With the player on the last slot, an opponent's rank equals its slot number, so kDesfase
        // can be indexed by Hueco directly.
        VariablesGlobales::posicion_salida_player = 11;
        CargarParrilla(VariablesGlobales::modo_campeonato_mundial);
        EXPECT_EQ(scene().findWithTag("Player")->name(), "Formula1_Player_" + std::to_string(c.coche));
        for (int k = 0; k < 11; ++k) {
            ControlMonoplazaIA* ia = Rival(k);
            EXPECT_EQ(ia->divisor_drag_base - 1234 - c.extra, kDesfase[Hueco(ia->object())]);
        }
    }
}

TEST_F(ConfiguradorPartidaTest, SavedCarIndexOutsideOneAndTwoLoadsCarZero) {
    // Covers both sides of the accepted range, with 3 just past its end; 0 is its own fallback.
    for (int guardado : {0, 3, -1, 7}) {
        VariablesGlobales::SetCocheSeleccionado(guardado);
        CargarParrilla(VariablesGlobales::modo_campeonato_mundial);
        EXPECT_EQ(scene().findWithTag("Player")->name(), "Formula1_Player_0") << guardado;
    }
}

TEST_F(ConfiguradorPartidaTest, NamesPortraitsAndColoursFollowTheTags) {
    store().setString("NombrePilotoIA_1", "Zoe");
    store().setInt("ColorCocheIA_3", 6);
    store().setInt("ColorCocheIA_4", 9);    // outside 0-7
    store().setInt("ColorCocheIA_5", -2);   // outside 0-7
    CargarParrilla(VariablesGlobales::modo_campeonato_mundial);
    // The saved keys count from 1 and the array from 0: ColorCocheIA_3 changes entry 2 to 6.
    // Entries 3 and 4 keep their defaults because 9 and -2 are rejected. The default is k % 8, so
    // entries 8 to 10 wrap to 0, 1 and 2.
    const int esperado[11] = {0, 1, 6, 3, 4, 5, 6, 7, 0, 1, 2};
    for (int k = 0; k < 11; ++k) {
        SCOPED_TRACE(k);
        ControlMonoplazaIA* ia = Rival(k);
        EXPECT_EQ(ia->GetNombrePiloto(), k == 0 ? "Zoe" : VariablesGlobales::array_nombres_pilotos_predeterminados[k]);
        EXPECT_EQ(ia->GetIconoPiloto(), iconos[k]);
        EXPECT_EQ(configurador->array_colores_seleccionados[k], esperado[k]);
        auto* render = ia->object().find("Mesh/Carroceria")->getComponent<eng::MeshRenderer>();
        ASSERT_TRUE(render->material());
        EXPECT_EQ(render->material()->name, ParrillaSalida::kMateriales[esperado[k]]);
    }
}

TEST_F(ConfiguradorPartidaTest, WithoutAHeldSlotThePlayersSlotIsRandomAndTheTagsAreShuffled) {
    std::map<int, int> veces;
    int tags_en_orden = 0;
    for (int n = 0; n < 120; ++n) {
        // 40 of the 120 loads use 12 and 80 use -1, so both ways of holding no slot are exercised.
        VariablesGlobales::posicion_salida_player = n % 3 == 0 ? 12 : -1;  // 12 is no slot: drawn too
        CargarParrilla(VariablesGlobales::modo_campeonato_mundial);
        ++veces[Hueco(*scene().findWithTag("Player"))];
        bool en_orden = true;
        // In order means that the slot number rises with the tag number over all eleven opponents;
        // one pair the other way round clears the flag.
        for (int k = 1; k < 11; ++k) en_orden &= Hueco(Rival(k)->object()) > Hueco(Rival(k - 1)->object());
        tags_en_orden += en_orden;
    }
    EXPECT_EQ(veces.size(), 12u) << "every slot drawn";
    // 120 draws over 12 slots average 10 each, so a minimum of 2 tolerates chance but not a slot
    // that is hardly ever drawn.
    for (auto [hueco, n] : veces) EXPECT_GE(n, 2) << hueco;
    EXPECT_LT(tags_en_orden, 3) << "tags are dealt in shuffled order";
}

TEST_F(ConfiguradorPartidaTest, OutsideARaceThePlayerIsAloneOnThePole) {
    for (std::string_view modo : {VariablesGlobales::modo_clasificacion, VariablesGlobales::modo_vuelta_rapida}) {
        SCOPED_TRACE(std::string(modo));
        // A held slot other than 0 is needed: it shows that the pole is given regardless, and that
        // the value survives the load.
        VariablesGlobales::posicion_salida_player = 7;
        CargarParrilla(modo);
        eng::Object* player = scene().findWithTag("Player");
        ASSERT_TRUE(player);
        EXPECT_EQ(Hueco(*player), 0);
        EXPECT_FLOAT_EQ(player->transform().position().y, kAlturaHuecos) << "the slot's own height";
        for (int k = 0; k < 11; ++k) EXPECT_FALSE(Rival(k));
        // Rival searches by tag; this search by component would also find an opponent that was
        // created without one.
        EXPECT_TRUE(scene().findComponents<ControlMonoplazaIA>().empty());
        EXPECT_FALSE(luces->enabled());
        EXPECT_EQ(VariablesGlobales::posicion_salida_player, 7) << "the held slot is not used up here";
    }
}

}  // namespace
