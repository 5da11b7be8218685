/*
 * Builds two scenes in which the player edits names: the grid, with a name and a colour per row,
 * and the profile, with one name and a choice of icons. Both follow the same path: the menu frame
 * comes first, then one object with layout, text and logic components, then the visible elements,
 * whose handles are given to those components. The layout components supply heights, so elements
 * are created with y 0 and either go to the layout directly or follow a background through
 * CentrarEn. Typing, choosing and saving are not done here. Lists are filled in index order, which
 * ties a position to its row or icon.
 */
#include "content/frontend/EscenasNombres.h"

#include <string>

#include "content/frontend/ImagenesFrontend.h"
#include "content/frontend/ImagenesMenu.h"
#include "content/frontend/ImagenesNombres.h"
#include "content/frontend/MarcoMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/LogicaEscenaConfiguracionParrilla.h"
#include "frontend/LogicaEscenaSeleccionPiloto.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ElementosEscena.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"
#include "gui/PosicionadorHUDEscenaIntroducirNombre.h"
#include "gui/PosicionadorPanelConfiguracionParrilla.h"
#include "state/TextoEscenaConfiguracionParrilla.h"
#include "state/TextoEscenaIntroducirNombre.h"

namespace content {
namespace {

// Turns a component reference into the handle that the layout, text and logic components store.
template <class T>
eng::Handle<T> H(T& c) {
    return c.template handle<T>();
}

// Looks the picture up in the current engine at build time, so it has to be registered before the
// scene is built.
eng::ScreenTexture& Textura(eng::Scene& s, eng::Object& padre, const std::string& nombre, gui::FraccionesTextura f,
                            const std::string& imagen) {
    return gui::CrearTextura(s, nombre, f, eng::Engine::current().texture(imagen), &padre);
}
// The placer added here follows the given background, so the background is the one element whose
// height the layout has to set.
void CentrarEn(eng::ScreenTexture& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(fondo);
}
void CentrarEn(eng::ScreenText& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = H(fondo);
}

constexpr eng::Color kColorNombre{0.95f, 0.95f, 0.97f, 1};
constexpr eng::Color kColorNumero{1.0f, 0.80f, 0.25f, 1};

// ---- grid configuration --------------------------------------------------------
// Fractions of the screen (heights of the width). Eleven rows must fit under the
// top bar on the widest screens (20:9), which sets the swatch's size.
struct DisposicionParrilla {
    // On a 20:9 screen the height is 0.45 of the width, so a panel 0.37 high leaves 0.08 for
    // everything above and below it.
    gui::FraccionesTextura panel{0.168f, 0, 0.585f, 0.37f, 2};
    // One size serves swatches, pencils, markers and the height of the name boxes. Eleven rows
    // take 11 * 0.022 = 0.242 of the panel's 0.37, and the rest is left for gaps.
    float lado = 0.022f;            // swatches, pencils, markers
    float x_numero = 0.195f;        // right edge of the row number
    float fuente_numero = 0.012f;
    // The box runs from 0.205 to 0.395, between the row number that ends at 0.195 and the pencil
    // that starts at 0.40.
    float x_cuadro = 0.205f, ancho_cuadro = 0.19f;
    float fuente_nombre = 0.0125f;
    float x_lapiz = 0.40f;
    // The step leaves 0.0155 between swatches. Eight fit: the eighth ends at 0.7295, inside the
    // panel's right edge at 0.753, while a ninth would end at 0.767.
    float x_muestras = 0.445f, paso_muestras = 0.0375f;
};
constexpr DisposicionParrilla kParrilla{};

}  // namespace

void construirEscenaConfiguracionParrilla(eng::Scene& s) {
    OpcionesMarcoMenu opciones;
    opciones.informacion = true;
    opciones.oscurecer = 0.35f;
    MarcoMenu marco = construirMarcoMenu(s, opciones);
    const DisposicionParrilla& d = kParrilla;

    // The controller first: its layout places the rows before the labels follow them.
    eng::Object& o = s.createObject("LogicaEscenaConfiguracionParrilla");
    auto& disposicion = o.addComponent<PosicionadorPanelConfiguracionParrilla>();
    auto& texto = o.addComponent<TextoEscenaConfiguracionParrilla>();
    auto& logica = o.addComponent<LogicaEscenaConfiguracionParrilla>();
    // The frame's back button serves as the main menu button. It and the sound are dereferenced
    // without a test, so the frame must supply them; the information text is optional.
    logica.boton_menu_principal = H(*marco.boton_volver);
    logica.sonido_boton = H(*marco.sonido_boton);
    if (marco.texto_informacion_escena) texto.guitext_informacion_escena = H(*marco.texto_informacion_escena);

    eng::Object& raiz = *marco.gui_escena;
    auto& panel = Textura(s, raiz, "fondo_panel", d.panel, gui::kImagenFondoPanel);
    panel.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);
    disposicion.fondo_panel = H(panel);

