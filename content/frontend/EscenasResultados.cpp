#include "content/frontend/EscenasResultados.h"

#include <string>

#include "content/circuits/Circuitos.h"
#include "content/circuits/RetratosPilotos.h"
#include "content/frontend/ImagenesFrontend.h"
#include "content/frontend/PiezasMenu.h"
#include "engine/core/Engine.h"
#include "frontend/EscenaCircuitos.h"
#include "frontend/EscenaResumenGP.h"
#include "frontend/GestionadorTrofeosCampeonatoGanado.h"
#include "frontend/GestionadorTrofeosConseguidos.h"
#include "frontend/LogicaEscenaResumenCampeonato.h"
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

namespace content::frontend {

namespace {

using Tag = ConfiguradorColorGUITexturesEscena;

// The circuit choice: six columns by three rows.
struct DisposicionCircuitos {
    float x0 = 0.05f, paso_x = 0.152f, ancho = 0.142f, alto = 0.10f;
    float mapa_lado = 0.07f, fuente = 0.013f;
};
constexpr DisposicionCircuitos kC{};

// The GP summary.
struct DisposicionResumen {
    gui::FraccionesTextura panel{0.15f, 0.5f, 0.70f, 0.36f, 1};
    gui::FraccionesTextura podio{0.18f, 0, 0.30f, 0.12f, 2};
    float icono_lado = 0.06f, icono_x[3] = {0.30f, 0.201f, 0.399f};
    gui::FraccionesTextura copa{0.62f, 0, 0.10f, 0.10f, 3};
    float fila_x = 0.52f, fila_ancho = 0.30f, fila_alto = 0.04f;
    float fila_0_y = 0.488f;  // row 0 before the layout: the cup stands on it
    float fuente = 0.016f, fuente_nombres = 0.012f;
    gui::FraccionesTextura continuar{0.90f, 0.04f, 0.06f, 0.06f, 20};
};
constexpr DisposicionResumen kR{};

eng::ScreenText& Dinero(eng::Scene& s, eng::AudioSource*& cajero, HUDDineroBarraSuperior*& hud) {
    eng::Object& o = s.createObject("HUDDinero");
    auto& texto = gui::CrearTexto(s, "guitext_dinero", {0.97f, 0.955f, 0.022f, 25}, {}, eng::TextAnchor::UpperRight);
    hud = &o.addComponent<HUDDineroBarraSuperior>();
    hud->guitext_dinero = H(texto);
    hud->color_normal = {1.0f, 0.92f, 0.35f, 1};
    auto& c = o.addComponent<eng::AudioSource>();
    c.clip = eng::Engine::current().asset<eng::AudioClip>(gui::kSonidoCajero);
    c.playOnAwake = false;
    hud->sonido_cajero = H(c);
    cajero = &c;
    return texto;
}

}  // namespace

void ConstruirEscenaMenuCircuitos(eng::Scene& s) {
    eng::Object& o = s.createObject("EscenaCircuitos");
    auto& filas = o.addComponent<PosicionadorMenuEscenaPrecarga>();  // the rows: middle, top, bottom
    o.addComponent<TextoEscenaMenuCircuitos>();
    auto& l = o.addComponent<EscenaCircuitos>();
    l.sonido_boton = H(Click(o));
    Fondo(s);

    eng::ScreenTexture* fila[3];
    for (int r = 0; r < 3; ++r) {
        fila[r] = &Textura(s, "fila_circuitos_" + std::to_string(r), {kC.x0, 0, 6 * kC.paso_x, kC.alto, 1}, "");
        fila[r]->color = {0, 0, 0, 0};
    }
    filas.fondo_generico_1 = H(*fila[0]);
    filas.fondo_generico_0 = H(*fila[1]);
    filas.fondo_generico_2 = H(*fila[2]);
    for (int i = 0; i < VariablesGlobales::numero_circuitos; ++i) {
        const int r = i / 6, c = i % 6;
        const float x = kC.x0 + kC.paso_x * static_cast<float>(c);
        const std::string nombre(EscenaCircuitos::kNombresBotones[static_cast<std::size_t>(i)]);
        auto& b = CentrarEn(Textura(s, nombre, {x, 0, kC.ancho, kC.alto, 2}, gui::kImagenFondoPanel, nullptr,
                                    Tag::kTagBotones),
                            *fila[r]);
        l.array_botones_circuitos[static_cast<std::size_t>(i)] = H(b);
        const std::string escena(VariablesGlobales::tabla_circuitos[static_cast<std::size_t>(i)].escena);
        auto& mapa = Textura(s, "mapa_" + nombre, {x + 0.008f, 0, kC.mapa_lado, kC.mapa_lado, 3},
                             std::string(kPrefijoMapaCircuito) + escena);
        CentrarEn(mapa, b);
        EtiquetaEn(s, "nombre_" + nombre, b, x + 0.082f, kC.fuente, 4, nullptr, eng::TextAnchor::MiddleLeft)
            .text = std::string(VariablesGlobales::tabla_circuitos[static_cast<std::size_t>(i)].nombre);
    }
    l.boton_menu_principal = H(BotonMenuPrincipal(s));
    auto& cargando = gui::CrearTexto(s, "gui_loading", {0.5f, 0.15f, 0.025f, 30});
    cargando.object().addComponent<GUILoading>();
    cargando.object().addComponent<PosicionadorGUITextLoading>();
    l.gui_loading = H(cargando.object());
    Tema(s);
}

void ConstruirEscenaResumenGP(eng::Scene& s) {
    eng::Engine& engine = eng::Engine::current();
    eng::Object& o = s.createObject("EscenaResumenGP");
    auto& disposicion = o.addComponent<PosicionadorHUDEscenaResumenGP>();
    o.addComponent<TextoEscenaResumenGP>();
    auto& l = o.addComponent<EscenaResumenGP>();
    l.sonido_boton = H(Click(o));
    Fondo(s);

    auto& P = Textura(s, "fondo_panel", kR.panel, gui::kImagenFondoPanel, nullptr, Tag::kTagPanelesInferiores);
    auto& D = Textura(s, "podio", kR.podio, kImagenPodio);
    auto& C = Textura(s, "guitexture_fondo_copa", kR.copa, kImagenCopaVacia);
    disposicion.fondo_panel = H(P);
    disposicion.podio = H(D);
    disposicion.copa = H(C);
    const char* filas[4] = {"guitext_posicion", "guitext_puntos", "guitext_dinero_conseguido", "guitext_dinero_total"};
    eng::ScreenText* textos[4];
    for (int i = 0; i < 4; ++i) {
        auto& R = Textura(s, "fondo_texto_" + std::to_string(i),
                          {kR.fila_x, i == 0 ? kR.fila_0_y : 0.0f, kR.fila_ancho, kR.fila_alto, 2},
                          gui::kImagenFondoPanel, nullptr, Tag::kTagPanelesSuperiores);
        disposicion.array_fondos_texto.push_back(H(R));
        textos[i] = &EtiquetaEn(s, filas[i], R, kR.fila_x + kR.fila_ancho * 0.5f, kR.fuente, 3, nullptr,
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
        I[i] = &Textura(s, iconos[i], {kR.icono_x[i], 0, kR.icono_lado, kR.icono_lado, 3}, "");
        N[i] = &gui::CrearTexto(s, nombres[i], {kR.icono_x[i] + kR.icono_lado * 0.5f, 0, kR.fuente_nombres, 4}, {},
                                eng::TextAnchor::LowerCenter);
        N[i]->color = kTintaOscura;
        N[i]->richText = false;  // names are the players' own text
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
    l.copa_oro = engine.texture(kImagenCopaOro);
    l.copa_plata = engine.texture(kImagenCopaPlata);
    l.copa_bronce = engine.texture(kImagenCopaBronce);
    l.copa_vacia = engine.texture(kImagenCopaVacia);
    for (int i = 0; i < kIconosPlayer; ++i) l.array_texturas_iconos_player.push_back(engine.texture(ImagenIconoPlayer(i)));
    for (int k = 1; k <= VariablesGlobales::numero_pilotos_ia; ++k)
        l.array_texturas_iconos_ia.push_back(circuitos::RetratoPiloto(k - 1));
    l.boton_menu_principal = H(Textura(s, "boton_menu_principal", kR.continuar, kImagenFlecha));
    eng::AudioSource* cajero = nullptr;
    HUDDineroBarraSuperior* hud = nullptr;
    Dinero(s, cajero, hud);
    l.script_hud_dinero = H(hud);
    Tema(s);
}

void ConstruirEscenaResumenCampeonato(eng::Scene& s) {
    eng::Object& o = s.createObject("LogicaEscenaResumenCampeonato");
    auto& texto = o.addComponent<TextoEscenaResultadoCampeonato>();
    auto& trofeos = o.addComponent<GestionadorTrofeosCampeonatoGanado>();
    auto& l = o.addComponent<LogicaEscenaResumenCampeonato>();
    l.sonido_boton = H(Click(o));
    Fondo(s);

    auto& confeti = Textura(s, "Particulas", {0, 0, 1, 0.5f, 1}, kImagenConfeti);
    confeti.object().addComponent<PosicionadorGUITextureCentrado>();
    trofeos.particulas = H(confeti.object());
    auto& triste = Textura(s, "iconoTriste", {0.42f, 0.45f, 0.16f, 0.16f, 3}, kImagenTriste);
    triste.object().addComponent<PosicionadorGUITextureCentrado>();
    triste.object().setActive(false);
    trofeos.iconoTriste = H(triste.object());
    eng::Object& punto = s.createObject("PuntoTrofeo");
    for (int i = 0; i < kTrofeos; ++i) {
        auto& t = Textura(s, "trofeo_" + std::to_string(i), {0.40f, 0, 0.20f, 0.20f, 3}, ImagenTrofeo(i), &punto);
        t.object().addComponent<PosicionadorGUITextureCentrado>();
        t.object().setActive(false);
        trofeos.array_trofeos.push_back(H(t.object()));
    }
    auto& sombra = gui::CrearTexto(s, "guitext_sombra_mensaje_final_campeonato", {0.5f, 0.8f, 0.035f, 5});
    sombra.color = {0, 0, 0, 1};
    auto& mensaje = gui::CrearTexto(s, "guitext_mensaje_final_campeonato", {0.5f, 0.8f, 0.035f, 6});
    mensaje.color = {1.0f, 0.9f, 0.3f, 1};
    sombra.pixelOffset.y -= 2;
    texto.guitext_mensaje_final_campeonato = H(mensaje);
    texto.guitext_sombra_mensaje_final_campeonato = H(sombra);
    l.boton_menu_principal = H(BotonMenuPrincipal(s));
    Tema(s);
}

void ConstruirVitrinaTrofeos(eng::Scene& s) {
    eng::Object& o = s.createObject("GestionadorTrofeosConseguidos");
    auto& estantes = o.addComponent<PosicionadorMenuEscenaPrecarga>();  // two shelves about a thin middle band
    auto& vitrina = o.addComponent<GestionadorTrofeosConseguidos>();
    auto& fondo = Textura(s, "fondo_vitrina", {0.1f, 0, 0.8f, 0.30f, 1}, gui::kImagenFondoPanel, nullptr,
                          Tag::kTagPanelesInferiores);
    fondo.object().addComponent<PosicionadorGUITextureCentrado>();
    auto& medio = Textura(s, "banda_media", {0.12f, 0, 0.76f, 0.004f, 2}, "");
    medio.color = {0, 0, 0, 0};
    eng::ScreenTexture* fila[2];
    for (int r = 0; r < 2; ++r) {
        fila[r] = &Textura(s, "estante_" + std::to_string(r), {0.12f, 0, 0.76f, 0.12f, 2}, "");
        fila[r]->color = {0, 0, 0, 0.22f};
    }
    estantes.fondo_generico_0 = H(medio);
    estantes.fondo_generico_1 = H(*fila[0]);
    estantes.fondo_generico_2 = H(*fila[1]);
    for (int i = 0; i < kTrofeos; ++i) {
        const int r = i / 8, c = i % 8;
        const float x = 0.14f + 0.092f * static_cast<float>(c);
        CentrarEn(Textura(s, "hueco_" + std::to_string(i), {x, 0, 0.08f, 0.08f, 3}, kImagenHueco), *fila[r]);
        auto& t = CentrarEn(Textura(s, "trofeo_" + std::to_string(i), {x, 0, 0.08f, 0.08f, 4}, ImagenTrofeo(i)),
                            *fila[r]);
        vitrina.array_trofeos.push_back(H(t.object()));
    }
}

}  // namespace content::frontend
