// The language-choice scene, driven by scripted touches.
#include <gtest/gtest.h>

#include <string>

#include "GuiFixture.h"
#include "content/scenes/EscenaIdioma.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "state/LogicaEscenaIdioma.h"
#include "state/TextoJuego.h"

using namespace gui_test;

namespace {

// Plays the language scene through presses and releases at its elements' centres, then checks the
// stored values, the loaded texts, the visible borders and the moment the next scene opens. The
// store is empty when a test begins. Cargar loads the scene and fills logica and click, so it
// comes after any stored value or language a test prepares and before the touches. The destination
// is registered as an empty scene, because arrival is checked by name.
class EscenaIdiomaTest : public GuiTest {
protected:
    EscenaIdiomaTest() {
        Pantalla(1280, 720);
        content::registrarEscenaIdioma(engine);
        engine.registerScene(LogicaEscenaIdioma::kEscenaSiguiente, [](eng::Scene&) {});  // where it leads
    }
    void Cargar() {
        ASSERT_TRUE(engine.loadSceneNow(content::kEscenaIdioma));
        frames(1);
        logica = scene().findComponent<LogicaEscenaIdioma>();
        ASSERT_NE(logica, nullptr);
        click = logica->sonido_boton.get();
    }
    eng::ScreenTexture& Elemento(const std::string& nombre) {
        eng::Object* o = scene().findPath(nombre);
        EXPECT_NE(o, nullptr) << nombre;
        return *o->getComponent<eng::ScreenTexture>();
    }
    // Centre in screen pixels: a rectangle {100, 200, 60, 40} gives {130, 220}. Hidden elements
    // work too, since the lookup does not ask whether they are active.
    eng::Vec2 Centro(const std::string& nombre) {
        const eng::Rect r = Elemento(nombre).screenRect();
        return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
    }
    bool Visible(const std::string& nombre) { return scene().findPath(nombre)->activeSelf(); }
    std::string Etiqueta(const std::string& nombre) {
        return scene().findPath(nombre)->getComponent<eng::ScreenText>()->text;
    }
    void Pulsar(int id, const eng::Vec2& p) { Toque(id, eng::TouchPhase::Began, p.x, p.y); }
    void Soltar(int id, const eng::Vec2& p) { Toque(id, eng::TouchPhase::Ended, p.x, p.y); }
    // A missing key reads as -1, so expecting 0 or 1 also proves that the key was written.
    int Guardado(const char* clave) { return engine.store().getInt(clave, -1); }
    // Frames until the scene changes; the game time it took.
    float TiempoHastaCambio(int max_frames = 120) {
        // The loop gives up after max_frames and still returns the time spent, so callers check
        // the scene's name themselves. The difference is taken in double and narrowed afterwards,
        // which keeps short waits precise.
        const double inicio = eng::Time::timePrecise();
        for (int i = 0; i < max_frames && scene().name() == content::kEscenaIdioma; ++i) frames(1);
        return static_cast<float>(eng::Time::timePrecise() - inicio);
    }

