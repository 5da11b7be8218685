/*
 * Works out the drag divisor of the player's car by adding terms for tyres, fuel, upgrades, damage
 * and engine map to a base value. EstablecerDivisorDragPlayer is the way in: it makes sure the
 * references are taken, reads the weather, sums the upgrades, lets Calcular do the arithmetic and
 * passes its low-grip flag to the HUD.
 */
#include "car/ModificadorDivisorDragPlayer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "race/ClimaCarrera.h"
#include "race/GUICarrera.h"

void ModificadorDivisorDragPlayer::onStart() { TomarReferencias(); }

// Before the first frame, or at the first call when the driving model asks earlier.
void ModificadorDivisorDragPlayer::TomarReferencias() {
    if (referencias_tomadas_) return;
    // Set before the search, so a failed lookup is neither repeated nor logged again at each call.
    referencias_tomadas_ = true;
    eng::Object* logica = scene().find("GameLogic");
    if (!logica) {
        eng::log::error("ModificadorDivisorDragPlayer: no \"GameLogic\" object; the track counts as dry",
                        &object());
        return;
    }
    script_clima_carrera = logica->getComponent<ClimaCarrera>();
    script_gui_carrera = logica->getComponent<GUICarrera>();
    if (!script_clima_carrera) eng::log::error("ModificadorDivisorDragPlayer: \"GameLogic\" has no ClimaCarrera", &object());
    if (!script_gui_carrera) eng::log::error("ModificadorDivisorDragPlayer: \"GameLogic\" has no GUICarrera", &object());
}

// Works from its arguments and the constants alone, so the same inputs give the same result
// whatever the scene holds.
DivisorDragCalculado ModificadorDivisorDragPlayer::Calcular(int divisor_drag_base, int estado_carroceria,
                                                            TipoMapaMotor mapa_motor, TipoNeumatico neumatico,
                                                            float mejoras_totales, float estado_neumaticos,
                                                            float gasolina, bool pista_seca) {
    using T = TerminosDivisorDrag;
    DivisorDragCalculado r;
    float b = 0;

    // The lower limit is tested first, so a badly worn set gets its own term and not the milder
    // one as well. A value equal to a limit falls into the better band.
    if (estado_neumaticos < T::kLimiteDestrozados) {
        b += T::kNeumaticosDestrozados;
        r.low_grip = true;
    } else if (estado_neumaticos < T::kLimiteGastados) {
        b += T::kNeumaticosGastados;
        r.low_grip = true;
    }

    if (gasolina <= T::kLimiteGasolina) b += T::kSinGasolina;

    b += T::kPorMejora * mejoras_totales + T::kPorNivelDanio * static_cast<float>(estado_carroceria);

    // Any other engine map adds nothing.
    if (mapa_motor == TipoMapaMotor::apretar) b += T::kApretar;
    else if (mapa_motor == TipoMapaMotor::conservador) b += T::kConservador;

    const int compuesto = static_cast<int>(neumatico);
    // The range check guards the table index; a compound outside 0 to 5 adds no tyre term and no
    // weather term.
    if (compuesto >= 0 && compuesto <= 5) {
        b += T::kCompuesto[compuesto];
        const bool de_lluvia = compuesto >= 4;
        // Rain tyres are out of place on a dry track and the others on a wet one: compound 4 in
        // the dry and compound 2 in the wet both take the extra term. It adds to any wear term
        // above.
        const bool fuera_de_clima = de_lluvia ? pista_seca : !pista_seca;
        if (fuera_de_clima) {
            b += T::kCompuestoFueraDeClima;
            r.low_grip = true;
        }
    }

    // Clamped once, after all the terms, so a bonus can still cancel a penalty that alone would
    // pass a limit.
    r.divisor = std::clamp(static_cast<float>(divisor_drag_base) + b, T::kMinimo, T::kMaximo);
    return r;
}

float ModificadorDivisorDragPlayer::EstablecerDivisorDragPlayer(
    int divisor_drag_base, int estado_carroceria, TipoMapaMotor mapa_motor_seleccionado,
    TipoReglajesTransmision /*reglajes_transmision_seleccionados*/, TipoNeumatico neumatico_seleccionado,
    float mejoras_mecanicas, float mejoras_transmision, float mejoras_suspension, float mejoras_neumaticos,
    float mejoras_aerodinamicas, float estado_neumaticos, float gasolina) {
    TomarReferencias();
    const bool pista_seca = script_clima_carrera ? script_clima_carrera->GetPistaSeca() : true;
    const float mejoras =
        mejoras_mecanicas + mejoras_transmision + mejoras_suspension + mejoras_neumaticos + mejoras_aerodinamicas;
    const DivisorDragCalculado r = Calcular(divisor_drag_base, estado_carroceria, mapa_motor_seleccionado,
                                            neumatico_seleccionado, mejoras, estado_neumaticos, gasolina,
                                            pista_seca);
    // Hidden first and shown again in the same call, so a standing warning never flickers.
    if (script_gui_carrera) {
        script_gui_carrera->ActivarHUDLowGrip(false);
        if (r.low_grip) script_gui_carrera->ActivarHUDLowGrip(true);
    }
    return r.divisor;
}
