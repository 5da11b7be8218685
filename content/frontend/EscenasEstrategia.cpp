/*
 * Builds the two strategy scenes, race and practice, from one shared routine. ConstruirComun makes
 * the frame, one controller object with its scripts, the first face with its summary, the strategy
 * panel and the second face with the video offer, then binds the resulting elements to the scripts
 * by handle or pointer. Each public builder afterwards adds what differs: its title field and its
 * circuit icons. Elements have to exist before they are bound, so the order of construction
 * matters, and the controller receives the roots of both faces and of the panel.
 */
#include "content/frontend/EscenasEstrategia.h"

#include <string>

#include "content/cars/TexturasCoche.h"
#include "content/circuits/Circuitos.h"
#include "content/frontend/ImagenesFrontend.h"
#include "content/frontend/OfertaVideo.h"
#include "content/frontend/PanelEstrategia.h"
#include "content/frontend/PiezasMenu.h"
#include "engine/core/Engine.h"
#include "frontend/GestionadorNeumaticosPreviosCarrera.h"
#include "frontend/LogicaEscenaEstrategiaCarrera.h"
#include "frontend/LogicaEscenaEstrategiaEntrenamiento.h"
#include "frontend/MenuEstrategiaPrevia.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/IluminacionPeriodicaGUITexture.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorGUITextureCentrado.h"
#include "gui/ParametrosGUITexture.h"
#include "gui/PosicionadorPanelEscenaPreviaPartida.h"
#include "race/ClimaCarreraPrevia.h"
#include "state/TextoEscenaEstrategiaCarrera.h"
#include "state/VariablesGlobales.h"

