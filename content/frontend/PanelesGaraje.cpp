/*
 * Builds the garage's two panels, maintenance and car settings, as children of the scene's GUI,
 * and leaves both inactive. Each panel object carries a layout component, which gets the
 * backgrounds and row texts, and a manager, which gets the bars, buttons and values; the settings
 * panel repeats that pair for each of its four groups and adds a read-out they share. On the way,
 * the labels are handed to the text filler and the panels and managers to the scene logic. Rows
 * are matched by index alone, so the order of creation matters throughout.
 */
#include "content/frontend/PanelesGaraje.h"

#include <string>
#include <vector>

#include "content/frontend/ImagenesGaraje.h"
#include "content/frontend/ImagenesMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/GestionPanelAjustesCoche.h"
#include "frontend/GestionPanelMantenimiento.h"
#include "frontend/LogicaEscenaDesarrolloCoche.h"
#include "frontend/ModificadorPrestacionesAjustesCoche.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ElementosEscena.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"
#include "gui/PosicionadorPanelAjustesCoche.h"
#include "state/TextoEscenaConfiguracionMonoplaza.h"

namespace content {

namespace {

using Tipo = TipoPanelConfiguracionCoche;

// Layouts, in fractions of the screen (sizes of the width); y values are set by
// the panels' layouts except where marked.
struct DisposicionMantenimiento {
    gui::FraccionesTextura panel{0.12f, 0, 0.60f, 0.28f, 20};  // clear of the close button at the right
    gui::FraccionesTextura titulo{0.12f, 0, 0.26f, 0.032f, 21};
    float lado_icono = 0.034f, x_icono = 0.678f;
    // Across a row: the bar runs from 0.14 to 0.39, the repair button from 0.405 to 0.49, and the
    // video button starts at 0.535, so the three never overlap.
    float x_fila = 0.14f, ancho_barra = 0.25f, alto_barra = 0.014f, fuente_fila = 0.0125f;
    float x_reparar = 0.405f, ancho_reparar = 0.085f, alto_reparar = 0.03f;
    gui::FraccionesTextura ver_video{0.535f, 0, 0.17f, 0.05f, 22};
    float x_informacion = 0.61f, fuente_informacion = 0.0095f;
};
// The groups stand in two columns: 0.02 to 0.385 and 0.39 to 0.755, inside a backdrop that ends at
// 0.76. The read-out takes the rest, from 0.775 to 0.985, so widening a group means moving
// everything to its right.
struct DisposicionAjustes {
    gui::FraccionesTextura fondo{0.015f, 0, 0.745f, 0.335f, 20};  // clear of the top bar on a 20:9 screen
    float x_columna[2] = {0.02f, 0.39f};
    float ancho_panel = 0.365f, alto_panel = 0.13f;
    float ancho_titulo = 0.2f, alto_titulo = 0.019f, fuente_titulo = 0.0105f;
    float lado_icono = 0.02f;
    float ancho_barra = 0.23f, alto_barra = 0.007f, fuente_fila = 0.0088f;
    float lado_boton = 0.017f;
    // The read-out, right of the groups: one strip per figure, y of H.
    float x_lectura = 0.775f, ancho_lectura = 0.21f, alto_lectura = 0.036f;
    // Top down in steps of 0.09, in the order of `figuras` in Ajustes. These are real heights: no
    // layout component is given the strips.
    float y_lectura[4] = {0.64f, 0.55f, 0.46f, 0.37f};
    float fuente_lectura = 0.0125f;
};
constexpr DisposicionMantenimiento kMantenimiento{};
constexpr DisposicionAjustes kAjustes{};
constexpr eng::Color kColorTexto{0.93f, 0.93f, 0.95f, 1};
constexpr eng::Color kColorEtiquetaBoton{0.07f, 0.07f, 0.09f, 1};

template <class T>
eng::Handle<T> H(T& c) {
    // The `template` keyword is required because the type of `c` depends on T.
    return c.template handle<T>();
}
// Ties an element to a background through a component on its own object. Bars, buttons and
// captions tied this way are created with y 0 and are not in the layout's row lists, so without
// this link nothing here would relate them to their row.
void CentrarEn(eng::ScreenTexture& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(fondo);
}
void CentrarEn(eng::ScreenText& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = H(fondo);
}
// The image is looked up by name in the current engine, so one must exist while the panels are
// built.
eng::ScreenTexture& Textura(eng::Scene& s, eng::Object& padre, const std::string& nombre, gui::FraccionesTextura f,
                            const char* imagen) {
    return gui::CrearTextura(s, nombre, f, eng::Engine::current().texture(imagen), &padre);
}
// Text starts in the light colour meant for dark strips; callers that write on a light button or
// panel replace it afterwards.
eng::ScreenText& Texto(eng::Scene& s, eng::Object& padre, const std::string& nombre, float x, float fuente, int capa,
                       eng::TextAnchor ancla, std::string valor = {}) {
    auto& t = gui::CrearTexto(s, nombre, {x, 0, fuente, capa}, std::move(valor), ancla, &padre);
    t.color = kColorTexto;
    return t;
}

// ---- maintenance ------------------------------------------------------------------

PanelesGaraje Mantenimiento(eng::Scene& s, eng::Object& gui_escena, TextoEscenaConfiguracionMonoplaza& t,
                            LogicaEscenaDesarrolloCoche& l, eng::Handle<eng::AudioSource> comprar,
                            HUDDineroBarraSuperior* dinero) {
    const DisposicionMantenimiento& d = kMantenimiento;
    PanelesGaraje p;
    eng::Object& panel = s.createObject("panel_mantenimiento", &gui_escena);
    auto& pos = panel.addComponent<PosicionadorPanelAjustesCoche>();
    pos.tipo_panel_configuracion = Tipo::mantenimiento;
    auto& gestion = panel.addComponent<GestionPanelMantenimiento>();
    p.mantenimiento = &gestion;

    auto& fondo = Textura(s, panel, "fondo_panel", d.panel, gui::kImagenFondoPanel);
    fondo.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);
    auto& titulo = Textura(s, panel, "fondo_titulo", d.titulo, kImagenFondoOscuro);
    auto& icono = Textura(s, panel, "icono_panel", {d.x_icono, 0, d.lado_icono, d.lado_icono, 22}, kImagenIconoLlave);
    auto& video = Textura(s, panel, "boton_ver_video", d.ver_video, gui::kImagenFondoBoton);
    video.object().setTag(ConfiguradorColorGUITexturesEscena::kTagBotones);
    auto& info = Texto(s, panel, "guitext_informacion_panel_mantenimiento", d.x_informacion, d.fuente_informacion, 22,
                       eng::TextAnchor::MiddleCenter);
    info.color = kColorEtiquetaBoton;
    // The same picture is linked twice: a settings group has a shared backdrop behind its own
    // background, while here one element plays both parts.
    pos.fondo_generico_configuracion_coche = H(fondo);  // the maintenance panel stands on its own
    pos.fondo_panel = H(fondo);
    pos.fondo_titulo = H(titulo);
    pos.icono_panel = H(icono);
    pos.boton_mantenimiento = H(video);
    pos.texto_informacion_panel = H(info);

