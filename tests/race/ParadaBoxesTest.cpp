// The player's pit stop end to end on the test oval: the car held in the box,
// the strategy panel, the ten taps and the release, in the chase and cockpit
// views, with a view that puts the wheels off the screen and with a second
// entry event; and where the buttons go for each view.
#include <algorithm>

#include "PanelesCarreraFixture.h"
#include "car/Rueda.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Pause.h"
#include "engine/render/Camera.h"
#include "race/CambioCamara.h"
#include "race/CarSmoothFollow.h"
#include "tests/car/support/RuedaVisual.h"

namespace {

using namespace paneles_test;
using eng::Vec2;

// Checks the placement rule on plain numbers, without a scene. Each result is a button's top-left
// corner: wheels 0 and 2 put the left edge on the wheel's point, wheels 1 and 3 the right edge, so
// in the chase row wheel 1 at x 700 gives 700 - 128 = 572. The body buttons are centred over the
// car's point and sit above it: 650 - 80 = 570 and 350 - 160 = 190.
TEST(PosicionesBotonesPit, FollowTheWheelsAndTheCarInEachViewAndStayOnTheScreen) {
    struct Caso {
        const char* nombre;
        // In the cockpit only the first two wheel points count. Buttons 2 and 3 go beside the
        // front ones, at 700 - 128 = 572 and at 500, and the body buttons take the middle of the
        // screen, so the car's point of 9999 has no effect.
        bool cabina;
        std::array<Vec2, 4> ruedas;
        Vec2 coche;
        // Whole numbers, so halves round down: a width of 1283 gives 641 - 80 = 561 for the body
        // buttons, not 561.5. Positions are clamped to keep the whole button visible: on 1280 x
        // 720 a wheel button goes no further than 1152, 592 and a body button no further right
        // than 1120.
        int W, H;
        std::array<Vec2, 10> esperado;  // wheel-off 0-3, wheel-on 0-3, body-off, repair
    };
    // 1280 x 720: wheel buttons 128 px, body buttons 160 px.
    const Caso casos[] = {
        {"chase", false, {{{600, 300}, {700, 300}, {620, 400}, {680, 400}}}, {650, 350}, 1280, 720,
         {{{600, 300}, {572, 300}, {620, 400}, {552, 400}, {600, 300}, {572, 300}, {620, 400}, {552, 400},
           {570, 190}, {570, 190}}}},
        {"cockpit", true, {{{700, 200}, {500, 260}, {0, 0}, {0, 0}}}, {9999, 9999}, 1280, 720,
         {{{700, 200}, {372, 260}, {572, 200}, {500, 260}, {700, 200}, {372, 260}, {572, 260}, {500, 260},
           {560, 280}, {560, 280}}}},
        {"cockpit, odd screen: integer halves", true, {{{700, 200}, {500, 260}, {0, 0}, {0, 0}}}, {0, 0}, 1283, 721,
         {{{700, 200}, {372, 260}, {572, 200}, {500, 260}, {700, 200}, {372, 260}, {572, 260}, {500, 260},
           {561, 280}, {561, 280}}}},
        {"off the screen and behind the camera", false, {{{-50, 900}, {2000, -30}, {640, 360}, {-1e6f, 1e6f}}},
         {5000, -5000}, 1280, 720,
         {{{0, 592}, {1152, 0}, {640, 360}, {0, 592}, {0, 592}, {1152, 0}, {640, 360}, {0, 592}, {1120, 0},
           {1120, 0}}}},
    };
    for (const Caso& c : casos) {
        const auto r = EntradaPitStop::PosicionesBotones(c.cabina, c.ruedas, c.coche, c.W, c.H);
        for (int i = 0; i < 10; ++i) {
            EXPECT_FLOAT_EQ(r[i].x, c.esperado[i].x) << c.nombre << ", button " << i;
            EXPECT_FLOAT_EQ(r[i].y, c.esperado[i].y) << c.nombre << ", button " << i;
        }
    }
}

// FueraDePantalla is the chase view with its camera moved, not a third camera.
enum class Vista { Exterior, Cabina, FueraDePantalla };
struct CasoParada {
    // Also becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* nombre;
    Vista vista;
    bool entrada_doble;
};

class ParadaTest : public PanelesCarreraTest, public ::testing::WithParamInterface<CasoParada> {
protected:
    // Same order as the result of PosicionesBotones, so that index i means the same button in
    // both: 0-3 wheel-off, 4-7 wheel-on, 8 body-off, 9 repair.
    std::vector<eng::ScreenTexture*> Botones() const {
        std::vector<eng::ScreenTexture*> b(pit->gui_quitar_rueda_monoplaza.begin(), pit->gui_quitar_rueda_monoplaza.end());
        b.insert(b.end(), pit->gui_colocar_rueda_monoplaza.begin(), pit->gui_colocar_rueda_monoplaza.end());
        b.push_back(pit->gui_desmontar_carroceria);
        b.push_back(pit->gui_reparar_carroceria);
        return b;
    }
    int Activos() const {
        const auto b = Botones();
        return static_cast<int>(std::count_if(b.begin(), b.end(), [&](auto* t) { return Activo(t); }));
    }
    void PrepararVista(Vista v) {
        CambioCamara& cambio = *scene().find("GameLogic")->getComponent<CambioCamara>();
        const int vista = v == Vista::Cabina ? 3 : 0;
        // Views can only be stepped through here, so this steps until the wanted one comes up, 3
        // for the cockpit or 0 for the chase; the check after the loop catches a view that never
        // does.
        for (int n = 0; n < 6 && cambio.GetEstadoCamara() != vista; ++n) cambio.CambiarSiguienteVistaCamara();
        ASSERT_EQ(cambio.GetEstadoCamara(), vista);
        frame(15);  // the sound comes back after a switch
        if (v == Vista::FueraDePantalla) {
            // The chase camera held ahead of the car, looking away from it.
            eng::Object* rig = scene().find("CamaraExterior");
            // Left enabled, the follower would pull the camera back to the car and undo the
            // placement below.
            rig->getComponent<CarSmoothFollow>()->setEnabled(false);
            rig->transform().setPositionAndRotation(pit->transform().position() + eng::Vec3(0, 2, 30),
                                                    eng::eulerDegrees(0, 0, 0));
        }
    }
    const eng::Camera& CamaraVista(Vista v) const { return v == Vista::Cabina ? *pit->camara_cabina : *pit->camara_exterior; }
};

// Walks through one whole stop in order, each step relying on the state the last one left: entry,
// panel, wait for the buttons, ten taps, release, then the time in which the box stays disarmed.
TEST_P(ParadaTest, TheStopRestoresTheCarMountsTheChosenCompoundAndEndsOnTheTenthTap) {
    const CasoParada& caso = GetParam();
    Cargar();
    HastaLaSalida();
    frame(20);
    // Worn tyres, a part-empty tank and a damaged body, so that the values restored at the end can
    // be told from untouched ones.
    neumaticos().estado_neumaticos = 30;
    deposito().estado_deposito_gasolina = 40;
    for (int k = 0; k < 3; ++k) carroceria().ModificarEstadoImpactos();
    ASSERT_GT(carroceria().GetEstadoCarroceria(), 0);
    PrepararVista(caso.vista);
    Neumaticos& rival = *scene().findWithTag("Player_IA_0")->getComponent<Neumaticos>();

    // Entry: held, the panel open and the race paused in the same frame.
    ASSERT_TRUE(EntrarEnBox());
    EXPECT_TRUE(estrategia->GetMenuEstrategiaAbierto());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_EQ(cuerpo().constraints(), eng::RigidBodyConstraints::All);
    EXPECT_LT(glm::length(cuerpo().velocity()), 1e-3f);
    EXPECT_FALSE(Activo(estrategia->boton_estrategia));
    const double entrada = eng::Time::timePrecise();
    frame(30);
    EXPECT_EQ(eng::Time::timePrecise(), entrada) << "the race stands still while the panel is open";
    // A repeated entry during the stop must not start a second one; the entry count of 1 at the
    // end proves it.
    if (caso.entrada_doble) pit->onTriggerEnter(*player);

    Tap(estrategia->array_fondos_base_neumaticos[4]);
    Tap(estrategia->boton_aceptar);
    EXPECT_FALSE(estrategia->GetMenuEstrategiaAbierto());
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(static_cast<int>(neumaticos().GetNeumaticosMontados()), VariablesGlobales::neumaticos_seleccionados)
        << "the chosen compound waits for the wheels";
    const double aceptado = eng::Time::timePrecise();
    const float rival_al_parar = rival.GetEstadoNeumaticos();

    // Presses before the buttons show change nothing.
    for (int n = 0; n < 200 && !Activo(pit->gui_quitar_rueda_monoplaza[0]); ++n) {
        if (n % 4 == 0) Tap(Vec2(640, 360));
        else frame();
    }
    ASSERT_TRUE(Activo(pit->gui_quitar_rueda_monoplaza[0]));
    // The wait is counted in game time from the accept. The three frames of slack, 0.1 s, cover
    // the loop's coarse steps, as a Tap runs two frames before the button is looked at again.
    EXPECT_NEAR(eng::Time::timePrecise() - aceptado, 2.0, 3 * kDt);
    EXPECT_EQ(Activos(), 5) << "four wheel-off buttons and the body-off button";
    if (caso.entrada_doble) pit->onTriggerEnter(*player);

    // Where they are: the table of the view, every button wholly on the screen.
    const eng::Camera& cam = CamaraVista(caso.vista);
    auto punto = [&](const eng::Object* o) {
        const eng::Vec3 q = cam.worldToScreenPoint(o->transform().position());
        return Vec2(q.x, q.y);
    };
    // By the wheels where their colliders put them, whether or not the frames keep their meshes there.
    auto rueda = [&](const eng::Object* malla) {
        const Rueda* r = malla->getComponent<Rueda>();
        const eng::Vec3 q = cam.worldToScreenPoint(testsupport::RuedaVisualEsperada(*r->wheel_collider_rueda));
        return Vec2(q.x, q.y);
    };
    std::array<Vec2, 4> s{};
    for (int k = 0; k < 4; ++k) s[k] = rueda(pit->rueda_monoplaza[k]);
    // The rule itself is covered by the table test above. Here the same function gets points
    // worked out independently, which checks that the stop feeds it the right camera, wheels and
    // car.
    const auto esperado = EntradaPitStop::PosicionesBotones(caso.vista == Vista::Cabina, s, punto(player),
                                                            eng::Screen::width(), eng::Screen::height());
    const auto botones = Botones();
    for (int i = 0; i < 10; ++i) {
        const eng::Rect r = botones[i]->screenRect();
        EXPECT_NEAR(r.x, esperado[i].x, 0.5f) << i;
        EXPECT_NEAR(r.y, esperado[i].y, 0.5f) << i;
        EXPECT_GE(r.x, 0);
        EXPECT_GE(r.y, 0);
        EXPECT_LE(r.x + r.w, eng::Screen::width());
        EXPECT_LE(r.y + r.h, eng::Screen::height());
    }

    // While the race is paused a tap does nothing, even on a button that shows.
    eng::Pause::request(*pausa);
    Tap(pit->gui_quitar_rueda_monoplaza[0]);
    EXPECT_TRUE(Activo(pit->gui_quitar_rueda_monoplaza[0]));
    EXPECT_TRUE(pit->rueda_monoplaza[0]->activeSelf());
    eng::Pause::release(*pausa);

    // Three wheels off show no wheel-on button; the fourth mounts the compound.
    for (int k = 0; k < 3; ++k) Tap(pit->gui_quitar_rueda_monoplaza[k]);
    for (auto* c : pit->gui_colocar_rueda_monoplaza) EXPECT_FALSE(Activo(c));
    Tap(pit->gui_quitar_rueda_monoplaza[3]);
    for (auto* c : pit->gui_colocar_rueda_monoplaza) EXPECT_TRUE(Activo(c));
    EXPECT_EQ(neumaticos().GetNeumaticosMontados(), TipoNeumatico::lluvia_intermedios);

    // Body off: the repair button at the same place.
    const eng::Rect cuerpo_rect = pit->gui_desmontar_carroceria->screenRect();
    Tap(pit->gui_desmontar_carroceria);
    ASSERT_TRUE(Activo(pit->gui_reparar_carroceria));
    EXPECT_EQ(pit->gui_reparar_carroceria->screenRect().x, cuerpo_rect.x);
    EXPECT_EQ(pit->gui_reparar_carroceria->screenRect().y, cuerpo_rect.y);

    // Four wheels off, the body off, three wheels on and the repair make nine. The last wheel is
    // kept back to show that the repair does not end the stop by itself and that the fuel is still
    // at 40 until the tenth tap.
    for (int k = 0; k < 3; ++k) Tap(pit->gui_colocar_rueda_monoplaza[k]);
    Tap(pit->gui_reparar_carroceria);
    EXPECT_TRUE(pit->GetEnParada()) << "nine taps do not end the stop";
    EXPECT_EQ(rival.GetEstadoNeumaticos(), rival_al_parar) << "every car's tyres stand still during the stop";
    EXPECT_FLOAT_EQ(deposito().GetEstadoDepositoGasolina(), 40.0f);
    Tap(pit->gui_colocar_rueda_monoplaza[3]);

    EXPECT_FALSE(pit->GetEnParada());
    EXPECT_EQ(pit->GetNumeroEntradasPitStop(), 1);
    EXPECT_EQ(neumaticos().GetEstadoNeumaticos(), 100.0f);
    EXPECT_FLOAT_EQ(deposito().GetEstadoDepositoGasolina(), 100.0f);
    EXPECT_EQ(carroceria().GetEstadoCarroceria(), 0);
    EXPECT_EQ(cuerpo().constraints(), eng::RigidBodyConstraints::None);
    EXPECT_TRUE(Activo(estrategia->boton_estrategia));
    EXPECT_EQ(Activos(), 0);

    // Disarmed for 20 s of game time.
    const double fin = eng::Time::timePrecise();
    while (eng::Time::timePrecise() - fin < 10) frame();
    Alejar();
    EXPECT_FALSE(EntrarEnBox()) << "10 s after the stop the box lets the car through";
    while (eng::Time::timePrecise() - fin < 21) frame();
    Alejar();
    EXPECT_TRUE(EntrarEnBox()) << "21 s after the stop the box takes the car again";
}

// EntradaDoble repeats the chase view, so a failure in it alone points to the extra entry events
// and not to the camera.
INSTANTIATE_TEST_SUITE_P(Vistas, ParadaTest,
                         ::testing::Values(CasoParada{"Exterior", Vista::Exterior, false},
                                           CasoParada{"Cabina", Vista::Cabina, false},
                                           CasoParada{"FueraDePantalla", Vista::FueraDePantalla, false},
                                           CasoParada{"EntradaDoble", Vista::Exterior, true}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
