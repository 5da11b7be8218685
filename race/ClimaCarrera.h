#pragma once
// Race weather on "GameLogic": applies the rolled weather to the scene (fog,
// ambient light, main light, sky, rain), runs the rain's timeline, turns the
// track wet and dry, switches the water sprays of the player's car and of the
// opponents and the opponents' rain rear lights, and refreshes the race
// display's forecast every kPeriodoPrevision seconds.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "state/TiposJuego.h"

namespace eng {
class Light;
struct SkyMaterial;
}  // namespace eng
class GUICarrera;
class ControlLucesTraseras;
class EfectosCoche;

struct AjustesClima {
    static constexpr float kNieblaInicio = 100.0f;
    static constexpr float kNieblaFin = 1000.0f;
    static constexpr float kNieblaDensidad = 0.003f;
    static constexpr float kTransicionLuz = 0.1f;   // light intensity per second
    static constexpr float kPeriodoPrevision = 5.0f;
    static constexpr float kEsperaEstelaLluvia = 20.0f;  // spray and wet track after the rain begins
    static constexpr float kEsperaEstelaSeco = 30.0f;    // and off again after it ends
    static constexpr int kSecoMin = 200, kSecoMax = 300;  // new dry spell of the forecast, [min, max)
};

class ClimaCarrera : public eng::Component {
public:
    // ---- set on the scene object ----
    eng::Color iluminacion_color_lluvia{0.35f, 0.37f, 0.40f, 1};
    eng::Color color_niebla_lluvia{0.45f, 0.47f, 0.50f, 1};
    float intensidad_luz_lluvia = 0.35f;
    float intensidad_luz_nublado = 0.6f;
    eng::Color iluminacion_color_despejado{0.55f, 0.55f, 0.55f, 1};
    eng::Color color_niebla_despejado{0.70f, 0.78f, 0.86f, 1};
    float intensidad_luz_despejado = 1.0f;
    eng::Color color_niebla_noche{0.05f, 0.06f, 0.10f, 1};
    float intensidad_luz_noche = 0.25f;
    std::shared_ptr<eng::SkyMaterial> skybox_lluvia, skybox_soleado, skybox_noche;
    eng::Object* particulas_lluvia = nullptr;
    GUICarrera* script_gui_carrera = nullptr;
    ControlLucesTraseras* script_control_luces_traseras = nullptr;

    // ---- working copies of the rolled weather ----
    Clima clima{};
    bool lloviendo = false;
    float tiempo_inicio_lluvia = 0;
    float duracion_lluvia = 0;
    float duracion_no_lluvia = 0;
    bool lluvia_finalizada = false;
    bool pista_seca = true;
    float tiempo_actualizacion = 0;

    // ---- looked up ----
    eng::Light* luz = nullptr;
    std::vector<eng::Handle<eng::Object>> array_estelas_agua_ia;
    EfectosCoche* script_efectos_coche = nullptr;

    Clima GetClima() const { return clima; }
    bool GetLloviendo() const { return lloviendo; }
    float GetTiempoInicioLluvia() const { return tiempo_inicio_lluvia; }
    bool GetLluviaFinalizada() const { return lluvia_finalizada; }
    bool GetPistaSeca() const { return pista_seca; }
    void PistaSeca(bool b);

    eng::Sequence ActivarEstelaAguaIA(float t);
    eng::Sequence DesactivarEstelaAguaIA(float t);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    bool Lluvioso() const { return clima == Clima::lluvioso; }
    void EnviarPrevision();
    void EmpezarLluvia();
    void TerminarLluvia();
    void TransicionClima(float dt);
    void EstelaJugador(bool activar, float t);
};
