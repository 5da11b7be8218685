/*
 * Drives the garage buttons through one table, orden_pulsacion_, whose entries join a texture, its
 * pressed flag and an action. A press arms an entry, sliding off restores a regular button's look,
 * and a release disarms the entry and runs its action if the finger is over it. The actions open
 * or close panels, change livery or car, or start a scene load. The selected car is shared global
 * state that the display methods read back, so it has to be set before they run.
 */
#include "frontend/LogicaEscenaDesarrolloCoche.h"

#include <algorithm>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "frontend/BarrasEstadoCoche.h"
#include "frontend/CargarEscena.h"
#include "frontend/CocheGaraje.h"
#include "frontend/GestionPanelAjustesCoche.h"
#include "frontend/GestionPanelMantenimiento.h"
#include "frontend/GestionadorAscensorCoches.h"
#include "frontend/ModificadorPrestacionesAjustesCoche.h"
#include "gui/BotonesTactiles.h"
#include "gui/Sonidos.h"
#include "state/VariablesGlobales.h"

namespace {

constexpr const char* kRutasMaterialCarroceria[3] = {"MaterialesPlayer/MaterialCarroceriaPlayerCoche_0",
                                                      "MaterialesPlayer/MaterialCarroceriaPlayerCoche_1",
                                                      "MaterialesPlayer/MaterialCarroceriaPlayerCoche_2"};

void Mostrar(const eng::Handle<eng::Object>& o, bool si) {
    if (auto* p = o.get()) p->setActive(si);
}
template <class T>
void MostrarElemento(const eng::Handle<T>& e, bool si) {
    if (auto* p = e.get()) p->object().setActive(si);
}

}  // namespace

// ---- opening -----------------------------------------------------------------

void LogicaEscenaDesarrolloCoche::onStart() {
    PrepararBotones();
    MostrarElemento(boton_cerrar_paneles_configuracion, false);
    EstablecerHUDNumericoMejoras();
    eng::Engine& engine = eng::Engine::current();
    // The materials must be in place before AplicarLibreaGuardada, which puts the saved livery on
    // the selected car's material; a null material would be skipped and get no livery.
    material_carroceria_coche_0 = engine.asset<eng::Material>(kRutasMaterialCarroceria[0]);
    material_carroceria_coche_1 = engine.asset<eng::Material>(kRutasMaterialCarroceria[1]);
    material_carroceria_coche_2 = engine.asset<eng::Material>(kRutasMaterialCarroceria[2]);
    AplicarLibreaGuardada(CocheGarajeSeleccionado());
    ComprobarMantenimiento();
    EstablecerIndicadorCarrousel(CocheGarajeSeleccionado());
}

// A car outside 0 to 2 falls back to car 0 here and in MaterialCarroceria, so list and material
// still match.
const std::vector<eng::TexturePtr>& LogicaEscenaDesarrolloCoche::Librea(int c) const {
    switch (c) {
        case 1: return array_texturas_monoplaza_1;
        case 2: return array_texturas_monoplaza_2;
        default: return array_texturas_monoplaza_0;
    }
}

const eng::MaterialPtr& LogicaEscenaDesarrolloCoche::MaterialCarroceria(int c) const {
    switch (c) {
        case 1: return material_carroceria_coche_1;
        case 2: return material_carroceria_coche_2;
        default: return material_carroceria_coche_0;
    }
}

// The arrows step from the livery the car shows, and a car change never leaves
// the counter beyond the new car's list (the three lists differ in length).
void LogicaEscenaDesarrolloCoche::AplicarLibreaGuardada(int c) {
    const int n = static_cast<int>(Librea(c).size());
    const int guardada = VariablesGlobales::GetTexturaCarroceriaSeleccionado(c);
    // With 6 liveries a saved 9 becomes 5, and EstablecerMateriales saves that back. An empty list
    // needs its own case because clamp requires a low bound no higher than the high one; the
    // counter is then 0 and nothing is applied or saved. c has to be the selected car, since
    // EstablecerMateriales works on that one.
    contador_color_monoplaza_seleccionado = n > 0 ? std::clamp(guardada, 0, n - 1) : 0;
    EstablecerMateriales(contador_color_monoplaza_seleccionado);
}

