#pragma once
// The opening screen: shown for two seconds of game time, then the saved
// language is applied and the main menu opens, or the language choice while no
// language was ever chosen. Starts switched off; AvisoCookies switches it on.
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

class EscenaPresentacion : public eng::Component {
public:
    static constexpr float kDuracion = 2.0f;
    static constexpr const char* kEscenaMenu = "MENU_PRINCIPAL";
    static constexpr const char* kEscenaIdioma = "ESCENA_IDIOMA";

    void onStart() override;
    eng::Sequence Presentar();
};
