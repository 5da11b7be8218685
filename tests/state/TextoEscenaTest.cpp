// The scene label fillers: every label of every filler in both languages, the
// main menu's and the championship result's choices, the strategy lines with
// their markup, and missing labels.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

#include "EstadoFixture.h"
#include "EtiquetasEsperadas.h"
#include "engine/core/Log.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace {

using estado_test::EstadoTest;
using estado_test::Fila;
using VG = VariablesGlobales;

// Every label built here starts with this text, so a label that still shows it was not written by
// the filler. That tells a skipped label apart from one that was filled with the wrong text.
constexpr const char* kTextoDeEscena = "(scene text)";

// Each row pairs a pointer to one of the filler's label fields with an object name and the
// expected Spanish and English texts. CrearEscena uses the rows to build and connect the labels,
// and Comprobar uses the same rows to read them back, so a label added to a row table is both
// created and checked.
class TextoEscenaTest : public EstadoTest {
protected:
    // A scene with the filler and one label per row; `etiquetas_extra` adds
    // labels the rows do not cover.
    template <class F>
    F& CrearEscena(const std::vector<Fila<F>>& filas,
                   std::type_identity_t<std::function<void(eng::Scene&, F&)>> etiquetas_extra = {}) {
        // The counter is raised before use, so the first scene is ESCENA_1 and a test that loads
        // several gets a new name each time. F is deduced from the rows alone: type_identity_t
        // keeps the callback out of deduction, which lets callers pass a plain lambda.
        loadScene("ESCENA_" + std::to_string(++escenas_), [&](eng::Scene& s) {
            F& filler = s.createObject("Textos").addComponent<F>();
            for (const Fila<F>& fila : filas) filler.*fila.campo = NuevaEtiqueta(s, fila.nombre);
            // Runs after the rows are connected, so the callback can add labels or replace a
            // handle set by a row. An empty std::function tests false, so the default argument
            // skips this step.
            if (etiquetas_extra) etiquetas_extra(s, filler);
        });
        return *scene().findComponent<F>();
    }

    // Returns a handle because that is what the filler's fields hold; the tests reach the label
    // through it later, after the scene has been loaded.
    static eng::Handle<eng::ScreenText> NuevaEtiqueta(eng::Scene& s, const std::string& nombre) {
        auto& label = s.createObject(nombre).addComponent<eng::ScreenText>();
        label.text = kTextoDeEscena;
        return label.template handle<eng::ScreenText>();
    }

    // Reads the labels only and never triggers a fill, so the caller decides what has run before.
    // The label name and `cuando` go into the failure message, because the same rows are checked
    // several times in one test.
    template <class F>
    static void Comprobar(F& filler, const std::vector<Fila<F>>& filas, bool ingles, const char* cuando) {
        for (const Fila<F>& fila : filas)
            EXPECT_EQ((filler.*fila.campo)->text, ingles ? fila.en : fila.es) << fila.nombre << " " << cuando;
    }

    // Filled in Spanish before the first frame; a switch reaches the labels
    // only when the filler runs again; running it twice changes nothing.
    template <class F>
    void ComprobarRelleno(const std::vector<Fila<F>>& filas) {
        // Loading the scene must not fill anything by itself: the labels are checked for the
        // placeholder first, and the Spanish texts are expected only after one frame.
        F& filler = CrearEscena(filas);
        for (const Fila<F>& fila : filas)
            EXPECT_EQ((filler.*fila.campo)->text, kTextoDeEscena) << fila.nombre;
        frames(1);
        Comprobar(filler, filas, false, "before the first frame");
        TextoJuego::EstablecerIdioma(1);
        // The labels hold copies of the texts, so changing the language in the table leaves them
        // in Spanish until the filler runs again.
        Comprobar(filler, filas, false, "after a switch alone");
        filler.EstablecerTexto();
        Comprobar(filler, filas, true, "refilled in English");
        // A second fill in the same language must replace the text; a filler that appended to its
        // label would pass the first check and fail this one.
        filler.EstablecerTexto();
        Comprobar(filler, filas, true, "refilled twice");
        // Going back to index 0 shows that the filler reads the current text on every call and can
        // leave English as well as enter it.
        TextoJuego::EstablecerIdioma(0);
        filler.EstablecerTexto();
        Comprobar(filler, filas, false, "back in Spanish");
    }

