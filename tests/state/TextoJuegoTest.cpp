// The text table: start in Spanish, the language switch, refused indices,
// index lookups and the table's integrity.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "EstadoFixture.h"
#include "engine/core/Log.h"
#include "state/EstablecerIdiomaPruebas.h"
#include "state/TextoJuego.h"

namespace {

using estado_test::EstadoTest;
using T = TextoJuego;

// Both helpers copy the whole table by value, so a test can take a snapshot, switch the language
// and compare. A snapshot of the entries' pointers would change together with the texts.
class TextoJuegoTest : public EstadoTest {
protected:
    // Takes the text now in use for each entry, in table order; two snapshots are equal only if no
    // current text changed.
    static std::vector<std::string> Actuales() {
        std::vector<std::string> v;
        for (const auto& t : T::Textos()) v.push_back(*t.actual);
        return v;
    }
    // Takes both languages of each entry, to show that a switch does not write to the source
    // tables.
    static std::vector<T::Tabla> Tablas() {
        std::vector<T::Tabla> v;
        for (const auto& t : T::Textos()) v.push_back(*t.tabla);
        return v;
    }
};

TEST_F(TextoJuegoTest, TableHoldsEveryTextOnceWithBothLanguages) {
    const auto textos = T::Textos();
    ASSERT_EQ(textos.size(), 148u);
    // Sets drop duplicates, so each must end with as many elements as there are entries. An entry
    // copied without changing its name, its current text or its table would make one of them
    // smaller than 148.
    std::set<std::string_view> nombres;
    std::set<const std::string*> actuales;
    std::set<const T::Tabla*> tablas;
    for (const auto& t : textos) {
        nombres.insert(t.nombre);
        actuales.insert(t.actual);
        tablas.insert(t.tabla);
        // Index 0 is Spanish and index 1 is English throughout; an entry missing either one fails
        // here under its name.
        EXPECT_FALSE((*t.tabla)[0].empty()) << t.nombre;
        EXPECT_FALSE((*t.tabla)[1].empty()) << t.nombre;
    }
    EXPECT_EQ(nombres.size(), 148u);
    EXPECT_EQ(actuales.size(), 148u);
    EXPECT_EQ(tablas.size(), 148u);
    // The one table whose name differs from its text's.
    EXPECT_EQ(T::array_titulo_configuracion_selecciona[1], "SELECTED SETTING");
}

TEST_F(TextoJuegoTest, StartsInSpanish) {
    EXPECT_EQ(T::cargando, "Cargando...");
    // The trailing space belongs to the text: the strategy line puts the coloured choice straight
    // after this heading.
    EXPECT_EQ(T::titulo_mapa_motor, "CONDUCCION: ");
    // Compares each current text with its Spanish column, so an entry that starts out with a
    // different text is caught even if no literal here mentions it.
    for (const auto& t : T::Textos()) EXPECT_EQ(*t.actual, (*t.tabla)[0]) << t.nombre;
}

// A sample of texts whose exact characters matter: line breaks, trailing and
// leading spaces, accents, the two-piece Spanish texts, and the two fixed ones.
TEST_F(TextoJuegoTest, SelectedTextsInBothLanguages) {
    struct Caso {
        // A reference to the real table, so the case checks the stored strings themselves.
        const T::Tabla& tabla;
        const char* es;
        const char* en;
    };
    const Caso casos[] = {
        {T::array_cargando, "Cargando...", "Loading..."},
        {T::array_titulo_mapa_motor, "CONDUCCION: ", "DRIVING: "},
        {T::array_titulo_reglajes, "TRANSMISION: ", "A. TRANSMISSION: "},
        {T::array_info_ajustes_aerodinamica, "Ajustes aerodinámica", "Aerodynamics settings"},
        {T::array_info_ajustes_frenos, "Ajustes frenos", "Brakes settings"},
        {T::array_boton_reglajes_transmision_rectas, "Reglajes Transmisión\nRectas",
         "A. Transmission\nStraight"},
        {T::array_boton_neumaticos_medios, "Medios\n\n\nRendimiento Standard",
         "Medium\n\n\nStandard performance"},
        {T::array_ayuda_direccion, "Asistencia en la \ndireccion", "Steering Assist"},
        {T::array_info_neumaticos_lluvia_extrema, "Lluvia\nExtrema", "Wet"},
        {T::array_boton_clasificacion_mundial, "Clasificación", "World championship classification"},
        {T::array_mensaje_final_campeonato_ganado,
         "¡¡Enhorabuena!! Eres el ganador del \ncampeonato mundial de automovilismo",
         "Congratulations!! You are the winner of \nthe world championship"},
        {T::array_informacion_escena_configuracion_monoplaza,
         "Consigue fondos participando en los grandes premios\ny realiza mejoras en tu monoplaza."
         "\n\nHay 25 mejoras posibles que haran aumentar\nel rendimiento del coche.",
         "Get funds participating in the Grand Prix\nand performs improvements in your car.\n\n"
         "There are 25 possible improvements that will increase\nthe performance of the car."},
        {T::array_informacion_escena_configuracion_parrilla,
         "Aqui puede editar los nombres de \nlos pilotos de la IA.\nTambién seleccionar el color de sus "
         "monoplazas.\n\nRecuerda que estan ordenados de\nmejor a peor piloto",
         "Here you can edit the names of\nthe pilots of the IA.\nAlso select the color of their cars.\n\n "
         "Recalls that are sorted from best\n to worst pilot."},
        {T::array_informacion_escena_menu_circuitos,
         "Selecciona un circuito para entrenar.\n\nPrueba diferentes tipos de neumáticos\npara ir "
         "comprobando su "
         "rendimiento y durabilidad\nen cada vuelta.\n\nEl rendimiento y desgaste del neumático\nen estos "
         "entrenamientos, esta configurado igual\n que en las carreras de 10 vueltas\ndel campeonato del "
         "mundo",
         "Select a circuit to train.\n\n Test different types of tires to go checking\n their performance "
         "and "
         "durability in each round.\n The performance and tire wear in these trainings,\n this configured "
         "the "
         "same as in the careers of\n 10 laps of the championship of the world."},
        {T::array_informacion_estadisticas,
         "Promedio puntos por carrera = Puntos totales/Nº Carreras\nValoración del Piloto = Promedio puntos "
         "por "
         "carrera / 2.5",
         "Career average points = Total points/Races\nPilot Rating = Career average points / 2.5"},
        {T::array_titulo_mejora_aerodinamica_4, "NUEVO DIFUSOR", "NEW DIFFUSER"},
        {T::array_info_ver_video_mas_potencia,
         "Vea un Video y aumente la potencia del motor\nen un 5% para esta carrera",
         "Watch a video and increase the engine power\nby 5% for this race"},
    };
    // Reads the two columns directly, so the result does not depend on the current language and no
    // switch is needed.
    for (const Caso& c : casos) {
        EXPECT_EQ(c.tabla[0], c.es);
        EXPECT_EQ(c.tabla[1], c.en);
    }
}

TEST_F(TextoJuegoTest, NoSpanishTextKeepsTheMisspelledTransmission) {
    for (const auto& t : T::Textos())
        EXPECT_EQ((*t.tabla)[0].find("Transmisián"), std::string::npos) << t.nombre;
}

TEST_F(TextoJuegoTest, SwitchChangesEveryCurrentTextAndOnlyThose) {
    // Taken before the first switch and compared after each one.
    const auto tablas = Tablas();
    T::EstablecerIdioma(1);
    for (const auto& t : T::Textos()) EXPECT_EQ(*t.actual, (*t.tabla)[1]) << t.nombre;
    // The loop above only shows that texts and tables agree; these literals also pin the English
    // wording of a few entries.
    EXPECT_EQ(T::info_ajustes_aerodinamica, "Aerodynamics settings");
    EXPECT_EQ(T::info_ajuste_aleron_delantero, "Front spoiler adjustment");
    EXPECT_EQ(T::info_altura_aleron_trasero, "Back spoiler height");
    EXPECT_EQ(T::info_neumaticos_lluvia_extrema, "Wet");
    // The switch copies from the tables into the current texts. If it altered the tables, the
    // return to Spanish below would have nothing correct to copy from.
    EXPECT_EQ(Tablas(), tablas);

    T::EstablecerIdioma(0);
    for (const auto& t : T::Textos()) EXPECT_EQ(*t.actual, (*t.tabla)[0]) << t.nombre;
    EXPECT_EQ(Tablas(), tablas);
}

TEST_F(TextoJuegoTest, IndexOutsideTheLanguagesChangesNothing) {
    // Starting from both languages matters: a refused index that fell back to Spanish would go
    // unnoticed from 0 but changes every text from 1.
    for (int desde : {0, 1}) {
        T::EstablecerIdioma(desde);
        const auto antes = Actuales();
        // 2 is the first index past the two languages, -1 the one just below them, and 100 is far
        // outside.
        for (int fuera : {2, -1, 100}) {
            eng::log::startCapture();
            T::EstablecerIdioma(fuera);
            // Capture restarts for each index, so every refusal must log exactly one line of its
            // own.
            EXPECT_EQ(eng::log::stopCapture().size(), 1u) << fuera;
            EXPECT_EQ(Actuales(), antes) << desde << " then " << fuera;
        }
    }
}

TEST_F(TextoJuegoTest, ACopiedTextKeepsItsLanguage) {
    // This has to be a copy: a reference would follow the switch and read Continue. Labels behave
    // like this copy, which is why the scene fillers must run again after a language change.
    const std::string etiqueta = T::boton_continuar;
    T::EstablecerIdioma(1);
    EXPECT_EQ(etiqueta, "Continuar");
    EXPECT_EQ(T::boton_continuar, "Continue");
}

TEST_F(TextoJuegoTest, LookupsByIndexFollowTheCurrentLanguage) {
    const char* neumaticos_en[] = {"Super\nSoft", "Soft", "Medium", "Hard", "Intermediate", "Wet"};
    const char* neumaticos_es[] = {"Súper\nBlandos",      "Blandos",        "Medios", "Duros",
                                   "Lluvia\nIntermedios", "Lluvia\nExtrema"};
    // The position in these arrays is the tyre index used by the game's choices, so their order
    // matters: 0 is the super soft and 5 the extreme wet.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(*T::GetInfoNeumaticos(k), neumaticos_es[k]) << k;
    T::EstablecerIdioma(1);
    // The same indices are looked up again after the switch, and each must now lead to the English
    // name.
    for (int k = 0; k < 6; ++k) EXPECT_EQ(*T::GetInfoNeumaticos(k), neumaticos_en[k]) << k;
    EXPECT_EQ(*T::GetInfoMapaMotor(0), "Conservative");
    EXPECT_EQ(*T::GetInfoMapaMotor(2), "Aggressive");
    EXPECT_EQ(*T::GetInfoReglajesTransmision(0), "Straight");
    EXPECT_EQ(*T::GetInfoReglajesTransmision(2), "Curves");
    // This lookup takes a bool, so it has no index to refuse; it picks between the two current
    // texts and gives the text itself where the others give a pointer.
    EXPECT_EQ(T::GetMensajeFinalCampeonato(true), T::mensaje_final_campeonato_ganado);
    EXPECT_EQ(T::GetMensajeFinalCampeonato(false), T::mensaje_final_campeonato_no_ganado);

    // An index outside 0 to 5 gives a null pointer, so a caller must test the result before
    // reading through it. 6 is the first value past the six tyres.
    for (int fuera : {-1, 6, 7}) EXPECT_EQ(T::GetInfoNeumaticos(fuera), nullptr) << fuera;
    // Engine maps and transmission settings have three entries each, so 3 is already outside.
    for (int fuera : {-1, 3}) {
        EXPECT_EQ(T::GetInfoMapaMotor(fuera), nullptr) << fuera;
        EXPECT_EQ(T::GetInfoReglajesTransmision(fuera), nullptr) << fuera;
    }
}

TEST_F(TextoJuegoTest, TestLanguageComponentSwitchesAtCreation) {
    // English comes first so that the Spanish round has something to undo; in the opposite order
    // Spanish would already be current and its check would prove nothing.
    for (bool ingles : {true, false}) {
        loadScene(ingles ? "EN" : "ES", [ingles](eng::Scene& s) {
            // The flag is set just after the component is added, and no frame runs before the
            // check. The component must therefore switch the language while the scene loads, but
            // only once this function has set the flag.
            s.createObject("Idioma").addComponent<EstablecerIdiomaPruebas>().ingles = ingles;
        });
        EXPECT_EQ(T::cargando, ingles ? "Loading..." : "Cargando...");
    }
}

}  // namespace
