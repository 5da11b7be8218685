/*
 * Builds the strategy panel's elements under one root object and returns the pointers and handles
 * the scene needs to label and operate them. Positions come from one constexpr table that holds x,
 * sizes and relative layers. The y values there are 0: the root's layout component receives the
 * backgrounds, cards and pictures, and the other elements are tied to one of those backgrounds.
 * The order in which buttons are pushed is their meaning, so the lists here, the name arrays and
 * the layout's lists have to stay in step.
 */
#include "content/frontend/PanelEstrategia.h"

#include <string>

#include "content/cars/TexturasCoche.h"
#include "content/frontend/PiezasMenu.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ElementosEscena.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorPanelMenuEstrategia.h"

namespace content::campeonato {

namespace {

// Placement, fractions of the screen width (x of W, heights of W).
struct DisposicionPanelEstrategia {
    // The five values are x, y, width, height and layer, the layer counted from the panel's base.
    // The strips share the edges 0.10 and 0.90, and the two lower columns meet with a gap between
    // 0.49 and 0.51.
    gui::FraccionesTextura general{0.08f, 0, 0.84f, 0.33f, 0};
    gui::FraccionesTextura titulo_neumaticos{0.10f, 0, 0.60f, 0.03f, 1};
    gui::FraccionesTextura aceptar{0.72f, 0, 0.18f, 0.045f, 2};
    gui::FraccionesTextura base_neumaticos{0.10f, 0, 0.80f, 0.14f, 1};
    // Six cards fill the base strip: the last starts at 0.105 + 5 * 0.1325 = 0.7675 and ends at
    // 0.8925, just inside 0.90. A wider card or step needs the others reduced.
    float tarjeta_x = 0.105f, tarjeta_paso = 0.1325f, tarjeta_ancho = 0.125f, tarjeta_alto = 0.13f;
    float rueda_lado = 0.05f;
    float texto_tarjeta_ancho = 0.115f, texto_tarjeta_alto = 0.07f;
    gui::FraccionesTextura titulo_mapa{0.10f, 0, 0.39f, 0.03f, 1};
    gui::FraccionesTextura titulo_reglajes{0.51f, 0, 0.39f, 0.03f, 1};
    gui::FraccionesTextura fila_mapa{0.10f, 0, 0.39f, 0.075f, 1};
    gui::FraccionesTextura fila_reglajes{0.51f, 0, 0.39f, 0.075f, 1};
    // Three options fit a row 0.39 wide: 0.005 + 2 * 0.13 + 0.12 = 0.385.
    float opcion_margen = 0.005f, opcion_paso = 0.13f, opcion_ancho = 0.12f, opcion_alto = 0.065f;
    float fuente_titulo = 0.011f, fuente_tarjeta = 0.0095f, fuente_aceptar = 0.016f;
};
constexpr DisposicionPanelEstrategia kP{};

// Takes its argument by value, so the constexpr table stays as it is. With the default base of 30,
// the general background is drawn at 30 and the accept button at 32.
gui::FraccionesTextura Capa(gui::FraccionesTextura f, int base) {
    f.capa += base;
    return f;
}

}  // namespace

PanelEstrategia ConstruirPanelEstrategia(eng::Scene& s, int capa) {
    PanelEstrategia p;
    // Created without a parent, so the panel is a scene root and can be switched as a whole
    // through `raiz`.
    eng::Object& raiz = s.createObject("MenuEstrategia");
    p.raiz = &raiz;
    auto& disposicion = raiz.addComponent<PosicionadorPanelMenuEstrategia>();

    auto& general = Textura(s, "fondo_general", Capa(kP.general, capa), gui::kImagenFondoPanel, &raiz,
                            ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);
    auto& t_neum = Textura(s, "fondo_titulo_seleccion_neumaticos", Capa(kP.titulo_neumaticos, capa),
                           gui::kImagenFondoPanel, &raiz, ConfiguradorColorGUITexturesEscena::kTagPanelesSuperiores);
    // No theme tag is passed for this strip or the two option rows; they get a fixed translucent
    // grey instead. The rows copy it from `base` further down, so its colour has to be set first.
    auto& base = Textura(s, "fondo_base_neumaticos", Capa(kP.base_neumaticos, capa), gui::kImagenFondoPanel, &raiz);
    base.color = {0.3f, 0.3f, 0.34f, 0.5f};
    auto& t_mapa = Textura(s, "fondo_titulo_seleccion_mapa_motor", Capa(kP.titulo_mapa, capa), gui::kImagenFondoPanel,
                           &raiz, ConfiguradorColorGUITexturesEscena::kTagPanelesSuperiores);
    auto& t_regl = Textura(s, "fondo_titulo_seleccion_reglajes_transmision", Capa(kP.titulo_reglajes, capa),
                           gui::kImagenFondoPanel, &raiz, ConfiguradorColorGUITexturesEscena::kTagPanelesSuperiores);
    auto& f_mapa = Textura(s, "fondo_botones_mapa_motor", Capa(kP.fila_mapa, capa), gui::kImagenFondoPanel, &raiz);
    auto& f_regl =
        Textura(s, "fondo_botones_reglajes_transmision", Capa(kP.fila_reglajes, capa), gui::kImagenFondoPanel, &raiz);
    f_mapa.color = f_regl.color = base.color;
    // The layout component works on these handles, so a background that is renamed or replaced
    // must be linked again here.
    disposicion.fondo_general = H(general);
    disposicion.fondo_titulo_seleccion_neumaticos = H(t_neum);
    disposicion.fondo_base_neumaticos = H(base);
    disposicion.fondo_titulo_seleccion_mapa_motor = H(t_mapa);
    disposicion.fondo_titulo_seleccion_reglajes_transmision = H(t_regl);
    disposicion.fondo_botones_mapa_motor = H(f_mapa);
    disposicion.fondo_botones_reglajes_transmision = H(f_regl);

    // The position in this list is the compound's index: it also picks the wheel picture, the
    // caption slot and the place in the button lists. Reordering the names alone would put them on
    // the wrong pictures.
    const char* nombres_neumaticos[6] = {"super_blandos", "blandos", "medios", "duros", "lluvia_intermedios",
                                         "lluvia_extrema"};
    for (int i = 0; i < 6; ++i) {
        const std::string n = nombres_neumaticos[i];
        const float x = kP.tarjeta_x + kP.tarjeta_paso * static_cast<float>(i);
        auto& boton = Textura(s, "boton_neumaticos_" + n, {x, 0, kP.tarjeta_ancho, kP.tarjeta_alto, capa + 2},
                              gui::kImagenFondoBoton, &raiz);
        // Centred across the card by x: the first wheel starts at 0.105 + (0.125 - 0.05) / 2 =
        // 0.1425. The layers put the card at +2, the caption's area at +3, the wheel at +4 and the
        // caption at +5, so nothing hides the text.
        auto& rueda = gui::CrearTextura(s, "neumatico_" + n,
                                        {x + (kP.tarjeta_ancho - kP.rueda_lado) * 0.5f, 0, kP.rueda_lado,
                                         kP.rueda_lado, capa + 4},
                                        iconoNeumatico(i), &raiz);
        auto& fondo_texto = Textura(s, "fondo_texto_neumaticos_" + n,
                                    {x + (kP.tarjeta_ancho - kP.texto_tarjeta_ancho) * 0.5f, 0,
                                     kP.texto_tarjeta_ancho, kP.texto_tarjeta_alto, capa + 3},
                                    "", &raiz);
        fondo_texto.color = {0, 0, 0, 0};  // a place for the caption, not a picture
        p.textos_neumaticos[static_cast<std::size_t>(i)] =
            &EtiquetaEn(s, "guitext_boton_neumaticos_" + n, fondo_texto, x + kP.tarjeta_ancho * 0.5f,
                        kP.fuente_tarjeta, capa + 5, &raiz);
        // One entry in each list per pass keeps the three lists parallel: index i is the same card
        // in all of them.
        disposicion.array_neumaticos.push_back(H(rueda));
        disposicion.array_botones_neumaticos.push_back(H(boton));
        disposicion.array_fondos_texto_neumaticos.push_back(H(fondo_texto));
        // The same handles go to the caller, who reads the index as the compound.
        p.botones_neumaticos.push_back(H(boton));
    }

    // Builds one row of three options. The buttons are appended and the captions stored by index,
    // so the vector has to arrive empty for the two to match; `nombres` must hold three entries.
    auto fila = [&](eng::ScreenTexture& fondo, float x0, const char* prefijo, const char* const* nombres,
                    std::vector<eng::Handle<eng::ScreenTexture>>& botones, std::array<eng::ScreenText*, 3>& textos) {
        for (int i = 0; i < 3; ++i) {
            const float x = x0 + kP.opcion_margen + kP.opcion_paso * static_cast<float>(i);
            auto& b = CentrarEn(Textura(s, std::string(prefijo) + nombres[i],
                                        {x, 0, kP.opcion_ancho, kP.opcion_alto, capa + 2}, gui::kImagenFondoBoton,
                                        &raiz),
                                fondo);
            // The caption is tied to the row's background, as the button is, and not to the button
            // itself; its x is the middle of the button.
            textos[static_cast<std::size_t>(i)] =
                &EtiquetaEn(s, std::string("guitext_") + prefijo + nombres[i], fondo, x + kP.opcion_ancho * 0.5f,
                            kP.fuente_tarjeta, capa + 5, &raiz);
            botones.push_back(H(b));
        }
    };
    // "equilibrado" occurs in both lists; the prefix passed to `fila` keeps the object names
    // distinct.
    const char* mapas[3] = {"conservador", "equilibrado", "agresivo"};
    const char* reglajes[3] = {"rectas", "equilibrado", "curvas"};
    fila(f_mapa, kP.fila_mapa.x, "boton_mapa_motor_", mapas, p.botones_mapa_motor, p.textos_mapa_motor);
    fila(f_regl, kP.fila_reglajes.x, "boton_reglajes_transmision_", reglajes, p.botones_reglajes, p.textos_reglajes);

    // The titles start 0.01 inside their strips and are anchored left, so a longer translation
    // grows to the right.
    p.titulo_neumaticos = &EtiquetaEn(s, "guitext_titulo_seleccion_neumaticos_seleccionados", t_neum,
                                      kP.titulo_neumaticos.x + 0.01f, kP.fuente_titulo, capa + 3, &raiz,
                                      eng::TextAnchor::MiddleLeft, kTintaClara);
    p.titulo_mapa_motor = &EtiquetaEn(s, "guitext_titulo_seleccion_mapa_motor", t_mapa, kP.titulo_mapa.x + 0.01f,
                                      kP.fuente_titulo, capa + 3, &raiz, eng::TextAnchor::MiddleLeft, kTintaClara);
    p.titulo_reglajes = &EtiquetaEn(s, "guitext_titulo_seleccion_reglajes_transmision", t_regl,
                                    kP.titulo_reglajes.x + 0.01f, kP.fuente_titulo, capa + 3, &raiz,
                                    eng::TextAnchor::MiddleLeft, kTintaClara);
    // The accept button is tied to the tyre title's strip and shares its line: the strip ends at
    // 0.70, the button runs from 0.72 to 0.90.
    const BotonConEtiqueta aceptar =
        BotonTexto(s, "boton_aceptar", "guitext_boton_aceptar", Capa(kP.aceptar, capa), kP.fuente_aceptar, &raiz, &t_neum);
    aceptar.boton->object().setTag(ConfiguradorColorGUITexturesEscena::kTagBotones);
    p.boton_aceptar = aceptar.boton;
    p.texto_aceptar = aceptar.etiqueta;
    return p;
}

}  // namespace content::campeonato
