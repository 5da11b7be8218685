#pragma once
// The opponent tag: over the nearest opponent at least 10 m ahead of the
// player's car and 5 to 80 m away, the driver's name on a background with the
// icon of his mounted compound and a picture of his tyre wear, fading out with
// distance. Championship races only.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace eng {
class Camera;
class ScreenText;
class ScreenTexture;
}  // namespace eng
class CambioCamara;
class ControlMonoplazaIA;
class Neumaticos;

struct AjustesIndicadorVehiculosIA {
    static constexpr float kDelanteMinimo = 10;  // m ahead along the player's forward axis
    static constexpr float kDistanciaMinima = 5, kDistanciaMaxima = 80;
    static constexpr float kAlturaEtiqueta = 1.2f;  // m above the car
    static constexpr float kNinguna = 5000;
    static constexpr int kNinguno = 100;
};

class IndicadorVehiculosIA : public eng::Component {
public:
    struct Alfas {
        float nombre, fondo, iconos;
    };

    eng::ScreenText* guitext_nombre_piloto = nullptr;
    eng::ScreenTexture* guitexture_fondo = nullptr;
    eng::ScreenTexture* guitexture_neumatico = nullptr;
    eng::ScreenTexture* guitexture_desgaste_neumatico = nullptr;
    std::array<eng::TexturePtr, 101> array_guitextures_desgaste_neumatico{};
    float smooth = 0.95f;
    // A screen area the tag keeps below (the minimap, which it would cover); empty: none.
    eng::Rect rect_evitar{0, 0, 0, 0};
    eng::Object* player = nullptr;
    std::array<eng::Object*, 11> array_players_ia{};
    std::array<ControlMonoplazaIA*, 11> array_script_control_monoplaza_ia{};
    std::array<Neumaticos*, 11> array_script_neumaticos_ia{};
    eng::Camera* camara_cabina = nullptr;
    eng::Camera* camara_exterior = nullptr;
    CambioCamara* script_cambio_camara = nullptr;

    float distancia_monoplaza_mas_cercano = AjustesIndicadorVehiculosIA::kNinguna;
    float distancia_auxiliar = AjustesIndicadorVehiculosIA::kNinguna;
    int indice_array_monoplaza_mas_cercano = AjustesIndicadorVehiculosIA::kNinguno;
    eng::Vec3 posicion_relativa_al_player{0, 0, 0};

    void onCreate() override;
    void onStart() override;
    void onLateUpdate() override;

    void ControlAlphaGUI(float d);
    void EstablecerHUDEstadoNeumaticos();
    eng::Camera* CamaraVista() const;
    // The four alphas of the tag at `d` m.
    static Alfas AlfasPorDistancia(float d);

private:
    void BuscarMasCercanoDelante();
    void Colocar(eng::Camera& camara);
    void Mostrar(bool on);
};
