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
#include "content/cars/CochesJugador.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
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

}  // namespace

BENCHMARK_MAIN();
