/*
 * Builds the common frame of a menu scene: camera, optional 3D backdrop and darkening veil, click
 * and scroll sounds, top bar, optional information panel and the component that applies the
 * theme's colours. construirMarcoMenu runs the steps and the helpers pass results along through a
 * MarcoMenu, whose pointers refer to objects created in the scene. The order matters, because the
 * information panel dereferences the bar, the two sounds and the GUI root stored by earlier steps.
 * Components are wired to one another mostly by handles, while the placing of bar and panel
 * elements is left to positioner components attached here.
 */
#include "content/frontend/MarcoMenu.h"

#include "content/frontend/Escaparate.h"
#include "content/frontend/ImagenesMenu.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/MantenerRotacionPosicionEntreEscenas.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "gui/ImagenesGUI.h"
#include "gui/LogicaBotonInformacion.h"
#include "gui/LogicaPanelInformacion.h"
#include "gui/PosicionadorBarraSuperiorMenus.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"
#include "gui/PosicionadorPanelInformacion.h"
#include "gui/SonidosGUI.h"
#include "race/RotorPivot.h"
#include "state/VariablesGlobales.h"

namespace content {

namespace {

constexpr float kGradosPorSegundo = 6;  // the backdrop's slow orbit
constexpr eng::Color kColorTextoPanel{0.95f, 0.95f, 0.95f, 1};

// Gives each sound an object of its own and returns its source, so callers can take a handle or
// keep a pointer.
eng::AudioSource& Fuente(eng::Scene& s, const char* nombre, const char* clip) {
    auto& a = s.createObject(nombre).addComponent<eng::AudioSource>();
    a.clip = eng::Engine::current().asset<eng::AudioClip>(clip);
    // Without this the sound would play as soon as the scene loads, not when a script asks for it.
    a.playOnAwake = false;
    return a;
}

// Computes no position itself: it attaches a positioner and tells it which background to follow.
// That is why callers create these elements with a y of 0.
void CentrarEnVertical(eng::ScreenTexture& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = fondo.handle<eng::ScreenTexture>();
}

void CentrarEnVertical(eng::ScreenText& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = fondo.handle<eng::ScreenTexture>();
}

// The pose is read from shared globals, so the camera starts from whatever they hold when the
// scene is built, not from a fixed viewpoint.
void Camara(eng::Scene& s, MarcoMenu& m, const OpcionesMarcoMenu& o) {
    eng::Object& pivote = s.createObject("PivoteCamara");
    eng::Object& cam = s.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPositionAndRotation(VariablesGlobales::posicion_camara_menus,
                                         VariablesGlobales::rotacion_camara_menus);
    auto& c = cam.addComponent<eng::Camera>();
    c.fieldOfView = 55;
    c.nearClipPlane = 0.1f;
    c.farClipPlane = 200;
    // With no 3D backdrop there is nothing behind the GUI, so the camera clears to a dark flat
    // colour.
    if (!o.fondo_3d) {
        c.clearFlags = eng::CameraClearFlags::SolidColor;
        c.backgroundColor = {0.05f, 0.06f, 0.08f, 1};
    }
    // At 6 degrees per second a full turn round the pivot takes 60 seconds. The pivot is held as a
    // plain pointer, so it must live as long as this component.
    auto& rotor = cam.addComponent<RotorPivot>();
    rotor.pivot = &pivote;
    rotor.velocidad_rotacion = kGradosPorSegundo;
    cam.addComponent<MantenerRotacionPosicionEntreEscenas>();
    m.camara = &cam;
}

// Must run before Informacion, which centres its button on the bar stored here. An option left
// empty or off creates no element, and its pointer in m is not assigned.
void BarraSuperior(eng::Scene& s, MarcoMenu& m, const OpcionesMarcoMenu& o) {
    eng::Engine& e = eng::Engine::current();
    const DisposicionMarcoMenu& d = kDisposicionMarco;
    auto& barra = gui::CrearTextura(s, "fondo_barra_superior", {0, 0, 1, d.alto_barra, d.capa_barra},
                                    e.texture(kImagenBarraSuperior));
    barra.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesSuperiores);
    barra.object().addComponent<PosicionadorBarraSuperiorMenus>().fondo_barra = barra.handle<eng::ScreenTexture>();
    m.barra_superior = &barra;

