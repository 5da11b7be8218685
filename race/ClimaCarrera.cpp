/*
 * Takes its own copy of the weather rolled before the race and plays it out in the scene. onCreate
 * sets the look that fits the first moment, onStart finds the sprays and starts those that are
 * needed, and onUpdate then counts the rain in and out. The working copies are what the timers
 * change; the values in VariablesGlobales stay as rolled. Rain itself switches at once, while
 * sprays and track state follow later through timed sequences. Through PistaSeca and
 * EnviarPrevision the race display learns of each change.
 */
#include "race/ClimaCarrera.h"

#include "car/ControlLucesTraseras.h"
#include "car/EfectosCoche.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "race/GUICarrera.h"
#include "state/VariablesGlobales.h"

namespace {

bool Campeonato() { return VariablesGlobales::modo_juego == VariablesGlobales::modo_campeonato_mundial; }

}  // namespace

void ClimaCarrera::onCreate() {
    clima = VariablesGlobales::clima;
    tiempo_inicio_lluvia = VariablesGlobales::tiempo_inicio_lluvia;
    duracion_lluvia = VariablesGlobales::duracion_lluvia;
    lloviendo = VariablesGlobales::lloviendo;
    duracion_no_lluvia = VariablesGlobales::duracion_no_lluvia;

    // Both live on "GameLogic" in every circuit scene; a scene may also name them.
    if (!script_gui_carrera) script_gui_carrera = object().getComponent<GUICarrera>();
    // Searched before the first PistaSeca and EnvirPrevision calls, as is the display above,
    // although the lights are used only later by the two opponent spray sequences.
    if (!script_control_luces_traseras) script_control_luces_traseras = scene().findComponent<ControlLucesTraseras>();

    EnviarPrevision();

    // Without a "Luz_1" object luz stays null, so every use of it below is guarded.
    if (eng::Object* objeto_luz = scene().find("Luz_1")) luz = objeto_luz->getComponent<eng::Light>();

    auto& render = scene().service<eng::RenderSettings>();
    render.fogMode = eng::FogMode::Exponential;
    render.fogStartDistance = AjustesClima::kNieblaInicio;
    render.fogEndDistance = AjustesClima::kNieblaFin;
    render.fogDensity = AjustesClima::kNieblaDensidad;
    render.fog = true;

    // A rainy race has the rain's fog colour and sky from the start, even while it is still dry.
    // Only the ambient light, the main light and the track state depend on whether rain is falling
    // already.
    if (Lluvioso()) {
        render.fogColor = color_niebla_lluvia;
        render.skybox = skybox_lluvia;
        if (lloviendo) {
            render.ambientLight = iluminacion_color_lluvia;
            if (luz) luz->intensity = intensidad_luz_lluvia;
            PistaSeca(false);
        } else {
            render.ambientLight = iluminacion_color_despejado;
            if (luz) luz->intensity = intensidad_luz_nublado;
            PistaSeca(true);
        }
    } else {
        render.ambientLight = iluminacion_color_despejado;
        PistaSeca(true);
        if (VariablesGlobales::noche) {
            render.fogColor = color_niebla_noche;
            render.skybox = skybox_noche;
            if (luz) luz->intensity = intensidad_luz_noche;
        } else {
            render.fogColor = color_niebla_despejado;
            render.skybox = skybox_soleado;
            if (luz) luz->intensity = intensidad_luz_despejado;
        }
    }
}

void ClimaCarrera::onStart() {
    // The sprays are held as handles and not as plain pointers, because the sequences that use
    // them resume after a wait.
    array_estelas_agua_ia.clear();
    for (eng::Object* estela : scene().findAllWithTag("EstelaAguaIA")) array_estelas_agua_ia.push_back(estela->handle());
    // A zero wait puts the sprays and rear lights in their dry state first; if it is raining
    // already, the activation below is started after it with the same wait.
    if (Campeonato()) startSequence(DesactivarEstelaAguaIA(0));
    if (eng::Object* player = scene().findWithTag("Player")) script_efectos_coche = player->getComponent<EfectosCoche>();
    if (lloviendo) {
        if (particulas_lluvia) particulas_lluvia->setActive(true);
        // Needs script_efectos_coche, which is why the player is looked up first.
        EstelaJugador(true, 0);
        if (Campeonato()) startSequence(ActivarEstelaAguaIA(0));
    }
}

