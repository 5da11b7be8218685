#pragma once
// A headless championship scene on the opponents' test circuit: the race
// services on "GameLogic" and "LogicaPitStop", a stand-in for the player's car
// parked in the infield, and opponents built from "Coches_IA/Formula1_IA" on the
// grid, tagged "Player_IA_k" and named "PlayerIA" as the race set-up does.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "car/Neumaticos.h"
#include "car/opponents/ControlMonoplazaIA.h"
#include "car/opponents/GestorParadasIA.h"
#include "car/opponents/Waypoint.h"
#include "content/opponents/CochesIA.h"
#include "content/opponents/TestCircuit.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "race/ClimaCarrera.h"
#include "race/EntradaPitStop.h"
#include "race/GUICarrera.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace testsupport {

// The static game state the car Parts read, kept and put back around each test.
struct EstadoGlobalGuardado {
    std::string modo = VariablesGlobales::modo_juego;
    Clima clima = VariablesGlobales::clima;
    bool lloviendo = VariablesGlobales::lloviendo;
    float inicio = VariablesGlobales::tiempo_inicio_lluvia;
    float duracion = VariablesGlobales::duracion_lluvia;
    float multiplicador = VariablesGlobales::multiplicador_vueltas;
    ~EstadoGlobalGuardado() {
        VariablesGlobales::modo_juego = modo;
        VariablesGlobales::clima = clima;
        VariablesGlobales::lloviendo = lloviendo;
        VariablesGlobales::tiempo_inicio_lluvia = inicio;
        VariablesGlobales::duracion_lluvia = duracion;
        VariablesGlobales::multiplicador_vueltas = multiplicador;
    }
};

class CarreraIATest : public EngineTest {
protected:
    using C = content::CircuitoPruebaIA;
    static constexpr float kDt = 1.0f / 60.0f;

    CarreraIATest() : CarreraIATest(config()) {}
    explicit CarreraIATest(const eng::EngineConfig& c) : EngineTest(c) {
        VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_campeonato_mundial);
        VariablesGlobales::clima = Clima::soleado;
        VariablesGlobales::lloviendo = false;
        VariablesGlobales::tiempo_inicio_lluvia = 0;
        VariablesGlobales::duracion_lluvia = 0;
        VariablesGlobales::multiplicador_vueltas = 1.0f;
        content::registrarCochesIA(engine);
    }

    // Divisors of the eleven opponents around a player's base of 1000, by grid order.
    static int DivisorBase(int k) {
        static constexpr int kDesfase[11] = {300, 250, 220, 200, 150, 100, 60, 10, -40, -70, -100};
        return 1000 + kDesfase[k];
    }

public:
    struct Coche {
        eng::Object* objeto = nullptr;
        ControlMonoplazaIA* control = nullptr;
        Neumaticos* neumaticos = nullptr;
        GestorParadasIA* paradas = nullptr;
        eng::RigidBody* cuerpo = nullptr;
    };