// Works on the car selected now. An index outside its list is ignored, which also covers an empty
// list. The choice is saved even when the material is null.
void LogicaEscenaDesarrolloCoche::EstablecerMateriales(int m) {
    const int coche = CocheGarajeSeleccionado();
    const auto& lista = Librea(coche);
    if (m < 0 || m >= static_cast<int>(lista.size())) return;
    if (const auto& material = MaterialCarroceria(coche)) material->setMainTexture(lista[m]);
    VariablesGlobales::SetTexturaCarroceriaSeleccionado(m, coche);
}

void LogicaEscenaDesarrolloCoche::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }

// Sets the icon either way, so the same call clears it when the player moves from a worn car to
// one at 100.
void LogicaEscenaDesarrolloCoche::ComprobarMantenimiento() {
    const bool desgastado = VariablesGlobales::GetEstadoMantenimiento(0, CocheGarajeSeleccionado()) < 100;
    MostrarElemento(icono_atencion_mantenimiento, desgastado);
}

void LogicaEscenaDesarrolloCoche::DesactivarIconoMantenimiento() {
    MostrarElemento(icono_atencion_mantenimiento, false);
}

void LogicaEscenaDesarrolloCoche::EstablecerHUDNumericoMejoras() {
    const int coche = CocheGarajeSeleccionado();
    // Counting restarts from zero because this also runs on each car change; otherwise the new
    // car's upgrades would be added to the old car's. A tree with three of its five unlocked shows
    // 3/5.
    array_hud_numerico_mejoras = {};
    for (int i = 0; i < 5; ++i)
        for (int arbol = 0; arbol < 5; ++arbol)
            if (VariablesGlobales::GetMejoraDesbloqueada(static_cast<TipoMejoraCoche>(arbol), i, coche))
                ++array_hud_numerico_mejoras[arbol];
    for (int k = 0; k < 5; ++k)
        if (auto* t = array_guitex_hud_numerico_mejoras[k].get())
            t->text = std::to_string(array_hud_numerico_mejoras[k]) + "/5";
}

void LogicaEscenaDesarrolloCoche::EstablecerIndicadorCarrousel(int c) {
    // All marks are dimmed first so that the previous car's mark does not stay lit; a c outside 0
    // to 2 leaves them all dim.
    for (auto& h : array_indicadores_carrousel)
        if (auto* t = h.get()) gui::SetAlpha(*t, kAlphaIndicador);
    if (c >= 0 && c < 3)
        if (auto* t = array_indicadores_carrousel[c].get()) gui::SetAlpha(*t, kAlphaIndicadorActual);
}

// ---- buttons -------------------------------------------------------------------

void LogicaEscenaDesarrolloCoche::PrepararBotones() {
    using C = Clase;
    auto escena = [this](const char* nombre) { return [this, nombre] { CargarEscena(nombre); }; };
    // Earlier entries win a press where buttons overlap, so the order matters. Entries point at
    // this object's own handles and flags, so they see later changes to them, and the object must
    // stay at its address.
    orden_pulsacion_ = {
        {&boton_guardar_configuracion, &boton_guardar_configuracion_pulsado, C::regular,
         escena("ESCENA_INTERMEDIA_INTERSTICIAL")},
        {&boton_cerrar_paneles_configuracion, &boton_cerrar_paneles_configuracion_pulsado, C::regular,
         [this] { CerrarPaneles(); }},
        {&boton_mantenimiento, &boton_mantenimiento_pulsado, C::regular,
         [this] { AbrirPanel(panel_mantenimiento, true); }},
        {&boton_configuracion_coche, &boton_configuracion_coche_pulsado, C::regular,
         [this] { AbrirPanel(panel_configuracion_coche, false); }},
        {&boton_escena_mejoras_motor, &boton_escena_mejoras_motor_pulsado, C::regular, escena("EscenaMejorasMotor")},
        {&boton_escena_mejoras_transmision, &boton_escena_mejoras_transmision_pulsado, C::regular,
         escena("EscenaMejorasTransmision")},
        {&boton_escena_mejoras_neumaticos, &boton_escena_mejoras_neumaticos_pulsado, C::regular,
         escena("EscenaMejorasNeumaticos")},
        {&boton_escena_mejoras_suspension, &boton_escena_mejoras_suspension_pulsado, C::regular,
         escena("EscenaMejorasSuspension")},
        {&boton_escena_mejoras_aerodinamica, &boton_escena_mejoras_aerodinamica_pulsado, C::regular,
         escena("EscenaMejorasAerodinamica")},
        {&boton_cambio_color_flecha_derecha, &boton_cambio_color_flecha_derecha_pulsado, C::flecha_color,
         [this] { CambiarLibrea(+1); }},
        {&boton_cambio_color_flecha_izquierda, &boton_cambio_color_flecha_izquierda_pulsado, C::flecha_color,
         [this] { CambiarLibrea(-1); }},
        {&boton_cambio_coche_flecha_derecha, &boton_cambio_coche_flecha_derecha_pulsado, C::flecha_coche,
         [this] { CambiarCoche(+1); }},
        {&boton_cambio_coche_flecha_izquierda, &boton_cambio_coche_flecha_izquierda_pulsado, C::flecha_coche,
         [this] { CambiarCoche(-1); }},
    };
    // Release order: save, maintenance, settings, close, then the rest as pressed.
    auto& p = orden_pulsacion_;
    // The indices follow the table above: 0 save, 1 close, 2 maintenance, 3 settings. Moving an
    // entry means changing them, and growing the table afterwards could leave these pointers
    // dangling.
    orden_suelta_ = {&p[0], &p[2], &p[3], &p[1]};
    for (std::size_t i = 4; i < p.size(); ++i) orden_suelta_.push_back(&p[i]);
}

