/*
 * Turns the state of the player's car and of the race into screen text, pictures and bar widths.
 * References are taken at set-up; after that onUpdate polls the car and the race, fast values each
 * frame and the rest in a timed block, while messages, weather and results are pushed in through
 * public calls. Pit-stop notices form a small state machine: a call starts or queues one, and
 * onFixedUpdate moves its fade and feeds the next from the queue. The game mode decides which
 * elements are shown and what the clock text says.
 */
#include "race/GUICarrera.h"

#include <algorithm>
#include <cmath>

#include "car/Carroceria.h"
#include "car/ControlCochePlayer.h"
#include "car/DepositoGasolina.h"
#include "car/Neumaticos.h"
#include "car/RPM.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/TextLayout.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "race/Cronometro.h"
#include "race/GameLogic.h"
#include "race/GestionadorClasificacion.h"
#include "state/ClavesGuardado.h"
#include "state/NombresPilotos.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace {

// Switches the whole object that carries the element, not just the component; a null element is
// skipped.
void Activar(eng::Component* c, bool on) {
    if (c) c->object().setActive(on);
}

void Texto(eng::ScreenText* t, const std::string& s) {
    if (t) t->text = s;
}

void Imagen(eng::ScreenTexture* t, const eng::TexturePtr& imagen) {
    if (t) t->texture = imagen;
}

std::string Vacio() { return {}; }

// A whole number of a float read-out, with no leading zeros.
std::string Entero(float v) { return std::to_string(static_cast<long long>(std::floor(v))); }

}  // namespace

// ---------------------------------------------------------------- set-up ----

void GUICarrera::onCreate() {
    objeto_gamelogic = scene().find("GameLogic");
    for (auto& hueco : cola_mensajes) hueco.reset();
    mensajes_en_cola = false;
    DesordenarArrayNombresPilotosIA();
}

void GUICarrera::onStart() {
    // The bar's width as placed is read here, before the slow block starts overwriting it. A bar
    // 200 pixels wide gives 2 pixels per percent, so 50 percent of fuel is drawn 100 wide.
    if (barra_estado_deposito_gasolina)
        factor_disminucion_barra_deposito_gasolina = barra_estado_deposito_gasolina->pixelInset.w / 100.0f;
    Texto(hud_vuelta_rapida, "Best lap: 00:00:00");
    player = scene().findWithTag("Player");
    ActivarMensaje(false);
    for (eng::ScreenText* t : {texto_mensaje, texto_linea_final_carrera, texto_tiempo_final_carrera,
                               texto_mensaje_sombra, texto_linea_final_carrera_sombra,
                               texto_tiempo_final_carrera_sombra})
        Activar(t, false);
    // A driver's name is shown as written, whatever characters it holds.
    if (guitext_nombre_piloto) guitext_nombre_piloto->richText = false;

    if (objeto_gamelogic) {
        script_cronometro = objeto_gamelogic->getComponent<Cronometro>();
        script_gamelogic = objeto_gamelogic->getComponent<GameLogic>();
        script_gestionador_clasificacion = objeto_gamelogic->getComponent<GestionadorClasificacion>();
    }
    TomarReferenciasPlayer();

    const std::string& modo = VariablesGlobales::modo_juego;
    const bool campeonato = modo == VariablesGlobales::modo_campeonato_mundial;
    const bool vuelta_rapida = modo == VariablesGlobales::modo_vuelta_rapida;
    const bool clasificacion = modo == VariablesGlobales::modo_clasificacion;
    // The opponents' times have to be fetched before the list is filled, since the fill reads them
    // from array_tiempos_clasificacion_ia and would otherwise print zeros.
    if (clasificacion && script_gestionador_clasificacion) {
        array_tiempos_clasificacion_ia = script_gestionador_clasificacion->GetArrayTiemposIA();
        EstablecerListadoTiemposClasificacion(VariablesGlobales::tiempo_vuelta_rapida);
    }
    // Championship shows lap and position, the other two modes show the clock and the best lap,
    // and only qualifying adds the list.
    Activar(hud_posicion_y_vueltas, campeonato);
    Activar(hud_crono, vuelta_rapida || clasificacion);
    Activar(hud_vuelta_rapida, vuelta_rapida || clasificacion);
    if (hud_listado_tiempos_clasificacion) hud_listado_tiempos_clasificacion->setActive(clasificacion);
}

