// The small scene utilities: fake shadows, render settings, rotors, timed
// removal and hiding, child renderers and shadows off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "race/AsignarMaterialHijos.h"
#include "race/Autodestruir.h"
#include "race/ConfiguracionRenderSetting.h"
#include "race/DesactivarPorTiempo.h"
#include "race/EstableceSombras.h"
#include "race/GestionadorSombra.h"
#include "race/GiroPeriodico.h"
#include "race/MantenerRotacion.h"
#include "race/Rotor.h"
#include "race/RotorPivot.h"
#include "support/EngineFixture.h"

namespace {

using eng::Vec3;
constexpr float kDt = 0.125f;  // exact in binary, so instants compare without rounding

class UtilidadesTest : public testsupport::EngineTest {
protected:
    // The time scale is set through a static call, so a test that pauses the game could leave it
    // at 0 for the tests after it. The destructor puts it back to 1 even when a check fails.
    ~UtilidadesTest() override { eng::Time::setTimeScale(1); }
    // Heading in degrees, read from the forward vector flattened onto the ground: 0 along +z, 90
    // along +x, negative towards -x. It runs from -180 to 180, so a half turn may come out with
    // either sign.
    float Rumbo(const eng::Object& o) const {
        const Vec3 f = o.transform().forward();
        return std::atan2(f.x, f.z) * eng::kRad2Deg;
    }
};

TEST_F(UtilidadesTest, SombraPlanaCadaMedioSegundo) {
    eng::Object* sombra = nullptr;
    loadScene("SOMBRA", [&](eng::Scene& s) {
        sombra = &s.createObject("Sombra");
        sombra->transform().setPosition(Vec3(3, 4, 5));
        sombra->addComponent<GestionadorSombra>();
    });
    frames(1, kDt);  // before the first frame, and again in it (game time 0.125 > 0)
    // The object counts as flat when its height is 0.55 and its local yaw 180 while x is still 3,
    // which shows that only the height was rewritten.
    auto plana = [&] {
        const Vec3 p = sombra->transform().position();
        return std::fabs(p.y - 0.55f) < 1e-5f && std::fabs(p.x - 3) < 1e-5f &&
               std::fabs(sombra->transform().localEulerAngles().y - 180) < 1e-3f;
    };
    EXPECT_TRUE(plana());
    // `tiempo` holds the game time of the next flattening: 0.125 + 0.5 = 0.625 after the first
    // frame.
    const float siguiente = sombra->getComponent<GestionadorSombra>()->tiempo;
    EXPECT_FLOAT_EQ(siguiente, eng::Time::time() + 0.5f);
    // Each step lifts the object to y = 9 first, so being flat afterwards proves that a new
    // flattening ran. At 0.625 the time equals the stored instant without being past it, so the
    // object must still be up.
    struct Paso {
        int frames;
        bool plana;
    } pasos[] = {{3, false}, {1, false}, {1, true}};  // 0.5, 0.625 (not past it yet), 0.75
    for (const Paso& p : pasos) {
        sombra->transform().setPosition(Vec3(3, 9, 5));
        frames(p.frames, kDt);
        EXPECT_EQ(plana(), p.plana) << "game time " << eng::Time::time();
    }
}

TEST_F(UtilidadesTest, RenderSettingSinNieblaEscribeLoDemas) {
    eng::Light* luz = nullptr;
    auto cielo = std::make_shared<eng::SkyMaterial>();
    loadScene("RENDER", [&](eng::Scene& s) {
        // The settings component is never handed this light, yet the test expects its intensity
        // and shadows to change.
        luz = &s.createObject("Luz_1").addComponent<eng::Light>();
        auto& c = s.createObject("Ajustes").addComponent<ConfiguracionRenderSetting>();
        c.inicio_distancia_niebla = 50;
        c.fin_distancia_niebla = 700;
        c.color_niebla_despejado = {0.1f, 0.2f, 0.3f, 1};
        c.iluminacion_color_despejado = {0.4f, 0.5f, 0.6f, 1};
        c.intensidad_luz_despejado = 0.8f;
        c.skybox = cielo;
        // Only the fog switch should go off; the distances and the colour are still expected to be
        // written below.
        c.desactivar_niebla = true;
    });
    frames(1);
    const eng::RenderSettings& rs = scene().service<eng::RenderSettings>();
    EXPECT_FALSE(rs.fog);
    EXPECT_EQ(rs.fogMode, eng::FogMode::Linear);
    EXPECT_FLOAT_EQ(rs.fogStartDistance, 50);
    EXPECT_FLOAT_EQ(rs.fogEndDistance, 700);
    // The test sets no density above, so this pins a value it does not supply.
    EXPECT_FLOAT_EQ(rs.fogDensity, 0.0001f);
    EXPECT_EQ(rs.fogColor, (eng::Color{0.1f, 0.2f, 0.3f, 1}));
    EXPECT_EQ(rs.ambientLight, (eng::Color{0.4f, 0.5f, 0.6f, 1}));
    EXPECT_EQ(rs.skybox, cielo);
    EXPECT_FLOAT_EQ(luz->intensity, 0.8f);
    EXPECT_EQ(luz->shadows, eng::LightShadows::None);
}

TEST_F(UtilidadesTest, GiroPeriodicoEntreMasYMenosElMaximo) {
    eng::Object* o = nullptr;
    loadScene("GIRO", [&](eng::Scene& s) {
        o = &s.createObject("Bandera");
        auto& g = o->addComponent<GiroPeriodico>();
        g.angulo_maximo = 30;
        g.velocidad_rotacion = 2;
    });
    float lo = 0, hi = 0;
    // 200 frames of 1/64 s make 3.125 s, almost the whole period of sin(2t), about 3.14 s, so both
    // extremes are passed. Neighbouring samples are 0.03 rad apart, close enough to come within
    // 0.1 degrees of each peak.
    for (int i = 0; i < 200; ++i) {
        frames(1, 1.0f / 64);
        const float r = Rumbo(*o);
        // The angle must follow the game time itself; a swing that added up small turns could
        // drift from it.
        EXPECT_NEAR(r, std::sin(eng::Time::time() * 2) * 30, 1e-2f);
        lo = std::min(lo, r);
        hi = std::max(hi, r);
    }
    EXPECT_NEAR(lo, -30, 0.1f);
    EXPECT_NEAR(hi, 30, 0.1f);
}

TEST_F(UtilidadesTest, RotoresYRotacionMantenida) {
    eng::Object *rotor = nullptr, *satelite = nullptr, *pivote = nullptr, *fijo = nullptr, *padre = nullptr;
    loadScene("ROTORES", [&](eng::Scene& s) {
        rotor = &s.createObject("Rotor");
        rotor->addComponent<Rotor>().velocidad_rotacion = 90;
        pivote = &s.createObject("Pivote");
        pivote->transform().setPosition(Vec3(10, 0, 10));
        satelite = &s.createObject("Satelite");
        // The offset from the pivot is (0, 2, 10). Turned 90 degrees about the vertical it becomes
        // (10, 2, 0), which puts the satellite at (20, 2, 10).
        satelite->transform().setPosition(Vec3(10, 2, 20));
        auto& rp = satelite->addComponent<RotorPivot>();
        rp.pivot = pivote;
        rp.velocidad_rotacion = 90;
        padre = &s.createObject("Padre");
        fijo = &s.createObject("Fijo", padre);
        fijo->addComponent<MantenerRotacion>();
    });
    // The parent turns after loading, so the child would turn with it unless its component
    // restores the world rotation.
    padre->transform().setEulerAngles(Vec3(10, 70, 5));
    frames(8, kDt);  // one second
    EXPECT_NEAR(Rumbo(*rotor), 90, 1e-2f);
    const Vec3 p = satelite->transform().position();
    EXPECT_NEAR(p.x, 20, 1e-2f);  // a quarter turn clockwise seen from above: +z to +x
    EXPECT_NEAR(p.y, 2, 1e-4f);
    EXPECT_NEAR(p.z, 10, 1e-2f);
    const eng::Quat q = fijo->transform().rotation();
    // A quaternion and its negative are the same rotation, so no rotation at all means w = 1 or w
    // = -1, hence the absolute value.
    EXPECT_NEAR(std::fabs(q.w), 1, 1e-5f);
}

TEST_F(UtilidadesTest, DesaparecerYOcultarPasadoElTiempo) {
    eng::Object *efimero = nullptr, *temporal = nullptr;
    loadScene("TIEMPOS", [&](eng::Scene& s) {
        efimero = &s.createObject("Efimero");
        efimero->addComponent<Autodestruir>().tiempo = 1;
        temporal = &s.createObject("Temporal");
        temporal->addComponent<DesactivarPorTiempo>().tiempo = 1;
    });
    // The object is going to be destroyed, so it is watched through a handle that turns false; the
    // raw pointer would dangle.
    const auto vivo = efimero->handle();
    // 7 x 0.125 = 0.875 s, just short of the 1 s wait.
    frames(7, kDt);
    EXPECT_TRUE(vivo);
    EXPECT_TRUE(temporal->activeSelf());
    eng::Time::setTimeScale(0);  // paused: the waits stand still
    // Unscaled, these 20 frames would last 2.5 s and end both waits.
    frames(20, kDt);
    EXPECT_TRUE(vivo);
    EXPECT_TRUE(temporal->activeSelf());
    eng::Time::setTimeScale(1);
    // The game time goes from 0.875 to 1.125, beyond the limit and not merely on it.
    frames(2, kDt);
    EXPECT_FALSE(vivo);
    EXPECT_FALSE(temporal->activeSelf());
}

TEST_F(UtilidadesTest, RenderersDeLosHijosDirectosYSombrasFuera) {
    eng::MeshRenderer *a = nullptr, *c = nullptr, *nieto = nullptr, *oculto = nullptr;
    loadScene("HIJOS", [&](eng::Scene& s) {
        eng::Object& raiz = s.createObject("Raiz");
        raiz.addComponent<AsignarMaterialHijos>();
        a = &s.createObject("A", &raiz).addComponent<eng::MeshRenderer>();
        s.createObject("B", &raiz);  // no renderer: skipped
        eng::Object& hc = s.createObject("C", &raiz);
        c = &hc.addComponent<eng::MeshRenderer>();
        nieto = &s.createObject("Nieto", &hc).addComponent<eng::MeshRenderer>();
        // All three start disabled, so whichever is enabled later was enabled by the component on
        // the root. The grandchild tells direct children from deeper ones.
        for (auto* r : {a, c, nieto}) r->setEnabled(false);
        eng::Object& apagado = s.createObject("Apagado");
        oculto = &apagado.addComponent<eng::MeshRenderer>();
        // The renderer of an inactive object is included to check that turning shadows off reaches
        // hidden objects too.
        apagado.setActive(false);
        s.createObject("Sombras").addComponent<EstableceSombras>();
    });
    frames(1);
    EXPECT_TRUE(a->enabled());
    EXPECT_TRUE(c->enabled());
    EXPECT_FALSE(nieto->enabled());
    for (auto* r : {a, c, nieto, oculto}) {
        EXPECT_FALSE(r->castShadows);
        EXPECT_FALSE(r->receiveShadows);
    }
}

}  // namespace