    auto& texto_titulo = Texto(s, panel, "guitext_titulo_panel_mantenimiento", d.titulo.x + 0.012f, 0.0135f, 23,
                               eng::TextAnchor::MiddleLeft);
    CentrarEn(texto_titulo, titulo);
    auto& icono_video = Textura(s, panel, "icono_ver_video", {d.ver_video.x + 0.008f, 0, 0.03f, 0.03f, 23},
                                kImagenIconoVideo);
    CentrarEn(icono_video, video);
    auto& texto_video = Texto(s, panel, "guitext_ver_video_mantenimiento", d.ver_video.x + 0.045f, 0.0092f, 23,
                              eng::TextAnchor::MiddleLeft);
    texto_video.color = kColorEtiquetaBoton;
    CentrarEn(texto_video, video);
    p.boton_ver_video = &video;

    // Rows top down: engine, suspension, brakes, body, oil; the layout stacks bottom first.
    const char* partes[5] = {"motor", "suspension", "frenos", "carroceria", "aceite"};
    eng::Handle<eng::ScreenText>* etiquetas[5] = {&t.guitext_info_estado_motor, &t.guitext_info_estado_suspension,
                                                  &t.guitext_info_estado_frenos, &t.guitext_info_estado_carroceria,
                                                  &t.guitext_info_estado_aceite};
    std::vector<eng::ScreenTexture*> fondos;
    std::vector<eng::ScreenText*> valores, rotulos;
    for (int i = 0; i < 5; ++i) {
        const std::string n = partes[i];
        auto& fondo_barra = Textura(s, panel, "fondo_barra_" + n, {d.x_fila, 0, d.ancho_barra, d.alto_barra, 21},
                                    kImagenFondoBarra);
        auto& barra = Textura(s, panel, "barra_" + n, {d.x_fila, 0, d.ancho_barra, d.alto_barra, 22}, kImagenBarraEstado);
        CentrarEn(barra, fondo_barra);
        auto& reparar = Textura(s, panel, "boton_reparar_" + n,
                                {d.x_reparar, 0, d.ancho_reparar, d.alto_reparar, 22}, gui::kImagenFondoBoton);
        reparar.object().setTag(ConfiguradorColorGUITexturesEscena::kTagBotones);
        CentrarEn(reparar, fondo_barra);
        // The x is the middle of the repair button, 0.405 + 0.0425 = 0.4475, to go with the
        // centred anchor.
        auto& precio = Texto(s, panel, "precio_reparar_" + n, d.x_reparar + d.ancho_reparar / 2, 0.011f, 23,
                             eng::TextAnchor::MiddleCenter, "$1,000");
        precio.color = kColorEtiquetaBoton;
        CentrarEn(precio, fondo_barra);
        // The value ends at the bar's right edge and the label starts at its left edge, so the two
        // share the row. Neither is tied to the bar's background: the layout places them through
        // its own lists.
        auto& valor = Texto(s, panel, "valor_estado_" + n, d.x_fila + d.ancho_barra, d.fuente_fila, 23,
                            eng::TextAnchor::MiddleRight);
        auto& rotulo = Texto(s, panel, "guitext_info_estado_" + n, d.x_fila, d.fuente_fila, 23, eng::TextAnchor::MiddleLeft);
        rotulo.color = valor.color = kColorEtiquetaBoton;  // dark on the light panel
        *etiquetas[i] = H(rotulo);
        // The manager's lists run top down: index 0 is the engine and 4 the oil.
        gestion.array_barras_ajustes.push_back(H(barra));
        gestion.array_botones_reparar.push_back(H(reparar));
        gestion.array_valores_texto.push_back(H(valor));
        fondos.push_back(&fondo_barra);
        valores.push_back(&valor);
        rotulos.push_back(&rotulo);
    }
    // The layout gets the same rows in reverse, so its index 0 is the oil. An index must therefore
    // not be carried from the manager's lists to the layout's: row i of one is row 4 - i of the
    // other.
    for (int i = 4; i >= 0; --i) {
        pos.array_fondos_barras.push_back(H(*fondos[i]));
        pos.array_textos_valor.push_back(H(*valores[i]));
        pos.array_textos_info.push_back(H(*rotulos[i]));
    }
    // One background stands for all five, which were created with the same width and height.
    gestion.fondo_barra = H(*fondos[0]);
    gestion.script_logica_escena_desarrollo_coche = H(l);
    // Copied now, so the scene logic must already have its button sound when the panels are built.
    gestion.sonido_boton = l.sonido_boton;
    gestion.sonido_comprar_mejora = comprar;
    // The money display is optional; without one the handle is left as the component made it.
    if (dinero) gestion.script_hud_dinero = H(*dinero);