void GUICarrera::TomarReferenciasPlayer() {
    if (!player) {
        eng::log::warning("GUICarrera: no car tagged \"Player\"; the read-outs stay as they are", &object());
        return;
    }
    script_rpm = player->getComponent<RPM>();
    script_control_coche_player = player->getComponent<ControlCochePlayer>();
    script_neumaticos = player->getComponent<Neumaticos>();
    script_deposito_gasolina = player->getComponent<DepositoGasolina>();
    script_carroceria_player = player->getComponent<Carroceria>();
}

// ------------------------------------------------------------- read-outs ----

void GUICarrera::onUpdate() {
    LecturasPorFotograma();
    // Game time: the slow block stands still while the race is paused.
    tiempo_ejecucion_bloque_codigo += eng::Time::deltaTime();
    // The test is strict and the counter restarts from zero, so any excess over 0.5 s is dropped:
    // with frames of 0.2 s counted from zero, the block runs on the third, at 0.6.
    if (tiempo_ejecucion_bloque_codigo <= LecturasCarrera::kPeriodoBloque) return;
    BloqueMedioSegundo();
    tiempo_ejecucion_bloque_codigo = 0;
}

void GUICarrera::LecturasPorFotograma() {
    // The rev bar goes first because it needs script_rpm alone and must still move without a
    // ControlCochePlayer.
    BarraRPM();
    if (!script_control_coche_player) return;
    Texto(hud_velocimetro, Entero(script_control_coche_player->GetVelocidadRigidbody() * 3.6f) + " Km/h");
    marcha = script_control_coche_player->GetMarchaActual() + 1;
    // The text is rebuilt only when the gear changes. marcha_actual starts at 0, so gear index 0,
    // shown as 1, is still written on the first frame.
    if (marcha != marcha_actual) {
        marcha_actual = marcha;
        Texto(hud_marcha, std::to_string(marcha));
    }
}

void GUICarrera::BarraRPM() {
    if (!hud_barra_rpm || !hud_fondo_barra_rpm || !script_rpm) return;
    // The clamp keeps the bar within its background: 4000 revs fill half of it, 9000 fill it
    // exactly and a negative reading leaves it empty.
    const float fraccion = std::clamp(script_rpm->GetRpm() / LecturasCarrera::kRpmFondoEscala, 0.0f, 1.0f);
    hud_barra_rpm->pixelInset.w = hud_fondo_barra_rpm->pixelInset.w * fraccion;
}

void GUICarrera::BloqueMedioSegundo() {
    if (script_rpm) Texto(hud_indicador_numerico_rpm, Entero(2 * script_rpm->GetRpm()) + " rpm");
    CronoPorModo();
    EstablecerHUDEstadoNeumaticos();
    if (barra_estado_deposito_gasolina && script_deposito_gasolina)
        barra_estado_deposito_gasolina->pixelInset.w =
            factor_disminucion_barra_deposito_gasolina *
            std::clamp(script_deposito_gasolina->GetEstadoDepositoGasolina(), 0.0f, 100.0f);
    ActualizarDamageCarroceria();
}

void GUICarrera::CronoPorModo() {
    const std::string& modo = VariablesGlobales::modo_juego;
    if (modo == VariablesGlobales::modo_campeonato_mundial) {
        if (!script_gamelogic) return;
        const int posicion = script_gamelogic->GetPosicionCarreraPlayer();
        const int vuelta = script_gamelogic->GetLap();
        // Compared with the last pair written, so the text is rebuilt only when lap or position
        // changes.
        if (posicion == posicion_actual && vuelta == vuelta_actual) return;
        posicion_actual = posicion;
        vuelta_actual = vuelta;
        Texto(hud_posicion_y_vueltas,
              TextoVueltaYPosicion(vuelta, VariablesGlobales::numero_vueltas_seleccionadas, posicion));
    } else if (modo == VariablesGlobales::modo_vuelta_rapida) {
        if (script_cronometro) Texto(hud_crono, "Time lap: " + script_cronometro->TiempoCronoTexto());
    } else if (modo == VariablesGlobales::modo_clasificacion) {
        if (script_cronometro && script_gamelogic)
            Texto(hud_crono, TextoCronoClasificacion(script_gamelogic->GetLap(), script_cronometro->TiempoCronoTexto()));
    }
}

void GUICarrera::EstablecerHUDEstadoNeumaticos() {
    if (!hud_desgaste_neumaticos || !script_neumaticos) return;
    // ImagenDesgaste returns 0 to 100 for any float, exactly the range of this 101-entry array; a
    // change to one needs a change to the other.
    Imagen(hud_desgaste_neumaticos,
           array_texturas_desgaste_neumaticos[ImagenDesgaste(script_neumaticos->GetEstadoNeumaticos())]);
}

