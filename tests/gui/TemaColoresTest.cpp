// The colour theme: the source saves three colours, the applier tints the
// tagged backgrounds of its scene with the saved ones.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "GuiFixture.h"
#include "engine/core/Engine.h"
#include "gui/ColoresGUITexturesEscena.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"

using namespace gui_test;

namespace {

// Checks how theme colours travel from the source component through the engine's key-value store
// to the applier, which writes them into the textures of tagged objects. The store is the only
// link between the two, so colours saved by one scene reach later scenes and even a second engine
// opened on the same data directory. With nothing saved, the applier falls back to the grey below.
// The test colours differ from one another, so a mix-up between the three slots cannot pass
// unnoticed.
const eng::Color kPredeterminado{0.316f, 0.316f, 0.316f, 0.5f};
const eng::Color kBotones{0.9f, 0.1f, 0.2f, 0.4f};
const eng::Color kInferiores{0.1f, 0.8f, 0.3f, 0.6f};
const eng::Color kSuperiores{0.2f, 0.3f, 0.7f, 0.5f};
const eng::Color kPropio{0.5f, 0.5f, 0.5f, 0.5f};

// Filled by EscenaTematica while the scene is being built, so the pointers are null until the load
// has run.
struct Fondos {
    eng::ScreenTexture *boton = nullptr, *inferior = nullptr, *superior = nullptr, *sin_tag = nullptr,
                       *inactivo = nullptr;
};

// Tagged backgrounds, an untagged one, an inactive tagged one and a tagged
// object without a texture; then the applier and (when asked) a source.
void EscenaTematica(eng::Scene& s, Fondos& f, bool con_fuente) {
    auto tex = [&](const char* nombre, const char* tag) -> eng::ScreenTexture& {
        eng::Object& o = s.createObject(nombre);
        if (tag) o.setTag(tag);
        auto& t = o.addComponent<eng::ScreenTexture>();
        // A known starting colour: a texture that still has it after the load was not tinted.
        t.color = kPropio;
        return t;
    };
    s.createObject("Aplicador").addComponent<ConfiguradorColorGUITexturesEscena>();
    f.boton = &tex("Boton", "FondoBotones_0");
    f.inferior = &tex("Inferior", "FondoPanelesInferiores");
    f.superior = &tex("Superior", "FondoPanelesSuperiores");
    f.sin_tag = &tex("SinTag", nullptr);
    f.inactivo = &tex("Inactivo", "FondoBotones_0");
    // Switched off while the scene is still being built, so the applier meets it already inactive
    // and passes it over despite its tag.
    f.inactivo->object().setActive(false);
    // Carries a valid tag but has nothing to tint; the applier has to get past it without a
    // texture to write to.
    s.createObject("SinTextura").setTag("FondoPanelesSuperiores");
    if (con_fuente) {  // created after the applier in scene order: its class goes first
        auto& fuente = s.createObject("Fuente").addComponent<ColoresGUITexturesEscena>();
        fuente.color_guitextures_botones_0 = kBotones;
        fuente.color_guitextures_fondos_paneles_inferiores = kInferiores;
        fuente.color_guitextures_fondos_paneles_superiores = kSuperiores;
    }
}

class TemaColoresTest : public GuiTest {};

TEST_F(TemaColoresTest, InstalacionNuevaTineConElPredeterminado) {
    Fondos f;
    loadScene("Tema", [&](eng::Scene& s) { EscenaTematica(s, f, false); });
    EXPECT_EQ(f.boton->color, kPredeterminado);
    EXPECT_EQ(f.inferior->color, kPredeterminado);
    EXPECT_EQ(f.superior->color, kPredeterminado);
    EXPECT_EQ(f.sin_tag->color, kPropio);
    // Activation alone does not tint: the applier did its work at load and does not come back for
    // objects shown afterwards.
    f.inactivo->object().setActive(true);  // shown later: keeps its own colour
    EXPECT_EQ(f.inactivo->color, kPropio);
}

TEST_F(TemaColoresTest, LaFuenteSeCreaAntesYSuEscenaMuestraSusColores) {
    Fondos f;
    loadScene("Tema", [&](eng::Scene& s) { EscenaTematica(s, f, true); });
    EXPECT_EQ(f.boton->color, kBotones);
    EXPECT_EQ(f.inferior->color, kInferiores);
    EXPECT_EQ(f.superior->color, kSuperiores);
    EXPECT_EQ(f.sin_tag->color, kPropio);
    // Every later scene tints with them.
    Fondos g;
    // This scene has no source, so its colours can only come from what the previous scene left in
    // the store.
    loadScene("Otra", [&](eng::Scene& s) { EscenaTematica(s, g, false); });
    EXPECT_EQ(g.boton->color, kBotones);
    EXPECT_EQ(g.superior->color, kSuperiores);
}

TEST_F(TemaColoresTest, LaFuenteReescribeLasDoceClavesEnCadaCreacion) {
    loadScene("Fuente", [](eng::Scene& s) { s.createObject("Fuente").addComponent<ColoresGUITexturesEscena>(); });
    auto& store = engine.store();
    // Spoils one saved channel. The second load has to put 0.316 back, which shows that the source
    // writes even when the key already exists.
    store.setFloat("RedColor_GUI_1", 0.77f);
    loadScene("Fuente", [](eng::Scene& s) { s.createObject("Fuente").addComponent<ColoresGUITexturesEscena>(); });
    const auto entradas = store.entries();
    // Three slots of four channels. The exact count also catches a stray key, which the loop below
    // would not see.
    ASSERT_EQ(entradas.size(), 12u);
    const char* canales[] = {"Red", "Green", "Blue", "Alpha"};
    for (int slot = 0; slot < 3; ++slot)
        for (int c = 0; c < 4; ++c) {
            const std::string clave = std::string(canales[c]) + "Color_GUI_" + std::to_string(slot);
            // The -1 fallback lies outside the colour range, so a missing key fails instead of
            // passing for a saved value. Index 3 is alpha, with 0.5; the other channels hold
            // 0.316.
            EXPECT_FLOAT_EQ(store.getFloat(clave, -1), c == 3 ? 0.5f : 0.316f) << clave;
        }
}

TEST_F(TemaColoresTest, EscenaSinObjetosEtiquetadosNoHaceNada) {
    eng::ScreenTexture* t = nullptr;
    loadScene("Vacia", [&](eng::Scene& s) {
        s.createObject("Aplicador").addComponent<ConfiguradorColorGUITexturesEscena>();
        t = &s.createObject("Fondo").addComponent<eng::ScreenTexture>();
    });
    // No colour was set on this texture, so the expected value is the one a new ScreenTexture
    // starts with.
    EXPECT_EQ(t->color, (eng::Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(engine.store().entries().empty());  // the applier only reads
}

// Uses no fixture because it needs two engines in turn on one data directory. Each lives in its
// own block, so the first is destroyed before the second opens the files.
TEST(TemaColoresReinicioTest, LosColoresSobrevivenAUnReinicio) {
    // The process id keeps test processes running side by side out of each other's directory. It
    // is also emptied first, since a failed ASSERT returns before the removal at the end and would
    // leave saved colours behind.
    const auto dir = std::filesystem::temp_directory_path() / ("monoplaza-tema-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    eng::EngineConfig cfg;
    cfg.dataDir = dir;
    {
        eng::Engine engine(cfg);
        engine.registerScene("Fuente", [](eng::Scene& s) {
            auto& f = s.createObject("Fuente").addComponent<ColoresGUITexturesEscena>();
            // Only the first slot is changed; the source saves the other two with its own
            // defaults, which is why the lower panel is expected in the default grey after the
            // restart.
            f.color_guitextures_botones_0 = kBotones;
        });
        ASSERT_TRUE(engine.loadSceneNow("Fuente"));
        engine.frame(1.0f / 60);  // the frame's writes are committed
    }
    {
        eng::Engine engine(cfg);
        Fondos f;
        engine.registerScene("Tema", [&](eng::Scene& s) { EscenaTematica(s, f, false); });
        ASSERT_TRUE(engine.loadSceneNow("Tema"));
        EXPECT_EQ(f.boton->color, kBotones);
        EXPECT_EQ(f.inferior->color, kPredeterminado);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