void ClimaCarrera::onUpdate() {
    const float dt = eng::Time::deltaTime();

    // Rain timeline: the countdown to the rain, then its duration from the
    // frame after it began, so a rain of d seconds lasts d seconds.
    if (Lluvioso() && !lluvia_finalizada) {
        if (!lloviendo) {
            if (tiempo_inicio_lluvia > 0) tiempo_inicio_lluvia -= dt;
            if (tiempo_inicio_lluvia <= 0) EmpezarLluvia();
        } else {
            if (duracion_lluvia > 0) duracion_lluvia -= dt;
            if (duracion_lluvia <= 0) TerminarLluvia();
        }
    }

    if (Lluvioso()) TransicionClima(dt);

    // The dry spell stands still before and during the rain of a rainy race and runs in dry
    // weather or once the rain is over. On reaching zero it is drawn again as a whole number from
    // 200 to 299 seconds, so the forecast has a positive time to count from.
    if (duracion_no_lluvia > 0 && (!Lluvioso() || lluvia_finalizada)) duracion_no_lluvia -= dt;
    if (duracion_no_lluvia <= 0)
        duracion_no_lluvia = static_cast<float>(eng::Random::range(AjustesClima::kSecoMin, AjustesClima::kSecoMax));

    tiempo_actualizacion += dt;
    // The timer restarts from zero and drops the excess, so the real period is 5 seconds plus part
    // of a frame.
    if (tiempo_actualizacion > AjustesClima::kPeriodoPrevision) {
        tiempo_actualizacion = 0;
        EnviarPrevision();
    }
}

// Particles and the lloviendo flag change at once, but the sprays wait 20 seconds. In a
// championship the opponents' sequence also turns the track wet after that wait.
void ClimaCarrera::EmpezarLluvia() {
    if (particulas_lluvia) particulas_lluvia->setActive(true);
    lloviendo = true;
    EstelaJugador(true, AjustesClima::kEsperaEstelaLluvia);
    if (Campeonato()) startSequence(ActivarEstelaAguaIA(AjustesClima::kEsperaEstelaLluvia));
}

// Rain of the rolled length lasts at least 240 seconds, so the 20 second activation has finished
// before this 30 second deactivation starts. Shorter rains would let the two sequences overlap.
void ClimaCarrera::TerminarLluvia() {
    lloviendo = false;
    EstelaJugador(false, AjustesClima::kEsperaEstelaSeco);
    if (Campeonato()) startSequence(DesactivarEstelaAguaIA(AjustesClima::kEsperaEstelaSeco));
    lluvia_finalizada = true;
    if (particulas_lluvia) particulas_lluvia->setActive(false);
}

// Moves the main light by 0.1 per second towards the value for rain or cloud: from 0.6 down to
// 0.35 takes about 2.5 seconds. The limit is tested before the step, so the light can end up to
// one step past it and then stays there.
void ClimaCarrera::TransicionClima(float dt) {
    if (!luz) return;
    if (lloviendo && luz->intensity >= intensidad_luz_lluvia)
        luz->intensity -= AjustesClima::kTransicionLuz * dt;
    else if (!lloviendo && luz->intensity <= intensidad_luz_nublado)
        luz->intensity += AjustesClima::kTransicionLuz * dt;
}

void ClimaCarrera::EstelaJugador(bool activar, float t) {
    if (!script_efectos_coche) return;
    startSequence(activar ? script_efectos_coche->ActivarEstelaAgua(t) : script_efectos_coche->DesactivarEstelaAgua(t));
}

// The one place that changes pista_seca, so the flag and the display's track state stay in
// agreement.
void ClimaCarrera::PistaSeca(bool b) {
    pista_seca = b;
    if (script_gui_carrera) script_gui_carrera->ActualizarHUDEstadoPista(b);
}

void ClimaCarrera::EnviarPrevision() {
    if (!script_gui_carrera) return;
    script_gui_carrera->ActualizarHUDPrevisionTiempoCarrera(clima, VariablesGlobales::noche, lloviendo,
                                                            lluvia_finalizada, tiempo_inicio_lluvia, duracion_lluvia,
                                                            duracion_no_lluvia);
}

// Runs on over later frames after the wait, so the handles are tested when it resumes and not when
// it is started. The track turns wet together with the sprays and the rear lights.
eng::Sequence ClimaCarrera::ActivarEstelaAguaIA(float t) {
    co_await eng::wait(t);
    for (auto& estela : array_estelas_agua_ia)
        if (estela) estela->setActive(true);
    if (script_control_luces_traseras) script_control_luces_traseras->EncenderLuces(true);
    PistaSeca(false);
}

eng::Sequence ClimaCarrera::DesactivarEstelaAguaIA(float t) {
    co_await eng::wait(t);
    for (auto& estela : array_estelas_agua_ia)
        if (estela) estela->setActive(false);
    if (script_control_luces_traseras) script_control_luces_traseras->EncenderLuces(false);
    PistaSeca(true);
}