void GUICarrera::ActualizarDamageCarroceria() {
    if (!script_carroceria_player) return;
    if (const char* t = TextoCarroceria(script_carroceria_player->GetEstadoCarroceria()))
        Texto(texto_porcentaje_damage_carroceria, t);
}

int GUICarrera::ImagenDesgaste(float estado) {
    // NaN is unequal to itself. It has to be caught here, since clamp would let it through and
    // converting it to int is undefined.
    if (!(estado == estado)) return 0;  // not a number: the fresh picture
    // Rounding down before the subtraction makes partial wear count: 100 gives picture 0, 99.5
    // gives 101 - 1 - 99 = 1, and 0 gives 100.
    return LecturasCarrera::kImagenesDesgaste - 1 - static_cast<int>(std::floor(std::clamp(estado, 0.0f, 100.0f)));
}

std::string GUICarrera::TextoVueltaYPosicion(int vuelta, int vueltas, int posicion) {
    return "Lap " + std::to_string(vuelta) + "|" + std::to_string(vueltas) + " Pos " + std::to_string(posicion);
}

std::string GUICarrera::TextoCronoClasificacion(int vuelta, const std::string& crono) {
    return "Lap " + std::to_string(vuelta) + "| 4\nTime lap: " + crono;
}

const char* GUICarrera::TextoCarroceria(int estado) {
    switch (estado) {
        case 0: return "100%";
        case 1: return "60%";
        case 2: return "30%";
        default: return nullptr;
    }
}

// ------------------------------------------------------ calls of the cars ----

void GUICarrera::ActualizarConfiguracionSeleccionada(TipoMapaMotor m_m, TipoReglajesTransmision r_t) {
    // Either lookup can come back null; the heading is then followed by an empty coloured span
    // instead of a null being dereferenced.
    const std::string* mapa = TextoJuego::GetInfoMapaMotor(static_cast<int>(m_m));
    const std::string* reglajes = TextoJuego::GetInfoReglajesTransmision(static_cast<int>(r_t));
    Texto(texto_configuracion_seleccionada,
          TextoJuego::titulo_mapa_motor + "<color=#ffff00>" + (mapa ? *mapa : Vacio()) + "</color>" + "\n\n" +
              TextoJuego::titulo_reglajes + "<color=#ffff00>" + (reglajes ? *reglajes : Vacio()) + "</color>");
}

void GUICarrera::ActualizarHUDTipoNeumaticoMontado(int t_n) {
    const std::string* nombre = TextoJuego::GetInfoNeumaticos(t_n);
    // A compound with no name or no picture slot (outside 0-5) changes neither element, so the
    // picture and the name on screen keep matching.
    if (!nombre || t_n < 0 || t_n >= static_cast<int>(array_texturas_tipo_neumatico_montado.size())) return;
    Imagen(hud_tipo_neumatico, array_texturas_tipo_neumatico_montado[t_n]);
    Texto(texto_neumatico_montado, *nombre);
}

void GUICarrera::ActivarHUDLowGrip(bool b) {
    low_grip = b;
    if (hud_low_grip) hud_low_grip->setEnabled(b);
}

// ------------------------------------------------------- pit-stop notices ----

void GUICarrera::MostrarNuevoMensaje(const std::string& nom_p, int num_p, eng::TexturePtr icon_p,
                                     eng::TexturePtr icon_n, float duracion) {
    // One notice is on screen at a time. mostrando_mensaje stays true through fade-in, hold and
    // fade-out, so a call during any of them goes to the queue.
    if (mostrando_mensaje) {
        ColocarMensajeCola(MensajePitStopIA(nom_p, num_p, std::move(icon_p), std::move(icon_n), duracion));
        return;
    }
    mostrando_mensaje = true;
    duracion_mensaje = duracion;
    PrepararMensaje(nom_p, num_p, std::move(icon_p), std::move(icon_n));
    aumentar_alpha = true;
    ActivarMensaje(true);
}

void GUICarrera::PrepararMensaje(const std::string& nom_p, int num_p, eng::TexturePtr icon_p,
                                 eng::TexturePtr icon_n) {
    // Alpha goes to zero before the caller activates the elements; otherwise the notice could
    // flash up at an older alpha instead of fading in.
    AlphaMensaje(0);
    Texto(guitext_nombre_piloto, nom_p);
    Texto(guitext_numero_paradas, "Stops " + std::to_string(num_p));
    Imagen(guitexture_icono_piloto, icon_p);
    Imagen(guitexture_icono_neumatico, icon_n);
}

