// The race's sounds on the null back-end: the start sound and the opponents'
// engines at lights-out, the crowd after its delay, and the pause menu's music
// and sound-effects switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/circuits/AudioCarrera.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "race/GestionAudioSalida.h"
#include "race/GestionSonidosEscena.h"
#include "race/GestionarSalida.h"
#include "state/VariablesGlobales.h"
#include "support/EngineFixture.h"

namespace {

using A = content::circuitos::AjustesAudioCarrera;

// Builds a race scene with looping tones in place of real engine sounds and follows which sources
// play, fall silent or disappear. Cargar sets the game mode, loads the scene and runs one frame;
// LucesFuera then triggers the start, and the tests read the state through the objects. The game
// mode is a global that outlives a scene, so it is put back after each test. The tones loop, so a
// source does not fall silent merely because its clip of one second has run out.
eng::AudioSource& Fuente(eng::Object& o) {
    auto& a = o.addComponent<eng::AudioSource>();
    a.clip = eng::AudioClip::tone(1.0f);
    a.loop = true;
    return a;
}

// "GameLogic" with the start lights and the race's sound objects, the
// player's car sounds and `rivales` opponents, each with its engine sound
// object (tagged for the start) inside its switchboard object.
class AudioCarreraTest : public testsupport::EngineTest {
protected:
    // The mode is static and would otherwise leak from a qualifying test into whatever runs next
    // in the process.
    void TearDown() override { VariablesGlobales::modo_juego = std::string(VariablesGlobales::modo_campeonato_mundial); }
    void Cargar(std::string_view modo, int rivales) {
        // Set before the load, so that the components already find the mode when they start.
        VariablesGlobales::modo_juego = std::string(modo);
        loadScene("audio", [this, rivales](eng::Scene& s) {
            eng::Object& logica = s.createObject("GameLogic");
            salida = &logica.addComponent<GestionarSalida>();
            content::circuitos::ConstruirAudioCarrera(s, logica);
            jugador = &Fuente(s.createObject("SonidosPlayer"));
            for (int k = 0; k < rivales; ++k) {
                // The two tags sit on different levels: the group carries the one for the effects
                // switch, its child the one for the start. Switching a group off therefore
                // silences the child without touching the child's own active flag.
                eng::Object& grupo = s.createObject("SonidoMotor");
                grupo.setTag(GestionSonidosEscena::kTagSonidosIA);
                eng::Object& motor = s.createObject("SonidoMotor_IA", &grupo);
                motor.setTag(GestionAudioSalida::kTagSonidoMotorIA);
                // Both vectors grow in creation order, so index k names the same opponent in each,
                // and its parity decides what happens to it at the start.
                motores.push_back(&Fuente(motor));
                objetos_motor.push_back(&motor);
            }
        });
        sonidos = scene().find("GameLogic")->getComponent<GestionSonidosEscena>();
        objeto_salida = scene().find("AudioSalida");
        gente = scene().find("GenteCarrera")->getComponent<eng::AudioSource>();
        musica = scene().find("MusicaCarrera");
        frames(1);
    }
    void LucesFuera() {
        // Engines are silenced first, so that one heard afterwards was started by the lights-out
        // handling. The stored source pointers are used here, and the start removes some of those
        // components: call this once per load.
        for (eng::AudioSource* m : motores) m->stop();
        salida->salida_permitida = true;
        frames(1);
    }
    bool Suena(int k) const {
        // Looks the component up again instead of using the pointer in motores, because an odd
        // slot's source is gone after the start. A removed source counts as silent.
        const auto* a = objetos_motor[static_cast<std::size_t>(k)]->getComponent<eng::AudioSource>();
        return a && a->isPlaying();
    }
    bool TieneSonido(int k) const {
        return objetos_motor[static_cast<std::size_t>(k)]->getComponent<eng::AudioSource>() != nullptr;
    }

