#pragma once
// The quick-lap strategy scene: the chosen circuit's name with "(Training)" and
// its icon alone, pulsing, and the way on to that circuit's scene.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/LogicaEscenaEstrategiaBase.h"

class LogicaEscenaEstrategiaEntrenamiento : public LogicaEscenaEstrategiaBase {
public:
    static constexpr const char* kEscena = "ESCENA_ESTRATEGIA_ENTRENAMIENTO";

    eng::Handle<eng::ScreenText> guitext_circuito_entrenamiento;
    std::vector<eng::Handle<eng::Object>> array_iconos_mapas;  // by circuit index

    void onCreate() override;
    virtual void EstablecerIconoCircuitoSeleccionado();

protected:
    std::string EscenaCircuito() const override;
    std::string EscenaAtras() const override { return "ESCENA_OPCIONES_ENTRENAMIENTO"; }
};
