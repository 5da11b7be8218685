/*
 * Registers a complete race scene on the test circuit, together with the player and rival car
 * prefabs it needs. The scene's builder lays the track, then creates the logic object, touch
 * zones, race display, lap gates, starting grid and interactive panels. The steps find each
 * other's work by object name, such as "GameLogic" or "LogicaPitStop", so their order is part of
 * the design.
 */
#include "content/scenes/EscenaCarreraPrueba.h"

#include <cmath>
#include <string>
#include <vector>

#include "car/ControlLucesTraseras.h"
#include "car/Controles.h"
#include "content/cars/CochesJugador.h"
#include "content/circuits/AudioCarrera.h"
#include "content/circuits/CamarasCarrera.h"
#include "content/circuits/ConstructorCircuito.h"
#include "content/hud/PantallaCarrera.h"
#include "content/opponents/CochesIA.h"
#include "content/opponents/TestCircuit.h"
#include "content/race/PanelesCarrera.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/screen/ScreenElements.h"
#include "race/ClimaCarrera.h"
#include "race/ConfiguradorPartida.h"
#include "race/Cronometro.h"
#include "race/EntradaPitStop.h"
#include "race/GUICarrera.h"
#include "race/GameLogic.h"
#include "race/GestionadorClasificacion.h"
#include "race/GestionadorFocosCircuito.h"
#include "race/GestionarSalida.h"
#include "race/Lluvia.h"
#include "race/Posicionador.h"

