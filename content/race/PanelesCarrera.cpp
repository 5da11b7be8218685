/*
 * Builds the touch screens laid over a race: openers on the race display, the strategy panel, the
 * pause menu and the pit stop's tap buttons. ConstruirPanelesCarrera is the entry point. It
 * gathers the roots that the menus hide, adds the menu components to the logic object, then lets
 * one helper per screen create the textures and captions and store pointers or handles to them in
 * those components. Captions whose words come from elsewhere are left empty and registered with
 * TextoEscenasJugables. Pieces must be created before their pointers are read, so the order of the
 * calls matters.
 */
#include "content/race/PanelesCarrera.h"

#include <string>

#include "car/Controles.h"
#include "content/race/ImagenesPanelesCarrera.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/screen/ScreenElements.h"
#include "gui/ElementosEscena.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"
#include "gui/PosicionadorPanelMenuEstrategia.h"
#include "race/CambioCamara.h"
#include "race/EntradaPitStop.h"
#include "race/GUICarrera.h"
#include "race/GestionSonidosEscena.h"
#include "race/MenuAjustes_Y_Pausa.h"
#include "race/MenuEstrategia.h"
#include "race/PosicionadorAbridoresPaneles.h"
#include "state/TextoEscenasJugables.h"
#include "state/TextoJuego.h"

