/*
 * Turns touches or tilt into a throttle/brake value (input_motor: 1, 0 or -1) and a steering value
 * (input_giro, -1 to 1), and these into wheel angles, motor torque and drag. The frame update
 * reads the input of the selected scheme, picks the gear and refreshes the drag divisor at
 * intervals. The physics step measures the speed and applies the inputs to the body and wheels.
 * The two share their results through fields: the frame uses the last measured speed for gear and
 * steering limit, the physics step uses the last inputs, gear and divisor.
 */
#include "car/ControlCochePlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "car/Carroceria.h"
#include "car/Colisionador.h"
#include "car/DepositoGasolina.h"
#include "car/EfectosCoche.h"
#include "car/ModificadorDivisorDragPlayer.h"
#include "car/Neumaticos.h"
#include "car/PotenciaExtra.h"
#include "car/ParametrosCoche.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/screen/ScreenElements.h"
#include "race/GUICarrera.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"

namespace {
constexpr int kCochesPlayer = 3;

// The selected car, kept to the three cars of the garage.
int CocheSeleccionadoValido(const eng::Object* contexto) {
    // An index outside the garage is moved to the nearest car, with a warning: 5 becomes 2, -1
    // becomes 0.
    const int coche = VariablesGlobales::GetCocheSeleccionado();
    if (coche >= 0 && coche < kCochesPlayer) return coche;
    const int valido = std::clamp(coche, 0, kCochesPlayer - 1);
    eng::log::warning("ControlCochePlayer: saved car " + std::to_string(coche) + " does not exist; car " +
                          std::to_string(valido) + " is used",
                      contexto);
    return valido;
}

// A component already assigned to the field wins; the search on the car is only the fallback.
template <class T>
T* TomarDelCoche(T* editor, const eng::Object& coche) {
    return editor ? editor : coche.getComponent<T>();
}
}  // namespace

// ---- set-up ----------------------------------------------------------------

void ControlCochePlayer::onCreate() {
    // Pairs a scene object's name with the address of the field it fills, so that one loop can
    // look up all the zones and report the ones not found.
    struct Zona {
        const char* nombre;
        eng::ScreenTexture** campo;
    };
    const Zona zonas[] = {
        {"ControlACELERADOR", &boton_acelerador},
        {"ControlFRENAR", &boton_frenar},
        {"ControlDERECHA", &boton_derecha},
        {"ControlIZQUIERDA", &boton_izquierda},
        {"ControlMITAD_INFERIOR", &boton_mitad_inferior},
        {"ControlMITAD_IZQUIERDA", &boton_mitad_izquierda},
        {"ControlMITAD_DERECHA", &boton_mitad_derecha},
        {"ControlMITAD_IZQUIERDA_VOLANTE", &boton_mitad_izquierda_volante},
        {"ControlMITAD_DERECHA_VOLANTE", &boton_mitad_derecha_volante},
    };
    for (const Zona& z : zonas) {
        eng::Object* o = scene().find(z.nombre);
        *z.campo = o ? o->getComponent<eng::ScreenTexture>() : nullptr;
        if (!*z.campo)
            eng::log::warning(std::string("ControlCochePlayer: no touch zone \"") + z.nombre + "\"; it takes no touch",
                              &object());
    }

    if (eng::Object* logica = scene().find("GameLogic")) {
        script_gestionar_salida = logica->getComponent<GestionarSalida>();
        script_gui_carrera = logica->getComponent<GUICarrera>();
    }
    if (!script_gestionar_salida)
        eng::log::error("ControlCochePlayer: no GestionarSalida on \"GameLogic\"; the car never gets the start",
                        &object());
    script_efectos_coche = object().getComponent<EfectosCoche>();
    script_parametros_coche = object().getComponent<ParametrosCoche>();
    rigidbody_car = TomarDelCoche(rigidbody_car, object());
    script_modificador_divisor_drag_player = TomarDelCoche(script_modificador_divisor_drag_player, object());
    script_neumatico = TomarDelCoche(script_neumatico, object());
    script_carroceria = TomarDelCoche(script_carroceria, object());
    script_deposito_gasolina = TomarDelCoche(script_deposito_gasolina, object());
    script_colisionador = TomarDelCoche(script_colisionador, object());
    if (!rigidbody_car || !script_parametros_coche)
        eng::log::error("ControlCochePlayer: the car lacks its rigid body or ParametrosCoche; it cannot drive",
                        &object());

    const int coche = CocheSeleccionadoValido(&object());
    // Six shift speeds separate the seven gears, so there is one entry fewer than there are gear
    // ratios.
    for (int i = 0; i < 6; ++i) array_reglajes_marchas[i] = VariablesGlobales::GetReglajesMarchas(i, coche);
}

