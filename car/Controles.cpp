#include "car/Controles.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/gui/Gui.h"
#include "engine/physics/WheelCollider.h"
#include "engine/screen/ScreenElements.h"
#include "race/ControlCamaraAcelerometro.h"
#include "state/VariablesGlobales.h"

namespace {
constexpr int kVolante = 3;
}

eng::Object* Controles::ObjetoZona(int zona) const {
    eng::Object* const objetos[kZonas] = {boton_acelerador, boton_frenar, boton_izquierda, boton_derecha,
                                          boton_mitad_izquierda, boton_mitad_derecha, boton_mitad_izquierda_volante,
                                          boton_mitad_derecha_volante, boton_mitad_inferior};
    return objetos[zona];
}

eng::ScreenTexture* Controles::TexturaZona(int zona) const {
    eng::ScreenTexture* const texturas[kZonas] = {
        guitexture_boton_acelerador, guitexture_boton_frenar, guitexture_boton_izquierda,
        guitexture_boton_derecha, guitexture_boton_mitad_izquierda, guitexture_boton_mitad_derecha,
        guitexture_boton_mitad_izquierda_volante, guitexture_boton_mitad_derecha_volante,
        guitexture_boton_mitad_inferior};
    return texturas[zona];
}

void Controles::onCreate() {
    VariablesGlobales::control_seleccionado = VariablesGlobales::GetControlSeleccionadoGuardado();
    if (VariablesGlobales::control_seleccionado < 0 || VariablesGlobales::control_seleccionado > 3)
        eng::log::warning("Controles: saved control scheme " + std::to_string(VariablesGlobales::control_seleccionado) +
                              " does not exist; the zones stay as the scene has them and the car reads no touches",
                          &object());
    if (eng::Object* camara = scene().find("ObjetoCamaraExterior"))
        script_control_camara_acelerometro = camara->getComponent<ControlCamaraAcelerometro>();
    // Zones not set on the object are the ones of the scene under their names.
    eng::Object** campos[kZonas] = {&boton_acelerador, &boton_frenar, &boton_izquierda, &boton_derecha,
                                    &boton_mitad_izquierda, &boton_mitad_derecha, &boton_mitad_izquierda_volante,
                                    &boton_mitad_derecha_volante, &boton_mitad_inferior};
    for (int z = 0; z < kZonas; ++z) {
        if (!*campos[z]) *campos[z] = scene().find(kNombresZonas[z]);
        if (!*campos[z])
            eng::log::warning(std::string("Controles: no touch zone \"") + kNombresZonas[z] + "\"", &object());
    }
}

void Controles::onStart() {
    eng::ScreenTexture** texturas[kZonas] = {
        &guitexture_boton_acelerador, &guitexture_boton_frenar, &guitexture_boton_izquierda,
        &guitexture_boton_derecha, &guitexture_boton_mitad_izquierda, &guitexture_boton_mitad_derecha,
        &guitexture_boton_mitad_izquierda_volante, &guitexture_boton_mitad_derecha_volante,
        &guitexture_boton_mitad_inferior};
    for (int z = 0; z < kZonas; ++z) {
        eng::Object* o = ObjetoZona(z);
        *texturas[z] = o ? o->getComponent<eng::ScreenTexture>() : nullptr;
    }
    if (eng::Object* rueda = scene().find("FrontRightWheelColliderPlayer"))
        collider_rueda_direccion_player = rueda->getComponent<eng::WheelCollider>();
    if (!collider_rueda_direccion_player)
        eng::log::warning("Controles: no \"FrontRightWheelColliderPlayer\"; the wheel picture stays straight",
                          &object());
    SituarControles();
    DesactivarControles();
}

void Controles::ActualizarControles(int i) {
    VariablesGlobales::SetControlSeleccionadoGuardado(i);
    if (script_control_camara_acelerometro) script_control_camara_acelerometro->ActualizarEfectoGiroAcelerometro();
    SituarControles();
}

