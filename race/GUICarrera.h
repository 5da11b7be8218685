#pragma once
// Race display on "GameLogic": the player's read-outs (speed, gear and rev bar
// every frame; revs in figures, lap and position or the lap clock, tyre wear,
// fuel and body condition every half second of game time), the calls made by
// the race controller, the weather, the cars and the pit boxes (best lap,
// weather forecast, track state, strategy summary, mounted compound, low
// grip), the opponents' pit-stop notices with their queue, the central message
// line, the end panels and the qualifying times list.
#include <array>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "state/TiposJuego.h"

namespace eng {
class ScreenText;
class ScreenTexture;
}  // namespace eng
class GameLogic;
class Cronometro;
class GestionadorClasificacion;
class RPM;
class ControlCochePlayer;
class Neumaticos;
class DepositoGasolina;
class Carroceria;

// One waiting pit-stop notice.
struct MensajePitStopIA {
    MensajePitStopIA(std::string nom_p, int num_p, eng::TexturePtr icon_p, eng::TexturePtr icon_n, float d)
        : nombre_piloto(std::move(nom_p)), numero_paradas(num_p), icono_piloto(std::move(icon_p)),
          icono_neumatico_montado(std::move(icon_n)), duracion(d) {}
    std::string nombre_piloto;
    int numero_paradas;
    eng::TexturePtr icono_piloto;
    eng::TexturePtr icono_neumatico_montado;
    float duracion;  // seconds the notice stays fully shown
};

struct LecturasCarrera {
    static constexpr float kRpmFondoEscala = 8000;     // revs at the full width of the rev bar
    static constexpr float kPeriodoBloque = 0.5f;      // s of game time between slow refreshes
    static constexpr float kBloqueInicial = 0.125f;    // so the first comes after 0.375 s
    static constexpr int kImagenesDesgaste = 101;      // 0 fresh to 100 worn
};

struct MensajesCarrera {
    static constexpr int kHuecosCola = 12;
    static constexpr float kSubidaAlpha = 0.02f;  // per physics step
    static constexpr float kBajadaAlpha = 0.01f;
    static constexpr int kFilasListado = 12;
};

class GUICarrera : public eng::Component {
public:
    // ---- elements set on the scene object (a missing one is skipped) ----
    eng::ScreenText* hud_velocimetro = nullptr;
    eng::ScreenText* hud_marcha = nullptr;
    eng::ScreenText* hud_indicador_numerico_rpm = nullptr;
    eng::ScreenTexture* hud_barra_rpm = nullptr;
    eng::ScreenTexture* hud_fondo_barra_rpm = nullptr;  // its width is the full scale
    eng::ScreenTexture* hud_desgaste_neumaticos = nullptr;
    eng::ScreenText* texto_porcentaje_damage_carroceria = nullptr;
    eng::ScreenTexture* barra_estado_deposito_gasolina = nullptr;  // its placed width is a full tank
    std::array<eng::TexturePtr, LecturasCarrera::kImagenesDesgaste> array_texturas_desgaste_neumaticos{};
    eng::ScreenText* hud_vuelta_rapida = nullptr;
    eng::ScreenText* hud_posicion_y_vueltas = nullptr;
    eng::ScreenText* hud_crono = nullptr;
    eng::ScreenTexture* hud_low_grip = nullptr;
    eng::ScreenTexture* hud_tipo_neumatico = nullptr;
    eng::ScreenText* texto_neumatico_montado = nullptr;
    eng::ScreenText* texto_configuracion_seleccionada = nullptr;
    eng::ScreenTexture* hud_estado_pista = nullptr;
    eng::ScreenTexture* hud_tiempo_actual = nullptr;
    eng::ScreenTexture* hud_tiempo_previsto = nullptr;
    eng::ScreenText* texto_tiempo_previsto = nullptr;
    std::array<eng::TexturePtr, 6> array_texturas_tipo_neumatico_montado{};
    std::array<eng::TexturePtr, 4> array_texturas_tiempo_meteorologico{};

    // Pit-stop notice.
    eng::ScreenText* guitext_nombre_piloto = nullptr;
    eng::ScreenText* guitext_numero_paradas = nullptr;
    eng::ScreenTexture* guitexture_icono_piloto = nullptr;
    eng::ScreenTexture* guitexture_icono_neumatico = nullptr;
    eng::ScreenTexture* guitexture_fondo_mensaje = nullptr;
    // Central line and end panels, each with its shadow.
    eng::ScreenText* texto_mensaje = nullptr;
    eng::ScreenText* texto_linea_final_carrera = nullptr;
    eng::ScreenText* texto_tiempo_final_carrera = nullptr;
    eng::ScreenText* texto_mensaje_sombra = nullptr;
    eng::ScreenText* texto_linea_final_carrera_sombra = nullptr;
    eng::ScreenText* texto_tiempo_final_carrera_sombra = nullptr;
    // Qualifying list.
    eng::Object* hud_listado_tiempos_clasificacion = nullptr;
    std::array<eng::ScreenText*, MensajesCarrera::kFilasListado> array_guitext_listado_tiempos_clasificacion{};
    std::array<eng::ScreenTexture*, MensajesCarrera::kFilasListado> array_guitextures_listado_tiempos_clasificacion{};
    eng::TexturePtr textura_listado_player;
    eng::TexturePtr textura_listado_ia;

