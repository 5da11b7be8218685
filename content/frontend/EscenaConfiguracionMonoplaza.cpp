/*
 * Assembles the garage hub: a 3D room where three cars share a lift, and the buttons, arrows and
 * panels laid over it. construirEscenaConfiguracionMonoplaza builds the menu frame first, clears
 * the showcase car out of its backdrop, and adds the lift. It then creates the logic and text
 * components, whose handle fields the later helpers fill with the widgets they make. The upgrade
 * panels come last, since they need those components, and the video offer needs the panels. Car
 * number, from 0 to 2, is the common index of lift cars, livery lists and indicator dots.
 */
#include "content/frontend/EscenaConfiguracionMonoplaza.h"

#include <array>
#include <string>
#include <vector>

#include "car/MaterialesCoche.h"
#include "content/cars/CochesJugador.h"
#include "content/frontend/BloquePrestaciones.h"
#include "content/frontend/ImagenesGaraje.h"
#include "content/frontend/MarcoMenu.h"
#include "content/frontend/OfertaVideo.h"
#include "content/frontend/SonidosGaraje.h"
#include "content/frontend/PanelesGaraje.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "frontend/BarrasEstadoCoche.h"
#include "frontend/GestionadorAscensorCoches.h"
#include "frontend/LogicaEscenaDesarrolloCoche.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ImagenesGUI.h"
#include "gui/LogicaPanelInformacion.h"
#include "gui/PosicionadorBotonesEscenaDesarrolloCoche.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"
#include "gui/SonidosGUI.h"
#include "state/TextoEscenaConfiguracionMonoplaza.h"
#include "state/VariablesGlobales.h"

