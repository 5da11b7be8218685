/*
 * Builds the shop scene of one upgrade tree from a row of data, and registers one such scene for
 * each row of the table. construirEscenaMejoras sets up the menu frame, puts the shop logic and
 * the text component on one object, then calls Pagina for each of the five carousel pages. Pagina
 * creates a page's elements and hands their handles to its positioner, the shop and the text
 * component, with the page number as shared index. The effect labels instead gather in Etiquetas
 * and reach the text component after the last page. Buying and paging are left to the connected
 * components.
 */
#include "content/frontend/EscenasMejoras.h"

#include <string>
#include <vector>

#include "content/frontend/BloquePrestaciones.h"
#include "content/frontend/ImagenesGaraje.h"
#include "content/frontend/MarcoMenu.h"
#include "content/frontend/SonidosGaraje.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/BarrasEstadoCoche.h"
#include "frontend/GestionCarrouselMejoraCoche.h"
#include "frontend/LogicaEscenasMejoraCoche.h"
#include "frontend/TextoEscenaMejoras.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ElementosEscena.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "gui/ImagenesGUI.h"
#include "gui/LogicaPanelInformacion.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"
#include "gui/PosicionadorPanelCarrouselMejoraCoche.h"
#include "gui/SonidosGUI.h"

namespace content {

namespace {

// Prices rise within a tree; a season's prize money buys about half of all upgrades.
constexpr std::array<int, 5> kCostes{15000, 30000, 50000, 75000, 100000};
constexpr LineaEfectoMejora kVelocidad{kImagenIconoVelocidad, 0, "+0.5 Km/h"};
constexpr LineaEfectoMejora kAceleracion{kImagenIconoAceleracion, 1, "-0.04 seg"};
constexpr LineaEfectoMejora kAgarre{kImagenIconoAgarre, 2, "+2 t"};
constexpr LineaEfectoMejora kFrenada{kImagenIconoFrenada, 3, "-1.5 mts"};
constexpr LineaEfectoMejora kNinguna{};

// The rows have static storage, so the references that the registered builders keep to them stay
// valid while the program runs. The trees share one price list and differ in their effects;
// suspension has a single one, and kNinguna fills its second place.
const std::array<DatosEscenaMejoras, 5> kTabla{{
    {TipoMejoraCoche::motor, "EscenaMejorasMotor", kCostes, {kVelocidad, kAceleracion}},
    {TipoMejoraCoche::transmision, "EscenaMejorasTransmision", kCostes, {kVelocidad, kAceleracion}},
    {TipoMejoraCoche::neumaticos, "EscenaMejorasNeumaticos", kCostes, {kAgarre, kFrenada}},
    {TipoMejoraCoche::suspension, "EscenaMejorasSuspension", kCostes, {kAgarre, kNinguna}},
    {TipoMejoraCoche::aerodinamica, "EscenaMejorasAerodinamica", kCostes, {kVelocidad, kAgarre}},
}};

// The page's layout, in fractions of the screen (sizes of the width); the y of
// most elements comes from the page positioner.
struct DisposicionPagina {
    gui::FraccionesTextura panel{0.11f, 0, 0.52f, 0.30f, 4};
    // Panel, buy button and effect row share this centre: 0.11 + 0.52 / 2, 0.235 + 0.27 / 2 and
    // 0.14 + 0.46 / 2 all give 0.37. Moving one of them means moving the others and this value
    // too.
    float x_centro = 0.37f;
    float fuente_titulo = 0.019f, fuente_subtitulo = 0.0125f;
    gui::FraccionesTextura comprar{0.235f, 0, 0.27f, 0.05f, 5};
    float fuente_comprar = 0.0125f;
    gui::FraccionesTextura fila{0.14f, 0, 0.46f, 0.042f, 5};
    // Within a row that spans 0.14 to 0.60, the icon ends at 0.18, the label starts at 0.192 and
    // the value ends at 0.59, its right-hand anchor.
    float lado_icono = 0.03f, x_icono = 0.15f, x_etiqueta = 0.192f, x_valor = 0.59f, fuente_fila = 0.0135f;
    // The arrows flank the panel with a gap of 0.01: the left one ends at 0.10 before the panel's
    // 0.11, the right one starts at 0.64 after its end at 0.63.
    float lado_flecha = 0.05f, x_flecha_izquierda = 0.05f, x_flecha_derecha = 0.64f;
    float lado_punto = 0.012f, y_puntos = 0.06f;  // of H
    gui::FraccionesTextura zona{0.11f, 0, 0.52f, 0.45f, 3};  // the swipe zone, from the bottom edge
    DisposicionPrestaciones prestaciones{{0.705f, 0.28f, 0.29f, 0.5f, 2},
                                         {0.705f, 0.0f, 0.29f, 0.2f, 2},
                                         0.715f, 0.022f, 0.745f, 0.14f, 0.013f, 0.893f, 0.0135f, false, 0.28f, 0.024f};
};
constexpr DisposicionPagina kPagina{};
constexpr eng::Color kColorTexto{0.95f, 0.95f, 0.97f, 1};
constexpr eng::Color kColorEtiquetaBoton{0.07f, 0.07f, 0.09f, 1};
constexpr eng::Color kColorComprado{0.05f, 0.30f, 0.11f, 0.5f};  // a deep green plate

// Components refer to each other through handles, so the references returned on creation pass
// through here before they are stored.
template <class T>
eng::Handle<T> H(T& c) {
    return c.template handle<T>();
}
// The element gets a placer that takes its position from the background, which is why such
// elements can be created with y 0.
void CentrarEn(eng::ScreenTexture& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(fondo);
}
void CentrarEn(eng::ScreenText& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = H(fondo);
}
// The source gets an object of its own and stays silent when the scene loads; it sounds when the
// component holding its handle plays it.
eng::AudioSource& Fuente(eng::Scene& s, const char* nombre, const char* clip) {
    auto& a = s.createObject(nombre).addComponent<eng::AudioSource>();
    a.clip = eng::Engine::current().asset<eng::AudioClip>(clip);
    a.playOnAwake = false;
    return a;
}

// Indexed by LineaEfectoMejora::etiqueta, which must therefore stay within 0 to 3. After the
// engine tree's five pages, lists 0 and 1 hold five labels each and lists 2 and 3 are empty.
struct Etiquetas {
    std::vector<eng::Handle<eng::ScreenText>> por_tipo[4];  // top speed, acceleration, grip, braking
};

// Page p: the fifteen elements its positioner moves, in their groups.
PosicionadorPanelCarrouselMejoraCoche& Pagina(eng::Scene& s, eng::Object& padre, int p, const DatosEscenaMejoras& datos,
                                              LogicaEscenasMejoraCoche& tienda, TextoEscenaMejoras& texto,
                                              Etiquetas& etiquetas) {
    // Elements are created with y 0 and then handed to the page's positioner. The caller passes p
    // from 0 to 4, and the same p selects this page's entries in the arrays of the shop and the
    // text component.
    eng::Engine& e = eng::Engine::current();
    const DisposicionPagina& d = kPagina;
    const std::string n = std::to_string(p);
    eng::Object& pagina = s.createObject("Pagina_" + n, &padre);
    auto& pos = pagina.addComponent<PosicionadorPanelCarrouselMejoraCoche>();  // before the elements' placers
    pos.grupo_panel = p;

    // The page number is added to the name, so the five copies stay distinct: fondo_panel_0 to
    // fondo_panel_4.
    auto tex = [&](const std::string& nombre, gui::FraccionesTextura f, eng::TexturePtr imagen, eng::Object& o) -> eng::ScreenTexture& {
        return gui::CrearTextura(s, nombre + "_" + n, f, std::move(imagen), &o);
    };
    // Texts start empty and light. Those that depend on the language are handed to the text
    // component; the effect values and the check mark are written here.
    auto txt = [&](const std::string& nombre, float x, float fuente, int capa, eng::TextAnchor a, eng::Object& o) -> eng::ScreenText& {
        auto& t = gui::CrearTexto(s, nombre + "_" + n, {x, 0, fuente, capa}, "", a, &o);
        t.color = kColorTexto;
        return t;
    };
    auto& fondo = tex("fondo_panel", d.panel, e.texture(gui::kImagenFondoPanel), pagina);
    fondo.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);
    auto& titulo = txt("guitext_titulo_mejora", d.x_centro, d.fuente_titulo, 6, eng::TextAnchor::MiddleCenter, pagina);
    auto& subtitulo = txt("guitext_descripcion_mejora", d.x_centro, d.fuente_subtitulo, 6, eng::TextAnchor::MiddleCenter, pagina);
    titulo.color = subtitulo.color = kColorEtiquetaBoton;