    t.guitext_titulo_panel_mantenimiento = H(texto_titulo);
    t.guitext_informacion_panel_mantenimiento = H(info);
    t.guitext_ver_video_mantenimiento = H(texto_video);
    l.panel_mantenimiento = panel.handle();
    l.script_gestionador_mantenimiento = H(gestion);
    // Hidden last, once everything is linked. The scene logic holds the handle by now and can show
    // the panel.
    panel.setActive(false);
    return p;
}

// ---- settings ---------------------------------------------------------------------

struct Grupo {
    Tipo tipo;
    const char* nombre;
    int columna;
    int filas;
    const char* icono;
};

// Builds one group and returns its manager. `rotulos` is shared by all groups and only appended
// to, while `titulo` is set to the group's title; the caller distributes both to the text filler
// once the groups are complete.
GestionPanelAjustesCoche& GrupoAjustes(eng::Scene& s, eng::Object& padre, eng::ScreenTexture& fondo_generico,
                                       const Grupo& g, std::vector<eng::ScreenText*>& rotulos, eng::ScreenText*& titulo) {
    const DisposicionAjustes& d = kAjustes;
    const float px = d.x_columna[g.columna];
    eng::Object& panel = s.createObject(std::string("panel_") + g.nombre, &padre);
    auto& pos = panel.addComponent<PosicionadorPanelAjustesCoche>();
    pos.tipo_panel_configuracion = g.tipo;
    auto& gestion = panel.addComponent<GestionPanelAjustesCoche>();
    gestion.tipo_panel_configuracion = g.tipo;

    auto& fondo = Textura(s, panel, "fondo_panel", {px, 0, d.ancho_panel, d.alto_panel, 21}, kImagenFondoOscuro);
    auto& fondo_titulo = Textura(s, panel, "fondo_titulo", {px, 0, d.ancho_titulo, d.alto_titulo, 21}, kImagenFondoOscuro);
    auto& icono = Textura(s, panel, "icono_panel", {px + d.ancho_panel - d.lado_icono - 0.006f, 0, d.lado_icono, d.lado_icono, 22},
                          g.icono);
    // All four groups point to the same backdrop, while the background below is the group's own.
    pos.fondo_generico_configuracion_coche = H(fondo_generico);
    pos.fondo_panel = H(fondo);
    pos.fondo_titulo = H(fondo_titulo);
    pos.icono_panel = H(icono);
    auto& texto_titulo = Texto(s, panel, std::string("guitext_titulo_panel_") + g.nombre, px + 0.008f, d.fuente_titulo, 23,
                               eng::TextAnchor::MiddleLeft);
    CentrarEn(texto_titulo, fondo_titulo);
    titulo = &texto_titulo;

    const float x_barra = px + 0.008f;
    // For the left column the bar runs from 0.028 to 0.258, the minus button starts at 0.288 and
    // the plus button at 0.317; the latter ends at 0.334, inside the group's 0.385.
    const float x_menos = x_barra + d.ancho_barra + 0.03f, x_mas = x_menos + d.lado_boton + 0.012f;
    std::vector<eng::ScreenTexture*> fondos;
    std::vector<eng::ScreenText*> valores;
    for (int i = 0; i < g.filas; ++i) {
        // The group's name and the row number make the object name, for example "frenos_2", so
        // names differ between groups as well as between rows.
        const std::string n = std::string(g.nombre) + "_" + std::to_string(i);
        auto& fondo_barra = Textura(s, panel, "fondo_barra_" + n, {x_barra, 0, d.ancho_barra, d.alto_barra, 22}, kImagenFondoBarra);
        auto& barra = Textura(s, panel, "barra_" + n, {x_barra, 0, d.ancho_barra, d.alto_barra, 23}, kImagenBarra);
        CentrarEn(barra, fondo_barra);
        auto& menos = Textura(s, panel, "boton_disminuir_" + n, {x_menos, 0, d.lado_boton, d.lado_boton, 23}, kImagenBotonMenos);
        auto& mas = Textura(s, panel, "boton_aumentar_" + n, {x_mas, 0, d.lado_boton, d.lado_boton, 23}, kImagenBotonMas);
        CentrarEn(menos, fondo_barra);
        CentrarEn(mas, fondo_barra);
        auto& valor = Texto(s, panel, "valor_" + n, x_barra + d.ancho_barra, d.fuente_fila, 24, eng::TextAnchor::MiddleRight);
        auto& rotulo = Texto(s, panel, "rotulo_" + n, x_barra, d.fuente_fila, 24, eng::TextAnchor::MiddleLeft);
        gestion.array_barras_ajustes.push_back(H(barra));
        // The three bar and button lists and the values grow together; index i is the same setting
        // in each of them.
        gestion.array_botones_aumentar_barras_ajustes.push_back(H(mas));
        gestion.array_botones_disminuir_barras_ajustes.push_back(H(menos));
        gestion.array_valores_texto.push_back(H(valor));
        fondos.push_back(&fondo_barra);
        valores.push_back(&valor);
        rotulos.push_back(&rotulo);
    }
    for (int i = g.filas - 1; i >= 0; --i) {
        pos.array_fondos_barras.push_back(H(*fondos[i]));
        pos.array_textos_valor.push_back(H(*valores[i]));
        // The layout takes the bottom row first here too. `fondos` and `valores` belong to this
        // group, but `rotulos` also holds the earlier groups' labels, so its index counts from the
        // end: in the second group, with 12 labels and 6 rows, row 5 is label 12 - 6 + 5 = 11.
        pos.array_textos_info.push_back(H(*rotulos[rotulos.size() - g.filas + i]));
    }
    gestion.fondo_barra = H(*fondos[0]);
    return gestion;
}

void Ajustes(eng::Scene& s, eng::Object& gui_escena, TextoEscenaConfiguracionMonoplaza& t, LogicaEscenaDesarrolloCoche& l) {
    const DisposicionAjustes& d = kAjustes;
    eng::Object& panel = s.createObject("panel_configuracion_coche", &gui_escena);
    auto& fondo = Textura(s, panel, "fondo_generico_configuracion_coche", d.fondo, gui::kImagenFondoPanel);
    fondo.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);

