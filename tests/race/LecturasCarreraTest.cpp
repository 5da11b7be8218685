// The race display's read-outs of the player's car: what each mode shows, the
// per-frame read-outs against the half-second block, and pauses.
#include "CircuitoFixture.h"
#include "car/Carroceria.h"
#include "car/ControlCochePlayer.h"
#include "car/DepositoGasolina.h"
#include "car/Neumaticos.h"
#include "car/RPM.h"
#include "engine/core/Log.h"

using namespace carrera_test;

namespace {

// Exactly representable: the half-second block falls on whole frames.
constexpr float kFotograma = 0.125f;

// Adds a reduced player's car and the read-outs to the circuit scene of the base class, which
// supplies gui and logic. Tests write figures into the car's parts, run frames and compare the
// texts, bar widths and images that result.
class LecturasCarreraTest : public CircuitoTest {
protected:
    // The extra objects are created while the scene is being built, so they exist before the
    // display's first frame.
    void CargarConCoche(std::string_view modo) {
        eng::log::startCapture();  // the reduced car's complaints about its missing parts
        Cargar(modo, [this](eng::Scene& s) {
            // The player's car reduced to the components the display reads; they
            // stay switched off, so only the values set here count.
            eng::Object& coche = s.createObject("Coche");
            coche.setTag("Player");
            rpm = &Apagado<RPM>(coche);
            control = &Apagado<ControlCochePlayer>(coche);
            neumaticos = &Apagado<Neumaticos>(coche);
            deposito = &Apagado<DepositoGasolina>(coche);
            carroceria = &Apagado<Carroceria>(coche);

            gui->hud_velocimetro = &Texto(s, "Velocimetro");
            gui->hud_marcha = &Texto(s, "Marcha");
            gui->hud_indicador_numerico_rpm = &Texto(s, "Rpm");
            gui->hud_posicion_y_vueltas = &Texto(s, "PosicionYVueltas");
            gui->hud_crono = &Texto(s, "Crono");
            gui->texto_porcentaje_damage_carroceria = &Texto(s, "Carroceria");
            // The bar's own starting width of 300 does not matter; the background's 400 is the
            // scale. 8000 revs fill it, so 4000 give 200.
            gui->hud_barra_rpm = &Textura(s, "BarraRpm", 300);
            gui->hud_fondo_barra_rpm = &Textura(s, "FondoBarraRpm", 400);
            // This starting width is what a full tank shows, so half a tank gives 125.
            gui->barra_estado_deposito_gasolina = &Textura(s, "Gasolina", 250);
            gui->hud_desgaste_neumaticos = &Textura(s, "Desgaste", 50);
            // Every entry gets a texture of its own, because ImagenDesgasteMostrada tells the
            // images apart by pointer.
            for (auto& t : gui->array_texturas_desgaste_neumaticos) t = std::make_shared<eng::Texture>();
        });
        // This frame already counts towards the half-second block. After a load three more frames
        // bring the first refresh, while later refreshes are five frames apart.
        frames(1, kFotograma);
        eng::log::stopCapture();
    }
    // Adds a part and switches it off at once, so its own update cannot overwrite the figures a
    // test sets.
    template <class T>
    static T& Apagado(eng::Object& o) {
        T& c = o.addComponent<T>();
        c.setEnabled(false);
        return c;
    }
    static eng::ScreenText& Texto(eng::Scene& s, const char* nombre) {
        return s.createObject(nombre).addComponent<eng::ScreenText>();
    }
    static eng::ScreenTexture& Textura(eng::Scene& s, const char* nombre, float ancho) {
        auto& t = s.createObject(nombre).addComponent<eng::ScreenTexture>();
        t.pixelInset = {0, 0, ancho, 20};
        return t;
    }
    // Turns the texture on show back into its index, or -1 if it is none of the wear images, which
    // no case expects.
    int ImagenDesgasteMostrada() const {
        const auto& a = gui->array_texturas_desgaste_neumaticos;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] == gui->hud_desgaste_neumaticos->texture) return static_cast<int>(i);
        return -1;
    }
    // Writes straight into the parts' fields, so figures outside the normal ranges reach the
    // display unchanged. Speed is in metres per second and the gear counts from 0.
    void Coche(float velocidad, int marcha, float revs, float tyres, float fuel, int damage) {
        control->velocidad_rigidbody = velocidad;
        control->marcha_actual = marcha;
        rpm->rpm = revs;
        neumaticos->estado_neumaticos = tyres;
        deposito->estado_deposito_gasolina = fuel;
        carroceria->estado_carroceria = damage;
    }

    RPM* rpm = nullptr;
    ControlCochePlayer* control = nullptr;
    Neumaticos* neumaticos = nullptr;
    DepositoGasolina* deposito = nullptr;
    Carroceria* carroceria = nullptr;
};

