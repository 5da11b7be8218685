#pragma once
// The player car's pace: turns tyres, fuel, body damage, bought upgrades, engine
// map, compound and track wetness into the drag divisor (a larger divisor means
// less drag and a higher top speed), and switches the race display's low-grip
// warning. The driving model asks for it every 0.5 s.
#include "engine/core/Component.h"
#include "state/TiposJuego.h"

class ClimaCarrera;
class GUICarrera;

// Terms of the divisor.
struct TerminosDivisorDrag {
    static constexpr float kNeumaticosGastados = -600;     // condition 5 to below 20 %
    static constexpr float kNeumaticosDestrozados = -800;  // condition below 5 %
    static constexpr float kLimiteGastados = 20;
    static constexpr float kLimiteDestrozados = 5;
    static constexpr float kSinGasolina = -800;            // fuel at or below 2 %
    static constexpr float kLimiteGasolina = 2;
    static constexpr float kPorMejora = 4;
    static constexpr float kPorNivelDanio = -2;
    static constexpr float kApretar = 100;
    static constexpr float kConservador = -100;
    // By compound, super softs to full wets.
    static constexpr float kCompuesto[6] = {0, -40, -80, -120, -120, -120};
    static constexpr float kCompuestoFueraDeClima = -600;  // slicks in the wet, rain tyres in the dry
    static constexpr float kMinimo = 200;
    static constexpr float kMaximo = 2000;
};

struct DivisorDragCalculado {
    float divisor = 0;
    bool low_grip = false;  // the warning should stand after the call
};

class ModificadorDivisorDragPlayer : public eng::Component {
public:
    ClimaCarrera* script_clima_carrera = nullptr;
    GUICarrera* script_gui_carrera = nullptr;

    void onStart() override;

    float EstablecerDivisorDragPlayer(int divisor_drag_base, int estado_carroceria,
                                      TipoMapaMotor mapa_motor_seleccionado,
                                      TipoReglajesTransmision reglajes_transmision_seleccionados,
                                      TipoNeumatico neumatico_seleccionado, float mejoras_mecanicas,
                                      float mejoras_transmision, float mejoras_suspension,
                                      float mejoras_neumaticos, float mejoras_aerodinamicas,
                                      float estado_neumaticos, float gasolina);

    // The rule itself, with the track's dry flag passed in. The gearbox setting
    // takes no part in the pace.
    static DivisorDragCalculado Calcular(int divisor_drag_base, int estado_carroceria,
                                         TipoMapaMotor mapa_motor, TipoNeumatico neumatico,
                                         float mejoras_totales, float estado_neumaticos,
                                         float gasolina, bool pista_seca);

private:
    void TomarReferencias();
    bool referencias_tomadas_ = false;
};
