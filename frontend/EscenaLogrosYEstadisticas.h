#pragma once
// The statistics scene: its back-to-menu button, and before the first frame the
// player's career figures: seven saved counters, the average points per race
// (whole points: integer division) and the pilot rating out of ten.
#include <string>

#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorUnBoton.h"

class EscenaLogrosYEstadisticas : public frontend::ControladorUnBoton {
public:
    static constexpr float kPuntosPorPuntoValoracion = 2.5f;  // 25 points a race is 10/10

    eng::Handle<eng::ScreenText> guitext_datos_carreras_disputadas, guitext_datos_campeonatos_ganados,
        guitext_datos_grandes_premios_ganados, guitext_datos_segundos_puestos, guitext_datos_terceros_puestos,
        guitext_datos_abandonos, guitext_datos_total_puntos_conseguidos, guitext_datos_media_puntos_carrera,
        guitext_datos_categoria_piloto;
    float media_puntos_totales = 0;

    void onStart() override { AjustarGUI(); }
    void AjustarGUI();

    // A value rounded to two decimals in its shortest decimal form ("3.6", "10", "0").
    static std::string DosDecimalesCorto(float v);
};
