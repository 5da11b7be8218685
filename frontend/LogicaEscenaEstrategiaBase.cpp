#include "frontend/LogicaEscenaEstrategiaBase.h"

#include "engine/input/Input.h"
#include "frontend/UtilidadesMenu.h"

using frontend::Alpha;
using frontend::PulsableEn;
using frontend::Sobre;

void LogicaEscenaEstrategiaBase::onStart() { frontend::Activar(video_recompensa, false); }

void LogicaEscenaEstrategiaBase::onUpdate() {
    PasadaPulsacion();
    ControlOnOverBotones();
    PasadaSuelta();
}

void LogicaEscenaEstrategiaBase::PasadaPulsacion() {
    struct Entrada {
        bool condicion;
        const eng::Handle<eng::ScreenTexture>& boton;
        bool& pulsado;
    };
    const Entrada orden[] = {
        {!cargando_escena, boton_continuar, boton_continuar_pulsado},
        {true, boton_comenzar_carrera, boton_comenzar_carrera_pulsado},
        {true, boton_menu_principal, boton_menu_principal_pulsado},
        {true, boton_atras, boton_atras_pulsado},
    };
    for (const eng::Touch& t : eng::Input::touches()) {
        if (t.phase != eng::TouchPhase::Began) continue;
        input_position = t.position;
        for (const Entrada& e : orden) {
            if (!e.condicion || !PulsableEn(e.boton, t.position)) continue;
            e.pulsado = true;
            Alpha(e.boton, gui::kAlphaBotonPulsado);
            break;
        }
    }
}

void LogicaEscenaEstrategiaBase::ControlOnOverBotones() {
    for (const eng::Touch& t : eng::Input::touches()) {
        input_position = t.position;
        frontend::AlphaFuera(boton_continuar, t.position);
        frontend::AlphaFuera(boton_comenzar_carrera, t.position);
        frontend::AlphaFuera(boton_menu_principal, t.position);
        frontend::AlphaFuera(boton_atras, t.position);
    }
}

void LogicaEscenaEstrategiaBase::PasadaSuelta() {
    enum Boton { kContinuar, kComenzar, kMenu, kAtras };
    struct Entrada {
        Boton boton_id;
        const eng::Handle<eng::ScreenTexture>& boton;
        bool& pulsado;
    };
    const Entrada orden[] = {
        {kContinuar, boton_continuar, boton_continuar_pulsado},
        {kComenzar, boton_comenzar_carrera, boton_comenzar_carrera_pulsado},
        {kMenu, boton_menu_principal, boton_menu_principal_pulsado},
        {kAtras, boton_atras, boton_atras_pulsado},
    };
    for (const eng::Touch& t : eng::Input::touches()) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        for (const Entrada& e : orden) {
            if (!e.pulsado) continue;
            e.pulsado = false;
            Alpha(e.boton, gui::kAlphaBotonSuelto);
            if (Sobre(e.boton, t.position)) {
                switch (e.boton_id) {
                    case kContinuar: MostrarVideoRecompensa(); break;
                    case kComenzar: startSequence(CargarEscena(EscenaCircuito())); break;
                    case kMenu: startSequence(CargarEscena("MENU_PRINCIPAL")); break;
                    case kAtras: startSequence(CargarEscena(EscenaAtras())); break;
                }
            }
            break;
        }
    }
}

// No click and no way back: the scene is left from this face.
void LogicaEscenaEstrategiaBase::MostrarVideoRecompensa() {
    frontend::Activar(gui_escena, false);
    frontend::Activar(menu_estrategia, false);
    frontend::Activar(video_recompensa, true);
}

eng::Sequence LogicaEscenaEstrategiaBase::CargarEscena(std::string escena) {
    return frontend::CargarEscenaMenu(cargando_escena, sonido_boton, std::move(escena));
}
