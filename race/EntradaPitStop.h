#pragma once
// The player's pit box on "LogicaPitStop". Driving into its trigger volume
// stops and holds the player's car and opens the strategy panel; once the
// panel is accepted, tap buttons appear over the four wheels and the body: each
// wheel comes off and goes on again, the body comes off and is repaired, and
// the car leaves with fresh tyres of the compound chosen in the panel, a full
// tank and a sound body. The box then stays disarmed for 20 s of game time.
// While the car stands in it GetEnParada() is true: the tyres of every car and
// the player's fuel stop wearing.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class AudioSource;
class Camera;
class Collider;
class RigidBody;
class ScreenTexture;
}  // namespace eng
class ControlCochePlayer;
class Carroceria;
class Neumaticos;
class DepositoGasolina;
class GUICarrera;
class CambioCamara;
class MenuEstrategia;

struct TiemposPitStop {
    static constexpr float kEsperaPeticionBotones = 1.0f;  // s of game time after entry (the panel pauses it)
    static constexpr float kEsperaSituarBotones = 1.0f;    // then this much before the buttons show
    static constexpr float kDesarme = 20.0f;               // s the box ignores the car after a stop
    static constexpr int kDivisorLadoRueda = 10;           // wheel button side: W / 10
    static constexpr int kDivisorLadoCarroceria = 8;       // body button side: W / 8
};

class EntradaPitStop : public eng::Component {
public:
    // ---- buttons set on the scene (index k: wheel k, the same as the wheel mesh) ----
    std::array<eng::ScreenTexture*, 4> gui_quitar_rueda_monoplaza{};
    std::array<eng::ScreenTexture*, 4> gui_colocar_rueda_monoplaza{};
    eng::ScreenTexture* gui_desmontar_carroceria = nullptr;
    eng::ScreenTexture* gui_reparar_carroceria = nullptr;

    // ---- taken at creation ----
    eng::Camera* camara_cabina = nullptr;
    eng::Camera* camara_exterior = nullptr;
    eng::Object* menu_estrategia = nullptr;
    eng::AudioSource* sound_atornillador = nullptr;

    // ---- taken before the first frame ----
    std::array<eng::Object*, 4> rueda_monoplaza{};
    eng::Object* player = nullptr;
    ControlCochePlayer* script_control_coche_player = nullptr;
    Carroceria* script_carroceria = nullptr;
    Neumaticos* script_neumaticos = nullptr;
    DepositoGasolina* script_deposito_gasolina = nullptr;
    eng::RigidBody* rigidbody_player = nullptr;
    eng::Collider* collider_trigger = nullptr;
    GUICarrera* script_gui_carrera = nullptr;
    CambioCamara* script_cambio_camara = nullptr;
    MenuEstrategia* script_menu_estrategia = nullptr;

    // ---- state ----
    bool en_parada = false;
    bool activar_gui_cambiar_ruedas = false;
    std::array<bool, 4> array_rueda_desmontada{};
    int ruedas_cambiadas = 0;
    bool carroceria_cambiada = false;
    int tipo_neumaticos_seleccionados = 0;
    int numero_entradas_pitstop = 0;
    // The buttons of this stop have been placed (taps before that are ignored).
    bool botones_situados = false;

    void SetNeumaticosSeleccionados(int i) { tipo_neumaticos_seleccionados = i; }
    int GetNumeroEntradasPitStop() const { return numero_entradas_pitstop; }
    bool GetEnParada() const { return en_parada; }
    void ActivarBotonRepararCarroceria();
    void ActivarBotonesColocarRuedas(int r);
    void FinalizarPitStop();
    void DesactivarTrigger();
    eng::Sequence ActivarTrigger(float t);
    eng::Sequence SetActivarGUICambiarRuedas(float t);
    eng::Sequence SituarGUIRuedas(float t);
    void SituarGUIInicio();

    // Where the ten buttons go (field order: wheel-off 0-3, wheel-on 0-3,
    // body-off, repair), as lower-left corners in screen pixels, from the
    // wheels' screen points `s` and the car's `p`. Every button stays wholly on
    // the W x H screen, even for a point projected off it or behind the camera.
    static std::array<eng::Vec2, 10> PosicionesBotones(bool cabina, const std::array<eng::Vec2, 4>& s,
                                                       const eng::Vec2& p, int W, int H);

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onTriggerEnter(eng::Object& other) override;

private:
    std::array<eng::ScreenTexture*, 10> Botones() const;
    void SituarBotones(bool colocar);
    void Atornillar();
    bool ProcesarToque(const eng::Vec2& punto);
};
