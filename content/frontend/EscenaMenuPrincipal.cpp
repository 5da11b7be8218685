// The main menu "MENU_PRINCIPAL": three large panels (championship, quick lap,
// garage), the standings button, a row of seven icons, the maintenance alert,
// the money on the top bar, over the garage backdrop.
#include <algorithm>
#include <string>

#include "content/frontend/EscenasFrontend.h"
#include "content/frontend/ImagenesMenu.h"
#include "content/frontend/MarcoMenu.h"
#include "content/frontend/Persistentes.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/EscenaMenuInicio.h"
#include "frontend/LogicaIconoAlertaMenuPrincipal.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/PosicionadorFondoTextoBoton.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorPanelesMenuPrincipal.h"
#include "state/TextoEscenaMenuPrincipal.h"

namespace content {

namespace {

using H = eng::Handle<eng::ScreenTexture>;

// The layout, sizes in fractions of the width at 16:9; wider screens shrink
// them so that everything fits under the top bar.
struct DisposicionMenuPrincipal {
    // Heights are fractions of the width, just as the widths are: 0.23 of the width is about 0.41
    // of the height at 16:9. A height must be multiplied by the aspect ratio before it is added to
    // a vertical position, because those are fractions of the screen height.
    float ancho_panel = 0.27f, alto_panel = 0.23f, hueco_paneles = 0.03f;
    float lado_boton_panel = 0.15f;
    float alto_texto_panel = 0.042f;
    float ancho_clasificacion = 0.36f, alto_clasificacion = 0.05f;
    float lado_icono = 0.05f, hueco_iconos = 0.022f;
    float fuente_panel = 0.0145f, fuente_clasificacion = 0.014f;
    float margen_inferior = 0.035f;  // of H
    float aspecto_base = 1.8f;       // W/H from which sizes shrink
};
constexpr DisposicionMenuPrincipal kMenu{};

// A null tag leaves the object untagged, as with the panel buttons and the icon row. The panel
// backgrounds and the standings plate pass a tag of ConfiguradorColorGUITexturesEscena, which
// marks them as part of the themed colours.
eng::ScreenTexture& Textura(eng::Scene& s, const std::string& nombre, gui::FraccionesTextura f, const char* imagen,
                            eng::Object* padre, const char* tag = nullptr) {
    auto& t = gui::CrearTextura(s, nombre, f, eng::Engine::current().texture(imagen), padre);
    if (tag) t.object().setTag(tag);
    return t;
}

// The label is created empty and with y 0. It holds a handle to its plate so that it can be placed
// relative to it, and its wording comes through the handles construirMenuPrincipal gives to
// TextoEscenaMenuPrincipal.
eng::ScreenText& Etiqueta(eng::Scene& s, const std::string& nombre, float x, float fuente, int capa,
                          eng::ScreenTexture& fondo, eng::Object* padre) {
    auto& t = gui::CrearTexto(s, nombre, {x, 0, fuente, capa}, "", eng::TextAnchor::MiddleCenter, padre);
    t.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = fondo.handle<eng::ScreenTexture>();
    return t;
}

}  // namespace

void construirMenuPrincipal(eng::Scene& s) {
    eng::Engine& e = eng::Engine::current();
    // The lower limit of 1 keeps the division valid if the height is reported as 0.
    const float a = static_cast<float>(e.screenWidth()) / static_cast<float>(std::max(1, e.screenHeight()));
    // At 16:9 the aspect is 1.78, so k stays 1; at 2.4 it is 0.75 and a panel narrows from 0.27 to
    // 0.2025. Heights are scaled by both k and the aspect, so their share of the screen height
    // stops growing at 1.8: a panel takes at most 0.23 * 1.8 = 0.414 of it.
    const float k = std::min(1.0f, kMenu.aspecto_base / a);  // shrink on wide screens
    const float enH = a;  // a width fraction expressed in fractions of H

    // The options have to be complete before construirMarcoMenu reads them. Its result supplies
    // the parent of every texture and label below, and the click sound.
    OpcionesMarcoMenu o;
    o.boton_volver.clear();
    o.dinero = true;
    o.titulo = "MONOPLAZA";
    MarcoMenu marco = construirMarcoMenu(s, o);
    eng::Object* gui_escena = marco.gui_escena;
    const char* tag_paneles = ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores;

    // One object carries the four scripts. Their handles are filled further down as the elements
    // are created, so a new element has to be bound as well as drawn.
    eng::Object& logica = s.createObject("EscenaMenuInicio");
    auto& menu = logica.addComponent<EscenaMenuInicio>();
    auto& texto = logica.addComponent<TextoEscenaMenuPrincipal>();
    auto& alerta = logica.addComponent<LogicaIconoAlertaMenuPrincipal>();
    auto& posicionador = logica.addComponent<PosicionadorPanelesMenuPrincipal>();
    menu.sonido_boton = marco.sonido_boton->handle<eng::AudioSource>();

    // Vertical places, bottom up, in fractions of H.
    const float y_iconos = kMenu.margen_inferior;
    // At 16:9 an icon is 0.05 * 1.778 = 0.089 of the height, which puts the standings button at
    // 0.035 + 0.089 + 0.03 = 0.154. The bottom margin and the 0.03 gap are fractions of the height
    // already and do not shrink with k.
    const float alto_iconos = kMenu.lado_icono * k * enH;
    const float y_clasificacion = y_iconos + alto_iconos + 0.03f;
    const float alto_clasificacion = kMenu.alto_clasificacion * k * enH;
    const float borde_barra = BordeInferiorBarra(e.screenWidth(), e.screenHeight());
    const float alto_panel = kMenu.alto_panel * k * enH;
    const float libre_inf = y_clasificacion + alto_clasificacion;
    // Centres the panels between the standings button and the bar, but keeps them at least 0.02
    // above the button. At 16:9 the button ends at 0.243, so a bar edge at 0.88 would give 0.561 -
    // 0.204 = 0.357. When room is short the lower limit wins and the panels extend towards the
    // bar.
    const float y_panel = std::max(libre_inf + 0.02f, 0.5f * (libre_inf + borde_barra) - 0.5f * alto_panel);

    // ---- the three panels ----
    struct Panel {
        const char* boton;
        const char* etiqueta;
        const char* imagen;
    };
    // The order matters: the bindings after the loop take index 0 as the championship, 1 as the
    // quick lap and 2 as the garage, and the maintenance alert is placed on the last column.
    const Panel paneles[3] = {{"boton_continuar_mundial", "guitext_boton_continuar_mundial", kImagenPanelCampeonato},
                              {"boton_consigue_vuelta_rapida", "guitext_boton_consigue_vuelta_rapida", kImagenPanelVueltaRapida},
                              {"boton_configuracion_coche", "guitext_boton_configuracion_coche", kImagenPanelGaraje}};
    const float ancho_p = kMenu.ancho_panel * k, hueco = kMenu.hueco_paneles * k;
    // Half of three panels plus one gap to the left of centre: 0.5 - 0.405 - 0.03 = 0.065 with k
    // at 1. The panels then start at 0.065, 0.365 and 0.665 and end at 0.935, leaving equal
    // margins.
    const float x0 = 0.5f - 1.5f * ancho_p - hueco;
    H fondos[3], botones[3], fondos_texto[3];
    eng::ScreenText* etiquetas[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        const float x = x0 + static_cast<float>(i) * (ancho_p + hueco);
        // Only the background receives its vertical position here. The button and the text strip
        // are made with y 0 and go with it to PosicionadorPanelesMenuPrincipal.
        auto& fondo = Textura(s, "fondo_" + n, {x, y_panel, ancho_p, kMenu.alto_panel * k, 2}, gui::kImagenFondoPanel,
                              gui_escena, tag_paneles);
        const float lado = kMenu.lado_boton_panel * k;
        auto& boton = Textura(s, paneles[i].boton, {x + 0.5f * (ancho_p - lado), 0, lado, lado, 3}, paneles[i].imagen,
                              gui_escena);
        auto& fondo_texto = Textura(s, "fondo_texto_" + n, {x + 0.008f * k, 0, ancho_p - 0.016f * k,
                                                            kMenu.alto_texto_panel * k, 3},
                                    kImagenFondoOscuro, gui_escena);
        etiquetas[i] = &Etiqueta(s, paneles[i].etiqueta, x + 0.5f * ancho_p, kMenu.fuente_panel * k, 4, fondo_texto,
                                 gui_escena);
        fondos[i] = fondo.handle<eng::ScreenTexture>();
        botones[i] = boton.handle<eng::ScreenTexture>();
        fondos_texto[i] = fondo_texto.handle<eng::ScreenTexture>();
    }
    posicionador.fondo_0 = fondos[0];
    posicionador.boton_0 = botones[0];
    posicionador.fondo_texto_0 = fondos_texto[0];
    posicionador.fondo_1 = fondos[1];
    posicionador.boton_1 = botones[1];
    posicionador.fondo_texto_1 = fondos_texto[1];
    posicionador.fondo_2 = fondos[2];
    posicionador.boton_2 = botones[2];
    posicionador.fondo_texto_2 = fondos_texto[2];
    menu.boton_continuar_mundial = botones[0];
    menu.boton_consigue_vuelta_rapida = botones[1];
    menu.boton_configuracion_coche = botones[2];
    texto.guitext_boton_continuar_mundial = etiquetas[0]->handle<eng::ScreenText>();
    texto.guitext_boton_consigue_vuelta_rapida = etiquetas[1]->handle<eng::ScreenText>();
    texto.guitext_boton_configuracion_coche = etiquetas[2]->handle<eng::ScreenText>();

    // The alert sits on the garage panel's top right corner, hidden until its check.
    const float lado_alerta = 0.04f * k;
    // With k at 1 the panel's right edge is 0.935, so the icon runs from 0.903 to 0.943: a fifth
    // of its width hangs outside, and two fifths of its height stand above the panel. Layer 6 is
    // higher than the panel's own 2 to 4.
    auto& icono = Textura(s, "icono_atencion_mantenimiento",
                          {x0 + 3 * ancho_p + 2 * hueco - 0.8f * lado_alerta,
                           y_panel + alto_panel - 0.6f * lado_alerta * enH, lado_alerta, lado_alerta, 6},
                          kImagenIconoAtencion, gui_escena);
    icono.object().setActive(false);
    alerta.icono_atencion_mantenimiento = icono.handle<eng::ScreenTexture>();

    // ---- the standings button ----
    const float ancho_c = kMenu.ancho_clasificacion * k, alto_c = kMenu.alto_clasificacion * k;
    const float xc = 0.5f - 0.5f * ancho_c;
    auto& clasificacion = Textura(s, "boton_clasificacion_mundial", {xc, y_clasificacion, ancho_c, alto_c, 2},
                                  gui::kImagenFondoBoton, gui_escena, ConfiguradorColorGUITexturesEscena::kTagBotones);
    Textura(s, "icono_clasificacion_mundial", {xc + 0.006f * k, y_clasificacion + 0.1f * alto_c * enH, alto_c * 0.8f,
                                                alto_c * 0.8f, 4},
            kImagenIconoClasificacion, gui_escena);
    // The strip leaves a square as wide as the button is high for the icon: with k at 1 it runs
    // from 0.37 to 0.672 inside a button from 0.32 to 0.68. The label is centred at 0.525, the
    // middle of the part to the right of that square.
    auto& fondo_c = Textura(s, "fondo_texto_clasificacion_mundial",
                            {xc + alto_c, 0, ancho_c - alto_c - 0.008f * k, alto_c, 3}, kImagenFondoOscuro, gui_escena);
    auto& etiqueta_c = gui::CrearTexto(s, "guitext_boton_clasificacion_mundial",
                                       {xc + 0.5f * (ancho_c + alto_c), 0, kMenu.fuente_clasificacion * k, 4}, "",
                                       eng::TextAnchor::MiddleCenter, gui_escena);
    auto& pft = fondo_c.object().addComponent<PosicionadorFondoTextoBoton>();
    pft.boton = clasificacion.handle<eng::ScreenTexture>();
    pft.texto = etiqueta_c.handle<eng::ScreenText>();
    menu.boton_clasificacion_mundial = clasificacion.handle<eng::ScreenTexture>();
    texto.guitext_boton_clasificacion_mundial = etiqueta_c.handle<eng::ScreenText>();

    // ---- the icon row ----
    struct Icono {
        const char* nombre;
        const char* imagen;
        // A pointer to member lets the loop store each handle in its own field of the menu script,
        // so adding an icon means a new table row and the new count of 7 in the array, the
        // centring and the loop.
        H EscenaMenuInicio::*campo;
    };
    const Icono iconos[7] = {
        {"boton_configuracion_parrilla", kImagenIconoParrilla, &EscenaMenuInicio::boton_configuracion_parrilla},
        {"boton_logros", kImagenIconoLogros, &EscenaMenuInicio::boton_logros},
        {"boton_trofeos", kImagenIconoTrofeos, &EscenaMenuInicio::boton_trofeos},
        {"boton_nombre", kImagenIconoNombre, &EscenaMenuInicio::boton_nombre},
        {"boton_seleccion_idioma", kImagenIconoIdioma, &EscenaMenuInicio::boton_seleccion_idioma},
        {"boton_more_games", kImagenIconoMasJuegos, &EscenaMenuInicio::boton_more_games},
        {"boton_salir", kImagenIconoSalir, &EscenaMenuInicio::boton_salir},
    };
    const float lado_i = kMenu.lado_icono * k, paso = lado_i + kMenu.hueco_iconos * k;
    // There is one gap fewer than there are icons, hence the subtraction: 7 * 0.072 - 0.022 =
    // 0.482, so the row starts at 0.259 with k at 1. The exit's extra 0.011 is not part of this
    // centring.
    const float xi = 0.5f - 0.5f * (7 * paso - kMenu.hueco_iconos * k);
    for (int i = 0; i < 7; ++i) {
        // The exit stands a little apart at the end of the row.
        const float x = xi + static_cast<float>(i) * paso + (i == 6 ? 0.5f * kMenu.hueco_iconos * k : 0.0f);
        auto& t = Textura(s, iconos[i].nombre, {x, y_iconos, lado_i, lado_i, 2}, iconos[i].imagen, gui_escena);
        menu.*(iconos[i].campo) = t.handle<eng::ScreenTexture>();
    }

    construirPersistentes(s);
}

}  // namespace content
