#pragma once
// A headless circuit scene reduced to its race logic: the object "GameLogic"
// with the start lights, the lap clock, the qualifying manager, the race display
// (with the central line and end-panel texts) and the race controller, plus the
// two scenes a circuit scene leaves for. The checkpoint counters are scripted
// between frames the way the gates would raise them.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/Cronometro.h"
#include "race/GUICarrera.h"
#include "race/GameLogic.h"
#include "race/GestionadorClasificacion.h"
#include "race/GestionarSalida.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace carrera_test {

// key -> "int 5", "float 1.5", "string Ana"
using Volcado = std::map<std::string, std::string>;

inline Volcado Volcar(const eng::Store& store) {
    Volcado v;
    for (const auto& e : store.entries()) {
        std::ostringstream os;
        switch (e.type) {
            case eng::Store::Type::Int: os << "int " << e.i; break;
            case eng::Store::Type::Float: os << "float " << e.f; break;
            case eng::Store::Type::String: os << "string " << e.s; break;
        }
        v[e.key] = os.str();
    }
    return v;
}

inline Volcado Diferencia(const Volcado& antes, const Volcado& despues) {
    Volcado d;
    for (const auto& [clave, valor] : despues) {
        auto it = antes.find(clave);
        if (it == antes.end() || it->second != valor) d[clave] = valor;
    }
    return d;
}

inline std::string Entero(int v) { return "int " + std::to_string(v); }

// Exactly representable so that instants compare without rounding.
constexpr float kDt = 0.25f;

class CircuitoTest : public testsupport::EngineTest {
protected:
    CircuitoTest() {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
        engine.registerScene("ESCENA_RESUMEN_GP", [](eng::Scene&) {});
        engine.registerScene("ESCENA_INTERMEDIA_INTERSTICIAL", [](eng::Scene&) {});
        engine.registerScene("MENU_PRINCIPAL", [](eng::Scene&) {});
    }
    ~CircuitoTest() override {
        eng::Time::setTimeScale(1);
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
    }

    // Loads the reduced circuit scene in game mode `modo`.
    // `mas` adds further objects to the scene.
    void Cargar(std::string_view modo, std::function<void(eng::Scene&)> mas = {}) {
        VariablesGlobales::modo_juego = std::string(modo);
        loadScene("CIRCUITO_PRUEBA_LOGICA", [this, mas](eng::Scene& s) {
            eng::Object& logica = s.createObject("GameLogic");
            salida = &logica.addComponent<GestionarSalida>();
            crono = &logica.addComponent<Cronometro>();
            clasificacion = &logica.addComponent<GestionadorClasificacion>();
            gui = &logica.addComponent<GUICarrera>();
            logic = &logica.addComponent<GameLogic>();
            gui->texto_mensaje = &s.createObject("Mensaje").addComponent<eng::ScreenText>();
            gui->texto_mensaje_sombra = &s.createObject("MensajeSombra").addComponent<eng::ScreenText>();
            gui->texto_linea_final_carrera = &s.createObject("Linea").addComponent<eng::ScreenText>();
            gui->texto_tiempo_final_carrera = &s.createObject("Tiempo").addComponent<eng::ScreenText>();
            gui->hud_vuelta_rapida = &s.createObject("VueltaRapida").addComponent<eng::ScreenText>();
            for (int k = 0; k < 5; ++k) {
                auto& luz = s.createObject("Semaforo_" + std::to_string(k + 1)).addComponent<eng::ScreenTexture>();
                (k == 0 ? salida->semaforo_1 : k == 1 ? salida->semaforo_2 : k == 2 ? salida->semaforo_3
                          : k == 3 ? salida->semaforo_4 : salida->semaforo_5) = &luz;
            }
            if (mas) mas(s);
        });
    }

    // Frames of kDt until the start has been given.
    void HastaLaSalida() {
        for (int n = 0; n < 100 && !salida->GetSalidaPermitida(); ++n) frames(1, kDt);
        ASSERT_TRUE(salida->GetSalidaPermitida());
    }

    static int& Contador(int coche) { return GameLogic::array_variables_contador[coche]; }
    // Sets every listed counter, then runs one frame.
    void Paso(std::initializer_list<std::pair<int, int>> valores) {
        for (auto [coche, valor] : valores) Contador(coche) = valor;
        frames(1, kDt);
    }
    bool MensajeVisible() const { return gui->texto_mensaje->object().activeSelf(); }
    std::string Mensaje() const { return gui->texto_mensaje->text; }
    eng::Store& store() { return engine.store(); }

    GestionarSalida* salida = nullptr;
    Cronometro* crono = nullptr;
    GestionadorClasificacion* clasificacion = nullptr;
    GUICarrera* gui = nullptr;
    GameLogic* logic = nullptr;
};

}  // namespace carrera_test
