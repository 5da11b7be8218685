// The player's own names: the pilot profile (name by the on-screen keyboard,
// the refused default name, cancel keeps the old name, cleaning, the icon) and
// the grid configuration (names and colours saved only by the back button and
// given to the opponents of the next race).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "frontend/LogicaEscenaConfiguracionParrilla.h"
#include "frontend/LogicaListadoClasificacion.h"
#include "race/ConfiguradorPartida.h"
#include "state/VariablesGlobales.h"

namespace {

using frontend_test::FrontendTest;
using eng::KeyboardAction;

// Drives the two name-editing scenes with simulated touches and keyboard events, then compares the
// on-screen texts, the markers and the store. Cargar opens a scene, Teclado feeds the open
// keyboard, and Volver leaves by the back button, the step that writes the names; loading another
// scene with Cargar leaves without that step. ParrillaTest builds on the helpers of NombresTest
// and adds helpers that work on one row of the grid.
constexpr const char* kPerfil = "ESCENA_INTRODUCIR_NOMBRE_SESION";
constexpr const char* kParrilla = "ESCENA_CONFIGURACION_PARRILLA";

class NombresTest : public FrontendTest {
protected:
    // Pushes one text event and runs one frame, so the scene has already handled it on return.
    // Several Type calls in a row build up one name; Confirm and Cancel are sent without text.
    void Teclado(KeyboardAction a, std::string texto = {}) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Text;
        e.keyboard = a;
        e.text = std::move(texto);
        engine.input().push(e);
        frames(1);
    }
    std::string Guardado(const std::string& clave, const std::string& def = "<none>") {
        return engine.store().getString(clave, def);
    }
    // The ASSERT returns from this helper only: if the menu is not reached the failure is
    // recorded, but the calling test goes on.
    void Volver() {
        Tap("boton_menu_principal");
        ASSERT_TRUE(HastaEscena("MENU_PRINCIPAL"));
    }
};

