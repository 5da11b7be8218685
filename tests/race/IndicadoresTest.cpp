// The car markers around the player: the rear arrow, the opponent tag, the
// minimap's viewport and markers, and the frame-rate label.
#include <gtest/gtest.h>

#include <cmath>

#include "car/opponents/ControlMonoplazaIA.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"
#include "race/CambioCamara.h"
#include "race/IndicadorTrasero.h"
#include "race/IndicadorVehiculosIA.h"
#include "race/MiniMap.h"
#include "race/MostrarFPS.h"
#include "race/ObjetoMiniMap.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;

// The player's car at the origin facing +z, the chase camera 6 m behind it,
// and eleven opponents parked far away until a test moves them.
class IndicadoresTest : public testsupport::EngineTest {
protected:
    // GoogleTest destroys the fixture after each test, so the global game mode that Cargar
    // overwrites is put back before the next test starts.
    ~IndicadoresTest() override { VariablesGlobales::Inicializar(); }

    // Builds a complete scene for one mode and one camera view, then runs a single frame. A test
    // may call it several times. Each call loads a new scene and refills the pointers below, so
    // references taken before the call must not be used after it.
    void Cargar(std::string_view modo = VariablesGlobales::modo_campeonato_mundial, int vista = 0) {
        // The mode goes in before the scene loads, because the indicators have already switched
        // themselves on or off by it when the single frame below ends.
        VariablesGlobales::modo_juego = std::string(modo);
        eng::log::startCapture();  // the bare opponents' complaints about their missing parts
        loadScene("INDICADORES", [this, vista](eng::Scene& s) {
            s.createObject("Coche").setTag("Player");
            eng::Object& camara = s.createObject("ObjetoCamaraExterior");
            camara.transform().setPosition(Vec3(0, 2, -6));
            camara.addComponent<eng::Camera>();
            // The cockpit camera looks the other way, so a car behind the player is in front of it.
            eng::Object& cabina = s.createObject("ObjetoCamaraCabina");
            cabina.transform().setPositionAndRotation(Vec3(0, 1, 0), eng::eulerDegrees(0, 180, 0));
            cabina.addComponent<eng::Camera>();
            cambio = &s.createObject("GameLogic").addComponent<CambioCamara>();
            // Switched off so that its own per-frame code leaves the view chosen here alone; the
            // indicators only read estado_camara.
            cambio->setEnabled(false);
            cambio->estado_camara = vista;
            // All eleven share one object name and differ only by tag, Player_IA_0 to
            // Player_IA_10. The index k is the number that the indicators report as the nearest
            // car.
            for (int k = 0; k < 11; ++k) {
                eng::Object& o = s.createObject("PlayerIA");
                o.setTag("Player_IA_" + std::to_string(k));
                o.transform().setPosition(Vec3(1000 + 10 * k, 0, 1000));
                ia[k] = &o.addComponent<ControlMonoplazaIA>();
                ia[k]->setEnabled(false);
                // The disabled component does not measure anything, so the distance is written by
                // hand. 1000 is beyond the range of both the arrow and the tag.
                ia[k]->distancia_al_player = 1000;
                ia[k]->nombre_piloto = "Rival " + std::to_string(k);
            }
            eng::Object& trasero = s.createObject("IndicadorTrasero");
            flecha = &s.createObject("Flecha", &trasero).addComponent<eng::ScreenTexture>();
            // The width of 60 is the one that the tests below pass to XFlecha, so the two must
            // change together.
            flecha->pixelInset = {0, 20, 60, 60};
            distancia = &s.createObject("Distancia", &trasero).addComponent<eng::ScreenText>();
            indicador_trasero = &trasero.addComponent<IndicadorTrasero>();
            indicador_trasero->guitexture_flecha = flecha;
            indicador_trasero->guitext_distancia = distancia;

            eng::Object& etiqueta = s.createObject("IndicadorVehiculosIA");
            etiqueta_ia = &etiqueta.addComponent<IndicadorVehiculosIA>();
            etiqueta_ia->guitexture_fondo = &s.createObject("Fondo", &etiqueta).addComponent<eng::ScreenTexture>();
            etiqueta_ia->guitexture_fondo->pixelInset = {0, 0, 200, 40};
            etiqueta_ia->guitext_nombre_piloto = &s.createObject("Nombre", &etiqueta).addComponent<eng::ScreenText>();
            etiqueta_ia->guitexture_neumatico = &s.createObject("Icono", &etiqueta).addComponent<eng::ScreenTexture>();
            etiqueta_ia->guitexture_neumatico->pixelInset = {0, 0, 30, 30};
            etiqueta_ia->guitexture_desgaste_neumatico =
                &s.createObject("Desgaste", &etiqueta).addComponent<eng::ScreenTexture>();
            etiqueta_ia->guitexture_desgaste_neumatico->pixelInset = {0, 0, 30, 30};

            for (const char* tag : {"Player", "Player_IA_0"}) {
                eng::Object& m = s.createObject(std::string("Marca") + tag);
                m.transform().setPosition(Vec3(0, 20, 0));
                auto& marca = m.addComponent<ObjetoMiniMap>();
                // The tag is set after the component is added but before the first frame, which is
                // early enough for the marker to find its car.
                marca.TagObjetivo = tag;
                (std::string_view(tag) == "Player" ? marca_player : marca_rival) = &marca;
            }
        });
        // This first frame stays inside the log capture, so complaints made while the components
        // start up are caught as well.
        frames(1);
        eng::log::stopCapture();
    }
    eng::Object& Rival(int k) { return ia[k]->object(); }
    // Moves a car and sets its distance in one go, since the indicators use both. The distance is
    // measured from the origin, so it is right only while the player's car stands there: Vec3(3,
    // 0, 4) gives 5.
    void Poner(int k, Vec3 p) {
        Rival(k).transform().setPosition(p);
        ia[k]->distancia_al_player = glm::length(p);
    }
    // True only when the arrow and its number are both on, so a false result means that at least
    // one is off. It reads each object's own flag, not its parent's.
    bool FlechaVisible() const { return flecha->object().activeSelf() && distancia->object().activeSelf(); }
    bool EtiquetaVisible() const { return etiqueta_ia->guitexture_fondo->object().activeSelf(); }

