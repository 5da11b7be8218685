#pragma once
// A headless engine whose store is a fresh in-memory store, with the static
// game state and the texts set back to their start, and a store diff: what an
// operation wrote, key by key.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "engine/store/Store.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace estado_test {

// key -> "int 5", "float 129.9", "string Ana"
using Volcado = std::map<std::string, std::string>;

inline std::string Valor(const eng::Store::Entry& e) {
    std::ostringstream os;
    switch (e.type) {
        case eng::Store::Type::Int:
            os << "int " << e.i;
            break;
        case eng::Store::Type::Float:
            os << "float " << e.f;
            break;
        case eng::Store::Type::String:
            os << "string " << e.s;
            break;
    }
    return os.str();
}

inline Volcado Volcar(const eng::Store& store) {
    Volcado v;
    for (const auto& e : store.entries()) v[e.key] = Valor(e);
    return v;
}

// The entries that are new or different in `despues`.
inline Volcado Diferencia(const Volcado& antes, const Volcado& despues) {
    Volcado d;
    for (const auto& [clave, valor] : despues) {
        auto it = antes.find(clave);
        if (it == antes.end() || it->second != valor) d[clave] = valor;
    }
    return d;
}

class EstadoTest : public testsupport::EngineTest {
protected:
    EstadoTest() {
        engine.setStore(eng::Store::inMemory());
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
    }
    ~EstadoTest() override {
        VariablesGlobales::Inicializar();
        TextoJuego::Inicializar();
    }
    eng::Store& store() { return engine.store(); }

    // What `operacion` wrote to the store.
    template <class F>
    Volcado Cambios(F&& operacion) {
        const Volcado antes = Volcar(store());
        operacion();
        return Diferencia(antes, Volcar(store()));
    }
};

}  // namespace estado_test