void ControlCochePlayer::onStart() {
    // The upgrade counts must be ready before the divisor is computed at the end of this method,
    // since they are among its inputs.
    EstablecerMejorasCoche();
    if (script_parametros_coche) {
        rueda_delantera_derecha = script_parametros_coche->GetWheelColliderDelanteroDerecho();
        rueda_delantera_izquierda = script_parametros_coche->GetWheelColliderDelanteroIzquierdo();
        rueda_trasera_derecha = script_parametros_coche->GetWheelColliderTraseroDerecho();
        rueda_trasera_izquierda = script_parametros_coche->GetWheelColliderTraseroIzquierdo();
        // The product is rounded before it is stored as an integer, as a plain cast would cut it:
        // a torque of 1150 with a factor of 1.1 gives 1265, even if the float product lands just
        // below it.
        engine_torque = static_cast<int>(
            std::lround(script_parametros_coche->GetEngineTorque() * PotenciaExtra::Consumir()));
        divisor_drag_base = static_cast<int>(script_parametros_coche->GetDivisorDrag());
    }
    // Engine map, gearing and tyres are set here, before the divisor that depends on them.
    EstablecerConfiguracionSeleccionada();
    // The divisor is known from the first frame on, so the drag never divides by an unset 0.
    RecalcularDivisorDrag();
}

void ControlCochePlayer::EstablecerMejorasCoche() {
    // Starts again from zero, so a second call does not add to the first. Each entry then counts
    // the unlocked steps of one upgrade, 0 to 5.
    array_mejoras = {};
    const int coche = CocheSeleccionadoValido(&object());
    for (int i = 0; i < 5; ++i) {
        if (VariablesGlobales::GetMejorasMotorDesbloqueadas(i, coche)) ++array_mejoras[0];
        if (VariablesGlobales::GetMejorasTransmisionDesbloqueadas(i, coche)) ++array_mejoras[1];
        if (VariablesGlobales::GetMejorasNeumaticosDesbloqueadas(i, coche)) ++array_mejoras[2];
        if (VariablesGlobales::GetMejorasSuspensionDesbloqueadas(i, coche)) ++array_mejoras[3];
        if (VariablesGlobales::GetMejorasAerodinamicaDesbloqueadas(i, coche)) ++array_mejoras[4];
    }
}

void ControlCochePlayer::EstablecerConfiguracionSeleccionada() {
    const int conduccion = VariablesGlobales::conduccion_seleccionada;
    // The range is checked before the cast to the enum; a value outside 0 to 2 leaves the current
    // map in place. The gearing below follows the same rule.
    if (conduccion >= 0 && conduccion <= 2) SetTipoMapaMotor(static_cast<TipoMapaMotor>(conduccion));
    const int reglajes = VariablesGlobales::reglajes_transmision_seleccionados;
    if (reglajes >= 0 && reglajes <= 2) SetTipoReglajesTransmisionSeleccionados(static_cast<TipoReglajesTransmision>(reglajes));
    if (script_neumatico) {
        script_neumatico->SetNeumaticosMontados(VariablesGlobales::neumaticos_seleccionados);
        script_neumatico->EstablecerTexturaNeumaticos();
    }
    if (script_gui_carrera) {
        // The display is given the values read back from the car, not the saved ones, so after a
        // rejected selection it shows what is in use.
        script_gui_carrera->ActualizarConfiguracionSeleccionada(GetTipoMapaMotor(), GetTipoReglajesTransmisionSeleccionados());
        if (script_neumatico)
            script_gui_carrera->ActualizarHUDTipoNeumaticoMontado(static_cast<int>(script_neumatico->GetNeumaticosMontados()));
    }
}

// ---- per frame -------------------------------------------------------------

