/*
 * Runs the in-race settings and pause menu in two stages: touches that begin on a visible button
 * only set a flag, and the flagged action runs once no finger is on the screen. Abrir and
 * Continuar mirror each other, swapping the HUD for the menu and requesting or releasing the
 * pause. The sliders and the steering-aid switch edit copies held here, read from the car's
 * parameters at start and written back by Continuar. Leaving for the main menu goes through
 * CargarEscena, which accepts one request only.
 */
#include "race/MenuAjustes_Y_Pausa.h"

#include "car/Controles.h"
#include "car/ParametrosCoche.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/platform/Pause.h"
#include "engine/screen/ScreenElements.h"
#include "race/GameLogic.h"
#include "race/GestionSonidosEscena.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace {

// These overloads accept null, so an element left unassigned is simply skipped.
void Mostrar(eng::ScreenTexture* t, bool on) {
    if (t) t->object().setActive(on);
}
void Mostrar(eng::ScreenText* t, bool on) {
    if (t) t->object().setActive(on);
}
void Mostrar(eng::Object* o, bool on) {
    if (o) o->setActive(on);
}
bool Toca(const eng::ScreenTexture* t, const eng::Vec2& p) {
    // A hidden button takes no touch. This is what keeps the menu's buttons dead while it is
    // closed, since the touch code does not look at mostrar_menu_ajustes.
    return t && t->object().activeInHierarchy() && t->hitTest(p);
}

}  // namespace

void MenuAjustes_Y_Pausa::onCreate() {
    EstiloGUI();
    AjustarGUI();
}

void MenuAjustes_Y_Pausa::EstiloGUI() {
    const int W = eng::Screen::width(), H = eng::Screen::height();
    mi_skin.label.alignment = eng::TextAnchor::MiddleCenter;
    mi_skin.label.fixedWidth = W * 0.5f;
    mi_skin.label.textColor = {1, 1, 1, 1};
    // Integer division: a width of 1920 gives a font size of 32, and 1000 gives 16.
    mi_skin.label.fontSize = W / 60;
    mi_skin.label.padding.left = 0;
    // A quarter of the width as margin and half as width centre the area horizontally.
    pos_x_area = W * 0.25f;
    pos_y_area = H * 0.35f;
    ancho_area = W * 0.5f;
    alto_area = static_cast<float>(W / 2);
    mi_skin.horizontalSlider.fixedWidth = W * 0.5f;
    mi_skin.horizontalSlider.fixedHeight = static_cast<float>(W / 40);
    mi_skin.horizontalSliderThumb.fixedWidth = static_cast<float>(W / 40);
    mi_skin.horizontalSliderThumb.fixedHeight = static_cast<float>(W / 40);
}

void MenuAjustes_Y_Pausa::AjustarGUI() {
    auto poner = [](eng::ScreenText* t, const std::string& s) {
        if (t) t->text = s;
    };
    // The texts are copied once at creation; a later change in TextoJuego does not reach the
    // elements by itself.
    poner(guitext_ayuda_direccion, TextoJuego::ayuda_direccion);
    poner(guitext_restaurar_configuracion, TextoJuego::restaurar_configuracion);
    poner(guitext_boton_abandonar, TextoJuego::boton_abandonar);
    poner(guitext_boton_result_vuelta_rapida, TextoJuego::boton_finalizar_vuelta_rapida);
    poner(guitext_boton_continuar, TextoJuego::boton_continuar);
}

void MenuAjustes_Y_Pausa::onStart() {
    array_botones_seleccion_control_pulsado.fill(false);
    if (eng::Object* coche = scene().findWithTag("Player"))
        script_parametros_coche = coche->getComponent<ParametrosCoche>();
    script_controles = object().getComponent<Controles>();
    script_gestion_sonidos = object().getComponent<GestionSonidosEscena>();
    script_gamelogic = object().getComponent<GameLogic>();
    // Without the car's parameters the copies keep their initial values, and Continuar writes
    // nothing back.
    if (script_parametros_coche) {
        ayuda_direccion_activada = script_parametros_coche->GetAyudaDireccion();
        ajuste_sensibilidad_controles = script_parametros_coche->GetSensibilidadControles();
        ajuste_input_frenos = script_parametros_coche->GetInputFrenos();
    }
    if (script_gestion_sonidos) script_gestion_sonidos->DesactivarMusica();
    OcultarMenu();
}