    // Scenes created so far by this fixture object. GoogleTest builds a new fixture for each test,
    // so the numbering starts again at 1.
    int escenas_ = 0;
};

// These tests differ only in their row table, whose element type also selects the filler class to
// create. A new fixed label needs a new row in its table, not a new test.
TEST_F(TextoEscenaTest, Clasificacion) { ComprobarRelleno(estado_test::kTextoEscenaClasificacion); }
TEST_F(TextoEscenaTest, ConfiguracionParrilla) {
    ComprobarRelleno(estado_test::kTextoEscenaConfiguracionParrilla);
}
TEST_F(TextoEscenaTest, IntroducirNombre) { ComprobarRelleno(estado_test::kTextoEscenaIntroducirNombre); }
TEST_F(TextoEscenaTest, Logros) { ComprobarRelleno(estado_test::kTextoEscenaLogros); }
TEST_F(TextoEscenaTest, MenuCircuitos) { ComprobarRelleno(estado_test::kTextoEscenaMenuCircuitos); }
TEST_F(TextoEscenaTest, MoreGames) { ComprobarRelleno(estado_test::kTextoEscenaMoreGames); }
TEST_F(TextoEscenaTest, OpcionesCarrera) { ComprobarRelleno(estado_test::kTextoEscenaOpcionesCarrera); }
TEST_F(TextoEscenaTest, OpcionesEntrenamiento) {
    ComprobarRelleno(estado_test::kTextoEscenaOpcionesEntrenamiento);
}
TEST_F(TextoEscenaTest, OpcionesPosicionadoPlayer) {
    ComprobarRelleno(estado_test::kTextoEscenaOpcionesPosicionadoPlayer);
}
TEST_F(TextoEscenaTest, ResumenGP) { ComprobarRelleno(estado_test::kTextoEscenaResumenGP); }
TEST_F(TextoEscenaTest, EscenasJugables) { ComprobarRelleno(estado_test::kTextoEscenasJugables); }
TEST_F(TextoEscenaTest, IdiomasAreFixedInBothLanguages) {
    ComprobarRelleno(estado_test::kTextoEscenaIdiomas);
}
// The gear-change labels sit in a vector, which a row's pointer to a single label cannot reach.
// The two garage tests further down add them through the callback.
TEST_F(TextoEscenaTest, ConfiguracionMonoplazaSingleLabels) {
    ComprobarRelleno(estado_test::kTextoEscenaConfiguracionMonoplaza);
}
// The lines that name the chosen driving, transmission and tyres depend on more than the language,
// so they are tested apart in LineasEstrategiaTest.
TEST_F(TextoEscenaTest, EstrategiaCarreraPanelLabels) {
    ComprobarRelleno(estado_test::kTextoEscenaEstrategiaCarrera);
}
// The championship button is tested apart, because its text depends on the saved state and a row
// has room for just one text per language.
TEST_F(TextoEscenaTest, MenuPrincipalFixedLabels) {
    ComprobarRelleno(estado_test::kTextoEscenaMenuPrincipal);
}

// ---- the garage's gear-change list ----