TEST_F(NombresTest, ThePilotsNameIsSavedOnBackUnlessItIsADefaultOpponentName) {
    struct Caso {
        const char* titulo;
        std::vector<std::string> escrito;  // typed piece by piece
        KeyboardAction fin;
        const char* mostrado;  // the name after the keyboard is done
        const char* guardado;
    };
    // Shown and saved names differ only in the first case: "Marco" stays on screen while the store
    // keeps "Ana". A name holds eleven characters, counted after the angle brackets are taken out:
    // "A<color=#f00>B" becomes "Acolor=#f00B", twelve long, and loses its B. Cutting first would
    // have left "Acolor=#f0".
    const Caso casos[] = {
        {"a default name is refused", {"Marco"}, KeyboardAction::Confirm, "Marco", "Ana"},
        {"the check is case-sensitive", {"mar", "co"}, KeyboardAction::Confirm, "marco", "marco"},
        {"fourteen characters", {"Abcdefghijklmn"}, KeyboardAction::Confirm, "Abcdefghijk", "Abcdefghijk"},
        {"markup is removed", {"A<color=#f00>B"}, KeyboardAction::Confirm, "Acolor=#f00", "Acolor=#f00"},
        {"a control character is removed", {"Li\tna"}, KeyboardAction::Confirm, "Lina", "Lina"},
        {"cancel keeps the old name", {"Zed"}, KeyboardAction::Cancel, "Ana", "Ana"},
        {"an empty name keeps the old one", {}, KeyboardAction::Confirm, "Ana", "Ana"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        // The cases share one store, so the old name is put back each time; otherwise "marco" from
        // the second case would be the starting name of the third.
        engine.store().setString("NombrePiloto", "Ana");
        Cargar(kPerfil);
        EXPECT_EQ(Texto("guitext_nombre"), "Ana");
        EXPECT_EQ(Texto("nombre_piloto_grande"), "Ana");
        Tap("boton_escribir_nombre");
        EXPECT_TRUE(eng::Input::keyboardActive());
        EXPECT_EQ(Texto("guitext_nombre"), "") << "the keyboard opens empty";
        std::string parcial;
        for (const std::string& trozo : c.escrito) {
            Teclado(KeyboardAction::Type, trozo);
            parcial += trozo;
            EXPECT_EQ(Texto("nombre_piloto_grande"), Texto("guitext_nombre")) << "the large copy follows";
        }
        // In the last case nothing was typed before this, so an empty Confirm has to bring "Ana"
        // back, just as Cancel does.
        Teclado(c.fin);
        EXPECT_FALSE(eng::Input::keyboardActive());
        EXPECT_EQ(Texto("guitext_nombre"), c.mostrado);
        EXPECT_EQ(Texto("nombre_piloto_grande"), c.mostrado);
        Volver();
        // Read only after Volver, because the keyboard's Confirm changes the texts but not the
        // store.
        EXPECT_EQ(Guardado("NombrePiloto"), c.guardado);
    }
}

TEST_F(NombresTest, AFirstVisitSavesTheDashesAndAnIconIsSavedAtOnce) {
    Cargar(kPerfil);
    // With no name saved the scene shows three dashes, and going back stores those dashes as the
    // name.
    EXPECT_EQ(Texto("guitext_nombre"), "---");
    EXPECT_TRUE(Textura("borde_seleccion_icono_0")->enabled());
    EXPECT_FALSE(Textura("borde_seleccion_icono_3")->enabled());
    Tap("borde_seleccion_icono_3");  // hidden borders are the icons' touch areas
    // Checked before going back: unlike the name, the icon is stored by the tap itself.
    EXPECT_EQ(VariablesGlobales::GetIndiceIconoPlayer(), 3);
    EXPECT_FALSE(Textura("borde_seleccion_icono_0")->enabled());
    EXPECT_TRUE(Textura("borde_seleccion_icono_3")->enabled());
    // A press on an icon released elsewhere changes nothing.
    Toque(1, eng::TouchPhase::Began, Centro("borde_seleccion_icono_1"));
    frames(1);
    Toque(1, eng::TouchPhase::Ended, {5, 5});
    frames(1);
    EXPECT_EQ(VariablesGlobales::GetIndiceIconoPlayer(), 3);
    Volver();
    EXPECT_EQ(Guardado("NombrePiloto"), "---");

    // Leaving another way than by the back button saves no name, but the icon stays.
    engine.store().setInt("IndiceIconoPlayer", 7);  // outside 0-4: no border
    Cargar(kPerfil);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Textura("borde_seleccion_icono_" + std::to_string(i))->enabled());
    Tap("boton_escribir_nombre");
    Teclado(KeyboardAction::Type, "Rita");
    Teclado(KeyboardAction::Confirm);
    Tap("borde_seleccion_icono_2");
    // Loading the menu directly skips the back button, so the confirmed "Rita" is lost while icon
    // 2, stored at its tap, remains.
    Cargar("MENU_PRINCIPAL");
    EXPECT_EQ(Guardado("NombrePiloto"), "---");
    EXPECT_EQ(VariablesGlobales::GetIndiceIconoPlayer(), 2);
}

TEST_F(NombresTest, AKeyboardLeftOpenDoesNotFollowIntoTheNextScene) {
    engine.store().setString("NombrePiloto", "Ana");
    Cargar(kPerfil);
    Tap("boton_escribir_nombre");
    Teclado(KeyboardAction::Type, "Olga");
    // No Confirm was sent. The back button has to close the keyboard and take over the typed text
    // before it saves, or "Ana" would still be stored.
    Volver();  // the open edit counts as confirmed
    EXPECT_FALSE(eng::Input::keyboardActive());
    EXPECT_EQ(Guardado("NombrePiloto"), "Olga");
}

// Rows count from 0 on screen but from 1 in the store: row 2 is saved as NombrePilotoIA_3 and
// ColorCocheIA_3.
class ParrillaTest : public NombresTest {
protected:
    // Looked up on each call, so it reaches the component of the scene loaded now. The grid scene
    // must be open, since the result is dereferenced at once.
    LogicaEscenaConfiguracionParrilla& Logica() {
        return *Objeto("LogicaEscenaConfiguracionParrilla")->getComponent<LogicaEscenaConfiguracionParrilla>();
    }
    std::string Muestra(int fila, int color) { return "color_" + std::to_string(fila) + "_" + std::to_string(color); }
    // The marker of a row stands on the swatch of colour `color`.
    bool MarcaEn(int fila, int color) {
        // Only the positions are compared, and exactly: the marker has to take over the swatch's
        // own x and y, while its size may differ.
        const eng::Rect m = Textura("marca_color_" + std::to_string(fila))->screenRect();
        const eng::Rect s = Textura(Muestra(fila, color))->screenRect();
        return m.x == s.x && m.y == s.y;
    }
    void Renombrar(int fila, const std::string& nombre) {
        Tap("boton_escribir_nombre_" + std::to_string(fila));
        // The text must be empty once the keyboard is open, so that what is typed replaces the old
        // name instead of being added to it.
        EXPECT_EQ(Texto("guitext_nombre_" + std::to_string(fila)), "");
        Teclado(KeyboardAction::Type, nombre);
        Teclado(KeyboardAction::Confirm);
    }
};

