#pragma once
// Lays out the touch zones of the chosen control scheme: nine screen-space
// textures, of which each scheme shows some and hides the others. Under the
// on-screen steering wheel scheme it also draws the wheel picture, turned with
// the car's front wheels. The touches themselves are read by the driving model.
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"
#include "engine/input/Input.h"

namespace eng {
class ScreenTexture;
class WheelCollider;
}  // namespace eng
class ControlCamaraAcelerometro;

struct AjustesControles {
    static constexpr float kAlfaBotones = 0.15f;
    static constexpr float kGiroVolantePorGrado = 5;  // picture degrees per degree of wheel steer
    static constexpr float kGiroVolanteMaximo = 75;
    static constexpr float kSuavizadoVolante = 0.5f;  // of the remaining way, per GUI pass
    // A steering key held on the on-screen wheel slides its finger from the
    // wheel's centre to its rim in this time, so the steering winds up about as
    // fast as on the buttons (the wheel's gain is the same sensitivity).
    static constexpr float kSegundosDedoVolante = 1.0f;
    // Room left between the brake and a throttle button moved up above it.
    static constexpr int kDivisorHuecoPedales = 50;  // H / this
};

// Where each key's finger rests in a scheme: Left, Right, Up, Down (the
// engine's pad buttons); none where the key does not stand for a finger.
using DedosTeclas = std::array<std::optional<eng::KeyFinger>, eng::kPadButtons>;

// A zone's rectangle and whether it shows, as SituarControles lays it out.
struct ZonaControl {
    eng::Rect rect;
    bool visible = false;
    bool colocada = false;  // the scheme places this zone
};

class Controles : public eng::Component {
public:
    // Zones in this order everywhere.
    enum Zona { kAcelerador, kFrenar, kIzquierda, kDerecha, kMitadIzquierda, kMitadDerecha,
                kMitadIzquierdaVolante, kMitadDerechaVolante, kMitadInferior, kZonas };
    static constexpr const char* kNombresZonas[kZonas] = {
        "ControlACELERADOR", "ControlFRENAR", "ControlIZQUIERDA", "ControlDERECHA", "ControlMITAD_IZQUIERDA",
        "ControlMITAD_DERECHA", "ControlMITAD_IZQUIERDA_VOLANTE", "ControlMITAD_DERECHA_VOLANTE",
        "ControlMITAD_INFERIOR"};

    eng::Object* boton_acelerador = nullptr;
    eng::Object* boton_frenar = nullptr;
    eng::Object* boton_izquierda = nullptr;
    eng::Object* boton_derecha = nullptr;
    eng::Object* boton_mitad_izquierda = nullptr;
    eng::Object* boton_mitad_derecha = nullptr;
    eng::Object* boton_mitad_izquierda_volante = nullptr;
    eng::Object* boton_mitad_derecha_volante = nullptr;
    eng::Object* boton_mitad_inferior = nullptr;
    eng::ScreenTexture* guitexture_boton_acelerador = nullptr;
    eng::ScreenTexture* guitexture_boton_frenar = nullptr;
    eng::ScreenTexture* guitexture_boton_izquierda = nullptr;
    eng::ScreenTexture* guitexture_boton_derecha = nullptr;
    eng::ScreenTexture* guitexture_boton_mitad_izquierda = nullptr;
    eng::ScreenTexture* guitexture_boton_mitad_derecha = nullptr;
    eng::ScreenTexture* guitexture_boton_mitad_izquierda_volante = nullptr;
    eng::ScreenTexture* guitexture_boton_mitad_derecha_volante = nullptr;
    eng::ScreenTexture* guitexture_boton_mitad_inferior = nullptr;
    eng::WheelCollider* collider_rueda_direccion_player = nullptr;
    eng::TexturePtr textura_volante;
    eng::Vec2 centro{0, 0};
    float posicion_x_hud_volante = 0, posicion_y_hud_volante = 0, ancho_hud_volante = 0, alto_hud_volante = 0;
    eng::Rect encuadre;
    eng::Mat4 matrix_backup{1.0f};
    float giro_volante_gui = 0;
    ControlCamaraAcelerometro* script_control_camara_acelerometro = nullptr;

    void CalcularPosicionesVolante();
    void DesactivarControles() {}
    void ActualizarControles(int i);
    void SituarControles();

    // The layout of scheme `esquema` on a W x H screen (nothing placed outside 0-3).
    static std::array<ZonaControl, kZonas> Disposicion(int esquema, int W, int H);
    // The keys' fingers of scheme `esquema` laid out as `d`: the steering keys
    // press the steering zones (tilt steers in scheme 2), Up the throttle, Down
    // the brake.
    static DedosTeclas Dedos(int esquema, const std::array<ZonaControl, kZonas>& d);

    void onCreate() override;
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onGUI() override;

private:
    void ColocarDedosTeclas();
    bool situados_ = false;
    eng::Object* ObjetoZona(int zona) const;
    eng::ScreenTexture* TexturaZona(int zona) const;
};