void MenuAjustes_Y_Pausa::CargarEscena(const std::string& escena) {
    // The flag is not cleared here, so further requests are ignored while the first load is under
    // way.
    if (cargando_escena) return;
    cargando_escena = true;
    eng::Engine::current().loadScene(escena);
}

bool MenuAjustes_Y_Pausa::EntrenamientoConVuelta() const {
    // True only in fast-lap mode with at least one lap counted; it decides whether the menu offers
    // to finish the session instead of retiring.
    return VariablesGlobales::modo_juego == VariablesGlobales::modo_vuelta_rapida &&
           VariablesGlobales::numero_total_vuelta_rapida >= 1;
}

bool MenuAjustes_Y_Pausa::CarreraTerminada() const { return script_gamelogic && script_gamelogic->GetFinalCarrera(); }

void MenuAjustes_Y_Pausa::RegistrarPulsaciones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        // Only the start of a touch counts, so sliding a finger onto a button does not press it.
        // Where buttons overlap, the first in this chain wins. Flags stay set until their action
        // runs, and several fingers can set several flags.
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position_x = t.position.x;
        input_position_y = t.position.y;
        const eng::Vec2& p = t.position;
        if (Toca(boton_menu_ajustes, p)) boton_menu_ajustes_pulsado = true;
        else if (Toca(boton_continuar, p)) boton_continuar_pulsado = true;
        else if (EntrenamientoConVuelta() && Toca(boton_result_vuelta_rapida, p)) boton_result_vuelta_rapida_pulsado = true;
        else if (Toca(boton_abandonar, p)) boton_abandonar_pulsado = true;
        else if (Toca(boton_ayuda_direccion, p)) boton_ayuda_direccion_pulsado = true;
        else if (Toca(boton_restaurar, p)) boton_restaurar_pulsado = true;
        else if (Toca(boton_sonido_motor, p)) boton_sonido_motor_pulsado = true;
        else if (Toca(boton_sonido_musica, p)) boton_sonido_musica_pulsado = true;
        else
            for (int b = 0; b < 4; ++b)
                if (Toca(array_botones_seleccion_control[b], p)) array_botones_seleccion_control_pulsado[b] = true;
    }
}

void MenuAjustes_Y_Pausa::onUpdate() {
    RegistrarPulsaciones();
    // Waits until all fingers are lifted, so an action runs on release, and a finger still resting
    // elsewhere delays it.
    if (eng::Input::touchCount() > 0) return;
    EjecutarAccion();
}

// Runs at most one action per call, in the order of this chain; other pending flags wait for later
// frames. Each flag is cleared before its action, so the action may set flags for the next frame,
// as Abandonar does.
void MenuAjustes_Y_Pausa::EjecutarAccion() {
    if (boton_menu_ajustes_pulsado) {
        boton_menu_ajustes_pulsado = false;
        Abrir();
    } else if (boton_continuar_pulsado) {
        boton_continuar_pulsado = false;
        Continuar();
    } else if (boton_result_vuelta_rapida_pulsado) {
        boton_result_vuelta_rapida_pulsado = false;
        FinalizarEntrenamiento();
    } else if (boton_abandonar_pulsado) {
        boton_abandonar_pulsado = false;
        Abandonar();
    } else if (boton_ayuda_direccion_pulsado) {
        boton_ayuda_direccion_pulsado = false;
        ayuda_direccion_activada = !ayuda_direccion_activada;
        Mostrar(gui_seleccion_ayuda_direccion, ayuda_direccion_activada);
    } else if (boton_restaurar_pulsado) {
        boton_restaurar_pulsado = false;
        Mostrar(gui_seleccion_ayuda_direccion, true);
        if (script_parametros_coche) {
            script_parametros_coche->RestaurarParametrosIniciales();
            // The copies must be read again after the reset, or Continuar would write the old
            // slider values over the restored ones.
            ajuste_sensibilidad_controles = script_parametros_coche->GetSensibilidadControles();
            ajuste_input_frenos = script_parametros_coche->GetInputFrenos();
            ayuda_direccion_activada = script_parametros_coche->GetAyudaDireccion();
        }
    } else if (boton_sonido_motor_pulsado) {
        boton_sonido_motor_pulsado = false;
        if (!script_gestion_sonidos) return;
        // This is the state to switch to, the opposite of the current one. The mark is visible
        // while the effects are on, the same sense as in Abrir.
        const bool on = !script_gestion_sonidos->GetEfectosActivados();
        if (on) script_gestion_sonidos->ActivarSonidosFX();
        else script_gestion_sonidos->DesactivarSonidosFX();
        Mostrar(marcar_silenciar_sonido_motor, on);
    } else if (boton_sonido_musica_pulsado) {
        boton_sonido_musica_pulsado = false;
        if (!script_gestion_sonidos) return;
        const bool on = !script_gestion_sonidos->GetMusicaActivada();
        if (on) script_gestion_sonidos->ActivarMusica();
        else script_gestion_sonidos->DesactivarMusica();
        Mostrar(marcar_silenciar_sonido_musica, on);
    } else {
        for (int b = 0; b < 4; ++b) {
            if (!array_botones_seleccion_control_pulsado[b]) continue;
            if (script_controles) script_controles->ActualizarControles(b);
            // The lowest flagged scheme wins and the rest are dropped: with 1 and 3 both flagged,
            // 1 is applied and 3 is forgotten.
            array_botones_seleccion_control_pulsado.fill(false);
            MarcarEsquema(b);
            break;
        }
    }
}

