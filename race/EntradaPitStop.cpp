/*
 * Runs a pit stop as a chain of stages. A player contact in onTriggerEnter freezes the car, opens
 * the strategy menu and starts a wait; once that is over and the menu is closed, onUpdate starts a
 * second wait that ends by placing the buttons. Taps then go to ProcesarToque, which counts the
 * wheels refitted and notes the bodywork, and when both are done FinalizarPitStop frees the car.
 * en_parada, activar_gui_cambiar_ruedas and botones_situados mark how far the stop has got.
 */
#include "race/EntradaPitStop.h"

#include <algorithm>

#include "car/Carroceria.h"
#include "car/ControlCochePlayer.h"
#include "car/DepositoGasolina.h"
#include "car/Neumaticos.h"
#include "car/Rueda.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/screen/ScreenElements.h"
#include "race/CambioCamara.h"
#include "race/GUICarrera.h"
#include "race/MenuEstrategia.h"

namespace {

eng::Camera* CamaraDe(eng::Scene& s, const char* nombre) {
    eng::Object* o = s.find(nombre);
    return o ? o->getComponent<eng::Camera>() : nullptr;
}

void Mostrar(eng::ScreenTexture* t, bool on) {
    if (t) t->object().setActive(on);
}

}  // namespace

// Indices 0 to 3 remove wheels, 4 to 7 fit them, 8 takes the bodywork off and 9 repairs it.
// PosicionesBotones, SituarBotones and SituarGUIInicio rely on these numbers, so a new order must
// be carried into all three.
std::array<eng::ScreenTexture*, 10> EntradaPitStop::Botones() const {
    return {gui_quitar_rueda_monoplaza[0], gui_quitar_rueda_monoplaza[1], gui_quitar_rueda_monoplaza[2],
            gui_quitar_rueda_monoplaza[3], gui_colocar_rueda_monoplaza[0], gui_colocar_rueda_monoplaza[1],
            gui_colocar_rueda_monoplaza[2], gui_colocar_rueda_monoplaza[3], gui_desmontar_carroceria,
            gui_reparar_carroceria};
}

void EntradaPitStop::onCreate() {
    camara_cabina = CamaraDe(scene(), "ObjetoCamaraCabina");
    camara_exterior = CamaraDe(scene(), "ObjetoCamaraExterior");
    menu_estrategia = scene().find("MenuEstrategia");
    sound_atornillador = object().getComponent<eng::AudioSource>();
    SituarGUIInicio();
}

// Without a player the method ends early and the car pointers stay unset, which the later methods
// allow for by testing them before use.
void EntradaPitStop::onStart() {
    collider_trigger = object().getComponent<eng::Collider>();
    if (!collider_trigger) eng::log::warning("EntradaPitStop: the pit box has no trigger volume", &object());
    if (eng::Object* logica = scene().find("GameLogic")) {
        script_gui_carrera = logica->getComponent<GUICarrera>();
        script_cambio_camara = logica->getComponent<CambioCamara>();
        script_menu_estrategia = logica->getComponent<MenuEstrategia>();
    }
    player = scene().findWithTag("Player");
    if (!player) {
        eng::log::warning("EntradaPitStop: no car tagged \"Player\"", &object());
        return;
    }
    for (int k = 0; k < 4; ++k) rueda_monoplaza[k] = player->find("MeshRuedaMonoplaza_" + std::to_string(k));
    script_control_coche_player = player->getComponent<ControlCochePlayer>();
    script_carroceria = player->getComponent<Carroceria>();
    script_neumaticos = player->getComponent<Neumaticos>();
    script_deposito_gasolina = player->getComponent<DepositoGasolina>();
    rigidbody_player = player->getComponent<eng::RigidBody>();
}