TEST_F(LecturasCarreraTest, EachModeShowsItsOwnTextsForTheCarsState) {
    struct Caso {
        std::string_view modo;
        float velocidad;
        int marcha;
        float revs, tyres, fuel;
        int damage;
        const char* velocimetro;
        const char* marcha_texto;
        const char* revs_texto;
        float barra_rpm;
        int imagen_desgaste;
        float gasolina;
        const char* carroceria;
        bool posicion_visible, crono_visible;
    };
    // Speed is multiplied by 3.6 and cut to a whole number: 27.7 gives 99.72, shown as 99. Gears
    // are shown one higher and revs doubled. The wear image is 100 less the whole part of the tyre
    // figure, so 37.9 gives 63. Damage 0, 1 and 2 read 100%, 60% and 30%.
    const Caso casos[] = {
        {VariablesGlobales::modo_campeonato_mundial, 27.7f, 0, 4000, 37.9f, 50, 0, "99 Km/h", "1", "8000 rpm", 200, 63,
         125, "100%", true, false},
        {VariablesGlobales::modo_vuelta_rapida, 0, 5, 8000, 100, 100, 1, "0 Km/h", "6", "16000 rpm", 400, 0, 250, "60%",
         false, true},
        {VariablesGlobales::modo_clasificacion, 83.4f, 6, 1000, 0, 0, 2, "300 Km/h", "7", "2000 rpm", 50, 100, 0, "30%",
         false, true},
        // Figures out of their ranges are held to the nearest one that can be shown.
        {VariablesGlobales::modo_campeonato_mundial, 10, 2, 9000, 150, 180, 1, "36 Km/h", "3", "18000 rpm", 400, 0, 250,
         "60%", true, false},
        {VariablesGlobales::modo_campeonato_mundial, 10, 2, -50, -5, -10, 1, "36 Km/h", "3", "-100 rpm", 0, 100, 0, "60%",
         true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + c.velocimetro);
        // A new load for each case applies its mode and restarts the half-second block, so no text
        // from the case before can remain.
        CargarConCoche(c.modo);
        Coche(c.velocidad, c.marcha, c.revs, c.tyres, c.fuel, c.damage);
        frames(3, kFotograma);
        EXPECT_EQ(gui->hud_velocimetro->text, c.velocimetro);
        EXPECT_EQ(gui->hud_marcha->text, c.marcha_texto);
        // The limits apply to the bar but not to this number: 9000 revs read 18000 rpm beside a
        // bar held at 400, and -50 read -100 rpm beside a bar of 0.
        EXPECT_EQ(gui->hud_indicador_numerico_rpm->text, c.revs_texto);
        EXPECT_FLOAT_EQ(gui->hud_barra_rpm->pixelInset.w, c.barra_rpm);
        EXPECT_EQ(ImagenDesgasteMostrada(), c.imagen_desgaste);
        EXPECT_FLOAT_EQ(gui->barra_estado_deposito_gasolina->pixelInset.w, c.gasolina);
        EXPECT_EQ(gui->texto_porcentaje_damage_carroceria->text, c.carroceria);
        // The championship shows place and laps, the two other modes the clock, so exactly one of
        // these two texts is on.
        EXPECT_EQ(gui->hud_posicion_y_vueltas->object().activeSelf(), c.posicion_visible);
        EXPECT_EQ(gui->hud_crono->object().activeSelf(), c.crono_visible);
    }
}

TEST_F(LecturasCarreraTest, LapPositionAndClockTextsByMode) {
    CargarConCoche(VariablesGlobales::modo_campeonato_mundial);
    EXPECT_EQ(gui->hud_posicion_y_vueltas->text, "") << "written first at the first refresh";
    frames(3, kFotograma);
    EXPECT_EQ(gui->hud_posicion_y_vueltas->text, "Lap 1|10 Pos 12");
    logic->lap = 3;
    logic->posicion_carrera_player = 5;
    // Five frames, not three: the first refresh has just happened and a full interval must pass
    // before the new lap and place show.
    frames(5, kFotograma);
    EXPECT_EQ(gui->hud_posicion_y_vueltas->text, "Lap 3|10 Pos 5");

    CargarConCoche(VariablesGlobales::modo_vuelta_rapida);
    frames(3, kFotograma);
    EXPECT_EQ(gui->hud_crono->text, "Time lap: 00:00");
    EXPECT_EQ(gui->hud_vuelta_rapida->text, "Best lap: 00:00:00");

    CargarConCoche(VariablesGlobales::modo_clasificacion);
    // The lap counter runs on past the 4 shown after the bar, and the text follows it.
    logic->lap = 5;  // after the fourth timed lap
    frames(3, kFotograma);
    EXPECT_EQ(gui->hud_crono->text, "Lap 5| 4\nTime lap: 00:00");
}