    LogicaEscenaIdioma* logica = nullptr;
    // Belongs to the loaded scene, as logica does: neither may be used once the next scene has
    // replaced it.
    eng::AudioSource* click = nullptr;
};

TEST_F(EscenaIdiomaTest, PrimeraVezEspanolConSuBorde) {
    // Starting from the other language makes the Spanish text below the scene's doing and not a
    // leftover.
    TextoJuego::EstablecerIdioma(1);
    Cargar();
    EXPECT_TRUE(Visible("borde_idioma_0"));
    EXPECT_FALSE(Visible("borde_idioma_1"));
    EXPECT_EQ(TextoJuego::cargando, "Cargando...");
    EXPECT_EQ(Etiqueta("guitext_boton_spanish"), "Spanish");
    EXPECT_EQ(Etiqueta("guitext_boton_english"), "English");
    EXPECT_EQ(logica->array_bordes_seleccion_idiomas_pulsados, std::vector<bool>(2, false));
}

TEST_F(EscenaIdiomaTest, IdiomaGuardadoAlCargar) {
    struct Caso {
        int guardado, idioma_previo;
        bool borde_0, borde_1;
        const char* cargando;
    };
    // In the first two cases the previous language is the opposite of the stored one, so the text
    // has to change. With 5 stored, both borders stay visible and the text remains that of
    // language 1, set just before loading.
    const Caso casos[] = {{1, 0, false, true, "Loading..."},
                          {0, 1, true, false, "Cargando..."},
                          {5, 1, true, true, "Loading..."}};  // any other value changes nothing
    for (const auto& c : casos) {
        SCOPED_TRACE(c.guardado);
        engine.store().setInt("Idioma", c.guardado);
        TextoJuego::EstablecerIdioma(c.idioma_previo);
        Cargar();
        EXPECT_EQ(Visible("borde_idioma_0"), c.borde_0);
        EXPECT_EQ(Visible("borde_idioma_1"), c.borde_1);
        EXPECT_EQ(TextoJuego::cargando, c.cargando);
    }
}

TEST_F(EscenaIdiomaTest, ElegirInglesGuardaCambiaLosTextosYAbreElMenu) {
    Cargar();
    const eng::Vec2 ingles = Centro("borde_idioma_1");  // hidden, yet its touch target
    Pulsar(1, ingles);
    frames(1);
    EXPECT_FLOAT_EQ(Elemento("borde_idioma_1").color.a, 0.3f);
    EXPECT_TRUE(logica->array_bordes_seleccion_idiomas_pulsados[1]);
    Soltar(1, ingles);
    frames(1);
    EXPECT_EQ(Guardado("Idioma"), 1);
    EXPECT_EQ(Guardado("IdiomaEstablecido"), 1);
    EXPECT_EQ(TextoJuego::cargando, "Loading...");
    EXPECT_EQ(TextoJuego::boton_menu_principal, TextoJuego::array_boton_menu_principal[1]);
    EXPECT_FALSE(Visible("borde_idioma_0"));
    EXPECT_TRUE(Visible("borde_idioma_1"));
    EXPECT_FLOAT_EQ(Elemento("borde_idioma_1").color.a, 0.5f);
    EXPECT_TRUE(click->isPlaying());
    EXPECT_TRUE(logica->cargando_escena);
    EXPECT_EQ(scene().name(), content::kEscenaIdioma);
    const float duracion_click = click->clip->length();
    const float espera = TiempoHastaCambio();  // the scene and its click end here
    EXPECT_EQ(scene().name(), "MENU_PRINCIPAL");
    // The change is noticed at the end of a frame, hence a tolerance of one and a half frames,
    // 0.025 s.
    EXPECT_NEAR(espera, duracion_click, 1.5f / 60);  // after the click's length
}

// The menu button accepts the language in use: IdiomaEstablecido becomes 1 while Idioma is left
// without a key.
TEST_F(EscenaIdiomaTest, ElBotonDelMenuSoloMarcaElIdiomaComoElegido) {
    Cargar();
    Tap(Centro("boton_menu_principal").x, Centro("boton_menu_principal").y);
    EXPECT_EQ(Guardado("IdiomaEstablecido"), 1);
    EXPECT_FALSE(engine.store().hasKey("Idioma"));
    EXPECT_TRUE(Visible("borde_idioma_0"));
    TiempoHastaCambio();
    EXPECT_EQ(scene().name(), "MENU_PRINCIPAL");
}

TEST_F(EscenaIdiomaTest, UnToqueQueAcabaFueraNoHaceNada) {
    Cargar();
    Pulsar(1, Centro("borde_idioma_1"));
    frames(1);
    // The release point is near the screen's corner, off the border, so the press is dropped:
    // alpha returns to 0.5, the flag falls and nothing is stored.
    Soltar(1, {1270, 710});
    frames(1);
    EXPECT_FLOAT_EQ(Elemento("borde_idioma_1").color.a, 0.5f);
    EXPECT_FALSE(logica->array_bordes_seleccion_idiomas_pulsados[1]);
    EXPECT_FALSE(logica->cargando_escena);
    EXPECT_FALSE(engine.store().hasKey("IdiomaEstablecido"));
    frames(60);
    EXPECT_EQ(scene().name(), content::kEscenaIdioma);
}

TEST_F(EscenaIdiomaTest, UnSegundoToqueMientrasSuenaElClickSeIgnora) {
    Cargar();
    Tap(Centro("borde_idioma_1").x, Centro("borde_idioma_1").y);
    ASSERT_TRUE(logica->cargando_escena);
    const eng::Vec2 espanol = Centro("borde_idioma_0");
    Pulsar(1, espanol);
    frames(1);
    // With cargando_escena set, the press itself is refused: no flag and no dimming, so the
    // release that follows has nothing to apply.
    EXPECT_FALSE(logica->array_bordes_seleccion_idiomas_pulsados[0]);
    EXPECT_FLOAT_EQ(Elemento("borde_idioma_0").color.a, 0.5f);
    Soltar(1, espanol);
    frames(1);
    EXPECT_EQ(Guardado("Idioma"), 1);
    EXPECT_EQ(TextoJuego::cargando, "Loading...");
    TiempoHastaCambio();
    EXPECT_EQ(scene().name(), "MENU_PRINCIPAL");
}

TEST_F(EscenaIdiomaTest, UnIdiomaPulsadoAntesDelCambioSeAplicaAlSoltarlo) {
    // English is stored first, so the 0 read at the end must come from the Spanish release.
    engine.store().setInt("Idioma", 1);
    Cargar();
    const eng::Vec2 espanol = Centro("borde_idioma_0"), menu = Centro("boton_menu_principal");
    Pulsar(1, espanol);
    frames(1);
    Pulsar(2, menu);
    frames(1);
    Soltar(2, menu);  // the menu's press ends first: the switch begins
    frames(1);
    ASSERT_TRUE(logica->cargando_escena);
    // A switch under way turns away new presses but keeps one already held, so this flag survives
    // and the later release counts.
    EXPECT_TRUE(logica->array_bordes_seleccion_idiomas_pulsados[0]);
    Soltar(1, espanol);
    frames(1);
    EXPECT_EQ(Guardado("Idioma"), 0);  // applied and saved; its own switch request ignored
    EXPECT_EQ(TextoJuego::cargando, "Cargando...");
    EXPECT_TRUE(Visible("borde_idioma_0"));
    TiempoHastaCambio();
    EXPECT_EQ(scene().name(), "MENU_PRINCIPAL");
}

TEST_F(EscenaIdiomaTest, UnDedoFueraDelBotonDelMenuLoDejaEn05) {
    Cargar();
    Pulsar(1, {1270, 710});  // resting off the button
    frames(1);
    Pulsar(2, Centro("boton_menu_principal"));
    frames(1);
    // The second finger counts as a press, yet the first one, resting elsewhere, keeps the button
    // from staying dimmed.
    EXPECT_TRUE(logica->boton_menu_principal_pulsado);
    EXPECT_FLOAT_EQ(Elemento("boton_menu_principal").color.a, 0.5f);
    frames(3);
    EXPECT_FLOAT_EQ(Elemento("boton_menu_principal").color.a, 0.5f);
}

TEST_F(EscenaIdiomaTest, BordesQueFaltanNoRompenLaEscena) {
    engine.registerScene("IdiomaIncompleta", [](eng::Scene& s) {
        // A scene with the logic alone: its references are left unassigned, and loading, running
        // and tapping must still work.
        s.createObject("Logica").addComponent<LogicaEscenaIdioma>();
    });
    eng::log::startCapture();
    ASSERT_TRUE(engine.loadSceneNow("IdiomaIncompleta"));
    frames(2);
    Tap(10, 10);
    const auto lineas = eng::log::stopCapture();
    EXPECT_GT(AvisosDeReferencia(lineas), 0);
    EXPECT_EQ(TextoJuego::cargando, "Cargando...");  // language 0 still applied
}

}  // namespace