void ControlCochePlayer::onUpdate() {
    tiempo_ejecucion_bloque_codigo += eng::Time::deltaTime();
    // The divisor depends on slowly changing things such as tyres, fuel and damage, so it is
    // refreshed once per period and not in each frame.
    if (tiempo_ejecucion_bloque_codigo > ReglasConduccion::kPeriodoRitmo) {
        tiempo_ejecucion_bloque_codigo = 0;
        RecalcularDivisorDrag();
    }
    switch (Esquema()) {
        case kBotones: ControlBotonesTouch(kBotones); break;
        case kAceleracionAutomatica: ControlBotonesTouch(kAceleracionAutomatica); break;
        case kInclinacion: ControlAcelerometroTouch(); break;
        case kVolante: ControlVolanteJoystickTouch(); break;
        default: break;  // no scheme: both inputs keep their values
    }
    // Comes after the input and uses the speed from the last physics step.
    CambioDeMarchas();
}

void ControlCochePlayer::RecalcularDivisorDrag() {
    // Without the modifier the car runs on its base divisor, and upgrades, damage, tyres and fuel
    // have no effect on the pace.
    if (!script_modificador_divisor_drag_player) {
        divisor_drag_resultante = divisor_drag_base;
        return;
    }
    const int compuesto = script_neumatico ? static_cast<int>(script_neumatico->GetNeumaticosMontados())
                                           : static_cast<int>(TipoNeumatico::medios);
    const float divisor = script_modificador_divisor_drag_player->EstablecerDivisorDragPlayer(
        divisor_drag_base, script_carroceria ? script_carroceria->GetEstadoCarroceria() : 0, GetTipoMapaMotor(),
        GetTipoReglajesTransmisionSeleccionados(), static_cast<TipoNeumatico>(compuesto),
        static_cast<float>(array_mejoras[0]), static_cast<float>(array_mejoras[1]),
        static_cast<float>(array_mejoras[3]), static_cast<float>(array_mejoras[2]),
        static_cast<float>(array_mejoras[4]), script_neumatico ? script_neumatico->GetEstadoNeumaticos() : 100.0f,
        script_deposito_gasolina ? script_deposito_gasolina->GetEstadoDepositoGasolina() : 100.0f);
    // The fraction is dropped: 919.8 is stored as 919.
    divisor_drag_resultante = static_cast<int>(divisor);
}

int ControlCochePlayer::Esquema() const { return VariablesGlobales::control_seleccionado; }

// A zone that was not found at creation counts as never touched, so the schemes need no null
// checks of their own.
bool ControlCochePlayer::Toca(const eng::ScreenTexture* zona, float x, float y) const {
    return zona && zona->hitTest({x, y});
}

// Pedals and steering are tested separately for each touch, so two fingers can accelerate and
// steer together. If two touches contradict each other, the later one in the list wins, because
// each branch clears the opposite flag. The flags live for one frame: they are set by the touches,
// used by GiroGradual and the checks after it, then cleared.
void ControlCochePlayer::ControlBotonesTouch(int seleccion) {
    for (const eng::Touch& t : eng::Input::touches()) {
        const float x = t.position.x, y = t.position.y;
        if (Toca(boton_acelerador, x, y)) {
            input_motor = 1;
            boton_acelerador_pulsado = true;
            boton_freno_pulsado = false;
        } else if ((seleccion == kAceleracionAutomatica && Toca(boton_mitad_inferior, x, y)) ||
                   (seleccion == kBotones && Toca(boton_frenar, x, y))) {
            input_motor = -1;
            boton_freno_pulsado = true;
            boton_acelerador_pulsado = false;
        }
        if (Toca(boton_izquierda, x, y)) {
            boton_izquierda_pulsado = true;
            boton_derecha_pulsado = false;
            // direccion_actual holds the last side pressed, 1 for left and -1 for right. Pressing
            // left after right therefore marks a change for one frame; while left stays held, the
            // next frame finds 1 and the mark goes.
            cambio_direccion = direccion_actual == -1;
            direccion_actual = 1;
        } else if (Toca(boton_derecha, x, y)) {
            boton_derecha_pulsado = true;
            boton_izquierda_pulsado = false;
            cambio_direccion = direccion_actual == 1;
            direccion_actual = -1;
        }
    }
    GiroGradual();
    // Must follow GiroGradual: it discards the step just made, so on a change of side the steering
    // winds up from the middle instead of first unwinding the old lock.
    if (cambio_direccion) input_giro = 0;
    if (!boton_izquierda_pulsado && !boton_derecha_pulsado) input_giro = 0;
    // With automatic acceleration no touch means full throttle, and only the brake zone interrupts
    // it. With the button scheme no touch means coasting.
    if (seleccion == kAceleracionAutomatica) {
        if (!boton_freno_pulsado) input_motor = 1;
    } else if (!boton_acelerador_pulsado && !boton_freno_pulsado) {
        input_motor = 0;
    }
    boton_derecha_pulsado = boton_izquierda_pulsado = boton_acelerador_pulsado = boton_freno_pulsado = false;
}