void MenuAjustes_Y_Pausa::MarcarEsquema(int b) {
    for (int k = 0; k < 4; ++k) Mostrar(array_marcas_seleccion_seleccion_controles[k], false);
    // An index outside 0 to 3 leaves every mark hidden.
    if (b >= 0 && b < 4) Mostrar(array_marcas_seleccion_seleccion_controles[b], true);
}

void MenuAjustes_Y_Pausa::Abrir() {
    mostrar_menu_ajustes = true;
    // The pause is requested in this component's name, and Continuar releases it with the same
    // owner.
    eng::Pause::request(*this);
    Mostrar(boton_menu_ajustes, false);
    Mostrar(boton_cambio_camara, false);
    Mostrar(boton_continuar, true);
    Mostrar(guitext_boton_continuar, true);
    Mostrar(boton_ayuda_direccion, true);
    Mostrar(boton_restaurar, true);
    Mostrar(textos, true);
    Mostrar(boton_sonido_motor, true);
    Mostrar(boton_sonido_musica, true);
    for (eng::ScreenTexture* b : array_botones_seleccion_control) Mostrar(b, true);
    Mostrar(iconos_botones_seleccion_control, true);
    // The marks are set from the stored state at each opening, because OcultarMenu hid them all.
    MarcarEsquema(VariablesGlobales::GetControlSeleccionadoGuardado());
    Mostrar(marcar_silenciar_sonido_musica, script_gestion_sonidos && script_gestion_sonidos->GetMusicaActivada());
    Mostrar(marcar_silenciar_sonido_motor, script_gestion_sonidos && script_gestion_sonidos->GetEfectosActivados());
    const bool entrenamiento = EntrenamientoConVuelta();
    Mostrar(boton_result_vuelta_rapida, entrenamiento);
    Mostrar(guitext_boton_result_vuelta_rapida, entrenamiento);
    // Once the race or the qualifying run is over there is nothing left to retire from.
    const bool abandonar = !entrenamiento && !CarreraTerminada();
    Mostrar(boton_abandonar, abandonar);
    Mostrar(guitext_boton_abandonar, abandonar);
    Mostrar(minimap, false);
    Mostrar(controles, false);
    // Stops the control component along with its on-screen buttons; Continuar has to enable both
    // again.
    if (script_controles) script_controles->setEnabled(false);
    Mostrar(fondo_oscuro, true);
    Mostrar(grupo_hud, false);
    Mostrar(gui_seleccion_ayuda_direccion, ayuda_direccion_activada);
}

