// Cost of the player's car: every component of it in one physics step (the
// driving model, then the physics world with its four wheels) and in one frame
// (input pass, gears, pace, grip and effects, tyres, fuel, revs, engine sound,
// wheel meshes, steering wheel), driving flat out on a long flat road with
// the throttle held.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "car/ControlCochePlayer.h"
#include "car/Controles.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "content/cars/CochesJugador.h"
#include "content/opponents/CochesIA.h"
#include "content/opponents/TestCircuit.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/screen/ScreenElements.h"
#include "race/ClimaCarrera.h"
#include "race/ControlCamaraAcelerometro.h"
#include "race/EntradaPitStop.h"
#include "race/GUICarrera.h"
#include "race/GestionarSalida.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace {

constexpr float kPaso = 0.02f;
constexpr float kLargo = 6000;

struct Pista {
    eng::Engine engine{[] {
        eng::EngineConfig c;
        c.seed = 7;
        return c;
    }()};
    eng::Object* coche = nullptr;
    GestionarSalida* salida = nullptr;

    Pista() {
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
        VariablesGlobales::neumaticos_seleccionados = 2;
        content::registrarCochesJugador(engine);
        engine.registerScene("BANCO_COCHE", [this](eng::Scene& s) {
            auto suelo = std::make_shared<eng::CollisionMesh>();
            suelo->vertices = {{-20, 0, -50}, {20, 0, -50}, {-20, 0, kLargo}, {20, 0, kLargo}};
            suelo->indices = {0, 2, 1, 1, 2, 3};
            eng::Object& carretera = s.createObject("Carretera");
            carretera.setTag("Carretera");
            carretera.addComponent<eng::MeshCollider>(suelo);
            eng::Object& logica = s.createObject("GameLogic");
            salida = &logica.addComponent<GestionarSalida>();
            logica.addComponent<ClimaCarrera>();
            logica.addComponent<GUICarrera>();
            logica.addComponent<Controles>();
            for (const char* nombre : Controles::kNombresZonas) s.createObject(nombre).addComponent<eng::ScreenTexture>();
            s.createObject("HUDEstadoCarroceria").addComponent<eng::ScreenTexture>();
            s.createObject("ObjetoCamaraExterior").addComponent<ControlCamaraAcelerometro>();
            s.createObject("LogicaPitStop").addComponent<EntradaPitStop>();
            coche = &content::construirCochePlayer(s, 0);
        });
        engine.loadSceneNow("BANCO_COCHE");
        engine.frame(kPaso);
        salida->salida_permitida = true;
        // Throttle held from now on.
        eng::InputEvent e;
        e.kind = eng::InputEvent::Kind::Touch;
        e.id = 1;
        e.phase = eng::TouchPhase::Began;
        e.position = {1280 - 91, 720 / 3.5f + 91};
        engine.input().push(e);
        for (int i = 0; i < 10 * 50; ++i) engine.frame(kPaso);  // up to about 300 km/h
    }
    // Back to the start of the road, speed kept, before it runs out.
    void Volver() {
        const eng::Vec3 p = coche->transform().position();
        if (p.z > kLargo - 1000) coche->transform().setPosition({p.x, p.y, 0});
    }
};

// One physics step, with the game clock moved on by the step and the timed
// sequences the step starts (the steering assist's) resumed as a frame would.
void BM_PlayerCarPhysicsStep(benchmark::State& state) {
    Pista pista;
    eng::Scene& escena = pista.engine.scene();
    int n = 0;
    for (auto _ : state) {
        pista.engine.time().clock += kPaso;
        escena.fixedUpdate(kPaso);
        escena.resumeSequences();
        if (++n % 256 == 0) {  // 256 steps cover under 500 m
            state.PauseTiming();
            pista.Volver();
            state.ResumeTiming();
        }
    }
    state.counters["kmh"] = pista.coche->getComponent<ControlCochePlayer>()->GetVelocidadRigidbody() * 3.6f;
}
BENCHMARK(BM_PlayerCarPhysicsStep);

