#pragma once
// Test pilot for headless runs: an input source that drives the player's car
// under touch scheme 0 by pressing the on-screen zones "ControlACELERADOR",
// "ControlFRENAR", "ControlIZQUIERDA" and "ControlDERECHA", following the
// circuit's closed waypoint chain. On worn tyres or a low tank it takes the pit
// lane, and in the box it accepts the strategy panel and taps the stop's
// buttons like a player. It is a test input, not a game feature: it sees only
// what a player sees (the car's pose and speed, the track, the screen's
// buttons) and acts only through touches.
#include <array>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace eng {
class Object;
class Transform;
class Scene;
class ScreenTexture;
}  // namespace eng
class ControlCochePlayer;
class DepositoGasolina;
class EntradaPitStop;
class GameLogic;
class GestionarSalida;
class ClimaCarrera;
class MenuEstrategia;
class Neumaticos;
class Waypoint;

struct AjustesPiloto {
    static constexpr float kAnticipacionMin = 9.0f;      // m ahead of the car it aims at
    static constexpr float kAnticipacionPorVelocidad = 0.45f;  // extra m per m/s
    static constexpr float kBandaGiro = 1.0f;            // degrees of heading error left alone
    // Steering input asked for per degree of heading error. A held button
    // winds the input up from 0 and a release drops it to 0, so the pilot holds
    // until the input reaches what it asks for and lets go: the input then saws
    // between 0 and that, about half of it on average.
    static constexpr float kGiroPorGrado = 2.0f / 25.0f;
    static constexpr float kAceleracionLateral = 15.0f;  // m/s² it dares in a curve
    static constexpr float kDeceleracion = 14.0f;        // m/s² it counts on when braking
    static constexpr float kAgarreMojado = 0.6f;         // both of them on a wet track
    static constexpr float kAgarreGastados = 0.4f;       // ... on worn-out tyres (it never pits)
    static constexpr float kVelocidadMinimaCurva = 14.0f;
    static constexpr float kHorizonteFrenada = 220.0f;   // m of track looked at for braking
    static constexpr float kFueraDeLinea = 15.0f;        // m from the line: it heads back to it slowly
    static constexpr float kAnticipacionVuelta = 12.0f;  // m ahead it aims at while doing so
    static constexpr float kVelocidadVuelta = 12.0f;
    static constexpr float kVentanaCadena = 120.0f;      // m of chain ahead where it looks for its place
    static constexpr float kHuecoMinimo = 6.0f;          // m kept to a slower car ahead...
    static constexpr float kHuecoPorVelocidad = 0.6f;    // ...plus this many m per m/s
    static constexpr float kAnchoTrayectoria = 2.6f;     // m either side of its path
    static constexpr float kTiempoAtascado = 3.0f;       // s nearly still before it backs up
    static constexpr float kTiempoMarchaAtras = 1.5f;
    // A car left on its side or roof this long is set back on the line, as a
    // player would by restarting: a run measures the race, not one accident.
    static constexpr float kInclinacionVolcado = 0.5f;   // up.y below this
    static constexpr float kTiempoVolcado = 3.0f;
    // Pit stops: when it goes in, how fast it drives the pit lane, and where it
    // decides to turn in (m before the branch it starts braking for it).
    static constexpr float kNeumaticosParaParar = 18.0f;  // tyre condition
    static constexpr float kGasolinaParaParar = 12.0f;    // fuel
    static constexpr float kVelocidadPitlane = 15.0f;
    static constexpr float kAnticipacionPitlane = 8.0f;
    static constexpr float kDecisionPitlane = 400.0f;
    static constexpr float kEntradaPitlane = 4.0f;        // m before the branch node it turns in
    static constexpr int kCompuestoSeco = 2;              // medium on a dry track
    static constexpr int kCompuestoMojado = 4;            // intermediate on a wet one
};

