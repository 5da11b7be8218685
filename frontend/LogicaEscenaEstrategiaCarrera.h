#pragma once
// The championship strategy scene: the next circuit's name (and "(Classification)"
// before a qualifying run), the season's eighteen stage icons with the races
// already run shown completed and the next one pulsing, and the way on to the
// circuit scene of the saved next-circuit index.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/LogicaEscenaEstrategiaBase.h"

class LogicaEscenaEstrategiaCarrera : public LogicaEscenaEstrategiaBase {
public:
    static constexpr const char* kEscena = "ESCENA_ESTRATEGIA_CARRERA";

    eng::Handle<eng::ScreenText> guitext_proxima_carrera;
    std::vector<eng::Handle<eng::Object>> array_iconos_mapas;              // by circuit index
    std::vector<eng::Handle<eng::Object>> array_iconos_mapas_completados;  // by circuit index

    void onCreate() override;
    virtual void EstablecerIconosEtapasCompletadas();

protected:
    std::string EscenaCircuito() const override;
    std::string EscenaAtras() const override;
};