TEST_F(TextoEscenaTest, GarageGearChangeLabels) {
    std::vector<eng::Handle<eng::ScreenText>> marchas;
    auto& filler = CrearEscena(
        estado_test::kTextoEscenaConfiguracionMonoplaza,
        [&](eng::Scene& s, TextoEscenaConfiguracionMonoplaza& f) {
            for (int i = 0; i < 6; ++i)
                f.guitext_info_cambio_de_marcha.push_back(NuevaEtiqueta(s, "marcha" + std::to_string(i)));
        });
    frames(1);
    // Element i stands for the change from gear i + 1 to gear i + 2, so index 0 gives 1 - 2 and
    // index 5 gives 6 - 7. The leading space separates the pair from the words before it.
    const char* parejas[] = {" 1 - 2", " 2 - 3", " 3 - 4", " 4 - 5", " 5 - 6", " 6 - 7"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(filler.guitext_info_cambio_de_marcha[i]->text,
                  std::string("Cambio de marcha") + parejas[i]);
    TextoJuego::EstablecerIdioma(1);
    filler.EstablecerTexto();
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(filler.guitext_info_cambio_de_marcha[i]->text, std::string("Gear change") + parejas[i]);
}

// The list has three elements where the filler expects six, and the middle one is unset. Both gaps
// must be reported without stopping the rest of the fill.
TEST_F(TextoEscenaTest, GarageWithTooFewGearLabelsFillsThoseItHas) {
    auto& filler = CrearEscena(estado_test::kTextoEscenaConfiguracionMonoplaza,
                               [&](eng::Scene& s, TextoEscenaConfiguracionMonoplaza& f) {
                                   f.guitext_info_cambio_de_marcha.push_back(NuevaEtiqueta(s, "marcha0"));
                                   // The unset handle still takes up index 1, so the label after
                                   // it stays at index 2 and must read 3 - 4, not 2 - 3.
                                   f.guitext_info_cambio_de_marcha.push_back({});  // not set
                                   f.guitext_info_cambio_de_marcha.push_back(NuevaEtiqueta(s, "marcha2"));
                               });
    // Capture begins once the scene is built and the fill is called directly, so the captured
    // lines belong to this one fill.
    eng::log::startCapture();
    filler.EstablecerTexto();
    const auto lineas = eng::log::stopCapture();
    // ASSERT is needed here because the next checks index both lines; with a shorter log they
    // would read past the end.
    ASSERT_EQ(lineas.size(), 2u);  // the short list, and the one unset element
    // The count is the length of the list, unset element included: three, although only two labels
    // can be written.
    EXPECT_NE(lineas[0].find("3 labels of 6"), std::string::npos) << lineas[0];
    EXPECT_NE(lineas[1].find("guitext_info_cambio_de_marcha[1]"), std::string::npos) << lineas[1];
    EXPECT_EQ(filler.guitext_info_cambio_de_marcha[0]->text, "Cambio de marcha 1 - 2");
    EXPECT_EQ(filler.guitext_info_cambio_de_marcha[2]->text, "Cambio de marcha 3 - 4");
    EXPECT_EQ(filler.guitext_titulo_panel_aerodinamica->text,
              "Ajustes aerodinámica");  // the rest still written
}

// ---- missing labels ----

TEST_F(TextoEscenaTest, AMissingOrDestroyedLabelIsSkippedWithOneLogLine) {
    auto& filler = CrearEscena(estado_test::kTextoEscenaOpcionesCarrera);
    // Covers two ways a label can be absent: a handle that was never set, and one that was set but
    // whose label has since been destroyed.
    filler.guitext_boton_20_vueltas = {};
    eng::destroy(filler.guitext_boton_dificultad_normal.get());
    eng::log::startCapture();
    frames(1);  // the first fill
    const auto lineas = eng::log::stopCapture();
    ASSERT_EQ(lineas.size(), 2u);
    // The order of the two lines is part of the check: the laps button is reported before the
    // difficulty button.
    EXPECT_NE(lineas[0].find("guitext_boton_20_vueltas"), std::string::npos) << lineas[0];
    EXPECT_NE(lineas[1].find("guitext_boton_dificultad_normal"), std::string::npos) << lineas[1];
    // Labels other than the two absent ones must still be written, so a gap may not end the fill
    // early.
    EXPECT_EQ(filler.guitext_boton_10_vueltas->text, "10 vueltas");
    EXPECT_EQ(filler.guitext_informacion_dinero_insificiente->text,
              TextoJuego::array_informacion_dinero_insuficiente[0]);
}

// ---- main menu: the championship button by the saved state ----

TEST_F(TextoEscenaTest, MainMenuChampionshipButtonBySavedState) {
    // A saved 1 offers to continue the championship; 0, 2 and no saved value offer a new one.
    // Other values, tried here with 3 and -1, leave the label as the scene had it.
    struct Caso {
        std::optional<int> estado_mundial;  // none: never saved
        bool ingles;
        const char* esperado;
    };
    const Caso casos[] = {
        {std::nullopt, false, "Nuevo campeonato del mundo"},
        {0, false, "Nuevo campeonato del mundo"},
        {1, false, "Continuar campeonato del mundo"},
        {2, false, "Nuevo campeonato del mundo"},
        {3, false, kTextoDeEscena},
        {-1, false, kTextoDeEscena},
        {1, true, "Continue world championship"},
        {2, true, "New world championship"},
    };
    for (const Caso& c : casos) {
        // Each case starts with an empty store. Without this, a value saved by one case would
        // still be there for the next, and the case without a value would not test an absent key.
        engine.setStore(eng::Store::inMemory());
        if (c.estado_mundial) store().setInt("Estado_Mundial", *c.estado_mundial);
        // The language is set before the scene is loaded because the button is filled in the first
        // frame and does not follow a later switch by itself.
        TextoJuego::EstablecerIdioma(c.ingles ? 1 : 0);
        auto& filler = CrearEscena(estado_test::kTextoEscenaMenuPrincipal,
                                   [](eng::Scene& s, TextoEscenaMenuPrincipal& f) {
                                       f.guitext_boton_continuar_mundial = NuevaEtiqueta(s, "mundial");
                                   });
        // The first fill runs inside this call, and the list of changes must come back empty:
        // showing the menu reads the saved state but must not alter it.
        const auto cambios = Cambios([&] { frames(1); });
        // In the failure message -99 stands for a case with no saved value; no case uses it as a
        // state.
        EXPECT_EQ(filler.guitext_boton_continuar_mundial->text, c.esperado)
            << (c.estado_mundial ? *c.estado_mundial : -99) << (c.ingles ? " en" : " es");
        EXPECT_TRUE(cambios.empty());
    }
}

// ---- championship result ----

TEST_F(TextoEscenaTest, ChampionshipResultMessageAndShadowAgree) {
    struct Caso {
        bool ganado;
        bool ingles;
        const char* esperado;
    };
    const Caso casos[] = {
        {true, false, "¡¡Enhorabuena!! Eres el ganador del \ncampeonato mundial de automovilismo"},
        {false, false, "Lo sentimos. No has ganado el campeonato.\nInténtalo de nuevo"},
        {true, true, "Congratulations!! You are the winner of \nthe world championship"},
        {false, true, "We are sorry. You have not won the championship. \nTry again"},
    };
    // The expected texts in these two rows are not compared, since Comprobar is not called here;
    // the rows only create and connect the labels. The vector type is written out because F cannot
    // be deduced from a bare braced list.
    auto& filler = CrearEscena(std::vector<Fila<TextoEscenaResultadoCampeonato>>{
        {&TextoEscenaResultadoCampeonato::guitext_mensaje_final_campeonato, "mensaje", "", ""},
        {&TextoEscenaResultadoCampeonato::guitext_sombra_mensaje_final_campeonato, "sombra", "", ""}});
    // One filler serves all four cases and the result alternates between won and lost, so a
    // message left over from the previous case would be noticed.
    for (const Caso& c : casos) {
        VG::campeonato_ganado = c.ganado;
        TextoJuego::EstablecerIdioma(c.ingles ? 1 : 0);
        filler.EstablecerTexto();
        EXPECT_EQ(filler.guitext_mensaje_final_campeonato->text, c.esperado);
        EXPECT_EQ(filler.guitext_sombra_mensaje_final_campeonato->text, c.esperado);
    }
}

// ---- the strategy summary lines ----

struct Lineas {
    std::string conduccion, reglajes, neumaticos;
    // Compares all three strings, so a single EXPECT_EQ can check one rewritten line together with
    // the two that must stay as they were.
    bool operator==(const Lineas&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// Lineas. Without it a failed comparison would print the raw bytes of the struct.
void PrintTo(const Lineas& l, std::ostream* os) {
    *os << "{" << l.conduccion << " | " << l.reglajes << " | " << l.neumaticos << "}";
}

class LineasEstrategiaTest : public TextoEscenaTest {
protected:
    // Only builds the scene. The choices are read when a fill runs, so Elegir may be called before
    // or after this, as long as it comes before that fill.
    TextoEscenaEstrategiaCarrera& Crear() {
        return CrearEscena(estado_test::kTextoEscenaEstrategiaCarrera,
                           [](eng::Scene& s, TextoEscenaEstrategiaCarrera& f) {
                               f.guitext_conduccion = NuevaEtiqueta(s, "conduccion");
                               f.guitext_reglajes = NuevaEtiqueta(s, "reglajes");
                               f.guitext_neumaticos = NuevaEtiqueta(s, "neumaticos");
                           });
    }
    // Writes the shared choices directly with no range check, which lets the tests store values
    // such as -5 or 7.
    static void Elegir(int mapa, int reglajes, int neumaticos) {
        VG::conduccion_seleccionada = mapa;
        VG::reglajes_transmision_seleccionados = reglajes;
        VG::neumaticos_seleccionados = neumaticos;
    }
    // Copies the three texts, so a snapshot keeps its value when the labels are rewritten later.
    static Lineas Leer(const TextoEscenaEstrategiaCarrera& f) {
        return {f.guitext_conduccion->text, f.guitext_reglajes->text, f.guitext_neumaticos->text};
    }
};

TEST_F(LineasEstrategiaTest, ChoicesInYellowAfterTheirHeadings) {
    struct Caso {
        bool ingles;
        int mapa, reglajes, neumaticos;
        const char* conduccion;
        const char* reglajes_linea;
        const char* neumaticos_linea;
    };
    // Driving and transmission have a heading outside the colour tag; the tyre line is the
    // coloured name alone. In the first case map 1 and transmission 1 both give Equilibrado, and
    // tyres 2 gives Medios. A line break inside a name, as in tyres 0, stays within the tag.
    const Caso casos[] = {
        {false, 1, 1, 2, "CONDUCCION: <color=#ffff00>Equilibrado</color>",
         "TRANSMISION: <color=#ffff00>Equilibrado</color>", "<color=#ffff00>Medios</color>"},
        {true, 2, 0, 4, "DRIVING: <color=#ffff00>Aggressive</color>",
         "A. TRANSMISSION: <color=#ffff00>Straight</color>", "<color=#ffff00>Intermediate</color>"},
        {false, 0, 2, 0, "CONDUCCION: <color=#ffff00>Conservador</color>",
         "TRANSMISION: <color=#ffff00>Curvas</color>", "<color=#ffff00>Súper\nBlandos</color>"},
        {true, 1, 1, 5, "DRIVING: <color=#ffff00>Balanced</color>",
         "A. TRANSMISSION: <color=#ffff00>Balanced</color>", "<color=#ffff00>Wet</color>"},
    };
    auto& filler = Crear();
    for (const Caso& c : casos) {
        TextoJuego::EstablecerIdioma(c.ingles ? 1 : 0);
        Elegir(c.mapa, c.reglajes, c.neumaticos);
        filler.EstablecerTexto();  // as the panel's accept button does
        EXPECT_EQ(filler.guitext_conduccion->text, c.conduccion);
        EXPECT_EQ(filler.guitext_reglajes->text, c.reglajes_linea);
        EXPECT_EQ(filler.guitext_neumaticos->text, c.neumaticos_linea);
    }
}

TEST_F(LineasEstrategiaTest, OutOfRangeChoiceKeepsTheNameWrittenLast) {
    // Each choice is outside its list: maps and transmissions run from 0 to 2, tyres from 0 to 5.
    Elegir(3, -1, 7);
    auto& filler = Crear();
    frames(1);  // first fill: nothing written yet, so the names are empty
    EXPECT_EQ(filler.guitext_conduccion->text, "CONDUCCION: <color=#ffff00></color>");
    EXPECT_EQ(filler.guitext_reglajes->text, "TRANSMISION: <color=#ffff00></color>");
    EXPECT_EQ(filler.guitext_neumaticos->text, "<color=#ffff00></color>");

    // Valid choices filled in Spanish give the names to be kept: Agresivo, Rectas and Duros.
    Elegir(2, 0, 3);
    filler.EstablecerTexto();
    // All three choices are now out of range and the language changes too, so the next fill has a
    // new heading to write but no new name.
    Elegir(-5, 9, 7);
    TextoJuego::EstablecerIdioma(1);
    filler.EstablecerTexto();
    // The headings follow the language; the kept names are the ones written last.
    EXPECT_EQ(filler.guitext_conduccion->text, "DRIVING: <color=#ffff00>Agresivo</color>");
    EXPECT_EQ(filler.guitext_reglajes->text, "A. TRANSMISSION: <color=#ffff00>Rectas</color>");
    EXPECT_EQ(filler.guitext_neumaticos->text, "<color=#ffff00>Duros</color>");
}

TEST_F(LineasEstrategiaTest, EachLineOperationRewritesOnlyItsLine) {
    Elegir(0, 0, 0);
    auto& filler = Crear();
    filler.EstablecerTexto();
    const Lineas antes = Leer(filler);
    // All three choices change at once, before any line is rewritten. An operation that also
    // touched another line would therefore put a visibly different text there.
    Elegir(2, 2, 5);

    filler.EstablecerHUDConduccionSeleccionada();
    EXPECT_EQ(Leer(filler),
              (Lineas{"CONDUCCION: <color=#ffff00>Agresivo</color>", antes.reglajes, antes.neumaticos}));
    filler.EstablecerHUDReglajesSeleccionado();
    EXPECT_EQ(Leer(filler).reglajes, "TRANSMISION: <color=#ffff00>Curvas</color>");
    // The tyre choice is already 5, but its line must keep the old text until its own operation
    // runs.
    EXPECT_EQ(Leer(filler).neumaticos, antes.neumaticos);
    filler.EstablecerHUDNeumaticosSeleccionados();
    EXPECT_EQ(Leer(filler).neumaticos, "<color=#ffff00>Lluvia\nExtrema</color>");
}

TEST_F(LineasEstrategiaTest, PresetBeforeOrAfterTheFirstFillEndsOnThePreset) {
    // Both orders of the two fills before the first frame.
    for (bool preset_primero : {true, false}) {
        // Puts the shared tyre choice back to 0 for each order. The first round leaves it at 5,
        // and starting the second from there would hide a preset that was not applied.
        Elegir(1, 1, 0);
        auto& filler = Crear();
        if (preset_primero) {
            // With the preset first, the explicit fill writes tyres 5 and the first frame's own
            // fill then runs over it; it must read the same choice again and not restore the
            // earlier one.
            VG::neumaticos_seleccionados = 5;
            filler.EstablecerTexto();
            frames(1);
        } else {
            // In the other order the first frame writes the name for tyres 0, and the later fill
            // has to replace it.
            frames(1);
            VG::neumaticos_seleccionados = 5;
            filler.EstablecerTexto();
        }
        EXPECT_EQ(filler.guitext_neumaticos->text, "<color=#ffff00>Lluvia\nExtrema</color>")
            << preset_primero;
    }
}

}  // namespace
