// The start of the game: the opening screen, the language choice on a first
// start, the main menu straight away after a restart, and the objects that
// survive scene switches.
#include <gtest/gtest.h>

#include <cmath>

#include "FrontendFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "frontend/BotonesHard.h"
#include "frontend/MusicaFondo.h"
#include "state/TextoJuego.h"

namespace {

using frontend_test::FrontendTest;

// Steps the game through its start in seconds of game time and checks the scene showing, the saved
// values and the objects carried from scene to scene. Values in the store outlast Reiniciar while
// the texts begin again in Spanish, so a restart shows what is read back from the store. The last
// two tests switch scenes repeatedly and look the surviving objects up again by tag or name.
class ArranqueTest : public FrontendTest {};

TEST_F(ArranqueTest, PrimeraVezElIdiomaDespuesElMenuYTrasReiniciarElMenuEnIngles) {
    Reiniciar();
    EXPECT_EQ(Escena(), "ESCENA_PRESENTACION");
    // 1.9 s and then 0.2 s more bracket the switch: the opening screen must still show at 1.9 s
    // and be gone by 2.1 s, whatever the exact frame.
    Durante(1.9f);
    EXPECT_EQ(Escena(), "ESCENA_PRESENTACION");
    Durante(0.2f);
    ASSERT_EQ(Escena(), "ESCENA_IDIOMA");

    frames(1);
    Tap("borde_idioma_1");
    EXPECT_EQ(Escena(), "ESCENA_IDIOMA");  // the click plays first
    ASSERT_TRUE(HastaEscena("MENU_PRINCIPAL", 30));
    EXPECT_EQ(Guardado("Idioma"), 1);
    EXPECT_EQ(Guardado("IdiomaEstablecido"), 1);
    frames(1);
    EXPECT_EQ(Texto("guitext_boton_continuar_mundial"), "New world championship");

    Reiniciar();
    EXPECT_EQ(TextoJuego::boton_nuevo_mundial, "Nuevo campeonato del mundo");  // a fresh start is in Spanish
    Durante(1.9f);
    EXPECT_EQ(Escena(), "ESCENA_PRESENTACION");
    Durante(0.2f);
    ASSERT_EQ(Escena(), "MENU_PRINCIPAL");
    // The texts were still Spanish right after Reiniciar, so the English label below proves that
    // the saved 1 was applied on the way to the menu.
    frames(1);
    EXPECT_EQ(Texto("guitext_boton_continuar_mundial"), "New world championship");
}

TEST_F(ArranqueTest, UnIdiomaGuardadoFueraDeRangoAbreElMenuSinCambiarLosTextos) {
    engine.store().setInt("IdiomaEstablecido", 1);
    // 7 matches no language; with the flag above set, the language scene is skipped and the
    // Spanish texts of the fresh start remain.
    engine.store().setInt("Idioma", 7);
    Reiniciar();
    Durante(2.1f);
    ASSERT_EQ(Escena(), "MENU_PRINCIPAL");
    frames(1);
    EXPECT_EQ(Texto("guitext_boton_continuar_mundial"), "Nuevo campeonato del mundo");
}

TEST_F(ArranqueTest, TrasCincoCambiosUnaSolaMusicaYUnasTeclasYLaCamaraSigueDondeIba) {
    Reiniciar();
    Durante(2.1f);
    ASSERT_EQ(Escena(), "ESCENA_IDIOMA");
    const char* visitas[] = {"MENU_PRINCIPAL", "ESCENA_LOGROS_Y_ESTADISTICAS", "MENU_PRINCIPAL",
                             "ESCENA_LISTADO_CLASIFICACION", "MENU_PRINCIPAL"};
    for (const char* v : visitas) {
        SCOPED_TRACE(v);
        Durante(0.7f);  // the camera orbits meanwhile
        eng::Object* cam = Objeto("Main Camera");
        ASSERT_NE(cam, nullptr);
        // Copied by value before the load, because the camera is looked up again by name after the
        // switch.
        const eng::Vec3 antes = cam->transform().position();
        engine.loadScene(v);
        frames(2);  // the switch, then the new scene's first frame
        ASSERT_EQ(Escena(), v);
        // A count of 2 would mean that coming back to the menu built a second copy, and 0 that the
        // switch destroyed the only one.
        EXPECT_EQ(ConTag(MusicaFondo::kTag), 1u);
        EXPECT_EQ(ConTag(BotonesHard::kTag), 1u);
        const eng::Vec3 despues = Objeto("Main Camera")->transform().position();
        EXPECT_LT(glm::length(despues - antes), 0.05f);  // one frame of orbit, no jump
    }
    const eng::Vec3 inicio{0, 1, -5.6f};
    // A camera that never moved would pass the jump check in the loop as well; this rules it out.
    EXPECT_GT(glm::length(Objeto("Main Camera")->transform().position() - inicio), 0.5f);
    auto* musica = scene().findWithTag(MusicaFondo::kTag)->getComponent<MusicaFondo>();
    ASSERT_NE(musica->sound_source.get(), nullptr);
    EXPECT_TRUE(musica->sound_source->isPlaying());
    EXPECT_FALSE(musica->sound_source->mute);
    EXPECT_TRUE(musica->sound_source->loop);
    EXPECT_FLOAT_EQ(musica->sound_source->volume(), MusicaFondo::kVolumen);
    EXPECT_GT(musica->sound_clip->length(), 20.0f);  // a real loop, not a blip
}

TEST_F(ArranqueTest, LaMusicaCallaSinPararseMientrasNoSePuedeOirYVuelveEnElMenu) {
    Cargar("MENU_PRINCIPAL");
    auto* musica = scene().findWithTag(MusicaFondo::kTag)->getComponent<MusicaFondo>();
    // This pointer is read after two more loads, which works only while the music object survives
    // them.
    eng::AudioSource* fuente = musica->sound_source.get();
    ASSERT_NE(fuente, nullptr);
    // Set before the load, as the mute is checked once the new scene is up. The test never sets it
    // back, so the sound must return through loading the menu.
    VariablesGlobales::reproducir_musica_menus = false;  // what a circuit scene does
    Cargar("ESCENA_TROFEOS");
    EXPECT_TRUE(fuente->mute);
    EXPECT_TRUE(fuente->isPlaying());
    Cargar("MENU_PRINCIPAL");
    EXPECT_FALSE(fuente->mute);
    EXPECT_EQ(scene().findWithTag(MusicaFondo::kTag)->getComponent<MusicaFondo>(), musica);
}

}  // namespace
