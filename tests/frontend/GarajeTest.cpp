// The garage scene as the player uses it: car and livery arrows across the
// three cars, the car lift, the alert icon, the settings and maintenance panels,
// and what of it reaches the next race.
#include <gtest/gtest.h>

#include <string>

#include "FrontendFixture.h"
#include "car/ControlCochePlayer.h"
#include "car/MaterialesCoche.h"
#include "content/scenes/EscenaCarreraPrueba.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "frontend/GestionadorAscensorCoches.h"
#include "frontend/LogicaEscenaDesarrolloCoche.h"
#include "gui/BotonesTactiles.h"
#include "state/VariablesGlobales.h"

namespace {

using frontend_test::FrontendTest;

// Tests set the saved car state first and open the garage afterwards, then drive it by touch and
// compare the saved values with what the scene shows.
class GarajeTest : public FrontendTest {
protected:
    void AbrirGaraje() { Cargar("ESCENA_CONFIGURACION_MONOPLAZA"); }
    LogicaEscenaDesarrolloCoche& Hub() { return *Objeto("LogicaEscenaDesarrolloCoche")->getComponent<LogicaEscenaDesarrolloCoche>(); }
    GestionadorAscensorCoches& Ascensor() {
        return *Objeto("GestionadorAscensorCoches")->getComponent<GestionadorAscensorCoches>();
    }
    // The livery the car's shared body material shows, as its index in the car's list.
    int LibreaMostrada(int coche) {
        // The material is shared, so it shows what was last applied to this car. Comparing its
        // texture with each livery in the car's list gives the index, and -1 means that none
        // matched.
        auto material = engine.asset<eng::Material>("MaterialesPlayer/MaterialCarroceriaPlayerCoche_" + std::to_string(coche));
        for (int n = 0; n < LibreasCoches::kNumero[coche]; ++n)
            if (material->mainTexture() == engine.texture(MaterialesCoche::RutaLibrea(coche, n))) return n;
        return -1;
    }
    void EsperarAscensor() {
        // Waits at most 600 frames, ten seconds of game time, so a lift that never settles fails
        // the assertion below instead of hanging the run.
        for (int i = 0; i < 600 && Ascensor().GetCambiarCoche(); ++i) frames(1);
        ASSERT_FALSE(Ascensor().GetCambiarCoche());
    }
    // Holds a button for n frames, then lifts.
    void Mantener(const std::string& boton, int n) {
        // The centre is measured once, so press and lift land on the same point even if the layout
        // changes meanwhile.
        const eng::Vec2 p = Centro(boton);
        Toque(1, eng::TouchPhase::Began, p);
        frames(n);
        Toque(1, eng::TouchPhase::Ended, p);
        frames(1);
    }
};

TEST_F(GarajeTest, LiveryArrowsStepFromTheSavedLiveryAndStayInsideEachCarsList) {
    // The livery setter takes the livery first and the car second: car 1 starts on 5, car 0 on the
    // out-of-range 9 and car 2 on 3.
    VariablesGlobales::SetCocheSeleccionado(1);
    VariablesGlobales::SetTexturaCarroceriaSeleccionado(5, 1);
    VariablesGlobales::SetTexturaCarroceriaSeleccionado(9, 0);  // beyond car 0's eight liveries
    VariablesGlobales::SetTexturaCarroceriaSeleccionado(3, 2);
    AbrirGaraje();
    EXPECT_EQ(LibreaMostrada(1), 5);
    Tap("boton_cambio_color_flecha_derecha");
    EXPECT_EQ(VariablesGlobales::GetTexturaCarroceriaSeleccionado(1), 6);
    EXPECT_EQ(LibreaMostrada(1), 6);
    Tap("boton_cambio_color_flecha_izquierda");
    Tap("boton_cambio_color_flecha_izquierda");
    // Two steps left from 6 give 4, which is the livery car 1 must still show when the table below
    // comes back to it.
    EXPECT_EQ(VariablesGlobales::GetTexturaCarroceriaSeleccionado(1), 4);

    struct Paso {
        const char* flecha;
        int coche;    // selected afterwards
        int mostrada;  // the livery it shows and has saved
    };
    // The steps run on from one another, starting at car 1 with livery 4. Each car keeps its own
    // livery while others are selected, so car 2 shows 3 again after car 0 has been changed.
    const Paso pasos[] = {
        {"boton_cambio_coche_flecha_derecha", 2, 3},
        {"boton_cambio_coche_flecha_derecha", 0, 7},  // car 2 wraps to car 0; its saved 9 is kept to its last, 7
        {"boton_cambio_color_flecha_derecha", 0, 0},  // the last livery wraps to the first
        {"boton_cambio_color_flecha_izquierda", 0, 7},
        {"boton_cambio_coche_flecha_izquierda", 2, 3},  // car 0 wraps to car 2
        {"boton_cambio_color_flecha_derecha", 2, 4},
        {"boton_cambio_coche_flecha_izquierda", 1, 4},
        {"boton_cambio_color_flecha_derecha", 1, 5},
    };
    for (const Paso& p : pasos) {
        SCOPED_TRACE(std::string(p.flecha) + " to car " + std::to_string(p.coche));
        // A car arrow is ignored while the lift moves, so a step taken too early would leave the
        // previous car selected.
        EsperarAscensor();
        Tap(p.flecha);
        EXPECT_EQ(VariablesGlobales::GetCocheSeleccionado(), p.coche);
        EXPECT_EQ(LibreaMostrada(p.coche), p.mostrada);
        // The saved value must equal the shown one, so the 9 read for car 0 also has to be stored
        // back as 7.
        EXPECT_EQ(VariablesGlobales::GetTexturaCarroceriaSeleccionado(p.coche), p.mostrada);
        const int n = LibreasCoches::kNumero[p.coche];
        EXPECT_GE(Hub().contador_color_monoplaza_seleccionado, 0);
        EXPECT_LT(Hub().contador_color_monoplaza_seleccionado, n);
    }
}

TEST_F(GarajeTest, CarArrowsAreRefusedWhileTheLiftMovesAndCountsAndAlertFollowTheCar) {
    // The upgrade setters take the slot and then the car. Engine slots 1 and 4 on car 2 later read
    // as 2/5, and its one aerodynamic slot as 1/5.
    VariablesGlobales::SetMejorasMotorDesbloqueadas(1, 2);
    VariablesGlobales::SetMejorasMotorDesbloqueadas(4, 2);
    VariablesGlobales::SetMejorasAerodinamicaDesbloqueadas(0, 2);
    // Arguments are part, condition and car. Part 0 is the engine, and at 99 it is just one point
    // short of whole, which is already enough to raise the alert for car 2.
    VariablesGlobales::SetEstadoMantenimiento(0, 99, 2);
    VariablesGlobales::SetEstadoMantenimiento(2, 50, 1);  // car 1: brakes worn, engine whole
    AbrirGaraje();
    EXPECT_EQ(Texto("guitext_hud_numerico_mejoras_motor"), "0/5");
    EXPECT_FALSE(Objeto("icono_atencion_mantenimiento")->activeSelf());
    EXPECT_TRUE(Objeto("Coche_0")->activeSelf());
    EXPECT_FALSE(Objeto("Coche_2")->activeSelf());

    Tap("boton_cambio_coche_flecha_izquierda");  // car 0 to car 2: car 0 sinks, car 2 rises
    // The lift must still be moving here, because the checks that follow cover the time in the
    // middle of a swap.
    ASSERT_TRUE(Ascensor().GetCambiarCoche());
    EXPECT_EQ(Ascensor().indice_coche_baja, 0);
    EXPECT_EQ(Ascensor().indice_coche_sube, 2);
    // The figures belong to car 2 already: they change with the selection and do not wait for the
    // lift.
    EXPECT_EQ(Texto("guitext_hud_numerico_mejoras_motor"), "2/5");
    EXPECT_EQ(Texto("guitext_hud_numerico_mejoras_aerodinamica"), "1/5");
    EXPECT_EQ(Texto("guitext_velocidad_maxima"), "329.5 Km/h");
    EXPECT_TRUE(Objeto("icono_atencion_mantenimiento")->activeSelf());
    // The selected car's carousel dot is at 0.5 and the one just left is at 0.2.
    EXPECT_EQ(Textura("indicador_carrousel_2")->color.a, 0.5f);
    EXPECT_EQ(Textura("indicador_carrousel_0")->color.a, 0.2f);

    // Mid-swap: the car arrow does not even dim; the livery arrow works on the new car.
    Toque(1, eng::TouchPhase::Began, Centro("boton_cambio_coche_flecha_derecha"));
    frames(1);
    EXPECT_EQ(Textura("boton_cambio_coche_flecha_derecha")->color.a, 1.0f);
    Toque(1, eng::TouchPhase::Ended, Centro("boton_cambio_coche_flecha_derecha"));
    frames(1);
    EXPECT_EQ(VariablesGlobales::GetCocheSeleccionado(), 2);
    // Confirms that the swap is still under way, otherwise the livery tap would prove nothing
    // about the middle of it.
    ASSERT_TRUE(Ascensor().GetCambiarCoche());
    Tap("boton_cambio_color_flecha_derecha");
    EXPECT_EQ(VariablesGlobales::GetTexturaCarroceriaSeleccionado(2), 1);

    EsperarAscensor();
    EXPECT_TRUE(Objeto("Coche_2")->activeSelf());
    EXPECT_FALSE(Objeto("Coche_0")->activeSelf());
    Tap("boton_cambio_coche_flecha_izquierda");
    // One step left from car 2 gives car 1, whose worn brakes must not raise the alert.
    EXPECT_EQ(VariablesGlobales::GetCocheSeleccionado(), 1);
    EXPECT_FALSE(Objeto("icono_atencion_mantenimiento")->activeSelf());  // only the engine counts

    // Pressed and lifted elsewhere: back to full alpha, no change.
    EsperarAscensor();
    Toque(1, eng::TouchPhase::Began, Centro("boton_cambio_coche_flecha_derecha"));
    frames(1);
    // With the lift at rest the same arrow does dim, unlike during the swap above.
    EXPECT_EQ(Textura("boton_cambio_coche_flecha_derecha")->color.a, gui::kAlphaBotonPulsado);
    Toque(1, eng::TouchPhase::Ended, {640, 700});
    frames(1);
    EXPECT_EQ(Textura("boton_cambio_coche_flecha_derecha")->color.a, 1.0f);
    EXPECT_EQ(VariablesGlobales::GetCocheSeleccionado(), 1);
}

TEST_F(GarajeTest, TheSaveButtonLeavesThroughTheIntermediateSceneAndASlideOffStays) {
    AbrirGaraje();
    Toque(1, eng::TouchPhase::Began, Centro("boton_guardar_configuracion"));
    frames(1);
    Toque(1, eng::TouchPhase::Ended, {640, 360});
    // Half a second of frames gives a scene change time to show, had the slide off the button
    // started one.
    frames(30);
    EXPECT_EQ(Escena(), "ESCENA_CONFIGURACION_MONOPLAZA");
    EXPECT_EQ(Textura("boton_guardar_configuracion")->color.a, gui::kAlphaBotonSuelto);
    Tap("boton_guardar_configuracion");
    // The wait runs up to 240 frames, because the menu is reached by way of another scene and not
    // on the frame of the tap.
    EXPECT_TRUE(HastaEscena("MENU_PRINCIPAL"));
}

// Follows the tuning from the panel's buttons to the saved settings and on to the player's car in
// the race. Opening the panel hides the car arrows and the status display, and closing it brings
// the arrows back.
TEST_F(GarajeTest, GearsAndSuspensionTunedInThePanelReachTheNextRace) {
    AbrirGaraje();
    Tap("boton_configuracion_coche");
    ASSERT_TRUE(Objeto("panel_configuracion_coche")->activeSelf());
    EXPECT_FALSE(Objeto("botones_cambio_coche")->activeSelf());
    EXPECT_FALSE(Objeto("hud_estado_coche")->activeSelf());
    EXPECT_TRUE(Objeto("boton_cerrar_paneles_configuracion")->activeSelf());
    EXPECT_EQ(Texto("modificador_frenos"), "+0.00%");
    EXPECT_EQ(Texto("modificador_agarre_curva"), "-3.33%");
    EXPECT_EQ(Texto("modificador_aceleracion"), "+7.50%");
    EXPECT_EQ(Texto("modificador_vel_maxima"), "-3.33%");

    Mantener("boton_aumentar_caja_cambios_5", 600);  // ten seconds: the last change goes up to its maximum
    // Two seconds of holding must bring this suspension setting below 50; the exact value is left
    // open.
    Mantener("boton_disminuir_suspension_0", 120);
    EXPECT_EQ(VariablesGlobales::GetReglajesMarchas(5, 0), 300);
    EXPECT_LT(VariablesGlobales::GetAjustesSuspension(0, 0), 50);
    EXPECT_NE(Texto("modificador_vel_maxima"), "-3.33%");  // the read-out followed
    // The panel has to be closed before the two modifier flags are read, since closing is what
    // saves them.
    Tap("boton_cerrar_paneles_configuracion");
    EXPECT_FALSE(Objeto("panel_configuracion_coche")->activeSelf());
    EXPECT_TRUE(Objeto("botones_cambio_coche")->activeSelf());
    EXPECT_EQ(VariablesGlobales::GetModificadorAjustesCoche_VelocidadMaxima(0), 0);  // flags saved on closing
    EXPECT_EQ(VariablesGlobales::GetModificadorAjustesCoche_Aceleracion(0), 1);

    Cargar(EscenaCarreraPrueba::kEscena);
    frames(1);
    auto* coche = scene().findWithTag("Player")->getComponent<ControlCochePlayer>();
    ASSERT_NE(coche, nullptr);
    // The car must carry the tuned 300 for the last gear, while the first, never touched, stays at
    // 115.
    EXPECT_EQ(coche->array_reglajes_marchas[5], 300);
    EXPECT_EQ(coche->array_reglajes_marchas[0], 115);
}

TEST_F(GarajeTest, TheEngineRepairedInThePanelIsChargedAndClearsTheAlert) {
    VariablesGlobales::SetDinero(20000);
    VariablesGlobales::SetEstadoMantenimiento(0, 62, 0);
    // Part 3 of the same car is also worn and is not repaired, so the alert clearing at the end
    // shows that it depends on the engine alone.
    VariablesGlobales::SetEstadoMantenimiento(3, 70, 0);
    AbrirGaraje();
    EXPECT_TRUE(Objeto("icono_atencion_mantenimiento")->activeSelf());
    Tap("boton_mantenimiento");
    ASSERT_TRUE(Objeto("panel_mantenimiento")->activeSelf());
    EXPECT_EQ(Texto("valor_estado_motor"), "62 %");
    Tap("boton_reparar_motor");
    EXPECT_EQ(VariablesGlobales::GetEstadoMantenimiento(0, 0), 100);
    // The repair takes 1,000 from the 20,000 set above, in the same tap that restores the engine
    // to 100.
    EXPECT_EQ(VariablesGlobales::GetDinero(), 19000);
    EXPECT_EQ(Texto("valor_estado_motor"), "100 %");
    Tap("boton_cerrar_paneles_configuracion");
    EXPECT_FALSE(Objeto("icono_atencion_mantenimiento")->activeSelf());
    // The money text in the scene has followed the purchase made inside the panel, with a currency
    // sign and a thousands separator.
    EXPECT_EQ(Texto("guitext_dinero"), "$19,000");
}

}  // namespace
