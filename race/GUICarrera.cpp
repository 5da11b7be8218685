#include "race/GUICarrera.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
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

}  // namespace

// ---------------------------------------------------------------- set-up ----

void GUICarrera::onCreate() {
    objeto_gamelogic = scene().find("GameLogic");
    for (auto& hueco : cola_mensajes) hueco.reset();
    mensajes_en_cola = false;
    DesordenarArrayNombresPilotosIA();
}

void GUICarrera::onStart() {
    Texto(hud_vuelta_rapida, "Best lap: 00:00:00");
    ActivarMensaje(false);
    for (eng::ScreenText* t : {texto_mensaje, texto_linea_final_carrera, texto_tiempo_final_carrera,
                               texto_mensaje_sombra, texto_linea_final_carrera_sombra,
                               texto_tiempo_final_carrera_sombra})
        Activar(t, false);

    if (objeto_gamelogic) {
        script_cronometro = objeto_gamelogic->getComponent<Cronometro>();
        script_gamelogic = objeto_gamelogic->getComponent<GameLogic>();
        script_gestionador_clasificacion = objeto_gamelogic->getComponent<GestionadorClasificacion>();
    }

    const std::string& modo = VariablesGlobales::modo_juego;
    const bool campeonato = modo == VariablesGlobales::modo_campeonato_mundial;
    const bool vuelta_rapida = modo == VariablesGlobales::modo_vuelta_rapida;
    const bool clasificacion = modo == VariablesGlobales::modo_clasificacion;
    if (clasificacion && script_gestionador_clasificacion) {
        array_tiempos_clasificacion_ia = script_gestionador_clasificacion->GetArrayTiemposIA();
        EstablecerListadoTiemposClasificacion(VariablesGlobales::tiempo_vuelta_rapida);
    }
    Activar(hud_posicion_y_vueltas, campeonato);
    Activar(hud_crono, vuelta_rapida || clasificacion);
    Activar(hud_vuelta_rapida, vuelta_rapida || clasificacion);
    if (hud_listado_tiempos_clasificacion) hud_listado_tiempos_clasificacion->setActive(clasificacion);
}

// ------------------------------------------------------ calls of the cars ----

void GUICarrera::ActualizarConfiguracionSeleccionada(TipoMapaMotor m_m, TipoReglajesTransmision r_t) {
    const std::string* mapa = TextoJuego::GetInfoMapaMotor(static_cast<int>(m_m));
    const std::string* reglajes = TextoJuego::GetInfoReglajesTransmision(static_cast<int>(r_t));
    Texto(texto_configuracion_seleccionada,
          TextoJuego::titulo_mapa_motor + "<color=#ffff00>" + (mapa ? *mapa : Vacio()) + "</color>" + "\n\n" +
              TextoJuego::titulo_reglajes + "<color=#ffff00>" + (reglajes ? *reglajes : Vacio()) + "</color>");
}

void GUICarrera::ActualizarHUDTipoNeumaticoMontado(int t_n) {
    const std::string* nombre = TextoJuego::GetInfoNeumaticos(t_n);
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
    AlphaMensaje(0);
    Texto(guitext_nombre_piloto, nom_p);
    Texto(guitext_numero_paradas, "Stops " + std::to_string(num_p));
    Imagen(guitexture_icono_piloto, icon_p);
    Imagen(guitexture_icono_neumatico, icon_n);
}

void GUICarrera::AlphaMensaje(float a) {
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
    for (std::size_t k = 0; k + 1 < cola_mensajes.size(); ++k) cola_mensajes[k] = std::move(cola_mensajes[k + 1]);
    cola_mensajes.back().reset();
    mensajes_en_cola = cola_mensajes.front().has_value();
}

eng::Sequence GUICarrera::DisminuirAlpha(float t) {
    co_await eng::wait(t);
    disminuir_alpha = true;
}