    // The option's text becomes the object's name and also picks the icon: exactly "boton_atras"
    // gives the arrow, any other non-empty name the house.
    if (!o.boton_volver.empty()) {
        const bool flecha = o.boton_volver == "boton_atras";
        auto& b = gui::CrearTextura(s, o.boton_volver, {d.margen_x, 0, d.lado_boton, d.lado_boton, d.capa_barra + 1},
                                    e.texture(flecha ? kImagenIconoAtras : kImagenIconoCasa));
        CentrarEnVertical(b, barra);
        m.boton_volver = &b;
    }
    if (!o.titulo.empty()) {
        auto& t = gui::CrearTexto(s, "titulo_escena", {0.5f, 0, d.fuente_titulo, d.capa_barra + 2}, o.titulo);
        CentrarEnVertical(t, barra);
        m.titulo = &t;
    }
    if (o.dinero) {
        // x is the right edge of the figure, as the text is anchored on its right. With the
        // information button present it moves left by the button plus one margin. For instance, a
        // margin of 0.02 and a button of 0.08 give 0.88, while the button itself spans 0.90 to
        // 0.98; without the button x would be 0.98.
        const float x = 1 - d.margen_x - (o.informacion ? d.lado_boton + d.margen_x : 0);
        auto& t = gui::CrearTexto(s, "guitext_dinero", {x, 0, d.fuente_dinero, d.capa_barra + 2}, "",
                                  eng::TextAnchor::MiddleRight);
        CentrarEnVertical(t, barra);
        auto& hud = s.createObject("HUDDinero").addComponent<HUDDineroBarraSuperior>();
        hud.guitext_dinero = t.handle<eng::ScreenText>();
        hud.color_numeros_rojos = {1.0f, 0.25f, 0.2f, 1};
        hud.sonido_cajero = Fuente(s, "SonidoCajero", gui::kSonidoCajero).handle<eng::AudioSource>();
        m.dinero = &hud;
        m.guitext_dinero = &t;
    }
}

// The information panel: active at load so that its logic is created, hidden
// by the button's logic before the first frame.
void Informacion(eng::Scene& s, MarcoMenu& m) {
    eng::Engine& e = eng::Engine::current();
    const DisposicionMarcoMenu& d = kDisposicionMarco;
    auto& boton = gui::CrearTextura(s, "boton_informacion",
                                    {1 - d.margen_x - d.lado_boton, 0, d.lado_boton, d.lado_boton, d.capa_barra + 1},
                                    e.texture(gui::kImagenIconoInformacion));
    CentrarEnVertical(boton, *m.barra_superior);
    m.boton_informacion = &boton;

    eng::Object& panel = s.createObject("PanelInformacion");
    auto& pos = panel.addComponent<PosicionadorPanelInformacion>();
    // Base layer of the panel: the background is at c, the plates at c + 1, the face icon at c + 2
    // and the texts at c + 3, so each group lies over the one before.
    constexpr int c = 30;
    // Passes the panel as parent, so the pieces belong to it and follow its active state.
    auto tex = [&](const char* nombre, gui::FraccionesTextura f, const char* imagen) -> eng::ScreenTexture& {
        return gui::CrearTextura(s, nombre, f, e.texture(imagen), &panel);
    };
    // The horizontal fractions are symmetric: the background spans 0.18 to 0.82 and the text
    // plates start at 0.20. The title plate ends at 0.68, which leaves room for the face between
    // 0.725 and 0.785.
    auto& fondo = tex("fondo_panel", {0.18f, 0, 0.64f, 0.30f, c}, gui::kImagenFondoPanel);
    fondo.object().setTag(ConfiguradorColorGUITexturesEscena::kTagPanelesInferiores);
    auto& cerrar = tex("fondo_boton_cerrar", {0.43f, 0, 0.14f, 0.040f, c + 1}, gui::kImagenFondoBoton);
    auto& titulo = tex("fondo_texto_titulo", {0.20f, 0, 0.48f, 0.040f, c + 1}, kImagenFondoOscuro);
    auto& info = tex("fondo_texto_informacion", {0.20f, 0, 0.60f, 0.150f, c + 1}, kImagenFondoOscuro);
    auto& experto = tex("fondo_texto_experto", {0.20f, 0, 0.60f, 0.022f, c + 1}, kImagenFondoOscuro);
    auto& cara = tex("icono_cara", {0.725f, 0, 0.06f, 0.06f, c + 2}, gui::kImagenIconoCara);
    auto texto = [&](const char* nombre, float x, float fuente, const char* valor, eng::TextAnchor a,
                     eng::ScreenTexture& sobre) -> eng::ScreenText& {
        auto& t = gui::CrearTexto(s, nombre, {x, 0, fuente, c + 3}, valor, a, &panel);
        t.color = kColorTextoPanel;
        CentrarEnVertical(t, sobre);
        return t;
    };
    auto& t_cerrar = texto("texto_boton_cerrar", 0.5f, 0.018f, "OK", eng::TextAnchor::MiddleCenter, cerrar);
    t_cerrar.color = {0.08f, 0.08f, 0.10f, 1};  // dark on the light button
    auto& t_titulo = texto("texto_titulo", 0.215f, 0.020f, "MONOPLAZA", eng::TextAnchor::MiddleLeft, titulo);
    // The three messages share one plate and one position, so two filled and shown together would
    // overlap. They start empty.
    auto& t_info = texto("texto_informacion_escena", 0.5f, 0.0145f, "", eng::TextAnchor::MiddleCenter, info);
    auto& t_dinero = texto("texto_informacion_dinero_insuficiente", 0.5f, 0.0145f, "", eng::TextAnchor::MiddleCenter, info);
    auto& t_imd = texto("texto_informacion_i_mas_d_insuficiente", 0.5f, 0.0145f, "", eng::TextAnchor::MiddleCenter, info);
    auto& t_experto = texto("texto_experto", 0.5f, 0.012f, "", eng::TextAnchor::MiddleCenter, experto);

    pos.fondo_panel = fondo.handle<eng::ScreenTexture>();
    pos.fondo_boton_cerrar = cerrar.handle<eng::ScreenTexture>();
    pos.fondo_texto_titulo = titulo.handle<eng::ScreenTexture>();
    pos.fondo_texto_informacion = info.handle<eng::ScreenTexture>();
    pos.fondo_texto_experto = experto.handle<eng::ScreenTexture>();
    pos.icono_cara = cara.handle<eng::ScreenTexture>();
    pos.texto_boton_cerrar = t_cerrar.handle<eng::ScreenText>();
    pos.texto_titulo = t_titulo.handle<eng::ScreenText>();
    pos.texto_informacion_escena = t_info.handle<eng::ScreenText>();
    pos.texto_informacion_dinero_insuficiente = t_dinero.handle<eng::ScreenText>();
    pos.texto_informacion_i_mas_d_insuficiente = t_imd.handle<eng::ScreenText>();
    pos.texto_experto = t_experto.handle<eng::ScreenText>();

    // The positioner and the logic refer to each other, so the link back to the logic can only be
    // set once both components exist.
    auto& logica = panel.addComponent<LogicaPanelInformacion>();
    logica.boton_cerrar_panel = cerrar.handle<eng::ScreenTexture>();
    logica.boton_informacion = boton.object().handle();
    logica.sonido_boton = m.sonido_boton->handle<eng::AudioSource>();
    logica.script_posicionador_panel_informacion = pos.handle<PosicionadorPanelInformacion>();
    logica.texto_informacion_escena = t_info.handle<eng::ScreenText>();
    logica.texto_informacion_dinero_insuficiente = t_dinero.handle<eng::ScreenText>();
    logica.texto_informacion_i_mas_d_insuficiente = t_imd.handle<eng::ScreenText>();
    logica.gui_escena = m.gui_escena->handle();
    pos.script_logica_panel_informacion = logica.handle<LogicaPanelInformacion>();

    // Lives on its own object outside the panel, so deactivating the panel does not deactivate the
    // button's logic too.
    auto& lb = s.createObject("LogicaBotonInformacion").addComponent<LogicaBotonInformacion>();
    lb.panel_informacion = panel.handle();
    lb.boton_informacion = boton.handle<eng::ScreenTexture>();
    lb.sonido_boton = m.sonido_boton->handle<eng::AudioSource>();
    lb.sonido_desplazamiento_botones = m.sonido_desplazamiento->handle<eng::AudioSource>();
    lb.script_logica_panel_informacion = logica.handle<LogicaPanelInformacion>();

    m.panel_informacion = &logica;
    m.texto_informacion_escena = &t_info;
    m.texto_informacion_dinero_insuficiente = &t_dinero;
    m.texto_boton_cerrar = &t_cerrar;
}

}  // namespace

