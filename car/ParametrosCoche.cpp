/*
 * Loads and saves the three control settings and turns a surface and grip state into wheel
 * friction. onCreate fills array_wheel_colliders first, because the full friction curves and the
 * suspension travel are then applied through it; a missing wheel stays null and is skipped. Later
 * calls of EstablecerParametrosWheelColliders replace just the stiffness in those curves. Each
 * setter updates its field and the store, under the key that onCreate reads.
 */
#include "car/ParametrosCoche.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/store/Store.h"

namespace {
constexpr const char* kClaveSensibilidad = "SensibilidadControles";
constexpr const char* kClaveFrenos = "AjustesInputFrenosNuevaVersion";
constexpr const char* kClaveAyuda = "AyudaDireccion";

bool SuperficieAdherente(std::string_view s) { return s == "Asfalto" || s == "Tierra"; }
}  // namespace

void ParametrosCoche::onCreate() {
    eng::Store& store = eng::Engine::current().store();
    // With nothing stored, the setting starts halfway: limits of 2 and 6 give 4. The limits must
    // therefore be set before onCreate runs.
    sensibilidad_controles =
        store.getFloat(kClaveSensibilidad, (max_sensibilidad_controles + min_sensibilidad_controles) * 0.5f);
    input_frenos = store.getFloat(kClaveFrenos, (max_input_frenos + min_input_frenos) * 0.5f);
    const int ayuda = store.getInt(kClaveAyuda, 1);
    // A stored value other than 0 or 1 leaves ayuda_direccion as it was.
    if (ayuda == 0) ayuda_direccion = false;
    else if (ayuda == 1) ayuda_direccion = true;

    if (auto* cuerpo = object().getComponent<eng::RigidBody>()) cuerpo->setCenterOfMass(centro_de_masa);
    else eng::log::error("ParametrosCoche: the car has no rigid body; its centre of mass is not placed", &object());

    // The order must match the kDelantera and kTrasera indices, since RigidezPara tells the rear
    // wheels by their position in this array.
    array_wheel_colliders = {wheel_collider_delantero_derecho, wheel_collider_delantero_izquierdo,
                             wheel_collider_trasero_derecho, wheel_collider_trasero_izquierdo};
    static constexpr const char* kNombres[4] = {"front right", "front left", "rear right", "rear left"};
    for (int i = 0; i < 4; ++i)
        if (!array_wheel_colliders[i])
            eng::log::error(std::string("ParametrosCoche: the ") + kNombres[i] + " wheel is missing; it is left out",
                            &object());
    if (array_gear_ratio.size() < kMarchas)
        eng::log::error("ParametrosCoche: fewer than 7 gear ratios; the missing gears take the nearest ratio",
                        &object());

    ParametrosInicialesWheelColliders();
}

void ParametrosCoche::SetInputFrenos(float i) {
    input_frenos = i;
    eng::Engine::current().store().setFloat(kClaveFrenos, i);
}

void ParametrosCoche::SetSensibilidadControles(float s) {
    sensibilidad_controles = s;
    eng::Engine::current().store().setFloat(kClaveSensibilidad, s);
}

void ParametrosCoche::SetAyudaDireccion(bool b) {
    ayuda_direccion = b;
    eng::Engine::current().store().setInt(kClaveAyuda, b ? 1 : 0);
}

// With seven ratios, index -1 gives the first and index 7 the last; an empty list gives 1. The
// error is logged once per component, as RPM asks on every frame and would flood the log.
float ParametrosCoche::GetGearRatio(int m) const {
    if (m >= 0 && m < static_cast<int>(array_gear_ratio.size())) return array_gear_ratio[m];
    if (!aviso_marchas_) {
        aviso_marchas_ = true;
        eng::log::error("ParametrosCoche: no gear ratio for gear index " + std::to_string(m), &object());
    }
    if (array_gear_ratio.empty()) return 1.0f;
    return m < 0 ? array_gear_ratio.front() : array_gear_ratio.back();
}

void ParametrosCoche::ParametrosInicialesWheelColliders() {
    const eng::WheelFrictionCurve frontal = curva_de_friccion.Frontal();
    const eng::WheelFrictionCurve lateral = curva_de_friccion.Lateral();
    for (eng::WheelCollider* rueda : array_wheel_colliders) {
        if (!rueda) continue;
        rueda->setForwardFriction(frontal);
        rueda->setSidewaysFriction(lateral);
    }
    for (eng::WheelCollider* rueda : array_wheel_colliders)
        if (rueda) rueda->setSuspensionDistance(altura_suspension);
}

// Every stiffness starts from the car's base factors F and S, not from the wheel's present value,
// so repeated requests do not pile up. The surface matters in kAgarreNormal alone. An unknown
// state leaves out untouched.
bool ParametrosCoche::RigidezPara(std::string_view superficie, int efecto, int indice, RigidezRueda& out) const {
    const float F = curva_de_friccion.forward_friction_stiffness_factor;
    const float S = curva_de_friccion.sideways_friction_stiffness_factor;
    const float deslizante = factor_stiffness_friccion_lateral_superficies_deslizantes;
    switch (efecto) {
        case kAgarreNormal:
            if (SuperficieAdherente(superficie)) out = {F, S};
            else out = {F * factor_stiffness_friccion_frontal_superficies_deslizantes, S * deslizante};
            return true;
        case kAgarreTrompo: {
            // Rear wheels get half the sideways stiffness of the front ones in a spin: S = 1 with
            // a spin factor of 0.4 gives 0.4 in front and 0.2 behind.
            const bool trasera = indice == kTraseraDerecha || indice == kTraseraIzquierda;
            out = {F * factor_stiffness_friccion_frontal_trompo,
                   S * factor_stiffness_friccion_lateral_trompo * (trasera ? 0.5f : 1.0f)};
            return true;
        }
        case kAgarreDrifting: out = {F, S * factor_stiffness_friccion_lateral_drifting}; return true;
        case kAgarreMojadoSeco: out = {F, S * deslizante}; return true;
        case kAgarreGastados: out = {F * 0.8f, S * deslizante * 0.7f}; return true;
        case kAgarreImpacto: out = {0, 0}; return true;
        default: return false;
    }
}

void ParametrosCoche::EstablecerParametrosWheelColliders(std::string_view superficie, int efecto) {
    for (int i = 0; i < 4; ++i) {
        eng::WheelCollider* rueda = array_wheel_colliders[i];
        RigidezRueda r;
        if (!rueda || !RigidezPara(superficie, efecto, i, r)) continue;
        // The curve is read back and written whole, so its other values survive the change of
        // stiffness.
        eng::WheelFrictionCurve frontal = rueda->forwardFriction();
        frontal.stiffness = r.frontal;
        rueda->setForwardFriction(frontal);
        eng::WheelFrictionCurve lateral = rueda->sidewaysFriction();
        lateral.stiffness = r.lateral;
        rueda->setSidewaysFriction(lateral);
    }
}

// Goes through the setters so that the store is reset too; these are the same values onCreate uses
// when nothing is stored.
void ParametrosCoche::RestaurarParametrosIniciales() {
    SetSensibilidadControles((max_sensibilidad_controles + min_sensibilidad_controles) * 0.5f);
    SetInputFrenos((max_input_frenos + min_input_frenos) * 0.5f);
    SetAyudaDireccion(true);
}
