#pragma once
// Pre-race weather roll, in the strategy scenes before every circuit scene: at
// creation rolls the weather of the coming run into the static game state and
// shows the forecast and the track temperature.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "state/TiposJuego.h"

namespace eng {
class ScreenText;
class ScreenTexture;
}  // namespace eng

// Ranges of the roll: integer ranges exclude their upper bound.
struct TiradaClima {
    static constexpr int kCarasCarrera = 3;        // rainy on the last face: one in three
    static constexpr int kCarasClasificacion = 2;  // never rainy
    static constexpr int kInicioLluviaMin = 60, kInicioLluviaMax = 240;
    static constexpr int kDuracionLluviaMin = 240, kDuracionLluviaMax = 480;
    static constexpr int kTemperaturaLluviaMin = 20, kTemperaturaLluviaMax = 30;
    static constexpr int kSecoTrasLluviaMin = 180, kSecoTrasLluviaMax = 240;
    static constexpr int kTemperaturaSecoMin = 25, kTemperaturaSecoMax = 40;
    static constexpr int kCarasNoche = 3;          // a dry night one time in three
    static constexpr int kSecoMin = 200, kSecoMax = 300;
};

class ClimaCarreraPrevia : public eng::Component {
public:
    bool lluvia_finalizada = false;
    eng::ScreenTexture* hud_tiempo_actual = nullptr;
    eng::ScreenTexture* hud_tiempo_previsto = nullptr;
    eng::ScreenText* guitext_tiempo_previsto = nullptr;
    eng::ScreenText* guitext_temperatura_pista = nullptr;
    // 0 dry day, 1 cloudy (rain to come or over), 2 rain, 3 dry night.
    std::array<eng::TexturePtr, 4> array_texturas_tiempo_meteorologico{};

    void onCreate() override;

    // Rolls the weather of the coming run into VariablesGlobales.
    static void TirarClima();
    void ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool noche, bool lloviendo, bool lluvia_finalizada,
                                             float tiempo_inicio, float duracion, float duracion_no_lluvia);
    void ActualizarHUDTemperaturaPista(float temperatura_pista);
};