    // The scene owns all of these objects; the fixture just points at them until the next Cargar.
    ControlMonoplazaIA* ia[11] = {};
    CambioCamara* cambio = nullptr;
    eng::ScreenTexture* flecha = nullptr;
    eng::ScreenText* distancia = nullptr;
    IndicadorTrasero* indicador_trasero = nullptr;
    IndicadorVehiculosIA* etiqueta_ia = nullptr;
    ObjetoMiniMap* marca_player = nullptr;
    ObjetoMiniMap* marca_rival = nullptr;
};

TEST_F(IndicadoresTest, TheRearArrowShowsTheNearestCarBehindFrom8To100Metres) {
    Cargar();
    struct Caso {
        float detras;
        bool visible;
        const char* texto;
    };
    // The number is the distance less 6, rounded down: 8 gives 2, 50.5 gives 44 and 100 gives 94.
    // Both limits belong to the range, hence the cases 0.1 m outside either end.
    for (Caso c : {Caso{7.9f, false, ""}, Caso{8, true, "2"}, Caso{50.5f, true, "44"}, Caso{100, true, "94"},
                   Caso{100.1f, false, ""}}) {
        SCOPED_TRACE(c.detras);
        // Emptied before each case, so a number left by the previous one cannot pass for a new
        // one. It also shows that nothing is written while the arrow is hidden.
        distancia->text.clear();
        Poner(3, Vec3(0, 0, -c.detras));
        frames(1);
        EXPECT_EQ(FlechaVisible(), c.visible);
        EXPECT_EQ(distancia->text, c.texto);
    }
    // A nearer car ahead takes no part; of two at the same distance the first tag counts.
    Poner(3, Vec3(-5, 0, -30));
    // Cars 3 and 5 are mirror images, both sqrt(25 + 900) = 30.41 m away, so only their order can
    // decide between them.
    Poner(5, Vec3(5, 0, -30));
    // At 9 m this car is the nearest of all and within the arrow's range, so only its place ahead
    // of the player rules it out.
    Poner(0, Vec3(0, 0, 9));
    frames(1);
    EXPECT_TRUE(FlechaVisible());
    EXPECT_EQ(indicador_trasero->indice_array_monoplaza_mas_cercano, 3);
    // 30.41 - 6 = 24.41, shown as 24.
    EXPECT_EQ(distancia->text, std::to_string(static_cast<int>(std::floor(std::sqrt(925.0f) - 6))));
}