// The bar's height is a fraction of the screen's width, so it is converted to a fraction of the
// height and taken from 1, the top. With a bar of 0.1 on a 1080 by 1920 screen, 0.1 * 1080 / 1920
// = 0.056, and the edge is at 0.944. A height of zero or less returns 1, which avoids dividing by
// zero.
float BordeInferiorBarra(int ancho, int alto) {
    if (alto <= 0) return 1;
    return 1 - kDisposicionMarco.alto_barra * static_cast<float>(ancho) / static_cast<float>(alto);
}

// The returned pointers own nothing and are valid only while the scene keeps those objects.
MarcoMenu construirMarcoMenu(eng::Scene& s, const OpcionesMarcoMenu& o) {
    MarcoMenu m;
    Camara(s, m, o);
    if (o.fondo_3d) construirEscaparate(s);
    if (o.oscurecer > 0) {
        // An untextured full-screen layer at depth 1, beneath the panel's layers. oscurecer scales
        // its opacity: 1 gives 0.7, so the backdrop still shows through, and 0.5 gives 0.35.
        auto& velo = gui::CrearTextura(s, "velo_fondo", {0, 0, 1, 1, 1}, nullptr);
        velo.color = {0.02f, 0.02f, 0.04f, 0.7f * o.oscurecer};
    }
    // The sounds and the GUI root come before Informacion, which dereferences them without
    // checking.
    m.sonido_boton = &Fuente(s, "SonidoBoton", gui::kSonidoClick);
    m.sonido_desplazamiento = &Fuente(s, "SonidoDesplazamiento", gui::kSonidoDesplazamiento);
    m.gui_escena = &s.createObject("GUIEscena");
    BarraSuperior(s, m, o);
    if (o.informacion) Informacion(s, m);
    // The bar and the panel background carry tags defined by this component's class, and both
    // already exist at this point.
    s.createObject("TemaGUI").addComponent<ConfiguradorColorGUITexturesEscena>();
    return m;
}

}  // namespace content