    // Each pass adds one entry to every per-row list, so index k means the same row in all of
    // them. The layout gets its copies of the swatch rows after the loop, since a copy made
    // earlier would miss handles added later.
    for (int k = 0; k < LogicaEscenaConfiguracionParrilla::kFilas; ++k) {
        const std::string n = std::to_string(k);
        // This must be a reference: the handles pushed below have to land in the controller's own
        // row.
        auto& fila = logica.FilaMuestras(k);
        for (int c = 0; c < LogicaEscenaConfiguracionParrilla::kColores; ++c) {
            // Colour 0 starts at 0.445 and colour 2 at 0.445 + 2 * 0.0375 = 0.52. The index c
            // selects both the place and the picture, so the position in the row identifies the
            // colour.
            const float x = d.x_muestras + d.paso_muestras * static_cast<float>(c);
            auto& muestra = Textura(s, raiz, "color_" + n + "_" + std::to_string(c), {x, 0, d.lado, d.lado, 4},
                                    RutaMuestraColor(c));
            fila.push_back(H(muestra));
        }
        // One marker per row, a layer above the swatches and of the same size. It starts over
        // colour 0, and the controller gets its handle to put it on the chosen colour.
        auto& marca = Textura(s, raiz, "marca_color_" + n, {d.x_muestras, 0, d.lado, d.lado, 5}, kImagenMarcaColor);
        logica.array_guitextures_colores_player_ia_seleccionados.push_back(H(marca));
        auto& cuadro = Textura(s, raiz, "fondo_cuadro_texto_" + n, {d.x_cuadro, 0, d.ancho_cuadro, d.lado, 3},
                               kImagenCuadroNombre);
        disposicion.array_fondos_cuadros_texto.push_back(H(cuadro));
        auto& nombre = gui::CrearTexto(s, "guitext_nombre_" + n, {d.x_cuadro + 0.008f, 0, d.fuente_nombre, 6}, "",
                                       eng::TextAnchor::MiddleLeft, &raiz);
        nombre.color = kColorNombre;
        // With rich text off, a name that contains markup characters is shown as it was typed.
        nombre.richText = false;
        CentrarEn(nombre, cuadro);
        logica.array_guitext_nombres.push_back(H(nombre));
        // Rows count from 0 but are shown from 1, so the eleventh reads 11. The right-hand anchor
        // lines up the last digits of 9 and 10.
        auto& numero = gui::CrearTexto(s, "numero_fila_" + n, {d.x_numero, 0, d.fuente_numero, 6},
                                       std::to_string(k + 1), eng::TextAnchor::MiddleRight, &raiz);
        numero.color = kColorNumero;
        CentrarEn(numero, cuadro);
        auto& lapiz = Textura(s, raiz, "boton_escribir_nombre_" + n, {d.x_lapiz, 0, d.lado, d.lado, 4}, kImagenLapiz);
        // Name, number and pencil follow the box; the swatches have no placer and reach the layout
        // through the copied rows.
        CentrarEn(lapiz, cuadro);
        logica.array_botones_escribir_nombres.push_back(H(lapiz));
    }
    // The layout reads the rows by its own field names.
    disposicion.array_guitextures_colores_player_ia_0 = logica.array_guitextures_colores_player_ia_0;
    disposicion.array_guitextures_colores_player_ia_1 = logica.array_guitextures_colores_player_ia_1;
    disposicion.array_guitextures_colores_player_ia_2 = logica.array_guitextures_colores_player_ia_2;
    disposicion.array_guitextures_colores_player_ia_3 = logica.array_guitextures_colores_player_ia_3;
    disposicion.array_guitextures_colores_player_ia_4 = logica.array_guitextures_colores_player_ia_4;
    disposicion.array_guitextures_colores_player_ia_5 = logica.array_guitextures_colores_player_ia_5;
    disposicion.array_guitextures_colores_player_ia_6 = logica.array_guitextures_colores_player_ia_6;
    disposicion.array_guitextures_colores_player_ia_7 = logica.array_guitextures_colores_player_ia_7;
    disposicion.array_guitextures_colores_player_ia_8 = logica.array_guitextures_colores_player_ia_8;
    disposicion.array_guitextures_colores_player_ia_9 = logica.array_guitextures_colores_player_ia_9;
    disposicion.array_guitextures_colores_player_ia_10 = logica.array_guitextures_colores_player_ia_10;
}