void GUICarrera::AlphaMensaje(float a) {
    // All parts share one alpha. onFixedUpdate reads it back from the driver's name alone, so no
    // part may be faded on its own.
    for (eng::ScreenText* t : {guitext_nombre_piloto, guitext_numero_paradas})
        if (t) t->color.a = a;
    for (eng::ScreenTexture* t : {guitexture_icono_piloto, guitexture_icono_neumatico, guitexture_fondo_mensaje})
        if (t) t->color.a = a;
}

void GUICarrera::ActivarMensaje(bool on) {
    Activar(guitext_nombre_piloto, on);
    Activar(guitext_numero_paradas, on);
    Activar(guitexture_icono_piloto, on);
    Activar(guitexture_icono_neumatico, on);
    Activar(guitexture_fondo_mensaje, on);
}

void GUICarrera::ColocarMensajeCola(MensajePitStopIA msj) {
    // EliminarMensajeCola closes the gap at the front, so the first empty slot is the tail and
    // notices are shown in order of arrival.
    for (auto& hueco : cola_mensajes) {
        if (!hueco) {
            hueco.emplace(std::move(msj));
            mensajes_en_cola = true;
            return;
        }
    }
    // A full queue drops the notice.
}

void GUICarrera::EliminarMensajeCola() {
    // Each slot takes over the next one's content, empty ones included: A, B, C becomes B, C and
    // an empty third slot. Nothing moves into the last slot, so it is reset by hand; after a full
    // queue it would otherwise keep a moved-from notice.
    for (std::size_t k = 0; k + 1 < cola_mensajes.size(); ++k) cola_mensajes[k] = std::move(cola_mensajes[k + 1]);
    cola_mensajes.back().reset();
    mensajes_en_cola = cola_mensajes.front().has_value();
}

eng::Sequence GUICarrera::DisminuirAlpha(float t) {
    co_await eng::wait(t);
    disminuir_alpha = true;
}

// Runs the notice through its phases: alpha rises by 0.02 a step, about 50 steps to reach 1; a
// sequence then holds it for duracion_mensaje; alpha falls by 0.01 a step, about 100 steps. During
// the hold both fade flags are false and no branch acts.
void GUICarrera::onFixedUpdate() {
    // The notice's own object: a display hidden under a panel keeps its notice going.
    if (!guitext_nombre_piloto || !guitext_nombre_piloto->object().activeSelf()) {
        // Reached one step after the fade-out hid the notice. The queue check below runs in the
        // same step, so a new call cannot slip in ahead of the notices waiting.
        mostrando_mensaje = false;
    } else if (aumentar_alpha) {
        const float a = guitext_nombre_piloto->color.a;
        if (a >= 1) {
            // Cleared as the hold starts, so that the sequence begins once per notice and not
            // again on each later step.
            aumentar_alpha = false;
            startSequence(DisminuirAlpha(duracion_mensaje));
        } else {
            AlphaMensaje(a + MensajesCarrera::kSubidaAlpha);
        }
    } else if (disminuir_alpha) {
        const float a = guitext_nombre_piloto->color.a - MensajesCarrera::kBajadaAlpha;
        AlphaMensaje(a);
        // Repeated float steps of 0.01 need not land exactly on zero, hence the test for zero or
        // less.
        if (a <= 0) {
            disminuir_alpha = false;
            ActivarMensaje(false);
        }
    }
    if (mensajes_en_cola && !mostrando_mensaje) {
        // mensajes_en_cola is true only while the front slot is filled, which permits the
        // unchecked dereference. mostrando_mensaje is false here, so the call below displays the
        // notice rather than queueing it again; the emptied slot is removed last.
        MensajePitStopIA siguiente = std::move(*cola_mensajes.front());
        MostrarNuevoMensaje(siguiente.nombre_piloto, siguiente.numero_paradas, siguiente.icono_piloto,
                            siguiente.icono_neumatico_montado, siguiente.duracion);
        EliminarMensajeCola();
    }
}

// --------------------------------------------- calls of the race control ----

void GUICarrera::ActualizarHUDMejorTiempoVuelta(const std::string& tiempo_vuelta) {
    Texto(hud_vuelta_rapida, "Best lap: " + tiempo_vuelta);
}

