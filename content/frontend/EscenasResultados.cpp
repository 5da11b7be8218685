/*
 * Creates the objects of four menu scenes and of the trophy cabinet, then passes handles to them
 * to the components that run each screen. A scene builder first gets a menu frame, parents its
 * pieces to that frame's gui_escena and wires its logic, text and layout components. Many pieces
 * are created with y = 0 because a layout component is given them to place. Loop order matters
 * throughout: the index at which a handle is stored is what ties it to its circuit, podium place
 * or trophy.
 */
#include "content/frontend/EscenasResultados.h"

#include <string>

#include "content/circuits/Circuitos.h"
#include "content/circuits/RetratosPilotos.h"
#include "content/frontend/ImagenesFrontend.h"
#include "content/frontend/FamiliaUnBoton.h"
#include "content/frontend/PiezasMenu.h"
#include "engine/core/Engine.h"
#include "frontend/EscenaCircuitos.h"
#include "frontend/EscenaResumenGP.h"
#include "frontend/GestionadorTrofeosCampeonatoGanado.h"
#include "frontend/GestionadorTrofeosConseguidos.h"
#include "frontend/LogicaEscenaResumenCampeonato.h"
#include "frontend/LogicaEscenaTrofeos.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/GUILoading.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorGUITextLoading.h"
#include "gui/PosicionadorGUITextureCentrado.h"
#include "gui/PosicionadorHUDEscenaResumenGP.h"
#include "gui/PosicionadorMenuEscenaPrecarga.h"
#include "gui/SonidosGUI.h"
#include "state/TextoEscenaMenuCircuitos.h"
#include "state/TextoEscenaResultadoCampeonato.h"
#include "state/TextoEscenaResumenGP.h"
#include "state/VariablesGlobales.h"