void GUICarrera::onFixedUpdate() {
    if (!guitext_nombre_piloto || !guitext_nombre_piloto->object().activeInHierarchy()) {
        mostrando_mensaje = false;
    } else if (aumentar_alpha) {
        const float a = guitext_nombre_piloto->color.a;
        if (a >= 1) {
            aumentar_alpha = false;
            startSequence(DisminuirAlpha(duracion_mensaje));
        } else {
            AlphaMensaje(a + MensajesCarrera::kSubidaAlpha);
        }
    } else if (disminuir_alpha) {
        const float a = guitext_nombre_piloto->color.a - MensajesCarrera::kBajadaAlpha;
        AlphaMensaje(a);
        if (a <= 0) {
            disminuir_alpha = false;
            ActivarMensaje(false);
        }
    }
    if (mensajes_en_cola && !mostrando_mensaje) {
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
    if (clima == Clima::lluvioso) {
        if (lloviendo) return Prevision{2, 1, duracion};
        if (!lluvia_finalizada) return Prevision{1, 2, tiempo_inicio};
        return Prevision{1, 1, duracion_no_lluvia};
    }
    if (clima == Clima::soleado) return noche ? Prevision{3, 3, duracion_no_lluvia} : Prevision{0, 0, duracion_no_lluvia};
    return std::nullopt;
}

std::string GUICarrera::TextoPrevision(float segundos) {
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

void GUICarrera::MostrarMensajeCentral(const std::string& texto, float t) {
    Activar(texto_mensaje, true);
    Activar(texto_mensaje_sombra, true);
    Texto(texto_mensaje, texto);
    Texto(texto_mensaje_sombra, texto);
    startSequence(DesactivarMensajeCentral(t));
}

eng::Sequence GUICarrera::DesactivarMensajeCentral(float t) {
    co_await eng::wait(t);
    Activar(texto_mensaje, false);
    Activar(texto_mensaje_sombra, false);
}

const char* GUICarrera::SufijoPuesto(int pos) {
    if (pos == 0) return "st";
    if (pos == 1) return "nd";
    return "th";
}

void GUICarrera::ActivarHUDFinalCarrera(int pos) {
    Texto(texto_mensaje, "Finish  " + std::to_string(pos + 1) + " " + SufijoPuesto(pos));
    Texto(texto_linea_final_carrera, "__________");
    Texto(texto_tiempo_final_carrera,
          "Time: " + (script_cronometro ? script_cronometro->TiempoCronoTextoExacto() : std::string("00:00:00")));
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
    Texto(texto_mensaje, std::to_string(pos + 1) + " " + SufijoPuesto(pos) + "\nFinish Classification");
    if (texto_mensaje_sombra && texto_mensaje) texto_mensaje_sombra->text = texto_mensaje->text;
    if (texto_linea_final_carrera_sombra && texto_linea_final_carrera)
        texto_linea_final_carrera_sombra->text = texto_linea_final_carrera->text;
    if (texto_tiempo_final_carrera_sombra && texto_tiempo_final_carrera)
        texto_tiempo_final_carrera_sombra->text = texto_tiempo_final_carrera->text;
    Activar(texto_mensaje, true);
    Activar(texto_mensaje_sombra, true);
}

// -------------------------------------------------------- qualifying list ----

void GUICarrera::DesordenarArrayNombresPilotosIA() {
    auto& nombres = array_nombres_pilotos_desordenados;
    for (int i = 0; i < 11; ++i)
        nombres[i] = "  " + NombresPilotos::LeerNombrePilotoIA(i + 1);
    for (int j = 10; j >= 0; --j) std::swap(nombres[j], nombres[eng::Random::range(0, 11)]);
}

void GUICarrera::EstablecerListadoTiemposClasificacion(float tiempo_player) {
    const int hueco = script_gestionador_clasificacion
                          ? script_gestionador_clasificacion->GetPosicionPlayerClasificacion(tiempo_player)
                          : 11;
    const std::string nombre_player = NombresPilotos::LeerNombrePiloto(ClavesGuardado::nombre_piloto_vacio);
    const bool sin_vuelta = !script_gamelogic || script_gamelogic->GetLap() == 1;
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
            Texto(fila, numero + "       <color=#aaaaaa>" +
                            Cronometro::FormatearTiempo(array_tiempos_clasificacion_ia[k]) + "</color>" + "  " +
                            array_nombres_pilotos_desordenados[k]);
            Imagen(fondo, textura_listado_ia);
            ++k;
        }
    }
}
