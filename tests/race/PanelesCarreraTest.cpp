// The in-race strategy panel and the pause menu with scripted touches: the
// pause that neither can lift while the other holds it, the panel's choices
// and their hand-over, and every action of the pause menu with its no-finger
// rule, its saving and its exits.
#include "PanelesCarreraFixture.h"
#include "car/Controles.h"
#include "engine/platform/Pause.h"
#include "engine/audio/AudioDevice.h"
#include "race/GestionSonidosEscena.h"
#include "state/ClavesGuardado.h"

namespace {

using namespace paneles_test;
using eng::Vec2;

class MenusTest : public PanelesCarreraTest {
protected:
    // Opens the pause menu: a tap on its button, acted on once the finger is up.
    void AbrirPausa() {
        Tap(pausa->boton_menu_ajustes);
        frame();
        ASSERT_TRUE(pausa->mostrar_menu_ajustes);
    }
    // A tap on a pause-menu button and the frame with no finger in which it acts.
    void Pulsar(const eng::ScreenTexture* b) {
        Tap(b);
        frame();
    }
    bool Pausado() const { return eng::Time::timeScale() == 0.0f && eng::Audio::masterVolume() == 0.0f; }
    GestionSonidosEscena& sonidos() { return *scene().find("GameLogic")->getComponent<GestionSonidosEscena>(); }
};

TEST_F(MenusTest, NeitherPanelResumesTheRaceWhileTheOtherHoldsThePause) {
    Cargar();
    // The strategy panel open: the settings button sits with the race display and can't be reached.
    Tap(estrategia->boton_estrategia);
    ASSERT_TRUE(estrategia->GetMenuEstrategiaAbierto());
    EXPECT_TRUE(Pausado());
    EXPECT_FALSE(Activo(pausa->boton_menu_ajustes));
    Tap(Vec2(pausa->boton_menu_ajustes->screenRect().x + 5, pausa->boton_menu_ajustes->screenRect().y + 5));
    frame();
    EXPECT_FALSE(pausa->mostrar_menu_ajustes);
    // Even a pause held by the menu survives the panel's accept.
    eng::Pause::request(*pausa);
    Tap(estrategia->boton_aceptar);
    EXPECT_FALSE(estrategia->GetMenuEstrategiaAbierto());
    EXPECT_TRUE(Pausado());
    eng::Pause::release(*pausa);
    EXPECT_FALSE(Pausado());

    // The pause menu open: the strategy button is out of reach, and Continue lifts only its own hold.
    AbrirPausa();
    EXPECT_TRUE(Pausado());
    EXPECT_FALSE(Activo(estrategia->boton_estrategia));
    eng::Pause::request(*estrategia);
    Pulsar(pausa->boton_continuar);
    EXPECT_FALSE(pausa->mostrar_menu_ajustes);
    EXPECT_TRUE(Pausado());
    eng::Pause::release(*estrategia);
    EXPECT_FALSE(Pausado());
}

TEST_F(MenusTest, StrategyChoicesActOnThePressAndReachTheCarOnlyOnAccept) {
    VariablesGlobales::neumaticos_seleccionados = 1;
    VariablesGlobales::conduccion_seleccionada = 0;
    VariablesGlobales::reglajes_transmision_seleccionados = 2;
    Cargar();
    EXPECT_EQ(estrategia->neumaticos_seleccionados, 1);
    EXPECT_EQ(estrategia->mapa_motor_seleccionado, 0);
    EXPECT_EQ(estrategia->reglajes_transmision_seleccionado, 2);
    const eng::Color normal = estrategia->array_botones_reglajes[0]->color;
    const eng::Color elegido = estrategia->array_botones_reglajes[2]->color;
    EXPECT_NE(normal.r, elegido.r);

    const TipoMapaMotor mapa_coche = control().GetTipoMapaMotor();
    Tap(estrategia->boton_estrategia);
    ASSERT_TRUE(estrategia->GetMenuEstrategiaAbierto());
    EXPECT_FALSE(estrategia->gui->activeInHierarchy());
    EXPECT_FALSE(estrategia->controles->activeInHierarchy());
    EXPECT_FALSE(scene().find("GameLogic")->getComponent<Controles>()->enabled());

    // Two fingers in one frame: the tyre in this frame, the engine map in the next.
    Toque(1, eng::TouchPhase::Began, Centro(estrategia->array_fondos_base_neumaticos[5]));
    Toque(2, eng::TouchPhase::Began, Centro(estrategia->array_botones_mapa_motor[2]));
    frame();
    EXPECT_EQ(estrategia->neumaticos_seleccionados, 5);
    EXPECT_EQ(estrategia->mapa_motor_seleccionado, 0);
    frame();
    EXPECT_EQ(estrategia->mapa_motor_seleccionado, 2);
    Toque(1, eng::TouchPhase::Ended, Vec2(0, 0));
    Toque(2, eng::TouchPhase::Ended, Vec2(0, 0));
    frame();

    // Two gearbox buttons in one frame: the higher is chosen and only it shows as chosen.
    Toque(1, eng::TouchPhase::Began, Centro(estrategia->array_botones_reglajes[0]));
    Toque(2, eng::TouchPhase::Began, Centro(estrategia->array_botones_reglajes[1]));
    frame();
    Toque(1, eng::TouchPhase::Ended, Vec2(0, 0));
    Toque(2, eng::TouchPhase::Ended, Vec2(0, 0));
    frame();
    EXPECT_EQ(estrategia->reglajes_transmision_seleccionado, 1);
    EXPECT_EQ(estrategia->array_botones_reglajes[0]->color.r, normal.r);
    EXPECT_EQ(estrategia->array_botones_reglajes[1]->color.r, elegido.r);
    EXPECT_EQ(estrategia->array_botones_reglajes[2]->color.r, normal.r);
    EXPECT_EQ(control().GetTipoMapaMotor(), mapa_coche) << "nothing reaches the car before accept";

    // A touch that begins on accept and ends elsewhere does not close the panel.
    Toque(1, eng::TouchPhase::Began, Centro(estrategia->boton_aceptar));
    frame();
    Toque(1, eng::TouchPhase::Ended, Vec2(5, 5));
    frame();
    EXPECT_TRUE(estrategia->GetMenuEstrategiaAbierto());

    const TipoNeumatico montado = neumaticos().GetNeumaticosMontados();
    Tap(estrategia->boton_aceptar);
    EXPECT_FALSE(estrategia->GetMenuEstrategiaAbierto());
    EXPECT_FALSE(Pausado());
    EXPECT_TRUE(estrategia->gui->activeInHierarchy());
    EXPECT_TRUE(scene().find("GameLogic")->getComponent<Controles>()->enabled());
    EXPECT_EQ(control().GetTipoMapaMotor(), TipoMapaMotor::apretar);
    EXPECT_EQ(control().GetTipoReglajesTransmisionSeleccionados(), TipoReglajesTransmision::equilibrado);
    EXPECT_EQ(pit->tipo_neumaticos_seleccionados, 5);
    EXPECT_EQ(neumaticos().GetNeumaticosMontados(), montado) << "the tyres change only at the next stop";
}

TEST_F(MenusTest, PauseMenuActsOnlyWithNoFingerAndSavesSchemeAndRestoreAtOnceSlidersOnContinue) {
    Cargar();
    const double t0 = eng::Time::timePrecise();
    // A finger held elsewhere keeps the press from acting.
    Toque(7, eng::TouchPhase::Began, Vec2(20, 20));
    frame();
    Tap(pausa->boton_menu_ajustes);
    frame(3);
    EXPECT_FALSE(pausa->mostrar_menu_ajustes);
    Toque(7, eng::TouchPhase::Ended, Vec2(20, 20));
    frame(2);
    ASSERT_TRUE(pausa->mostrar_menu_ajustes);
    EXPECT_TRUE(Pausado());
    const double pausa_en = eng::Time::timePrecise();
    EXPECT_GT(pausa_en, t0);
    frame(20);
    EXPECT_EQ(eng::Time::timePrecise(), pausa_en);
    EXPECT_TRUE(Activo(pausa->boton_abandonar));
    EXPECT_FALSE(Activo(pausa->boton_result_vuelta_rapida));

    // A scheme is saved the moment it is chosen; its mark alone shows.
    Pulsar(pausa->array_botones_seleccion_control[2]);
    EXPECT_EQ(store().getInt(ClavesGuardado::control, -1), 2);
    for (int b = 0; b < 4; ++b) EXPECT_EQ(Activo(pausa->array_marcas_seleccion_seleccion_controles[b]), b == 2);

    // The assist switch and the sliders wait for Continue.
    const bool ayuda = parametros().GetAyudaDireccion();
    Pulsar(pausa->boton_ayuda_direccion);
    EXPECT_EQ(Activo(pausa->gui_seleccion_ayuda_direccion), !ayuda);
    const float sensibilidad = parametros().GetMinSensibilidadControles();
    const float frenos = parametros().GetMaxInputFrenos();
    pausa->ajuste_sensibilidad_controles = sensibilidad;  // where the sliders were dragged to
    pausa->ajuste_input_frenos = frenos;
    EXPECT_FALSE(store().hasKey(ClavesGuardado::sensibilidad_controles) &&
                 store().getFloat(ClavesGuardado::sensibilidad_controles, 0) == sensibilidad);

    // Sound switches change the groups.
    const bool efectos = sonidos().GetEfectosActivados();
    Pulsar(pausa->boton_sonido_motor);
    EXPECT_EQ(sonidos().GetEfectosActivados(), !efectos);
    EXPECT_EQ(Activo(pausa->marcar_silenciar_sonido_motor), !efectos);
    EXPECT_FALSE(sonidos().GetMusicaActivada()) << "every race starts with its music off";
    Pulsar(pausa->boton_sonido_musica);
    EXPECT_TRUE(sonidos().GetMusicaActivada());

    Pulsar(pausa->boton_continuar);
    EXPECT_FALSE(pausa->mostrar_menu_ajustes);
    EXPECT_FALSE(Pausado());
    EXPECT_FALSE(Activo(pausa->boton_continuar));
    EXPECT_TRUE(Activo(pausa->boton_menu_ajustes));
    EXPECT_EQ(store().getFloat(ClavesGuardado::sensibilidad_controles, -1), sensibilidad);
    EXPECT_EQ(store().getFloat(ClavesGuardado::ajustes_input_frenos, -1), frenos);
    EXPECT_EQ(store().getInt(ClavesGuardado::ayuda_direccion, -1), ayuda ? 0 : 1);

    // Restore saves its defaults at once, before any Continue.
    AbrirPausa();
    Pulsar(pausa->boton_restaurar);
    EXPECT_NE(store().getFloat(ClavesGuardado::sensibilidad_controles, -1), sensibilidad);
    EXPECT_EQ(store().getInt(ClavesGuardado::ayuda_direccion, -1), 1);
    EXPECT_EQ(pausa->ajuste_sensibilidad_controles, parametros().GetSensibilidadControles());
    EXPECT_TRUE(Activo(pausa->gui_seleccion_ayuda_direccion));
}

TEST_F(MenusTest, RetireEndsAChampionshipRaceButNotOnceTheRaceHasEnded) {
    Cargar();
    AbrirPausa();
    Pulsar(pausa->boton_abandonar);
    EXPECT_TRUE(VariablesGlobales::abandonar_carrera);
    frame();
    EXPECT_FALSE(pausa->mostrar_menu_ajustes) << "retire goes on through Continue";
    EXPECT_FALSE(Pausado());
    frame();
    EXPECT_TRUE(logic->GetFinalCarrera());
    EXPECT_EQ(VariablesGlobales::posicion_player_ultima_carrera, 11);
}

TEST_F(MenusTest, RetireAfterTheFinishIsIgnored) {
    Cargar();
    logic->final_carrera = true;  // the race is over, the summary is 5 s away
    VariablesGlobales::abandonar_carrera = false;
    AbrirPausa();
    EXPECT_FALSE(Activo(pausa->boton_abandonar));
    pausa->boton_abandonar_pulsado = true;  // even a press that got through
    frame();
    EXPECT_FALSE(VariablesGlobales::abandonar_carrera);
    EXPECT_TRUE(pausa->mostrar_menu_ajustes);
}

TEST_F(MenusTest, QuickLapLeavesFromThePauseMenuWithRetireOrEndTraining) {
    struct Caso {
        int vueltas;
        bool entrenamiento;  // end training shown instead of retire
    };
    for (const Caso c : {Caso{0, false}, Caso{1, true}}) {
        Cargar(VariablesGlobales::modo_vuelta_rapida);
        VariablesGlobales::numero_total_vuelta_rapida = c.vueltas;
        VariablesGlobales::reproducir_musica_menus = false;
        AbrirPausa();
        EXPECT_EQ(Activo(pausa->boton_result_vuelta_rapida), c.entrenamiento);
        EXPECT_EQ(Activo(pausa->boton_abandonar), !c.entrenamiento);
        Tap(c.entrenamiento ? pausa->boton_result_vuelta_rapida : pausa->boton_abandonar);
        frame();
        EXPECT_EQ(scene().name(), "MENU_PRINCIPAL") << c.vueltas;
        EXPECT_EQ(VariablesGlobales::reproducir_musica_menus, c.entrenamiento) << c.vueltas;
        EXPECT_FALSE(VariablesGlobales::abandonar_carrera);
    }
}

}  // namespace