    // The buy button with its label and the completed plate with its mark have separate parents,
    // so the shop can switch either group as one object. Both plates use the same rectangle from
    // the layout.
    eng::Object& comprar = s.createObject("BotonesComprar_" + n, &pagina);
    auto& boton = tex("boton_comprar", d.comprar, e.texture(gui::kImagenFondoBoton), comprar);
    boton.object().setTag(ConfiguradorColorGUITexturesEscena::kTagBotones);
    auto& texto_boton = txt("guitext_boton_aplicar_mejora", d.x_centro, d.fuente_comprar, 7, eng::TextAnchor::MiddleCenter, comprar);
    texto_boton.color = kColorEtiquetaBoton;

    eng::Object& completada = s.createObject("MejoraCompletada_" + n, &pagina);
    auto& fondo_completada = tex("fondo_mejora_completada", d.comprar, e.texture(gui::kImagenFondoBoton), completada);
    // Unlike the buy button, this plate gets no colour tag; its green is set directly.
    fondo_completada.color = kColorComprado;
    auto& texto_completada = txt("texto_mejora_completada", d.x_centro, d.fuente_comprar * 2.2f, 7, eng::TextAnchor::MiddleCenter,
                                 completada);
    texto_completada.text = "\u2714";  // a check mark: the same in every language

