/*
 * Registers the menu's buttons with the base controller, which runs the touch passes and calls a
 * button's action. Registration order is the press order, while the `Suelta` value passed with a
 * button sets its release order, so a new button needs a place in both. The two game-mode actions
 * set the shared state first and then request their scene.
 */
#include "frontend/EscenaMenuInicio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"
#include "state/VariablesGlobales.h"

namespace {
// Release order: quick lap, championship, garage, standings, exit, then the icon row.
enum Suelta { kSVueltaRapida, kSCampeonato, kSGaraje, kSClasificacion, kSSalir, kSParrilla, kSLogros,
              kSTrofeos, kSNombre, kSIdioma, kSMoreGames };
}  // namespace

void EscenaMenuInicio::onCreate() {
    eng::Time::setTargetFrameRate(kFotogramasPorSegundo);
    VariablesGlobales::reproducir_musica_menus = true;
    eng::Time::setTimeScale(1);
    eng::Audio::setMasterVolume(1);
}

void EscenaMenuInicio::VueltaRapida() {
    VariablesGlobales::modo_juego = VariablesGlobales::modo_vuelta_rapida;
    VariablesGlobales::multiplicador_vueltas = 0.5f;
    IrAEscena("MENU_CIRCUITOS");
}

// State 2 is a finished season and 0 is also the default when nothing is saved; both start afresh.
// With another state, the season under way goes on with its results kept.
void EscenaMenuInicio::Campeonato() {
    VariablesGlobales::modo_juego = VariablesGlobales::modo_campeonato_mundial;
    const int estado = eng::Engine::current().store().getInt(ClavesGuardado::estado_mundial, 0);
    if (estado == 0 || estado == 2) VariablesGlobales::ReiniciarCampeonato();
    IrAEscena("ESCENA_OPCIONES_CARRERA");
}

void EscenaMenuInicio::AgregarBotones() {
    // Builds the options the buttons share; a caller changes the returned copy where a button
    // differs, as the exit button does.
    auto op = [](int suelta, bool hover = true) {
        frontend::OpcionesBotonMenu o;
        o.solo_si_activo = false;  // only the exit button tests its object
        o.solo_sin_carga = false;  // a pending switch does not stop a press: CargarEscena ignores it
        o.orden_suelta = suelta;
        o.en_pasada_hover = hover;
        return o;
    };
    // The returned action keeps the bare pointer, not a copy of the text, so `nombre` must outlive
    // the button. String literals do; the buffer of a temporary string would not.
    auto escena = [this](const char* nombre) { return [this, nombre] { IrAEscena(nombre); }; };
    // Press order.
    botones.Agregar(boton_consigue_vuelta_rapida, &boton_consigue_vuelta_rapida_pulsado, [this] { VueltaRapida(); },
                    op(kSVueltaRapida));
    // Tested second on a press but third on a release, after the championship, and the one button
    // left out of the hover pass.
    botones.Agregar(boton_configuracion_coche, &boton_configuracion_coche_pulsado,
                    escena("ESCENA_CONFIGURACION_MONOPLAZA"), op(kSGaraje, false));
    botones.Agregar(boton_continuar_mundial, &boton_continuar_mundial_pulsado, [this] { Campeonato(); },
                    op(kSCampeonato));
    botones.Agregar(boton_clasificacion_mundial, &boton_clasificacion_mundial_pulsado,
                    escena("ESCENA_LISTADO_CLASIFICACION"), op(kSClasificacion));
    frontend::OpcionesBotonMenu salir = op(kSSalir);
    salir.solo_si_activo = true;
    // Lifting the finger off the button still quits, unlike with the other buttons, which keep the
    // default. The action calls the engine directly, without going through IrAEscena.
    salir.actuar_al_soltar_fuera = true;
    botones.Agregar(boton_salir, &boton_salir_pulsado, [] { eng::Engine::current().quit(); }, salir);
    botones.Agregar(boton_configuracion_parrilla, &boton_configuracion_parrilla_pulsado,
                    escena("ESCENA_CONFIGURACION_PARRILLA"), op(kSParrilla));
    botones.Agregar(boton_logros, &boton_logros_pulsado, escena("ESCENA_LOGROS_Y_ESTADISTICAS"), op(kSLogros));
    botones.Agregar(boton_trofeos, &boton_trofeos_pulsado, escena("ESCENA_TROFEOS"), op(kSTrofeos));
    botones.Agregar(boton_nombre, &boton_nombre_pulsado, escena("ESCENA_INTRODUCIR_NOMBRE_SESION"), op(kSNombre));
    botones.Agregar(boton_seleccion_idioma, &boton_seleccion_idioma_pulsado, escena("ESCENA_IDIOMA"), op(kSIdioma));
    botones.Agregar(boton_more_games, &boton_more_games_pulsado, escena("ESCENA_MORE_GAMES"), op(kSMoreGames));
}
