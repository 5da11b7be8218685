/*
 * Builds the language-choice scene out of a menu frame, a centred panel and a flag, border and
 * label for each of two languages. One loop lays out both languages. The builder then creates a
 * logic object and hands it handles to the pieces made before, so the pieces must exist first.
 * Horizontal positions and sizes are fractions of the screen's width, while vertical positions are
 * fractions of its height, so the width-based offsets are multiplied by the aspect ratio.
 */
#include "content/scenes/EscenaIdioma.h"

#include <algorithm>
#include <string>

#include "content/frontend/ImagenesMenu.h"
#include "content/frontend/MarcoMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ElementosEscena.h"
#include "gui/ImagenesGUI.h"
#include "gui/SonidosGUI.h"
#include "state/LogicaEscenaIdioma.h"
#include "state/TextoEscenaIdiomas.h"

namespace content {

namespace {

// The scene's layout: a panel in the middle holding the two flags with their
// names below. Sizes are fractions of the width; heights in H are worked out
// from the screen's shape.
struct DisposicionEscenaIdioma {
    float panel_ancho = 0.56f, panel_alto = 0.24f;
    float bandera_ancho = 0.17f, bandera_alto = 0.11f;
    float hueco = 0.06f;         // between the flags
    float marco = 0.012f;        // the border's overhang around a flag
    float etiqueta_fuente = 0.024f;
    float centro_y = 0.46f;      // of H
};
constexpr DisposicionEscenaIdioma kDisposicion{};
constexpr eng::Color kColorEtiquetas{0.96f, 0.96f, 0.96f, 1.0f};

}  // namespace

void construirEscenaIdioma(eng::Scene& escena) {
    eng::Engine& engine = eng::Engine::current();
    const DisposicionEscenaIdioma& d = kDisposicion;
    // Width over height turns a fraction of the width into one of the height. A height of 0 counts
    // as 1, which avoids a division by zero.
    const float a = static_cast<float>(engine.screenWidth()) / static_cast<float>(std::max(1, engine.screenHeight()));

    MarcoMenu marco = construirMarcoMenu(escena);
    // Half the panel's height is taken off the centre: at 16:9 that is 0.46 - 0.12 * 1.778, so the
    // top edge lies near 0.247 of H.
    const float panel_y = d.centro_y - 0.5f * d.panel_alto * a;
    auto& panel = gui::CrearTextura(escena, "fondo_panel_idiomas", {0.5f - 0.5f * d.panel_ancho, panel_y, d.panel_ancho,
                                                                    d.panel_alto, 1},
                                    engine.texture(gui::kImagenFondoPanel));
    panel.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);

    const char* botones[2] = {"boton_spanish", "boton_english"};
    const char* banderas[2] = {kImagenBanderaEspanol, kImagenBanderaIngles};
    const char* etiquetas[2] = {"guitext_boton_spanish", "guitext_boton_english"};
    // Leaves 0.045 of the width between the flags' lower edge and the panel's; the labels use the
    // space above the flags.
    const float bandera_y = panel_y + (d.panel_alto - d.bandera_alto - 0.045f) * a;
    eng::ScreenTexture* bordes[2] = {};
    eng::ScreenText* textos[2] = {};
    for (int i = 0; i < 2; ++i) {
        // The flags sit on either side of 0.5 with half the gap each: the first spans 0.30 to
        // 0.47, the second 0.53 to 0.70.
        const float x = 0.5f + (i == 0 ? -1.0f : 0.0f) * d.bandera_ancho + (i == 0 ? -0.5f : 0.5f) * d.hueco;
        gui::CrearTextura(escena, botones[i], {x, bandera_y, d.bandera_ancho, d.bandera_alto, 2},
                          engine.texture(banderas[i]));
        // The border is the language's touch target, hidden or not.
        bordes[i] = &gui::CrearTextura(escena, "borde_idioma_" + std::to_string(i),
                                       {x - d.marco, bandera_y - d.marco * a, d.bandera_ancho + 2 * d.marco,
                                        d.bandera_alto + 2 * d.marco, 3},
                                       engine.texture(gui::kImagenBordeSeleccion));
        auto& t = gui::CrearTexto(escena, etiquetas[i], {x + 0.5f * d.bandera_ancho, panel_y + 0.035f * a, d.etiqueta_fuente, 4});
        t.color = kColorEtiquetas;
        textos[i] = &t;
    }

    eng::Object& logica = escena.createObject("LogicaEscenaIdioma");
    auto& texto = logica.addComponent<TextoEscenaIdiomas>();
    texto.guitext_boton_spanish = textos[0]->handle<eng::ScreenText>();
    texto.guitext_boton_english = textos[1]->handle<eng::ScreenText>();
    auto& l = logica.addComponent<LogicaEscenaIdioma>();
    l.boton_menu_principal = marco.boton_volver->handle<eng::ScreenTexture>();
    // Index 0 is Spanish and 1 English, the same order as in the three name arrays above.
    l.array_bordes_seleccion_idiomas = {bordes[0]->handle<eng::ScreenTexture>(), bordes[1]->handle<eng::ScreenTexture>()};
    l.script_texto_escena_idiomas = texto.handle<TextoEscenaIdiomas>();
    l.sonido_boton = marco.sonido_boton->handle<eng::AudioSource>();
}

void registrarEscenaIdioma(eng::Engine& engine) {
    registrarImagenesMenu(engine);
    gui::RegistrarSonidosGUI(engine);
    engine.registerScene(kEscenaIdioma, construirEscenaIdioma);
}

}  // namespace content
