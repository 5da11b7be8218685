/*
 * Each late update picks the nearest opponent far enough ahead, then fades, shows, places and
 * fills the tag for it. The search stores its choice in the index and distance fields, and the
 * helpers that follow read the index, so the search must come first. The opponents' control and
 * tyre components are cached at start in arrays parallel to the opponents, so one index serves all
 * three.
 */
#include "race/IndicadorVehiculosIA.h"

#include <algorithm>
#include <cmath>

#include "car/Neumaticos.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"
#include "race/GUICarrera.h"
#include "race/VistaCarrera.h"

using A = AjustesIndicadorVehiculosIA;

void IndicadorVehiculosIA::onCreate() {
    camara_cabina = vista_carrera::CamaraDe(scene(), "ObjetoCamaraCabina");
    camara_exterior = vista_carrera::CamaraDe(scene(), "ObjetoCamaraExterior");
}

void IndicadorVehiculosIA::onStart() {
    script_cambio_camara = vista_carrera::CambioDeCamara(scene());
    player = scene().findWithTag("Player");
    array_players_ia = vista_carrera::Rivales(scene());
    if (vista_carrera::SinRivales()) {
        object().setActive(false);
        return;
    }
    for (int k = 0; k < vista_carrera::kRivales; ++k) {
        eng::Object* rival = array_players_ia[k];
        // An empty slot or a missing component leaves null here, and the later users test for it.
        array_script_control_monoplaza_ia[k] = rival ? rival->getComponent<ControlMonoplazaIA>() : nullptr;
        array_script_neumaticos_ia[k] = rival ? rival->getComponent<Neumaticos>() : nullptr;
    }
    // A driver's name is shown as written, whatever characters it holds.
    if (guitext_nombre_piloto) guitext_nombre_piloto->richText = false;
}

eng::Camera* IndicadorVehiculosIA::CamaraVista() const {
    return vista_carrera::VistaCabina(script_cambio_camara) ? camara_cabina : camara_exterior;
}

IndicadorVehiculosIA::Alfas IndicadorVehiculosIA::AlfasPorDistancia(float d) {
    // Alpha falls by 0.05 per metre and reaches 0 at 60 m. Coming closer, the background stops
    // rising at 0.3 from 54 m and the icons at 0.5 from 50 m, while the name's value is returned
    // as computed and reaches 1 at 40 m.
    const float nombre = (60 - d) * 0.5f / 10;
    const float iconos = std::clamp(nombre, 0.0f, 0.5f);
    return {nombre, std::clamp(nombre, 0.0f, 0.3f), iconos};
}

void IndicadorVehiculosIA::BuscarMasCercanoDelante() {
    distancia_monoplaza_mas_cercano = A::kNinguna;
    distancia_auxiliar = A::kNinguna;
    indice_array_monoplaza_mas_cercano = A::kNinguno;
    if (!player) return;
    for (int k = 0; k < vista_carrera::kRivales; ++k) {
        ControlMonoplazaIA* ia = array_script_control_monoplaza_ia[k];
        if (!ia || !array_players_ia[k] || array_players_ia[k]->destroyed()) continue;
        // The distance comes from the opponent's own component; only the ahead test uses the
        // transforms. A closer car that fails that test does not lower the minimum.
        distancia_auxiliar = ia->GetDistanciaAlPlayer();
        if (distancia_auxiliar >= distancia_monoplaza_mas_cercano) continue;
        posicion_relativa_al_player = player->transform().inverseTransformPoint(array_players_ia[k]->transform().position());
        if (posicion_relativa_al_player.z >= A::kDelanteMinimo) {
            distancia_monoplaza_mas_cercano = distancia_auxiliar;
            indice_array_monoplaza_mas_cercano = k;
        }
    }
}

void IndicadorVehiculosIA::ControlAlphaGUI(float d) {
    const Alfas a = AlfasPorDistancia(d);
    if (guitext_nombre_piloto) guitext_nombre_piloto->color.a = a.nombre;
    if (guitexture_fondo) guitexture_fondo->color.a = a.fondo;
    if (guitexture_neumatico) guitexture_neumatico->color.a = a.iconos;
    if (guitexture_desgaste_neumatico) guitexture_desgaste_neumatico->color.a = a.iconos;
    const int k = indice_array_monoplaza_mas_cercano;
    if (guitext_nombre_piloto && k >= 0 && k < vista_carrera::kRivales && array_script_control_monoplaza_ia[k])
        guitext_nombre_piloto->text = array_script_control_monoplaza_ia[k]->GetNombrePiloto();
}