std::optional<GUICarrera::Prevision> GUICarrera::CalcularPrevision(Clima clima, bool noche, bool lloviendo,
                                                                   bool lluvia_finalizada, float tiempo_inicio,
                                                                   float duracion, float duracion_no_lluvia) {
    // In a wet race, rain under way counts down to its end (picture 2, then 1) and rain still to
    // come counts down to its start (1, then 2). Once it is over, picture 1 stands for both.
    // lloviendo is tested first, so it wins over lluvia_finalizada.
    if (clima == Clima::lluvioso) {
        if (lloviendo) return Prevision{2, 1, duracion};
        if (!lluvia_finalizada) return Prevision{1, 2, tiempo_inicio};
        return Prevision{1, 1, duracion_no_lluvia};
    }
    if (clima == Clima::soleado) return noche ? Prevision{3, 3, duracion_no_lluvia} : Prevision{0, 0, duracion_no_lluvia};
    return std::nullopt;
}

std::string GUICarrera::TextoPrevision(float segundos) {
    // Five displayed minutes pass per 60 s, rounded down: 90 s gives 1.5 * 5 = 7.5, shown as 7
    // min.
    const long long minutos = static_cast<long long>(std::floor(segundos / 60.0f * 5.0f));
    return TextoJuego::info_condiciones_climaticas_futuras + " " + std::to_string(minutos) + " min";
}

void GUICarrera::ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool noche, bool lloviendo,
                                                     bool lluvia_finalizada, float tiempo_inicio, float duracion,
                                                     float duracion_no_lluvia) {
    auto p = CalcularPrevision(clima, noche, lloviendo, lluvia_finalizada, tiempo_inicio, duracion,
                               duracion_no_lluvia);
    if (!p) return;
    Imagen(hud_tiempo_actual, array_texturas_tiempo_meteorologico[p->actual]);
    Imagen(hud_tiempo_previsto, array_texturas_tiempo_meteorologico[p->prevista]);
    Texto(texto_tiempo_previsto, TextoPrevision(p->segundos));
}

void GUICarrera::ActualizarHUDEstadoPista(bool pista_seca) { Activar(hud_estado_pista, !pista_seca); }

eng::Sequence GUICarrera::DesactivarHUDEstadoPista(float t) {
    co_await eng::wait(t);
    Activar(hud_estado_pista, false);
}

void GUICarrera::MostrarMensajeCentral(const std::string& texto, float t) {
    Activar(texto_mensaje, true);
    Activar(texto_mensaje_sombra, true);
    Texto(texto_mensaje, texto);
    Texto(texto_mensaje_sombra, texto);
    // The number is raised before the hide begins, so the hide carries this message's own. If
    // message 1 is shown for 3 s and message 2 follows after 2 s, the first hide wakes, finds 2
    // instead of 1 and leaves the line alone.
    startSequence(DesactivarMensajeCentral(t, ++mensaje_central_actual));
}

eng::Sequence GUICarrera::DesactivarMensajeCentral(float t, unsigned mensaje) {
    co_await eng::wait(t);
    if (mensaje != mensaje_central_actual) co_return;  // a later message took the line
    Activar(texto_mensaje, false);
    Activar(texto_mensaje_sombra, false);
}

const char* GUICarrera::SufijoPuesto(int pos) {
    // Both callers clamp pos to 0-11, so places run from 1 to 12 and "th" is right for all from
    // the fourth on.
    switch (pos) {
        case 0: return "st";
        case 1: return "nd";
        case 2: return "rd";
        default: return "th";
    }
}

void GUICarrera::ActivarHUDFinalCarrera(int pos) {
    // Cut to the twelve places of the list: 0 gives "Finish  1 st", and 15 becomes 11 and gives
    // "Finish  12 th".
    pos = std::clamp(pos, 0, MensajesCarrera::kFilasListado - 1);
    // The end panel's first line is a message of its own: no earlier hide takes it away.
    ++mensaje_central_actual;
    Texto(texto_mensaje, "Finish  " + std::to_string(pos + 1) + " " + SufijoPuesto(pos));
    Texto(texto_linea_final_carrera, "__________");
    Texto(texto_tiempo_final_carrera,
          "Time: " + (script_cronometro ? script_cronometro->TiempoCronoTextoExacto() : std::string("00:00:00")));
    // The shadows copy what was just written, so this has to follow the writes above.
    if (texto_mensaje_sombra && texto_mensaje) texto_mensaje_sombra->text = texto_mensaje->text;
    if (texto_linea_final_carrera_sombra && texto_linea_final_carrera)
        texto_linea_final_carrera_sombra->text = texto_linea_final_carrera->text;
    if (texto_tiempo_final_carrera_sombra && texto_tiempo_final_carrera)
        texto_tiempo_final_carrera_sombra->text = texto_tiempo_final_carrera->text;
    for (eng::ScreenText* t : {texto_mensaje, texto_linea_final_carrera, texto_tiempo_final_carrera,
                               texto_mensaje_sombra, texto_linea_final_carrera_sombra,
                               texto_tiempo_final_carrera_sombra})
        Activar(t, true);
}