TEST_F(IndicadoresTest, TheRearArrowStandsOnTheSideOfTheCarBehindAndInsideTheScreen) {
    // The mirrored projection of a car behind the camera, then the clamp.
    struct Caso {
        float x_proyectada, esperada;
    };
    // The result is the screen width less the projected x: 1280 - 1000 = 280. Results off the
    // screen are held: -50 mirrors to 1330 and is cut to 1100, while 1500 mirrors to -220 and is
    // raised to 0.
    for (Caso c : {Caso{1000, 280}, Caso{280, 1000}, Caso{1279, 1}, Caso{-50, 1100}, Caso{1500, 0}})
        EXPECT_FLOAT_EQ(IndicadorTrasero::XFlecha(c.x_proyectada, 1280, 60), c.esperada) << c.x_proyectada;

    Cargar();
    Poner(2, Vec3(-4, 0, -20));  // behind on the left
    frames(1);
    const eng::Camera* camara = scene().find("ObjetoCamaraExterior")->getComponent<eng::Camera>();
    const Vec3 p = camara->worldToScreenPoint(Rival(2).transform().position());
    EXPECT_LT(p.z, 0) << "behind the camera";
    EXPECT_GT(p.x, 640) << "the camera mirrors it to the right...";
    EXPECT_LT(flecha->pixelInset.x, 640) << "...the arrow puts it back on the left";
    // The number stands 4% of the screen width to the right of the arrow's left edge, 51.2 pixels
    // here.
    EXPECT_FLOAT_EQ(distancia->pixelOffset.x, flecha->pixelInset.x + 0.04f * 1280);
}

// Views 2 and 3 lie on either side of the switch between cameras: 2 still uses the chase camera, 3
// the cockpit one. The cockpit camera faces backwards and so sees a car at x -4 on its right,
// which means its projection needs mirroring as well.
TEST_F(IndicadoresTest, InACockpitViewTheArrowFollowsTheCockpitCamera) {
    for (int vista : {2, 3}) {
        Cargar(VariablesGlobales::modo_campeonato_mundial, vista);
        Poner(2, Vec3(-4, 0, -20));  // behind on the left
        frames(1);
        const char* nombre = vista > 2 ? "ObjetoCamaraCabina" : "ObjetoCamaraExterior";
        const eng::Camera* camara = scene().find(nombre)->getComponent<eng::Camera>();
        const float x = camara->worldToScreenPoint(Rival(2).transform().position()).x;
        EXPECT_FLOAT_EQ(flecha->pixelInset.x, IndicadorTrasero::XFlecha(x, 1280, 60)) << "view " << vista;
    }
}

