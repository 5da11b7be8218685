#pragma once
// A headless circuit reduced to what the player's car needs: a flat road
// ("Carretera") with a run-off strip ("Base") beside it and a wall ("Muro") at
// its far end, the race objects the car talks to ("GameLogic", "LogicaPitStop",
// the touch zones, the chase camera, the damage picture) and the real car model.
// The frame is the physics step (0.02 s), so every frame runs one step.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "car/Carroceria.h"
#include "car/Colisionador.h"
#include "car/ControlCochePlayer.h"
#include "car/Controles.h"
#include "car/DepositoGasolina.h"
#include "car/EfectosCoche.h"
#include "car/Neumaticos.h"
#include "car/ParametrosCoche.h"
#include "car/RPM.h"
#include "content/cars/CochesJugador.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/ClimaCarrera.h"
#include "race/ControlCamaraAcelerometro.h"
#include "race/EntradaPitStop.h"
#include "race/GUICarrera.h"
#include "race/GestionarSalida.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace coche_test {

constexpr float kPaso = 0.02f;           // one physics step per frame
constexpr float kAnchoCarretera = 40;    // road from x = -20 to +20
constexpr float kLargoPista = 6000;      // from z = -50 on
constexpr float kAnchoBase = 60;         // run-off from x = +20 to +80

struct OpcionesEscena {
    int coche = 0;
    bool con_pit = false;                    // a pit box across the road at z = kZPit
    float z_pit = 200;
    std::function<void(eng::Scene&)> mas;    // further objects
};

class CocheTest : public testsupport::EngineTest {
protected:
    CocheTest() : CocheTest(config()) {}
    explicit CocheTest(const eng::EngineConfig& c) : EngineTest(c) {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
        content::registrarCochesJugador(engine);
    }
    ~CocheTest() override {
        eng::Time::setTimeScale(1);
        VariablesGlobales::Inicializar();
    }

    static eng::Object& Caja(eng::Scene& s, const std::string& nombre, const std::string& etiqueta,
                             const eng::Vec3& centro, const eng::Vec3& tamano) {
        eng::Object& o = s.createObject(nombre);
        o.setTag(etiqueta);
        o.transform().setPosition(centro);
        o.addComponent<eng::BoxCollider>(tamano);
        return o;
    }

    // A flat rectangle of ground at y = 0, as a triangle mesh.
    static eng::Object& Suelo(eng::Scene& s, const std::string& etiqueta, float x0, float x1, float z0, float z1) {
        auto malla = std::make_shared<eng::CollisionMesh>();
        malla->vertices = {{x0, 0, z0}, {x1, 0, z0}, {x0, 0, z1}, {x1, 0, z1}};
        malla->indices = {0, 2, 1, 1, 2, 3};
        eng::Object& o = s.createObject(etiqueta);
        o.setTag(etiqueta);
        o.addComponent<eng::MeshCollider>(malla);
        return o;
    }