protected:

    // Places opponent k (tag "Player_IA_k") at `posicion` facing `rumbo` degrees.
    Coche CrearCoche(eng::Scene& s, int k, const eng::Vec3& posicion, float rumbo = 0, int divisor = 0) {
        const eng::PrefabBuilder* prefab = engine.prefab("Coches_IA/Formula1_IA");
        EXPECT_NE(prefab, nullptr);
        eng::Object& o = s.instantiate([&](eng::Scene& sc) -> eng::Object& {
            eng::Object& coche = (*prefab)(sc);
            coche.transform().setPositionAndRotation(posicion + eng::Vec3(0, 0.80f, 0), eng::eulerDegrees(0, rumbo, 0));
            return coche;
        });
        o.setTag("Player_IA_" + std::to_string(k));
        o.setName("PlayerIA");
        Coche c{&o, o.getComponent<ControlMonoplazaIA>(), o.getComponent<Neumaticos>(), o.getComponent<GestorParadasIA>(),
                o.getComponent<eng::RigidBody>()};
        c.control->SetDivisorDragBase(divisor ? divisor : DivisorBase(k));
        c.control->SetCarril(k % 2);
        c.control->SetNombrePiloto("Piloto " + std::to_string(k));
        return c;
    }

    // The race services the cars look up by name.
    void Servicios(eng::Scene& s) {
        eng::Object& logica = s.createObject("GameLogic");
        salida = &logica.addComponent<GestionarSalida>();
        clima = &logica.addComponent<ClimaCarrera>();
        gui = &logica.addComponent<GUICarrera>();
        s.createObject("LogicaPitStop").addComponent<EntradaPitStop>();
    }

    // A stand-in for the player's car: a body tagged "Player" on layer 8 that does not move.
    eng::Object& Player(eng::Scene& s, const eng::Vec3& posicion) {
        eng::Object& p = s.createObject("PlayerPrueba");
        p.setTag("Player");
        p.setLayer(8);
        p.transform().setPosition(posicion + eng::Vec3(0, 0.355f, 0));
        auto& cuerpo = p.addComponent<eng::RigidBody>();
        cuerpo.setKinematic(true);
        p.addComponent<eng::BoxCollider>(eng::Vec3(2.0f, 0.55f, 4.9f));
        return p;
    }

    // A flat road 400 m square around the origin, tagged "Carretera".
    static void SueloPlano(eng::Scene& s) {
        auto mesh = std::make_shared<eng::CollisionMesh>();
        const float h = 200, paso = 25;
        const int n = int(2 * h / paso);
        for (int j = 0; j <= n; ++j)
            for (int i = 0; i <= n; ++i) mesh->vertices.push_back({-h + paso * i, 0, -h + paso * j});
        auto at = [n](int i, int j) { return std::uint32_t(j * (n + 1) + i); };
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                mesh->indices.insert(mesh->indices.end(), {at(i, j), at(i, j + 1), at(i + 1, j)});
                mesh->indices.insert(mesh->indices.end(), {at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)});
            }
        eng::Object& suelo = s.createObject("Suelo");
        suelo.setTag("Carretera");
        suelo.addComponent<eng::MeshCollider>(mesh);
    }

    // A route node named `nombre` at `posicion`.
    static Waypoint& Nodo(eng::Scene& s, const std::string& nombre, const eng::Vec3& posicion, Waypoint* next = nullptr) {
        eng::Object& o = s.createObject(nombre);
        o.transform().setPosition(posicion);
        auto& w = o.addComponent<Waypoint>();
        w.next = next;
        return w;
    }

    // The circuit, the services, the parked player and `n` opponents on the grid.
    void CargarCarrera(int n, std::function<void(eng::Scene&)> extra = {}) {
        loadScene("CarreraIA", [&, n, extra](eng::Scene& s) {
            C::Construir(s);
            Servicios(s);
            player = &Player(s, eng::Vec3(C::kRadio, 0, 400));
            for (int k = 0; k < n; ++k) coches.push_back(CrearCoche(s, k, C::Hueco(k)));
            if (extra) extra(s);
        });
    }

    // Runs frames until the start is given.
    void HastaLaSalida() {
        for (int i = 0; i < 60 * 20 && !salida->GetSalidaPermitida(); ++i) engine.frame(kDt);
        ASSERT_TRUE(salida->GetSalidaPermitida());
    }

    // Runs `segundos` of frames, calling `cada_frame` after each.
    void Correr(float segundos, const std::function<void()>& cada_frame = {}) {
        const int n = int(segundos / kDt + 0.5f);
        for (int i = 0; i < n; ++i) {
            engine.frame(kDt);
            if (cada_frame) cada_frame();
        }
    }

    EstadoGlobalGuardado estado_guardado;
    std::vector<Coche> coches;
    eng::Object* player = nullptr;
    GestionarSalida* salida = nullptr;
    ClimaCarrera* clima = nullptr;
    GUICarrera* gui = nullptr;
};

}  // namespace testsupport
