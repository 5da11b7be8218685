#include "content/scenes/EscenaIdioma.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ElementosEscena.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureCentrado.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"
#include "gui/SonidosGUI.h"
#include "state/LogicaEscenaIdioma.h"
#include "state/TextoEscenaIdiomas.h"

namespace content {

namespace {

// The scene's layout, in fractions of the screen (sizes of the width).
struct DisposicionEscenaIdioma {
    gui::FraccionesTextura fondo{0.0f, 0.0f, 1.0f, 1.0f, 0};
    gui::FraccionesTextura panel{0.175f, 0.0f, 0.65f, 0.22f, 1};
    float boton_x[2] = {0.2f, 0.54f};  // left edges of the two language buttons
    float boton_ancho = 0.26f, boton_alto = 0.13f;
    float etiqueta_x[2] = {0.33f, 0.67f};
    float etiqueta_fuente = 0.03f;
    gui::FraccionesTextura menu{0.02f, 0.04f, 0.07f, 0.07f, 5};
};
constexpr DisposicionEscenaIdioma kDisposicion{};
constexpr eng::Color kColorEtiquetas{0.08f, 0.08f, 0.1f, 1.0f};

eng::ScreenTexture& CentrarEn(eng::ScreenTexture& t, eng::ScreenTexture& fondo) {
    auto& p = t.object().addComponent<PosicionadorGUITextureRelativoFondo>();
    p.fondo_guitexture = fondo.handle<eng::ScreenTexture>();
    return t;
}

}  // namespace

void construirEscenaIdioma(eng::Scene& escena) {
    eng::Engine& engine = eng::Engine::current();
    const DisposicionEscenaIdioma& d = kDisposicion;

    auto& fondo = gui::CrearTextura(escena, "FondoEscenaIdioma", d.fondo, engine.texture(gui::kImagenFondoEscena));
    fondo.object().addComponent<PosicionadorGUITextureCentrado>();
    auto& panel = gui::CrearTextura(escena, "FondoPanelIdiomas", d.panel, engine.texture(gui::kImagenFondoPanel));
    panel.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesSuperiores);
    panel.object().addComponent<PosicionadorGUITextureCentrado>();

    eng::ScreenTexture* bordes[2] = {};
    eng::ScreenText* etiquetas[2] = {};
    const char* nombres_etiquetas[2] = {"TextoBotonSpanish", "TextoBotonEnglish"};
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        const gui::FraccionesTextura caja{d.boton_x[i], 0.0f, d.boton_ancho, d.boton_alto, 2};
        auto& boton = gui::CrearTextura(escena, "FondoBotonIdioma_" + n, caja, engine.texture(gui::kImagenFondoBoton));
        boton.object().setTag(ConfiguradorColorGUITexturesEscena::kTagBotones);
        CentrarEn(boton, panel);
        gui::FraccionesTextura marco = caja;
        marco.capa = 3;
        bordes[i] = &CentrarEn(gui::CrearTextura(escena, "BordeIdioma_" + n, marco,
                                                 engine.texture(gui::kImagenBordeSeleccion)),
                               panel);
        auto& etiqueta = gui::CrearTexto(escena, nombres_etiquetas[i], {d.etiqueta_x[i], 0.0f, d.etiqueta_fuente, 4});
        etiqueta.color = kColorEtiquetas;
        auto& centrado = etiqueta.object().addComponent<PosicionadorGUITextRelativoFondo>();
        centrado.fondo_guitexture = panel.handle<eng::ScreenTexture>();
        etiquetas[i] = &etiqueta;
    }

    auto& menu = gui::CrearTextura(escena, "BotonMenuPrincipal", d.menu, engine.texture(gui::kImagenIconoMenu));

    eng::Object& logica = escena.createObject("LogicaEscenaIdioma");
    auto& click = logica.addComponent<eng::AudioSource>();
    click.clip = engine.asset<eng::AudioClip>(gui::kSonidoClick);
    click.playOnAwake = false;
    auto& texto = logica.addComponent<TextoEscenaIdiomas>();
    texto.guitext_boton_spanish = etiquetas[0]->handle<eng::ScreenText>();
    texto.guitext_boton_english = etiquetas[1]->handle<eng::ScreenText>();
    auto& l = logica.addComponent<LogicaEscenaIdioma>();
    l.boton_menu_principal = menu.handle<eng::ScreenTexture>();
    l.array_bordes_seleccion_idiomas = {bordes[0]->handle<eng::ScreenTexture>(), bordes[1]->handle<eng::ScreenTexture>()};
    l.script_texto_escena_idiomas = texto.handle<TextoEscenaIdiomas>();
    l.sonido_boton = click.handle<eng::AudioSource>();

    escena.createObject("ConfiguradorColorGUITexturesEscena").addComponent<ConfiguradorColorGUITexturesEscena>();
}

void registrarEscenaIdioma(eng::Engine& engine) {
    gui::RegistrarImagenesGUI(engine);
    gui::RegistrarSonidosGUI(engine);
    engine.registerScene(kEscenaIdioma, construirEscenaIdioma);
}

}  // namespace content