// Parks the buttons just past the right edge of the screen and hides them, at creation and again
// after each stop. Clearing botones_situados shuts out taps until SituarGUIRuedas has placed the
// buttons anew.
void EntradaPitStop::SituarGUIInicio() {
    const int W = eng::Screen::width();
    const float w = static_cast<float>(W / TiemposPitStop::kDivisorLadoRueda);
    const float b = static_cast<float>(W / TiemposPitStop::kDivisorLadoCarroceria);
    const auto botones = Botones();
    for (std::size_t i = 0; i < botones.size(); ++i) {
        eng::ScreenTexture* t = botones[i];
        if (!t) continue;
        t->transform().setLocalPosition(eng::Vec3(0, 0, t->transform().localPosition().z));
        t->transform().setLocalScale(eng::Vec3(0));
        const float lado = i < 8 ? w : b;
        t->pixelInset = eng::Rect{static_cast<float>(W), 0, lado, lado};
    }
    for (eng::ScreenTexture* t : botones) Mostrar(t, false);
    botones_situados = false;
}

void EntradaPitStop::onTriggerEnter(eng::Object& other) {
    // A second contact while the car already stands in the box (another of its
    // colliders, or the box re-armed under it) must not start a second stop.
    if (!other.compareTag("Player") || en_parada) return;
    if (script_menu_estrategia) {
        script_menu_estrategia->ActivarBotonEstrategia(false);
        script_menu_estrategia->SetAbrirMenuEstrategia(true);
    }
    startSequence(SetActivarGUICambiarRuedas(TiemposPitStop::kEsperaPeticionBotones));
    if (rigidbody_player) {
        rigidbody_player->setVelocity({0, 0, 0});
        rigidbody_player->setAngularVelocity({0, 0, 0});
    }
    if (script_control_coche_player) script_control_coche_player->SetPitStop(true);
    if (rigidbody_player) rigidbody_player->setConstraints(eng::RigidBodyConstraints::All);
    en_parada = true;
}

eng::Sequence EntradaPitStop::SetActivarGUICambiarRuedas(float t) {
    co_await eng::wait(t);
    activar_gui_cambiar_ruedas = true;
}

// The fit and repair buttons are placed here too but stay hidden, so showing them later needs no
// new projection. botones_situados is set last, so no tap is taken before the buttons have their
// places.
eng::Sequence EntradaPitStop::SituarGUIRuedas(float t) {
    co_await eng::wait(t);
    SituarBotones(false);
    for (eng::ScreenTexture* q : gui_quitar_rueda_monoplaza) Mostrar(q, true);
    Mostrar(gui_desmontar_carroceria, true);
    SituarBotones(true);
    botones_situados = true;
}

std::array<eng::Vec2, 10> EntradaPitStop::PosicionesBotones(bool cabina, const std::array<eng::Vec2, 4>& s,
                                                            const eng::Vec2& p, int W, int H) {
    const float w = static_cast<float>(W / TiemposPitStop::kDivisorLadoRueda);
    const float b = static_cast<float>(W / TiemposPitStop::kDivisorLadoCarroceria);
    std::array<eng::Vec2, 10> r{};
    if (!cabina) {
        // Buttons 1 and 3 are moved left by their own width: with w = 100, a wheel at x = 640
        // gives a button from 540 to 640.
        const eng::Vec2 ruedas[4] = {s[0], {s[1].x - w, s[1].y}, s[2], {s[3].x - w, s[3].y}};
        for (int k = 0; k < 4; ++k) r[k] = r[4 + k] = ruedas[k];
        r[8] = r[9] = {p.x - b / 2, p.y - b};
    } else {
        // In the cabin view only the points of wheels 0 and 1 are used: across the screen, wheel
        // 2's button goes one width left of wheel 0's, and wheel 3's one width right of wheel 1's.
        r[0] = r[4] = s[0];
        r[1] = r[5] = {s[1].x - w, s[1].y};
        r[2] = {s[0].x - w, s[0].y};
        r[6] = {s[0].x - w, s[1].y};
        r[3] = r[7] = s[1];
        r[8] = r[9] = {static_cast<float>(W / 2) - b / 2, static_cast<float>(H / 2) - b / 2};
    }
    // A wheel projected off the screen or behind the camera still gives a
    // button the player can reach.
    for (int i = 0; i < 10; ++i) {
        const float lado = i < 8 ? w : b;
        // With W = 1000 and a side of 100, x = -40 becomes 0 and x = 980 becomes 900. The inner
        // max keeps the upper bound from falling below 0, as std::clamp needs low <= high.
        r[i].x = std::clamp(r[i].x, 0.0f, std::max(0.0f, static_cast<float>(W) - lado));
        r[i].y = std::clamp(r[i].y, 0.0f, std::max(0.0f, static_cast<float>(H) - lado));
    }
    return r;
}

