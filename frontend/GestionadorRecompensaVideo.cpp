/*
 * Links a button to a rewarded video through messages. Releasing a finger on the pressed button
 * sends "ShowRewardBasedVideo" to the object found under the name "AdVideo"; a "Recompensar"
 * message starts a sequence that waits kEsperaRecompensa and then calls Recompensa. That last step
 * repairs the car or grants extra power, depending on two flags.
 */
#include "frontend/GestionadorRecompensaVideo.h"

#include "car/PotenciaExtra.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "frontend/GestionPanelMantenimiento.h"
#include "gui/BotonesTactiles.h"

GestionadorRecompensaVideo::GestionadorRecompensaVideo() {
    // Senders reach these handlers by text alone, so renaming a message here without changing its
    // sender breaks the link.
    onMessage("EstablecerTexturaBotonDesactivado", [this](bool b) { EstablecerTexturaBotonDesactivado(b); });
    onMessage("Recompensar", [this] { Recompensar(); });
}

void GestionadorRecompensaVideo::onCreate() {
    EstablecerTexturaBotonDesactivado(false);
    // A copy of the manager that arrived with this scene has removed itself
    // already or comes later in creation order, so the first one found survives.
    eng::Object* manager = scene().find("AdVideo");
    // Looked up once; if no manager is found the handle is empty and a release on the button sends
    // nothing.
    ad_video = manager ? manager->handle() : eng::Handle<eng::Object>();
}

void GestionadorRecompensaVideo::onUpdate() {
    eng::ScreenTexture* boton = boton_ver_video.get();
    const auto& toques = eng::Input::touches();
    // A finger that slides onto the button presses it too.
    for (const eng::Touch& t : toques) {
        input_position = t.position;
        if (gui::TocaBoton(boton, t.position) && boton->object().activeInHierarchy()) {
            boton_ver_video_pulsado = true;
            gui::SetAlpha(*boton, gui::kAlphaBotonPulsado);
        }
    }
    ControlOnOverBotones();
    for (const eng::Touch& t : toques) {
        if (!gui::EsFinDeToque(t.phase)) continue;
        input_position = t.position;
        if (!boton_ver_video_pulsado) continue;
        // Cleared by the first touch that ends, so two fingers lifted in the same frame send at
        // most one request.
        boton_ver_video_pulsado = false;
        if (boton) gui::SetAlpha(*boton, gui::kAlphaBotonSuelto);
        if (gui::TocaBoton(boton, t.position))
            if (eng::Object* manager = ad_video.get()) manager->sendMessage("ShowRewardBasedVideo");
    }
}

void GestionadorRecompensaVideo::ControlOnOverBotones() {
    eng::ScreenTexture* boton = boton_ver_video.get();
    if (!boton) return;
    for (const eng::Touch& t : eng::Input::touches())
        if (!gui::TocaBoton(boton, t.position)) gui::SetAlpha(*boton, gui::kAlphaBotonSuelto);
}

void GestionadorRecompensaVideo::EstablecerTexturaBotonDesactivado(bool b) {
    if (eng::ScreenTexture* boton = boton_ver_video.get()) boton->texture = b ? textura_desactivado : textura_activado;
}

// Only starts the wait; the reward is granted later, when the sequence resumes.
void GestionadorRecompensaVideo::Recompensar() { startSequence(SecuenciaRecompensa()); }

eng::Sequence GestionadorRecompensaVideo::SecuenciaRecompensa() {
    co_await eng::wait(kEsperaRecompensa);
    Recompensa();
}

void GestionadorRecompensaVideo::Recompensa() {
    // Takes precedence: with both flags set, only the repair is granted.
    if (recompensa_mantenimiento) {
        if (GestionPanelMantenimiento* panel = script_gestionador_panel_mantenimiento.get()) panel->RepararTodo();
        return;
    }
    if (!recompensa_mas_potencia) return;
    if (eng::Object* hecho = HUD_recompensa_efectuada.get()) hecho->setActive(true);
    if (eng::Object* info = HUD_informacion_recompensa.get()) info->setActive(false);
    // Granted even when the two HUD objects are absent, since they only show the result.
    PotenciaExtra::Conceder();
}
