// The race display's calls made by the cars and race control: pit-stop notices
// with their queue, the central line, the end panels, the qualifying list and
// the low-grip, track-state and strategy read-outs.
#include "CircuitoFixture.h"
#include "engine/render/TextLayout.h"

using namespace carrera_test;

namespace {

// One frame of this length gives one physics step, so frame counts below read as time: 50 frames
// are one second.
constexpr float kPasoFisico = 0.02f;

// Adds the notice, list, grip and strategy elements to the circuit scene. The tests call the
// display's methods directly, as the cars and race control would, and then step the clock.
class MensajesCarreraTest : public CircuitoTest {
protected:
    void CargarConAvisos(std::string_view modo = VariablesGlobales::modo_campeonato_mundial) {
        Cargar(modo, [this](eng::Scene& s) {
            gui->guitext_nombre_piloto = &s.createObject("Nombre").addComponent<eng::ScreenText>();
            gui->guitext_numero_paradas = &s.createObject("Paradas").addComponent<eng::ScreenText>();
            gui->guitexture_icono_piloto = &s.createObject("Icono").addComponent<eng::ScreenTexture>();
            gui->guitexture_icono_neumatico = &s.createObject("Neumatico").addComponent<eng::ScreenTexture>();
            gui->guitexture_fondo_mensaje = &s.createObject("Fondo").addComponent<eng::ScreenTexture>();
            gui->hud_low_grip = &s.createObject("LowGrip").addComponent<eng::ScreenTexture>();
            gui->texto_configuracion_seleccionada = &s.createObject("Config").addComponent<eng::ScreenText>();
            gui->hud_tipo_neumatico = &s.createObject("TipoNeumatico").addComponent<eng::ScreenTexture>();
            gui->texto_neumatico_montado = &s.createObject("NeumaticoMontado").addComponent<eng::ScreenText>();
            gui->hud_listado_tiempos_clasificacion = &s.createObject("Listado");
            // One row for each car on the grid, eleven opponents and the player. Each row is a
            // text with its own background.
            for (int i = 0; i < 12; ++i) {
                gui->array_guitext_listado_tiempos_clasificacion[i] =
                    &s.createObject("Fila", gui->hud_listado_tiempos_clasificacion).addComponent<eng::ScreenText>();
                gui->array_guitextures_listado_tiempos_clasificacion[i] =
                    &s.createObject("FondoFila", gui->hud_listado_tiempos_clasificacion).addComponent<eng::ScreenTexture>();
            }
            // Separate textures let a test tell by pointer which compound or which row background
            // is on show.
            for (auto& t : gui->array_texturas_tipo_neumatico_montado) t = std::make_shared<eng::Texture>();
            gui->textura_listado_player = std::make_shared<eng::Texture>();
            gui->textura_listado_ia = std::make_shared<eng::Texture>();
        });
        frames(1, kPasoFisico);
    }
    // Reads the name's own active flag, which stays set even when a parent object is switched off.
    bool AvisoVisible() const { return gui->guitext_nombre_piloto->object().activeSelf(); }
    // Joins name and stops, as in P0/Stops 1, so one comparison covers both texts of a notice.
    std::string Aviso() const { return gui->guitext_nombre_piloto->text + "/" + gui->guitext_numero_paradas->text; }
    // Physics steps (one per frame) until the notice on screen is hidden.
    int HastaQueSeOculte() {
        // The count doubles as a limit: a notice that never hides ends the loop at 10000 instead
        // of hanging the run.
        int pasos = 0;
        while (AvisoVisible() && pasos < 10000) frames(1, kPasoFisico), ++pasos;
        return pasos;
    }
};

TEST_F(MensajesCarreraTest, NoticesShowOneAtATimeInArrivalOrderAndAFullQueueDropsTheRest) {
    CargarConAvisos();
    // Fourteen arrive at once. P0 goes straight to the screen, P1 to P12 fill the twelve waiting
    // places, and P13 finds none left. The stops run 1, 2, 3 and repeat, so a name paired with
    // another notice's stops would show up.
    for (int k = 0; k < 14; ++k) gui->MostrarNuevoMensaje("P" + std::to_string(k), k % 3 + 1, nullptr, nullptr, 2);
    EXPECT_TRUE(AvisoVisible());
    EXPECT_EQ(Aviso(), "P0/Stops 1");
    EXPECT_FLOAT_EQ(gui->guitext_nombre_piloto->color.a, 0.0f) << "it fades in from 0";
    EXPECT_TRUE(gui->cola_mensajes[11].has_value()) << "twelve wait";
    std::vector<std::string> vistos{Aviso()};
    // Ends when nothing is on show and nothing waits; the limit of 20 rounds is more than the 13
    // notices need.
    for (int n = 0; n < 20 && (gui->mostrando_mensaje || gui->mensajes_en_cola); ++n) {
        HastaQueSeOculte();
        // Without this step the loop would look while the screen is still empty between two
        // notices, and miss the next one.
        frames(1, kPasoFisico);  // the next one starts in the step after
        if (AvisoVisible()) vistos.push_back(Aviso());
    }
    std::vector<std::string> esperados;
    for (int k = 0; k < 13; ++k) esperados.push_back("P" + std::to_string(k) + "/Stops " + std::to_string(k % 3 + 1));
    EXPECT_EQ(vistos, esperados) << "P13 arrived with the queue full";
}

TEST_F(MensajesCarreraTest, ANoticeFadesInHoldsAndFadesOut) {
    CargarConAvisos();
    gui->MostrarNuevoMensaje("Ana", 2, nullptr, nullptr, 2);
    frames(10, kPasoFisico);
    const float a = gui->guitext_nombre_piloto->color.a;
    eng::Time::setTimeScale(0);  // paused: no physics step, the fade stands still
    // Fifty frames would finish the fade if it went by frames, since only 42 more steps are
    // needed.
    frames(50, kPasoFisico);
    EXPECT_FLOAT_EQ(gui->guitext_nombre_piloto->color.a, a);
    eng::Time::setTimeScale(1);
    // Starts at 10 for the steps already run before the pause; the paused frames do not count.
    int pasos = 10;
    while (gui->aumentar_alpha && pasos < 1000) frames(1, kPasoFisico), ++pasos;
    EXPECT_EQ(pasos, 52) << "51 raises of 0.02, then the step that starts the hold";
    EXPECT_GE(gui->guitext_nombre_piloto->color.a, 1.0f);
    // The background takes the name's alpha, so the whole notice fades as one.
    EXPECT_EQ(gui->guitexture_fondo_mensaje->color.a, gui->guitext_nombre_piloto->color.a);
    const int resto = HastaQueSeOculte();
    // 2 s of hold (100 steps), then about 102 steps of 0.01 down from 1.02.
    EXPECT_NEAR(resto, 100 + 102, 3);
    // The flag is cleared one step after the notice is hidden, the same step that lets a waiting
    // notice start.
    frames(1, kPasoFisico);
    EXPECT_FALSE(gui->mostrando_mensaje);
}

TEST_F(MensajesCarreraTest, ANoticeUnderAHiddenDisplayKeepsItsTurnAndTheQueueWaits) {
    CargarConAvisos();
    eng::Object& raiz = scene().createObject("Raiz");
    // Only the name moves under the new parent, which is enough, because the display is switched
    // off through that parent and not through the notice itself.
    gui->guitext_nombre_piloto->object().setParent(&raiz);
    for (int k = 0; k < 3; ++k) gui->MostrarNuevoMensaje("P" + std::to_string(k), 1, nullptr, nullptr, 2);
    raiz.setActive(false);
    frames(20, kPasoFisico);
    EXPECT_TRUE(gui->mostrando_mensaje);
    EXPECT_EQ(gui->guitext_nombre_piloto->text, "P0");
    // P1 and P2 hold places 0 and 1, so a filled place 1 means that neither has been taken out.
    EXPECT_TRUE(gui->cola_mensajes[1].has_value()) << "two still waiting";
}

TEST_F(MensajesCarreraTest, EndPanelsNameThePlaceWithItsSuffix) {
    CargarConAvisos();
    struct Caso {
        int pos;
        const char* carrera;
        const char* clasificacion;
    };
    // Places count from 0, so 0 is shown as 1 st and 11 as 12 th. The first three have their own
    // suffixes; the other places tested here take th.
    for (Caso c : {Caso{0, "Finish  1 st", "1 st\nFinish Classification"}, Caso{1, "Finish  2 nd", "2 nd\nFinish Classification"},
                   Caso{2, "Finish  3 rd", "3 rd\nFinish Classification"}, Caso{3, "Finish  4 th", "4 th\nFinish Classification"},
                   Caso{11, "Finish  12 th", "12 th\nFinish Classification"},
                   // A place outside the grid is shown as the nearest one there is.
                   Caso{-1, "Finish  1 st", "1 st\nFinish Classification"}, Caso{12, "Finish  12 th", "12 th\nFinish Classification"}}) {
        // Both panels write their first line into the same text. Calling them in turn on one
        // display shows that each call fully replaces what the other left.
        gui->ActivarHUDFinalCarrera(c.pos);
        EXPECT_EQ(gui->texto_mensaje->text, c.carrera);
        EXPECT_EQ(gui->texto_mensaje_sombra->text, c.carrera);
        EXPECT_EQ(gui->texto_linea_final_carrera->text, "__________");
        EXPECT_EQ(gui->texto_tiempo_final_carrera->text, "Time: 00:00:00");
        gui->ActivarHUDFinalClasificacion(c.pos);
        EXPECT_EQ(gui->texto_mensaje->text, c.clasificacion);
    }
    // A destroyed car: the first line gives way to the crash message, the rest stays.
    gui->ActivarHUDFinalCarrera(11);
    // The central message uses the panel's first line too, but touches neither the underline nor
    // the time.
    gui->MostrarMensajeCentral("Critic collision", 10);
    EXPECT_EQ(gui->texto_mensaje->text, "Critic collision");
    EXPECT_EQ(gui->texto_linea_final_carrera->text, "__________");
}

TEST_F(MensajesCarreraTest, EachCentralMessageStaysItsOwnTimeWhateverCameBefore) {
    CargarConAvisos();
    gui->MostrarMensajeCentral("uno", 3);
    frames(100, kPasoFisico);  // 2 s
    gui->MostrarMensajeCentral("dos", 3);
    // Now 3.1 s after the first message but only 1.1 s after the second. A hide tied to the first
    // message would fall inside these steps.
    frames(55, kPasoFisico);   // past the first message's 3 s
    EXPECT_TRUE(MensajeVisible()) << "the first message's hide leaves the second alone";
    EXPECT_EQ(Mensaje(), "dos");
    frames(100, kPasoFisico);  // 3.1 s after the second
    EXPECT_FALSE(MensajeVisible());

    // The end of a race with a destroyed car: the crash message stays its 10 s,
    // even with the last-lap banner's hide still to come.
    gui->MostrarMensajeCentral(TextoJuego::ultima_vuelta, 3);
    // One second into the banner's three, so its hide falls due two seconds into the crash
    // message.
    frames(50, kPasoFisico);
    gui->ActivarHUDFinalCarrera(11);
    gui->MostrarMensajeCentral("Critic collision", 10);
    frames(450, kPasoFisico);  // 9 s
    EXPECT_TRUE(MensajeVisible());
    EXPECT_EQ(Mensaje(), "Critic collision");
    // 510 steps in all, 10.2 s, just past the message's own 10 s.
    frames(60, kPasoFisico);
    EXPECT_FALSE(MensajeVisible());
    EXPECT_TRUE(gui->texto_linea_final_carrera->object().activeSelf()) << "the underline and time stay";
}

TEST_F(MensajesCarreraTest, TheQualifyingListRanksThePlayersBestLapAmongTheDrawnTimes) {
    // Names are saved before the load, because the list is already filled in when the first frame
    // ends.
    store().setString("NombrePiloto", "Ana");
    store().setString("NombrePilotoIA_1", "Zoe");
    CargarConAvisos(VariablesGlobales::modo_clasificacion);
    const auto& filas = gui->array_guitext_listado_tiempos_clasificacion;
    EXPECT_TRUE(gui->hud_listado_tiempos_clasificacion->activeSelf());
    // Without a lap the player is placed last, with dashes for a time. The lighter colour marks
    // the player's row, the darker one the opponents'.
    EXPECT_EQ(filas[11]->text, "12       <color=#eeeeee> --:--:-- </color>  Ana") << "no lap yet";
    EXPECT_EQ(gui->array_guitextures_listado_tiempos_clasificacion[11]->texture, gui->textura_listado_player);
    // The 24 characters cover the row number, the spaces and the colour tag, and stop before the
    // time and name, which differ from run to run.
    EXPECT_EQ(filas[0]->text.substr(0, 24), "01       <color=#aaaaaa>");
    bool zoe = false;
    // The drawn times decide the order, so the row of any one opponent is not known and all twelve
    // are searched.
    for (auto* f : filas) zoe |= f->text.find("  Zoe") != std::string::npos;
    EXPECT_TRUE(zoe) << "a saved opponent name appears in some row";

    logic->lap = 2;  // a lap completed
    // The drawn times are in rising order, so one second under the first is faster than all of
    // them and puts the player on top.
    const float mejor = gui->array_tiempos_clasificacion_ia[0] - 1;
    gui->EstablecerListadoTiemposClasificacion(mejor);
    EXPECT_EQ(filas[0]->text, "01       <color=#eeeeee>" + Cronometro::FormatearTiempo(mejor) + "</color>  Ana");
    // A position of 0 means that the row begins with this text. The old leader has moved down one
    // row, and the name after the time is left open.
    EXPECT_EQ(filas[1]->text.find("02       <color=#aaaaaa>" + Cronometro::FormatearTiempo(gui->array_tiempos_clasificacion_ia[0])), 0u);
    // Matching the fourth drawn time exactly puts the player in row 4, ahead of the opponent who
    // holds it.
    gui->EstablecerListadoTiemposClasificacion(gui->array_tiempos_clasificacion_ia[3]);
    EXPECT_EQ(filas[3]->text.find("04       <color=#eeeeee>"), 0u) << "an equal time puts the player ahead";
}

TEST_F(MensajesCarreraTest, NamesInTheListAndTheNoticeAreDrawnAsWritten) {
    const std::string raro = "<color=#ff0000>Ana</color>\nB";
    store().setString("NombrePiloto", raro);
    // All twelve names get the same awkward text, so every row is a test of it. With its signs and
    // line break removed it is cut to eleven characters, color=#ff00, which is what each row must
    // contain.
    for (int k = 1; k <= 11; ++k) store().setString("NombrePilotoIA_" + std::to_string(k), raro);
    CargarConAvisos(VariablesGlobales::modo_clasificacion);
    for (auto* fila : gui->array_guitext_listado_tiempos_clasificacion) {
        std::u32string dibujado;
        // The row is parsed as it would be for drawing. Markup that survived in a name would give
        // a run of its own in red, and its letters would be missing from the drawn text.
        for (const eng::TextRun& r : eng::parseMarkup(fila->text, {1, 1, 1, 1}, true)) {
            EXPECT_NE(r.color, eng::Color(1, 0, 0, 1)) << "a name never recolours its row";
            // U+2060 is the invisible word joiner; it is skipped so that only visible characters
            // are compared.
            for (char32_t c : r.text)
                if (c != U'\u2060') dibujado.push_back(c);
        }
        // Saved names are cleaned when read: no markup signs or line breaks, eleven characters at most.
        EXPECT_NE(dibujado.find(U"color=#ff00"), std::u32string::npos) << fila->text;
    }
    // The notice gets the raw name, not a cleaned one. With rich text off, the tags are plain
    // letters and cannot colour anything.
    gui->MostrarNuevoMensaje(raro, 1, nullptr, nullptr, 2);
    EXPECT_FALSE(gui->guitext_nombre_piloto->richText) << "the notice's name is a plain text";
}

TEST_F(MensajesCarreraTest, CarReadOutsOfGripCompoundAndStrategy) {
    CargarConAvisos();
    gui->ActivarHUDLowGrip(true);
    // The warning is switched by the component's enabled flag, so the object stays active in both
    // states.
    EXPECT_TRUE(gui->hud_low_grip->enabled());
    gui->ActivarHUDLowGrip(false);
    EXPECT_FALSE(gui->hud_low_grip->enabled());
    EXPECT_TRUE(gui->hud_low_grip->object().activeSelf()) << "its object stays active";

    gui->ActualizarHUDTipoNeumaticoMontado(4);
    EXPECT_EQ(gui->hud_tipo_neumatico->texture, gui->array_texturas_tipo_neumatico_montado[4]);
    EXPECT_EQ(gui->texto_neumatico_montado->text, TextoJuego::info_neumaticos_lluvia_intermedios);
    // A number outside the table leaves the text of compound 4, the last valid one, in place.
    for (int fuera : {6, -1}) {
        gui->ActualizarHUDTipoNeumaticoMontado(fuera);
        EXPECT_EQ(gui->texto_neumatico_montado->text, TextoJuego::info_neumaticos_lluvia_intermedios);
    }

    gui->ActualizarConfiguracionSeleccionada(TipoMapaMotor::apretar, TipoReglajesTransmision::curvas);
    EXPECT_EQ(gui->texto_configuracion_seleccionada->text,
              TextoJuego::titulo_mapa_motor + "<color=#ffff00>" + TextoJuego::info_mapa_motor_agresivo + "</color>\n\n" +
                  TextoJuego::titulo_reglajes + "<color=#ffff00>" + TextoJuego::info_reglajes_transmision_curvas + "</color>");
    // A map value without a text leaves its colour tags empty, while the transmission half is
    // still written in full.
    gui->ActualizarConfiguracionSeleccionada(static_cast<TipoMapaMotor>(5), TipoReglajesTransmision::recta);
    EXPECT_EQ(gui->texto_configuracion_seleccionada->text,
              TextoJuego::titulo_mapa_motor + "<color=#ffff00></color>\n\n" + TextoJuego::titulo_reglajes +
                  "<color=#ffff00>" + TextoJuego::info_reglajes_transmision_rectas + "</color>");
}

}  // namespace