TEST_F(IndicadoresTest, TheTagFadesWithDistance) {
    struct Caso {
        float d, nombre, fondo, iconos;
    };
    // The name's alpha is (60 - d) / 20 with no limits: 5 m gives 2.75 and 70 m gives -0.5.
    // Background and icons follow the same line but are held between 0 and their own ceilings, 0.3
    // and 0.5. At 54 m all three meet at 0.3.
    for (Caso c : {Caso{5, 2.75f, 0.3f, 0.5f}, Caso{40, 1, 0.3f, 0.5f}, Caso{54, 0.3f, 0.3f, 0.3f},
                   Caso{60, 0, 0, 0}, Caso{70, -0.5f, 0, 0}}) {
        const auto a = IndicadorVehiculosIA::AlfasPorDistancia(c.d);
        EXPECT_FLOAT_EQ(a.nombre, c.nombre) << c.d;
        EXPECT_FLOAT_EQ(a.fondo, c.fondo) << c.d;
        EXPECT_FLOAT_EQ(a.iconos, c.iconos) << c.d;
    }
}

TEST_F(IndicadoresTest, TheTagStandsOverTheNearestCarAtLeastTenMetresAhead) {
    Cargar();
    Poner(4, Vec3(0, 0, 30));
    frames(1);
    // An assertion rather than an expectation, since the positions checked below mean nothing
    // while the tag is hidden.
    ASSERT_TRUE(EtiquetaVisible());
    EXPECT_EQ(etiqueta_ia->guitext_nombre_piloto->text, "Rival 4");
    // (60 - 30) / 20 = 1.5, stored as it is, without a cut at 1.
    EXPECT_FLOAT_EQ(etiqueta_ia->guitext_nombre_piloto->color.a, 1.5f);
    const eng::Rect fondo = etiqueta_ia->guitexture_fondo->pixelInset;
    EXPECT_NEAR(fondo.x + 0.475f * fondo.w, 640, 0.5f) << "its left edge at x - 0.475 of its width";
    EXPECT_FLOAT_EQ(etiqueta_ia->guitexture_neumatico->pixelInset.x, fondo.x - 15);
    EXPECT_FLOAT_EQ(etiqueta_ia->guitexture_desgaste_neumatico->pixelInset.y, fondo.y + 5);

    // Over an area it must keep clear of, it stands just under it.
    etiqueta_ia->rect_evitar = {600, fondo.y - 10, 100, 200};
    // The area spans x 600 to 700 and starts 10 below the tag's lower edge, so it overlaps the
    // tag, which reaches from about 545 to 745. The tag must drop until its top meets the area's
    // lower edge. The copy in fondo still holds the old place.
    frames(1);
    EXPECT_FLOAT_EQ(etiqueta_ia->guitexture_fondo->pixelInset.y + etiqueta_ia->guitexture_fondo->pixelInset.h,
                    fondo.y - 10);
    // An empty area pushes nothing aside, so the steps below start from the normal placement.
    etiqueta_ia->rect_evitar = {};

    Poner(6, Vec3(0, 0, 8));  // nearer, but less than 10 m ahead
    frames(1);
    EXPECT_EQ(etiqueta_ia->indice_array_monoplaza_mas_cercano, 4);
    EXPECT_TRUE(EtiquetaVisible());
    ia[6]->distancia_al_player = 1000;

    // The car still stands 30 m ahead; a distance of 0 alone is enough to hide the tag.
    ia[4]->distancia_al_player = 0;  // not measured yet
    frames(1);
    EXPECT_FALSE(EtiquetaVisible());
    // The distance is valid again but too long, so the tag must not come back. The check reads the
    // object's active flag, not its alpha.
    Poner(4, Vec3(0, 0, 81));
    frames(1);
    EXPECT_FALSE(EtiquetaVisible());
}

TEST_F(IndicadoresTest, WithoutOpponentsTheIndicatorsAndTheOpponentsMarkersAreOff) {
    // Both of these modes are run without opponents. The whole indicator objects go off, while the
    // player's own marker stays on.
    for (std::string_view modo : {VariablesGlobales::modo_clasificacion, VariablesGlobales::modo_vuelta_rapida}) {
        Cargar(modo);
        EXPECT_FALSE(indicador_trasero->object().activeSelf()) << modo;
        EXPECT_FALSE(etiqueta_ia->object().activeSelf()) << modo;
        EXPECT_FALSE(marca_rival->object().activeSelf()) << modo;
        EXPECT_TRUE(marca_player->object().activeSelf()) << modo;
    }
    // Loading the championship last shows that the mode alone decides, and that nothing switched
    // off by the earlier loads carries over.
    Cargar();
    EXPECT_TRUE(indicador_trasero->object().activeSelf());
    EXPECT_TRUE(marca_rival->object().activeSelf());
}