void ControlCochePlayer::ControlAcelerometroTouch() {
    // May run before the touches are read, unlike in the other schemes, because tilt steering
    // comes from the accelerometer and not from the button flags.
    GiroGradual();
    for (const eng::Touch& t : eng::Input::touches()) {
        const float x = t.position.x, y = t.position.y;
        if (Toca(boton_mitad_derecha, x, y)) {
            input_motor = 1;
            boton_acelerador_pulsado = true;
            boton_freno_pulsado = false;
        } else if (Toca(boton_mitad_izquierda, x, y)) {
            input_motor = -1;
            boton_freno_pulsado = true;
            boton_acelerador_pulsado = false;
        }
    }
    if (!boton_acelerador_pulsado && !boton_freno_pulsado) input_motor = 0;
    boton_acelerador_pulsado = boton_freno_pulsado = false;
}

void ControlCochePlayer::ControlVolanteJoystickTouch() {
    if (boton_mitad_izquierda_volante) {
        const eng::Rect r = boton_mitad_izquierda_volante->pixelInset;
        // The wheel's middle is the right edge of its left half. With x = 100 and a width of 150
        // the centre is at 250, and a touch at 325 lies 75 to the right, half of the half-width.
        // It is read again each frame, so a moved or resized picture is followed.
        centro_volante = r.x + r.w;
        ancho_mitad_volante = r.w;
    }
    for (const eng::Touch& t : eng::Input::touches()) {
        const float x = t.position.x, y = t.position.y;
        if (Toca(boton_mitad_derecha_volante, x, y)) {
            distancia_touch_al_centro_volante = x - centro_volante;
            boton_derecha_pulsado = true;
            boton_izquierda_pulsado = false;
        } else if (Toca(boton_mitad_izquierda_volante, x, y)) {
            distancia_touch_al_centro_volante = centro_volante - x;
            boton_izquierda_pulsado = true;
            boton_derecha_pulsado = false;
        }
        if (Toca(boton_acelerador, x, y)) {
            input_motor = 1;
            boton_acelerador_pulsado = true;
            boton_freno_pulsado = false;
        } else if (Toca(boton_frenar, x, y)) {
            input_motor = -1;
            boton_freno_pulsado = true;
            boton_acelerador_pulsado = false;
        }
    }
    // Needs the side flags and the distance from the loop above, and has to run before the flags
    // are cleared.
    GiroGradual();
    if (!boton_izquierda_pulsado && !boton_derecha_pulsado) input_giro = 0;
    if (!boton_acelerador_pulsado && !boton_freno_pulsado) input_motor = 0;
    boton_derecha_pulsado = boton_izquierda_pulsado = boton_acelerador_pulsado = boton_freno_pulsado = false;
}

// Squares the tilt but keeps its sign, so small movements near level steer little: 0.1 gives 0.02,
// 0.5 gives 0.5 and -0.5 gives -0.5.
float ControlCochePlayer::ValorInclinacion(float a) { return 2.0f * a * std::fabs(a); }

float ControlCochePlayer::EntradaAcelerometro() const { return ValorInclinacion(eng::Input::acceleration().x); }

float ControlCochePlayer::LimiteGiro(float v, float inicio_reduccion) {
    // The limit shrinks with the speed above inicio_reduccion: with a start of 8 m/s, 28 m/s
    // divides kGiroLimite by 20. The inner clamp keeps the divisor at 0.1 or more, so speeds at or
    // below the start cannot divide by zero or turn the sign. The outer one leaves at least a
    // tenth of the lock at any speed and never more than full lock.
    return std::clamp(ReglasConduccion::kGiroLimite / std::clamp(v - inicio_reduccion, 0.1f, 300.0f), 0.1f, 1.0f);
}