    GestionarSalida* salida = nullptr;
    GestionSonidosEscena* sonidos = nullptr;
    eng::Object* objeto_salida = nullptr;
    eng::Object* musica = nullptr;
    eng::AudioSource* gente = nullptr;
    eng::AudioSource* jugador = nullptr;
    std::vector<eng::AudioSource*> motores;
    std::vector<eng::Object*> objetos_motor;
};

TEST_F(AudioCarreraTest, AtLightsOutTheEvenSlotsPlayAndTheOddOnesLoseTheirSoundForGood) {
    struct Caso {
        int rivales;
    };
    // One count below the twelve slots and one above. With 11, engines 0, 2, 4, 6, 8 and 10 play;
    // with 14, engines 12 and 13 fall outside the slots.
    for (const Caso& c : {Caso{11}, Caso{14}}) {
        SCOPED_TRACE(c.rivales);
        // Cargar only appends, so the previous round's pointers have to go before the next load.
        motores.clear();
        objetos_motor.clear();
        Cargar(VariablesGlobales::modo_campeonato_mundial, c.rivales);
        EXPECT_TRUE(objeto_salida->getComponent<eng::AudioSource>()->isPlaying()) << "the start sound";
        // Half a second of waiting shows that time alone removes no sound; the permission to start
        // does.
        frames(30);
        for (int k = 0; k < c.rivales; ++k) EXPECT_TRUE(TieneSonido(k)) << "before the start, " << k;
        LucesFuera();
        // Twelve slots at most: objects beyond them keep their sound and are left alone.
        for (int k = 0; k < c.rivales; ++k) {
            SCOPED_TRACE(k);
            if (k >= GestionAudioSalida::kHuecos) {
                EXPECT_TRUE(TieneSonido(k));
                // Silent because LucesFuera stopped it and nothing played it again.
                EXPECT_FALSE(Suena(k));
            } else {
                EXPECT_EQ(TieneSonido(k), k % 2 == 0);
                EXPECT_EQ(Suena(k), k % 2 == 0);
            }
        }
        EXPECT_FALSE(objeto_salida->activeSelf());
    }
}

TEST_F(AudioCarreraTest, QualifyingAndQuickLapsPlayNoStartSoundAndKeepEveryEngine) {
    for (std::string_view modo : {VariablesGlobales::modo_clasificacion, VariablesGlobales::modo_vuelta_rapida}) {
        SCOPED_TRACE(modo);
        motores.clear();
        objetos_motor.clear();
        Cargar(modo, 4);
        EXPECT_FALSE(objeto_salida->activeSelf());
        EXPECT_FALSE(objeto_salida->getComponent<eng::AudioSource>()->isPlaying());
        LucesFuera();
        // Odd engines are included: the thinning out seen in the championship does not take place
        // in these modes.
        for (int k = 0; k < 4; ++k) EXPECT_TRUE(TieneSonido(k)) << k;
    }
}

TEST_F(AudioCarreraTest, TheCrowdStartsAfterItsDelayOfGameTime) {
    Cargar(VariablesGlobales::modo_campeonato_mundial, 0);
    EXPECT_FALSE(gente->isPlaying());
    // With game time stopped, 120 frames add nothing to the crowd's delay.
    eng::Time::setTimeScale(0);
    frames(120);
    EXPECT_FALSE(gente->isPlaying());
    eng::Time::setTimeScale(1);
    // The frame run by Cargar counts as well, so this stops about five frames short of the delay,
    // and the ten frames that follow end about five past it. The margin absorbs rounding in the
    // summed frame times.
    frames(static_cast<int>(A::kRetardoGente * 60) - 6);
    EXPECT_FALSE(gente->isPlaying());
    frames(10);
    EXPECT_TRUE(gente->isPlaying());
}

TEST_F(AudioCarreraTest, TheMusicStartsOffAndTheSwitchPlaysItFromTheStart) {
    Cargar(VariablesGlobales::modo_campeonato_mundial, 2);
    EXPECT_FALSE(sonidos->GetMusicaActivada());
    EXPECT_TRUE(sonidos->GetEfectosActivados());
    EXPECT_FALSE(musica->activeSelf());
    sonidos->ActivarMusica();
    EXPECT_TRUE(sonidos->GetMusicaActivada());
    EXPECT_TRUE(musica->activeSelf());
    EXPECT_TRUE(musica->getComponent<eng::AudioSource>()->isPlaying());
    sonidos->DesactivarMusica();
    EXPECT_FALSE(sonidos->GetMusicaActivada());
    EXPECT_FALSE(musica->getComponent<eng::AudioSource>()->isPlaying());
    // The effects are another switch.
    EXPECT_TRUE(jugador->object().activeSelf());
}

TEST_F(AudioCarreraTest, TheEffectsSwitchSilencesAndReplaysEverySoundThatIsLeft) {
    Cargar(VariablesGlobales::modo_campeonato_mundial, 4);
    // Runs past the crowd's delay first; otherwise its silence after the switch would prove
    // nothing.
    frames(static_cast<int>(A::kRetardoGente * 60) + 5);
    LucesFuera();  // engines 1 and 3 lose their sound
    sonidos->DesactivarSonidosFX();
    EXPECT_FALSE(sonidos->GetEfectosActivados());
    EXPECT_FALSE(gente->isPlaying());
    EXPECT_FALSE(jugador->isActiveAndEnabled());
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(Suena(k)) << k;
    frames(2);
    sonidos->ActivarSonidosFX();
    EXPECT_TRUE(sonidos->GetEfectosActivados());
    EXPECT_TRUE(gente->isPlaying());
    EXPECT_TRUE(jugador->isActiveAndEnabled());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(Suena(k), k % 2 == 0) << k;
        // The odd engines' objects come back active as well, though they no longer have a source
        // to play.
        EXPECT_TRUE(objetos_motor[static_cast<std::size_t>(k)]->activeInHierarchy()) << k;
    }
    // Music untouched by it.
    EXPECT_FALSE(sonidos->GetMusicaActivada());
}

}  // namespace
