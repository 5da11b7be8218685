/*
 * Each frame scans the opponents for the nearest one behind the player, then either hides the
 * arrow and text or places and fills them. The scan leaves its result in the distance and index
 * fields, which the rest of the update reads, so it has to run first. Cameras are looked up at
 * creation, the car and opponents at start.
 */
#include "race/IndicadorTrasero.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"
#include "race/VistaCarrera.h"

using A = AjustesIndicadorTrasero;

void IndicadorTrasero::onCreate() {
    camara_cabina = vista_carrera::CamaraDe(scene(), "ObjetoCamaraCabina");
    camara_exterior = vista_carrera::CamaraDe(scene(), "ObjetoCamaraExterior");
}

void IndicadorTrasero::onStart() {
    separacion_gui = A::kSeparacion * static_cast<float>(eng::Screen::width());
    script_cambio_camara = vista_carrera::CambioDeCamara(scene());
    player = scene().findWithTag("Player");
    array_players_ia = vista_carrera::Rivales(scene());
    if (vista_carrera::SinRivales()) object().setActive(false);
}

eng::Camera* IndicadorTrasero::CamaraVista() const {
    return vista_carrera::VistaCabina(script_cambio_camara) ? camara_cabina : camara_exterior;
}

float IndicadorTrasero::XFlecha(float x_proyectada, float ancho_pantalla, float ancho_flecha) {
    // With a 1000 px screen and a 50 px arrow, a projected x of 300 gives 700, while 50 gives 950,
    // cut to 850. The inner max keeps the upper bound from going below 0, which std::clamp
    // requires.
    return std::clamp(ancho_pantalla - x_proyectada, 0.0f, std::max(0.0f, ancho_pantalla - 3 * ancho_flecha));
}

// Rounds down: 20.5 m shows 14, and the nearest distance displayed, 8 m, shows 2.
int IndicadorTrasero::MetrosMostrados(float d) { return static_cast<int>(std::floor(d - A::kRestaTexto)); }

void IndicadorTrasero::BuscarMasCercanoDetras() {
    distancia_monoplaza_mas_cercano = A::kNinguna;
    distancia_auxiliar = A::kNinguna;
    indice_array_monoplaza_mas_cercano = A::kNinguno;
    if (!player) return;
    const eng::Transform& coche = player->transform();
    const eng::Vec3 posicion_coche = coche.position();
    for (int k = 0; k < vista_carrera::kRivales; ++k) {
        eng::Object* rival = array_players_ia[k];
        if (!rival || rival->destroyed()) continue;
        const eng::Vec3 posicion_rival = rival->transform().position();
        distancia_auxiliar = glm::length(posicion_rival - posicion_coche);
        // The cheap distance test comes first. The minimum shrinks only for a car behind (negative
        // local z), so a closer car ahead never masks one behind.
        if (distancia_auxiliar >= distancia_monoplaza_mas_cercano) continue;
        posicion_relativa_al_player = coche.inverseTransformPoint(posicion_rival);
        if (posicion_relativa_al_player.z < 0) {
            distancia_monoplaza_mas_cercano = distancia_auxiliar;
            indice_array_monoplaza_mas_cercano = k;
        }
    }
}

void IndicadorTrasero::Mostrar(bool on) {
    if (guitexture_flecha) guitexture_flecha->object().setActive(on);
    if (guitext_distancia) guitext_distancia->object().setActive(on);
}

void IndicadorTrasero::onUpdate() {
    BuscarMasCercanoDetras();
    const float d = distancia_monoplaza_mas_cercano;
    eng::Camera* camara = CamaraVista();
    // The index test also protects the array access below, since kNinguno (100) lies outside the
    // 11 slots. Both distance limits are themselves shown.
    if (indice_array_monoplaza_mas_cercano == A::kNinguno || d < A::kDistanciaMinima || d > A::kDistanciaMaxima ||
        !camara || !guitexture_flecha || !guitext_distancia) {
        Mostrar(false);
        return;
    }
    Mostrar(true);
    const eng::Vec3 punto =
        camara->worldToScreenPoint(array_players_ia[indice_array_monoplaza_mas_cercano]->transform().position());
    eng::Rect& r = guitexture_flecha->pixelInset;
    r.x = XFlecha(punto.x, static_cast<float>(eng::Screen::width()), r.w);
    guitext_distancia->pixelOffset.x = r.x + separacion_gui;
    guitext_distancia->text = std::to_string(MetrosMostrados(d));
}