    eng::ScreenTexture* fondos[2] = {};
    eng::ScreenTexture* iconos[2] = {};
    eng::ScreenText* rotulos[2] = {};
    eng::ScreenText* valores[2] = {};
    // Both lines are built even when the second has no effect, because the handle assignments
    // after the loop dereference both entries of each array.
    for (int k = 0; k < 2; ++k) {
        const LineaEfectoMejora& linea = datos.lineas[k];
        eng::Object& grupo = s.createObject("LineaEfecto_" + std::to_string(k) + "_" + n, &pagina);
        const std::string m = std::to_string(k);
        fondos[k] = &tex("fondo_mejora_" + m, d.fila, e.texture(kImagenFondoBarra), grupo);
        // A line without an icon takes the transparent picture, so a null name never reaches the
        // texture lookup.
        iconos[k] = &tex("icono_mejora_" + m, {d.x_icono, 0, d.lado_icono, d.lado_icono, 6},
                         e.texture(linea.icono ? linea.icono : kImagenTransparente), grupo);
        rotulos[k] = &txt("texto_mejora_" + m, d.x_etiqueta, d.fuente_fila, 7, eng::TextAnchor::MiddleLeft, grupo);
        valores[k] = &txt("texto_valor_mejora_" + m, d.x_valor, d.fuente_fila, 7, eng::TextAnchor::MiddleRight, grupo);
        valores[k]->text = linea.valor;
        valores[k]->color = {1.0f, 0.80f, 0.25f, 1};
        CentrarEn(*iconos[k], *fondos[k]);
        CentrarEn(*rotulos[k], *fondos[k]);
        CentrarEn(*valores[k], *fondos[k]);
        // The icon test also protects the label lists: kNinguna has etiqueta 0 by default, so
        // without the test the suspension's empty line would be listed among the top speed labels.
        if (linea.icono) etiquetas.por_tipo[linea.etiqueta].push_back(H(*rotulos[k]));
        else grupo.setActive(false);  // a tree with one effect leaves its second line out
    }
    CentrarEn(texto_boton, boton);
    CentrarEn(texto_completada, fondo_completada);

