/*
 * Turns the selected car's saved settings into four percentages for display. The settings of each
 * kind are summed and scaled to one value, and the four values are then mixed with fixed weights.
 * The results stay in the fields, where GuardarAjustes later finds them, so the calculation has to
 * run before the saving.
 */
#include "frontend/ModificadorPrestacionesAjustesCoche.h"

#include <cstdio>

#include "frontend/CocheGaraje.h"
#include "state/ReglajesCoche.h"
#include "state/VariablesGlobales.h"

std::string ModificadorPrestacionesAjustesCoche::FormatearPorcentaje(float figura) {
    char texto[40];
    std::snprintf(texto, sizeof texto, "%s%.2f%%", figura >= 0 ? "+" : "", static_cast<double>(figura));
    return texto;
}

void ModificadorPrestacionesAjustesCoche::ActualizarPrestacionesCoche() {
    const int coche = CocheGarajeSeleccionado();
    ajustes_suspension = ajustes_frenos = ajustes_marchas = ajustes_aerodinamica = 0;
    factor_marcha = reglaje_marcha = rango_marcha = 0;

    float suspension = 0, marchas = 0;
    for (int i = 0; i < 6; ++i) {
        const float s = static_cast<float>(VariablesGlobales::GetAjustesSuspension(i, coche));
        suspension += i < 2 ? -s : s;  // a higher ride height costs grip
        rango_marcha = ReglajesCoche::array_velocidad_maxima_marchas[i] - ReglajesCoche::array_velocidad_predeterminada[i];
        // Scales a gear so that its default speed gives 0 and its maximum gives 100, whatever its
        // range. This needs a maximum different from the default for every gear. After the loop
        // the three gear fields hold the values of the last gear.
        factor_marcha = 100.0f / rango_marcha;
        reglaje_marcha = static_cast<float>(VariablesGlobales::GetReglajesMarchas(i, coche)) -
                         ReglajesCoche::array_velocidad_predeterminada[i];
        marchas += reglaje_marcha * factor_marcha;
    }
    float frenos = 0;
    for (int i = 0; i < 3; ++i) frenos += static_cast<float>(VariablesGlobales::GetAjustesFrenos(i, coche));
    float aerodinamica = 0;
    for (int i = 0; i < 4; ++i) aerodinamica += static_cast<float>(VariablesGlobales::GetAjustesAerodinamica(i, coche));

    // The divisors bring sums of different length to a similar scale: three brake settings of 50
    // give 150 / 15 = 10, and six gears at maximum give 600 / 30 = 20.
    ajustes_frenos = frenos / 15.0f;
    ajustes_suspension = suspension / 30.0f;
    ajustes_marchas = marchas / 30.0f;
    ajustes_aerodinamica = aerodinamica / 20.0f;

    const float F = ajustes_frenos, S = ajustes_suspension, G = ajustes_marchas, A = ajustes_aerodinamica;
    // With every setting at 50 and each gear at its default, F is 10, S is 3.33, G is 0 and A is
    // 10. Braking is then 0, grip 1.67 + 5 - 10 = -3.33, top speed -3.33 and acceleration +7.50.
    // Longer gears raise top speed and lower acceleration by the same amount, while more
    // aerodynamics adds grip and costs both.
    modificador_frenada = F - 10.0f;
    modificador_agarre = 0.5f * S + 0.5f * A - 10.0f;
    modificador_vel_maxima = 0.5f * G - A / 3.0f;
    modificador_aceleracion = -0.5f * G - 0.25f * A + 10.0f;

    EscribirFigura(0, modificador_frenada);
    EscribirFigura(1, modificador_agarre);
    EscribirFigura(2, modificador_aceleracion);
    EscribirFigura(3, modificador_vel_maxima);
}

// Zero counts as positive, in colour as well as in sign. A missing text is skipped, so the other
// figures are still written.
void ModificadorPrestacionesAjustesCoche::EscribirFigura(int i, float figura) {
    if (figura >= 0) signo.assign(1, '+');
    else signo.clear();
    auto* texto = array_guitex_hud_numerico_modificador_prestaciones_coche[i].get();
    if (!texto) return;
    texto->color = figura >= 0 ? color_texto_positivo : color_texto_negativo;
    texto->text = FormatearPorcentaje(figura);
}

// Works on the figures as last computed but looks the car up again, so ActualizarPrestacionesCoche
// must have run for the car now selected. The threshold is included: 2.0 saves 1, 1.99 saves 0.
void ModificadorPrestacionesAjustesCoche::GuardarAjustes() {
    const int coche = CocheGarajeSeleccionado();
    VariablesGlobales::SetModificadorAjustesCoche_AgarreCurva(modificador_agarre >= kUmbralBandera ? 1 : 0, coche);
    VariablesGlobales::SetModificadorAjustesCoche_Aceleracion(modificador_aceleracion >= kUmbralBandera ? 1 : 0, coche);
    VariablesGlobales::SetModificadorAjustesCoche_VelocidadMaxima(modificador_vel_maxima >= kUmbralBandera ? 1 : 0,
                                                                  coche);
    VariablesGlobales::SetModificadorAjustesCoche_Frenos(0, coche);
}