// Regular buttons are refused while cargando_escena is set and livery arrows are not. Car arrows
// wait while the lift reports a car change, and work at once if there is no lift.
bool LogicaEscenaDesarrolloCoche::PuedePulsarse(const Boton& b, const eng::Vec2& punto) const {
    const eng::ScreenTexture* t = b.textura->get();
    if (!t || !t->object().activeInHierarchy() || !t->hitTest(punto)) return false;
    switch (b.clase) {
        case Clase::regular: return !cargando_escena;
        case Clase::flecha_color: return true;
        case Clase::flecha_coche: {
            const auto* ascensor = script_gestionador_ascensor.get();
            return !(ascensor && ascensor->GetCambiarCoche());
        }
    }
    return false;
}

void LogicaEscenaDesarrolloCoche::onUpdate() {
    PasadaPulsacion();
    ControlOnOverBotones();
    PasadaSuelta();
}

void LogicaEscenaDesarrolloCoche::PasadaPulsacion() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position = t.position;
        for (Boton& b : orden_pulsacion_) {
            if (!PuedePulsarse(b, t.position)) continue;
            gui::SetAlpha(*b.textura->get(), gui::kAlphaBotonPulsado);
            *b.pulsado = true;
            break;
        }
    }
}

// The arrows keep their own look: only a release puts them back.
void LogicaEscenaDesarrolloCoche::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        for (Boton& b : orden_pulsacion_) {
            if (b.clase != Clase::regular) continue;
            // Only the look changes: the flag stays set, so a finger that slides back and lifts
            // over the button still runs its action.
            if (auto* tex = b.textura->get(); tex && !tex->hitTest(t.position))
                gui::SetAlpha(*tex, gui::kAlphaBotonSuelto);
        }
    }
}

void LogicaEscenaDesarrolloCoche::PasadaSuelta() {
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        for (Boton* b : orden_suelta_) {
            // The release goes to the first armed button in release order, wherever the finger
            // lifts. Pressing save, sliding off and lifting therefore disarms save and runs
            // nothing.
            if (!*b->pulsado) continue;
            *b->pulsado = false;
            eng::ScreenTexture* tex = b->textura->get();
            if (tex) gui::SetAlpha(*tex, b->clase == Clase::regular ? gui::kAlphaBotonSuelto : kAlphaFlechaReposo);
            if (tex && tex->hitTest(t.position) && b->accion) b->accion();
            break;
        }
    }
}

// ---- panels ----------------------------------------------------------------------