namespace {

using C = content::CircuitoPruebaIA;
using eng::Vec3;

// Unplaced elements stay out of sight: no size from the object's scale.
eng::ScreenTexture& Textura(eng::Scene& s, const std::string& nombre) {
    eng::Object& o = s.createObject(nombre);
    o.transform().setLocalScale(Vec3(0));
    return o.addComponent<eng::ScreenTexture>();
}

// Creates "GameLogic" with the race components, then the rain, floodlights, cameras and audio
// linked to it. The display and panel builders look this object up and dereference the result
// directly, so it must come before them.
void Logica(eng::Scene& s) {
    eng::Object& logica = s.createObject("GameLogic");
    auto& salida = logica.addComponent<GestionarSalida>();
    salida.semaforo_1 = &Textura(s, "Semaforo_1");
    salida.semaforo_2 = &Textura(s, "Semaforo_2");
    salida.semaforo_3 = &Textura(s, "Semaforo_3");
    salida.semaforo_4 = &Textura(s, "Semaforo_4");
    salida.semaforo_5 = &Textura(s, "Semaforo_5");
    logica.addComponent<Cronometro>();
    logica.addComponent<GestionadorClasificacion>();
    logica.addComponent<GUICarrera>();
    logica.addComponent<GameLogic>();
    auto& clima = logica.addComponent<ClimaCarrera>();
    logica.addComponent<Controles>();

    eng::Object& lluvia = s.createObject("Lluvia");
    // The particle object has to be the first child, because the next line takes the front of the
    // child list.
    s.createObject("ParticulasLluvia", &lluvia);
    lluvia.addComponent<Lluvia>().particulas_lluvia = lluvia.children().front();
    // Rain starts switched off. The weather component keeps a pointer to the object, which lets it
    // be reached while inactive.
    lluvia.setActive(false);
    clima.particulas_lluvia = &lluvia;

    eng::Object& focos = s.createObject("FocosCircuito");
    eng::Object& luces = s.createObject("Luces", &focos);
    focos.addComponent<GestionadorFocosCircuito>().luces = &luces;
    content::circuitos::ConstruirCamarasCarrera(s, logica, Vec3(0, 2, C::kLineaMeta - 20), eng::Quat(1, 0, 0, 0));
    content::circuitos::ConstruirAudioCarrera(s, logica);
}

void ZonasTactiles(eng::Scene& s) {
    // Uses the same name list as ConstruirPanelesCarrera, which later moves these zones under a
    // common root.
    for (const char* nombre : Controles::kNombresZonas) Textura(s, nombre);
    Textura(s, "HUDEstadoCarroceria");
}

void Parrilla(eng::Scene& s) {
    for (int k = 0; k < 12; ++k) {
        // Names count from 1 and slots from 0: "Punto_1" takes slot 0 and "Punto_12" slot 11. The
        // points are made before ConfiguradorPartida is added.
        eng::Object& punto = s.createObject("Punto_" + std::to_string(k + 1));
        punto.transform().setPosition(C::Hueco(k));
    }
    eng::Object& configurador = s.createObject("ConfiguradorPartida");
    configurador.addComponent<ControlLucesTraseras>();
    configurador.addComponent<ConfiguradorPartida>();
    eng::Object& box = s.createObject("LogicaPitStop");
    // Raised by half its height so that the box stands on the ground, y = 0.
    box.transform().setPosition(Vec3(C::kPitlaneX, C::kTamanoBox.y * 0.5f, EscenaCarreraPrueba::kZBoxPlayer));
    box.addComponent<eng::BoxCollider>(C::kTamanoBox).setTrigger(true);
    box.addComponent<EntradaPitStop>();
    auto& llave = box.addComponent<eng::AudioSource>();
    llave.clip = content::circuitos::SonidoLlave();
    llave.playOnAwake = false;
    llave.spatial = true;
}

// Ten gates spread evenly along the racing line from the start/finish line,
// each a trigger for every car tag.
void Puertas(eng::Scene& s) {
    std::vector<Vec3> linea;
    for (const C::Nodo& n : C::RutaPrincipal()) linea.push_back(n.posicion);
    // From the start/finish line on the main straight, which runs along +z at x = 0.
    std::size_t inicio = 0;
    while (inicio < linea.size() && !(linea[inicio].x == 0 && linea[inicio].z > C::kLineaMeta)) ++inicio;
    // Rearranges the closed line to begin at the finish line: that point, then every node from the
    // first one past it, wrapping round with the modulo, and finally the starting point again. The
    // last segment therefore closes the lap and is counted in its length.
    std::vector<Vec3> recorrido{Vec3(0, 0, C::kLineaMeta)};
    for (std::size_t k = 0; k < linea.size(); ++k) recorrido.push_back(linea[(inicio + k) % linea.size()]);
    recorrido.push_back(recorrido.front());
    float largo = 0;
    for (std::size_t k = 1; k < recorrido.size(); ++k) largo += glm::length(recorrido[k] - recorrido[k - 1]);

    std::size_t tramo = 1;
    float antes = 0;  // length up to the start of `tramo`
    for (int g = 0; g < PuntuacionCarrera::kPuertasPorVuelta; ++g) {
        // On a lap of 1000 units with ten gates, gate 0 stands at 0, gate 3 at 300 and the last at
        // 900, short of the end, so the search below stays inside the list.
        const float objetivo = largo * g / PuntuacionCarrera::kPuertasPorVuelta;
        // `tramo` and `antes` carry over from gate to gate: targets only grow, so the walk never
        // has to start again.
        while (antes + glm::length(recorrido[tramo] - recorrido[tramo - 1]) < objetivo) {
            antes += glm::length(recorrido[tramo] - recorrido[tramo - 1]);
            ++tramo;
        }
        const Vec3 a = recorrido[tramo - 1], b = recorrido[tramo];
        const Vec3 dir = glm::normalize(b - a);
        const Vec3 centro = a + dir * (objetivo - antes);
        // The heading is measured from +z: a segment along +z gives 0 degrees and one along +x
        // gives 90. This turns the gate's width across the track.
        const float rumbo = std::atan2(dir.x, dir.z) * eng::kRad2Deg;
        // Every car has its own trigger at the same spot, told apart by tag: index 0 is "Player",
        // index 1 "Player_IA_0" and so on.
        for (int d = 0; d < PuntuacionCarrera::kNumeroCoches; ++d) {
            const std::string tag = d == 0 ? "Player" : "Player_IA_" + std::to_string(d - 1);
            eng::Object& o = s.createObject("Puerta_" + std::to_string(g) + "_" + tag);
            o.transform().setPositionAndRotation(centro + Vec3(0, EscenaCarreraPrueba::kAltoPuerta * 0.5f, 0),
                                                 eng::eulerDegrees(0, rumbo, 0));
            o.addComponent<eng::BoxCollider>(Vec3(EscenaCarreraPrueba::kAnchoPuerta, EscenaCarreraPrueba::kAltoPuerta,
                                                  EscenaCarreraPrueba::kFondoPuerta))
                .setTrigger(true);
            o.addComponent<Posicionador>().tag_coche = tag;
        }
    }
}

}  // namespace

void EscenaCarreraPrueba::Registrar(eng::Engine& engine) {
    // Each check makes a repeated call harmless: cars already registered by another scene are
    // kept, and an existing scene is not registered twice.
    if (!engine.prefab(content::kModelosCochePlayer[0])) content::registrarCochesJugador(engine);
    if (!engine.prefab(ParrillaSalida::kModeloIA)) content::registrarCochesIA(engine);
    if (engine.hasScene(kEscena)) return;
    engine.registerScene(kEscena, [](eng::Scene& s) {
        C::Construir(s);
        Logica(s);
        ZonasTactiles(s);
        content::hud::ConstruirPantallaCarrera(s, *s.find("GameLogic"));
        Puertas(s);
        Parrilla(s);  // last: the cars it makes find everything above
        // Has to follow Parrilla, which creates "LogicaPitStop"; called earlier, it would find no
        // pit box and leave out the tap buttons.
        content::ConstruirPanelesCarrera(s, *s.find("GameLogic"));
    });
}