TEST_F(LecturasCarreraTest, TheSlowBlockComesEveryHalfSecondAndStandsStillWhilePaused) {
    CargarConCoche(VariablesGlobales::modo_campeonato_mundial);
    Coche(10, 1, 3000, 90, 100, 0);
    // Two frames here and the one run by the load.
    frames(2, kFotograma);  // 0.375 s
    EXPECT_EQ(gui->hud_indicador_numerico_rpm->text, "") << "the first refresh comes after 0.375 s";
    frames(1, kFotograma);
    EXPECT_EQ(gui->hud_indicador_numerico_rpm->text, "6000 rpm");
    rpm->rpm = 3500;
    // Four frames of 0.125 s add up to 0.5 with no rounding error, which makes the test at the
    // exact limit dependable.
    frames(4, kFotograma);
    EXPECT_EQ(gui->hud_indicador_numerico_rpm->text, "6000 rpm") << "exactly 0.5 s is not yet more than 0.5 s";
    frames(1, kFotograma);
    EXPECT_EQ(gui->hud_indicador_numerico_rpm->text, "7000 rpm");

    // Paused: the per-frame read-outs go on, the slow block does not.
    eng::Time::setTimeScale(0);
    Coche(20, 3, 6000, 40, 30, 2);
    // Forty frames would be five seconds of running time, enough for many refreshes if the block
    // ignored the pause.
    frames(40, kFotograma);
    EXPECT_EQ(gui->hud_velocimetro->text, "72 Km/h");
    EXPECT_EQ(gui->hud_marcha->text, "4");
    EXPECT_FLOAT_EQ(gui->hud_barra_rpm->pixelInset.w, 300);
    EXPECT_EQ(gui->hud_indicador_numerico_rpm->text, "7000 rpm");
    // Image 10, the full tank bar and 100% still belong to the figures set before the pause: tyres
    // 90, fuel 100 and damage 0.
    EXPECT_EQ(ImagenDesgasteMostrada(), 10);
    EXPECT_FLOAT_EQ(gui->barra_estado_deposito_gasolina->pixelInset.w, 250);
    EXPECT_EQ(gui->texto_porcentaje_damage_carroceria->text, "100%");
    eng::Time::setTimeScale(1);
    // With the clock running again, one interval is enough to bring in all the figures set during
    // the pause: 100 - 40 = 60, and 30% of 250 = 75.
    frames(5, kFotograma);
    EXPECT_EQ(gui->hud_indicador_numerico_rpm->text, "12000 rpm");
    EXPECT_EQ(ImagenDesgasteMostrada(), 60);
    EXPECT_FLOAT_EQ(gui->barra_estado_deposito_gasolina->pixelInset.w, 75);
    EXPECT_EQ(gui->texto_porcentaje_damage_carroceria->text, "30%");

    // An empty tank's bar grows back to the full width once it is refilled.
    deposito->estado_deposito_gasolina = 0;
    // At width 0 the bar has lost its own scale, so the full width has to be remembered apart from
    // the bar for the refill to reach 250.
    frames(5, kFotograma);
    EXPECT_FLOAT_EQ(gui->barra_estado_deposito_gasolina->pixelInset.w, 0);
    deposito->RestaurarDepositoGasolina();
    frames(5, kFotograma);
    EXPECT_FLOAT_EQ(gui->barra_estado_deposito_gasolina->pixelInset.w, 250);
    // A damage level outside 0-2 leaves the text as it was.
    carroceria->estado_carroceria = 3;
    // The 30% is left from damage level 2, the last valid one.
    frames(5, kFotograma);
    EXPECT_EQ(gui->texto_porcentaje_damage_carroceria->text, "30%");
}

TEST_F(LecturasCarreraTest, TheGearIsWrittenOnlyWhenItChanges) {
    CargarConCoche(VariablesGlobales::modo_campeonato_mundial);
    Coche(10, 2, 3000, 90, 100, 0);
    // One frame is enough, since the gear is read in every frame and not in the half-second block.
    frames(1, kFotograma);
    EXPECT_EQ(gui->hud_marcha->text, "3");
    // The mark would vanish if the display rewrote the text in each frame; it survives two frames
    // and goes with the next change of gear.
    gui->hud_marcha->text = "x";  // anything else writing it stays until the gear changes
    frames(2, kFotograma);
    EXPECT_EQ(gui->hud_marcha->text, "x");
    control->marcha_actual = 3;
    frames(1, kFotograma);
    EXPECT_EQ(gui->hud_marcha->text, "4");
}

}  // namespace
