#pragma once
// The rear indicator: an arrow and a distance in metres for the nearest
// opponent behind the player's car, from 8 to 100 m away, placed across the
// screen where that car stands behind the camera. Championship races only.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
class ScreenText;
class ScreenTexture;
}  // namespace eng
class CambioCamara;

struct AjustesIndicadorTrasero {
    static constexpr float kDistanciaMinima = 8, kDistanciaMaxima = 100;
    static constexpr float kRestaTexto = 6;  // m taken off the distance shown (the cars' length)
    static constexpr float kSeparacion = 0.04f;  // gap between arrow and text, of W
    static constexpr float kNinguna = 5000;
    static constexpr int kNinguno = 100;
};

class IndicadorTrasero : public eng::Component {
public:
    eng::ScreenTexture* guitexture_flecha = nullptr;
    eng::ScreenText* guitext_distancia = nullptr;
    float separacion_gui = 0;
    eng::Object* player = nullptr;
    std::array<eng::Object*, 11> array_players_ia{};
    eng::Camera* camara_cabina = nullptr;
    eng::Camera* camara_exterior = nullptr;
    CambioCamara* script_cambio_camara = nullptr;

    float distancia_monoplaza_mas_cercano = AjustesIndicadorTrasero::kNinguna;
    float distancia_auxiliar = AjustesIndicadorTrasero::kNinguna;
    int indice_array_monoplaza_mas_cercano = AjustesIndicadorTrasero::kNinguno;
    eng::Vec3 posicion_relativa_al_player{0, 0, 0};

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // The camera of the view on screen.
    eng::Camera* CamaraVista() const;
    // The arrow's x for a car projected at screen x `x_proyectada`: mirrored
    // (the car is behind the camera) and kept inside the screen.
    static float XFlecha(float x_proyectada, float ancho_pantalla, float ancho_flecha);
    // The distance text for a car `d` m away.
    static int MetrosMostrados(float d);

private:
    void BuscarMasCercanoDetras();
    void Mostrar(bool on);
};
