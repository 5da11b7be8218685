#pragma once
// The menu button set: the touch buttons of one menu scene with the per-frame
// passes every menu controller runs, in this order each frame:
//   1. press:   a touch that begins presses the first button, in press order,
//               that lies under it and may be pressed now (flag set, alpha 0.3;
//               a toggle only sets its flag); buttons that may not be pressed
//               are skipped and the test goes on with the next one;
//   2. hover:   every button of the hover pass that is not under a touch goes
//               back to alpha 0.5 and keeps its flag;
//   3. release: a touch that ends handles the first pressed button in release
//               order (flag cleared, alpha 0.5), which acts when the touch ended
//               over it (or anywhere, for a button that acts wherever it ends);
//   4. toggles: the first pressed toggle acts (flag cleared); any other pressed
//               toggle waits for a later frame.
// Touches are not told apart by finger. The pressed flags are the controller's
// own fields, so that they carry the names the scene's logic gives them.
//
// How a controller uses it (see ControladorMenu, which runs the passes):
//   botones.Agregar(boton_continuar, &boton_continuar_pulsado, [this] { ... });
//   botones.Agregar(boton_salir, &boton_salir_pulsado, [] { ... }, {.actuar_al_soltar_fuera = true});
//   botones.Agregar(boton_10_vuelta, &boton_10_vuelta_pulsado, [this] { ... }, {.interruptor = true});
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/screen/ScreenElements.h"

namespace frontend {

struct OpcionesBotonMenu {
    bool solo_si_activo = true;           // presses only while its object is active in the hierarchy
    bool solo_sin_carga = true;           // presses only while no scene switch has begun (not for toggles)
    bool en_pasada_hover = true;          // takes part in the hover pass
    bool actuar_al_soltar_fuera = false;  // acts wherever the touch ends (the exit button)
    bool pulsar_deslizando = false;       // pressed by a touch in any phase, not only one that begins on it
    bool interruptor = false;             // a toggle: its press keeps its look, it acts in the toggle pass,
                                          // and it presses during a scene switch too
    int orden_suelta = -1;                // place in the release order (lower first); -1: its press order
};

struct BotonMenu {
    eng::Handle<eng::ScreenTexture> textura;
    bool* pulsado = nullptr;  // the controller's flag (one of its own when none is given)
    std::function<void()> accion;
    OpcionesBotonMenu opciones;
    bool propio = false;      // storage for `pulsado` when the controller gave none
};

class BotonesMenu {
public:
    // Appends a button in press order. `pulsado` may be null.
    BotonMenu& Agregar(eng::Handle<eng::ScreenTexture> textura, bool* pulsado, std::function<void()> accion,
                       OpcionesBotonMenu opciones = {});

    // The four passes in order. `cargando_escena` blocks the presses of the
    // buttons that wait for no switch; `input_position` gets each touch examined.
    void Procesar(const std::vector<eng::Touch>& toques, bool cargando_escena, eng::Vec2& input_position);
    void PasadaPulsacion(const std::vector<eng::Touch>& toques, bool cargando_escena, eng::Vec2& input_position);
    void PasadaHover(const std::vector<eng::Touch>& toques, eng::Vec2& input_position);
    void PasadaSuelta(const std::vector<eng::Touch>& toques, eng::Vec2& input_position);
    void PasadaInterruptores();

    std::vector<BotonMenu>& botones() { return botones_; }
    bool vacio() const { return botones_.empty(); }

private:
    bool PuedePulsarse(const BotonMenu& b, const eng::Touch& t, bool cargando_escena) const;
    bool& Flag(BotonMenu& b) { return b.pulsado ? *b.pulsado : b.propio; }
    std::vector<std::size_t> OrdenSuelta() const;

    std::vector<BotonMenu> botones_;
};

}  // namespace frontend
