#pragma once
// The garage: the player picks one of the three cars and its livery, opens the
// maintenance panel or the settings panel (with its read-out), sees how many
// upgrades of each tree the car owns and an alert while its engine needs
// maintenance, and leaves for the five upgrade scenes. Every choice is saved the
// moment it is made; the save-configuration button only leaves the garage.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Texture.h"
#include "engine/render/Material.h"
#include "engine/screen/ScreenElements.h"

class BarrasEstadoCoche;
class GestionadorAscensorCoches;
class GestionPanelAjustesCoche;
class GestionPanelMantenimiento;
class ModificadorPrestacionesAjustesCoche;

class LogicaEscenaDesarrolloCoche : public eng::Component {
public:
    static constexpr float kAlphaFlechaReposo = 1.0f;
    static constexpr float kAlphaIndicador = 0.2f;
    static constexpr float kAlphaIndicadorActual = 0.5f;

    eng::MaterialPtr material_carroceria_coche_0, material_carroceria_coche_1, material_carroceria_coche_2;
    // The liveries of each car, in the livery order the race dresses the car with.
    std::vector<eng::TexturePtr> array_texturas_monoplaza_0, array_texturas_monoplaza_1, array_texturas_monoplaza_2;
    std::array<int, 5> array_hud_numerico_mejoras{};  // upgrades owned per tree
    std::array<eng::Handle<eng::ScreenText>, 5> array_guitex_hud_numerico_mejoras;

    eng::Handle<eng::ScreenTexture> boton_guardar_configuracion, boton_mantenimiento, boton_configuracion_coche,
        boton_cerrar_paneles_configuracion, boton_escena_mejoras_motor, boton_escena_mejoras_transmision,
        boton_escena_mejoras_neumaticos, boton_escena_mejoras_suspension, boton_escena_mejoras_aerodinamica,
        boton_cambio_color_flecha_derecha, boton_cambio_color_flecha_izquierda, boton_cambio_coche_flecha_derecha,
        boton_cambio_coche_flecha_izquierda;
    bool boton_guardar_configuracion_pulsado = false, boton_mantenimiento_pulsado = false,
         boton_configuracion_coche_pulsado = false, boton_cerrar_paneles_configuracion_pulsado = false,
         boton_escena_mejoras_motor_pulsado = false, boton_escena_mejoras_transmision_pulsado = false,
         boton_escena_mejoras_neumaticos_pulsado = false, boton_escena_mejoras_suspension_pulsado = false,
         boton_escena_mejoras_aerodinamica_pulsado = false, boton_cambio_color_flecha_derecha_pulsado = false,
         boton_cambio_color_flecha_izquierda_pulsado = false, boton_cambio_coche_flecha_derecha_pulsado = false,
         boton_cambio_coche_flecha_izquierda_pulsado = false;

    eng::Handle<eng::ScreenTexture> icono_atencion_mantenimiento;
    eng::Handle<eng::ScreenText> guitext_boton_cerrar_paneles_configuracion, guitext_boton_guardar_configuracion;
    eng::Handle<eng::Object> panel_mantenimiento, panel_configuracion_coche;
    eng::Handle<eng::Object> botones_mejoras_coche, botones_configuracion_coche;
    eng::Handle<eng::Object> botones_cambio_color_carroceria, botones_cambio_coche;
    eng::Handle<eng::Object> hud_estado_coche;
    std::array<eng::Handle<eng::ScreenTexture>, 3> array_indicadores_carrousel;

    eng::Handle<BarrasEstadoCoche> script_barras_estado_coche;
    eng::Handle<GestionadorAscensorCoches> script_gestionador_ascensor;
    eng::Handle<GestionPanelMantenimiento> script_gestionador_mantenimiento;
    eng::Handle<GestionPanelAjustesCoche> script_gestionador_ajustes_suspension, script_gestionador_ajustes_reglajes_marchas,
        script_gestionador_ajustes_frenos, script_gestionador_ajustes_aerodinamica;
    eng::Handle<ModificadorPrestacionesAjustesCoche> script_modificador_ajustes;

    int contador_color_monoplaza_seleccionado = 0;  // the livery the livery arrows step from
    int coche_sube = 0, coche_baja = 0;
    eng::Handle<eng::AudioSource> sonido_boton;
    eng::Vec2 input_position{0, 0};
    bool cargando_escena = false;

    void onStart() override;
    void onUpdate() override;

    virtual void ControlOnOverBotones();
    // Livery m of the selected car on its body material, saved as its livery.
    virtual void EstablecerMateriales(int m);
    virtual void ActivarSonidoBoton();
    // Shows the alert exactly while the selected car's engine is below 100.
    virtual void ComprobarMantenimiento();
    virtual void EstablecerHUDNumericoMejoras();
    virtual void DesactivarIconoMantenimiento();
    virtual void CargarEscena(const std::string& escena);
    virtual void EstablecerIndicadorCarrousel(int c);

    // The livery list and body material of car c (0-2).
    const std::vector<eng::TexturePtr>& Librea(int c) const;
    const eng::MaterialPtr& MaterialCarroceria(int c) const;

private:
    enum class Clase { regular, flecha_color, flecha_coche };
    struct Boton {
        eng::Handle<eng::ScreenTexture>* textura;
        bool* pulsado;
        Clase clase;
        std::function<void()> accion;
    };
    void PrepararBotones();
    bool PuedePulsarse(const Boton& b, const eng::Vec2& punto) const;
    void PasadaPulsacion();
    void PasadaSuelta();

    void AbrirPanel(eng::Handle<eng::Object>& panel, bool mantenimiento);
    void CerrarPaneles();
    void MostrarVista(bool hub);
    void CambiarLibrea(int sentido);
    void CambiarCoche(int sentido);
    // The counter set from car c's saved livery, kept inside its list, and shown.
    void AplicarLibreaGuardada(int c);

    std::vector<Boton> orden_pulsacion_;
    std::vector<Boton*> orden_suelta_;
};