    // The read-out first, so that the groups can refer to it.
    eng::Object& lectura_obj = s.createObject("ModificadorPrestacionesAjustesCoche", &panel);
    // One read-out serves all the groups; it is a child of the settings panel, and the loop below
    // gives each manager its handle.
    auto& lectura = lectura_obj.addComponent<ModificadorPrestacionesAjustesCoche>();
    const char* figuras[4] = {"frenos", "agarre_curva", "aceleracion", "vel_maxima"};
    // Addresses in the order of `figuras`, so that entry k receives the label of figure k. The
    // read-out's own number array uses the same k, which fixes the order of the figures.
    eng::Handle<eng::ScreenText>* rotulos_lectura[4] = {&t.guitext_frenos, &t.guitext_agarre_curva, &t.guitext_aceleracion,
                                                        &t.guitext_vel_maxima};
    for (int k = 0; k < 4; ++k) {
        const std::string n = figuras[k];
        auto& franja = Textura(s, lectura_obj, "fondo_" + n, {d.x_lectura, d.y_lectura[k], d.ancho_lectura, d.alto_lectura, 21},
                               kImagenFondoOscuro);
        auto& r = Texto(s, lectura_obj, "guitext_" + n, d.x_lectura + 0.01f, d.fuente_lectura, 22, eng::TextAnchor::MiddleLeft);
        auto& v = Texto(s, lectura_obj, "modificador_" + n, d.x_lectura + d.ancho_lectura - 0.01f, d.fuente_lectura, 22,
                        eng::TextAnchor::MiddleRight);
        CentrarEn(r, franja);
        CentrarEn(v, franja);
        *rotulos_lectura[k] = H(r);
        lectura.array_guitex_hud_numerico_modificador_prestaciones_coche[k] = H(v);
    }
    lectura.color_texto_positivo = {0.35f, 0.95f, 0.40f, 1};
    lectura.color_texto_negativo = {1.0f, 0.35f, 0.30f, 1};