void IndicadorVehiculosIA::EstablecerHUDEstadoNeumaticos() {
    const int k = indice_array_monoplaza_mas_cercano;
    if (!guitexture_desgaste_neumatico || k < 0 || k >= vista_carrera::kRivales || !array_script_neumaticos_ia[k])
        return;
    // ImagenDesgaste turns the tyre state into an index into the 101 wear pictures.
    guitexture_desgaste_neumatico->texture =
        array_guitextures_desgaste_neumatico[GUICarrera::ImagenDesgaste(array_script_neumaticos_ia[k]->GetEstadoNeumaticos())];
}

void IndicadorVehiculosIA::Mostrar(bool on) {
    // The explicit element type lets text and texture pointers share one loop through their common
    // base.
    for (eng::Component* c : std::initializer_list<eng::Component*>{guitext_nombre_piloto, guitexture_fondo,
                                                                      guitexture_neumatico, guitexture_desgaste_neumatico})
        if (c) c->object().setActive(on);
}

// Needs a valid index and a non-null background; onLateUpdate checks both before calling.
void IndicadorVehiculosIA::Colocar(eng::Camera& camara) {
    const eng::Vec3 coche = array_players_ia[indice_array_monoplaza_mas_cercano]->transform().position();
    const float x = camara.worldToScreenPoint(coche).x;
    // The height comes from a point 1.2 m above the car, so the tag's gap over the car shrinks on
    // screen with distance.
    const float y = camara.worldToScreenPoint(coche + eng::Vec3(0, A::kAlturaEtiqueta, 0)).y;
    eng::Rect& fondo = guitexture_fondo->pixelInset;
    // This blends two positions of the same frame, not over time: with smooth 0.95 and a 100 px
    // background, the left edge lands 47.5 px left of the car, nearly centred.
    const eng::Vec2 p = glm::mix(eng::Vec2(x, y), eng::Vec2(x - fondo.w * 0.5f, y), smooth);
    fondo.x = p.x;
    fondo.y = p.y;
    const eng::Rect& e = rect_evitar;
    // Applies when the tag overlaps the area's width and its top is above the area's lower edge.
    // With that edge at 500 and a 40 px tag at y 480, the top would be 520, so y becomes 460.
    if (e.w > 0 && fondo.x < e.x + e.w && e.x < fondo.x + fondo.w && fondo.y + fondo.h > e.y)
        fondo.y = std::min(fondo.y, e.y - fondo.h);
    if (guitext_nombre_piloto)
        guitext_nombre_piloto->pixelOffset = glm::mix(
            guitext_nombre_piloto->pixelOffset, eng::Vec2(fondo.x + fondo.w * 0.5f, fondo.y + fondo.h * 0.5f), smooth);
    for (eng::ScreenTexture* icono : {guitexture_neumatico, guitexture_desgaste_neumatico}) {
        if (!icono) continue;
        eng::Rect& r = icono->pixelInset;
        // Both icons use the compound icon's size when there is one, so they share a corner:
        // centred on the background's left edge and at mid-height. A 40 px icon on a background at
        // x 200 starts at 180.
        r.x = fondo.x - (guitexture_neumatico ? guitexture_neumatico->pixelInset.w : r.w) * 0.5f;
        r.y = fondo.y + (fondo.h - (guitexture_neumatico ? guitexture_neumatico->pixelInset.h : r.h)) * 0.5f;
    }
}

void IndicadorVehiculosIA::onLateUpdate() {
    BuscarMasCercanoDelante();
    const float d = distancia_monoplaza_mas_cercano;
    eng::Camera* camara = CamaraVista();
    if (indice_array_monoplaza_mas_cercano == A::kNinguno || d < A::kDistanciaMinima || d > A::kDistanciaMaxima ||
        !camara || !guitexture_fondo) {
        Mostrar(false);
        return;
    }
    ControlAlphaGUI(d);
    Mostrar(true);
    Colocar(*camara);
    const int k = indice_array_monoplaza_mas_cercano;
    if (guitexture_neumatico && array_script_neumaticos_ia[k])
        guitexture_neumatico->texture = array_script_neumaticos_ia[k]->GetTexturaNeumaticosMontadosIA();
    EstablecerHUDEstadoNeumaticos();
}