TEST_F(ParrillaTest, AFirstVisitShowsTheDefaultNamesAndColours) {
    Cargar(kParrilla);
    // Eight colours serve eleven rows, so the defaults repeat: row r has colour r % 8, and rows 8,
    // 9 and 10 get 0, 1 and 2.
    const int colores[11] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2};
    for (int r = 0; r < 11; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(Texto("guitext_nombre_" + std::to_string(r)), VariablesGlobales::array_nombres_pilotos_predeterminados[r]);
        EXPECT_TRUE(MarcaEn(r, colores[r]));
    }
}

TEST_F(ParrillaTest, NamesAndColoursAreSavedByTheBackButtonAndReachTheNextRace) {
    Cargar(kParrilla);
    Renombrar(2, "Sofia<b>");
    Toque(1, eng::TouchPhase::Began, Centro(Muestra(2, 5)));
    frames(1);
    EXPECT_TRUE(MarcaEn(2, 5)) << "a swatch acts on the press";
    Toque(1, eng::TouchPhase::Ended, {5, 5});  // lifting elsewhere does not undo it
    frames(1);
    EXPECT_TRUE(MarcaEn(2, 5));
    // Cancelling an edit, or confirming it empty, keeps the row's name.
    Tap("boton_escribir_nombre_4");
    Teclado(KeyboardAction::Type, "Xx");
    Teclado(KeyboardAction::Cancel);
    EXPECT_EQ(Texto("guitext_nombre_4"), "Dario");
    Tap("boton_escribir_nombre_5");
    Teclado(KeyboardAction::Confirm);
    EXPECT_EQ(Texto("guitext_nombre_5"), "Teo");
    // Pressing back, sliding off and lifting saves nothing and stays.
    Toque(1, eng::TouchPhase::Began, Centro("boton_menu_principal"));
    frames(1);
    Toque(1, eng::TouchPhase::Ended, {640, 5});
    // Thirty frames give a scene switch time to show itself before the test claims that none
    // happened.
    frames(30);
    EXPECT_EQ(Escena(), kParrilla);
    // A missing key proves more than an old value would: neither opening the scene nor the
    // abandoned press has written anything.
    EXPECT_FALSE(engine.store().hasKey("NombrePilotoIA_3"));

    Volver();
    for (int k = 1; k <= 11; ++k) {  // all 22 keys, changed or not
        EXPECT_TRUE(engine.store().hasKey("NombrePilotoIA_" + std::to_string(k))) << k;
        EXPECT_TRUE(engine.store().hasKey("ColorCocheIA_" + std::to_string(k))) << k;
    }
    // Row 2 lands in key 3, and "Sofia<b>" loses only its angle brackets, so the b stays.
    EXPECT_EQ(Guardado("NombrePilotoIA_3"), "Sofiab");
    EXPECT_EQ(engine.store().getInt("ColorCocheIA_3", -1), 5);
    // Row 4, whose edit was cancelled, is written with the name it kept.
    EXPECT_EQ(Guardado("NombrePilotoIA_5"), "Dario");

    Cargar(kParrilla);  // the next visit shows the saved values
    EXPECT_EQ(Texto("guitext_nombre_2"), "Sofiab");
    EXPECT_TRUE(MarcaEn(2, 5));

    VariablesGlobales::modo_juego = VariablesGlobales::modo_campeonato_mundial;
    Cargar(EscenaCarreraPrueba::kEscena);
    bool visto = false;
    // Which tag the renamed opponent carries is left open, so all eleven are searched, and visto
    // makes sure that at least one matched.
    for (int k = 0; k < 11; ++k) {
        eng::Object* o = scene().findWithTag("Player_IA_" + std::to_string(k));
        ASSERT_NE(o, nullptr);
        auto* ia = o->getComponent<ControlMonoplazaIA>();
        if (ia->GetNombrePiloto() != "Sofiab") continue;
        visto = true;
        auto* configurador = scene().findComponent<ConfiguradorPartida>();
        // The colour array is indexed by row, from 0, so the colour saved under key 3 is found at
        // index 2.
        EXPECT_EQ(configurador->array_colores_seleccionados[2], 5);
    }
    EXPECT_TRUE(visto) << "an opponent of the next race carries the new name";
}

