// The rewarded video: the garage's free repair, a video closed early, leaving
// before the reward, failed loads retried with a growing pause, a second copy
// of the manager, and the strategy scenes' extra power for the next run only.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "FrontendFixture.h"
#include "car/ControlCochePlayer.h"
#include "car/ParametrosCoche.h"
#include "car/PotenciaExtra.h"
#include "content/frontend/EscenaConfiguracionMonoplaza.h"
#include "content/frontend/ImagenesFrontend.h"
#include "content/frontend/ImagenesNombres.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "engine/platform/RewardedVideo.h"
#include "engine/platform/WindowBackend.h"
#include "frontend/AdVideo.h"
#include "frontend/GestionadorRecompensaVideo.h"
#include "state/VariablesGlobales.h"

namespace {

using frontend_test::FrontendTest;

// A small set of helpers brings the garage to the point where a video can be watched, and the
// tests then move time on frame by frame. A failed ASSERT inside a helper returns from that helper
// only: the test is marked as failed, but its body goes on with the next statement.
class VideoRecompensaTest : public FrontendTest {
protected:
    VideoRecompensaTest() { engine.setBackend(eng::createHeadlessBackend()); }

    // One shared instance, so the tests read the same load counter, subscriptions and showing
    // state that the manager in the scene works with.
    eng::RewardedVideo& Servicio() { return eng::RewardedVideo::instance(); }
    // Sets the five parts to 55, 56, 57, 58 and 59. None of them is 100, so Reparadas() starts at
    // 0 and a full repair is plain to see.
    void Desgastar() {
        for (int i = 0; i < 5; ++i) VariablesGlobales::SetEstadoMantenimiento(i, 55 + i, 0);
    }
    // Adds up the comparisons as 0 or 1. Only a part at exactly 100 counts, so a partial repair
    // would not show here.
    int Reparadas() {
        int n = 0;
        for (int i = 0; i < 5; ++i) n += VariablesGlobales::GetEstadoMantenimiento(i, 0) == 100;
        return n;
    }
    // The garage with its maintenance panel open and a video loaded.
    void AbrirGaraje() {
        Cargar(content::kEscenaGaraje);
        frames(2);
        Tap("boton_mantenimiento");
        ASSERT_TRUE(Objeto("panel_mantenimiento")->activeSelf());
    }
    // Needs the offer's button on screen and a loaded video. Both ends are checked: loaded before
    // the tap, showing straight after it.
    void VerVideo() {
        ASSERT_TRUE(Servicio().isLoaded());
        Tap("boton_ver_video");
        ASSERT_TRUE(Servicio().showing());
    }
    // Frames until the video panel is gone (at most `segundos`).
    void HastaFinVideo(float segundos = 6) {
        // The limit of 6 s is 360 single frames. Reaching it raises no failure here, so a caller
        // that depends on the end has to check showing() itself.
        for (int i = 0; i < static_cast<int>(segundos * 60) && Servicio().showing(); ++i) frames(1);
    }
    // Reads the button's texture anew at every call, because the offer swaps it when no video is
    // available.
    eng::TexturePtr TexturaOferta() { return Textura("boton_ver_video")->texture; }
};

TEST_F(VideoRecompensaTest, AVideoWatchedToItsEndRepairsEverythingForFree) {
    VariablesGlobales::SetDinero(3000);
    Desgastar();
    AbrirGaraje();
    EXPECT_EQ(TexturaOferta(), engine.texture(content::kImagenOfertaVideo));
    VerVideo();
    frames(60 * 4);
    EXPECT_EQ(Reparadas(), 0) << "nothing before the video's end";
    HastaFinVideo();
    EXPECT_FALSE(Servicio().showing());
    // Two frames are about 0.03 s. Together with the 30 that follow they make 32 frames, or 0.53
    // s, just past the half second.
    frames(2);
    EXPECT_EQ(Reparadas(), 0) << "the reward waits half a second";
    frames(30);
    EXPECT_EQ(Reparadas(), 5);
    // The same 3000 as at the start: the repair came from the reward and was not paid for.
    EXPECT_EQ(VariablesGlobales::GetDinero(), 3000);
    frames(2);
    EXPECT_TRUE(Servicio().isLoaded()) << "the next video is loaded";
}

TEST_F(VideoRecompensaTest, AVideoClosedEarlyOrLeftWithinHalfASecondGrantsNothing) {
    Desgastar();
    AbrirGaraje();
    VerVideo();
    frames(60 * 2);
    // Read while the video is showing, so that only requests made from the close onwards can raise
    // the count.
    const int pedidas = Servicio().loadRequests();
    Servicio().close();
    frames(3);
    EXPECT_EQ(Reparadas(), 0);
    EXPECT_GT(Servicio().loadRequests(), pedidas) << "a closed video asks for the next one";
    EXPECT_TRUE(Servicio().isLoaded());

    VerVideo();
    HastaFinVideo();
    frames(10);  // the reward was granted and waits
    Cargar("MENU_PRINCIPAL");
    // A full second, longer than the half-second wait, so a reward that outlived its scene would
    // have shown by now.
    frames(60);
    EXPECT_EQ(Reparadas(), 0) << "the reward ended with its scene";
}

TEST_F(VideoRecompensaTest, FailedLoadsAreRetriedAfterAPauseThatDoubles) {
    // Has to come before the garage is opened, because the first load request is made while that
    // scene starts. Once the five scripted failures are used up, the sixth request succeeds.
    Servicio().scriptLoadOutcomes({false, false, false, false, false});
    AbrirGaraje();
    ASSERT_EQ(Servicio().loadRequests(), 1) << "the first load, a few frames ago";
    // The first request has already been made, so it stands at time 0 and the loop adds only the
    // retries.
    std::vector<float> momentos{0};  // seconds of each load request
    int vistas = 1;
    const float dt = 0.05f;
    // The pauses add up to 2 + 4 + 8 + 16 + 32 = 62 s, so 70 s of 0.05 s steps reach the last
    // retry with some room to spare.
    for (int i = 1; i <= static_cast<int>(70 / dt); ++i) {
        frames(1, dt);
        // The service has no clock of its own to ask, so a change in its counter marks the moment,
        // exact to one step.
        if (Servicio().loadRequests() != vistas) {
            vistas = Servicio().loadRequests();
            momentos.push_back(static_cast<float>(i) * dt);
        }
    }
    ASSERT_EQ(momentos.size(), 6u) << "five failures, then the sixth load succeeds";
    const float pausas[] = {2, 4, 8, 16, 32};
    for (int k = 0; k < 5; ++k)
        EXPECT_NEAR(momentos[k + 1] - momentos[k], pausas[k], 2 * dt + 0.1f) << "retry " << k + 1;
    EXPECT_TRUE(Servicio().isLoaded());
    auto* manager = scene().find("AdVideo")->getComponent<AdVideo>();
    EXPECT_EQ(manager->GetEsperaReintento(), AdVideo::kEsperaReintentoInicial) << "a success resets the pause";
}

TEST_F(VideoRecompensaTest, WithEveryLoadFailingTheOfferStaysUnavailableAndNothingLoops) {
    // Set before the garage loads, so that the very first request fails as well.
    Servicio().setFailEveryRequest(true);
    AbrirGaraje();
    Tap("boton_ver_video");  // no video: the offer shows it and asks at once
    EXPECT_FALSE(Servicio().showing());
    EXPECT_EQ(TexturaOferta(), engine.texture(content::kImagenOfertaSinVideo));
    // Taken after the tap, which makes a request of its own, so that the difference counts only
    // the timed retries.
    const int antes = Servicio().loadRequests();
    for (int i = 0; i < 600; ++i) frames(1, 0.5f);  // five minutes
    // 2 + 4 + 8 + 16 + 32 + 60 + 60 + 60 + 60 s: about nine retries in five minutes.
    EXPECT_LE(Servicio().loadRequests() - antes, 10);
    // The lower limit shows that the retries go on after the pause has reached its longest. The
    // upper one shows that they are not made on each of the 600 frames.
    EXPECT_GE(Servicio().loadRequests() - antes, 7);
    EXPECT_EQ(TexturaOferta(), engine.texture(content::kImagenOfertaSinVideo));
    // Doubling 32 s would give 64 s, but the pause stops growing at the maximum.
    EXPECT_EQ(scene().find("AdVideo")->getComponent<AdVideo>()->GetEsperaReintento(), AdVideo::kEsperaReintentoMaxima);
}

TEST_F(VideoRecompensaTest, ASecondManagerRemovesItselfAndOneSetOfSubscriptionsServesEveryScene) {
    Desgastar();
    for (int visita = 0; visita < 3; ++visita) {
        SCOPED_TRACE(visita);
        AbrirGaraje();  // each visit brings its own copy of the manager
        EXPECT_EQ(scene().findComponents<AdVideo>().size(), 1u);
        // The count has to be the same on each visit. If a second copy left its own subscriptions
        // behind, it would read 14 instead of 7.
        EXPECT_EQ(Servicio().subscriptionCount(), 7);
        Cargar("MENU_PRINCIPAL");
        frames(2);
    }
    // The manager comes from an earlier scene while the offer belongs to this one, so the reward
    // arrives only if the offer is looked up again and not remembered from a past visit.
    AbrirGaraje();
    VerVideo();
    HastaFinVideo();
    frames(40);
    EXPECT_EQ(Reparadas(), 5) << "the surviving manager found this visit's offer";
}

TEST_F(VideoRecompensaTest, ARewardWithNoOfferOpenGrantsNothingAndTheClosedVideoAsksAgain) {
    Desgastar();
    AbrirGaraje();
    VerVideo();
    Cargar("MENU_PRINCIPAL");  // the video goes on over another scene
    HastaFinVideo();
    // Longer than the half-second wait of a reward, so the check below is not made too early.
    frames(40);
    EXPECT_EQ(Reparadas(), 0);
    EXPECT_TRUE(Servicio().isLoaded());
}

// The strategy scenes' offer: the reward-done display, and more engine power
// in the next circuit run only.
TEST_F(VideoRecompensaTest, ThePowerRewardSwapsTheDisplaysAndReachesOnlyTheNextRun) {
    // A hand-built scene with just the manager, the offer and its two displays, so the reward can
    // be tried without the championship screens.
    loadScene("Estrategia", [](eng::Scene& s) {
        s.createObject("AdVideo").addComponent<AdVideo>();
        eng::Object& o = s.createObject("GestionadorRecompensaVideo");
        auto& oferta = o.addComponent<GestionadorRecompensaVideo>();
        oferta.recompensa_mas_potencia = true;
        eng::Object& hecho = s.createObject("HUDRecompensaEfectuada", &o);
        eng::Object& info = s.createObject("HUDInformacionRecompensa", &o);
        // Starts with the information shown and the done display hidden, the opposite of what the
        // reward must leave.
        hecho.setActive(false);
        oferta.HUD_recompensa_efectuada = hecho.handle();
        oferta.HUD_informacion_recompensa = info.handle();
    });
    frames(1);
    // Calls the reward by its method name without playing a video, so the half-second wait starts
    // here. After 20 frames (0.33 s) nothing is pending; after 35 (0.58 s) it is.
    Objeto("GestionadorRecompensaVideo")->sendMessage("Recompensar");
    frames(20);
    EXPECT_FALSE(PotenciaExtra::Pendiente());
    frames(15);
    EXPECT_TRUE(PotenciaExtra::Pendiente());
    // find() gives null for a hidden object, as the next check relies on, so a result here means
    // the display was switched on.
    EXPECT_TRUE(scene().find("HUDRecompensaEfectuada") != nullptr);
    EXPECT_EQ(scene().find("HUDInformacionRecompensa"), nullptr) << "hidden";

    Cargar(content::kEscenaGaraje);  // the menus' show cars take nothing
    Cargar("MENU_PRINCIPAL");
    EXPECT_TRUE(PotenciaExtra::Pendiente());

    // Loads the test circuit afresh and returns the torque in use next to the car's base torque.
    // Every call is a new run, which is why the second one no longer has the extra power.
    auto par = [this] {
        Cargar(EscenaCarreraPrueba::kEscena);
        frames(1);
        auto* coche = scene().findWithTag("Player");
        return std::pair{coche->getComponent<ControlCochePlayer>()->engine_torque,
                         coche->getComponent<ParametrosCoche>()->GetEngineTorque()};
    };
    const auto [con_premio, base] = par();
    // Five per cent more, rounded to the nearest integer: a base of 134 gives 140.7 and so 141,
    // where plain truncation would give 140.
    EXPECT_EQ(con_premio, static_cast<int>(std::lround(base * 1.05f)));
    // Taking the power clears the pending mark. Without that, the second run would be stronger
    // too.
    EXPECT_FALSE(PotenciaExtra::Pendiente());
    const auto [despues, base2] = par();
    EXPECT_EQ(despues, static_cast<int>(base2)) << "only the next run";
}

TEST_F(VideoRecompensaTest, TheChampionshipStrategyOfferGrantsMorePowerInTheRaceThatFollows) {
    Cargar("MENU_PRINCIPAL");  // the manager arrives with the menus
    Cargar("ESCENA_ESTRATEGIA_CARRERA");
    frames(2);
    // The offer's button becomes active only on the page behind this one.
    Tap("boton_continuar");
    ASSERT_TRUE(Objeto("boton_ver_video")->activeInHierarchy());
    EXPECT_EQ(TexturaOferta(), engine.texture(content::campeonato::kImagenVideo));
    VerVideo();
    HastaFinVideo();
    frames(40);
    EXPECT_TRUE(Objeto("HUDRecompensaEfectuada")->activeInHierarchy());
    EXPECT_FALSE(Objeto("guitext_ver_video_mas_potencia")->activeInHierarchy());
    EXPECT_TRUE(PotenciaExtra::Pendiente());
    Tap("boton_comenzar_carrera");
    // The race is entered through the strategy screen's own button and not by loading the circuit
    // directly, so the pending power has to survive the real change of scene.
    ASSERT_TRUE(HastaEscena(VariablesGlobales::CircuitoACargar()));
    frames(2);
    auto* coche = scene().findWithTag("Player");
    ASSERT_NE(coche, nullptr);
    const float base = coche->getComponent<ParametrosCoche>()->GetEngineTorque();
    EXPECT_EQ(coche->getComponent<ControlCochePlayer>()->engine_torque, static_cast<int>(std::lround(base * 1.05f)));
    EXPECT_FALSE(PotenciaExtra::Pendiente());
}

TEST_F(VideoRecompensaTest, WithNoVideoTheStrategyOfferShowsAGreyedButton) {
    Servicio().setFailEveryRequest(true);
    Cargar("MENU_PRINCIPAL");
    Cargar("ESCENA_ESTRATEGIA_ENTRENAMIENTO");
    frames(2);
    Tap("boton_continuar");
    // Kept from before the tap, because the tap is what finds no video and swaps the texture.
    const eng::TexturePtr disponible = TexturaOferta();
    Tap("boton_ver_video");
    EXPECT_FALSE(Servicio().showing());
    // An ASSERT, since the width is read through this pointer below.
    ASSERT_NE(TexturaOferta(), nullptr);
    EXPECT_NE(TexturaOferta(), disponible);
    // The grey image has the same width as the normal one.
    EXPECT_EQ(TexturaOferta()->width, disponible->width);
}

}  // namespace
