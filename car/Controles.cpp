/*
 * Turns the saved control scheme into rectangles on screen, into simulated fingers for the
 * direction keys, and into a turning wheel picture. onCreate reads the scheme and finds the zone
 * objects, onStart takes their textures and lays them out, and ActualizarControles repeats the
 * layout when the scheme changes. Disposicion and Dedos are pure calculations on their arguments;
 * SituarControles and ColocarDedosTeclas apply their results to the scene and to the input system.
 * The zones must be laid out before the fingers are placed, because the fingers are worked out
 * from the zones' current rectangles.
 */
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

// The table must follow the order of the Zona enum, as must those in TexturaZona, onCreate,
// onStart and kNombresZonas. The index is not checked, so it has to lie in 0 to kZonas - 1. The
// result is null when the zone was neither set nor found.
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
    // An unknown index is reported but kept. SituarControles and ColocarDedosTeclas repeat this
    // range check, and the switches in Disposicion and Dedos fall to an empty default.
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
        // Zone objects were resolved in onCreate. A missing one leaves a null texture, which the
        // layout code skips.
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

// The index is not passed on to SituarControles, which reads
// VariablesGlobales::control_seleccionado instead, so the choice is stored before the zones are
// laid out.
void Controles::ActualizarControles(int i) {
    VariablesGlobales::SetControlSeleccionadoGuardado(i);
    if (script_control_camara_acelerometro) script_control_camara_acelerometro->ActualizarEfectoGiroAcelerometro();
    SituarControles();
}

namespace {
// On screens wider than about 1.86:1 the square pedal buttons, sized by the
// width and placed by the height, would overlap, and a touch in the overlap
// would both brake and accelerate. The throttle keeps its size and moves up
// above the brake.
void SepararAcelerador(std::array<ZonaControl, Controles::kZonas>& d, int H) {
    const eng::Rect& freno = d[Controles::kFrenar].rect;
    eng::Rect& gas = d[Controles::kAcelerador].rect;
    const float techo_freno = freno.y + freno.h;
    // Needs both pedals already placed. At 1280 x 720 the buttons are 182 wide, the brake ends at
    // 14 + 182 = 196 and the throttle at 205.7 stays put. At 1600 x 720 they are 228 wide, the
    // brake ends at 242 and the throttle moves to 242 + 14 = 256.
    if (gas.y < techo_freno) gas.y = techo_freno + static_cast<float>(H / AjustesControles::kDivisorHuecoPedales);
}

eng::Vec2 CentroRect(const eng::Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }
}  // namespace

// Rectangles are in pixels with y growing upwards from the bottom edge. Zones that a scheme
// doesn't mention keep the default ZonaControl, hidden and not placed, so SituarControles hides
// them but leaves their old rectangle alone.
std::array<ZonaControl, Controles::kZonas> Controles::Disposicion(int esquema, int W, int H) {
    std::array<ZonaControl, kZonas> d{};
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    // Integer division drops the fraction before the conversion: 1280 / 7 gives 182.
    const float boton = static_cast<float>(W / 7);
    auto cuadrado = [&](int zona, float x, float y, bool visible) {
        d[zona] = {{x, y, boton, boton}, visible, true};
    };
    switch (esquema) {
        case 0:
            cuadrado(kFrenar, w - boton, static_cast<float>(H / 50), true);
            cuadrado(kAcelerador, w - boton, h / 3.5f, true);
            SepararAcelerador(d, H);
            cuadrado(kDerecha, 1.3f * boton, static_cast<float>(H / 50), true);
            cuadrado(kIzquierda, static_cast<float>(W / 50), static_cast<float>(H / 50), true);
            break;
        case 1:
            // Both pedals are hidden and also start at the top right corner, so their rectangles
            // lie off the screen.
            cuadrado(kFrenar, w, h, false);
            cuadrado(kAcelerador, w, h, false);
            cuadrado(kDerecha, w - 1.1f * boton, static_cast<float>(H / 3), true);
            cuadrado(kIzquierda, 0.015f * w, static_cast<float>(H / 3), true);
            // The strip ends at 0.3 of the height, below the steering buttons that start at a
            // third of it: 216 against 240 on a screen 720 high.
            d[kMitadInferior] = {{0, 0, w, 0.3f * h}, true, true};
            break;
        case 2:
            // The two halves meet at W / 2 and cover the full height. The pedal buttons placed
            // below are marks inside them, brake on the left and throttle on the right.
            d[kMitadDerecha] = {{static_cast<float>(W / 2), 0, static_cast<float>(W / 2), h}, true, true};
            d[kMitadIzquierda] = {{0, 0, static_cast<float>(W / 2), h}, true, true};
            cuadrado(kFrenar, 0.015f * w, static_cast<float>(H / 3), true);
            cuadrado(kAcelerador, w - 1.1f * boton, static_cast<float>(H / 3), true);
            break;
        case 3: {
            const float mitad = static_cast<float>(W / 6);
            const float borde = static_cast<float>(W / 50);
            // The halves share the edge at borde + mitad. Together they cover the same area as the
            // picture framed in CalcularPosicionesVolante, so a change to one needs the same
            // change in the other.
            d[kMitadIzquierdaVolante] = {{borde, borde, mitad, 1.2f * mitad}, true, true};
            d[kMitadDerechaVolante] = {{borde + mitad, borde, mitad, 1.2f * mitad}, true, true};
            cuadrado(kFrenar, w - boton, static_cast<float>(H / 50), true);
            cuadrado(kAcelerador, w - boton, h / 3.5f, true);
            SepararAcelerador(d, H);
            break;
        }
        default: break;
    }
    return d;
}

