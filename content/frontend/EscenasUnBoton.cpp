// The one-button scenes built here: the standings, the statistics and the
// more-games scene.
#include <algorithm>
#include <string>

#include "content/frontend/EscenasFrontend.h"
#include "content/frontend/FamiliaUnBoton.h"
#include "content/frontend/ImagenesMenu.h"
#include "engine/core/Engine.h"
#include "frontend/EscenaLogrosYEstadisticas.h"
#include "frontend/LogicaEscenaListadoClasificacion.h"
#include "frontend/LogicaEscenaMoreGames.h"
#include "frontend/LogicaListadoClasificacion.h"
#include "frontend/PosicionadorTextosEnFilas.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorPanelEstadisticas.h"
#include "state/TextoEscenaClasificacion.h"
#include "state/TextoEscenaLogros.h"
#include "state/TextoEscenaMoreGames.h"

namespace content {

namespace {

// The more-games link: our own page.
constexpr const char* kEnlaceMasJuegos = "https://monoplaza.example/juegos";

constexpr eng::Color kColorCabecera{1.0f, 0.82f, 0.25f, 1};
constexpr eng::Color kColorValor{1.0f, 0.85f, 0.35f, 1};

}  // namespace

// No rows or cells are created here. The table component is given two skins and three cell
// textures, and the rest of the builder only wires the frame's information text.
void construirEscenaClasificacion(eng::Scene& s) {
    eng::Engine& e = eng::Engine::current();
    OpcionesMarcoMenu o;
    o.informacion = true;
    o.oscurecer = 0.8f;
    auto [marco, logica] =
        construirFamiliaUnBoton<LogicaEscenaListadoClasificacion>(s, "LogicaEscenaListadoClasificacion", o);
    auto& tabla = logica.object().addComponent<LogicaListadoClasificacion>();
    tabla.mi_skin_tabla = eng::GuiSkin::makeDefault();
    tabla.mi_skin_tabla.label.alignment = eng::TextAnchor::MiddleCenter;
    tabla.mi_skin_tabla.label.textColor = {0.95f, 0.95f, 0.95f, 1};
    tabla.mi_skin_tabla.label.padding = {2, 2, 3, 3};
    tabla.mi_skin_tabla.label.richText = false;  // names are shown as typed, never as markup
    // The header skin is assigned after the label settings above, so it takes over their
    // alignment, padding and plain text and differs only in colour. A label setting added below
    // this line would have to be made on both skins.
    tabla.mi_skin_tabla_cabecera = tabla.mi_skin_tabla;
    tabla.mi_skin_tabla_cabecera.label.textColor = kColorCabecera;
    tabla.casilla_ia_0 = e.texture(kImagenCasillaFila0);
    tabla.casilla_ia_1 = e.texture(kImagenCasillaFila1);
    tabla.casilla_player = e.texture(kImagenCasillaPlayer);
    auto& texto = logica.object().addComponent<TextoEscenaClasificacion>();
    texto.guitext_informacion_escena = marco.texto_informacion_escena->handle<eng::ScreenText>();
}

void construirEscenaEstadisticas(eng::Scene& s) {
    eng::Engine& e = eng::Engine::current();
    // The screen size is read once, while the scene is being built, so the row height and font
    // worked out below are for the screen shape at that moment.
    const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
    OpcionesMarcoMenu o;
    o.informacion = true;
    o.oscurecer = 0.5f;
    auto [marco, logica] = construirFamiliaUnBoton<EscenaLogrosYEstadisticas>(s, "EscenaLogrosYEstadisticas", o);
    auto& texto = logica.object().addComponent<TextoEscenaLogros>();
    auto& pos = logica.object().addComponent<PosicionadorPanelEstadisticas>();
    texto.guitext_informacion_escena = marco.texto_informacion_escena->handle<eng::ScreenText>();
    // The formulas behind the last two figures, under the panels.
    auto& formulas = gui::CrearTexto(s, "guitext_informacion_estadisticas", {0.5f, 0.075f, 0.0125f, 3}, "",
                                     eng::TextAnchor::LowerCenter, marco.gui_escena);
    formulas.color = {0.85f, 0.87f, 0.90f, 1};
    texto.guitext_informacion_estadisticas = formulas.handle<eng::ScreenText>();

    // Four panels stacked around the middle; their height fits the four under
    // the top bar on every shape (heights are fractions of the width).
    const int filas[4] = {2, 3, 2, 2};
    // The second term limits the nine rows to 9 * 0.058 = 0.522 of the screen height. At 1920x1080
    // it gives 0.0326, so the fixed 0.032 is used; at 2400x1080 it gives 0.0261 and the rows
    // shrink. The font follows the row height, so the text shrinks too.
    const float alto_fila = std::min(0.032f, 0.058f * H / W);
    const float fuente = 0.55f * alto_fila;
    // One figure of the panel. The label belongs to the text component and the value to the logic,
    // so pointers to members let a single loop fill fields of two classes. nombre is the common
    // ending of both object names.
    struct Dato {
        eng::Handle<eng::ScreenText> TextoEscenaLogros::*etiqueta;
        eng::Handle<eng::ScreenText> EscenaLogrosYEstadisticas::*valor;
        const char* nombre;
    };
    // The order decides which panel a figure lands in, since the panels take 2, 3, 2 and 2 entries
    // in turn. The sum of filas must equal the nine entries here: a larger sum reads past the end,
    // a smaller one leaves handles unset.
    const Dato datos[9] = {
        {&TextoEscenaLogros::guitext_carreras_disputadas, &EscenaLogrosYEstadisticas::guitext_datos_carreras_disputadas, "carreras_disputadas"},
        {&TextoEscenaLogros::guitext_campeonatos_ganados, &EscenaLogrosYEstadisticas::guitext_datos_campeonatos_ganados, "campeonatos_ganados"},
        {&TextoEscenaLogros::guitext_grandes_premios_ganados, &EscenaLogrosYEstadisticas::guitext_datos_grandes_premios_ganados, "grandes_premios_ganados"},
        {&TextoEscenaLogros::guitext_segundos_puestos, &EscenaLogrosYEstadisticas::guitext_datos_segundos_puestos, "segundos_puestos"},
        {&TextoEscenaLogros::guitext_terceros_puestos, &EscenaLogrosYEstadisticas::guitext_datos_terceros_puestos, "terceros_puestos"},
        {&TextoEscenaLogros::guitext_abandonos, &EscenaLogrosYEstadisticas::guitext_datos_abandonos, "abandonos"},
        {&TextoEscenaLogros::guitext_total_puntos_conseguidos, &EscenaLogrosYEstadisticas::guitext_datos_total_puntos_conseguidos, "total_puntos_conseguidos"},
        {&TextoEscenaLogros::guitext_media_puntos_carrera, &EscenaLogrosYEstadisticas::guitext_datos_media_puntos_carrera, "media_puntos_carrera"},
        {&TextoEscenaLogros::guitext_categoria_piloto, &EscenaLogrosYEstadisticas::guitext_datos_categoria_piloto, "categoria_piloto"},
    };
    // Addresses of the positioner's fields, so that the loop can fill slot p with panel p.
    eng::Handle<eng::ScreenTexture>* fondos[4] = {&pos.fondo_generico_0, &pos.fondo_generico_1, &pos.fondo_generico_2,
                                                  &pos.fondo_generico_3};
    // d runs on across the panels while r starts again in each one. Panel 2 therefore begins at d
    // = 2 + 3 = 5, the retirements.
    int d = 0;
    for (int p = 0; p < 4; ++p) {
        // The height is the row height times the panel's own row count: a panel of three rows is
        // 0.096 high when alto_fila is 0.032. The y is left at 0 because the panel goes to the
        // positioner.
        auto& fondo = gui::CrearTextura(s, "fondo_generico_" + std::to_string(p),
                                        {0.25f, 0, 0.5f, alto_fila * static_cast<float>(filas[p]), 2},
                                        e.texture(gui::kImagenFondoPanel), marco.gui_escena);
        fondo.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);
        *fondos[p] = fondo.handle<eng::ScreenTexture>();
        // Each panel carries its own row positioner, which needs the background and the row count
        // as well as the texts pushed below.
        auto& filas_panel = fondo.object().addComponent<PosicionadorTextosEnFilas>();
        filas_panel.fondo = fondo.handle<eng::ScreenTexture>();
        filas_panel.filas = filas[p];
        for (int r = 0; r < filas[p]; ++r, ++d) {
            // The label is anchored on its left at 0.275 and the value on its right at 0.725, both
            // 0.025 inside the panel (0.25 to 0.75). Longer text in either grows towards the
            // middle, not out of the panel.
            auto& etiqueta = gui::CrearTexto(s, std::string("guitext_") + datos[d].nombre, {0.275f, 0, fuente, 3}, "",
                                             eng::TextAnchor::MiddleLeft, marco.gui_escena);
            auto& valor = gui::CrearTexto(s, std::string("guitext_datos_") + datos[d].nombre, {0.725f, 0, fuente, 3}, "",
                                          eng::TextAnchor::MiddleRight, marco.gui_escena);
            valor.color = kColorValor;
            // Writes the label's handle into the text component and, on the next line, the value's
            // handle into the logic, through the members named in datos[d].
            texto.*(datos[d].etiqueta) = etiqueta.handle<eng::ScreenText>();
            logica.*(datos[d].valor) = valor.handle<eng::ScreenText>();
            // The row stored is r, counted within the panel, and not d. The label and the value
            // share it, which puts them on one line.
            filas_panel.textos.push_back({etiqueta.handle<eng::ScreenText>(), r});
            filas_panel.textos.push_back({valor.handle<eng::ScreenText>(), r});
        }
    }
}