    void Cargar(OpcionesEscena op = {}) {
        loadScene("PRUEBA_COCHE", [this, op](eng::Scene& s) {
            const float z0 = -50, z1 = -50 + kLargoPista;
            Suelo(s, "Carretera", -kAnchoCarretera / 2, kAnchoCarretera / 2, z0, z1);
            Suelo(s, "Base", kAnchoCarretera / 2, kAnchoCarretera / 2 + kAnchoBase, z0, z1);
            Caja(s, "Muro", "Muro", {0, 1, -50 + kLargoPista + 1}, {kAnchoCarretera + 2 * kAnchoBase, 3, 2});

            eng::Object& logica = s.createObject("GameLogic");
            salida = &logica.addComponent<GestionarSalida>();
            clima = &logica.addComponent<ClimaCarrera>();
            gui = &logica.addComponent<GUICarrera>();
            controles = &logica.addComponent<Controles>();
            for (int z = 0; z < Controles::kZonas; ++z)
                zonas[z] = &s.createObject(Controles::kNombresZonas[z]).addComponent<eng::ScreenTexture>();
            s.createObject("HUDEstadoCarroceria").addComponent<eng::ScreenTexture>();
            s.createObject("ObjetoCamaraExterior").addComponent<ControlCamaraAcelerometro>();

            eng::Object& pit = s.createObject("LogicaPitStop");
            pit_stop = &pit.addComponent<EntradaPitStop>();
            if (op.con_pit) {
                pit.transform().setPosition({0, 1, op.z_pit});
                pit.addComponent<eng::BoxCollider>(eng::Vec3(kAnchoCarretera, 2, 4)).setTrigger(true);
            }
            if (op.mas) op.mas(s);

            coche = &content::construirCochePlayer(s, op.coche);
        });
        control = coche->getComponent<ControlCochePlayer>();
        parametros = coche->getComponent<ParametrosCoche>();
        efectos = coche->getComponent<EfectosCoche>();
        neumaticos = coche->getComponent<Neumaticos>();
        gasolina = coche->getComponent<DepositoGasolina>();
        carroceria = coche->getComponent<Carroceria>();
        colisionador = coche->getComponent<Colisionador>();
        rpm = coche->getComponent<RPM>();
        cuerpo = coche->getComponent<eng::RigidBody>();
        ASSERT_TRUE(control && parametros && efectos && neumaticos && gasolina && carroceria && colisionador &&
                    rpm && cuerpo);
    }

    // Runs the first frame and gives the start at once.
    void DarSalida() {
        frames(1, kPaso);
        salida->salida_permitida = true;
    }
    void Pasos(int n) { frames(n, kPaso); }
    void Segundos(float s) { Pasos(static_cast<int>(s / kPaso + 0.5f)); }

    // Touches: a finger put down on, moved to or lifted from a point.
    void Tocar(int dedo, eng::Vec2 p) { Evento(dedo, eng::TouchPhase::Began, p); }
    void Mover(int dedo, eng::Vec2 p) { Evento(dedo, eng::TouchPhase::Moved, p); }
    void Soltar(int dedo, eng::Vec2 p = {0, 0}) { Evento(dedo, eng::TouchPhase::Ended, p); }
    void Evento(int dedo, eng::TouchPhase fase, eng::Vec2 p) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = dedo;
        e.phase = fase;
        e.position = p;
        engine.input().push(e);
    }
    void Inclinar(float a) {
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Tilt;
        e.tilt = a;
        engine.input().push(e);
    }
    // The centre of touch zone `zona` as laid out now.
    eng::Vec2 Centro(int zona) const {
        const eng::Rect r = Zona(zona)->pixelInset;
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
    eng::ScreenTexture* Zona(int zona) const { return zonas[zona]; }
    eng::Scene& scene() const { return const_cast<CocheTest*>(this)->engine.scene(); }

    float Velocidad() const { return control->GetVelocidadRigidbody(); }
    float Kmh() const { return Velocidad() * 3.6f; }
    eng::WheelCollider* Rueda(int i) const { return parametros->array_wheel_colliders[i]; }

    std::array<eng::ScreenTexture*, Controles::kZonas> zonas{};
    eng::Object* coche = nullptr;
    GestionarSalida* salida = nullptr;
    ClimaCarrera* clima = nullptr;
    GUICarrera* gui = nullptr;
    Controles* controles = nullptr;
    EntradaPitStop* pit_stop = nullptr;
    ControlCochePlayer* control = nullptr;
    ParametrosCoche* parametros = nullptr;
    EfectosCoche* efectos = nullptr;
    Neumaticos* neumaticos = nullptr;
    DepositoGasolina* gasolina = nullptr;
    Carroceria* carroceria = nullptr;
    Colisionador* colisionador = nullptr;
    RPM* rpm = nullptr;
    eng::RigidBody* cuerpo = nullptr;
};

// The same with the frames drawn (no window: the engine just does not run
// headless), for what only a drawn race keeps up to date.
class CocheDibujadoTest : public CocheTest {
protected:
    CocheDibujadoTest() : CocheTest(Dibujado()) {}
    static eng::EngineConfig Dibujado() {
        eng::EngineConfig c = config();
        c.headless = false;
        return c;
    }
};

}  // namespace coche_test
