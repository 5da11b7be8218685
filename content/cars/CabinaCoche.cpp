#include "content/cars/CabinaCoche.h"

#include <memory>
#include <string>

#include "car/ControlCochePlayer.h"
#include "content/cars/FormasCabina.h"
#include "content/cars/TexturasCabina.h"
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
    // The driver's eyes, well inside the helmet and far enough back to see the
    // whole wheel below the nose.
    {"ObjetivoCamaraCabina_0", {0, 0.875f, 0.23f}},
    // Above the airbox: its intake's edge at the bottom of the picture hides
    // all but the top of the helmet.
    {"ObjetivoCamaraCabina_1", {0, 1.10f, -0.36f}},
    {"ObjetivoCamaraCabina_2", {0, 0.80f, 1.05f}},   // on the cowl ahead of the wheel
    {"ObjetivoCamaraExterior", {0, 0.90f, 0}},       // what the chase camera follows
};

eng::MaterialPtr Material(const char* nombre, eng::Color c, float brillo, bool sin_luz = false,
                          eng::TexturePtr textura = nullptr) {
    auto m = std::make_shared<eng::Material>(nombre, c);
    m->shininess = brillo;
    m->unlit = sin_luz;
    if (textura) m->setMainTexture(std::move(textura));
    return m;
}

struct MaterialesCabina {
    // The weave's sheen is the highlight on a carbon that is dark in its texture.
    eng::MaterialPtr carbono = Material("Player_CarbonoCabina", {1.1f, 1.1f, 1.15f}, 44, false, texturaCarbonoCabina());
    eng::MaterialPtr acabados = Material("Player_AcabadosCabina", {1, 1, 1}, 6, false, texturaAcabadosCabina());
    // Lit, so that what the mirrors show darkens with the sky at night.
    eng::MaterialPtr espejo = Material("Player_Espejo", {1, 1, 1}, 60, false, texturaEspejoCabina());
    // Unlit: the display and the shift lights glow.
    eng::MaterialPtr luces = Material("Player_LucesVolante", {1, 1, 1}, 0, true, texturaLucesVolante());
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

    const FormasCabina& formas = CrearFormasCabina();
    const MaterialesCabina& mat = Materiales();
    eng::Object* modelo = coche.find("Mesh");
    eng::Object& cuerpo = modelo ? *modelo : coche;
    Pieza(s, cuerpo, "EntornoCabina", formas.carcasa, mat.carbono);
    Pieza(s, cuerpo, "AcolchadoCabina", formas.acolchado, mat.acabados);
    Pieza(s, cuerpo, "Espejos", formas.espejos, mat.espejo);

    // The car turns the whole wheel with the steering and the sway turns its rim;
    // the camera rig hides the whole wheel outside the cockpit views.
    eng::Object* volante = coche.find("VolanteMonoplazaPlayer");
    eng::Object* aro = nullptr;
    if (volante) {
        volante->transform().setLocalPosition(MedidasCabina::kCentroVolante);
        if (auto* r = volante->getComponent<eng::MeshRenderer>()) {
            r->mesh = formas.columna;
            r->setMaterial(mat.carbono);
            r->castShadows = false;
        }
        aro = &Pieza(s, *volante, "AroVolante", formas.volante, mat.carbono);
        Pieza(s, *aro, "MandosVolante", formas.mandos, mat.acabados);
        Pieza(s, *aro, "PantallaVolante", formas.luces, mat.luces);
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
