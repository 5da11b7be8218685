/*
 * Assembles the player's three cars, either as a race car with physics, wheels, audio, particles
 * and game components, or as a showcase model with just the visible parts. registrarCochesJugador
 * gives the engine a paint material, livery pictures and a prefab for each car; the prefab runs
 * construirCochePlayer, which adds the components first and then fills in their tuning and their
 * pointers to each other. Meshes, sounds, pictures and common materials are made on first use and
 * shared by later cars, while each race car gets its own tyre material. Paint is fetched by path,
 * so registration comes before building.
 */
#include "content/cars/CochesJugador.h"
#include "content/cars/CabinaCoche.h"
#include "content/cars/PiezasMalla.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "car/AjustesCochePlayer.h"
#include "car/Carroceria.h"
#include "car/ChoqueIrreparable.h"
#include "car/Colisionador.h"
#include "car/ControlCochePlayer.h"
#include "car/DepositoGasolina.h"
#include "car/EfectosCoche.h"
#include "car/MaterialesCoche.h"
#include "car/ModificadorDivisorDragPlayer.h"
#include "car/Neumaticos.h"
#include "car/ParametrosCoche.h"
#include "car/RPM.h"
#include "car/ReposicionPlayer.h"
#include "car/Rueda.h"
#include "car/SonidoMotor.h"
#include "car/Volante3DPlayer.h"
#include "content/cars/FormaMonoplaza.h"
#include "content/cars/FormasCabina.h"
#include "content/cars/SonidosCoche.h"
#include "content/cars/TexturasCoche.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"