namespace content::campeonato {

namespace {

using Tag = ConfiguradorColorGUITexturesEscena;

// The circuit choice: six columns by three rows.
struct DisposicionCircuitos {
    // The columns are 0.152 apart and a button is 0.142 wide, which leaves a gap of 0.01. The
    // sixth column starts at 0.05 + 5 * 0.152 = 0.81 and ends at 0.952, so a wider step or button
    // soon runs off the right edge.
    float x0 = 0.05f, paso_x = 0.152f, ancho = 0.142f, alto = 0.10f;
    float mapa_lado = 0.066f, fuente = 0.0118f;
};
constexpr DisposicionCircuitos kC{};

// The GP summary.
struct DisposicionResumen {
    gui::FraccionesTextura panel{0.15f, 0.5f, 0.70f, 0.33f, 1};
    gui::FraccionesTextura podio{0.18f, 0, 0.30f, 0.12f, 2};
    // Index 0 is the winner, in the middle: 0.30 + 0.03 = 0.33 is also the centre of the podium
    // (0.18 + 0.15). The second and third places are centred 0.099 to its left and right, so
    // moving the podium means moving all three.
    float icono_lado = 0.06f, icono_x[3] = {0.30f, 0.201f, 0.399f};
    gui::FraccionesTextura copa{0.62f, 0, 0.10f, 0.10f, 3};
    // The rows are centred on 0.52 + 0.15 = 0.67, the same x as the centre of the cup (0.62 +
    // 0.05).
    float fila_x = 0.52f, fila_ancho = 0.30f, fila_alto = 0.04f;
    float fila_0_y = 0.488f;  // row 0 before the layout: the cup stands on it
    float fuente = 0.016f, fuente_nombres = 0.014f;
    gui::FraccionesTextura continuar{0.90f, 0.04f, 0.06f, 0.06f, 20};
};
constexpr DisposicionResumen kR{};

}  // namespace

void ConstruirEscenaMenuCircuitos(eng::Scene& s) {
    OpcionesMarcoMenu opciones;
    opciones.informacion = true;
    const MarcoEscena m = Marco(s, false, opciones);
    eng::Object* g = m.marco.gui_escena;
    eng::Object& o = s.createObject("EscenaCircuitos");
    // The positioner shares the object with the logic but works on the three row backgrounds,
    // which it is given further down.
    auto& filas = o.addComponent<PosicionadorMenuEscenaPrecarga>();  // the rows: middle, top, bottom
    o.addComponent<TextoEscenaMenuCircuitos>().guitext_informacion_escena = H(m.marco.texto_informacion_escena);
    auto& l = o.addComponent<EscenaCircuitos>();
    l.sonido_boton = H(*m.marco.sonido_boton);

    eng::ScreenTexture* fila[3];
    for (int r = 0; r < 3; ++r) {
        // The rows have no picture and are fully transparent. They exist so that the buttons have
        // something to be centred on.
        fila[r] = &Textura(s, "fila_circuitos_" + std::to_string(r), {kC.x0, 0, 6 * kC.paso_x, kC.alto, 1}, "", g);
        fila[r]->color = {0, 0, 0, 0};
    }
    // The first row of circuits goes in slot 1, the top one, and the second in slot 0, the middle
    // one. Wiring slot r to row r would show the second row of circuits above the first.
    filas.fondo_generico_1 = H(*fila[0]);
    filas.fondo_generico_0 = H(*fila[1]);
    filas.fondo_generico_2 = H(*fila[2]);
    for (int i = 0; i < VariablesGlobales::numero_circuitos; ++i) {
        // Circuits fill the grid row by row: circuit 8 gives r = 1 and c = 2, so x = 0.05 + 2 *
        // 0.152 = 0.354. With three rows in fila, numero_circuitos must not exceed 18.
        const int r = i / 6, c = i % 6;
        const float x = kC.x0 + kC.paso_x * static_cast<float>(c);
        const std::string nombre(EscenaCircuitos::kNombresBotones[static_cast<std::size_t>(i)]);
        auto& b = CentrarEn(Textura(s, nombre, {x, 0, kC.ancho, kC.alto, 2}, gui::kImagenFondoPanel, g, Tag::kTagBotones),
                            *fila[r]);
        // The same i picks the button's name, its map, its text in tabla_circuitos and its slot
        // here, so these tables must keep one common order.
        l.array_botones_circuitos[static_cast<std::size_t>(i)] = H(b);
        // The map starts 0.008 inside the button and ends at 0.074; the name starts at 0.078, just
        // clear of it. Layers 2, 3 and 4 keep the map and the name in front of the button.
        auto& mapa = Textura(s, "mapa_" + nombre, {x + 0.008f, 0, kC.mapa_lado, kC.mapa_lado, 3},
                             ImagenBotonCircuito(i), g);
        CentrarEn(mapa, b);
        EtiquetaEn(s, "nombre_" + nombre, b, x + 0.078f, kC.fuente, 4, g, eng::TextAnchor::MiddleLeft)
            .text = std::string(VariablesGlobales::tabla_circuitos[static_cast<std::size_t>(i)].nombre);
    }
    l.boton_menu_principal = H(*m.menu_principal);
    auto& cargando = gui::CrearTexto(s, "gui_loading", {0.5f, 0.15f, 0.025f, 30});
    cargando.object().addComponent<GUILoading>();
    cargando.object().addComponent<PosicionadorGUITextLoading>();
    // The logic gets the whole object rather than its text, so the handle also covers the two
    // components added above.
    l.gui_loading = H(cargando.object());
}

void ConstruirEscenaResumenGP(eng::Scene& s) {
    eng::Engine& engine = eng::Engine::current();
    OpcionesMarcoMenu opciones;
    opciones.informacion = true;
    opciones.dinero = true;
    // An empty name asks the frame for no back button. This is why the scene calls
    // construirMarcoMenu directly: construirFamiliaUnBoton would fill the empty name in again. The
    // arrow created at the end takes the role of boton_menu_principal.
    opciones.boton_volver.clear();
    const MarcoMenu marco = construirMarcoMenu(s, opciones);
    eng::Object* g = marco.gui_escena;
    eng::Object& o = s.createObject("EscenaResumenGP");
    auto& disposicion = o.addComponent<PosicionadorHUDEscenaResumenGP>();
    auto& texto = o.addComponent<TextoEscenaResumenGP>();
    texto.guitext_informacion_escena = H(marco.texto_informacion_escena);
    texto.guitext_informacion_dinero_insificiente = H(marco.texto_informacion_dinero_insuficiente);
    auto& l = o.addComponent<EscenaResumenGP>();
    l.sonido_boton = H(*marco.sonido_boton);

    auto& P = Textura(s, "fondo_panel", kR.panel, gui::kImagenFondoPanel, g, Tag::kTagPanelesInferiores);
    auto& D = Textura(s, "podio", kR.podio, kImagenPodio, g);
    auto& C = Textura(s, "guitexture_fondo_copa", kR.copa, kImagenCopaVacia, g);
    disposicion.fondo_panel = H(P);
    disposicion.podio = H(D);
    disposicion.copa = H(C);
    const char* filas[4] = {"guitext_posicion", "guitext_puntos", "guitext_dinero_conseguido", "guitext_dinero_total"};
    eng::ScreenText* textos[4];
    for (int i = 0; i < 4; ++i) {
        // Only row 0 gets a real y, because the cup stands on it; the other rows start at 0. The
        // backgrounds are pushed from row 0 on, in the order of the names in filas.
        auto& R = Textura(s, "fondo_texto_" + std::to_string(i),
                          {kR.fila_x, i == 0 ? kR.fila_0_y : 0.0f, kR.fila_ancho, kR.fila_alto, 2},
                          gui::kImagenFondoPanel, g, Tag::kTagPanelesSuperiores);
        disposicion.array_fondos_texto.push_back(H(R));
        textos[i] = &EtiquetaEn(s, filas[i], R, kR.fila_x + kR.fila_ancho * 0.5f, kR.fuente, 3, g,
                                eng::TextAnchor::MiddleCenter, kTintaClara);
    }
    l.guitext_posicion = H(*textos[0]);
    l.guitext_puntos = H(*textos[1]);
    l.guitext_dinero_conseguido = H(*textos[2]);
    l.guitext_dinero_total = H(*textos[3]);
    const char* iconos[3] = {"guitexture_primero", "guitexture_segundo", "guitexture_tercero"};
    const char* nombres[3] = {"guitext_primero", "guitext_segundo", "guitext_tercero"};
    eng::ScreenTexture* I[3];
    eng::ScreenText* N[3];
    for (int i = 0; i < 3; ++i) {
        // The icons are created without a picture; the logic receives the player and AI portraits
        // it can use in the two arrays filled below.
        I[i] = &Textura(s, iconos[i], {kR.icono_x[i], 0, kR.icono_lado, kR.icono_lado, 3}, "", g);
        N[i] = &gui::CrearTexto(s, nombres[i], {kR.icono_x[i] + kR.icono_lado * 0.5f, 0, kR.fuente_nombres, 4}, {},
                                eng::TextAnchor::LowerCenter, g);
        N[i]->color = kTintaOscura;
        N[i]->richText = false;  // names are the players' own text
        // Both lists grow together, so entry i of each belongs to the same podium place and the
        // name can be placed with its icon.
        disposicion.array_fondos_iconos.push_back(H(*I[i]));
        disposicion.array_textos_iconos.push_back(H(*N[i]));
    }
    l.guitexture_primero = H(*I[0]);
    l.guitexture_segundo = H(*I[1]);
    l.guitexture_tercero = H(*I[2]);
    l.guitext_primero = H(*N[0]);
    l.guitext_segundo = H(*N[1]);
    l.guitext_tercero = H(*N[2]);
    l.guitexture_fondo_copa = H(C);
    // The four cup textures are fetched here so that the logic holds each possible picture. The
    // cup on screen starts with the empty one.
    l.copa_oro = engine.texture(kImagenCopaOro);
    l.copa_plata = engine.texture(kImagenCopaPlata);
    l.copa_bronce = engine.texture(kImagenCopaBronce);
    l.copa_vacia = engine.texture(kImagenCopaVacia);
    for (int i = 0; i < kIconosPlayer; ++i) l.array_texturas_iconos_player.push_back(engine.texture(ImagenIconoPlayer(i)));
    // AI drivers are counted from 1 but portraits from 0, so driver 1 uses portrait 0 and lands at
    // index 0 of the array.
    for (int k = 1; k <= VariablesGlobales::numero_pilotos_ia; ++k)
        l.array_texturas_iconos_ia.push_back(circuitos::RetratoPiloto(k - 1));
    l.boton_menu_principal = H(Textura(s, "boton_menu_principal", kR.continuar, kImagenFlecha, g));
    l.script_hud_dinero = H(marco.dinero);
}

void ConstruirEscenaResumenCampeonato(eng::Scene& s) {
    // The family has already wired the back button and the click sound. l is a reference to the
    // controller, and its object also carries the text and trophy components added next.
    auto [marco, l] = construirFamiliaUnBoton<LogicaEscenaResumenCampeonato>(s, "LogicaEscenaResumenCampeonato");
    eng::Object& o = l.object();
    eng::Object* g = marco.gui_escena;
    auto& texto = o.addComponent<TextoEscenaResultadoCampeonato>();
    auto& trofeos = o.addComponent<GestionadorTrofeosCampeonatoGanado>();

    auto& confeti = Textura(s, "Particulas", {0, 0, 1, 0.5f, 2}, kImagenConfeti, g);
    confeti.object().addComponent<PosicionadorGUITextureCentrado>();
    trofeos.particulas = H(confeti.object());
    auto& triste = Textura(s, "iconoTriste", {0.42f, 0.45f, 0.16f, 0.16f, 3}, kImagenTriste, g);
    triste.object().addComponent<PosicionadorGUITextureCentrado>();
    // The sad icon and the trophies start inactive, and the trophy component holds handles to
    // their objects so that they can be switched on.
    triste.object().setActive(false);
    trofeos.iconoTriste = H(triste.object());
    eng::Object& punto = s.createObject("PuntoTrofeo", g);
    for (int i = 0; i < kTrofeos; ++i) {
        // All the trophies share one place, centred on 0.40 + 0.10 = 0.5, so two active at once
        // would cover each other.
        auto& t = Textura(s, "trofeo_" + std::to_string(i), {0.40f, 0, 0.20f, 0.20f, 3}, ImagenTrofeo(i), &punto);
        t.object().addComponent<PosicionadorGUITextureCentrado>();
        t.object().setActive(false);
        trofeos.array_trofeos.push_back(H(t.object()));
    }
    // The shadow and the message have the same position and size, with the shadow one layer
    // behind. Both start empty and go to the same text component; they need equal text to read as
    // one.
    auto& sombra = gui::CrearTexto(s, "guitext_sombra_mensaje_final_campeonato", {0.5f, 0.78f, 0.03f, 5}, {},
                                   eng::TextAnchor::MiddleCenter, g);
    sombra.color = {0, 0, 0, 1};
    auto& mensaje = gui::CrearTexto(s, "guitext_mensaje_final_campeonato", {0.5f, 0.78f, 0.03f, 6}, {},
                                    eng::TextAnchor::MiddleCenter, g);
    mensaje.color = {1.0f, 0.9f, 0.3f, 1};
    // The shift is in pixels, so the shadow stays two pixels away whatever the screen size.
    sombra.pixelOffset.y -= 2;
    texto.guitext_mensaje_final_campeonato = H(mensaje);
    texto.guitext_sombra_mensaje_final_campeonato = H(sombra);
}

// Creates its own object and needs only a parent, so it does not depend on which scene or
// controller surrounds it.
void ConstruirVitrinaTrofeos(eng::Scene& s, eng::Object* g) {
    eng::Object& o = s.createObject("GestionadorTrofeosConseguidos");
    // The lower shelf in the middle of the screen, the upper one right above it.
    auto& estantes = o.addComponent<PosicionadorMenuEscenaPrecarga>();
    auto& vitrina = o.addComponent<GestionadorTrofeosConseguidos>();
    eng::ScreenTexture* fila[2];
    for (int r = 0; r < 2; ++r)
        fila[r] = &Textura(s, "estante_" + std::to_string(r), {0.1f, 0, 0.8f, 0.09f, 2}, gui::kImagenFondoPanel, g,
                           Tag::kTagPanelesInferiores);
    // The positioner has a third slot, below the middle one. An invisible strip of zero height
    // fills it, so that only two shelves are seen.
    auto& debajo = Textura(s, "bajo_estantes", {0.1f, 0, 0.8f, 0.0f, 2}, "", g);
    debajo.color = {0, 0, 0, 0};
    estantes.fondo_generico_1 = H(*fila[0]);
    estantes.fondo_generico_0 = H(*fila[1]);
    estantes.fondo_generico_2 = H(debajo);
    for (int i = 0; i < kTrofeos; ++i) {
        // Eight trophies go on each shelf, the first eight on the upper one. Trophy 10 gives r = 1
        // and c = 2, so x = 0.135 + 2 * 0.094 = 0.323. Two shelves hold at most 16, the limit for
        // kTrofeos.
        const int r = i / 8, c = i % 8;
        const float x = 0.135f + 0.094f * static_cast<float>(c);
        auto& hueco = CentrarEn(Textura(s, "hueco_" + std::to_string(i), {x, 0, 0.075f, 0.075f, 4}, kImagenHueco, g),
                                *fila[r]);
        hueco.color = {0.12f, 0.12f, 0.15f, 0.5f};  // an empty place, always shown
        // The trophy has the same rectangle as its empty place but lies one layer in front, so
        // hiding the trophy's object uncovers the place behind it.
        auto& t = CentrarEn(Textura(s, "trofeo_" + std::to_string(i), {x, 0, 0.075f, 0.075f, 5}, ImagenTrofeo(i), g),
                            *fila[r]);
        vitrina.array_trofeos.push_back(H(t.object()));
    }
}

void ConstruirEscenaTrofeos(eng::Scene& s) {
    // The controller needs nothing beyond the back button and click sound that the family wires,
    // so only the frame is used below.
    auto [marco, logica] = construirFamiliaUnBoton<LogicaEscenaTrofeos>(s, "LogicaEscenaTrofeos");
    (void)logica;
    ConstruirVitrinaTrofeos(s, marco.gui_escena);
}

}  // namespace content::campeonato