    // ---- references taken at set-up ----
    eng::Object* objeto_gamelogic = nullptr;
    Cronometro* script_cronometro = nullptr;
    GameLogic* script_gamelogic = nullptr;
    GestionadorClasificacion* script_gestionador_clasificacion = nullptr;
    eng::Object* player = nullptr;
    RPM* script_rpm = nullptr;
    ControlCochePlayer* script_control_coche_player = nullptr;
    Neumaticos* script_neumaticos = nullptr;
    DepositoGasolina* script_deposito_gasolina = nullptr;
    Carroceria* script_carroceria_player = nullptr;

    // ---- state ----
    int marcha = 0;          // gear shown: the car's gear index plus 1
    int marcha_actual = 0;   // gear last written
    int posicion_actual = 0, vuelta_actual = 0;  // last written
    float tiempo_ejecucion_bloque_codigo = LecturasCarrera::kBloqueInicial;
    float factor_disminucion_barra_deposito_gasolina = 0;  // pixels of fuel bar per percent
    // Each central message has its own number: a hide begun for an earlier one
    // leaves a later message on screen.
    unsigned mensaje_central_actual = 0;
    std::array<std::optional<MensajePitStopIA>, MensajesCarrera::kHuecosCola> cola_mensajes{};
    bool mensajes_en_cola = false;
    bool mostrando_mensaje = false;
    bool aumentar_alpha = false;
    bool disminuir_alpha = false;
    float duracion_mensaje = 0;
    std::array<std::string, 11> array_nombres_pilotos_desordenados{};
    std::array<float, 11> array_tiempos_clasificacion_ia{};
    bool low_grip = false;  // the low-grip warning is drawn

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;
    void onFixedUpdate() override;

    // ---- called by the cars ----
    void ActualizarConfiguracionSeleccionada(TipoMapaMotor m_m, TipoReglajesTransmision r_t);
    void ActualizarHUDTipoNeumaticoMontado(int t_n);
    void ActivarHUDLowGrip(bool b);
    void MostrarNuevoMensaje(const std::string& nom_p, int num_p, eng::TexturePtr icon_p, eng::TexturePtr icon_n,
                             float duracion);

    // ---- called by race control and the weather ----
    void ActualizarHUDMejorTiempoVuelta(const std::string& tiempo_vuelta);
    void ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool noche, bool lloviendo, bool lluvia_finalizada,
                                             float tiempo_inicio, float duracion, float duracion_no_lluvia);
    void ActualizarHUDEstadoPista(bool pista_seca);
    eng::Sequence DesactivarHUDEstadoPista(float t);
    void MostrarMensajeCentral(const std::string& texto, float t);
    void ActivarHUDFinalCarrera(int pos);
    void ActivarHUDFinalClasificacion(int pos);
    void EstablecerListadoTiemposClasificacion(float tiempo_player);

    // ---- own steps ----
    void EstablecerHUDEstadoNeumaticos();
    void BarraRPM();
    void ActualizarDamageCarroceria();
    void ColocarMensajeCola(MensajePitStopIA msj);
    void EliminarMensajeCola();
    eng::Sequence DisminuirAlpha(float t);
    eng::Sequence DesactivarMensajeCentral(float t, unsigned mensaje);
    void DesordenarArrayNombresPilotosIA();

    // "st", "nd", "rd", then "th" (0-based place).
    static const char* SufijoPuesto(int pos);
    // The wear picture of a tyre condition in percent (100 fresh: 0; 0 worn: 100).
    static int ImagenDesgaste(float estado);
    // "Lap l|n Pos p".
    static std::string TextoVueltaYPosicion(int vuelta, int vueltas, int posicion);
    // "Lap l| 4\nTime lap: mm:ss".
    static std::string TextoCronoClasificacion(int vuelta, const std::string& crono);
    // The body-condition text of a damage level (none outside 0-2).
    static const char* TextoCarroceria(int estado);
    // Forecast pictures (current, coming) and the seconds until the change.
    struct Prevision {
        int actual;
        int prevista;
        float segundos;
    };
    // None for a weather outside the enumeration (pictures and text stay).
    static std::optional<Prevision> CalcularPrevision(Clima clima, bool noche, bool lloviendo, bool lluvia_finalizada,
                                       float tiempo_inicio, float duracion, float duracion_no_lluvia);
    // "<prefix> m min" with m = floor(s / 60 * 5).
    static std::string TextoPrevision(float segundos);

private:
    void TomarReferenciasPlayer();
    void LecturasPorFotograma();
    void BloqueMedioSegundo();
    void CronoPorModo();
    void PrepararMensaje(const std::string& nom_p, int num_p, eng::TexturePtr icon_p, eng::TexturePtr icon_n);
    void AlphaMensaje(float a);
    void ActivarMensaje(bool on);
};
