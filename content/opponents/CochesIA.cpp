/*
 * Builds an AI-driven racing car as a tree of scene objects, and registers the body paints and the
 * car prefab with the engine. Meshes, textures, the engine sound and the collision hull are made
 * once, on the first call to Comun(), and reused by each later car. construirCocheIA() first adds
 * the root's physics and control components, then the visible parts, wheels, ray points, effects
 * and sound, and last hands the components pointers to those objects and to each other. Paints
 * should be registered before a car is built, since the builder looks its paint up by path and
 * otherwise makes a plain one.
 */
#include "content/opponents/CochesIA.h"

#include <cmath>
#include <memory>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "car/Neumaticos.h"
#include "car/Rueda.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "car/opponents/EfectosMonoplazaIA.h"
#include "car/opponents/GestorParadasIA.h"
#include "car/opponents/ModificadorDivisorDragIA.h"
#include "car/opponents/ParametrosCocheIA.h"
#include "content/cars/FormaMonoplaza.h"
#include "content/cars/PiezasMalla.h"
#include "content/cars/SonidosCoche.h"
#include "content/cars/TexturasCoche.h"
#include "content/opponents/DatosCocheIA.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"

namespace content {
namespace {

using D = DatosCocheIA;
using eng::Vec3;

// ---- shared looks, made once ----

eng::MaterialPtr Material(const char* nombre, eng::Color c, bool unlit = false, float brillo = 0) {
    // A fresh material comes out of each call, so sharing depends on the caller keeping the
    // pointer, as Aspecto does.
    auto m = std::make_shared<eng::Material>(nombre, c);
    m->unlit = unlit;
    m->shininess = brillo;
    return m;
}

// What the cars have in common. The materials are filled in by their initialisers, while the
// meshes, textures, icons and sound stay null until Comun() sets them. Cars hold the same
// pointers, so changing a material here would change it on every car that uses it.
struct Aspecto {
    eng::MaterialPtr carbono = Material("IA_Carbono", {0.10f, 0.10f, 0.11f}, false, 16);
    // Tyre and rim on one picture; the low-detail wheels and body take it plain.
    eng::MaterialPtr neumatico = Material("IA_Neumatico", {1, 1, 1});
    // A material of its own because neumatico gets the wheel picture in Comun(); the low-detail
    // wheels need a dark colour instead of a white one tinted by a texture.
    eng::MaterialPtr neumatico_bajo = Material("IA_NeumaticoBajo", {0.06f, 0.06f, 0.06f});
    eng::MaterialPtr casco = Material("IA_Casco", {0.95f, 0.85f, 0.15f}, false, 48);
    // Unlit, so the lamp keeps its red whatever light falls on it.
    eng::MaterialPtr luz = Material("IA_LuzTrasera", {1.0f, 0.10f, 0.05f}, true);
    eng::CollisionMeshPtr colision;
    eng::MeshPtr carroceria, malla_carbono, malla_cabina, carroceria_baja, rueda_alta, rueda_baja, casco_mesh, luz_mesh;
    // The coarse forms drawn far from the camera.
    eng::MeshPtr carroceria_lejos, carbono_lejos, cabina_lejos, rueda_lejos, casco_lejos;
    // Indexed by tyre compound number, 0 to 5, in the order iconoNeumatico() gives them.
    std::array<eng::TexturePtr, 6> iconos{};
    eng::AudioClipPtr motor;
};


// Heights are above the ground; the model's origin is kAltura up.
constexpr Vec3 S(float x, float y, float z) { return Vec3(x, y - D::kAltura, z); }

// Used twice: as the position of the separate helmet object, and baked into the vertices of the
// dark head. Both must agree, or the head of radius 0.14 would stick out of the helmet of radius
// 0.15.
constexpr Vec3 kCasco = S(0, 0.77f, 0.29f);  // the helmet's middle

// The whole car as plain boxes in one mesh and one material: main body, side volume, front wing,
// rear wing, then four wheels. The wheels are part of it, so this form needs no wheel objects
// beside it. Each wheel box is two radii high and centred one radius up, which rests it on the
// ground.
eng::MeshPtr MeshCarroceriaBaja() {
    auto m = std::make_shared<eng::Mesh>();
    m->name = "IA_CarroceriaBaja";
    BloquePieza(*m, {0.80f, 0.45f, 4.2f}, S(0, 0.35f, 0.3f));
    BloquePieza(*m, {1.70f, 0.35f, 1.6f}, S(0, 0.30f, -0.1f));
    BloquePieza(*m, {1.90f, 0.06f, 0.45f}, S(0, 0.12f, 2.45f));
    BloquePieza(*m, {1.05f, 0.30f, 0.40f}, S(0, 0.90f, -2.25f));
    for (float x : {-D::kVia, D::kVia})
        for (float z : {D::kEjeDelantero, D::kEjeTrasero})
            BloquePieza(*m, {D::kAnchoRueda, 2 * D::kRadioRueda, 2 * D::kRadioRueda}, S(x, D::kRadioRueda, z));
    return m;
}

// The body's collision hull: a prism whose plan narrows to the nose and the tail.
eng::CollisionMeshPtr ColisionCarroceria() {
    // Sixteen vertices result: two heights, four stations along z, two sides. The triangle fan
    // around vertex 0 then runs i from 1 to 14, giving 14 triangles.
    auto m = std::make_shared<eng::CollisionMesh>();
    const Vec3 t = D::kTamanoCollider, c = D::kCentroCollider;
    // Widths and z positions pair up by index, from nose to tail. Station 0 is kAnchoPuntas wide
    // at half the full length; stations 1 and 2 have the full width at plus and minus half of
    // kLargoCentral; station 3 mirrors station 0. kLargoCentral must stay below t.z for the ends
    // to taper.
    const float anchos[4] = {D::kAnchoPuntas, t.x, t.x, D::kAnchoPuntas};
    const float zs[4] = {t.z / 2, D::kLargoCentral / 2, -D::kLargoCentral / 2, -t.z / 2};
    for (float y : {c.y - t.y / 2, c.y + t.y / 2})
        for (int i = 0; i < 4; ++i)
            for (float lado : {-0.5f, 0.5f}) m->vertices.push_back(Vec3(c.x + lado * anchos[i], y, c.z + zs[i]));
    // Any triangles do: the hull is taken from the vertices.
    for (std::uint32_t i = 1; i + 1 < m->vertices.size(); ++i) m->indices.insert(m->indices.end(), {0, i, i + 1});
    return m;
}

// A wheel along the x axis (the axle), centred on the origin.
eng::MeshPtr MeshRueda(float radio, float ancho, int segmentos, const char* nombre) {
    auto m = std::make_shared<eng::Mesh>();
    m->name = nombre;
    // A quarter turn about z swaps the cylinder's y axis for the x axis, which is where the axle
    // has to lie.
    const eng::Mat4 eje = glm::rotate(eng::Mat4(1), 90.0f * eng::kDeg2Rad, Vec3(0, 0, 1));
    AnadirPieza(*m, *eng::Mesh::cylinder(radio, ancho, segmentos), eje);
    return m;
}

// The function-local static is built on the first call and lives until the program ends, so the
// reference stays valid for every car. The first car pays for all the mesh building; later calls
// only return the reference.
const Aspecto& Comun() {
    static const Aspecto a = [] {
        Aspecto a;
        a.colision = ColisionCarroceria();
        const FormaMonoplaza forma = CrearFormaMonoplaza(
            {D::kEjeDelantero, D::kVia, D::kRadioRueda, D::kAnchoRueda, D::kAltura}, "IA", 20);
        const FormaMonoplaza lejos =
            CrearFormaMonoplazaLejana({D::kEjeDelantero, D::kVia, D::kRadioRueda, D::kAnchoRueda, D::kAltura}, "IA");
        a.casco_lejos = eng::Mesh::sphere(0.15f, 6);
        a.carroceria = forma.carroceria;
        a.carroceria_lejos = lejos.carroceria;
        // The race hides the helmet beyond a few metres: a dark head stays in the
        // cockpit, inside the helmet while it shows.
        const eng::Mat4 en_casco = glm::translate(eng::Mat4(1), kCasco);
        // The head goes into the cabin mesh and not into an object of its own, so hiding the
        // helmet object leaves it in place. The mesh is drawn from the model's origin, hence the
        // offset is applied to the vertices here.
        auto cabeza = std::make_shared<eng::Mesh>(), cabeza_lejos = std::make_shared<eng::Mesh>();
        AnadirPieza(*cabeza, *eng::Mesh::sphere(0.14f, 10), en_casco);
        AnadirPieza(*cabeza_lejos, *eng::Mesh::sphere(0.14f, 6), en_casco);
        a.malla_carbono = forma.alerones;  // wings, floor and wishbones
        a.carbono_lejos = lejos.alerones;
        // The tub, its rim and the driver, the intakes: one dark draw.
        a.malla_cabina = UnirPiezas("IA_Cabina", {forma.cabina, forma.borde, cabeza});
        a.cabina_lejos = UnirPiezas("IA_Cabina_Lejos", {lejos.cabina, cabeza_lejos});
        a.carroceria_baja = MeshCarroceriaBaja();
        a.rueda_alta = forma.rueda;
        a.rueda_lejos = lejos.rueda;
        a.neumatico->setMainTexture(texturaRuedaSinCompuesto());
        a.casco->setMainTexture(texturaCasco());
        a.rueda_baja = MeshRueda(D::kRadioRueda, D::kAnchoRueda, 6, "IA_RuedaBaja");
        a.casco_mesh = eng::Mesh::sphere(0.15f, 12);
        a.luz_mesh = eng::Mesh::cube(1.0f);
        // The order is kept: whoever reads icon i gets the picture of compound i.
        for (int i = 0; i < 6; ++i) a.iconos[i] = iconoNeumatico(i);  // the race display's compound icons
        a.motor = sonidoMotorPlayer();  // the same engine, heard from outside
        return a;
    }();
    return a;
}

// The layer is copied from the parent once, at creation. Set a parent's layer before adding
// children; a later change does not reach them through this function.
eng::Object& Hijo(eng::Scene& s, eng::Object& padre, const char* nombre, const Vec3& pos = Vec3(0)) {
    eng::Object& o = s.createObject(nombre, &padre);
    o.setLayer(padre.layer());
    o.transform().setLocalPosition(pos);
    return o;
}

// A child that draws one mesh. The mesh and material pointers are shared, while the renderer and
// its list of coarse forms belong to this object alone.
eng::Object& Pieza(eng::Scene& s, eng::Object& padre, const char* nombre, eng::MeshPtr mesh, eng::MaterialPtr mat,
                   const Vec3& pos = Vec3(0)) {
    eng::Object& o = Hijo(s, padre, nombre, pos);
    o.addComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

// From this far from the camera a piece is drawn in its coarse form.
constexpr float kDistanciaLejos = 40.0f;

// Needs a piece that already has a MeshRenderer, as those from Pieza() do, because the result of
// the lookup is used unchecked. The same piece is returned so that calls can be nested or chained.
eng::Object& Lejos(eng::Object& pieza, eng::MeshPtr coarse) {
    pieza.getComponent<eng::MeshRenderer>()->lods.push_back({kDistanciaLejos, std::move(coarse)});
    return pieza;
}

// Sets the values shared by the car's effects. Particles grow to 2.5 times their first size, so a
// tamano of 0.6 ends at 1.5. At 30 a second and 0.8 seconds of life about 24 are alive at once,
// well under the limit of 60. The emitter is left switched on; callers turn off what must not show
// at the start.
eng::ParticleEmitter& Particulas(eng::Scene& s, eng::Object& padre, const char* nombre, const Vec3& pos,
                                 eng::Color color, float tamano, float velocidad) {
    eng::Object& o = Hijo(s, padre, nombre, pos);
    o.transform().setLocalRotation(eng::eulerDegrees(0, 180, 0));  // backwards
    auto& p = o.addComponent<eng::ParticleEmitter>();
    p.startColor = color;
    p.startSize = tamano;
    p.endSize = tamano * 2.5f;
    p.startSpeed = velocidad;
    p.rate = 30;
    p.lifetime = 0.8f;
    p.spreadAngle = 20;
    p.maxParticles = 60;
    return p;
}

}  // namespace

// Creates a complete car and returns its root, which the scene owns. The car is left at its
// default position, so placing it is up to the caller. Local references to components and objects
// are gathered along the way and wired together at the end, once everything they point to exists.
eng::Object& construirCocheIA(eng::Scene& s) {
    const Aspecto& a = Comun();
    eng::Object& raiz = s.createObject("Formula1_IA");
    // Must come before the first child: Hijo() hands this layer down the tree.
    raiz.setLayer(D::kCapa);

    auto& cuerpo = raiz.addComponent<eng::RigidBody>();
    cuerpo.setMass(D::kMasa);
    cuerpo.setAngularDrag(D::kFrenadoAngular);
    // The hull is the single one held in Aspecto, so a new car adds no collision geometry of its
    // own.
    auto& caja = raiz.addComponent<eng::MeshCollider>(a.colision, true);
    caja.setMaterial({D::kFriccionCarroceria, D::kRebote});

    // All are added before any is wired, because they refer to one another: neumaticos points to
    // control, and control points back to neumaticos.
    auto& neumaticos = raiz.addComponent<Neumaticos>();
    auto& modificador = raiz.addComponent<ModificadorDivisorDragIA>();
    auto& parametros = raiz.addComponent<ParametrosCocheIA>();
    auto& paradas = raiz.addComponent<GestorParadasIA>();
    auto& control = raiz.addComponent<ControlMonoplazaIA>();
    auto& efectos = raiz.addComponent<EfectosMonoplazaIA>();

    // ---- visible body: full detail, low detail ----
    eng::MaterialPtr color = eng::Engine::current().asset<eng::Material>(D::kMateriales[0]);
    // With no paint registered under the first path, the car still gets that paint's colour, in a
    // new material without the shininess of 24 that the registered one has.
    if (!color) color = Material("IA_SinColor", D::kColoresCarroceria[0]);
    eng::Object& mesh = Hijo(s, raiz, "Mesh");
    Lejos(Pieza(s, mesh, "Carroceria", a.carroceria, color), a.carroceria_lejos);
    Lejos(Pieza(s, mesh, "Carbono", a.malla_carbono, a.carbono), a.carbono_lejos);
    // The tub and the driver lie in the body's shadow: drawing them into the
    // sun's shadow map again would cost more than their own draw.
    Lejos(Pieza(s, mesh, "Cabina", a.malla_cabina, a.carbono), a.cabina_lejos)
        .getComponent<eng::MeshRenderer>()->castShadows = false;
    eng::Object& casco = Lejos(Pieza(s, mesh, "Casco", a.casco_mesh, a.casco, kCasco), a.casco_lejos);
    eng::Object& altas = Hijo(s, mesh, "RuedasAltaCalidad");
    eng::Object& bajas = Hijo(s, mesh, "RuedasBajaCalidad");
    // Hung from the root and not from Mesh, so that it can be shown while the whole detailed tree
    // is off. It starts inactive; otherwise both bodies would be drawn in the same place.
    eng::Object& baja = Pieza(s, raiz, "CocheLow", a.carroceria_baja, color);
    baja.setActive(false);

    // ---- wheels: colliders and the meshes that follow them ----
    eng::Object& ruedas = Hijo(s, raiz, "Ruedas");
    struct Puesto {
        const char* collider;
        const char* malla;
        float x, z;
    };
    // The order is front right, front left, rear right, rear left, and the wiring below relies on
    // it through w[0] to w[3]. Right is positive x, and kVia is the distance from the centre line
    // to one wheel, not the full track.
    const Puesto puestos[4] = {{"RuedaDelanteraDerecha", "MeshRuedaDD", D::kVia, D::kEjeDelantero},
                               {"RuedaDelanteraIzquierda", "MeshRuedaDI", -D::kVia, D::kEjeDelantero},
                               {"RuedaTraseraDerecha", "MeshRuedaTD", D::kVia, D::kEjeTrasero},
                               {"RuedaTraseraIzquierda", "MeshRuedaTI", -D::kVia, D::kEjeTrasero}};
    eng::WheelCollider* w[4] = {};
    for (int i = 0; i < 4; ++i) {
        eng::Object& o = Hijo(s, ruedas, puestos[i].collider, Vec3(puestos[i].x, D::kAlturaMontaje, puestos[i].z));
        auto& wc = o.addComponent<eng::WheelCollider>();
        wc.setRadius(D::kRadioRueda);
        wc.setMass(D::kMasaRueda);
        w[i] = &wc;
        // Each collider gets two visible wheels, one per quality group, and both read the same
        // WheelCollider. That makes eight Rueda components for four wheels, so either group can be
        // shown without moving anything over.
        for (int calidad = 0; calidad < 2; ++calidad) {
            eng::Object& grupo = calidad == 0 ? altas : bajas;
            // The collider's local position can be reused as it is because Ruedas, Mesh and both
            // quality groups all sit at the car's origin, unturned.
            eng::Object& rueda = Hijo(s, grupo, puestos[i].malla, o.transform().localPosition());
            // An extra level between the wheel and its mesh: Rueda sits on the outer object and is
            // handed this inner one as a separate transform.
            eng::Object& giro = Hijo(s, rueda, "Giro");
            eng::Object& neumatico = Pieza(s, giro, "Neumatico", calidad == 0 ? a.rueda_alta : a.rueda_baja,
                                           calidad == 0 ? a.neumatico : a.neumatico_bajo);
            // Only the detailed wheel needs a coarse form; the other is already a six-sided
            // cylinder.
            if (calidad == 0) Lejos(neumatico, a.rueda_lejos);
            auto& r = rueda.addComponent<Rueda>();
            r.wheel_collider_rueda = &wc;
            r.rueda_rotacion_x = &giro;
            r.es_IA = true;
            r.coche = &raiz;
        }
    }
    // Detailed wheels are the starting state, matching the inactive CocheLow.
    bajas.setActive(false);

    // ---- avoidance ray points ----
    eng::Object& puntos = Hijo(s, raiz, "PuntosRaycast");
    for (int i = 0; i < 3; ++i) {
        eng::Object& p = Hijo(s, puntos, i == 0 ? "Raycast_0" : i == 1 ? "Raycast_1" : "Raycast_2", D::kPuntosRaycast[i]);
        p.transform().setLocalRotation(eng::eulerDegrees(0, D::kGirosRaycast[i], 0));
        // Pushed in order, so entry i of the array is Raycast_i with the position and yaw of index
        // i in the data tables.
        control.array_puntos_raycast_frontales.push_back(&p.transform());
    }

    // ---- effects ----
    auto& estela = Particulas(s, raiz, "EstelaAgua", S(0, 0.35f, -2.6f), {0.92f, 0.94f, 0.97f, 0.5f}, 0.6f, 20);
    // The water trail is held back by its emit flag while its object stays active; the dust, smoke
    // and skid emitters below are switched off as whole objects.
    estela.emit = false;
    estela.object().setTag("EstelaAguaIA");
    auto& polvo0 = Particulas(s, raiz, "PolvoSalidaPista_0", S(-D::kVia, 0.1f, D::kEjeTrasero - 0.3f),
                              {0.76f, 0.66f, 0.48f, 0.7f}, 0.5f, 4);
    auto& polvo1 = Particulas(s, raiz, "PolvoSalidaPista_1", S(D::kVia, 0.1f, D::kEjeTrasero - 0.3f),
                              {0.76f, 0.66f, 0.48f, 0.7f}, 0.5f, 4);
    auto& humo0 = Particulas(s, raiz, "HumoDerrape_0", S(-D::kVia, 0.1f, D::kEjeTrasero), {0.6f, 0.6f, 0.62f, 0.6f}, 0.4f, 2);
    auto& humo1 = Particulas(s, raiz, "HumoDerrape_1", S(D::kVia, 0.1f, D::kEjeTrasero), {0.6f, 0.6f, 0.62f, 0.6f}, 0.4f, 2);
    // Zero start speed: these marks stay where they are dropped, just above the ground, instead of
    // being blown backwards.
    auto& trail = Particulas(s, raiz, "TrailDerrape", S(0, 0.02f, D::kEjeTrasero), {0.1f, 0.1f, 0.1f, 0.5f}, 0.3f, 0);
    for (eng::ParticleEmitter* p : {&polvo0, &polvo1, &humo0, &humo1, &trail}) p->object().setActive(false);

    eng::Object& luz = Pieza(s, raiz, "LuzTrasera", a.luz_mesh, a.luz, S(0, 0.45f, -2.48f));
    // The shared mesh is a unit cube, so this scale is the lamp's actual size.
    luz.transform().setLocalScale(D::kEscalaLuz);
    luz.setTag("LuzTrasera");

    eng::Object& sonidos = Hijo(s, raiz, "SonidoMotor");
    sonidos.setTag("SonidoMotorIA");
    eng::Object& motor = Hijo(s, sonidos, "SonidoMotor_IA");
    motor.setTag("SonidoMotor_IA");
    auto& fuente = motor.addComponent<eng::AudioSource>();
    fuente.clip = a.motor;
    fuente.loop = true;
    fuente.playOnAwake = true;
    fuente.spatial = true;
    fuente.minDistance = D::kSonidoDistanciaMinima;
    fuente.maxDistance = D::kSonidoDistanciaMaxima;
    // The loop starts playing with the car but silent, and is not heard until something raises the
    // volume.
    fuente.setVolume(0);

    // ---- the components' references and tuning ----
    neumaticos.script_coche_ia = &control;
    neumaticos.array_texturas_neumaticos_hud_ia = a.iconos;

    // Indices follow the puestos table; reordering that table means changing these lines and the
    // matching ones for control.
    parametros.wheel_collider_delantero_derecho = w[0];
    parametros.wheel_collider_delantero_izquierdo = w[1];
    parametros.wheel_collider_trasero_derecho = w[2];
    parametros.wheel_collider_trasero_izquierdo = w[3];
    parametros.altura_suspension = D::kAlturaSuspension;
    parametros.curva_de_friccion = D::kCurva;

    paradas.script_neumaticos = &neumaticos;

    control.rigidbody_car = &cuerpo;
    control.rueda_delantera_derecha = w[0];
    control.rueda_delantera_izquierda = w[1];
    control.rueda_trasera_derecha = w[2];
    control.rueda_trasera_izquierda = w[3];
    // Replaces whatever the array held, so the gears come only from the data table.
    control.array_marchas.assign(D::kMarchas.begin(), D::kMarchas.end());
    control.engine_torque = D::kEngineTorque;
    control.waypoint_string = D::kPrimerWaypoint;
    // The objects that make up the car's levels of detail, passed so that control can switch them:
    // the detailed tree, the box car, the two wheel groups and the helmet.
    control.mesh_car = &mesh;
    control.coche_low = &baja;
    control.ruedas_alta_calidad = &altas;
    control.ruedas_baja_calidad = &bajas;
    control.casco = &casco;
    // A handle is passed here, unlike the plain pointers around it.
    control.sonido_motor = fuente.handle<eng::AudioSource>();
    control.script_gestor_paradas_ia = &paradas;
    control.script_modificador_divisor_drag_ia = &modificador;
    control.script_neumatico = &neumaticos;

    // These take the objects and not the emitters, since most of them start inactive and have to
    // be activated as objects.
    efectos.objeto_estela_agua = &estela.object();
    efectos.particulas_estela_salida_pista_0 = &polvo0.object();
    efectos.particulas_estela_salida_pista_1 = &polvo1.object();
    efectos.objeto_particulas_derrape_asfalto_0 = &humo0.object();
    efectos.objeto_particulas_derrape_asfalto_1 = &humo1.object();
    efectos.trail_derrape_asfalto = &trail.object();
    efectos.script_control_monoplaza_ia = &control;
    efectos.script_parametros_ia = &parametros;
    return raiz;
}

// Registers one paint per body colour and the car prefab. Run it before the first car is built, so
// that the builder finds its paint by path.
void registrarCochesIA(eng::Engine& engine) {
    for (int c = 0; c < D::kColores; ++c) {
        const char* ruta = D::kMateriales[c];
        const eng::Color color = D::kColoresCarroceria[c];
        // Path and colour are captured by value because the factory may run after this loop has
        // ended. Only the pointer to the path is copied, so the text must outlive the engine's use
        // of it, as a constant table's does.
        engine.registerAsset<eng::Material>(ruta, [ruta, color] {
            auto m = std::make_shared<eng::Material>(ruta, color);
            m->shininess = 24;
            return m;
        });
    }
    // The written return type matters: without it the lambda would deduce a plain Object and try
    // to return a copy instead of the car in the scene.
    engine.registerPrefab(D::kModelo, [](eng::Scene& s) -> eng::Object& { return construirCocheIA(s); });
}

}  // namespace content
