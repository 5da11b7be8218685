// Layout of the touch zones of the four control schemes and the on-screen
// steering wheel picture.
#include <vector>

#include "tests/car/CocheFixture.h"

namespace coche_test {
namespace {

// The sizes come from whole-number divisions: buttons are 1280 / 7 = 182 wide and the bottom
// margin is 720 / 50 = 14. The brake therefore starts at 1280 - 182 = 1098, and the right steering
// zone at 1.3 * 182 = 236.6.
TEST(DisposicionControles, Scheme0And3On1280x720) {
    using C = Controles;
    const auto d0 = C::Disposicion(0, 1280, 720);
    struct Caso {
        int zona;
        eng::Rect rect;
    } casos0[] = {{C::kFrenar, {1098, 14, 182, 182}},
                  {C::kAcelerador, {1098, 720 / 3.5f, 182, 182}},
                  {C::kDerecha, {236.6f, 14, 182, 182}},
                  {C::kIzquierda, {25, 14, 182, 182}}};
    for (const Caso& c : casos0) {
        EXPECT_TRUE(d0[c.zona].visible) << C::kNombresZonas[c.zona];
        EXPECT_NEAR(d0[c.zona].rect.x, c.rect.x, 1e-3f) << C::kNombresZonas[c.zona];
        EXPECT_NEAR(d0[c.zona].rect.y, c.rect.y, 1e-3f) << C::kNombresZonas[c.zona];
        EXPECT_EQ(d0[c.zona].rect.w, c.rect.w);
        EXPECT_EQ(d0[c.zona].rect.h, c.rect.h);
    }
    // Zones the scheme does not use must be neither shown nor placed; `colocada` is checked too,
    // since a zone can have a position while hidden, as the pedals do in scheme 1.
    for (int z : {C::kMitadIzquierda, C::kMitadDerecha, C::kMitadIzquierdaVolante, C::kMitadDerechaVolante,
                  C::kMitadInferior})
        EXPECT_FALSE(d0[z].visible || d0[z].colocada) << C::kNombresZonas[z];

    const auto d3 = C::Disposicion(3, 1280, 720);
    EXPECT_EQ(d3[C::kMitadIzquierdaVolante].rect.x, 25);
    EXPECT_EQ(d3[C::kMitadIzquierdaVolante].rect.y, 25);  // by the width, not the height
    // 1280 / 6 gives 213 for each half, 1.2 times that its height, and the right half starts where
    // the left one ends: 25 + 213 = 238.
    EXPECT_EQ(d3[C::kMitadIzquierdaVolante].rect.w, 213);
    EXPECT_NEAR(d3[C::kMitadIzquierdaVolante].rect.h, 255.6f, 1e-3f);
    EXPECT_EQ(d3[C::kMitadDerechaVolante].rect.x, 238);
    EXPECT_FALSE(d3[C::kIzquierda].visible);

    const auto fuera = C::Disposicion(5, 1280, 720);
    for (const ZonaControl& z : fuera) EXPECT_FALSE(z.colocada);
}

// Zones that only share an edge do not overlap: the wheel halves run from 25 to 238 and from 238
// to 451, and a touch at 238 belongs to the right one.
bool Solapan(const eng::Rect& a, const eng::Rect& b) {
    // Left and bottom edges are inside a zone, right and top edges outside.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// No touch can land in two zones that take touches, from 4:3 to 21:9; where
// the pedal buttons would meet, the throttle keeps its size and moves up.
TEST(DisposicionControles, ZonesThatTakeTouchesNeverOverlap) {
    using C = Controles;
    const std::vector<int> toques[4] = {{C::kAcelerador, C::kFrenar, C::kIzquierda, C::kDerecha},
                                        {C::kIzquierda, C::kDerecha, C::kMitadInferior},
                                        {C::kMitadIzquierda, C::kMitadDerecha},
                                        {C::kMitadIzquierdaVolante, C::kMitadDerechaVolante, C::kAcelerador, C::kFrenar}};
    const std::pair<int, int> pantallas[] = {{1024, 768}, {1280, 720}, {1920, 1080}, {2400, 1080}, {2520, 1080}, {3440, 1440}};
    for (auto [W, H] : pantallas) {
        for (int esquema = 0; esquema < 4; ++esquema) {
            const auto d = C::Disposicion(esquema, W, H);
            for (std::size_t i = 0; i < toques[esquema].size(); ++i) {
                const ZonaControl& a = d[toques[esquema][i]];
                EXPECT_TRUE(a.visible);
                // Wholly on the screen.
                EXPECT_GE(a.rect.x, 0) << W << "x" << H << " " << C::kNombresZonas[toques[esquema][i]];
                EXPECT_LE(a.rect.x + a.rect.w, W) << W << "x" << H << " " << C::kNombresZonas[toques[esquema][i]];
                EXPECT_LE(a.rect.y + a.rect.h, H) << W << "x" << H << " " << C::kNombresZonas[toques[esquema][i]];
                for (std::size_t j = i + 1; j < toques[esquema].size(); ++j)
                    EXPECT_FALSE(Solapan(a.rect, d[toques[esquema][j]].rect))
                        << W << "x" << H << " scheme " << esquema << ": " << C::kNombresZonas[toques[esquema][i]]
                        << " and " << C::kNombresZonas[toques[esquema][j]];
            }
        }
        // Only the throttle moves, and only where it has to.
        const auto d0 = C::Disposicion(0, W, H);
        EXPECT_EQ(d0[C::kAcelerador].rect.w, static_cast<float>(W / 7));
        EXPECT_EQ(d0[C::kAcelerador].rect.x, d0[C::kFrenar].rect.x);
        // The condition keeps screens up to 13:7, about 1.857, where H / 50 + W / 7 still fits
        // below H / 3.5. At 1280x720 the brake ends at 196 and the throttle starts at about 205.7,
        // so it need not move; the three wider screens skip this check.
        if (W * 7 <= H * 13) EXPECT_FLOAT_EQ(d0[C::kAcelerador].rect.y, H / 3.5f) << W << "x" << H;
    }
    // 2400 x 1080: the throttle sits H/50 above the brake's top.
    const auto ancha = C::Disposicion(0, 2400, 1080);
    // The brake covers 21 to 363 here, and 1080 / 3.5, about 308.6, would start the throttle
    // inside it, so it moves up to 384.
    EXPECT_FLOAT_EQ(ancha[C::kAcelerador].rect.y, 21 + 342 + 21);
}

// In scheme 1 the steering zones start at y = 240, a third of the height, above the bottom zone
// that ends at 0.3 * 720 = 216. The right one leaves a tenth of its width free at the screen edge.
TEST(DisposicionControles, Scheme1AndTheWheelHalvesOn1280x720) {
    using C = Controles;
    struct Caso {
        int esquema, zona;
        bool visible;
        eng::Rect rect;
    } casos[] = {
        {1, C::kFrenar, false, {1280, 720, 182, 182}},  // off the screen: nothing can hit it
        {1, C::kAcelerador, false, {1280, 720, 182, 182}},
        {1, C::kDerecha, true, {1280 - 1.1f * 182, 240, 182, 182}},
        {1, C::kIzquierda, true, {0.015f * 1280, 240, 182, 182}},
        {1, C::kMitadInferior, true, {0, 0, 1280, 0.3f * 720}},
        {3, C::kMitadIzquierdaVolante, true, {25, 25, 213, 1.2f * 213}},
        {3, C::kMitadDerechaVolante, true, {25 + 213, 25, 213, 1.2f * 213}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("scheme ") + std::to_string(c.esquema) + " " + C::kNombresZonas[c.zona]);
        const ZonaControl z = C::Disposicion(c.esquema, 1280, 720)[c.zona];
        EXPECT_EQ(z.visible, c.visible);
        EXPECT_NEAR(z.rect.x, c.rect.x, 1e-3f);
        EXPECT_NEAR(z.rect.y, c.rect.y, 1e-3f);
        EXPECT_NEAR(z.rect.w, c.rect.w, 1e-3f);
        EXPECT_NEAR(z.rect.h, c.rect.h, 1e-3f);
    }
}

TEST_F(CocheTest, SchemesMoveShowAndHideTheZonesAndScheme3DrawsTheWheel) {
    Cargar();
    Pasos(1);
    EXPECT_EQ(Zona(Controles::kFrenar)->pixelInset.x, 1098);  // scheme 0 by default
    EXPECT_FLOAT_EQ(Zona(Controles::kAcelerador)->color.a, 0.15f);

    controles->ActualizarControles(1);
    EXPECT_EQ(engine.store().getInt("Control", -1), 1);
    EXPECT_EQ(Zona(Controles::kFrenar)->pixelInset.x, 1280);
    EXPECT_FALSE(Zona(Controles::kFrenar)->object().activeSelf());
    EXPECT_TRUE(Zona(Controles::kMitadInferior)->object().activeSelf());
    controles->ActualizarControles(0);
    EXPECT_EQ(Zona(Controles::kFrenar)->pixelInset.x, 1098);
    EXPECT_TRUE(Zona(Controles::kFrenar)->object().activeSelf());
    EXPECT_FALSE(Zona(Controles::kMitadInferior)->object().activeSelf());

    controles->ActualizarControles(3);
    // `encuadre` counts y from the top: 720 - 25 - 255.6 = 439.4. It spans both halves, 2 * 213 =
    // 426, and the centre is 25 + 213 = 238 across and 439.4 + 127.8 = 567.2 down.
    EXPECT_EQ(controles->encuadre, (eng::Rect{25, 439.4f, 426, 255.6f}));
    EXPECT_NEAR(controles->centro.x, 238, 1e-3f);
    EXPECT_NEAR(controles->centro.y, 567.2f, 1e-3f);

    // The wheel picture follows five times the front wheels' steer angle, halfway per pass, up to 75.
    Rueda(ParametrosCoche::kDelanteraDerecha)->setSteerAngle(20);
    // A steer angle of 20 gives a target of 100, so starting from 0 the passes reach 50 and then
    // 75, which is also the limit.
    controles->giro_volante_gui = 0;
    controles->onGUI();
    EXPECT_FLOAT_EQ(controles->giro_volante_gui, 50);
    controles->onGUI();
    EXPECT_FLOAT_EQ(controles->giro_volante_gui, 75);
}

// The saved value has to be in the store before Cargar, so that the controls find it when they
// start. 7 is kept as it stands rather than corrected, but no zone is placed or hidden: the brake
// keeps its empty rectangle and the bottom zone stays active.
TEST_F(CocheTest, ASavedSchemeOutsideTheFourLeavesTheZonesAsTheSceneHasThem) {
    engine.store().setInt("Control", 7);
    Cargar();
    Pasos(1);
    EXPECT_EQ(VariablesGlobales::control_seleccionado, 7);
    EXPECT_EQ(Zona(Controles::kFrenar)->pixelInset, eng::Rect{});
    EXPECT_TRUE(Zona(Controles::kMitadInferior)->object().activeSelf());
    EXPECT_FLOAT_EQ(Zona(Controles::kDerecha)->color.a, 0.15f);
    EXPECT_FLOAT_EQ(Zona(Controles::kMitadInferior)->color.a, 0.5f);
}

}  // namespace
}  // namespace coche_test