namespace content {

namespace {

using eng::Vec3;

// The hub's layout, in fractions of the screen (sizes of the width).
struct DisposicionGaraje {
    // The right column ends at 0.74 + 0.245 = 0.985, leaving the same 0.015 margin as the left
    // one.
    float x_izquierda = 0.015f, x_derecha = 0.74f;  // button columns
    float ancho_izquierda = 0.20f, ancho_derecha = 0.245f, alto_boton = 0.046f;
    float y_primer_boton = 0.05f;                    // of H: the columns stack upward from here
    float fuente_boton = 0.0135f, fuente_contador = 0.0135f;
    float lado_icono_boton = 0.028f;
    float lado_alerta = 0.030f;
    // The arrows mirror each other about the screen's middle: their centres are 0.245 + 0.025 =
    // 0.27 and 0.705 + 0.025 = 0.73. Changing the side length means moving both x values to keep
    // that.
    float lado_flecha_coche = 0.05f, x_flecha_coche_izquierda = 0.245f, x_flecha_coche_derecha = 0.705f;
    float y_flechas_coche = 0.47f;  // of H: beside the car, which the fixed camera keeps at one height of the screen
    float lado_flecha_librea = 0.034f, y_librea = 0.79f;  // of H
    float x_librea = 0.5f;                            // centre of the livery control
    float lado_indicador = 0.012f, y_indicadores = 0.73f;  // of H
    // Starts from the shared defaults and changes one flag. kGaraje is constexpr, so this lambda
    // has to run at compile time; a member that can't be built then would stop the file compiling.
    DisposicionPrestaciones prestaciones = [] {
        DisposicionPrestaciones p;
        p.marco_coche = false;  // the car stands in the garage, not in a frame
        return p;
    }();
    // The lift and the fixed camera.
    Vec3 posicion_superior{0, 0, 0};
    // The lowered position is 2.6 m down, which brings the platform's underside to about -2.7,
    // still above the pit floor's upper face at -2.95.
    Vec3 posicion_inferior{0, -2.6f, 0};
    float giro_coches = 32;  // yaw: the nose turned towards the camera and a little aside
    Vec3 camara{0.0f, 3.0f, 8.0f};  // at the bay's open side, looking at the back wall
    Vec3 giro_camara{19, 180, 0};
};
constexpr DisposicionGaraje kGaraje{};
constexpr eng::Color kColorEtiquetaBoton{0.07f, 0.07f, 0.09f, 1};

// Gives the typed handle that the logic and layout fields store in place of a pointer. The
// handle's type follows the argument's static type, and `template` is needed because `c` has a
// dependent type.
template <class T>
eng::Handle<T> H(T& c) {
    return c.template handle<T>();
}

// Ties an element to a background by adding a positioner component to the element's own object.
// Elements created with a height of 0 count on this for their place on the button. Call it once
// per element, as each call adds another component.
void CentrarEn(eng::ScreenTexture& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(fondo);
}
void CentrarEn(eng::ScreenText& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = H(fondo);
}

eng::AudioSource& Fuente(eng::Scene& s, const char* nombre, const char* clip) {
    auto& a = s.createObject(nombre).addComponent<eng::AudioSource>();
    a.clip = eng::Engine::current().asset<eng::AudioClip>(clip);
    // Without this the sound could start as soon as the scene opens, not when something asks for
    // it.
    a.playOnAwake = false;
    return a;
}

// Both pointers refer to components owned by the scene's objects; this struct only carries them
// from Boton to the code that stores their handles.
struct BotonConEtiqueta {
    eng::ScreenTexture* boton = nullptr;
    eng::ScreenText* etiqueta = nullptr;
};

// A themed button of the hub with its label (and an icon when given), its
// objects named after the hub's fields.
BotonConEtiqueta Boton(eng::Scene& s, eng::Object* padre, const std::string& nombre, const std::string& etiqueta,
                       float x, float ancho, const char* icono = nullptr) {
    eng::Engine& e = eng::Engine::current();
    const DisposicionGaraje& d = kGaraje;
    BotonConEtiqueta b;
    // Every button starts at the same height, that of the first row. The column layout moves those
    // listed in it; an unlisted one, such as the close button, keeps this row.
    b.boton = &gui::CrearTextura(s, nombre, {x, d.y_primer_boton, ancho, d.alto_boton, 4},
                                 e.texture(gui::kImagenFondoBoton), padre);
    b.boton->object().setTag(ConfiguradorColorGUITexturesEscena::kTagBotones);
    float x_texto = x + 0.012f;
    if (icono) {
        // A child of its button, so that it hides with it (its layer counts from the button's).
        auto& i = gui::CrearTextura(s, "icono_" + nombre, {x + 0.008f, 0, d.lado_icono_boton, d.lado_icono_boton, 1},
                                    e.texture(icono), &b.boton->object());
        i.color = {0.12f, 0.12f, 0.14f, 0.5f};
        CentrarEn(i, *b.boton);
        // Left margin, icon and gap push the label right: in the left column 0.015 + 0.008 + 0.028
        // + 0.008 = 0.059, against 0.027 for a button without an icon.
        x_texto = x + 0.008f + d.lado_icono_boton + 0.008f;
    }
    // The label hangs from `padre`, not from the button, so hiding the button leaves the label
    // visible. Code that hides one has to hide the other too, which is why the logic gets handles
    // to both for the save and close buttons.
    b.etiqueta = &gui::CrearTexto(s, etiqueta, {x_texto, 0, d.fuente_boton, 6}, "", eng::TextAnchor::MiddleLeft, padre);
    b.etiqueta->color = kColorEtiquetaBoton;
    CentrarEn(*b.etiqueta, *b.boton);
    return b;
}

// ---- the 3D garage ----------------------------------------------------------

eng::MaterialPtr Material(const char* nombre, eng::Color c, float brillo = 0) {
    auto m = std::make_shared<eng::Material>(nombre, c);
    m->shininess = brillo;
    return m;
}

// Unlike the backdrop's boxes, which scale a shared cube, this makes a mesh of the requested size
// for each box and leaves the object's scale alone.
void Caja(eng::Scene& s, eng::Object& padre, const std::string& nombre, const eng::MaterialPtr& m, const Vec3& pos,
          const Vec3& tam) {
    eng::Object& o = s.createObject(nombre, &padre);
    o.transform().setLocalPosition(pos);
    o.addComponent<eng::MeshRenderer>(eng::Mesh::box(tam), m);
}

// The lift platform under a car: it rises and sinks with it.
void Plataforma(eng::Scene& s, eng::Object& coche) {
    // Static, so the three platforms share the same two materials.
    static const eng::MaterialPtr placa = Material("Garaje_Plataforma", {0.20f, 0.21f, 0.23f, 1}, 30);
    static const eng::MaterialPtr borde = Material("Garaje_BordePlataforma", {0.95f, 0.75f, 0.08f, 1});
    // Being a child of the car's object, the platform needs no movement code: whatever moves or
    // turns the car carries it along.
    eng::Object& p = s.createObject("PlataformaAscensor", &coche);
    // Its top a little above the floor, so that the two never flicker into each other.
    Caja(s, p, "Placa", placa, {0, -0.045f, 0}, {2.5f, 0.12f, 5.5f});
    Caja(s, p, "BordeDelantero", borde, {0, 0.018f, 2.72f}, {2.5f, 0.012f, 0.06f});
    Caja(s, p, "BordeTrasero", borde, {0, 0.018f, -2.72f}, {2.5f, 0.012f, 0.06f});
    // The column reaches from -0.1 down to -2.7. With the lift raised, its foot ends 0.25 above
    // the pit floor.
    Caja(s, p, "Columna", placa, {0, -1.4f, 0}, {0.5f, 2.6f, 0.5f});
}

// The lift's hatch in the floor: a dark pit with a hazard-striped rim.
eng::Object& FosoAscensor(eng::Scene& s, eng::Object& raiz) {
    static const eng::MaterialPtr foso = Material("Garaje_Foso", {0.04f, 0.04f, 0.05f, 1});
    static const eng::MaterialPtr borde = Material("Garaje_BordeFoso", {0.95f, 0.75f, 0.08f, 1});
    eng::Object& o = s.createObject("FosoAscensor", &raiz);
    // The side rims begin at x = 1.28 and the platform ends at 1.25, so 3 cm stay free on each
    // side; at front and back the gap is 5 cm. A wider platform would cut through the rim as it
    // moves.
    Caja(s, o, "BordeIzquierdo", borde, {-1.33f, 0.004f, 0}, {0.1f, 0.008f, 5.8f});
    Caja(s, o, "BordeDerecho", borde, {1.33f, 0.004f, 0}, {0.1f, 0.008f, 5.8f});
    Caja(s, o, "BordeDelantero", borde, {0, 0.004f, 2.85f}, {2.76f, 0.008f, 0.1f});
    Caja(s, o, "BordeTrasero", borde, {0, 0.004f, -2.85f}, {2.76f, 0.008f, 0.1f});
    Caja(s, o, "Fondo", foso, {0, -3.0f, 0}, {2.6f, 0.1f, 5.6f});
    return o;
}

// Creates two marker objects for the lift's end positions and three cars with their platforms,
// then hands the handles to the manager. The cars get only a yaw here; no height is set, so
// placing them is left to the manager.
GestionadorAscensorCoches& CochesEnAscensor(eng::Scene& s, eng::Object& sala) {
    const DisposicionGaraje& d = kGaraje;
    FosoAscensor(s, sala).transform().setLocalEulerAngles({0, d.giro_coches, 0});  // square to the platforms
    eng::Object& arriba = s.createObject("PosicionSuperior", &sala);
    arriba.transform().setLocalPosition(d.posicion_superior);
    eng::Object& abajo = s.createObject("PosicionInferior", &sala);
    abajo.transform().setLocalPosition(d.posicion_inferior);
    auto& gestor = s.createObject("GestionadorAscensorCoches").addComponent<GestionadorAscensorCoches>();
    gestor.posicion_superior = arriba.handle();
    gestor.posicion_inferior = abajo.handle();
    for (int c = 0; c < 3; ++c) {
        // The model goes inside a wrapper named "Coche_N". The wrapper is what the manager holds,
        // so the model and the platform move as one.
        eng::Object& coche = s.createObject("Coche_" + std::to_string(c), &sala);
        coche.transform().setLocalEulerAngles({0, d.giro_coches, 0});
        // Livery numbers start at 0, so -1 picks none of them; the livery textures are handed to
        // the logic separately, one list per car.
        construirModeloCochePlayer(s, c, -1, &coche);
        Plataforma(s, coche);
        // The slot is the car number, which must agree with the livery lists and the dots in
        // FlechasHub.
        gestor.coches[c] = coche.handle();
    }
    return gestor;
}

// The menus' garage backdrop without its showcase car, seen from a fixed camera.
void SalaGaraje(eng::Scene& s, MarcoMenu& marco) {
    const DisposicionGaraje& d = kGaraje;
    // Works on a copy of the child list, because destroying a child may change the list being
    // walked. Only direct children are tested, and rfind at position 0 asks whether the name
    // begins with the prefix. Without a backdrop this step is skipped.
    if (eng::Object* sala = s.findPath("Escaparate"))
        for (eng::Object* hijo : std::vector<eng::Object*>(sala->children()))
            // The showcase car and the jack in front of it make way for the lift.
            if (hijo->name().rfind("Formula1_Player", 0) == 0 || hijo->name() == "Gato") eng::destroy(hijo);
    if (eng::Object* cam = marco.camara) {
        // The garage's camera stays put: no orbit, no pose carried between scenes.
        for (const auto& c : cam->components())
            if (c->typeName() == "RotorPivot" || c->typeName() == "MantenerRotacionPosicionEntreEscenas") eng::destroy(c.get());
        // The camera stands 1.5 m outside the front plane at z = 6.5 and below the lintel's edge
        // at 4.3. Looking down 19 degrees from a height of 3, its axis meets the floor about 8.7 m
        // ahead, near z = -0.7, close to the car.
        cam->transform().setPositionAndRotation(d.camara, eng::eulerDegrees(d.giro_camara));
    }
}

// ---- the hub's buttons ---------------------------------------------------------

struct Hub {
    LogicaEscenaDesarrolloCoche* logica = nullptr;
    TextoEscenaConfiguracionMonoplaza* texto = nullptr;
};

void BotonesHub(eng::Scene& s, eng::Object& gui_escena, Hub& hub) {
    eng::Engine& e = eng::Engine::current();
    const DisposicionGaraje& d = kGaraje;
    LogicaEscenaDesarrolloCoche& l = *hub.logica;
    TextoEscenaConfiguracionMonoplaza& t = *hub.texto;
    // The column layout runs before the labels that sit on the buttons it moves.
    auto& columnas = s.createObject("PosicionadorBotonesEscenaDesarrolloCoche", &gui_escena)
                         .addComponent<PosicionadorBotonesEscenaDesarrolloCoche>();

    // Left column: the five upgrade scenes, with the count of each tree.
    eng::Object& mejoras = s.createObject("botones_mejoras_coche", &gui_escena);
    // These names, the two tables of field addresses below and the icon table are read with the
    // same index k. Reordering one without the others would wire a button to another tree's label
    // or icon. The names also form part of the object names.
    const char* arboles[5] = {"motor", "transmision", "neumaticos", "suspension", "aerodinamica"};
    eng::Handle<eng::ScreenTexture>* campos[5] = {&l.boton_escena_mejoras_motor, &l.boton_escena_mejoras_transmision,
                                                  &l.boton_escena_mejoras_neumaticos, &l.boton_escena_mejoras_suspension,
                                                  &l.boton_escena_mejoras_aerodinamica};
    eng::Handle<eng::ScreenText>* etiquetas[5] = {&t.guitext_mejoras_motor, &t.guitext_mejoras_transmision,
                                                  &t.guitext_mejoras_neumaticos, &t.guitext_mejoras_suspension,
                                                  &t.guitext_mejoras_aerodinamica};
    std::array<eng::ScreenTexture*, 5> izquierda{};
    for (int k = 0; k < 5; ++k) {
        const std::string a = arboles[k];
        BotonConEtiqueta b = Boton(s, &mejoras, "boton_escena_mejoras_" + a, "guitext_mejoras_" + a, d.x_izquierda,
                                   d.ancho_izquierda, kImagenesIconoArbol[k]);
        // Right-aligned 0.01 inside the button's edge, at x = 0.015 + 0.20 - 0.01 = 0.205, so a
        // longer count grows towards the label and not out of the button.
        auto& cuenta = gui::CrearTexto(s, "guitext_hud_numerico_mejoras_" + a,
                                       {d.x_izquierda + d.ancho_izquierda - 0.01f, 0, d.fuente_contador, 6}, "0/5",
                                       eng::TextAnchor::MiddleRight, &mejoras);
        cuenta.color = kColorEtiquetaBoton;
        CentrarEn(cuenta, *b.boton);
        *campos[k] = H(*b.boton);
        *etiquetas[k] = H(*b.etiqueta);
        l.array_guitex_hud_numerico_mejoras[k] = H(cuenta);
        izquierda[k] = b.boton;
    }
    // The column stacks upward, so the list is filled backwards: aerodynamics goes in first and
    // lands at the bottom, while the engine ends on top.
    for (int k = 4; k >= 0; --k) columnas.fondo_botones_izquierda.push_back(H(*izquierda[k]));

    // Right column, bottom up: save (and, in its place while a panel is open, close),
    // settings, maintenance with its alert.
    BotonConEtiqueta guardar = Boton(s, &gui_escena, "boton_guardar_configuracion",
                                     "guitext_boton_guardar_configuracion", d.x_derecha, d.ancho_derecha,
                                     gui::kImagenIconoMenu);
    // The save label is stored twice, in the logic as well as in the text component.
    l.boton_guardar_configuracion = H(*guardar.boton);
    l.guitext_boton_guardar_configuracion = H(*guardar.etiqueta);
    t.guitext_boton_guardar_configuracion = H(*guardar.etiqueta);

    BotonConEtiqueta cerrar = Boton(s, &gui_escena, "boton_cerrar_paneles_configuracion",
                                    "guitext_boton_cerrar_paneles_configuracion", d.x_derecha, d.ancho_derecha,
                                    gui::kImagenIconoCerrar);
    cerrar.etiqueta->text = "OK";
    // The label is an object of its own, so it is switched off separately from its button.
    cerrar.etiqueta->object().setActive(false);
    l.boton_cerrar_paneles_configuracion = H(*cerrar.boton);
    l.guitext_boton_cerrar_paneles_configuracion = H(*cerrar.etiqueta);

    eng::Object& configuracion = s.createObject("botones_configuracion_coche", &gui_escena);
    BotonConEtiqueta ajustes = Boton(s, &configuracion, "boton_configuracion_coche", "guitext_boton_configuracion_coche",
                                     d.x_derecha, d.ancho_derecha, kImagenIconoAjustes);
    BotonConEtiqueta mantenimiento = Boton(s, &configuracion, "boton_mantenimiento", "guitext_mantenimiento", d.x_derecha,
                                           d.ancho_derecha, kImagenIconoLlave);
    // The icon's right edge is 0.006 inside the button's: it starts at 0.74 + 0.245 - 0.03 - 0.006
    // = 0.949. Layer 7 draws it over the labels on layer 6.
    auto& alerta = gui::CrearTextura(s, "icono_atencion_mantenimiento",
                                     {d.x_derecha + d.ancho_derecha - d.lado_alerta - 0.006f, 0, d.lado_alerta, d.lado_alerta, 7},
                                     e.texture(kImagenIconoAlerta), &configuracion);
    CentrarEn(alerta, *mantenimiento.boton);
    l.boton_configuracion_coche = H(*ajustes.boton);
    l.boton_mantenimiento = H(*mantenimiento.boton);
    l.icono_atencion_mantenimiento = H(alerta);
    t.guitext_boton_configuracion_coche = H(*ajustes.etiqueta);
    t.guitext_mantenimiento = H(*mantenimiento.etiqueta);
    // Listed from the bottom up. The close button is left out because it shares the save button's
    // row; adding it would give it a row of its own.
    columnas.fondo_botones_derecha = {H(*guardar.boton), H(*ajustes.boton), H(*mantenimiento.boton)};
}

// The car arrows beside the car with a dot per car, the livery arrows above it
// round a paint icon.
void FlechasHub(eng::Scene& s, eng::Object& gui_escena, LogicaEscenaDesarrolloCoche& l) {
    eng::Engine& e = eng::Engine::current();
    const DisposicionGaraje& d = kGaraje;
    eng::Object& coches = s.createObject("botones_cambio_coche", &gui_escena);
    // The explicit reference return matters: a plain lambda would deduce a value and return a
    // copy, and the handles taken below would not refer to the arrow in the scene.
    auto flecha = [&](eng::Object& grupo, const char* nombre, float x, float lado, float y, const char* imagen) -> eng::ScreenTexture& {
        auto& f = gui::CrearTextura(s, nombre, {x, y, lado, lado, 6}, e.texture(imagen), &grupo);
        f.color.a = LogicaEscenaDesarrolloCoche::kAlphaFlechaReposo;
        return f;
    };
    auto& izq = flecha(coches, "boton_cambio_coche_flecha_izquierda", d.x_flecha_coche_izquierda, d.lado_flecha_coche,
                       d.y_flechas_coche, kImagenFlechaIzquierda);
    auto& der = flecha(coches, "boton_cambio_coche_flecha_derecha", d.x_flecha_coche_derecha, d.lado_flecha_coche,
                       d.y_flechas_coche, kImagenFlechaDerecha);
    l.boton_cambio_coche_flecha_izquierda = H(izq);
    l.boton_cambio_coche_flecha_derecha = H(der);
    for (int c = 0; c < 3; ++c) {
        // Centres the dots on the screen, 2.2 sides apart; the last term turns a centre into a
        // left edge. With a side of 0.012 the left edges are 0.4676, 0.494 and 0.5204.
        const float x = 0.5f + (static_cast<float>(c) - 1) * 2.2f * d.lado_indicador - d.lado_indicador / 2;
        auto& punto = gui::CrearTextura(s, "indicador_carrousel_" + std::to_string(c),
                                        {x, d.y_indicadores, d.lado_indicador, d.lado_indicador, 6}, e.texture(kImagenPunto),
                                        &coches);
        l.array_indicadores_carrousel[c] = H(punto);
    }

    eng::Object& libreas = s.createObject("botones_cambio_color_carroceria", &gui_escena);
    const float lado = d.lado_flecha_librea;
    gui::CrearTextura(s, "icono_pintura", {d.x_librea - lado / 2, d.y_librea, lado, lado, 6}, e.texture(kImagenIconoPintura),
                      &libreas);
    // The factor 1.2 is the arrow's own width plus a gap of 0.2: the icon begins at 0.483 and this
    // arrow spans 0.4422 to 0.4762. The right arrow needs only the 0.2, as its x is already its
    // near edge.
    auto& li = flecha(libreas, "boton_cambio_color_flecha_izquierda", d.x_librea - lado / 2 - 1.2f * lado, lado,
                      d.y_librea, kImagenFlechaIzquierda);
    auto& ld = flecha(libreas, "boton_cambio_color_flecha_derecha", d.x_librea + lado / 2 + 0.2f * lado, lado, d.y_librea,
                      kImagenFlechaDerecha);
    l.boton_cambio_color_flecha_izquierda = H(li);
    l.boton_cambio_color_flecha_derecha = H(ld);
    // The logic also gets the two groups, so it can act on a whole set of arrows, dots included,
    // through one object.
    l.botones_cambio_coche = coches.handle();
    l.botones_cambio_color_carroceria = libreas.handle();
}

}  // namespace

void construirEscenaConfiguracionMonoplaza(eng::Scene& s) {
    eng::Engine& e = eng::Engine::current();
    OpcionesMarcoMenu opciones;
    opciones.boton_volver.clear();  // the garage is left by its save button
    opciones.informacion = true;
    opciones.dinero = true;
    MarcoMenu marco = construirMarcoMenu(s, opciones);
    SalaGaraje(s, marco);
    // Needs the root "Escaparate" in the scene by now, as the result is dereferenced at once;
    // hence the frame is built first.
    eng::Object& sala = *s.findPath("Escaparate");
    GestionadorAscensorCoches& ascensor = CochesEnAscensor(s, sala);
    eng::Object& gui_escena = *marco.gui_escena;

    eng::Object& objeto_logica = s.createObject("LogicaEscenaDesarrolloCoche");
    Hub hub;
    hub.texto = &objeto_logica.addComponent<TextoEscenaConfiguracionMonoplaza>();
    hub.logica = &objeto_logica.addComponent<LogicaEscenaDesarrolloCoche>();
    LogicaEscenaDesarrolloCoche& l = *hub.logica;
    l.sonido_boton = H(*marco.sonido_boton);
    l.script_gestionador_ascensor = H(ascensor);
    // A texture's place in the list is its livery number, so the order of loading has to follow
    // RutaLibrea's numbering. There is one list per car.
    for (int n = 0; n < LibreasCoches::kNumero[0]; ++n) l.array_texturas_monoplaza_0.push_back(e.texture(MaterialesCoche::RutaLibrea(0, n)));
    for (int n = 0; n < LibreasCoches::kNumero[1]; ++n) l.array_texturas_monoplaza_1.push_back(e.texture(MaterialesCoche::RutaLibrea(1, n)));
    for (int n = 0; n < LibreasCoches::kNumero[2]; ++n) l.array_texturas_monoplaza_2.push_back(e.texture(MaterialesCoche::RutaLibrea(2, n)));
    // The frame's two information texts may be null, in which case the text component's handles
    // keep their defaults. The frame's button sound and GUI root are used without such a test and
    // must exist.
    if (marco.texto_informacion_escena) hub.texto->guitext_informacion_escena = H(*marco.texto_informacion_escena);
    if (marco.texto_informacion_dinero_insuficiente)
        hub.texto->guitext_informacion_dinero_insificiente = H(*marco.texto_informacion_dinero_insuficiente);

    // The block's object and bars are dereferenced right after this call, so both must come back
    // set.
    BloquePrestaciones bloque = construirBloquePrestaciones(s, &gui_escena, kGaraje.prestaciones);
    l.hud_estado_coche = bloque.hud_estado_coche->handle();
    l.script_barras_estado_coche = H(*bloque.barras);
    BotonesHub(s, gui_escena, hub);
    FlechasHub(s, gui_escena, l);
    // BotonesHub creates these two groups without storing their handles, so they are fetched by
    // path. This has to follow that call, and the strings must match the names it gives; the arrow
    // groups are stored by FlechasHub itself.
    l.botones_mejoras_coche = s.findPath("GUIEscena/botones_mejoras_coche")->handle();
    l.botones_configuracion_coche = s.findPath("GUIEscena/botones_configuracion_coche")->handle();

    auto& comprar = Fuente(s, "SonidoComprarMejora", kSonidoComprarMejora);
    // The panels receive the text and logic components, so those must exist first. The result
    // supplies the video button and maintenance panel that the offer below attaches to.
    const PanelesGaraje paneles = construirPanelesGaraje(s, gui_escena, *hub.texto, l, H(comprar), marco.dinero);
    construirAdVideo(s);  // a copy, so that the garage opened directly has its offer served
    construirOfertaVideoGaraje(s, *paneles.boton_ver_video, *paneles.mantenimiento);
}

// Registers the garage's images and sounds together with the scene, because the builder asks the
// engine for them by name. The builder is passed as a function, to be run when the scene is
// needed.
void registrarEscenaConfiguracionMonoplaza(eng::Engine& engine) {
    registrarImagenesGaraje(engine);
    registrarSonidosGaraje(engine);
    engine.registerScene(kEscenaGaraje, construirEscenaConfiguracionMonoplaza);
}

}  // namespace content