TEST_F(IndicadoresTest, MarkersFollowTheirCarOnlyThePlayersTurns) {
    Cargar();
    eng::Object& coche = *scene().findWithTag("Player");
    coche.transform().setPositionAndRotation(Vec3(50, 3, 70), eng::eulerDegrees(0, 90, 0));
    // Moved directly and not through Poner, whose distance would be wrong now that the player has
    // left the origin. Car 0 is the one the second marker follows.
    Rival(0).transform().setPositionAndRotation(Vec3(-20, 3, 10), eng::eulerDegrees(0, 45, 0));
    frames(1);
    const eng::Transform& mp = marca_player->transform();
    const eng::Transform& mr = marca_rival->transform();
    EXPECT_FLOAT_EQ(mp.position().x, 50);
    EXPECT_FLOAT_EQ(mp.position().z, 70);
    EXPECT_FLOAT_EQ(mp.position().y, 20) << "each keeps its own height";
    EXPECT_NEAR(mp.eulerAngles().y, 90, 0.01f);
    EXPECT_FLOAT_EQ(mr.position().x, -20);
    EXPECT_FLOAT_EQ(mr.position().z, 10);
    EXPECT_NEAR(std::fmod(mr.eulerAngles().y + 360.0f, 360.0f), 0, 0.01f) << "an opponent's marker keeps its heading";
}

TEST(MiniMapTest, TheViewportSitsAtTheTopCentreOnEveryScreen) {
    struct Caso {
        float W, H;
        eng::Rect r;
    };
    // Everything but the vertical place comes from the width: w is 0.15 W, h is two thirds of w,
    // and x centres it. The gap above is 0.08 W. For 800 x 480 that gives w 120, h 80, x 340 and y
    // = 480 - 64 - 80 = 336, counted from the bottom.
    for (Caso c : {Caso{1920, 1080, {816, 734.4f, 288, 192}}, Caso{1280, 720, {544, 489.6f, 192, 128}},
                   Caso{800, 480, {340, 336, 120, 80}}, Caso{2400, 1080, {1020, 648, 360, 240}}}) {
        const eng::Rect r = MiniMap::Rectangulo(c.W, c.H);
        EXPECT_FLOAT_EQ(r.x, c.r.x) << c.W;
        EXPECT_FLOAT_EQ(r.y, c.r.y) << c.W;
        EXPECT_FLOAT_EQ(r.w, c.r.w) << c.W;
        EXPECT_FLOAT_EQ(r.h, c.r.h) << c.W;
    }
}

TEST(MostrarFPSTest, TheRateIsANumberWhilePausedAndFramesOfNoLengthAreSkipped) {
    MostrarFPS fps;
    // The counter is used here without a scene, so nothing else starts its first interval.
    fps.timeleft = fps.updateInterval;
    // Thirty frames of 1/60 s fill half a second and read 60.00. If the empty frames counted too,
    // there would be 60 in the same time and the rate would double.
    for (int n = 0; n < 30; ++n) {
        fps.Contar(1.0f / 60.0f);
        fps.Contar(0);  // a frame the clock did not move
    }
    EXPECT_EQ(fps.Frames, "60.00");
    // Twenty frames of 1/40 s fill the next half second. A clean 40.00 shows that each interval
    // starts from nothing, with none of the faster frames mixed in.
    for (int n = 0; n < 20; ++n) fps.Contar(1.0f / 40.0f);
    EXPECT_EQ(fps.Frames, "40.00");
}

}  // namespace