namespace content {
namespace {

using A = AjustesCochePlayer;
using eng::Vec3;

constexpr float kEje = A::kBatalla / 2;   // axles at z = +kEje (front) and -kEje (rear)
constexpr float kLado = A::kVia / 2;      // wheels at x = ±kLado
constexpr float kAnchoRueda = 0.36f;
constexpr Vec3 kEscalaLuzTrasera{0.3f, 0.3f, 1.0f};
constexpr Vec3 kCasco{0, 0.76f, 0.26f};  // the helmet's middle, against the headrest

// ---- meshes, built once ----


eng::MeshPtr Nueva(const char* nombre) {
    auto m = std::make_shared<eng::Mesh>();
    m->name = nombre;
    return m;
}

// Shared handles: all the cars built here point at the same mesh objects, so editing one mesh in
// place would change every car. To alter a single car, give its renderer another mesh instead.
struct Piezas {
    eng::MeshPtr carroceria, carbono, cabina, casco, volante, rueda, luz;
    // The showcase car has no fitted cockpit: a plain rim round the opening
    // and the wheel without its buttons.
    eng::MeshPtr carbono_escaparate, volante_escaparate;
};

// The lambda runs on the first call and its result is kept for the rest of the program. The inner
// p is the one being filled and hides the static p of the same name.
const Piezas& Mallas() {
    static const Piezas p = [] {
        Piezas p;
        // The shape is built from the same half wheelbase, half track and tyre radius that later
        // place the wheel colliders, so a change in AjustesCochePlayer moves the bodywork and the
        // physics together.
        const FormaMonoplaza forma = CrearFormaMonoplaza({kEje, kLado, A::kRadioRueda, kAnchoRueda, 0.0f}, "Player");
        p.carroceria = forma.carroceria;  // painted in the livery
        p.carbono = forma.alerones;       // wings, floor and wishbones
        p.cabina = forma.cabina;          // the tub and the driver in it, the intakes
        p.rueda = forma.rueda;            // tyre and rim on the compound's picture
        // These parts are all drawn in the carbon material, so the showcase can merge them into
        // one mesh and one renderer. The race car keeps the cabin apart in order to leave it out
        // of the shadow map.
        p.carbono_escaparate = UnirPiezas("Player_CarbonoEscaparate", {forma.alerones, forma.cabina, forma.borde});
        const FormasCabina& cabina = CrearFormasCabina();
        p.volante_escaparate = UnirPiezas("Player_VolanteEscaparate", {cabina.volante, cabina.columna});
        p.casco = eng::Mesh::sphere(0.15f, 14);
        // A plain block wheel that the race car carries only until EquiparCabinaCoche replaces
        // this mesh with the column and hangs the detailed rim below it.
        p.volante = Nueva("Player_Volante");
        BloquePieza(*p.volante, {0.28f, 0.11f, 0.03f}, {0, 0, 0});
        BloquePieza(*p.volante, {0.04f, 0.04f, 0.12f}, {0, 0, 0.06f});                // column
        p.luz = eng::Mesh::box({0.5f, 0.5f, 0.04f});
        return p;
    }();
    return p;
}

// ---- sounds and pictures, made once ----

struct Recursos {
    eng::AudioClipPtr motor = sonidoMotorPlayer();
    eng::AudioClipPtr derrape = sonidoDerrape();
    eng::AudioClipPtr gravilla = sonidoGravilla();
    eng::AudioClipPtr impacto = sonidoImpacto();
    // One index means one tyre in all three arrays: clean picture, dirty picture and HUD icon.
    // Neumaticos receives them in this same order.
    std::array<eng::TexturePtr, 6> neumaticos{}, neumaticos_sucios{}, iconos{};
    std::array<eng::TexturePtr, 3> carroceria{};
    Recursos() {
        for (int i = 0; i < 6; ++i) {
            neumaticos[i] = texturaNeumatico(i, false);
            neumaticos_sucios[i] = texturaNeumatico(i, true);
            iconos[i] = iconoNeumatico(i);
        }
        for (int i = 0; i < 3; ++i) carroceria[i] = imagenCarroceria(i);
    }
};

// The first caller pays for making every sound and picture at once, including a showcase model
// that needs a single tyre picture.
const Recursos& Comunes() {
    static const Recursos r;
    return r;
}

eng::MaterialPtr Material(const char* nombre, eng::Color c, float brillo = 0, bool sin_luz = false) {
    auto m = std::make_shared<eng::Material>(nombre, c);
    m->shininess = brillo;
    m->unlit = sin_luz;
    return m;
}

// Materials common to all player cars. Changing a property of one here at run time would show on
// every car, which is why the tyre material, whose pictures differ by car state, is not among
// them.
struct Materiales {
    eng::MaterialPtr carbono = Material("Player_Carbono", {0.09f, 0.09f, 0.10f}, 20);
    eng::MaterialPtr casco = [] {
        eng::MaterialPtr m = Material("Player_Casco", {1, 1, 1}, 60);
        m->setMainTexture(texturaCasco());
        return m;
    }();
    eng::MaterialPtr luz = Material("Player_LuzTrasera", {1.0f, 0.08f, 0.04f}, 0, true);
};

const Materiales& MaterialesComunes() {
    static const Materiales m;
    return m;
}

// ---- building blocks ----

eng::Object& Hijo(eng::Scene& s, eng::Object& padre, const std::string& nombre, const Vec3& pos = Vec3(0)) {
    eng::Object& o = s.createObject(nombre, &padre);
    // The layer is copied at this moment and does not follow the parent later, so the root's layer
    // must be set before its first child is made.
    o.setLayer(padre.layer());
    o.transform().setLocalPosition(pos);
    return o;
}

// Returns the new object, not its renderer; a caller that needs the renderer asks the object for
// it, as the cabin does to turn its shadow off. Mesh and material arrive by value, so moving them
// leaves the caller's handles intact.
eng::Object& Malla(eng::Scene& s, eng::Object& padre, const std::string& nombre, eng::MeshPtr mesh,
                   eng::MaterialPtr mat, const Vec3& pos = Vec3(0)) {
    eng::Object& o = Hijo(s, padre, nombre, pos);
    o.addComponent<eng::MeshRenderer>(std::move(mesh), std::move(mat));
    return o;
}

// The presets below fill this by position: colour, start size, end size, speed, rate, lifetime,
// spread angle and, if wanted, gravity. Inserting or swapping a field would silently shift the
// numbers of all of them.
struct Efecto {
    eng::Color color;
    float tamano, tamano_final, velocidad, ritmo, vida, apertura;
    Vec3 gravedad{0, 0, 0};
};

// An emitter pointing backwards (or along `giro`), hidden unless `visible`.
eng::ParticleEmitter& Particulas(eng::Scene& s, eng::Object& padre, const char* nombre, const Vec3& pos,
                                 const Efecto& e, bool visible, const Vec3& giro = {0, 180, 0}) {
    eng::Object& o = Hijo(s, padre, nombre, pos);
    // Particles leave along the object's forward axis, +z, which is also the car's nose; the
    // default half turn about y sends them to the rear, and {-90, 0, 0} sends the crash smoke
    // upwards.
    o.transform().setLocalRotation(eng::eulerDegrees(giro));
    auto& p = o.addComponent<eng::ParticleEmitter>();
    p.startColor = e.color;
    p.startSize = e.tamano;
    p.endSize = e.tamano_final;
    p.startSpeed = e.velocidad;
    p.rate = e.ritmo;
    p.lifetime = e.vida;
    p.spreadAngle = e.apertura;
    p.gravity = e.gravedad;
    // Rate times lifetime is the number alive in steady emission, and 8 are added as a margin. For
    // kHumo that is 45 × 1.0 + 8 = 53, so raising a preset's rate or lifetime raises its limit
    // too.
    p.maxParticles = static_cast<int>(e.ritmo * e.vida) + 8;
    o.setActive(visible);
    return p;
}

constexpr Efecto kPolvo{{0.78f, 0.68f, 0.50f, 0.7f}, 0.5f, 1.6f, 3, 40, 1.2f, 25};
constexpr Efecto kTierra{{0.40f, 0.28f, 0.16f, 1.0f}, 0.12f, 0.10f, 6, 50, 0.7f, 35, {0, -9.8f, 0}};
constexpr Efecto kHumo{{0.62f, 0.62f, 0.64f, 0.6f}, 0.4f, 1.5f, 2, 45, 1.0f, 20};
// Zero speed, zero spread and equal start and end sizes: the particles neither travel nor grow,
// and leave a mark that lasts 3 seconds.
constexpr Efecto kTrail{{0.06f, 0.06f, 0.06f, 0.8f}, 0.28f, 0.28f, 0, 60, 3.0f, 0};
constexpr Efecto kAgua{{0.93f, 0.95f, 0.98f, 0.45f}, 0.7f, 2.4f, 20, 60, 0.6f, 18};
// At speed 5 a particle covers only 0.4 units in its 0.08 seconds, which keeps the flame close to
// the exhaust; the high rate fills that short length.
constexpr Efecto kFuego{{1.0f, 0.55f, 0.20f, 0.9f}, 0.22f, 0.05f, 5, 150, 0.08f, 10};
constexpr Efecto kHumoChoque{{0.12f, 0.12f, 0.12f, 0.8f}, 0.8f, 3.0f, 2.5f, 25, 2.5f, 15};
constexpr Efecto kChispas{{1.0f, 0.90f, 0.55f, 1.0f}, 0.08f, 0.02f, 7, 120, 0.35f, 70, {0, -9.8f, 0}};

}  // namespace

// Builds the complete race car and returns its root. Components are added before any of them is
// configured, because they hold pointers to one another and to the wheels, sounds and emitters
// made in between. A current engine must exist, as the paint is fetched from it.
eng::Object& construirCochePlayer(eng::Scene& s, int coche) {
    // An unknown car number becomes car 0, since the number indexes the table of paint paths
    // below.
    if (coche < 0 || coche > 2) coche = 0;
    const AjustesCochePlayer& ajustes = AjustesCochePlayer::Coche(coche);
    const Piezas& mallas = Mallas();
    const Recursos& recursos = Comunes();
    const Materiales& mat = MaterialesComunes();
    eng::Engine& engine = eng::Engine::current();

    eng::Object& raiz = s.createObject("Formula1_Player");
    raiz.setTag("Player");
    raiz.setLayer(A::kCapa);

    // ---- body and physics ----
    auto& cuerpo = raiz.addComponent<eng::RigidBody>();
    cuerpo.setMass(A::kMasa);
    cuerpo.setAngularDrag(A::kAngularDrag);
    // The box centre is raised by half the box's height above the ground clearance, so its
    // underside lies exactly kAlturaBajoCarroceria above the car's origin.
    auto& caja = raiz.addComponent<eng::BoxCollider>(
        A::kTamanoCarroceria, Vec3(0, A::kAlturaBajoCarroceria + A::kTamanoCarroceria.y / 2, 0));
    caja.setMaterial({A::kFriccionCarroceria, A::kRestitucionCarroceria});

    auto& parametros = raiz.addComponent<ParametrosCoche>();
    auto& carroceria = raiz.addComponent<Carroceria>();
    auto& colisionador = raiz.addComponent<Colisionador>();
    auto& choque = raiz.addComponent<ChoqueIrreparable>();
    auto& neumaticos = raiz.addComponent<Neumaticos>();
    auto& gasolina = raiz.addComponent<DepositoGasolina>();
    auto& ritmo = raiz.addComponent<ModificadorDivisorDragPlayer>();
    auto& efectos = raiz.addComponent<EfectosCoche>();
    auto& control = raiz.addComponent<ControlCochePlayer>();
    auto& rpm = raiz.addComponent<RPM>();
    auto& volante3d = raiz.addComponent<Volante3DPlayer>();
    auto& materiales = raiz.addComponent<MaterialesCoche>();
    raiz.addComponent<ReposicionPlayer>();
    // The crash component is present but off when the car starts; Colisionador receives a pointer
    // to it further down.
    choque.setEnabled(false);

    // ---- visible car ----
    eng::MaterialPtr pintura = engine.asset<eng::Material>(kMaterialesCarroceriaPlayer[coche]);
    // EquiparCabinaCoche looks this object up as "Mesh" and the helmet as "Mesh/Casco". Renaming
    // "Mesh" would hang the cockpit parts on the root and leave the sway without a helmet.
    eng::Object& modelo = Hijo(s, raiz, "Mesh");
    Malla(s, modelo, "Carroceria", mallas.carroceria, pintura);
    Malla(s, modelo, "Carbono", mallas.carbono, mat.carbono);
    // The tub and the driver lie in the body's shadow: drawing them into the
    // sun's shadow map again would cost more than their own draw.
    Malla(s, modelo, "Cabina", mallas.cabina, mat.carbono).getComponent<eng::MeshRenderer>()->castShadows = false;
    Malla(s, modelo, "Casco", mallas.casco, mat.casco, kCasco);
    // Found again by name in EquiparCabinaCoche, which also moves it to kCentroVolante, so the
    // position given here does not last. It hangs on the root and not on "Mesh".
    eng::Object& volante = Malla(s, raiz, "VolanteMonoplazaPlayer", mallas.volante, mat.carbono, {0, 0.64f, 0.72f});
    eng::Object& luz = Malla(s, raiz, "LuzTraseraPlayer", mallas.luz, mat.luz, {0, 0.42f, -2.47f});
    // Shrinks the lamp's 0.5 by 0.5 face to 0.15 by 0.15 and leaves its depth of 0.04 as it is.
    luz.transform().setLocalScale(kEscalaLuzTrasera);
    luz.setTag("LuzTrasera");

    // ---- wheels: the colliders and the meshes that follow them ----
    auto material_neumatico = std::make_shared<eng::Material>("Player_Neumatico", eng::Color{1, 1, 1, 1});
    struct Puesto {
        const char* collider;
        float x, z;
    };
    // Array order of ParametrosCoche, and the index of the wheel meshes.
    const Puesto puestos[4] = {{"FrontRightWheelColliderPlayer", kLado, kEje},
                               {"FrontLeftWheelColliderPlayer", -kLado, kEje},
                               {"RearRightWheelColliderPlayer", kLado, -kEje},
                               {"RearLeftWheelColliderPlayer", -kLado, -kEje}};
    // Filled in the order of puestos, so that the wheels can be handed to ParametrosCoche by index
    // once the loop is over.
    eng::WheelCollider* ruedas[4] = {};
    for (int i = 0; i < 4; ++i) {
        const Vec3 montaje(puestos[i].x, A::kAlturaMontaje, puestos[i].z);
        eng::Object& o = Hijo(s, raiz, puestos[i].collider, montaje);
        auto& w = o.addComponent<eng::WheelCollider>();
        w.setRadius(A::kRadioRueda);
        w.setMass(A::kMasaRueda);
        w.setDampingRate(A::kAmortiguacionRodamiento);
        w.setSuspensionSpring({A::kMuelle, A::kAmortiguador, A::kPosicionObjetivo});
        w.setSuspensionDistance(A::kAlturaSuspension);
        ruedas[i] = &w;

        // The visible wheel starts one tyre radius above the car's origin, so the tyre just
        // touches y = 0, while the collider sits at its own mounting height.
        const Vec3 reposo(montaje.x, A::kRadioRueda, montaje.z);
        // The wheel is nested in three levels: this outer object carries Rueda, "Giro" below it is
        // what Rueda gets as rueda_rotacion_x, and the tyre mesh hangs under that. Rolling can
        // thus turn the inner object without disturbing the pose of the outer one.
        eng::Object& malla = Hijo(s, raiz, "MeshRuedaMonoplaza_" + std::to_string(i), reposo);
        eng::Object& giro = Hijo(s, malla, "Giro");
        Malla(s, giro, "Neumatico", mallas.rueda, material_neumatico);
        auto& r = malla.addComponent<Rueda>();
        r.wheel_collider_rueda = &w;
        r.rueda_rotacion_x = &giro;
        r.es_IA = false;
        r.coche = &raiz;
    }


    // ---- sounds ----
    eng::Object& sonidos = Hijo(s, raiz, "SonidosPlayer");
    // Puts each source on a child object of its own under "SonidosPlayer". The two flags are loop
    // and play on awake, in that order.
    auto fuente = [&](const char* nombre, const eng::AudioClipPtr& clip, bool bucle, bool al_activar) -> eng::AudioSource& {
        auto& a = Hijo(s, sonidos, nombre).addComponent<eng::AudioSource>();
        a.clip = clip;
        a.loop = bucle;
        a.playOnAwake = al_activar;
        return a;
    };
    auto& motor = fuente("Motor", recursos.motor, true, false);
    auto& derrape = fuente("Derrape", recursos.derrape, true, true);
    auto& gravilla = fuente("Gravilla", recursos.gravilla, true, true);
    auto& impacto = fuente("Impacto", recursos.impacto, false, false);
    // The skid and gravel loops play from the start and are held silent by mute; without these two
    // lines both would be heard as soon as the car appears. The engine and impact sources do not
    // start by themselves.
    derrape.mute = true;
    gravilla.mute = true;
    auto& sonido_motor = sonidos.addComponent<SonidoMotor>();

    // ---- effects ----
    const float atras = -kEje - 0.35f;
    // The rear emitters sit 0.35 behind the back axle. Suffix 0 is the left side (-x) and 1 the
    // right, the reverse of the wheel numbering, where index 0 is front right.
    auto& polvo0 = Particulas(s, raiz, "PolvoSalidaPista_0", {-kLado, 0.15f, atras}, kPolvo, false);
    auto& polvo1 = Particulas(s, raiz, "PolvoSalidaPista_1", {kLado, 0.15f, atras}, kPolvo, false);
    auto& tierra0 = Particulas(s, raiz, "TierraDerrape_0", {-kLado, 0.1f, atras}, kTierra, false, {-35, 180, 0});
    auto& tierra1 = Particulas(s, raiz, "TierraDerrape_1", {kLado, 0.1f, atras}, kTierra, false, {-35, 180, 0});
    auto& humo0 = Particulas(s, raiz, "HumoDerrape_0", {-kLado, 0.1f, -kEje}, kHumo, false);
    auto& humo1 = Particulas(s, raiz, "HumoDerrape_1", {kLado, 0.1f, -kEje}, kHumo, false);
    auto& trail = Particulas(s, raiz, "TrailDerrape", {0, 0.02f, -kEje}, kTrail, false);
    auto& agua = Particulas(s, raiz, "EstelaAgua", {0, 0.35f, -2.6f}, kAgua, true);
    // The spray's object stays active and only its emission is off, unlike the other emitters
    // here, whose whole object starts inactive.
    agua.emit = false;
    auto& fuego = Particulas(s, raiz, "FuegoEscape", {0, 0.45f, -2.42f}, kFuego, false);
    auto& humo_choque = Particulas(s, raiz, "HumoChoque", {0, 0.7f, -0.8f}, kHumoChoque, false, {-90, 0, 0});
    auto& chispas = Particulas(s, raiz, "ParticulasImpacto", {0, 0.3f, 0}, kChispas, false, {-45, 0, 0});

    // ---- the components' tuning and references ----
    parametros.tipo_traccion = A::kTraccion;
    parametros.engine_torque_base = A::kEngineTorque;
    parametros.max_input_frenos = A::kMaxInputFrenos;
    parametros.min_input_frenos = A::kMinInputFrenos;
    parametros.max_sensibilidad_controles = A::kMaxSensibilidad;
    parametros.min_sensibilidad_controles = A::kMinSensibilidad;
    parametros.ayuda_direccion = A::kAyudaDireccion;
    parametros.angulo_giro = A::kAnguloGiro;
    parametros.velocidad_comienzo_reduccion_giro = A::kVelocidadComienzoReduccionGiro;
    parametros.divisor_drag = A::kDivisorDrag;
    parametros.divisor_enderezar_direccion = A::kDivisorEnderezarDireccion;
    parametros.centro_de_masa = A::kCentroDeMasa;
    // The same constant the colliders were given in the wheel loop, so both hold the same
    // suspension travel.
    parametros.altura_suspension = A::kAlturaSuspension;
    parametros.factor_stiffness_friccion_lateral_drifting = A::kFactorLateralDrifting;
    parametros.factor_stiffness_friccion_lateral_trompo = A::kFactorLateralTrompo;
    parametros.factor_stiffness_friccion_frontal_trompo = A::kFactorFrontalTrompo;
    parametros.factor_stiffness_friccion_lateral_superficies_deslizantes = A::kFactorLateralDeslizantes;
    parametros.factor_stiffness_friccion_frontal_superficies_deslizantes = A::kFactorFrontalDeslizantes;
    parametros.sideways_slip_minimo_derrape = A::kSlipMinimoDerrape;
    parametros.sideways_slip_minimo_trompo = A::kSlipMinimoTrompo;
    // The gear ratios are the only tuning taken from the chosen car; the other values are
    // constants common to all three. assign copies them, so later changes to parametros do not
    // reach ajustes.
    parametros.array_gear_ratio.assign(ajustes.array_gear_ratio.begin(), ajustes.array_gear_ratio.end());
    // Indexes follow puestos: 0 front right, 1 front left, 2 rear right, 3 rear left. Reordering
    // that table without these four lines would give the wheels the wrong roles.
    parametros.wheel_collider_delantero_derecho = ruedas[0];
    parametros.wheel_collider_delantero_izquierdo = ruedas[1];
    parametros.wheel_collider_trasero_derecho = ruedas[2];
    parametros.wheel_collider_trasero_izquierdo = ruedas[3];
    parametros.curva_de_friccion = A::kCurva;

    // carroceria is the component here, while recursos.carroceria is the array with its three HUD
    // pictures.
    carroceria.imagen_hud_status_0 = recursos.carroceria[0];
    carroceria.imagen_hud_status_1 = recursos.carroceria[1];
    carroceria.imagen_hud_status_2 = recursos.carroceria[2];

    colisionador.sonido_impacto = &impacto;
    colisionador.script_choque_irreparable = &choque;
    // Effects are passed as objects and not as emitters, because what hides them at the start is
    // the object's active flag.
    colisionador.particulas_impacto = &chispas.object();

    choque.efecto_humo = true;
    choque.tiempo_aparicion_humo = 0.5f;
    choque.particulas_humo = &humo_choque.object();

    neumaticos.script_coche_player = &control;
    // The very material the four tyres of this car are drawn with, so a picture set on it changes
    // all four at once and touches no other car.
    neumaticos.material_neumatico = material_neumatico;
    neumaticos.array_texturas_originales = recursos.neumaticos;
    neumaticos.array_texturas_fuera_de_pista = recursos.neumaticos_sucios;
    neumaticos.array_texturas_neumaticos_hud_ia = recursos.iconos;

    gasolina.script_coche_player = &control;

    efectos.sonido_gravilla = &gravilla;
    efectos.sound_derrape = &derrape;
    efectos.particulas_estela_salida_pista_0 = &polvo0.object();
    efectos.particulas_estela_salida_pista_1 = &polvo1.object();
    efectos.objeto_estela_agua = &agua.object();
    efectos.objeto_particulas_derrape_tierra_0 = &tierra0.object();
    efectos.objeto_particulas_derrape_tierra_1 = &tierra1.object();
    efectos.objeto_particulas_derrape_asfalto_0 = &humo0.object();
    efectos.objeto_particulas_derrape_asfalto_1 = &humo1.object();
    efectos.trail_derrape_asfalto = &trail.object();
    efectos.script_neumaticos = &neumaticos;
    efectos.script_colisionador = &colisionador;
    efectos.fuego_escape = &fuego.object();

    // Control points at the tyres and the tank, and they point back at it. All of them are
    // components of the same root, so none of these links leaves the car.
    control.rigidbody_car = &cuerpo;
    control.script_modificador_divisor_drag_player = &ritmo;
    control.script_neumatico = &neumaticos;
    control.script_carroceria = &carroceria;
    control.script_deposito_gasolina = &gasolina;
    control.script_colisionador = &colisionador;

    rpm.rpm_modo_0 = true;
    rpm.rpm_modo_1 = false;

    volante3d.volante = &volante;

    sonido_motor.min_pitch = A::kMinPitch;
    sonido_motor.max_pitch = A::kMaxPitch;
    sonido_motor.divisor_pitch = A::kDivisorPitch;
    sonido_motor.volumen = A::kVolumenMotor;
    // The source sits on the "Motor" child, while SonidoMotor itself is on the parent
    // "SonidosPlayer", so it has to be told which source is the engine.
    sonido_motor.audio_comp = &motor;

    // All three paints are handed over whichever car is built, so each slot number matches the car
    // number in kMaterialesCarroceriaPlayer.
    materiales.material_carroceria_coche_0 = engine.asset<eng::Material>(kMaterialesCarroceriaPlayer[0]);
    materiales.material_carroceria_coche_1 = engine.asset<eng::Material>(kMaterialesCarroceriaPlayer[1]);
    materiales.material_carroceria_coche_2 = engine.asset<eng::Material>(kMaterialesCarroceriaPlayer[2]);

    // Has to come after the body, the helmet, the steering wheel and ControlCochePlayer exist,
    // since it searches the car for them. Called earlier, it would find no steering wheel and
    // leave out the rim, the buttons and the display.
    EquiparCabinaCoche(s, raiz);
    return raiz;
}

// Hands the engine functions that make the things, keyed by path. They capture the car and livery
// numbers by value, because they can run after the loop variables are gone.
void registrarCochesJugador(eng::Engine& engine) {
    for (int c = 0; c < 3; ++c) {
        const char* ruta = kMaterialesCarroceriaPlayer[c];
        // White, so that the livery shows in its own colours.
        engine.registerAsset<eng::Material>(ruta, [ruta] {
            auto m = std::make_shared<eng::Material>(ruta, eng::Color{1, 1, 1, 1});
            m->shininess = 32;
            return m;
        });
        // Each car has its own number of liveries, and every livery gets its own path from
        // RutaLibrea; construirModeloCochePlayer asks for the picture by that same path.
        for (int n = 0; n < LibreasCoches::kNumero[c]; ++n)
            engine.registerTexture(MaterialesCoche::RutaLibrea(c, n), [c, n] { return texturaLibrea(c, n); });
        engine.registerPrefab(kModelosCochePlayer[c],
                              [c](eng::Scene& s) -> eng::Object& { return construirCochePlayer(s, c); });
    }
}

// Builds a model to look at, without rigid body, colliders, sounds or game components, under
// `padre`. It shares the meshes and the helmet and carbon materials with the race car.
eng::Object& construirModeloCochePlayer(eng::Scene& s, int coche, int librea, eng::Object* padre) {
    if (coche < 0 || coche > 2) coche = 0;
    const Piezas& mallas = Mallas();
    const Materiales& mat = MaterialesComunes();
    eng::Engine& engine = eng::Engine::current();
    eng::Object& raiz = s.createObject("Formula1_Player_" + std::to_string(coche), padre);
    eng::MaterialPtr pintura = engine.asset<eng::Material>(kMaterialesCarroceriaPlayer[coche]);
    // The picture goes onto the paint material fetched by path, not onto a copy made for this
    // model. A livery number out of range, or a picture that cannot be had, leaves the material's
    // texture as it was.
    if (pintura && librea >= 0 && librea < LibreasCoches::kNumero[coche])
        if (auto t = engine.texture(MaterialesCoche::RutaLibrea(coche, librea))) pintura->setMainTexture(t);
    eng::Object& modelo = Hijo(s, raiz, "Mesh");
    Malla(s, modelo, "Carroceria", mallas.carroceria, pintura);
    Malla(s, modelo, "Carbono", mallas.carbono_escaparate, mat.carbono);
    Malla(s, modelo, "Casco", mallas.casco, mat.casco, kCasco);
    // Placed at once where EquiparCabinaCoche puts the race car's wheel, as that function is not
    // run for the showcase.
    Malla(s, raiz, "VolanteMonoplazaPlayer", mallas.volante_escaparate, mat.carbono, MedidasCabina::kCentroVolante);
    // One tyre material for all showcase models, always with the clean picture of tyre 0. Being
    // separate from the race cars' tyre materials, it does not change when theirs do.
    static const eng::MaterialPtr goma = [] {
        auto m = std::make_shared<eng::Material>("Player_NeumaticoEscaparate", eng::Color{1, 1, 1, 1});
        m->setMainTexture(Comunes().neumaticos[0]);
        return m;
    }();
    const float lados[4][2] = {{kLado, kEje}, {-kLado, kEje}, {kLado, -kEje}, {-kLado, -kEje}};
    for (int i = 0; i < 4; ++i) {
        // No Rueda is added, so the wheels simply stay in this rest pose, with their centres one
        // radius above the model's origin.
        eng::Object& rueda = Hijo(s, raiz, "MeshRuedaMonoplaza_" + std::to_string(i),
                                  {lados[i][0], A::kRadioRueda, lados[i][1]});
        Malla(s, rueda, "Neumatico", mallas.rueda, goma);
    }
    return raiz;
}

}  // namespace content