// The per-frame passes of a frame (no physics step in it).
void BM_PlayerCarFrame(benchmark::State& state) {
    Pista pista;
    eng::Scene& escena = pista.engine.scene();
    for (auto _ : state) {
        pista.engine.time().clock += kPaso;
        escena.update();
        escena.resumeSequences();
        escena.lateUpdate();
    }
}
BENCHMARK(BM_PlayerCarFrame);

// ---- the eleven opponents ----------------------------------------------------

// Eleven opponents racing on their test circuit (a player stand-in parked in the
// infield), 20 s after the start so that the field has spread out.
struct CarreraIA {
    eng::Engine engine{[] {
        eng::EngineConfig c;
        c.seed = 11;
        return c;
    }()};
    GestionarSalida* salida = nullptr;

    CarreraIA() {
        VariablesGlobales::Inicializar();
        VariablesGlobales::multiplicador_vueltas = 0.5f;
        content::registrarCochesIA(engine);
        engine.registerScene("BANCO_IA", [this](eng::Scene& s) {
            using C = content::CircuitoPruebaIA;
            C::Construir(s);
            eng::Object& logica = s.createObject("GameLogic");
            salida = &logica.addComponent<GestionarSalida>();
            logica.addComponent<ClimaCarrera>();
            logica.addComponent<GUICarrera>();
            s.createObject("LogicaPitStop").addComponent<EntradaPitStop>();
            eng::Object& player = s.createObject("PlayerParado");
            player.setTag("Player");
            player.setLayer(8);
            player.transform().setPosition({C::kRadio, 0.4f, 400});
            player.addComponent<eng::RigidBody>().setKinematic(true);
            player.addComponent<eng::BoxCollider>(eng::Vec3(2.0f, 0.55f, 4.9f));
            static constexpr int kDesfase[11] = {300, 250, 220, 200, 150, 100, 60, 10, -40, -70, -100};
            const eng::PrefabBuilder* prefab = engine.prefab("Coches_IA/Formula1_IA");
            for (int k = 0; k < 11; ++k) {
                eng::Object& o = s.instantiate([&](eng::Scene& sc) -> eng::Object& {
                    eng::Object& coche = (*prefab)(sc);
                    coche.transform().setPosition(C::Hueco(k) + eng::Vec3(0, 0.8f, 0));
                    return coche;
                });
                o.setTag("Player_IA_" + std::to_string(k));
                o.setName("PlayerIA");
                auto* ia = o.getComponent<ControlMonoplazaIA>();
                ia->SetDivisorDragBase(1000 + kDesfase[k]);
                ia->SetCarril(k % 2);
            }
        });
        engine.loadSceneNow("BANCO_IA");
        for (int i = 0; i < 27 * 50; ++i) engine.frame(kPaso);  // the 7 s countdown and 20 s of racing
    }
};

// One physics step of the eleven opponents (their drivers, then the physics world
// with their 44 wheels and bodies) and the per-frame passes of the frame around it.
void BM_OpponentsPhysicsStep(benchmark::State& state) {
    CarreraIA carrera;
    eng::Scene& escena = carrera.engine.scene();
    for (auto _ : state) {
        carrera.engine.time().clock += kPaso;
        escena.fixedUpdate(kPaso);
        escena.update();
        escena.resumeSequences();
        escena.lateUpdate();
    }
    float v = 0;
    for (auto* ia : escena.findComponents<ControlMonoplazaIA>()) v += ia->GetVelocidadRigidbody();
    state.counters["kmh"] = v / 11 * 3.6f;
}
BENCHMARK(BM_OpponentsPhysicsStep);

// The opponents' share of that: the same frame without the physics world's step.
void BM_OpponentsFrameWork(benchmark::State& state) {
    CarreraIA carrera;
    eng::Scene& escena = carrera.engine.scene();
    const auto ias = escena.findComponents<ControlMonoplazaIA>();
    for (auto _ : state) {
        carrera.engine.time().clock += kPaso;
        for (auto* ia : ias) ia->onFixedUpdate();
        escena.update();
        escena.resumeSequences();
        escena.lateUpdate();
    }
}
BENCHMARK(BM_OpponentsFrameWork);

}  // namespace

BENCHMARK_MAIN();