void LogicaEscenaDesarrolloCoche::MostrarVista(bool hub) {
    // With hub true the garage's main view is shown, with false the view around an open panel,
    // where the close button replaces the save button. The panels themselves are left to the
    // callers.
    Mostrar(botones_mejoras_coche, hub);
    Mostrar(botones_configuracion_coche, hub);
    Mostrar(botones_cambio_color_carroceria, hub);
    Mostrar(botones_cambio_coche, hub);
    MostrarElemento(boton_guardar_configuracion, hub);
    MostrarElemento(guitext_boton_guardar_configuracion, hub);
    MostrarElemento(boton_cerrar_paneles_configuracion, !hub);
    MostrarElemento(guitext_boton_cerrar_paneles_configuracion, !hub);
    Mostrar(hud_estado_coche, hub);
}

void LogicaEscenaDesarrolloCoche::AbrirPanel(eng::Handle<eng::Object>& panel, bool mantenimiento) {
    // Showing the panel lays it out at once, before its bars are drawn from it.
    Mostrar(panel, true);
    MostrarVista(false);
    if (mantenimiento) {
        if (auto* m = script_gestionador_mantenimiento.get()) m->EstablecerBarrasMantenimiento();
    } else {
        for (auto* grupo : {script_gestionador_ajustes_suspension.get(), script_gestionador_ajustes_reglajes_marchas.get(),
                            script_gestionador_ajustes_frenos.get(), script_gestionador_ajustes_aerodinamica.get()})
            if (grupo) grupo->EstablecerBarrasAjustes();
        if (auto* lectura = script_modificador_ajustes.get()) lectura->ActualizarPrestacionesCoche();
    }
    ActivarSonidoBoton();
}

void LogicaEscenaDesarrolloCoche::CerrarPaneles() {
    Mostrar(panel_mantenimiento, false);
    Mostrar(panel_configuracion_coche, false);
    MostrarVista(true);
    ActivarSonidoBoton();
}

// ---- arrows ------------------------------------------------------------------------

void LogicaEscenaDesarrolloCoche::CambiarLibrea(int sentido) {
    const int n = static_cast<int>(Librea(CocheGarajeSeleccionado()).size());
    if (n > 0) {
        // A reference to the member, so the step is kept for the next press. The ends wrap: with 6
        // liveries, right from 5 gives 0 and left from 0 gives 5.
        int& c = contador_color_monoplaza_seleccionado;
        c = std::clamp(c, 0, n - 1);
        if (sentido > 0) c = (c == n - 1) ? 0 : c + 1;
        else c = (c == 0) ? n - 1 : c - 1;
        EstablecerMateriales(c);
    }
    ActivarSonidoBoton();
}

void LogicaEscenaDesarrolloCoche::CambiarCoche(int sentido) {
    const int actual = CocheGarajeSeleccionado();
    // A step left adds kCochesGaraje - 1 instead of subtracting 1, which would give a negative
    // remainder from car 0. With three cars, left from 0 is (0 + 2) % 3 = 2.
    const int nuevo = (actual + (sentido > 0 ? 1 : kCochesGaraje - 1)) % kCochesGaraje;
    coche_sube = nuevo;
    coche_baja = actual;
    // Set before the calls below, because the maintenance icon, upgrade counts and livery are read
    // for the selected car. Set later, the new car's livery number would be applied to, and saved
    // for, the old car.
    VariablesGlobales::SetCocheSeleccionado(nuevo);
    EstablecerIndicadorCarrousel(nuevo);
    if (auto* ascensor = script_gestionador_ascensor.get()) ascensor->SetCambiarCoche(coche_sube, coche_baja);
    if (auto* barras = script_barras_estado_coche.get()) {
        barras->ReescalarBarras();
        barras->EstablecerHUDNumericoBarrasEstadoCoche();
    }
    ComprobarMantenimiento();
    EstablecerHUDNumericoMejoras();
    // The new car shows the livery the race will dress it with.
    AplicarLibreaGuardada(nuevo);
    ActivarSonidoBoton();
}

// ---- leaving -------------------------------------------------------------------------

void LogicaEscenaDesarrolloCoche::CargarEscena(const std::string& escena) {
    // The sequence is given cargando_escena, the same flag PuedePulsarse checks before it accepts
    // a regular button.
    startSequence(frontend::CargarEscena(cargando_escena, sonido_boton, escena));
}