std::array<ZonaControl, Controles::kZonas> Controles::Disposicion(int esquema, int W, int H) {
    std::array<ZonaControl, kZonas> d{};
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    const float boton = static_cast<float>(W / 7);
    auto cuadrado = [&](int zona, float x, float y, bool visible) {
        d[zona] = {{x, y, boton, boton}, visible, true};
    };
    switch (esquema) {
        case 0:
            cuadrado(kFrenar, w - boton, static_cast<float>(H / 50), true);
            cuadrado(kAcelerador, w - boton, h / 3.5f, true);
            cuadrado(kDerecha, 1.3f * boton, static_cast<float>(H / 50), true);
            cuadrado(kIzquierda, static_cast<float>(W / 50), static_cast<float>(H / 50), true);
            break;
        case 1:
            cuadrado(kFrenar, w, h, false);
            cuadrado(kAcelerador, w, h, false);
            cuadrado(kDerecha, w - 1.1f * boton, static_cast<float>(H / 3), true);
            cuadrado(kIzquierda, 0.015f * w, static_cast<float>(H / 3), true);
            d[kMitadInferior] = {{0, 0, w, 0.3f * h}, true, true};
            break;
        case 2:
            d[kMitadDerecha] = {{static_cast<float>(W / 2), 0, static_cast<float>(W / 2), h}, true, true};
            d[kMitadIzquierda] = {{0, 0, static_cast<float>(W / 2), h}, true, true};
            cuadrado(kFrenar, 0.015f * w, static_cast<float>(H / 3), true);
            cuadrado(kAcelerador, w - 1.1f * boton, static_cast<float>(H / 3), true);
            break;
        case 3: {
            const float mitad = static_cast<float>(W / 6);
            const float borde = static_cast<float>(W / 50);
            d[kMitadIzquierdaVolante] = {{borde, borde, mitad, 1.2f * mitad}, true, true};
            d[kMitadDerechaVolante] = {{borde + mitad, borde, mitad, 1.2f * mitad}, true, true};
            cuadrado(kFrenar, w - boton, static_cast<float>(H / 50), true);
            cuadrado(kAcelerador, w - boton, h / 3.5f, true);
            break;
        }
        default: break;
    }
    return d;
}

void Controles::SituarControles() {
    for (int z : {kAcelerador, kFrenar, kIzquierda, kDerecha})
        if (eng::ScreenTexture* t = TexturaZona(z)) t->color.a = AjustesControles::kAlfaBotones;

    const int esquema = VariablesGlobales::control_seleccionado;
    if (esquema < 0 || esquema > 3) return;

    const auto disposicion = Disposicion(esquema, eng::Screen::width(), eng::Screen::height());
    for (int z = 0; z < kZonas; ++z) {
        const ZonaControl& zona = disposicion[z];
        eng::Object* o = ObjetoZona(z);
        eng::ScreenTexture* t = TexturaZona(z);
        if (zona.colocada && o && t) {
            o->transform().setLocalPosition({0, 0, 0});
            o->transform().setLocalScale({0, 0, 0});
            t->pixelInset = zona.rect;
        }
        if (o) o->setActive(zona.visible);
    }
    if (esquema == kVolante) CalcularPosicionesVolante();
}

void Controles::CalcularPosicionesVolante() {
    const int W = eng::Screen::width(), H = eng::Screen::height();
    ancho_hud_volante = static_cast<float>(W / 3);
    alto_hud_volante = static_cast<float>(W / 3) * 0.5f * 1.2f;
    posicion_x_hud_volante = static_cast<float>(W / 50);
    posicion_y_hud_volante = static_cast<float>(H) - static_cast<float>(W / 50) - alto_hud_volante;
    encuadre = {posicion_x_hud_volante, posicion_y_hud_volante, ancho_hud_volante, alto_hud_volante};
    centro = {encuadre.x + encuadre.w * 0.5f, encuadre.y + encuadre.h * 0.5f};
}

void Controles::onGUI() {
    if (VariablesGlobales::control_seleccionado != kVolante) return;
    matrix_backup = eng::Gui::matrix();
    const float giro = collider_rueda_direccion_player ? collider_rueda_direccion_player->steerAngle() : 0.0f;
    giro_volante_gui = eng::lerp(giro_volante_gui, AjustesControles::kGiroVolantePorGrado * giro,
                                 AjustesControles::kSuavizadoVolante);
    giro_volante_gui = std::clamp(giro_volante_gui, -AjustesControles::kGiroVolanteMaximo,
                                  AjustesControles::kGiroVolanteMaximo);
    eng::Gui::rotateAroundPivot(giro_volante_gui, centro);
    eng::Gui::drawTexture(encuadre, textura_volante);
    eng::Gui::setMatrix(matrix_backup);
}