TEST_F(ParrillaTest, TheStandingsShowTheSavedNamesAndHighlightOnlyThePlayersCar) {
    engine.store().setString("NombrePiloto", "Ana");
    // Put straight into the store, past the keyboard's cleaning. Reading it must remove the
    // brackets and cut to eleven characters: "Badcolor=#ff0000" ends as "Badcolor=#f".
    engine.store().setString("NombrePilotoIA_6", "Bad<color=#ff0000>");  // old saved data
    Cargar(kParrilla);
    // Row 2 is car 3, so two cars in the table are now called "Ana".
    Renombrar(2, "Ana");  // an opponent may carry the pilot's name
    Volver();
    Cargar("ESCENA_LISTADO_CLASIFICACION");
    auto* tabla = scene().findComponent<LogicaListadoClasificacion>();
    ASSERT_NE(tabla, nullptr);
    int resaltadas = 0;
    for (int r = 0; r < 12; ++r) {
        const ElementoListado& e = tabla->array_elementos_listado[r];
        if (e.indice_coche == 3) EXPECT_EQ(e.nombre, "Ana");
        if (e.indice_coche == 6) EXPECT_EQ(e.nombre, "Badcolor=#f") << "cleaned on reading";
        // Highlighted rows are recognised by their background. If the table chose them by name,
        // car 3 would be lit as well and the count would be 2; it has to go by car index 0.
        if (tabla->FondoFila(r) == tabla->casilla_player) {
            ++resaltadas;
            EXPECT_EQ(e.indice_coche, 0);
        }
    }
    EXPECT_EQ(resaltadas, 1);
}

TEST_F(ParrillaTest, LeavingWithoutTheBackButtonSavesNothing) {
    Cargar(kParrilla);
    Renombrar(0, "Kim");
    Tap(Muestra(0, 7));
    Cargar("MENU_PRINCIPAL");
    EXPECT_FALSE(engine.store().hasKey("NombrePilotoIA_1"));
    EXPECT_FALSE(engine.store().hasKey("ColorCocheIA_1"));
    // Opening the scene again brings back the default name and colour of row 0, which shows that
    // the edits lived only in the scene that was left.
    Cargar(kParrilla);
    EXPECT_EQ(Texto("guitext_nombre_0"), "Marco");
    EXPECT_TRUE(MarcaEn(0, 0));
}

TEST_F(ParrillaTest, AnEditButtonReleasedElsewhereStaysArmed) {
    Cargar(kParrilla);
    Toque(1, eng::TouchPhase::Began, Centro("boton_escribir_nombre_6"));
    frames(1);
    Toque(1, eng::TouchPhase::Ended, {5, 5});
    frames(1);
    EXPECT_FALSE(eng::Input::keyboardActive());
    // The press arms the button, and lifting the finger elsewhere does not clear the flag.
    EXPECT_TRUE(Logica().array_botones_escribir_nombres_pulsado[6]);
    // A later release over it, by a touch that began elsewhere, opens its keyboard.
    Toque(2, eng::TouchPhase::Began, {5, 5});
    frames(1);
    // Touch 2 never pressed the button. The keyboard opens because the flag is still set and the
    // release falls on the button; the touch's id and starting point play no part.
    Toque(2, eng::TouchPhase::Ended, Centro("boton_escribir_nombre_6"));
    frames(1);
    EXPECT_TRUE(eng::Input::keyboardActive());
    EXPECT_EQ(Logica().indice_texto_a_aditar, 6);
}

}  // namespace