float ControlCochePlayer::CalcularInputGiroMaximo() const {
    const float R = script_parametros_coche
                        ? static_cast<float>(script_parametros_coche->GetVelocidadComienzoReduccionGiro())
                        : 0.0f;
    return LimiteGiro(velocidad_rigidbody, R);
}

// Buttons add to the present value, sensitivity times frame time: at 1.8 per second a 1/60 s frame
// adds 0.03. Tilt and wheel give the value directly, so there the sensitivity is a gain and not a
// rate. Right is positive, left negative.
void ControlCochePlayer::GiroGradual() {
    const float s = script_parametros_coche ? script_parametros_coche->GetSensibilidadControles() : 0.0f;
    const float dt = eng::Time::deltaTime();
    float giro = input_giro;
    bool calculado = false;
    switch (Esquema()) {
        case kBotones:
        case kAceleracionAutomatica:
            if (boton_derecha_pulsado) giro = input_giro + s * dt, calculado = true;
            else if (boton_izquierda_pulsado) giro = input_giro - s * dt, calculado = true;
            break;
        case kInclinacion:
            giro = s * EntradaAcelerometro();
            calculado = true;
            break;
        case kVolante:
            // A wheel picture with no width gives no steering rather than a division by zero.
            if (ancho_mitad_volante > 0) {
                // With a sensitivity of 2, a touch a quarter of the half-width from the centre
                // gives 0.5. The distance carries no side; the flags below supply the sign.
                const float g = s * distancia_touch_al_centro_volante / ancho_mitad_volante;
                if (boton_derecha_pulsado) giro = g, calculado = true;
                else if (boton_izquierda_pulsado) giro = -g, calculado = true;
            }
            break;
        default: break;
    }
    // With nothing held the old value stays; returning to the middle is left to the calling
    // scheme.
    if (!calculado) return;
    // The limit is worked out anew at each change, so a held button loses lock as the car gains
    // speed.
    input_giro_maximo = CalcularInputGiroMaximo();
    input_giro = std::clamp(giro, -input_giro_maximo, input_giro_maximo);
}

void ControlCochePlayer::CambioDeMarchas() {
    velocidad_rigidbody_km_h = velocidad_rigidbody * ReglasConduccion::kKmh;
    const int nueva = IndiceMarcha(velocidad_rigidbody_km_h, array_reglajes_marchas);
    if (nueva != marcha_actual) {
        // The exhaust flame comes with each change of gear, up or down, and not while a gear is
        // held.
        if (script_efectos_coche) script_efectos_coche->FuegoEscape();
        marcha_actual = nueva;
    }
}

// The gear is the number of shift speeds reached, and reaching one exactly counts. With 100, 150,
// 200, 250, 280 and 310, a speed of 205 km/h gives 3 and 320 gives 6, so the result always fits
// the seven ratios.
int ControlCochePlayer::IndiceMarcha(float km_h, const std::array<int, 6>& cambios) {
    int n = 0;
    for (int v : cambios)
        if (km_h >= static_cast<float>(v)) ++n;
    return n;
}

// ---- per physics step ------------------------------------------------------

void ControlCochePlayer::onFixedUpdate() {
    if (!rigidbody_car || !script_parametros_coche) return;
    // This is the full speed, vertical part included and without sign, so reversing also counts as
    // positive.
    velocidad_rigidbody = glm::length(rigidbody_car->velocity());

    // Half input with 22 degrees at full lock gives 11 degrees.
    const float angulo = static_cast<float>(script_parametros_coche->GetAnguloGiro()) * input_giro;
    if (rueda_delantera_izquierda) rueda_delantera_izquierda->setSteerAngle(angulo);
    // The right wheel copies the angle the left one reports, which keeps both fronts alike.
    if (rueda_delantera_derecha)
        rueda_delantera_derecha->setSteerAngle(rueda_delantera_izquierda ? rueda_delantera_izquierda->steerAngle() : angulo);

    // While the player steers, the angle is remembered; once the input is zero, the remembered
    // angle drives a brief counter-steer. This has to follow the angle writes above, as it
    // overrides them. Tilt steering is left out.
    if (script_parametros_coche->GetAyudaDireccion() && Esquema() != kInclinacion) {
        if (input_giro != 0) giro_actual = rueda_delantera_izquierda ? rueda_delantera_izquierda->steerAngle() : angulo;
        else EnderezarVehiculo(giro_actual);
    }

    // Before the start is given the wheels can steer, but drag and motor torque are not touched.
    if (script_gestionar_salida && script_gestionar_salida->GetSalidaPermitida()) AplicarEmpuje();
}