    // The positioner needs all fifteen handles. An element added to the page needs a place in the
    // positioner as well, or a CentrarEn on one that has it, since its own y is 0.
    pos.fondo_panel = H(fondo);
    pos.fondo_boton_comprar_mejora = H(boton);
    pos.texto_titulo = H(titulo);
    pos.texto_subtitulo = H(subtitulo);
    pos.fondo_mejora_0 = H(*fondos[0]);
    pos.fondo_mejora_1 = H(*fondos[1]);
    pos.icono_mejora_0 = H(*iconos[0]);
    pos.icono_mejora_1 = H(*iconos[1]);
    pos.texto_mejora_0 = H(*rotulos[0]);
    pos.texto_mejora_1 = H(*rotulos[1]);
    pos.texto_valor_mejora_0 = H(*valores[0]);
    pos.texto_valor_mejora_1 = H(*valores[1]);
    pos.texto_boton_comprar_mejora = H(texto_boton);
    pos.fondo_mejora_completada = H(fondo_completada);
    pos.texto_mejora_completada = H(texto_completada);

    // The shop gets the button's texture and, separately, the two group objects. The title,
    // description and button label go to the text component under the same index.
    tienda.array_botones_comprar[p] = H(boton);
    tienda.array_botones[p] = comprar.handle();
    tienda.array_mejoras_completadas[p] = completada.handle();
    texto.guitext_titulo_mejora[p] = H(titulo);
    texto.guitext_descripcion_mejora[p] = H(subtitulo);
    texto.guitext_boton_aplicar_mejora[p] = H(texto_boton);
    return pos;
}

}  // namespace

const std::array<DatosEscenaMejoras, 5>& TablaEscenasMejoras() { return kTabla; }