DedosTeclas Controles::Dedos(int esquema, const std::array<ZonaControl, kZonas>& d) {
    DedosTeclas dedos{};
    // Start and end are the same point and the time is 0, so the finger rests still at the zone's
    // centre. A hidden zone leaves the key without a finger.
    auto en = [&](eng::PadButton b, int zona) {
        if (d[zona].visible) dedos[static_cast<int>(b)] = eng::KeyFinger{CentroRect(d[zona].rect), CentroRect(d[zona].rect), 0};
    };
    switch (esquema) {
        case 0:
            en(eng::PadButton::Left, kIzquierda);
            en(eng::PadButton::Right, kDerecha);
            en(eng::PadButton::Up, kAcelerador);
            en(eng::PadButton::Down, kFrenar);
            break;
        case 1:  // the throttle is always on
            en(eng::PadButton::Left, kIzquierda);
            en(eng::PadButton::Right, kDerecha);
            en(eng::PadButton::Down, kMitadInferior);
            break;
        case 2:  // tilt steers; the pedals are the halves, where their marks show
            // Visibility is taken from the half but the position from the pedal mark, whose centre
            // lies within that half.
            if (d[kMitadDerecha].visible)
                dedos[static_cast<int>(eng::PadButton::Up)] =
                    eng::KeyFinger{CentroRect(d[kAcelerador].rect), CentroRect(d[kAcelerador].rect), 0};
            if (d[kMitadIzquierda].visible)
                dedos[static_cast<int>(eng::PadButton::Down)] =
                    eng::KeyFinger{CentroRect(d[kFrenar].rect), CentroRect(d[kFrenar].rect), 0};
            break;
        case 3: {
            // From the wheel's centre line out to its rim, just inside each half.
            const eng::Rect& izq = d[kMitadIzquierdaVolante].rect;
            const eng::Rect& der = d[kMitadDerechaVolante].rect;
            // With W = 1280 the left half starts at 25 and is 213 wide, so the centre line is at
            // 238. Left slides from 237.5 to 25.5 and Right from 238 to 450.5, each staying within
            // its own half. The width test above 1 keeps the start and end from meeting or
            // crossing.
            const float centro = izq.x + izq.w;
            const float y_izq = izq.y + izq.h * 0.5f, y_der = der.y + der.h * 0.5f;
            if (d[kMitadIzquierdaVolante].visible && izq.w > 1)
                dedos[static_cast<int>(eng::PadButton::Left)] = eng::KeyFinger{
                    {centro - 0.5f, y_izq}, {izq.x + 0.5f, y_izq}, AjustesControles::kSegundosDedoVolante};
            if (d[kMitadDerechaVolante].visible && der.w > 1)
                dedos[static_cast<int>(eng::PadButton::Right)] = eng::KeyFinger{
                    {centro, y_der}, {der.x + der.w - 0.5f, y_der}, AjustesControles::kSegundosDedoVolante};
            en(eng::PadButton::Up, kAcelerador);
            en(eng::PadButton::Down, kFrenar);
            break;
        }
        default: break;
    }
    return dedos;
}