// The menu's own elements; the scene shows them closed only from the first frame.
void MenuAjustes_Y_Pausa::OcultarMenu() {
    // Touches only the menu's own elements, not the pause or the HUD, so it serves both the first
    // hiding at start and Continuar.
    for (eng::ScreenTexture* t : {boton_abandonar, boton_result_vuelta_rapida, boton_continuar, boton_ayuda_direccion,
                                  boton_restaurar, gui_seleccion_ayuda_direccion, boton_sonido_motor,
                                  boton_sonido_musica, marcar_silenciar_sonido_musica, marcar_silenciar_sonido_motor})
        Mostrar(t, false);
    for (eng::ScreenText* t : {guitext_boton_abandonar, guitext_boton_result_vuelta_rapida, guitext_boton_continuar})
        Mostrar(t, false);
    Mostrar(textos, false);
    for (eng::ScreenTexture* b : array_botones_seleccion_control) Mostrar(b, false);
    Mostrar(iconos_botones_seleccion_control, false);
    for (eng::ScreenTexture* m : array_marcas_seleccion_seleccion_controles) Mostrar(m, false);
    Mostrar(fondo_oscuro, false);
}

void MenuAjustes_Y_Pausa::Continuar() {
    mostrar_menu_ajustes = false;
    OcultarMenu();
    Mostrar(boton_menu_ajustes, true);
    Mostrar(boton_cambio_camara, true);
    Mostrar(minimap, true);
    Mostrar(controles, true);
    if (script_controles) script_controles->setEnabled(true);
    Mostrar(grupo_hud, true);
    eng::Pause::release(*this);
    if (script_parametros_coche) {
        // The slider values and the steering aid reach the car only here, so changes have no
        // effect on it while the menu is open.
        script_parametros_coche->SetSensibilidadControles(ajuste_sensibilidad_controles);
        script_parametros_coche->SetInputFrenos(ajuste_input_frenos);
        script_parametros_coche->SetAyudaDireccion(ayuda_direccion_activada);
    }
}

void MenuAjustes_Y_Pausa::FinalizarEntrenamiento() {
    mostrar_menu_ajustes = false;
    // Set before the load is requested, so the value is in place when the menu scene starts.
    VariablesGlobales::reproducir_musica_menus = true;
    CargarEscena("MENU_PRINCIPAL");
}

void MenuAjustes_Y_Pausa::Abandonar() {
    // After the finish (during the wait before the summary) a retirement would
    // turn a classified result into a retired one.
    if (CarreraTerminada()) return;
    const std::string& modo = VariablesGlobales::modo_juego;
    if (modo == VariablesGlobales::modo_campeonato_mundial || modo == VariablesGlobales::modo_clasificacion) {
        // These modes do not load a scene here. The simulated press makes the next EjecutarAccion
        // run Continuar, which closes the menu and releases the pause with abandonar_carrera
        // already set. The other modes go straight to the main menu.
        VariablesGlobales::abandonar_carrera = true;
        boton_continuar_pulsado = true;
    } else {
        CargarEscena("MENU_PRINCIPAL");
    }
}

void MenuAjustes_Y_Pausa::onGUI() {
    // The sliders are drawn in immediate mode, so returning here is all it takes to hide them;
    // OcultarMenu does not deal with them.
    if (!mostrar_menu_ajustes) return;
    eng::Gui::setSkin(&mi_skin);
    eng::GuiLayout::beginArea(eng::Rect{pos_x_area, pos_y_area, ancho_area, alto_area});
    eng::GuiLayout::label(kEtiquetaSensibilidad);
    // Without the car's parameters the slider still works, over a range of 0 to 1.
    const float min_s = script_parametros_coche ? script_parametros_coche->GetMinSensibilidadControles() : 0.0f;
    const float max_s = script_parametros_coche ? script_parametros_coche->GetMaxSensibilidadControles() : 1.0f;
    // The slider returns the new value, which must be stored for the next call to show it moved.
    ajuste_sensibilidad_controles = eng::GuiLayout::horizontalSlider(ajuste_sensibilidad_controles, min_s, max_s);
    eng::GuiLayout::space(eng::Screen::height() * 0.01f);
    eng::GuiLayout::label(kEtiquetaFrenos);
    const float min_f = script_parametros_coche ? script_parametros_coche->GetMinInputFrenos() : 0.0f;
    const float max_f = script_parametros_coche ? script_parametros_coche->GetMaxInputFrenos() : 1.0f;
    ajuste_input_frenos = eng::GuiLayout::horizontalSlider(ajuste_input_frenos, min_f, max_f);
    eng::GuiLayout::endArea();
}
