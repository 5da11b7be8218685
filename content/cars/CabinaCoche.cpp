#include "content/cars/CabinaCoche.h"

#include <memory>
#include <string>

#include "car/ControlCochePlayer.h"
#include "content/cars/PiezasMalla.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "race/EfectoMovimientoOnboard.h"
#include "race/EfectoTemblorCamara.h"

namespace content {
namespace {

using eng::Vec3;

struct Anclaje {
    const char* nombre;
    Vec3 posicion;
};
constexpr Anclaje kAnclajes[] = {
    {"ObjetivoCamaraCabina_0", {0, 0.86f, 0.30f}},   // the driver's eyes
    {"ObjetivoCamaraCabina_1", {0, 1.15f, -0.30f}},  // above the airbox
    {"ObjetivoCamaraCabina_2", {0, 0.80f, 1.05f}},   // on the cowl ahead of the wheel
    {"ObjetivoCamaraExterior", {0, 0.90f, 0}},       // what the chase camera follows
};

eng::MaterialPtr Material(const char* nombre, eng::Color c, float brillo, bool sin_luz = false) {
    auto m = std::make_shared<eng::Material>(nombre, c);
    m->shininess = brillo;
    m->unlit = sin_luz;
    return m;
}

struct Mallas {
    eng::MeshPtr entorno, espejos, cristal, volante, pantalla, luz;
};

eng::MeshPtr Nueva(const char* nombre) {
    auto m = std::make_shared<eng::Mesh>();
    m->name = nombre;
    return m;
}

const Mallas& MallasCabina() {
    static const Mallas m = [] {
        Mallas m;
        m.entorno = Nueva("Player_EntornoCabina");  // carbon, around the opening
        BloquePieza(*m.entorno, {0.08f, 0.09f, 0.80f}, {0.27f, 0.625f, 0.50f});    // sides
        BloquePieza(*m.entorno, {0.08f, 0.09f, 0.80f}, {-0.27f, 0.625f, 0.50f});
        BloquePieza(*m.entorno, {0.46f, 0.07f, 0.14f}, {0, 0.63f, 1.02f}, 10.0f);  // dash cowl
        BloquePieza(*m.entorno, {0.40f, 0.20f, 0.10f}, {0, 0.69f, 0.06f});         // headrest
        BloquePieza(*m.entorno, {0.02f, 0.02f, 0.16f}, {0.44f, 0.66f, 1.02f});     // mirror stalks
        BloquePieza(*m.entorno, {0.02f, 0.02f, 0.16f}, {-0.44f, 0.66f, 1.02f});
        BloquePieza(*m.entorno, {0.11f, 0.05f, 0.04f}, {0.46f, 0.69f, 1.08f});     // mirror housings
        BloquePieza(*m.entorno, {0.11f, 0.05f, 0.04f}, {-0.46f, 0.69f, 1.08f});
        m.cristal = Nueva("Player_Espejos");  // the mirrors' glass, facing the driver
        BloquePieza(*m.cristal, {0.095f, 0.038f, 0.01f}, {0.46f, 0.69f, 1.058f});
        BloquePieza(*m.cristal, {0.095f, 0.038f, 0.01f}, {-0.46f, 0.69f, 1.058f});
        m.volante = Nueva("Player_VolanteCabina");  // grips and top of the rim, about the wheel's centre
        BloquePieza(*m.volante, {0.05f, 0.14f, 0.05f}, {0.16f, -0.01f, 0});
        BloquePieza(*m.volante, {0.05f, 0.14f, 0.05f}, {-0.16f, -0.01f, 0});
        BloquePieza(*m.volante, {0.30f, 0.025f, 0.035f}, {0, 0.065f, 0});
        m.pantalla = eng::Mesh::quad(0.08f, 0.032f);
        m.luz = eng::Mesh::quad(0.014f, 0.010f);
        return m;
    }();
    return m;
}

struct MaterialesCabina {
    eng::MaterialPtr carbono = Material("Player_CarbonoCabina", {0.07f, 0.07f, 0.08f}, 24);
    eng::MaterialPtr agarre = Material("Player_Agarre", {0.16f, 0.16f, 0.17f}, 0);
    eng::MaterialPtr cristal = Material("Player_Espejo", {0.55f, 0.62f, 0.70f}, 80);
    eng::MaterialPtr pantalla = Material("Player_Pantalla", {0.10f, 0.45f, 0.40f}, 0, true);
    // The shift lights along the top of the wheel: green, then red, then blue.
    eng::MaterialPtr luces[3] = {Material("Player_LuzVerde", {0.2f, 0.9f, 0.3f}, 0, true),
                                 Material("Player_LuzRoja", {0.95f, 0.15f, 0.1f}, 0, true),
                                 Material("Player_LuzAzul", {0.2f, 0.4f, 1.0f}, 0, true)};
};

const MaterialesCabina& Materiales() {
    static const MaterialesCabina m;
    return m;
}

eng::Object& Pieza(eng::Scene& s, eng::Object& padre, const char* nombre, const eng::MeshPtr& malla,
                   const eng::MaterialPtr& material, const Vec3& pos = Vec3(0)) {
    eng::Object& o = s.createObject(nombre, &padre);
    o.setLayer(padre.layer());
    o.transform().setLocalPosition(pos);
    o.addComponent<eng::MeshRenderer>(malla, material).castShadows = false;
    return o;
}

}  // namespace

void EquiparCabinaCoche(eng::Scene& s, eng::Object& coche) {
    std::vector<eng::Object*> anclajes;
    for (const Anclaje& a : kAnclajes) {
        eng::Object* o = coche.find(a.nombre);
        if (!o) {
            o = &s.createObject(a.nombre, &coche);
            o->setLayer(coche.layer());
        }
        o->transform().setLocalPosition(a.posicion);
        anclajes.push_back(o);
    }

    const Mallas& mallas = MallasCabina();
    const MaterialesCabina& mat = Materiales();
    eng::Object* modelo = coche.find("Mesh");
    eng::Object& cuerpo = modelo ? *modelo : coche;
    Pieza(s, cuerpo, "EntornoCabina", mallas.entorno, mat.carbono);
    Pieza(s, cuerpo, "Espejos", mallas.cristal, mat.cristal);

    // The sway turns this part of the wheel; the car turns the whole wheel with the steering.
    eng::Object* volante = coche.find("VolanteMonoplazaPlayer");
    eng::Object* aro = nullptr;
    if (volante) {
        aro = &Pieza(s, *volante, "AroVolante", mallas.volante, mat.agarre);
        Pieza(s, *aro, "PantallaVolante", mallas.pantalla, mat.pantalla, {0, 0.005f, -0.02f});
        constexpr int kLuces = 7;
        for (int k = 0; k < kLuces; ++k) {
            const int color = k < 3 ? 0 : (k < 6 ? 1 : 2);
            Pieza(s, *aro, "LuzCambio", mallas.luz, mat.luces[color], {-0.06f + 0.02f * k, 0.045f, -0.02f});
        }
    }

    auto* control = coche.getComponent<ControlCochePlayer>();
    auto& temblor = coche.addComponent<EfectoTemblorCamara>();
    temblor.array_puntos_objetivos_camara = anclajes;
    temblor.script_coche_player = control;
    auto& vaiven = coche.addComponent<EfectoMovimientoOnboard>();
    vaiven.casco = coche.find("Mesh/Casco");
    vaiven.volante = aro;
}

}  // namespace content