void Controles::onEnable() {
    // Before the first layout there are no rectangles to press, so enabling does nothing until
    // then; SituarControles places the fingers itself. Later this restores what onDisable cleared.
    if (situados_) ColocarDedosTeclas();
}

void Controles::onDisable() { eng::Input::clearKeyFingers(); }

// The keys press where the zones of the scheme now are.
void Controles::ColocarDedosTeclas() {
    const int esquema = VariablesGlobales::control_seleccionado;
    DedosTeclas dedos{};
    if (esquema >= 0 && esquema <= 3) {
        std::array<ZonaControl, kZonas> d{};
        for (int z = 0; z < kZonas; ++z) {
            const eng::Object* o = ObjetoZona(z);
            const eng::ScreenTexture* t = TexturaZona(z);
            // Reads the live objects rather than Disposicion, so a zone that is inactive at this
            // moment, or lacks its object or texture, gets no finger.
            d[z] = {t ? t->pixelInset : eng::Rect{}, o && t && o->activeSelf(), true};
        }
        dedos = Dedos(esquema, d);
    }
    for (int b = 0; b < eng::kPadButtons; ++b) {
        // Keys unused by this scheme are cleared, otherwise a finger from the previous scheme
        // would keep pressing at its old place.
        if (dedos[b]) eng::Input::setKeyFinger(static_cast<eng::PadButton>(b), *dedos[b]);
        else eng::Input::clearKeyFinger(static_cast<eng::PadButton>(b));
    }
}

void Controles::SituarControles() {
    for (int z : {kAcelerador, kFrenar, kIzquierda, kDerecha})
        if (eng::ScreenTexture* t = TexturaZona(z)) t->color.a = AjustesControles::kAlfaBotones;

    const int esquema = VariablesGlobales::control_seleccionado;
    // With no valid scheme the zones stay as they are, but the keys must not go on pressing for an
    // earlier one.
    if (esquema < 0 || esquema > 3) {
        eng::Input::clearKeyFingers();
        return;
    }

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
        // Applies to zones that were not placed as well, which is how those of the previous scheme
        // disappear.
        if (o) o->setActive(zona.visible);
    }
    if (esquema == kVolante) CalcularPosicionesVolante();
    situados_ = true;
    // While disabled, only the zones are updated; onEnable places the fingers later.
    if (isActiveAndEnabled()) ColocarDedosTeclas();
}

// GUI coordinates count y downwards from the top, unlike the zones, so the bottom margin and the
// picture's height are subtracted from H. At 1280 x 720 the picture is 426 x 255.6 at (25, 439.4),
// over the two wheel halves.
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
    // Covers half the remaining way on each call, so the speed depends on the number of GUI passes
    // and not on time. For a steer of 10 degrees the target is 50 and the picture goes 25, 37.5,
    // 43.75.
    giro_volante_gui = eng::lerp(giro_volante_gui, AjustesControles::kGiroVolantePorGrado * giro,
                                 AjustesControles::kSuavizadoVolante);
    // The limit matches a steer of 15 degrees. The clamped angle is what is stored, so the picture
    // starts back from 75 at once when the steering eases.
    giro_volante_gui = std::clamp(giro_volante_gui, -AjustesControles::kGiroVolanteMaximo,
                                  AjustesControles::kGiroVolanteMaximo);
    eng::Gui::rotateAroundPivot(giro_volante_gui, centro);
    eng::Gui::drawTexture(encuadre, textura_volante);
    // Restores the saved matrix so that later GUI drawing is not rotated too.
    eng::Gui::setMatrix(matrix_backup);
}