// Moves one half of the buttons: the two kinds that take parts off or, with colocar, those that
// put them back. Sizes and visibility are left alone.
void EntradaPitStop::SituarBotones(bool colocar) {
    const bool cabina = script_cambio_camara && script_cambio_camara->GetEstadoCamara() > 2;
    const eng::Camera* camara = cabina ? camara_cabina : camara_exterior;
    auto punto = [&](const eng::Object* o) {
        // A missing camera or object counts as the point (0, 0).
        if (!camara || !o) return eng::Vec2(0, 0);
        const eng::Vec3 q = camara->worldToScreenPoint(o->transform().position());
        return eng::Vec2(q.x, q.y);
    };
    std::array<eng::Vec2, 4> s{};
    for (int k = 0; k < 4; ++k) {
        if (Rueda* r = rueda_monoplaza[k] ? rueda_monoplaza[k]->getComponent<Rueda>() : nullptr) r->PonerAlDia();
        s[k] = punto(rueda_monoplaza[k]);
    }
    const auto pos = PosicionesBotones(cabina, s, punto(player), eng::Screen::width(), eng::Screen::height());
    const auto botones = Botones();
    for (int i = 0; i < 10; ++i) {
        const bool de_colocar = (i >= 4 && i < 8) || i == 9;
        if (de_colocar != colocar || !botones[i]) continue;
        botones[i]->pixelInset.x = pos[i].x;
        botones[i]->pixelInset.y = pos[i].y;
    }
}

void EntradaPitStop::Atornillar() {
    if (sound_atornillador && sound_atornillador->clip) sound_atornillador->playOneShot(sound_atornillador->clip);
}

// Expects wheel r, 0 to 3, to be marked as removed already. The fit buttons appear together on the
// fourth removal, which is also when the chosen tyres are set; before that the call just puts
// button r away. Clearing the marks readies them for the next stop.
void EntradaPitStop::ActivarBotonesColocarRuedas(int r) {
    if (std::all_of(array_rueda_desmontada.begin(), array_rueda_desmontada.end(), [](bool b) { return b; })) {
        for (eng::ScreenTexture* c : gui_colocar_rueda_monoplaza) Mostrar(c, true);
        array_rueda_desmontada.fill(false);
        if (script_neumaticos) {
            script_neumaticos->SetNeumaticosMontados(tipo_neumaticos_seleccionados);
            script_neumaticos->EstablecerTexturaNeumaticos();
        }
    }
    if (eng::ScreenTexture* q = gui_quitar_rueda_monoplaza[r]) {
        Mostrar(q, false);
        q->pixelInset.x = static_cast<float>(eng::Screen::width());
    }
}

void EntradaPitStop::ActivarBotonRepararCarroceria() {
    if (gui_desmontar_carroceria) {
        Mostrar(gui_desmontar_carroceria, false);
        gui_desmontar_carroceria->pixelInset.x = static_cast<float>(eng::Screen::width());
    }
    Mostrar(gui_reparar_carroceria, true);
}