void ControlCochePlayer::EnderezarVehiculo(float g) {
    const float divisor = script_parametros_coche ? script_parametros_coche->GetDivisorEnderezarDireccion() : 0.0f;
    // The wheels turn the other way by a fraction of the last angle: 8 degrees with a divisor of 4
    // gives -2. A divisor of 0 means no counter-steer.
    const float contra = divisor != 0 ? -g / divisor : 0.0f;
    if (rueda_delantera_izquierda) rueda_delantera_izquierda->setSteerAngle(contra);
    if (rueda_delantera_derecha) rueda_delantera_derecha->setSteerAngle(contra);
    startSequence(DetenerEnderezarVehiculo());
}

eng::Sequence ControlCochePlayer::DetenerEnderezarVehiculo() {
    co_await eng::wait(ReglasConduccion::kEsperaEnderezar);
    // Clearing the remembered angle ends the correction, since the following steps then compute an
    // angle of zero.
    giro_actual = 0;
}

void ControlCochePlayer::AplicarEmpuje() {
    // Overrides the player's pedals during a stop; the inputs are rewritten by the next frame, so
    // this is applied in each physics step.
    if (pit_stop) input_motor = 0;
    const float v = velocidad_rigidbody;
    // Until the pace is known the drag stays at its floor.
    float drag = divisor_drag_resultante > 0 ? v / static_cast<float>(divisor_drag_resultante) : 0.0f;
    // Drag is a rate per second, so speed over divisor makes the deceleration grow with the square
    // of the speed: 90 m/s over 920 gives about 0.098, which is 8.8 m/s² at that speed. The floor
    // matters at low speed.
    drag = std::max(drag, ReglasConduccion::kDragMinimo);

    const float w = rueda_delantera_derecha ? rueda_delantera_derecha->rpm() : 0.0f;
    const int u = input_motor;
    // The rotation of the front right wheel tells braking from reversing, because input_motor is
    // -1 for both. Rolling forward, the car is slowed through the body's drag; rolling backward,
    // it gets the reverse thrust. At exactly zero the last branch applies, whose negative torque
    // starts the car backwards.
    if (w > 0 && u < 0) {
        drag = script_parametros_coche->GetInputFrenos() * ReglasConduccion::kFactorDragFreno;
        empuje = ReglasConduccion::kEmpujeFreno;
    } else if (w < 0 && u < 0) {
        empuje = ReglasConduccion::kEmpujeMarchaAtras;
    } else {
        const bool impactando = script_colisionador && script_colisionador->GetImpactando();
        const float ratio = script_parametros_coche->GetGearRatio(marcha_actual);
        // A lower ratio means more torque at the wheels: 1150 over 0.8267 is about 1391, over
        // 1.0631 about 1082. During the impact window there is no thrust, and a ratio of 0 or less
        // gives none instead of a division by zero.
        empuje = (impactando || ratio <= 0) ? 0.0f : static_cast<float>(engine_torque) / ratio * static_cast<float>(u);
        // Coasting replaces the pace drag, floor included, by one with its own divisor.
        if (u == 0) drag = v / ReglasConduccion::kDivisorDragSinGas;
    }
    rigidbody_car->setDrag(drag);

    // After a fatal crash the drag is still written, but the motor torques are no longer updated.
    if (VariablesGlobales::impacto_mortal) return;
    eng::WheelCollider* delanteras[2] = {rueda_delantera_izquierda, rueda_delantera_derecha};
    eng::WheelCollider* traseras[2] = {rueda_trasera_izquierda, rueda_trasera_derecha};
    auto escribir = [](eng::WheelCollider* const (&par)[2], float par_empuje) {
        for (eng::WheelCollider* r : par)
            if (r) r->setMotorTorque(par_empuje);
    };
    // The undriven axle is written with 0 explicitly, so that it keeps no earlier torque.
    switch (script_parametros_coche->GetTipoTraccion()) {
        case TipoTraccion::Delantera: escribir(delanteras, empuje); escribir(traseras, 0); break;
        case TipoTraccion::Trasera: escribir(delanteras, 0); escribir(traseras, empuje); break;
        case TipoTraccion::Total: escribir(delanteras, empuje); escribir(traseras, empuje); break;
        default: break;
    }
}