    // The order of this table and its row counts are relied on below: titles and managers are
    // picked by position, and the labels by running number. The 6, 6, 3 and 4 rows give 19 labels.
    const Grupo grupos[4] = {{Tipo::reglajes_marchas, "caja_cambios", 0, 6, kImagenesIconoArbol[1]},
                             {Tipo::ajustes_suspension, "suspension", 1, 6, kImagenesIconoArbol[3]},
                             {Tipo::ajustes_frenos, "frenos", 0, 3, kImagenIconoFrenada},
                             {Tipo::ajustes_aerodinamica, "aerodinamica", 1, 4, kImagenesIconoArbol[4]}};
    std::vector<eng::ScreenText*> rotulos;
    eng::ScreenText* titulos[4] = {};
    GestionPanelAjustesCoche* gestores[4] = {};
    for (int k = 0; k < 4; ++k) {
        gestores[k] = &GrupoAjustes(s, panel, fondo, grupos[k], rotulos, titulos[k]);
        gestores[k]->script_modificador_prestaciones_ajustes_coche = H(lectura);
    }
    // The title indices follow the groups' order in the table.
    t.guitext_titulo_panel_caja_cambios = H(*titulos[0]);
    t.guitext_titulo_panel_suspension = H(*titulos[1]);
    t.guitext_titulo_panel_frenos = H(*titulos[2]);
    t.guitext_titulo_panel_aerodinamica = H(*titulos[3]);
    // Labels 0-5 are the gears, 6-11 the suspension, 12-14 the brakes and 15-18 the aerodynamics.
    // Adding a row to a group shifts the numbers of all later groups, and nothing but these lines
    // would have to notice; the last index must stay below the total.
    for (int i = 0; i < 6; ++i) t.guitext_info_cambio_de_marcha.push_back(H(*rotulos[i]));
    t.guitext_info_altura_suspension_delantera = H(*rotulos[6]);
    t.guitext_info_altura_suspension_trasera = H(*rotulos[7]);
    t.guitext_info_dureza_suspension_delantera = H(*rotulos[8]);
    t.guitext_info_dureza_suspension_trasera = H(*rotulos[9]);
    t.guitext_info_angulo_caida_suspension_delantera = H(*rotulos[10]);
    t.guitext_info_angulo_caida_suspension_trasera = H(*rotulos[11]);
    t.guitext_info_presion_frenos_delanteros = H(*rotulos[12]);
    t.guitext_info_presion_frenos_traseros = H(*rotulos[13]);
    t.guitext_info_presion_general_frenos = H(*rotulos[14]);
    t.guitext_info_ajuste_aleron_delantero = H(*rotulos[15]);
    t.guitext_info_ajuste_aleron_trasero = H(*rotulos[16]);
    t.guitext_info_altura_aleron_delantero = H(*rotulos[17]);
    t.guitext_info_altura_aleron_trasero = H(*rotulos[18]);