// ---- pilot profile ----------------------------------------------------------------
namespace {

struct DisposicionPerfil {
    // The name field ends at 0.64 and the pencil starts at 0.655, so the two do not overlap.
    gui::FraccionesTextura campo{0.30f, 0, 0.34f, 0.05f, 3};
    float fuente_nombre = 0.022f;
    gui::FraccionesTextura lapiz{0.655f, 0, 0.045f, 0.045f, 4};
    float fuente_grande = 0.042f;
    gui::FraccionesTextura iconos{0.24f, 0, 0.52f, 0.13f, 2};
    // Icons are 0.085 wide at a step of 0.1, which leaves 0.015 between them. Five fit the band:
    // the fifth spans 0.665 to 0.75, and the band ends at 0.76.
    float lado_icono = 0.085f, x_icono = 0.265f, paso_icono = 0.1f;
};
constexpr DisposicionPerfil kPerfil{};

}  // namespace

// As in the grid scene, the layout component is added before any placer, so that heights are set
// before the elements that follow them.
void construirEscenaIntroducirNombre(eng::Scene& s) {
    OpcionesMarcoMenu opciones;
    opciones.informacion = true;
    opciones.oscurecer = 0.45f;
    MarcoMenu marco = construirMarcoMenu(s, opciones);
    const DisposicionPerfil& d = kPerfil;

    eng::Object& o = s.createObject("LogicaEscenaSeleccionPiloto");
    auto& disposicion = o.addComponent<PosicionadorHUDEscenaIntroducirNombre>();
    auto& texto = o.addComponent<TextoEscenaIntroducirNombre>();
    auto& logica = o.addComponent<LogicaEscenaSeleccionPiloto>();
    logica.boton_menu_principal = H(*marco.boton_volver);
    logica.sonido_boton = H(*marco.sonido_boton);
    if (marco.texto_informacion_escena) texto.guitext_informacion_escena = H(*marco.texto_informacion_escena);

    eng::Object& raiz = *marco.gui_escena;
    auto& campo = Textura(s, raiz, "fondo_textfield", d.campo, kImagenCuadroNombre);
    disposicion.fondo_textfield = H(campo);
    // The text starts 0.015 inside the field, at 0.315, and stays empty until the logic component
    // writes the name.
    auto& nombre = gui::CrearTexto(s, "guitext_nombre", {d.campo.x + 0.015f, 0, d.fuente_nombre, 5}, "",
                                   eng::TextAnchor::MiddleLeft, &raiz);
    nombre.color = kColorNombre;
    nombre.richText = false;
    CentrarEn(nombre, campo);
    logica.guitext_nombre = H(nombre);
    auto& lapiz = Textura(s, raiz, "boton_escribir_nombre", d.lapiz, kImagenLapiz);
    CentrarEn(lapiz, campo);
    logica.boton_escribir_nombre = H(lapiz);
    // A second, larger text for the name, centred on the screen. It stands on no background, so
    // the layout gets its handle directly; the logic gets both texts.
    auto& grande = gui::CrearTexto(s, "nombre_piloto_grande", {0.5f, 0, d.fuente_grande, 5}, "",
                                   eng::TextAnchor::MiddleCenter, &raiz);
    grande.color = kColorNombre;
    grande.richText = false;
    logica.nombre_piloto_grande = H(grande);
    disposicion.guitext_nombre_grande = H(grande);

    auto& fondo_iconos = Textura(s, raiz, "fondo_iconos_players", d.iconos, gui::kImagenFondoPanel);
    fondo_iconos.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);
    disposicion.fondo_iconos_players = H(fondo_iconos);
    // Each icon gets its own border with the same rectangle, one layer above. The logic receives
    // just the borders, so border i must be pushed in step with icon i.
    for (int i = 0; i < LogicaEscenaSeleccionPiloto::kIconos; ++i) {
        const float x = d.x_icono + d.paso_icono * static_cast<float>(i);
        auto& icono = Textura(s, raiz, "icono_player_" + std::to_string(i), {x, 0, d.lado_icono, d.lado_icono, 3},
                              campeonato::ImagenIconoPlayer(i));
        CentrarEn(icono, fondo_iconos);
        auto& borde = Textura(s, raiz, "borde_seleccion_icono_" + std::to_string(i),
                              {x, 0, d.lado_icono, d.lado_icono, 4}, kImagenBordeIcono);
        CentrarEn(borde, fondo_iconos);
        logica.array_bordes_seleccion_iconos.push_back(H(borde));
    }
}

// The pictures are registered first because the builders look them up by name. The builders
// themselves are only handed over here and run when the engine builds the scene.
void registrarEscenasNombres(eng::Engine& engine) {
    registrarImagenesNombres(engine);
    engine.registerScene("ESCENA_CONFIGURACION_PARRILLA", construirEscenaConfiguracionParrilla);
    engine.registerScene("ESCENA_INTRODUCIR_NOMBRE_SESION", construirEscenaIntroducirNombre);
}

}  // namespace content