namespace content::campeonato {

namespace {

using Tag = ConfiguradorColorGUITexturesEscena;

// The scene's face, fractions of the screen (x of W, heights of W).
struct DisposicionEstrategia {
    // The first face leaves y at 0 throughout, since its rows are placed by
    // PosicionadorPanelEscenaPreviaPartida or centred on another element. The columns are fixed
    // here: the rows inside the panel span 0.05 to 0.95, and the three summary plates are 0.29
    // wide with gaps of 0.015.
    gui::FraccionesTextura panel{0.04f, 0, 0.92f, 0.33f, 1};
    gui::FraccionesTextura superior{0.05f, 0, 0.90f, 0.075f, 2};
    gui::FraccionesTextura objetivo_icono{0.70f, 0, 0.16f, 0.062f, 3};
    float tiempo_lado = 0.055f, tiempo_x[2] = {0.71f, 0.79f};
    gui::FraccionesTextura medio_0{0.05f, 0, 0.44f, 0.04f, 2};
    gui::FraccionesTextura medio_1{0.51f, 0, 0.44f, 0.04f, 2};
    gui::FraccionesTextura temperatura{0.05f, 0, 0.30f, 0.03f, 2};
    gui::FraccionesTextura titulo_configuracion{0.05f, 0, 0.90f, 0.03f, 2};
    gui::FraccionesTextura conduccion{0.05f, 0, 0.29f, 0.04f, 2};
    gui::FraccionesTextura reglajes{0.355f, 0, 0.29f, 0.04f, 2};
    gui::FraccionesTextura neumaticos{0.66f, 0, 0.29f, 0.04f, 2};
    float icono_neumatico_lado = 0.032f;
    gui::FraccionesTextura estrategia{0.05f, 0, 0.17f, 0.055f, 3};
    gui::FraccionesTextura mano{0.225f, 0, 0.035f, 0.035f, 5};
    gui::FraccionesTextura mapa{0.27f, 0, 0.50f, 0.05f, 2};
    // The step is slightly larger than the icon, leaving 0.0012 between neighbours. Eighteen icons
    // end at 0.275 + 17 * 0.0272 + 0.026 = 0.7634, just inside the map strip's right edge at 0.77,
    // so a larger step or side would overrun it.
    float etapa_x = 0.275f, etapa_paso = 0.0272f, etapa_lado = 0.026f;
    float icono_entrenamiento_lado = 0.048f;
    gui::FraccionesTextura info{0.905f, 0, 0.035f, 0.035f, 4};
    gui::FraccionesTextura continuar{0.79f, 0, 0.16f, 0.045f, 3};
    float fuente_titulo = 0.028f, fuente = 0.014f, fuente_boton = 0.016f;
    // The second face: the offer and the start.
    gui::FraccionesTextura video_panel{0.15f, 0, 0.70f, 0.17f, 40};
    // The start button's middle is 0.68 + 0.075 = 0.755 and the flag's is 0.705 + 0.05 = 0.755, so
    // moving one means moving the other. Layers from 40 up set this face above the first one,
    // which uses 1 to 5.
    gui::FraccionesTextura ver_video{0.17f, 0, 0.10f, 0.075f, 41};
    gui::FraccionesTextura comenzar{0.68f, 0, 0.15f, 0.12f, 41};
    gui::FraccionesTextura bandera{0.705f, 0, 0.10f, 0.10f, 42};
};
constexpr DisposicionEstrategia kE{};

// Holds plain pointers to the parts that later steps still need; the scene's objects are not owned
// here. The title is returned because each scene stores it in a differently named field of its
// controller.
struct Cara {
    eng::Object* gui_escena;
    eng::ScreenText* titulo;
    eng::ScreenTexture* mapa;
    eng::ScreenTexture* continuar;
};

// The face's backgrounds and summary lines, the weather box and the strategy
// button; the face's layout is the controller object's.
Cara ConstruirCara(eng::Scene& s, const MarcoMenu& marco, const char* nombre_titulo, MenuEstrategiaPrevia& menu,
                   TextoEscenaEstrategiaCarrera& texto, ClimaCarreraPrevia& clima,
                   PosicionadorPanelEscenaPreviaPartida& d) {
    eng::Engine& engine = eng::Engine::current();
    eng::Object& raiz = *marco.gui_escena;
    // All the plates share one picture and the face's root as parent. A tag marks a plate for the
    // theme's colours; the plates made with a null tag get their colour in the loop below.
    auto fondo = [&](const char* n, const gui::FraccionesTextura& f, const char* tag) -> eng::ScreenTexture& {
        return Textura(s, n, f, gui::kImagenFondoPanel, &raiz, tag);
    };
    auto& P = fondo("fondo_panel", kE.panel, Tag::kTagPanelesInferiores);
    auto& S = fondo("fondo_superior", kE.superior, Tag::kTagPanelesSuperiores);
    auto& O = Textura(s, "objetivo_icono", kE.objetivo_icono, "", &raiz);
    O.color = {0, 0, 0, 0.25f};
    auto& M0 = fondo("fondo_medio_0", kE.medio_0, nullptr);
    const eng::Color oscuro{0.12f, 0.12f, 0.15f, 0.5f};  // dark plates under light and yellow text
    auto& M1 = fondo("fondo_medio_1", kE.medio_1, nullptr);
    auto& TP = fondo("fondo_temperatura_pista", kE.temperatura, nullptr);
    auto& C = fondo("fondo_titulo_configuracion", kE.titulo_configuracion, Tag::kTagPanelesSuperiores);
    auto& D = fondo("fondo_texto_conduccion", kE.conduccion, nullptr);
    auto& RG = fondo("fondo_texto_reglajes", kE.reglajes, nullptr);
    auto& N = fondo("fondo_texto_neumaticos", kE.neumaticos, nullptr);
    // These six are exactly the plates created without a tag, so a new untagged plate that carries
    // light text belongs in this list too.
    for (eng::ScreenTexture* t : {&M0, &M1, &TP, &D, &RG, &N}) t->color = oscuro;
    auto& A = Textura(s, "fondo_mapa", kE.mapa, gui::kImagenFondoPanel, &raiz);
    A.color = {0.2f, 0.2f, 0.24f, 0.5f};
    auto& B = Textura(s, "boton_estrategia", kE.estrategia, gui::kImagenFondoBoton, &raiz, Tag::kTagBotones);
    // The frame's information button goes on the face's upper band, and hides with the face.
    eng::ScreenTexture& I = *marco.boton_informacion;
    I.object().setParent(&raiz);
    // The horizontal fraction kept in ParametrosGUITexture is replaced, so the button moves to
    // 0.905 instead of the frame's own place. If the component is absent, the button keeps the x
    // the frame gave it.
    if (auto* p = I.object().getComponent<ParametrosGUITexture>()) p->posicion_x = kE.info.x;
    d.fondo_panel = H(P);
    d.fondo_superior = H(S);
    d.fondo_medio_0 = H(M0);
    d.fondo_medio_1 = H(M1);
    d.fondo_temperatura_pista = H(TP);
    d.objetivo_icono = H(O);
    d.fondo_titulo_configuracion = H(C);
    d.fondo_texto_conduccion = H(D);
    d.fondo_texto_reglajes = H(RG);
    d.fondo_texto_neumaticos = H(N);
    d.fondo_mapa = H(A);
    d.boton_estrategia = H(B);
    d.boton_info = H(I);

    // The caller chooses the object's name, because the race scene shows the next race here and
    // the practice scene the chosen circuit.
    auto& titulo = EtiquetaEn(s, nombre_titulo, S, kE.superior.x + 0.015f, kE.fuente_titulo, 4, &raiz,
                              eng::TextAnchor::MiddleLeft, kTintaClara);
    titulo.lineSpacing = 0.9f;
    eng::ScreenTexture* iconos_tiempo[2];
    for (int i = 0; i < 2; ++i)
        iconos_tiempo[i] = &CentrarEn(Textura(s, i == 0 ? "hud_tiempo_actual" : "hud_tiempo_previsto",
                                              {kE.tiempo_x[i], 0, kE.tiempo_lado, kE.tiempo_lado, 4}, "", &raiz),
                                      O);
    clima.hud_tiempo_actual = iconos_tiempo[0];
    clima.hud_tiempo_previsto = iconos_tiempo[1];
    // The position in the array is the weather index given to ImagenTiempo, so both have to keep
    // the same order from 0 to 3.
    for (int i = 0; i < 4; ++i) clima.array_texturas_tiempo_meteorologico[static_cast<std::size_t>(i)] =
        engine.texture(ImagenTiempo(i));
    const auto izq = eng::TextAnchor::MiddleLeft;
    clima.guitext_temperatura_pista =
        &EtiquetaEn(s, "guitext_temperatura_pista", TP, kE.temperatura.x + 0.01f, kE.fuente, 4, &raiz, izq, kTintaClara);
    texto.guitext_info_condiciones_climaticas_actuales =
        H(EtiquetaEn(s, "guitext_info_condiciones_climaticas_actuales", M0, kE.medio_0.x + 0.01f, kE.fuente, 4, &raiz,
                     izq, kTintaClara));
    clima.guitext_tiempo_previsto =
        &EtiquetaEn(s, "guitext_tiempo_previsto", M1, kE.medio_1.x + 0.01f, kE.fuente, 4, &raiz, izq, kTintaClara);
    texto.guitext_titulo_configuracion_seleccionada =
        H(EtiquetaEn(s, "guitext_titulo_configuracion_seleccionada", C, kE.titulo_configuracion.x + 0.01f, kE.fuente,
                     4, &raiz, eng::TextAnchor::MiddleLeft, kTintaClara));
    texto.guitext_conduccion =
        H(EtiquetaEn(s, "guitext_conduccion", D, kE.conduccion.x + 0.01f, kE.fuente, 4, &raiz, izq, kTintaClara));
    texto.guitext_reglajes =
        H(EtiquetaEn(s, "guitext_reglajes", RG, kE.reglajes.x + 0.01f, kE.fuente, 4, &raiz, izq, kTintaClara));
    auto& icono_neumatico = CentrarEn(Textura(s, "guitexture_neumatico_seleccionado",
                                              {kE.neumaticos.x + 0.006f, 0, kE.icono_neumatico_lado,
                                               kE.icono_neumatico_lado, 4},
                                              "", &raiz),
                                      N);
    // The text starts at 0.045 from the plate's left edge because the tyre icon covers 0.006 to
    // 0.038. A wider icon needs a larger offset.
    texto.guitext_neumaticos =
        H(EtiquetaEn(s, "guitext_neumaticos", N, kE.neumaticos.x + 0.045f, kE.fuente, 4, &raiz, izq, kTintaClara));
    // Centred on the button at 0.05 + 0.17 / 2 = 0.135. The same label is bound twice, to the text
    // script here and to the menu script below.
    auto& leyenda = EtiquetaEn(s, "guitext_boton_estrategia", B, kE.estrategia.x + kE.estrategia.ancho * 0.5f,
                               kE.fuente_boton, 5, &raiz);
    texto.guitext_boton_estrategia = H(leyenda);
    auto& mano = CentrarEn(Textura(s, "icono_mano", kE.mano, kImagenMano, &raiz), B);
    const BotonConEtiqueta continuar = BotonTexto(s, "boton_continuar", "guitext_boton_continuar", kE.continuar,
                                                  kE.fuente_boton, &raiz, &B);
    continuar.boton->object().setTag(Tag::kTagBotones);
    texto.guitext_boton_continuar = H(*continuar.etiqueta);

    menu.boton_estrategia = H(B);
    menu.guitext_boton_estrategia = H(leyenda);
    menu.gui_escena = H(raiz);
    menu.icono_mano = H(mano.object());
    menu.guitexture_neumatico_seleccionado = H(icono_neumatico);
    // Appended in order, so the position in the vector equals the tyre index passed to
    // iconoNeumatico.
    for (int i = 0; i < 6; ++i) menu.array_texturas_neumaticos.push_back(iconoNeumatico(i));
    return {&raiz, &titulo, &A, continuar.boton};
}

// The second face: the rewarded-video offer and the start button.
eng::Object& ConstruirCaraVideo(eng::Scene& s, TextoEscenaEstrategiaCarrera& texto, eng::ScreenTexture*& comenzar) {
    // This root is not a child of the first face's root, which lets the controller switch the two
    // faces independently.
    eng::Object& raiz = s.createObject("VideoRecompensa");
    auto& panel = Textura(s, "fondo_video_recompensa", kE.video_panel, gui::kImagenFondoPanel, &raiz,
                          Tag::kTagPanelesInferiores);
    panel.object().addComponent<PosicionadorGUITextureCentrado>();
    // The offer object the rewarded-video manager looks up by name; its
    // behaviour comes with the offer itself.
    eng::Object& oferta = s.createObject("GestionadorRecompensaVideo", &raiz);
    auto& boton_video = CentrarEn(Textura(s, "boton_ver_video", kE.ver_video, kImagenVideo, &oferta), panel);
    auto& info = EtiquetaEn(s, "guitext_ver_video_mas_potencia", panel, kE.ver_video.x + kE.ver_video.ancho + 0.01f,
                            0.011f, 42, &oferta, eng::TextAnchor::MiddleLeft);
    texto.guitext_ver_video_mas_potencia = H(info);
    // The mark lies over the middle of the video button: 0.20 to 0.24 within 0.17 to 0.27, two
    // layers higher. It starts inactive, and the offer receives its object in the call below.
    auto& hecho = CentrarEn(Textura(s, "HUDRecompensaEfectuada", {0.20f, 0, 0.04f, 0.04f, 43}, kImagenMarca, &oferta),
                            panel);
    hecho.object().setActive(false);
    // Needs the button, the mark and the text, so it has to follow their creation.
    completarOfertaVideoEstrategia(oferta, boton_video, &hecho.object(), &info.object());
    // The start button hangs from the face's root, not from the offer object, so switching the
    // offer off does not take the button with it. It is returned through the reference parameter
    // because the function's result is already the root.
    comenzar = &CentrarEn(Textura(s, "boton_comenzar_carrera", kE.comenzar, gui::kImagenFondoBoton, &raiz,
                                  Tag::kTagBotones),
                          panel);
    CentrarEn(Textura(s, "icono_comenzar_carrera", kE.bandera, kImagenBandera, &raiz), panel);
    return raiz;
}

// Carries the pieces from the shared routine to the two scene builders. The video root and the
// start button are null until ConstruirCaraVideo has run; the other members are filled when the
// value is created.
struct Partes {
    eng::Object* logica;
    MenuEstrategiaPrevia* menu;
    TextoEscenaEstrategiaCarrera* texto;
    Cara cara;
    eng::Object* video;
    eng::ScreenTexture* comenzar;
    PanelEstrategia panel;
};

// Everything both scenes hold; `nombre_logica` names the controller's object.
template <class Logica>
Partes ConstruirComun(eng::Scene& s, const char* nombre_logica, const char* nombre_titulo, Logica*& logica_out) {
    OpcionesMarcoMenu opciones;
    // ConstruirCara dereferences the frame's information button, so this option has to be set
    // before the frame is built.
    opciones.informacion = true;
    const MarcoEscena m = Marco(s, true, opciones);
    eng::Object& o = s.createObject(nombre_logica);
    auto& disposicion = o.addComponent<PosicionadorPanelEscenaPreviaPartida>();
    auto& clima = o.addComponent<ClimaCarreraPrevia>();
    auto& texto = o.addComponent<TextoEscenaEstrategiaCarrera>();
    auto& menu = o.addComponent<MenuEstrategiaPrevia>();
    auto& neumaticos = o.addComponent<GestionadorNeumaticosPreviosCarrera>();
    auto& logica = o.addComponent<Logica>();
    // The reference parameter hands the controller back and also lets the compiler deduce its type
    // from the caller's pointer. Any controller used here must have the fields assigned below,
    // such as sonido_boton, boton_continuar and video_recompensa.
    logica_out = &logica;
    eng::AudioSource& click = *m.marco.sonido_boton;
    menu.sonido_boton = H(click);
    menu.script_texto_escena = H(texto);
    neumaticos.script_menu_estrategia_previa = H(menu);
    neumaticos.script_texto_escena = H(texto);
    logica.sonido_boton = H(click);

    texto.guitext_informacion_escena = H(m.marco.texto_informacion_escena);
    texto.guitext_boton_cerrar_panel = H(m.marco.texto_boton_cerrar);
    // Braced initialisers run from left to right, so the face is created before the strategy
    // panel. The two nulls are the video root and the start button, set further down.
    Partes p{&o, &menu, &texto, ConstruirCara(s, m.marco, nombre_titulo, menu, texto, clima, disposicion), nullptr, nullptr,
             ConstruirPanelEstrategia(s)};
    menu.array_fondos_base_neumaticos = p.panel.botones_neumaticos;
    menu.array_botones_conduccion = p.panel.botones_mapa_motor;
    menu.array_botones_reglajes = p.panel.botones_reglajes;
    menu.boton_aceptar = H(p.panel.boton_aceptar);
    menu.menu_estrategia = H(*p.panel.raiz);
    texto.guitext_titulo_seleccion_neumaticos_seleccionados = H(p.panel.titulo_neumaticos);
    texto.guitext_titulo_seleccion_mapa_motor = H(p.panel.titulo_mapa_motor);
    texto.guitext_titulo_seleccion_reglajes_transmision = H(p.panel.titulo_reglajes);
    // The index decides the compound: 0 to 3 go from supersoft to hard, 4 is intermediate rain and
    // 5 extreme rain. The panel has to list its texts in this same order, or the names would land
    // on the wrong buttons.
    auto& tn = p.panel.textos_neumaticos;
    texto.guitext_boton_neumaticos_superblandos = H(tn[0]);
    texto.guitext_boton_neumaticos_blandos = H(tn[1]);
    texto.guitext_boton_neumaticos_medios = H(tn[2]);
    texto.guitext_boton_neumaticos_duros = H(tn[3]);
    texto.guitext_boton_neumaticos_lluvia_intermedios = H(tn[4]);
    texto.guitext_boton_neumaticos_lluvia_extremos = H(tn[5]);
    texto.guitext_boton_mapa_motor_conservador = H(p.panel.textos_mapa_motor[0]);
    texto.guitext_boton_mapa_motor_equilibrado = H(p.panel.textos_mapa_motor[1]);
    texto.guitext_boton_mapa_motor_agresivo = H(p.panel.textos_mapa_motor[2]);
    texto.guitext_boton_reglajes_transmision_rectas = H(p.panel.textos_reglajes[0]);
    texto.guitext_boton_reglajes_transmision_equilibrado = H(p.panel.textos_reglajes[1]);
    texto.guitext_boton_reglajes_transmision_curvas = H(p.panel.textos_reglajes[2]);
    texto.guitext_boton_aceptar = H(p.panel.texto_aceptar);

    // This call also sets p.comenzar through its reference parameter, so it must stay ahead of the
    // line that dereferences that pointer for the controller.
    p.video = &ConstruirCaraVideo(s, texto, p.comenzar);
    logica.boton_continuar = H(*p.cara.continuar);
    logica.boton_comenzar_carrera = H(*p.comenzar);
    logica.boton_menu_principal = H(*m.menu_principal);
    logica.boton_atras = H(*m.atras);
    // With the next two bindings the controller holds the three roots it can show or hide: the
    // offer face, the summary face and the strategy panel.
    logica.video_recompensa = H(*p.video);
    logica.gui_escena = H(*p.cara.gui_escena);
    logica.menu_estrategia = H(*p.panel.raiz);
    return p;
}

// A circuit's outline for the stage icons: the full one, or the dimmed
// picture of a race already run.
std::string ImagenCircuito(int i, bool completado) { return ImagenEtapa(i, completado); }

// Centres an icon on the map strip. With brillo set it also gets a periodic glow, which starts
// disabled, so the icon stays steady until other code enables the component.
eng::Object& IconoEtapa(eng::Scene& s, const std::string& nombre, const gui::FraccionesTextura& f,
                        const std::string& imagen, eng::ScreenTexture& mapa, eng::Object* padre, bool brillo) {
    auto& t = CentrarEn(Textura(s, nombre, f, imagen, padre), mapa);
    if (brillo) {
        auto& g = t.object().addComponent<IluminacionPeriodicaGUITexture>();
        g.este_guitexture = H(t);
        g.rango = 0.2f;
        g.velocidad = 4.0f;
        g.setEnabled(false);
    }
    return t.object();
}

}  // namespace

void ConstruirEscenaEstrategiaCarrera(eng::Scene& s) {
    LogicaEscenaEstrategiaCarrera* l = nullptr;
    // Fills l as well as returning the parts; l is null before this call.
    Partes p = ConstruirComun(s, "LogicaEscenaEstrategiaCarrera", "guitext_proxima_carrera", l);
    l->guitext_proxima_carrera = H(*p.cara.titulo);
    // Each circuit adds one icon to both vectors, so index i means the same circuit in each. The
    // two icons share one rectangle, and nothing here hides either of them, so the choice between
    // them is left to other code. The completed one is made without the glow.
    for (int i = 0; i < VariablesGlobales::numero_circuitos; ++i) {
        const gui::FraccionesTextura f{kE.etapa_x + kE.etapa_paso * static_cast<float>(i), 0, kE.etapa_lado,
                                       kE.etapa_lado, 3};
        const std::string n = std::to_string(i);
        l->array_iconos_mapas.push_back(
            H(IconoEtapa(s, "icono_etapa_" + n, f, ImagenCircuito(i, false), *p.cara.mapa, p.cara.gui_escena, true)));
        l->array_iconos_mapas_completados.push_back(H(IconoEtapa(s, "icono_etapa_completada_" + n, f,
                                                                 ImagenCircuito(i, true), *p.cara.mapa,
                                                                 p.cara.gui_escena, false)));
    }
}

void ConstruirEscenaEstrategiaEntrenamiento(eng::Scene& s) {
    LogicaEscenaEstrategiaEntrenamiento* l = nullptr;
    Partes p = ConstruirComun(s, "LogicaEscenaEstrategiaEntrenamiento", "guitext_circuito_entrenamiento", l);
    l->guitext_circuito_entrenamiento = H(*p.cara.titulo);
    // All eighteen in one place on the map: only the chosen one shows.
    const float x = kE.mapa.x + (kE.mapa.ancho - kE.icono_entrenamiento_lado) * 0.5f;
    // Each icon is placed at 0.27 + (0.50 - 0.048) / 2 = 0.496, which centres it on the map strip
    // at 0.52. The vector index is again the circuit number.
    for (int i = 0; i < VariablesGlobales::numero_circuitos; ++i)
        l->array_iconos_mapas.push_back(H(IconoEtapa(
            s, "icono_circuito_" + std::to_string(i),
            {x, 0, kE.icono_entrenamiento_lado, kE.icono_entrenamiento_lado, 3}, ImagenCircuito(i, false),
            *p.cara.mapa, p.cara.gui_escena, true)));
}

}  // namespace content::campeonato