void construirEscenaMoreGames(eng::Scene& s) {
    eng::Engine& e = eng::Engine::current();
    const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());
    // This scene takes the frame with its default options and wires the back button and click
    // sound itself, as construirFamiliaUnBoton does for the others. Both pointers are used
    // unchecked, so the default options must yield a back button.
    MarcoMenu marco = construirMarcoMenu(s);
    auto& logica = s.createObject("LogicaEscenaMoreGames").addComponent<LogicaEscenaMoreGames>();
    logica.boton_menu_principal = marco.boton_volver->handle<eng::ScreenTexture>();
    logica.sonido_boton = marco.sonido_boton->handle<eng::AudioSource>();
    logica.url_boton_0_Android = kEnlaceMasJuegos;
    auto& texto = s.createObject("TextoEscenaMoreGames").addComponent<TextoEscenaMoreGames>();
    // The x leaves one margin, the width of the back button and a second margin, so the label
    // starts just to the right of the button. Its y is 0 because the positioner added below ties
    // it to the top bar.
    auto& etiqueta_menu = gui::CrearTexto(s, "guitext_boton_menu_principal",
                                          {kDisposicionMarco.margen_x * 2 + kDisposicionMarco.lado_boton, 0,
                                           kDisposicionMarco.fuente_titulo * 0.8f, kDisposicionMarco.capa_barra + 2},
                                          "", eng::TextAnchor::MiddleLeft);
    etiqueta_menu.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture =
        marco.barra_superior->handle<eng::ScreenTexture>();
    texto.guitext_boton_menu_principal = etiqueta_menu.handle<eng::ScreenText>();

    // Two square tiles side by side, with their (language-neutral) names below.
    const float lado = std::min(0.24f, 0.50f * H / W);
    // lado is a fraction of the screen width and y of its height, so W / H converts between them.
    // At 1920x1080 a side of 0.24 is 0.427 of the height, which gives y = 0.5 - 0.213 + 0.04 =
    // 0.327. The extra 0.04 lifts the tiles above the centre and leaves room for the names.
    const float y = 0.5f - 0.5f * lado * W / H + 0.04f;
    const char* imagenes[2] = {kImagenJuego0, kImagenJuego1};
    const char* nombres[2] = {"PIT CREW", "TIME ATTACK"};
    // Tile i is stored in button field i, so the pictures, names and fields must stay in the same
    // order.
    eng::Handle<eng::ScreenTexture>* campos[2] = {&logica.boton_juego_0, &logica.boton_juego_1};
    for (int i = 0; i < 2; ++i) {
        // The tiles stand 0.03 to each side of the centre. With a side of 0.24 the left one starts
        // at 0.23 and ends at 0.47, and the right one starts at 0.53.
        const float x = 0.5f + (i == 0 ? -1.0f : 0.0f) * lado + (i == 0 ? -0.03f : 0.03f);
        auto& t = gui::CrearTextura(s, "boton_juego_" + std::to_string(i), {x, y, lado, lado, 2},
                                    e.texture(imagenes[i]), marco.gui_escena);
        *campos[i] = t.handle<eng::ScreenTexture>();
        // The band starts 0.11 of the screen height below the tile's lower edge. Its own height of
        // 0.04 is a fraction of the width, 0.071 of the height at 1920x1080, which leaves a gap of
        // about 0.039 under the tile.
        auto& banda = gui::CrearTextura(s, "fondo_texto_juego_" + std::to_string(i), {x, y - 0.11f, lado, 0.04f, 2},
                                        e.texture(kImagenFondoOscuro), marco.gui_escena);
        // Centred on the middle of the tile, one layer in front of the band. The y of 0 is a
        // placeholder, as the band is given to the positioner as the background to follow.
        auto& nombre = gui::CrearTexto(s, "texto_juego_" + std::to_string(i), {x + 0.5f * lado, 0, 0.02f, 3}, nombres[i],
                                       eng::TextAnchor::MiddleCenter, marco.gui_escena);
        nombre.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = banda.handle<eng::ScreenTexture>();
    }
}

}  // namespace content