// The first active button under the point acts; true when one did.
bool EntradaPitStop::ProcesarToque(const eng::Vec2& punto) {
    auto bajo = [&](const eng::ScreenTexture* t) {
        return t && t->object().activeInHierarchy() && t->hitTest(punto);
    };
    const float fuera = static_cast<float>(eng::Screen::width());
    // Each hit returns at once. This matters on the fourth removal and on the bodywork, where the
    // handler can show a follow-up button under the same point: falling through would let one tap
    // press both.
    for (int k = 0; k < 4; ++k) {
        if (!bajo(gui_quitar_rueda_monoplaza[k])) continue;
        if (rueda_monoplaza[k]) rueda_monoplaza[k]->setActive(false);
        Atornillar();
        array_rueda_desmontada[k] = true;
        ActivarBotonesColocarRuedas(k);
        return true;
    }
    for (int k = 0; k < 4; ++k) {
        eng::ScreenTexture* c = gui_colocar_rueda_monoplaza[k];
        if (!bajo(c)) continue;
        // The button is hidden below, so a wheel counts once per stop.
        ruedas_cambiadas = std::min(4, ruedas_cambiadas + 1);
        if (rueda_monoplaza[k]) rueda_monoplaza[k]->setActive(true);
        Atornillar();
        Mostrar(c, false);
        c->pixelInset.x = fuera;
        return true;
    }
    if (bajo(gui_desmontar_carroceria)) {
        Atornillar();
        ActivarBotonRepararCarroceria();
        return true;
    }
    if (bajo(gui_reparar_carroceria)) {
        carroceria_cambiada = true;
        Atornillar();
        Mostrar(gui_reparar_carroceria, false);
        gui_reparar_carroceria->pixelInset.x = fuera;
        return true;
    }
    return false;
}

void EntradaPitStop::onUpdate() {
    const bool panel_abierto = menu_estrategia && menu_estrategia->activeInHierarchy();
    if (en_parada && !panel_abierto && activar_gui_cambiar_ruedas) {
        // Dropped before the sequence starts, so the buttons are placed once per stop and not
        // started again on each frame of the wait.
        activar_gui_cambiar_ruedas = false;
        startSequence(SituarGUIRuedas(TiemposPitStop::kEsperaSituarBotones));
    }
    // A paused race takes no taps, and neither does a stop whose buttons are still to come.
    if (en_parada && botones_situados && eng::Time::timeScale() > 0 && eng::Input::pointerDown())
        ProcesarToque(eng::Input::pointerPosition());
    // Checked after the tap, so the last job ends the stop in the same frame. Wheels and bodywork
    // may be finished in either order, and the next stop starts counting from zero.
    if (ruedas_cambiadas >= 4 && carroceria_cambiada) {
        ruedas_cambiadas = 0;
        carroceria_cambiada = false;
        FinalizarPitStop();
    }
}

// Switches the box off for kDesarme seconds, so that the released car can drive out without
// starting another stop.
void EntradaPitStop::DesactivarTrigger() {
    if (collider_trigger) collider_trigger->setEnabled(false);
    startSequence(ActivarTrigger(TiemposPitStop::kDesarme));
}

eng::Sequence EntradaPitStop::ActivarTrigger(float t) {
    co_await eng::wait(t);
    if (collider_trigger) collider_trigger->setEnabled(true);
}

// Restores the car and undoes the hold set by onTriggerEnter. The trigger goes off before
// en_parada falls, as that flag is what turned away further contacts until now. The HUD gets the
// same tyre type that ActivarBotonesColocarRuedas mounted.
void EntradaPitStop::FinalizarPitStop() {
    DesactivarTrigger();
    if (script_carroceria) script_carroceria->RestaurarEstadoCarroceria();
    if (script_neumaticos) script_neumaticos->RestaurarEstadoNeumaticos();
    if (script_gui_carrera) script_gui_carrera->ActualizarHUDTipoNeumaticoMontado(tipo_neumaticos_seleccionados);
    if (script_deposito_gasolina) script_deposito_gasolina->RestaurarDepositoGasolina();
    if (rigidbody_player) rigidbody_player->setConstraints(eng::RigidBodyConstraints::None);
    if (script_control_coche_player) script_control_coche_player->SetPitStop(false);
    for (eng::ScreenTexture* t : Botones()) Mostrar(t, false);
    ++numero_entradas_pitstop;
    en_parada = false;
    if (script_menu_estrategia) script_menu_estrategia->ActivarBotonEstrategia(true);
    SituarGUIInicio();
}
