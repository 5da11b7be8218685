/*
 * Builds three option scenes from the same pieces: horizontal panels and pairs of toggle buttons.
 * Each builder makes the menu frame, adds layout, text and logic components to one object, creates
 * the panels and then the toggles that follow them. Afterwards it shares out the handles: buttons
 * and marks to the logic, labels to the text component. The race scene fills its three panels with
 * toggles, while the other two have one pair in the centre, an icon above and the continue button
 * below. Which option is active is not decided here; the marks are only connected.
 */
#include "content/frontend/EscenasOpciones.h"

#include <string>

#include "content/frontend/ImagenesFrontend.h"
#include "content/frontend/PiezasMenu.h"
#include "engine/core/Engine.h"
#include "frontend/LogicaEscenaOpcionesCarrera.h"
#include "frontend/LogicaEscenaOpcionesEntrenamiento.h"
#include "frontend/LogicaEscenaOpcionesPosicionadoPlayer.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorMenuEscenaPrecarga.h"
#include "state/TextoEscenaOpcionesCarrera.h"
#include "state/TextoEscenaOpcionesEntrenamiento.h"
#include "state/TextoEscenaOpcionesPosicionadoPlayer.h"

namespace content::campeonato {

namespace {

// Placement of the option screens, in fractions of the screen (heights of W).
struct DisposicionOpciones {
    // The panel spans 0.12 to 0.88, so it is centred on the screen at 0.5.
    float panel_x = 0.12f, panel_ancho = 0.76f, panel_alto = 0.085f;
    // Left edges of the two toggles, indexed by lado. With a width of 0.355 they cover 0.135 to
    // 0.49 and 0.51 to 0.865, mirrored about the middle of the screen. A new width needs new
    // values here.
    float boton_x[2] = {0.135f, 0.51f};
    float boton_ancho = 0.355f, boton_alto = 0.06f;
    // The margin is measured to the mark's left edge, so 0.04 - 0.03 = 0.01 remains free on its
    // right.
    float marca_lado = 0.03f, marca_margen = 0.04f;  // the mark sits this far in from the toggle's right edge
    float fuente = 0.0155f;
};
constexpr DisposicionOpciones kD{};

// Groups the three elements of a toggle while a builder connects them. The scene creates and keeps
// the elements; this struct holds plain pointers and no on or off state.
struct Conmutador {
    eng::ScreenTexture* boton;
    eng::ScreenText* etiqueta;
    eng::ScreenTexture* marca;
};

// The three panels, laid out around the centre.
struct Paneles {
    eng::ScreenTexture* centro;
    eng::ScreenTexture* arriba;
    eng::ScreenTexture* abajo;
};

// The panels are created at the same place, with y 0, and the layout component moves them apart.
// It must therefore get all three handles, even in scenes that put no toggles on some of the
// panels.
Paneles CrearPaneles(eng::Scene& s, PosicionadorMenuEscenaPrecarga& disposicion, eng::Object* g) {
    const char* tag = ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores;
    auto panel = [&](const char* nombre) {
        return &Textura(s, nombre, {kD.panel_x, 0, kD.panel_ancho, kD.panel_alto, 2}, gui::kImagenFondoPanel, g, tag);
    };
    // Number 0 is the centre panel, not the top one: 1 lies above it and 2 below. Braced
    // initialisers run from left to right, so the panels are also created in that order.
    Paneles p{panel("fondo_generico_0"), panel("fondo_generico_1"), panel("fondo_generico_2")};
    disposicion.fondo_generico_0 = H(*p.centro);
    disposicion.fondo_generico_1 = H(*p.arriba);
    disposicion.fondo_generico_2 = H(*p.abajo);
    return p;
}

// lado picks the left (0) or right (1) place and indexes boton_x directly, so no other value is
// valid. The three names must be unique within the scene's calls, since they are used as given.
Conmutador CrearConmutador(eng::Scene& s, eng::Object* g, eng::ScreenTexture& panel, int lado,
                           const std::string& boton, const std::string& etiqueta, const std::string& marca) {
    const float x = kD.boton_x[lado];
    auto& b = CentrarEn(Textura(s, boton, {x, 0, kD.boton_ancho, kD.boton_alto, 3}, gui::kImagenFondoBoton, g,
                                ConfiguradorColorGUITexturesEscena::kTagBotones),
                        panel);
    // The label is centred in the part of the button left of the mark, not on the whole button.
    // For the left toggle that part runs from 0.135 to 0.45, so x is 0.135 + 0.315 / 2 = 0.2925.
    auto& e = EtiquetaEn(s, etiqueta, panel, x + (kD.boton_ancho - kD.marca_margen) * 0.5f, kD.fuente, 5, g);
    // The mark follows the panel, as button and label do, so the three stay level. On the left
    // toggle it spans 0.45 to 0.48, one layer above the button.
    auto& m = CentrarEn(Textura(s, marca,
                                {x + kD.boton_ancho - kD.marca_margen, 0, kD.marca_lado, kD.marca_lado, 4},
                                kImagenMarca, g),
                        panel);
    return {&b, &e, &m};
}

// An icon on the upper band, where a scene with one choice has no second pair.
void IconoBanda(eng::Scene& s, eng::Object* g, eng::ScreenTexture& banda, const std::string& imagen) {
    // Starting at 0.475 with a width of 0.05, the icon is centred at 0.5, in line with the panel's
    // centre.
    CentrarEn(Textura(s, "icono_banda", {0.475f, 0, 0.05f, 0.05f, 4}, imagen, g), banda);
}

}  // namespace

// Three independent choices, one per panel: laps in the centre, difficulty above and off-track
// skids below.
void ConstruirEscenaOpcionesCarrera(eng::Scene& s) {
    OpcionesMarcoMenu opciones;
    opciones.informacion = true;
    // The false here goes with a scene that connects no back button; the other two builders pass
    // true and hand m.atras to their logic.
    const MarcoEscena m = Marco(s, false, opciones);
    eng::Object* g = m.marco.gui_escena;
    eng::Object& o = s.createObject("LogicaEscenaOpcionesCarrera");
    // The layout is added before the toggles and their placers, so panel heights are set before
    // the elements that follow them.
    auto& disposicion = o.addComponent<PosicionadorMenuEscenaPrecarga>();
    auto& texto = o.addComponent<TextoEscenaOpcionesCarrera>();
    auto& l = o.addComponent<LogicaEscenaOpcionesCarrera>();
    l.sonido_boton = H(*m.marco.sonido_boton);
    texto.guitext_informacion_escena = H(m.marco.texto_informacion_escena);
    const Paneles p = CrearPaneles(s, disposicion, g);
    // In each pair the first option takes the left place and the second the right. The two toggles
    // do not know of each other; the logic gets both and has to keep one of them active.
    const Conmutador v10 = CrearConmutador(s, g, *p.centro, 0, "boton_10_vuelta", "guitext_boton_10_vueltas",
                                           "simbolo_activo_10_vuelta");
    const Conmutador v20 = CrearConmutador(s, g, *p.centro, 1, "boton_20_vuelta", "guitext_boton_20_vueltas",
                                           "simbolo_activo_20_vuelta");
    const Conmutador normal = CrearConmutador(s, g, *p.arriba, 0, "boton_dificultad_normal",
                                              "guitext_boton_dificultad_normal", "simbolo_activo_dificultad_normal");
    const Conmutador dificil = CrearConmutador(s, g, *p.arriba, 1, "boton_dificultad_dificil",
                                               "guitext_boton_dificultad_dificil", "simbolo_activo_dificultad_dificil");
    const Conmutador on = CrearConmutador(s, g, *p.abajo, 0, "boton_activar_derrapes_fuera_pista",
                                          "guitext_boton_derrape_activado",
                                          "simbolo_activo_activar_derrapes_fuera_pista");
    const Conmutador off = CrearConmutador(s, g, *p.abajo, 1, "boton_desactivar_derrapes_fuera_pista",
                                           "guitext_boton_derrape_desactivado",
                                           "simbolo_activo_desactivar_derrapes_fuera_pista");
    // No panel is passed, since the lower one already carries the skid toggles; the other two
    // scenes place this button on p.abajo.
    const BotonConEtiqueta continuar = BotonContinuar(s, g);

    // The logic needs each button together with the mark of the same toggle. The types are
    // identical, so a swapped pair would compile and show the mark on the wrong option.
    l.boton_continuar = H(*continuar.boton);
    l.boton_menu_principal = H(*m.menu_principal);
    l.boton_10_vuelta = H(*v10.boton);
    l.boton_20_vuelta = H(*v20.boton);
    l.boton_dificultad_normal = H(*normal.boton);
    l.boton_dificultad_dificil = H(*dificil.boton);
    l.boton_activar_derrapes_fuera_pista = H(*on.boton);
    l.boton_desactivar_derrapes_fuera_pista = H(*off.boton);
    l.simbolo_activo_10_vuelta = H(*v10.marca);
    l.simbolo_activo_20_vuelta = H(*v20.marca);
    l.simbolo_activo_dificultad_normal = H(*normal.marca);
    l.simbolo_activo_dificultad_dificil = H(*dificil.marca);
    l.simbolo_activo_activar_derrapes_fuera_pista = H(*on.marca);
    l.simbolo_activo_desactivar_derrapes_fuera_pista = H(*off.marca);

    // Labels were created without a text of their own here, so a label left out of this list would
    // have nothing to write its caption.
    texto.guitext_boton_continuar = H(*continuar.etiqueta);
    texto.guitext_boton_10_vueltas = H(*v10.etiqueta);
    texto.guitext_boton_20_vueltas = H(*v20.etiqueta);
    texto.guitext_boton_dificultad_normal = H(*normal.etiqueta);
    texto.guitext_boton_dificultad_dificil = H(*dificil.etiqueta);
    texto.guitext_boton_derrape_activado = H(*on.etiqueta);
    texto.guitext_boton_derrape_desactivado = H(*off.etiqueta);
    texto.guitext_informacion_dinero_insificiente = H(m.marco.texto_informacion_dinero_insuficiente);
}

// One choice, how the player's starting place is settled: by a qualifying race or at random.
void ConstruirEscenaOpcionesPosicionadoPlayer(eng::Scene& s) {
    OpcionesMarcoMenu opciones;
    opciones.informacion = true;
    const MarcoEscena m = Marco(s, true, opciones);
    eng::Object* g = m.marco.gui_escena;
    eng::Object& o = s.createObject("LogicaEscenaOpcionesPosicionadoPlayer");
    auto& disposicion = o.addComponent<PosicionadorMenuEscenaPrecarga>();
    auto& texto = o.addComponent<TextoEscenaOpcionesPosicionadoPlayer>();
    auto& l = o.addComponent<LogicaEscenaOpcionesPosicionadoPlayer>();
    l.sonido_boton = H(*m.marco.sonido_boton);
    texto.guitext_informacion_escena = H(m.marco.texto_informacion_escena);
    const Paneles p = CrearPaneles(s, disposicion, g);
    // The upper panel has no toggles in this scene, so an icon fills it; the layout still places
    // the panel as usual.
    IconoBanda(s, g, *p.arriba, kImagenBandera);
    const Conmutador clasificacion = CrearConmutador(s, g, *p.centro, 0, "boton_carrera_clasificacion",
                                                     "guitext_boton_clasificacion_carrera",
                                                     "simbolo_activo_carrera_clasificacion");
    // The mark's object name leaves out the _vuelta that the button's name has, so one cannot be
    // derived from the other.
    const Conmutador aleatorio = CrearConmutador(s, g, *p.centro, 1, "boton_aleatorio_vuelta",
                                                 "guitext_boton_clasificacion_aleatoria", "simbolo_activo_aleatorio");
    // The lower panel is free here and carries the continue button.
    const BotonConEtiqueta continuar = BotonContinuar(s, g, p.abajo);

    // Both ways out are connected: the main menu button and the back button that the frame made
    // for this scene.
    l.boton_continuar = H(*continuar.boton);
    l.boton_menu_principal = H(*m.menu_principal);
    l.boton_atras = H(*m.atras);
    l.boton_carrera_clasificacion = H(*clasificacion.boton);
    l.boton_aleatorio_vuelta = H(*aleatorio.boton);
    l.simbolo_activo_carrera_clasificacion = H(*clasificacion.marca);
    l.simbolo_activo_aleatorio = H(*aleatorio.marca);

    texto.guitext_boton_continuar = H(*continuar.etiqueta);
    texto.guitext_boton_clasificacion_carrera = H(*clasificacion.etiqueta);
    texto.guitext_boton_clasificacion_aleatoria = H(*aleatorio.etiqueta);
}

// The same skid choice as in the race scene, with the same object names, but on the centre panel
// because it is the only pair. A change to those names concerns both builders.
void ConstruirEscenaOpcionesEntrenamiento(eng::Scene& s) {
    OpcionesMarcoMenu opciones;
    opciones.informacion = true;
    const MarcoEscena m = Marco(s, true, opciones);
    eng::Object* g = m.marco.gui_escena;
    eng::Object& o = s.createObject("LogicaEscenaOpcionesEntrenamiento");
    auto& disposicion = o.addComponent<PosicionadorMenuEscenaPrecarga>();
    auto& texto = o.addComponent<TextoEscenaOpcionesEntrenamiento>();
    auto& l = o.addComponent<LogicaEscenaOpcionesEntrenamiento>();
    l.sonido_boton = H(*m.marco.sonido_boton);
    texto.guitext_informacion_escena = H(m.marco.texto_informacion_escena);
    const Paneles p = CrearPaneles(s, disposicion, g);
    IconoBanda(s, g, *p.arriba, kImagenBandera);
    // Activating is on the left and deactivating on the right, as in the race scene, so the choice
    // looks the same in both places.
    const Conmutador on = CrearConmutador(s, g, *p.centro, 0, "boton_activar_derrapes_fuera_pista",
                                          "guitext_boton_derrape_activado",
                                          "simbolo_activo_activar_derrapes_fuera_pista");
    const Conmutador off = CrearConmutador(s, g, *p.centro, 1, "boton_desactivar_derrapes_fuera_pista",
                                           "guitext_boton_derrape_desactivado",
                                           "simbolo_activo_desactivar_derrapes_fuera_pista");
    const BotonConEtiqueta continuar = BotonContinuar(s, g, p.abajo);

    // This logic component has its own fields for the skid toggles, so a toggle added to both
    // scenes has to be connected in each builder.
    l.boton_continuar = H(*continuar.boton);
    l.boton_menu_principal = H(*m.menu_principal);
    l.boton_atras = H(*m.atras);
    l.boton_activar_derrapes_fuera_pista = H(*on.boton);
    l.boton_desactivar_derrapes_fuera_pista = H(*off.boton);
    l.simbolo_activo_activar_derrapes_fuera_pista = H(*on.marca);
    l.simbolo_activo_desactivar_derrapes_fuera_pista = H(*off.marca);

    // The text component gets the three captions of this scene; the information text was connected
    // earlier, from the frame.
    texto.guitext_boton_continuar = H(*continuar.etiqueta);
    texto.guitext_boton_derrape_activado = H(*on.etiqueta);
    texto.guitext_boton_derrape_desactivado = H(*off.etiqueta);
}

}  // namespace content::campeonato