void GUICarrera::ActivarHUDFinalClasificacion(int pos) {
    pos = std::clamp(pos, 0, MensajesCarrera::kFilasListado - 1);
    ++mensaje_central_actual;
    Texto(texto_mensaje, std::to_string(pos + 1) + " " + SufijoPuesto(pos) + "\nFinish Classification");
    if (texto_mensaje_sombra && texto_mensaje) texto_mensaje_sombra->text = texto_mensaje->text;
    if (texto_linea_final_carrera_sombra && texto_linea_final_carrera)
        texto_linea_final_carrera_sombra->text = texto_linea_final_carrera->text;
    if (texto_tiempo_final_carrera_sombra && texto_tiempo_final_carrera)
        texto_tiempo_final_carrera_sombra->text = texto_tiempo_final_carrera->text;
    // Only the central line and its shadow are switched on; the separator and time belong to the
    // race panel.
    Activar(texto_mensaje, true);
    Activar(texto_mensaje_sombra, true);
}

// -------------------------------------------------------- qualifying list ----

void GUICarrera::DesordenarArrayNombresPilotosIA() {
    auto& nombres = array_nombres_pilotos_desordenados;
    for (int i = 0; i < 11; ++i)
        nombres[i] = "  " + NombresPilotos::LeerNombrePilotoIA(i + 1);
    // Swapping only moves names about, so each one stays in the array exactly once.
    for (int j = 10; j >= 0; --j) std::swap(nombres[j], nombres[eng::Random::range(0, 11)]);
}

void GUICarrera::EstablecerListadoTiemposClasificacion(float tiempo_player) {
    // The player's row, counted from 0; without the classification script the player goes last, in
    // row 11.
    const int hueco = script_gestionador_clasificacion
                          ? script_gestionador_clasificacion->GetPosicionPlayerClasificacion(tiempo_player)
                          : 11;
    // The rows carry colour tags, so names are escaped; characters that look like a tag would
    // otherwise be taken as markup.
    const std::string nombre_player =
        eng::escapeMarkup(NombresPilotos::LeerNombrePiloto(ClavesGuardado::nombre_piloto_vacio));
    // On lap 1 there is no finished lap to show, so dashes replace the time; a missing GameLogic
    // is treated alike.
    const bool sin_vuelta = !script_gamelogic || script_gamelogic->GetLap() == 1;
    // i counts rows and k counts opponents, standing still on the player's row. With the player in
    // row 3, rows 0-2 take opponents 0-2 and row 4 takes opponent 3, so eleven opponents and the
    // player fill the twelve rows.
    int k = 0;
    for (int i = 0; i < MensajesCarrera::kFilasListado; ++i) {
        const std::string numero = (i < 9 ? "0" : "") + std::to_string(i + 1);
        eng::ScreenText* fila = array_guitext_listado_tiempos_clasificacion[i];
        eng::ScreenTexture* fondo = array_guitextures_listado_tiempos_clasificacion[i];
        if (i == hueco) {
            const std::string tiempo = sin_vuelta ? " --:--:-- " : Cronometro::FormatearTiempo(tiempo_player);
            Texto(fila, numero + "       <color=#eeeeee>" + tiempo + "</color>" + "  " + nombre_player);
            Imagen(fondo, textura_listado_player);
        } else if (k < 11) {
            // Times are printed in the array's own order with no sorting here, so they must arrive
            // already ranked to agree with the player's row.
            Texto(fila, numero + "       <color=#aaaaaa>" +
                            Cronometro::FormatearTiempo(array_tiempos_clasificacion_ia[k]) + "</color>" + "  " +
                            eng::escapeMarkup(array_nombres_pilotos_desordenados[k]));
            Imagen(fondo, textura_listado_ia);
            ++k;
        }
    }
}
