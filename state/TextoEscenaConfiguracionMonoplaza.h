/*
 * Keeps one handle per text element of the scene and has the labels written when the component
 * starts. The fixed captions are separate fields, while the gear-change labels sit in a vector
 * whose element order decides which gear pair a label stands for. The handles are public and have
 * no initialiser in the class, so code outside it can bind them. No text is stored here: the class
 * holds only references to screen elements, and the wording comes in at the moment of writing.
 */
#pragma once
// Label filler of the garage (car settings) scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class TextoEscenaConfiguracionMonoplaza : public eng::Component {
public:
    eng::Handle<eng::ScreenText> guitext_ver_video_mantenimiento;
    eng::Handle<eng::ScreenText> guitext_mejoras_motor;
    eng::Handle<eng::ScreenText> guitext_mejoras_transmision;
    eng::Handle<eng::ScreenText> guitext_mejoras_neumaticos;
    eng::Handle<eng::ScreenText> guitext_mejoras_suspension;
    eng::Handle<eng::ScreenText> guitext_mejoras_aerodinamica;
    eng::Handle<eng::ScreenText> guitext_boton_configuracion_coche;
    eng::Handle<eng::ScreenText> guitext_mantenimiento;
    eng::Handle<eng::ScreenText> guitext_boton_guardar_configuracion;
    eng::Handle<eng::ScreenText> guitext_informacion_escena;
    // The spelling insificiente is part of the field's name, so code that refers to this handle
    // has to use it as it stands.
    eng::Handle<eng::ScreenText> guitext_informacion_dinero_insificiente;
    eng::Handle<eng::ScreenText> guitext_titulo_panel_mantenimiento;
    eng::Handle<eng::ScreenText> guitext_informacion_panel_mantenimiento;
    eng::Handle<eng::ScreenText> guitext_info_estado_motor;
    eng::Handle<eng::ScreenText> guitext_info_estado_suspension;
    eng::Handle<eng::ScreenText> guitext_info_estado_frenos;
    eng::Handle<eng::ScreenText> guitext_info_estado_carroceria;
    eng::Handle<eng::ScreenText> guitext_info_estado_aceite;
    // The suspension handles below the title come in front and rear pairs; swapping two of a pair
    // would still compile, since the handles share one type.
    eng::Handle<eng::ScreenText> guitext_titulo_panel_suspension;
    eng::Handle<eng::ScreenText> guitext_info_altura_suspension_delantera;
    eng::Handle<eng::ScreenText> guitext_info_altura_suspension_trasera;
    eng::Handle<eng::ScreenText> guitext_info_dureza_suspension_delantera;
    eng::Handle<eng::ScreenText> guitext_info_dureza_suspension_trasera;
    eng::Handle<eng::ScreenText> guitext_info_angulo_caida_suspension_delantera;
    eng::Handle<eng::ScreenText> guitext_info_angulo_caida_suspension_trasera;
    eng::Handle<eng::ScreenText> guitext_titulo_panel_caja_cambios;
    // The six gear-change labels, " 1 - 2" to " 6 - 7" in element order.
    std::vector<eng::Handle<eng::ScreenText>> guitext_info_cambio_de_marcha;
    eng::Handle<eng::ScreenText> guitext_titulo_panel_frenos;
    eng::Handle<eng::ScreenText> guitext_info_presion_frenos_delanteros;
    eng::Handle<eng::ScreenText> guitext_info_presion_frenos_traseros;
    eng::Handle<eng::ScreenText> guitext_info_presion_general_frenos;
    eng::Handle<eng::ScreenText> guitext_titulo_panel_aerodinamica;
    eng::Handle<eng::ScreenText> guitext_info_ajuste_aleron_delantero;
    eng::Handle<eng::ScreenText> guitext_info_ajuste_aleron_trasero;
    eng::Handle<eng::ScreenText> guitext_info_altura_aleron_delantero;
    eng::Handle<eng::ScreenText> guitext_info_altura_aleron_trasero;
    eng::Handle<eng::ScreenText> guitext_agarre_curva;
    eng::Handle<eng::ScreenText> guitext_aceleracion;
    eng::Handle<eng::ScreenText> guitext_vel_maxima;
    eng::Handle<eng::ScreenText> guitext_frenos;

    // Start-up only forwards to EstablecerTexto. That method is public, so the same pass can be
    // run again later, for instance after the texts have changed.
    void onStart() override { EstablecerTexto(); }
    // Writes every label from the current texts.
    void EstablecerTexto();

private:
    void EscribirCambiosDeMarcha();
};
