#pragma once
// The start-up scene's first step: hides its notice window and hands over to
// the presentation, then switches itself off.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class EscenaPresentacion;

class AvisoCookies : public eng::Component {
public:
    eng::Handle<eng::Object> ventana;                     // the notice window, hidden at creation
    eng::Handle<EscenaPresentacion> script_presentacion;  // switched on at creation

    void onCreate() override;
};