class PilotoPruebas : public eng::InputSource {
public:
    // For `embestida` seconds after the start the pilot keeps its foot down
    // whatever is ahead, as a new player does: it drives into the pack.
    // With `teclas` it holds the arrow keys instead of touching the zones (the
    // keys press the same zones).
    explicit PilotoPruebas(float embestida = 0, bool teclas = false) : embestida_(embestida), teclas_(teclas) {}
    void poll(std::uint64_t frame, std::vector<eng::InputEvent>& out) override;
    // From lap `vuelta` on (1-based) it makes one stop whatever its tyres and fuel.
    void PararEnVuelta(int vuelta) { vuelta_parada_ = vuelta; }

private:
    enum Zona { kAcelerar, kFrenar, kIzquierda, kDerecha, kZonas };
    enum class Fase { Carrera, HaciaBox, EnBox, SalidaBox };
    struct Nodo {
        eng::Vec3 posicion;
        float distancia;       // along the chain from node 0
        float velocidad_max;   // the curve's speed at this node
    };

    bool Preparar(eng::Scene& escena);
    void Pulsar(Zona z, bool pulsada, std::vector<eng::InputEvent>& out);
    // Index of the chain node nearest the car, searched around the last one.
    int Avanzar(const eng::Vec3& posicion);
    eng::Vec3 PuntoAdelante(int nodo, const eng::Vec3& desde, float distancia) const;
    float VelocidadObjetivo(int nodo, float agarre) const;
    void Girar(float error, std::vector<eng::InputEvent>& out);
    bool CocheDelante(const eng::Transform& t, float velocidad) const;
    // The pit lane: the branch node of the racing line, the pit chain and the node it rejoins.
    void PrepararPitlane(eng::Scene& escena, const std::vector<const Waypoint*>& principal);
    bool QuiereParar() const;
    float DistanciaAdelante(int desde, int hasta) const;  // m along the racing line
    float PosicionEnPitlane(const eng::Vec3& p) const;
    eng::Vec3 PuntoPitlane(float s) const;
    float VelocidadPitlane(float s) const;
    void ConducirPitlane(const eng::Transform& t, float velocidad, std::vector<eng::InputEvent>& out);
    // In the box: lifts the driving fingers, then taps what the screen offers.
    void Box(std::vector<eng::InputEvent>& out);
    bool Tocar(const eng::ScreenTexture* boton, std::vector<eng::InputEvent>& out);

    const eng::Scene* escena_ = nullptr;
    eng::Handle<eng::Object> coche_;
    ControlCochePlayer* control_ = nullptr;
    GestionarSalida* salida_ = nullptr;
    ClimaCarrera* clima_ = nullptr;
    const Neumaticos* neumaticos_ = nullptr;
    float embestida_ = 0;
    bool teclas_ = false;
    float desde_salida_ = 0;  // s since the start was given
    std::array<eng::ScreenTexture*, kZonas> zonas_{};
    std::array<bool, kZonas> pulsadas_{};
    std::array<eng::Vec2, kZonas> dedos_{};  // where each finger rests
    std::vector<eng::Handle<eng::Object>> rivales_;
    std::vector<Nodo> cadena_;
    float longitud_ = 0;
    int nodo_ = -1;
    float quieto_ = 0;      // s nearly still
    float volcado_ = 0;     // s on its side or roof
    float altura_ = 0;      // the car's height above the chain on the grid
    void Enderezar();
    float marcha_atras_ = 0;  // s of backing up left

    Fase fase_ = Fase::Carrera;
    const DepositoGasolina* deposito_ = nullptr;
    EntradaPitStop* box_ = nullptr;
    MenuEstrategia* estrategia_ = nullptr;
    std::vector<eng::Vec3> pitlane_;  // branch node, pit chain, rejoin node
    std::vector<float> distancias_pitlane_;
    int nodo_desvio_ = -1;            // racing-line node where the pit lane branches off
    float s_pitlane_ = 0;
    bool compuesto_elegido_ = false;
    bool dedo_tocando_ = false;       // a tap's finger is down
    eng::Vec2 toque_{0, 0};
    int polls_sin_dedos_ = 0;
    int paradas_ = 0;
    int vuelta_parada_ = 0;  // 0: it stops only on worn tyres or a low tank
    const GameLogic* logica_ = nullptr;
};

// Writes every event of another input source as a line of an input script,
// so that a run can be played again in the game's window.
class GrabadorEntrada : public eng::InputSource {
public:
    GrabadorEntrada(std::unique_ptr<eng::InputSource> fuente, const std::string& fichero);
    void poll(std::uint64_t frame, std::vector<eng::InputEvent>& out) override;
    bool abierto() const;

private:
    std::unique_ptr<eng::InputSource> fuente_;
    std::unique_ptr<std::ofstream> salida_;
};
