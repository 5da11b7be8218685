#pragma once
// Race set-up: at the creation of the circuit scene builds the player's car from
// the car chosen in the garage and, in a championship race, the eleven opponents
// on the grid slots, each with its pace, tag, name, portrait, colour and lane.
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"

class ParametrosCoche;
class ControlMonoplazaIA;
class ControlLucesTraseras;
namespace eng {
class Material;
}

struct ParrillaSalida {
    static constexpr int kHuecos = 12;
    static constexpr int kRivales = 11;
    static constexpr int kColores = 8;
    static constexpr float kAlturaCoches = 1.095f;
    static constexpr int kDivisorPorMejora = 4;
    // Pace offset of the opponent on the k-th free slot from the front.
    static constexpr int kDesfaseDivisor[kRivales] = {300, 250, 220, 200, 150, 100, 60, 10, -40, -70, -100};
    static constexpr const char* kModelosPlayer[3] = {
        "Coches_Player/Formula1_Player_0", "Coches_Player/Formula1_Player_1", "Coches_Player/Formula1_Player_2"};
    static constexpr const char* kModeloIA = "Coches_IA/Formula1_IA";
    static constexpr const char* kMateriales[kColores] = {
        "MaterialesIA/Rojo",   "MaterialesIA/Azul",   "MaterialesIA/Gris",     "MaterialesIA/Negro",
        "MaterialesIA/Morado", "MaterialesIA/Blanco", "MaterialesIA/Amarillo", "MaterialesIA/Verde"};
};

class ConfiguradorPartida : public eng::Component {
public:
    std::array<eng::TexturePtr, ParrillaSalida::kRivales> array_iconos_pilotos{};  // set on the scene object
    std::array<eng::Object*, ParrillaSalida::kHuecos> array_puntos_instanciar_monoplazas{};
    int indice_posicion_salida_player = 0;
    eng::Object* player = nullptr;
    ParametrosCoche* script_parametros_coche = nullptr;
    int divisor_drag_base_player = 0;
    std::array<eng::Object*, ParrillaSalida::kRivales> array_formula_1_ia{};
    std::array<ControlMonoplazaIA*, ParrillaSalida::kRivales> array_scripts_control_monoplaza_ia{};
    std::array<std::shared_ptr<eng::Material>, ParrillaSalida::kColores> array_materiales_coches_ia{};
    std::array<int, ParrillaSalida::kRivales> array_colores_seleccionados{};
    ControlLucesTraseras* script_control_luces_traseras = nullptr;

    void onCreate() override;

    // The player's slot: a held qualifying slot 0-11, otherwise a random one.
    static int HuecoSalidaPlayer(int posicion_salida);
    // Model path of player car index `coche`: cars 1 and 2, anything else car 0.
    static const char* ModeloPlayer(int coche);
    // 4 per upgrade bought for the car, 0 to 100.
    static int GetMejorasCochePlayer(int coche);

    void AjustarParametrosIA();
    void DesordenarArrayMonoplazasIA();
    void EstablecerNombresPilotosIA();
    void CambiarMaterialesIA();
    void EstablecerCarriles();

private:
    eng::Object* CrearCoche(const char* modelo, const eng::Object* hueco);
};
