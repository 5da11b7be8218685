#pragma once
// Quick-lap circuit choice: eighteen circuit buttons and a main-menu button. A
// touch that begins on a circuit marks it; the next touch that ends anywhere
// chooses the first marked circuit in circuit order.
#include <array>
#include <string>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/screen/ScreenElements.h"
#include "state/VariablesGlobales.h"

class EscenaCircuitos : public eng::Component {
public:
    static constexpr const char* kEscena = "MENU_CIRCUITOS";
    static constexpr int kCircuitos = VariablesGlobales::numero_circuitos;

    // Button object names, by circuit index.
    static constexpr std::array<std::string_view, kCircuitos> kNombresBotones{
        "boton_australia", "boton_malasia",     "boton_china",   "boton_canada",      "boton_spain",
        "boton_monaco",    "boton_bahrain",     "boton_turquia", "boton_gran_bretana", "boton_hungria",
        "boton_belgica",   "boton_italia",      "boton_singapur", "boton_corea",      "boton_india",
        "boton_abu_dhabi", "boton_usa",         "boton_brasil"};
    // Circuit indices in the order a beginning touch tests their buttons.
    static constexpr std::array<int, kCircuitos> kOrdenPulsacion{0, 10, 17, 2, 13, 8, 14, 12, 5,
                                                                 16, 15, 6, 3, 9, 11, 1, 4, 7};

    std::array<eng::Handle<eng::ScreenTexture>, kCircuitos> array_botones_circuitos;  // by circuit index
    std::array<bool, kCircuitos> array_botones_circuitos_pulsados{};                  // the marks, never cleared
    eng::Handle<eng::ScreenTexture> boton_menu_principal;
    bool boton_menu_principal_pulsado = false;
    eng::Handle<eng::Object> gui_loading;  // the loading label's object
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Vec2 input_position{0, 0};
    bool cargando_escena = false;

    void onStart() override;
    void onUpdate() override;

    virtual void ControlOnOverBotones();
    virtual eng::Sequence CargarEscena(std::string escena);

private:
    void PasadaPulsacion();
    void PasadaSuelta();
};