// Order matters in this builder: the shop and text components must exist before the pages fill
// their arrays, and the pages before the arrows and the label lists that depend on them.
void construirEscenaMejoras(eng::Scene& s, const DatosEscenaMejoras& datos) {
    eng::Engine& e = eng::Engine::current();
    const DisposicionPagina& d = kPagina;
    OpcionesMarcoMenu opciones;
    opciones.boton_volver = "boton_atras";
    opciones.informacion = true;  // the panel carries the not-enough-money message
    opciones.dinero = true;
    opciones.oscurecer = 0.6f;
    // TituloArbol is called on the class, as the frame needs its title before the text component
    // is created.
    opciones.titulo = std::string(TextoEscenaMejoras::TituloArbol(datos.tipo_mejora));
    MarcoMenu marco = construirMarcoMenu(s, opciones);
    eng::Object& gui_escena = *marco.gui_escena;

    // This object has no parent, so hiding the scene's GUI does not deactivate the logic with it.
    eng::Object& objeto_tienda = s.createObject("LogicaEscenasMejoraCoche");
    auto& tienda = objeto_tienda.addComponent<LogicaEscenasMejoraCoche>();
    auto& texto = objeto_tienda.addComponent<TextoEscenaMejoras>();
    tienda.tipo_mejora = texto.tipo_mejora = datos.tipo_mejora;
    tienda.costes_mejoras = datos.costes_mejoras;
    texto.script_logica_escenas_mejoras = H(tienda);
    if (marco.titulo) texto.guitext_titulo = H(*marco.titulo);

    // The back button and the shop hide with the scene's GUI while the panel shows.
    if (marco.boton_volver) {
        marco.boton_volver->object().setParent(&gui_escena);
        tienda.boton_atras = H(*marco.boton_volver);
    }
    if (LogicaPanelInformacion* panel = marco.panel_informacion) {
        // No help here: the information button stays hidden, also after the panel closes.
        if (marco.boton_informacion) marco.boton_informacion->object().setActive(false);
        // The panel receives an empty object in place of its button, so when it switches its
        // information button back on, nothing appears.
        panel->boton_informacion = s.createObject("SinBotonInformacion").handle();
        tienda.panel_informacion = panel->object().handle();
        tienda.script_logica_panel_informacion = H(*panel);
        if (marco.texto_informacion_dinero_insuficiente)
            texto.guitext_informacion_dinero_insuficiente = H(*marco.texto_informacion_dinero_insuficiente);
    }
    if (marco.dinero) tienda.script_hud_dinero = H(*marco.dinero);
    // The two menu sounds are dereferenced without a test, so the frame must supply them; the
    // title, back button, panel and money display are optional here.
    tienda.sonido_boton = H(*marco.sonido_boton);
    tienda.sonido_desplazamiento_botones = H(*marco.sonido_desplazamiento);
    tienda.sonido_comprar_mejora = H(Fuente(s, "SonidoComprarMejora", kSonidoComprarMejora));

    eng::Object& carrusel_obj = s.createObject("Carrousel", &gui_escena);
    auto& carrusel = carrusel_obj.addComponent<GestionCarrouselMejoraCoche>();
    Etiquetas etiquetas;
    std::array<PosicionadorPanelCarrouselMejoraCoche*, 5> paginas{};
    for (int p = 0; p < 5; ++p) {
        paginas[p] = &Pagina(s, carrusel_obj, p, datos, tienda, texto, etiquetas);
        carrusel.array_scripts_posicionadores_panel_menu[p] = H(*paginas[p]);
    }
    // The arrows belong to the carousel and not to a page, so they take page 0's panel as their
    // reference. This needs the loop above to have run.
    eng::ScreenTexture& fondo_pagina = *paginas[0]->fondo_panel.get();
    auto flecha = [&](const char* nombre, float x, const char* imagen) -> eng::ScreenTexture& {
        auto& f = gui::CrearTextura(s, nombre, {x, 0, d.lado_flecha, d.lado_flecha, 8}, e.texture(imagen), &carrusel_obj);
        CentrarEn(f, fondo_pagina);
        return f;
    };
    carrusel.boton_izquierda = H(flecha("boton_izquierda", d.x_flecha_izquierda, kImagenFlechaIzquierda));
    carrusel.boton_derecha = H(flecha("boton_derecha", d.x_flecha_derecha, kImagenFlechaDerecha));
    for (int p = 0; p < 5; ++p) {
        // The five dots are centred under the panel's middle at 0.37, spaced 2.2 * 0.012 = 0.0264
        // apart; the last term turns a centre into a left edge. Dot 0 starts at 0.3112, dot 2 at
        // 0.364 and dot 4 at 0.4168.
        const float x = d.panel.x + d.panel.ancho / 2 + (static_cast<float>(p) - 2) * 2.2f * d.lado_punto - d.lado_punto / 2;
        auto& punto = gui::CrearTextura(s, "indicador_carrousel_" + std::to_string(p), {x, d.y_puntos, d.lado_punto, d.lado_punto, 8},
                                        e.texture(kImagenPunto), &carrusel_obj);
        // All dots start with the same alpha; none is marked as the current page here.
        punto.color.a = GestionCarrouselMejoraCoche::kAlphaIndicador;
        carrusel.array_indicadores_carrousel[p] = H(punto);
    }
    // An invisible picture gives the carousel a rectangle in which to read swipes; it has the
    // panel's left edge and width.
    carrusel.zona_touch_carrousel = H(gui::CrearTextura(s, "zona_touch_carrousel", d.zona, e.texture(kImagenTransparente), &carrusel_obj));

    // The lists are copied, so this has to follow the page loop. A tree leaves empty the lists of
    // the figures it does not improve.
    texto.guitext_velocidad_maxima = etiquetas.por_tipo[0];
    texto.guitext_aceleracion = etiquetas.por_tipo[1];
    texto.guitext_agarre = etiquetas.por_tipo[2];
    texto.guitext_frenos = etiquetas.por_tipo[3];

    // The shop gets the bars of the performance block, which is built under the scene's GUI and so
    // hides along with the pages.
    BloquePrestaciones bloque = construirBloquePrestaciones(s, &gui_escena, d.prestaciones);
    tienda.script_barras_estado_coche = H(*bloque.barras);
}

void registrarEscenasMejoras(eng::Engine& engine) {
    registrarImagenesGaraje(engine);
    registrarSonidosGaraje(engine);
    // Pictures and sounds are registered before the scenes that use them. Each lambda holds a
    // reference to its row of kTabla, not to a loop copy, so it can run long after this function
    // returns.
    for (const DatosEscenaMejoras& datos : kTabla)
        engine.registerScene(datos.escena, [&datos](eng::Scene& s) { construirEscenaMejoras(s, datos); });
}

}  // namespace content