    l.panel_configuracion_coche = panel.handle();
    // As with the titles, the position in `grupos` decides which manager goes to which field.
    l.script_gestionador_ajustes_reglajes_marchas = H(*gestores[0]);
    l.script_gestionador_ajustes_suspension = H(*gestores[1]);
    l.script_gestionador_ajustes_frenos = H(*gestores[2]);
    l.script_gestionador_ajustes_aerodinamica = H(*gestores[3]);
    l.script_modificador_ajustes = H(lectura);
    panel.setActive(false);
}

}  // namespace

// Expects the scene logic's button sound to be set beforehand. The returned struct is filled by
// the maintenance half alone: its manager and its video button, the two things a video offer for
// this panel has to be linked to. The settings half reports only through `t` and `l`.
PanelesGaraje construirPanelesGaraje(eng::Scene& s, eng::Object& gui_escena, TextoEscenaConfiguracionMonoplaza& t,
                                     LogicaEscenaDesarrolloCoche& l, eng::Handle<eng::AudioSource> sonido_comprar,
                                     HUDDineroBarraSuperior* dinero) {
    PanelesGaraje p = Mantenimiento(s, gui_escena, t, l, std::move(sonido_comprar), dinero);
    Ajustes(s, gui_escena, t, l);
    return p;
}

}  // namespace content
