#pragma once
// Tyres of a car (the player's and every opponent's): the mounted compound and
// its condition in percent, worn while the car races above 30 m/s. On the
// player's car it also keeps the tyre material's texture in step with the
// compound and with spins on the run-off.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/render/Material.h"
#include "state/TiposJuego.h"

class GestionarSalida;
class EntradaPitStop;
class ControlMonoplazaIA;
class ControlCochePlayer;
class EfectosCoche;
class ClimaCarrera;

struct DesgasteNeumaticos {
    static constexpr int kCompuestos = 6;
    // Wear rate by compound; the rain compounds' rate on a dry track.
    static constexpr float kCoeficiente[kCompuestos] = {4.5f, 4.0f, 3.6f, 2.8f, 5.0f, 6.0f};
    static constexpr float kCoeficienteLluviaMojada = 1.4f;  // both rain compounds on a wet track
    static constexpr float kMapaConservador = -0.5f;
    static constexpr float kMapaApretar = 0.5f;
    static constexpr float kVelocidadMinima = 30.0f;         // m/s; no wear at or below
    static constexpr float kFactor = -0.1f;                  // percent per second per unit of rate
    static constexpr float kEsperaTexturaLimpia = 1.5f;
};

class Neumaticos : public eng::Component {
public:
    int neumaticos_montados = static_cast<int>(TipoNeumatico::medios);
    float estado_neumaticos = 100;
    float coeficiente_desgaste_neumaticos = 1;
    GestionarSalida* script_gestionar_salida = nullptr;
    EntradaPitStop* script_entrada_pitstop = nullptr;
    ControlMonoplazaIA* script_coche_ia = nullptr;      // set on an opponent's car
    ControlCochePlayer* script_coche_player = nullptr;  // set on the player's car
    EfectosCoche* script_efectos_coche = nullptr;
    ClimaCarrera* script_clima_carrera = nullptr;
    std::array<eng::TexturePtr, DesgasteNeumaticos::kCompuestos> array_texturas_neumaticos_hud_ia{};
    float velocidad_rigidbody = 0;
    eng::MaterialPtr material_neumatico;
    bool textura_cambiada = false;
    std::array<eng::TexturePtr, DesgasteNeumaticos::kCompuestos> array_texturas_originales{};
    std::array<eng::TexturePtr, DesgasteNeumaticos::kCompuestos> array_texturas_fuera_de_pista{};
    int indice_neumatico_montado = static_cast<int>(TipoNeumatico::medios);

    float GetEstadoNeumaticos() const;
    TipoNeumatico GetNeumaticosMontados() const { return static_cast<TipoNeumatico>(neumaticos_montados); }
    void RestaurarEstadoNeumaticos() { estado_neumaticos = 100; }
    eng::TexturePtr GetTexturaNeumaticosMontadosIA() const;
    eng::Sequence CambiarTexturaOriginal();
    void EstablecerTexturaNeumaticos();
    void SetNeumaticosMontados(int indice_neumatico);

    // Wear rate of a compound (0-5) on a dry or wet track, before the engine map.
    static float CoeficienteDesgaste(int compuesto, bool pista_seca);
    // The player's engine-map shift of the rate.
    static float AjusteMapaMotor(TipoMapaMotor mapa);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    bool EsDelPlayer() const { return script_coche_player != nullptr; }
};
