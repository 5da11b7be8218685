/*
 * Decides the weather of the coming run and shows it to the player beforehand. TirarClima writes
 * the result into VariablesGlobales, from which both the display here and the race itself take it.
 * The roll therefore has to come before the two display calls in onCreate. Icons and text come
 * from the same GUICarrera calculation that serves a race forecast.
 */
#include "race/ClimaCarreraPrevia.h"

#include "engine/core/Random.h"
#include "engine/screen/ScreenElements.h"
#include "race/GUICarrera.h"
#include "state/VariablesGlobales.h"

void ClimaCarreraPrevia::TirarClima() {
    using eng::Random;
    using T = TiradaClima;
    const bool clasificacion = VariablesGlobales::modo_juego == VariablesGlobales::modo_clasificacion;
    const int caras = clasificacion ? T::kCarasClasificacion : T::kCarasCarrera;
    // Rain needs the value 2. A race draws 0, 1 or 2 and so is rainy one time in three; qualifying
    // draws 0 or 1 and can't reach it.
    const bool lluvioso = Random::range(0, caras) == T::kCarasCarrera - 1;
    if (lluvioso) {
        // Half of the rainy runs start dry, with rain due after 60 to 239 seconds. The other half
        // start in the rain, with the countdown already at zero.
        if (Random::range(0, 2) == 0) {
            VariablesGlobales::lloviendo = false;
            VariablesGlobales::tiempo_inicio_lluvia =
                static_cast<float>(Random::range(T::kInicioLluviaMin, T::kInicioLluviaMax));
        } else {
            VariablesGlobales::lloviendo = true;
            VariablesGlobales::tiempo_inicio_lluvia = 0;
        }
        VariablesGlobales::clima = Clima::lluvioso;
        VariablesGlobales::duracion_lluvia =
            static_cast<float>(Random::range(T::kDuracionLluviaMin, T::kDuracionLluviaMax));
        VariablesGlobales::temperatura_pista =
            static_cast<float>(Random::range(T::kTemperaturaLluviaMin, T::kTemperaturaLluviaMax));
        VariablesGlobales::duracion_no_lluvia =
            static_cast<float>(Random::range(T::kSecoTrasLluviaMin, T::kSecoTrasLluviaMax));
    } else {
        // The two rain times are not set on this branch and keep their earlier values;
        // ClimaCarrera counts them down only when the weather is rainy.
        VariablesGlobales::temperatura_pista =
            static_cast<float>(Random::range(T::kTemperaturaSecoMin, T::kTemperaturaSecoMax));
        VariablesGlobales::clima = Clima::soleado;
        VariablesGlobales::lloviendo = false;
        VariablesGlobales::noche = Random::range(0, T::kCarasNoche) == 0;
        VariablesGlobales::duracion_no_lluvia = static_cast<float>(Random::range(T::kSecoMin, T::kSecoMax));
    }
}

void ClimaCarreraPrevia::onCreate() {
    TirarClima();
    lluvia_finalizada = false;
    ActualizarHUDPrevisionTiempoCarrera(VariablesGlobales::clima, VariablesGlobales::noche,
                                        VariablesGlobales::lloviendo, lluvia_finalizada,
                                        VariablesGlobales::tiempo_inicio_lluvia, VariablesGlobales::duracion_lluvia,
                                        VariablesGlobales::duracion_no_lluvia);
    ActualizarHUDTemperaturaPista(VariablesGlobales::temperatura_pista);
}

// The underscore on the parameter keeps it from hiding the field lluvia_finalizada.
void ClimaCarreraPrevia::ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool noche, bool lloviendo,
                                                             bool lluvia_finalizada_, float tiempo_inicio,
                                                             float duracion, float duracion_no_lluvia) {
    auto p = GUICarrera::CalcularPrevision(clima, noche, lloviendo, lluvia_finalizada_, tiempo_inicio, duracion,
                                           duracion_no_lluvia);
    // With no forecast to show, icons and text stay as they are.
    if (!p) return;
    // actual and prevista are indexes into the four weather textures, so they must lie within 0 to
    // 3.
    if (hud_tiempo_actual) hud_tiempo_actual->texture = array_texturas_tiempo_meteorologico[p->actual];
    if (hud_tiempo_previsto) hud_tiempo_previsto->texture = array_texturas_tiempo_meteorologico[p->prevista];
    if (guitext_tiempo_previsto) guitext_tiempo_previsto->text = GUICarrera::TextoPrevision(p->segundos);
}

// The cast drops any fraction: 27 is shown as "Track Temp 27º C".
void ClimaCarreraPrevia::ActualizarHUDTemperaturaPista(float temperatura_pista) {
    if (guitext_temperatura_pista)
        guitext_temperatura_pista->text =
            "Track Temp " + std::to_string(static_cast<int>(temperatura_pista)) + "\u00BA C";
}