namespace content {

namespace {

using N = NombresPanelesCarrera;
using gui::FraccionesTextura;
using gui::FraccionesTexto;
namespace img = paneles;

// Layers: the race display lies below 15.
constexpr int kCapaBotonesPit = 15;
// The ranges must not overlap: the openers use 16 and 17, the strategy panel 20 to 23 and the
// pause menu 30 to 33. A new layer inside a panel has to stay below the next panel's base.
constexpr int kCapaAbridores = 16;
constexpr int kCapaPanel = 20;
constexpr int kCapaPausa = 30;

// Tints (drawn = picture x 2 x tint).
constexpr eng::Color kTintaNormal{0.5f, 0.5f, 0.5f, 0.5f};
// A channel of 0.5 leaves the picture as it is, since 2 x 0.5 = 1. Here red falls to 0.20 of the
// picture, green to 0.44 and blue stays whole, so one pale plate serves for buttons of several
// colours.
constexpr eng::Color kTintaTitulo{0.10f, 0.22f, 0.50f, 0.5f};
constexpr eng::Color kTintaAceptar{0.18f, 0.50f, 0.22f, 0.5f};
constexpr eng::Color kTintaAbandonar{0.55f, 0.14f, 0.12f, 0.5f};
constexpr eng::Color kTintaContinuar{0.16f, 0.46f, 0.20f, 0.5f};
constexpr eng::Color kTintaEntrenamiento{0.14f, 0.30f, 0.55f, 0.5f};
constexpr eng::Color kFondoOscuro{0.01f, 0.02f, 0.05f, 0.82f};
constexpr eng::Color kTextoClaro{1, 1, 1, 1};
constexpr eng::Color kTextoOscuro{0.06f, 0.06f, 0.08f, 1};
// The strategy panel's choice colours: a chosen button turns amber.
constexpr eng::Color kSeleccion{0.62f, 0.42f, 0.08f, 0.5f};

// The strategy panel, in fractions of the screen width (the panel's layout
// sets the heights' places).
struct DisposicionEstrategia {
    // The stacked rows must fit in `alto`: two titles (0.06), the tyre base (0.16), the option
    // plates (0.075) and accept (0.045) add up to 0.34, leaving 0.06 of the 0.40 for the gaps.
    // With x = 0.10 and a width of 0.80 the panel is centred across the screen; changing one needs
    // the other changed too.
    float x = 0.10f, ancho = 0.80f, alto = 0.40f;
    float margen = 0.02f;
    float alto_titulo = 0.03f, alto_base = 0.16f;
    // The tyre (0.05) and its caption plate (0.08) together take 0.13 of the button's 0.145, so
    // enlarging either one soon calls for a taller button and base.
    float alto_boton_neumatico = 0.145f, lado_neumatico = 0.05f, alto_fondo_texto = 0.08f;
    float alto_fondo_botones = 0.075f, alto_boton = 0.06f, ancho_boton = 0.115f;
    float ancho_aceptar = 0.16f, alto_aceptar = 0.045f;
    float fuente = 0.0086f, fuente_titulo = 0.012f;
};
constexpr DisposicionEstrategia kEstrategia{};

// Returns the object of that name if the scene already has one, so a root made by an earlier
// builder is shared instead of duplicated. `padre` counts only when the object is created; an
// existing one keeps its parent.
eng::Object& Raiz(eng::Scene& s, const char* nombre, eng::Object* padre = nullptr) {
    if (eng::Object* o = s.find(nombre)) return *o;
    return s.createObject(nombre, padre);
}

// Adds a tint to what gui::CrearTextura makes. In the fractions, x and width are parts of the
// screen width and y is a part of its height, but the height of the picture is again a part of the
// width, so shapes keep their proportions on any screen.
eng::ScreenTexture& Textura(eng::Scene& s, const std::string& nombre, const FraccionesTextura& f,
                            eng::TexturePtr imagen, eng::Object& padre, eng::Color tinta = kTintaNormal) {
    eng::ScreenTexture& t = gui::CrearTextura(s, nombre, f, std::move(imagen), &padre);
    t.color = tinta;
    return t;
}

// Ties a texture to its background plate through a handle. The option buttons are created with y =
// 0 and depend on this component for their vertical place.
void CentrarEn(eng::ScreenTexture& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = fondo.handle<eng::ScreenTexture>();
}

// The pause menu's own captions, in the language the race was started in (it
// cannot change before the scene is built again).
std::string Rotulo(const char* espanol, const char* ingles) {
    // Language 0 selects Spanish and every other value English. The choice is made once, while the
    // caption is being created.
    return TextoJuego::GetIdiomaActual() == 0 ? espanol : ingles;
}

// A caption on the vertical centre of `fondo`. Unless it has a parent of its
// own it is a child of `fondo`: it shows, hides and draws with it.
eng::ScreenText& Texto(eng::Scene& s, const std::string& nombre, float x, float fuente, int capa, eng::Object* padre,
                       eng::ScreenTexture& fondo, std::string texto = {}, eng::Color color = kTextoClaro,
                       eng::TextAnchor ancla = eng::TextAnchor::MiddleCenter) {
    // `capa` is used only together with `padre`. A caption under `fondo` gets a local layer of 0
    // because it already takes its depth from the plate; adding the layer again would push it far
    // above its panel. The y of 0 is a placeholder that the positioning component below replaces.
    eng::ScreenText& t = gui::CrearTexto(s, nombre, FraccionesTexto{x, 0, fuente, padre ? capa : 0}, std::move(texto),
                                         ancla, padre ? padre : &fondo.object());
    t.color = color;
    t.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = fondo.handle<eng::ScreenTexture>();
    return t;
}

// A screen-space texture placed by code alone (no fractions of the screen).
eng::ScreenTexture& BotonPit(eng::Scene& s, const std::string& nombre, img::BotonPit b, eng::Object& padre) {
    // The zero scale keeps the button out of sight until something gives it a place and a size.
    eng::Object& o = s.createObject(nombre, &padre);
    o.transform().setLocalPosition(eng::Vec3(0, 0, kCapaBotonesPit));
    o.transform().setLocalScale(eng::Vec3(0));
    auto& t = o.addComponent<eng::ScreenTexture>();
    t.texture = img::ImagenBotonPit(b);
    return t;
}

// Fills the button fields of the pit box's EntradaPitStop: remove and fit for each of four wheels,
// plus two for the bodywork, 4 + 4 + 2 = 10. A scene without "LogicaPitStop", or whose box lacks
// that component, gets no buttons at all, so the box has to be built first.
void BotonesPit(eng::Scene& s, eng::Object& hud) {
    eng::Object* box = s.find("LogicaPitStop");
    EntradaPitStop* pit = box ? box->getComponent<EntradaPitStop>() : nullptr;
    if (!pit) return;
    // Hanging the buttons from the race display makes them disappear with it when a panel hides
    // that root.
    eng::Object& raiz = s.createObject("BotonesPitStop", &hud);
    for (int k = 0; k < 4; ++k) {
        pit->gui_quitar_rueda_monoplaza[k] =
            &BotonPit(s, "QuitarRueda_" + std::to_string(k), img::BotonPit::QuitarRueda, raiz);
        pit->gui_colocar_rueda_monoplaza[k] =
            &BotonPit(s, "ColocarRueda_" + std::to_string(k), img::BotonPit::ColocarRueda, raiz);
    }
    pit->gui_desmontar_carroceria = &BotonPit(s, "DesmontarCarroceria", img::BotonPit::DesmontarCarroceria, raiz);
    pit->gui_reparar_carroceria = &BotonPit(s, "RepararCarroceria", img::BotonPit::RepararCarroceria, raiz);
}

// Creates the strategy panel's pieces with their widths and horizontal places. Most get y = 0 and
// are handed to PosicionadorPanelMenuEstrategia, which sets their heights on the screen. The menu
// receives the buttons that can be tapped and `textos` the captions.
void PanelEstrategia(eng::Scene& s, eng::Object& raiz, MenuEstrategia& menu, TextoEscenasJugables& textos) {
    const DisposicionEstrategia& d = kEstrategia;
    auto& pos = raiz.addComponent<PosicionadorPanelMenuEstrategia>();
    const int c = kCapaPanel;
    // With the default layout the content starts at 0.12 and is 0.76 wide, ending at 0.88.
    const float interior = d.x + d.margen, ancho_interior = d.ancho - 2 * d.margen;
    auto placa = img::ImagenPlaca(false);
    auto oscura = img::ImagenPlaca(true);

    auto& general = Textura(s, "FondoGeneral", {d.x, 0, d.ancho, d.alto, c}, oscura, raiz);
    auto& titulo_n = Textura(s, "FondoTituloNeumaticos", {interior, 0, ancho_interior, d.alto_titulo, c + 1}, placa, raiz,
                             kTintaTitulo);
    auto& base = Textura(s, "FondoBaseNeumaticos", {interior, 0, ancho_interior, d.alto_base, c + 1}, oscura, raiz);
    pos.fondo_general = general.handle<eng::ScreenTexture>();
    pos.fondo_titulo_seleccion_neumaticos = titulo_n.handle<eng::ScreenTexture>();
    pos.fondo_base_neumaticos = base.handle<eng::ScreenTexture>();
    textos.guitext_titulo_seleccion_neumaticos_proxima_parada =
        Texto(s, "TituloNeumaticos", 0.5f, d.fuente_titulo, c + 2, nullptr, titulo_n).handle<eng::ScreenText>();

    // The order is that of the compounds 0-5 used by ImagenNeumatico and by the menu's button
    // array. Swapping two entries would put a caption under the wrong tyre.
    eng::Handle<eng::ScreenText>* leyendas_neumaticos[6] = {
        &textos.guitext_boton_neumaticos_super_blandos, &textos.guitext_boton_neumaticos_blandos,
        &textos.guitext_boton_neumaticos_medios, &textos.guitext_boton_neumaticos_duros,
        &textos.guitext_boton_neumaticos_lluvia_intermedios, &textos.guitext_boton_neumaticos_lluvia_extrema};
    // Each column is 0.76 / 6, about 0.127 wide. The first has its centre near 0.183, so its tyre,
    // 0.05 wide, starts near 0.158.
    const float columna = ancho_interior / 6;
    for (int i = 0; i < 6; ++i) {
        const std::string n = std::to_string(i);
        const float x0 = interior + i * columna, centro = x0 + columna * 0.5f;
        auto& boton = Textura(s, "BotonNeumatico_" + n, {x0 + 0.004f, 0, columna - 0.008f, d.alto_boton_neumatico, c + 2},
                              placa, raiz);
        auto& neumatico = Textura(s, "Neumatico_" + n,
                                  {centro - d.lado_neumatico * 0.5f, 0, d.lado_neumatico, d.lado_neumatico, c + 3},
                                  img::ImagenNeumatico(i), raiz);
        auto& fondo_texto = Textura(s, "FondoTextoNeumatico_" + n,
                                    {x0 + 0.009f, 0, columna - 0.018f, d.alto_fondo_texto, c + 3}, oscura, raiz);
        // The three lists grow together, one entry per pass, so the same index means the same
        // compound in all of them.
        pos.array_botones_neumaticos.push_back(boton.handle<eng::ScreenTexture>());
        pos.array_neumaticos.push_back(neumatico.handle<eng::ScreenTexture>());
        pos.array_fondos_texto_neumaticos.push_back(fondo_texto.handle<eng::ScreenTexture>());
        menu.array_fondos_base_neumaticos[i] = &boton;
        *leyendas_neumaticos[i] = Texto(s, "TextoNeumatico_" + n, centro, d.fuente, c + 4, nullptr, fondo_texto)
                                      .handle<eng::ScreenText>();
    }

    // Engine map on the left, gearbox on the right, each a title over three buttons.
    const float mitad = (ancho_interior - d.margen) * 0.5f;
    // The first row is the engine map and the second the gearbox, matching `g` in the loop below;
    // the position within a row matches the index of the button in the menu's arrays.
    eng::Handle<eng::ScreenText>* leyendas[2][3] = {
        {&textos.guitext_boton_mapa_motor_conservador, &textos.guitext_boton_mapa_motor_equilibrado,
         &textos.guitext_boton_mapa_motor_agresivo},
        {&textos.guitext_boton_reglajes_transmision_rectas, &textos.guitext_boton_reglajes_transmision_equilibrado,
         &textos.guitext_boton_reglajes_transmision_curvas}};
    for (int g = 0; g < 2; ++g) {
        // Each half is (0.76 - 0.02) / 2 = 0.37 wide, so the groups start at 0.12 and 0.51.
        const float x0 = interior + g * (mitad + d.margen);
        const std::string n = g == 0 ? "MapaMotor" : "Reglajes";
        auto& titulo = Textura(s, "FondoTitulo" + n, {x0, 0, mitad, d.alto_titulo, c + 1}, placa, raiz, kTintaTitulo);
        auto& fondo = Textura(s, "FondoBotones" + n, {x0, 0, mitad, d.alto_fondo_botones, c + 1}, oscura, raiz);
        auto titulo_texto = Texto(s, "Titulo" + n, x0 + mitad * 0.5f, d.fuente_titulo, c + 2, nullptr, titulo)
                                .handle<eng::ScreenText>();
        (g == 0 ? pos.fondo_titulo_seleccion_mapa_motor : pos.fondo_titulo_seleccion_reglajes_transmision) =
            titulo.handle<eng::ScreenTexture>();
        (g == 0 ? pos.fondo_botones_mapa_motor : pos.fondo_botones_reglajes_transmision) =
            fondo.handle<eng::ScreenTexture>();
        (g == 0 ? textos.guitext_titulo_seleccion_mapa_motor : textos.guitext_titulo_seleccion_reglajes_transmision) =
            titulo_texto;
        // Three buttons leave four equal gaps: (0.37 - 3 x 0.115) / 4 = 0.00625. A button wider
        // than about 0.123 would make the gap negative and the buttons would overlap.
        const float hueco = (mitad - 3 * d.ancho_boton) / 4;
        for (int j = 0; j < 3; ++j) {
            const float xb = x0 + hueco + j * (d.ancho_boton + hueco);
            auto& boton = Textura(s, "Boton" + n + "_" + std::to_string(j), {xb, 0, d.ancho_boton, d.alto_boton, c + 2},
                                  placa, raiz);
            // The button and its caption both follow the group's plate, which keeps them on one
            // line. The caption hangs from the panel root, not from the plate, so it needs its own
            // layer, one above the button.
            CentrarEn(boton, fondo);
            (g == 0 ? menu.array_botones_mapa_motor : menu.array_botones_reglajes)[j] = &boton;
            *leyendas[g][j] = Texto(s, "Texto" + n + "_" + std::to_string(j), xb + d.ancho_boton * 0.5f, d.fuente, c + 3,
                                    &raiz, fondo, {}, kTextoOscuro)
                                  .handle<eng::ScreenText>();
        }
    }

    // Accept, at the bottom of the centred panel.
    const float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
    // Unlike the other pieces, accept gets its y here. The panel's height is a part of the width,
    // so it is turned into pixels first: at 1920 x 1080 the panel is 768 tall, its lower edge lies
    // at 156, and 19.2 more gives 175.2 / 1080, about 0.162.
    const float y_aceptar = ((H - d.alto * W) * 0.5f + 0.01f * W) / H;
    auto& aceptar = Textura(s, "BotonAceptar", {0.5f - d.ancho_aceptar * 0.5f, y_aceptar, d.ancho_aceptar, d.alto_aceptar, c + 2},
                            placa, raiz, kTintaAceptar);
    menu.boton_aceptar = &aceptar;
    textos.guitext_boton_aceptar =
        Texto(s, "TextoAceptar", 0.5f, d.fuente_titulo * 1.2f, c + 3, nullptr, aceptar).handle<eng::ScreenText>();
}

// Builds the pause menu under `pausa_raiz` and fills the pointers of `menu`. The caller reads
// three of its caption pointers straight afterwards, so those must be set before this returns.
void MenuPausa(eng::Scene& s, eng::Object& pausa_raiz, MenuAjustes_Y_Pausa& menu) {
    const int c = kCapaPausa;
    const float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
    auto placa = img::ImagenPlaca(false);
    // Scheme icons and the captions that the menu has no field for get roots of their own, which
    // the menu also receives, so each group can be switched as a whole.
    eng::Object& iconos = s.createObject("IconosEsquemas", &pausa_raiz);
    eng::Object& textos = s.createObject("TextosPausa", &pausa_raiz);
    menu.iconos_botones_seleccion_control = &iconos;
    menu.textos = &textos;

    // The height is a part of the width, so 1 means a square as tall as the screen is wide: on
    // 1920 x 1080 it reaches well past the top edge and covers everything.
    auto& oscuro = Textura(s, "FondoOscuro", {0, 0, 1, 1, c}, nullptr, pausa_raiz, kFondoOscuro);
    menu.fondo_oscuro = &oscuro;

    // The four control schemes along the top.
    const float ancho_esquema = 0.105f, alto_esquema = 0.07f, paso = 0.115f;
    for (int b = 0; b < 4; ++b) {
        // Places the four buttons at 0.275, 0.39, 0.505 and 0.62. The last ends at 0.725, so the
        // row is centred on 0.5 with gaps of 0.01.
        const float x = 0.5f - 2 * paso + 0.005f + b * paso;
        auto& boton = Textura(s, "BotonEsquema_" + std::to_string(b), {x, 0.76f, ancho_esquema, alto_esquema, c + 1},
                              placa, pausa_raiz, {0.30f, 0.33f, 0.40f, 0.5f});
        menu.array_botones_seleccion_control[b] = &boton;
        // The icon is 0.015 narrower and 0.01 lower than its button, hence offsets of half that.
        // The vertical one is multiplied by W / H because y counts in screen heights while sizes
        // count in widths.
        Textura(s, "IconoEsquema_" + std::to_string(b),
                {x + 0.0075f, 0.76f + 0.005f * W / H, 0.09f, 0.06f, c + 2}, img::ImagenEsquema(b), iconos);
        menu.array_marcas_seleccion_seleccion_controles[b] =
            &Textura(s, "MarcaEsquema_" + std::to_string(b),
                     {x + ancho_esquema - 0.022f, 0.76f - 0.008f * W / H, 0.03f, 0.03f, c + 3}, img::ImagenMarca(),
                     pausa_raiz);
    }
    // Its y lies 0.02 of the width above the buttons' top edge: at 16:9 that is 0.76 + 0.09 x
    // 1.778 = 0.92.
    gui::CrearTexto(s, "TituloControles", {0.5f, 0.76f + (0.07f + 0.02f) * W / H, 0.016f, c + 1},
                    Rotulo("CONTROLES", "CONTROLS"), eng::TextAnchor::MiddleCenter, &textos);

    // Steering assist, restore, sound effects and music in one row.
    const float y_fila = 0.25f, lado = 0.055f, marca = 0.028f;
    // Creates an icon button of the row and writes it straight into the menu's field. The check
    // mark overlaps the lower right corner, with 0.4 of its width outside the button. A null
    // `marca_out` means no mark, as for restore, which has no on or off state to show. The
    // returned button serves as the background its caption is aligned to.
    auto interruptor = [&](const std::string& n, float x, eng::TexturePtr icono, eng::ScreenTexture** boton,
                           eng::ScreenTexture** marca_out) -> eng::ScreenTexture& {
        auto& b = Textura(s, "Boton" + n, {x, y_fila, lado, lado, c + 1}, std::move(icono), pausa_raiz);
        *boton = &b;
        if (marca_out)
            *marca_out = &Textura(s, "Marca" + n, {x + lado - marca * 0.6f, y_fila - marca * 0.3f * W / H, marca, marca, c + 2},
                                  img::ImagenMarca(), pausa_raiz);
        return b;
    };
    auto& ayuda = interruptor("AyudaDireccion", 0.08f, img::ImagenVolante(), &menu.boton_ayuda_direccion,
                              &menu.gui_seleccion_ayuda_direccion);
    menu.guitext_ayuda_direccion =
        &Texto(s, "TextoAyudaDireccion", 0.08f + lado + 0.012f, 0.016f, c + 1, nullptr, ayuda, {}, kTextoClaro,
               eng::TextAnchor::MiddleLeft);
    auto& restaurar = interruptor("Restaurar", 0.37f, img::ImagenRestaurar(), &menu.boton_restaurar, nullptr);
    menu.guitext_restaurar_configuracion =
        &Texto(s, "TextoRestaurar", 0.37f + lado + 0.012f, 0.016f, c + 1, nullptr, restaurar, {}, kTextoClaro,
               eng::TextAnchor::MiddleLeft);
    auto& sonido = interruptor("SonidoMotor", 0.66f, img::ImagenSonido(), &menu.boton_sonido_motor,
                               &menu.marcar_silenciar_sonido_motor);
    // The menu keeps no pointer to this caption or the music one, so their words are set here and
    // they hang from the shared caption root.
    Texto(s, "TextoSonido", 0.66f + lado + 0.012f, 0.016f, c + 1, &textos, sonido, Rotulo("SONIDO", "SOUND"),
          kTextoClaro, eng::TextAnchor::MiddleLeft);
    auto& musica = interruptor("SonidoMusica", 0.80f, img::ImagenMusica(), &menu.boton_sonido_musica,
                               &menu.marcar_silenciar_sonido_musica);
    Texto(s, "TextoMusica", 0.80f + lado + 0.012f, 0.016f, c + 1, &textos, musica, Rotulo("MÚSICA", "MUSIC"),
          kTextoClaro, eng::TextAnchor::MiddleLeft);

    // Retire or end training on the left, continue on the right.
    const float y_botones = 0.06f, ancho = 0.22f, alto = 0.055f;
    // The buttons are 0.22 wide, so starts of 0.2 and 0.58 leave equal margins of 0.2 on both
    // sides. The caption is a child of its button and is shown or hidden with it.
    auto boton = [&](const std::string& n, float x, eng::Color tinta, eng::ScreenTexture** b, eng::ScreenText** t) {
        auto& tex = Textura(s, "Boton" + n, {x, y_botones, ancho, alto, c + 1}, placa, pausa_raiz, tinta);
        *b = &tex;
        *t = &Texto(s, "Texto" + n, x + ancho * 0.5f, 0.018f, c + 2, nullptr, tex);
    };
    // Retire and end training take the same rectangle on the same layer, so they are alternatives
    // and must not be shown together. The menu holds a pointer to each.
    boton("Abandonar", 0.2f, kTintaAbandonar, &menu.boton_abandonar, &menu.guitext_boton_abandonar);
    boton("FinalizarEntrenamiento", 0.2f, kTintaEntrenamiento, &menu.boton_result_vuelta_rapida,
          &menu.guitext_boton_result_vuelta_rapida);
    boton("Continuar", 0.58f, kTintaContinuar, &menu.boton_continuar, &menu.guitext_boton_continuar);
}

}  // namespace

// `logica` must already carry the race components, since CambioCamara and GUICarrera are looked up
// on it. Touch zones, the minimap and the pit box are found by name, so they too have to exist
// before this call.
void ConstruirPanelesCarrera(eng::Scene& s, eng::Object& logica) {
    eng::Object& hud = Raiz(s, N::kGrupoHUD);
    eng::Object& zonas = Raiz(s, N::kZonasControles);
    // Brings the touch zones under one root, so the menus can turn them off together. Names the
    // scene does not have are skipped.
    for (const char* nombre : Controles::kNombresZonas)
        if (eng::Object* z = s.find(nombre); z && z->parent() != &zonas) z->setParent(&zonas);
    eng::Object* minimapa = s.find(N::kMiniMap);
    // The camera button belongs to the race display: neither panel leaves it within reach.
    CambioCamara* cambio = logica.getComponent<CambioCamara>();
    // May be null when there is no camera component or it has no button; the uses below that need
    // an object check for it.
    eng::ScreenTexture* boton_camara = cambio ? cambio->boton_cambio_camara : nullptr;
    if (boton_camara) boton_camara->object().setParent(&hud);

    // Added only if no earlier step has done so, which keeps the logic object to one sound
    // manager.
    if (!logica.getComponent<GestionSonidosEscena>()) logica.addComponent<GestionSonidosEscena>();
    // Created before the panels because PanelEstrategia writes its caption handles into it.
    auto& textos = s.createObject("TextosPanelesCarrera").addComponent<TextoEscenasJugables>();

    // The strategy panel and its button.
    auto& menu = logica.addComponent<MenuEstrategia>();
    eng::Object& raiz_estrategia = Raiz(s, N::kMenuEstrategia);
    menu.menu_estrategia = &raiz_estrategia;
    menu.gui = &hud;
    menu.minimap = minimapa;
    menu.controles = &zonas;
    menu.script_gui_carrera = logica.getComponent<GUICarrera>();
    menu.color_seleccion_r = kSeleccion.r;
    menu.color_seleccion_g = kSeleccion.g;
    menu.color_seleccion_b = kSeleccion.b;
    menu.color_seleccion_a = kSeleccion.a;
    PanelEstrategia(s, raiz_estrategia, menu, textos);
    // Belongs to the race display and so goes away with it. It runs from 0.80 to 0.93, which puts
    // its caption's centre at 0.865, and the settings button starts 0.01 further on.
    auto& boton_estrategia = Textura(s, N::kBotonEstrategia, {0.80f, 0.60f, 0.13f, 0.05f, kCapaAbridores},
                                     img::ImagenPlaca(false), hud, kTintaTitulo);
    menu.boton_estrategia = &boton_estrategia;
    menu.guitext_boton_estrategia =
        &Texto(s, "TextoBotonEstrategia", 0.865f, 0.016f, kCapaAbridores + 1, &hud, boton_estrategia);
    textos.guitext_boton_estrategia = menu.guitext_boton_estrategia->handle<eng::ScreenText>();

    // The pause menu and its settings button.
    auto& pausa = logica.addComponent<MenuAjustes_Y_Pausa>();
    pausa.boton_menu_ajustes = &Textura(s, N::kBotonAjustes, {0.94f, 0.60f, 0.05f, 0.05f, kCapaAbridores},
                                        img::ImagenBotonAjustes(), hud);
    pausa.boton_cambio_camara = boton_camara;
    pausa.minimap = minimapa;
    pausa.controles = &zonas;
    pausa.grupo_hud = &hud;
    MenuPausa(s, s.createObject(N::kMenuPausa), pausa);
    // These pointers are filled by MenuPausa, so the lines have to stay after that call.
    textos.guitext_boton_continuar = pausa.guitext_boton_continuar->handle<eng::ScreenText>();
    textos.guitext_boton_retirarse = pausa.guitext_boton_abandonar->handle<eng::ScreenText>();
    textos.guitext_boton_resumen_entrenamiento = pausa.guitext_boton_result_vuelta_rapida->handle<eng::ScreenText>();

    // Receives the openers as handles, with the camera button only if there is one, so it has to
    // come after all of them exist.
    auto& abridores = logica.addComponent<PosicionadorAbridoresPaneles>();
    abridores.boton_estrategia = boton_estrategia.handle<eng::ScreenTexture>();
    abridores.texto_boton_estrategia = menu.guitext_boton_estrategia->handle<eng::ScreenText>();
    abridores.boton_ajustes = pausa.boton_menu_ajustes->handle<eng::ScreenTexture>();
    if (boton_camara) abridores.boton_camara = boton_camara->handle<eng::ScreenTexture>();

    BotonesPit(s, hud);
}

}  // namespace content
