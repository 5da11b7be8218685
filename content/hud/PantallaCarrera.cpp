/*
 * Builds the whole race display in code and wires it to the components that run it.
 * ConstruirPantallaCarrera registers the pictures, then a short-lived Constructor makes the
 * elements step by step. Each step stores pointers in GUICarrera, which changes the contents, and
 * handles in the layout components, which move the backgrounds; En ties smaller elements to a
 * background or to the screen. The steps share the display's root and a few pointers, so their
 * order counts: the band comes before the list and the player's panel before the indicators. The
 * minimap and the marker over the car stand outside that root.
 */
#include "content/hud/PantallaCarrera.h"

#include <array>
#include <string>

#include "car/Controles.h"
#include "car/opponents/Waypoint.h"
#include "content/cars/TexturasCoche.h"
#include "content/hud/ImagenesHUD.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/screen/ScreenElements.h"
#include "gui/ElementosEscena.h"
#include "gui/ParametrosGUITexture.h"
#include "gui/PosicionadorEnFondo.h"
#include "gui/PosicionadorHUDEstadoCoche.h"
#include "gui/PosicionadorHUDPlayer.h"
#include "gui/PosicionadorHUDSuperiorEscenasJugables.h"
#include "gui/PosicionadorListadoLateralPlayers.h"
#include "race/Crashes.h"
#include "race/GUICarrera.h"
#include "race/HUDPlayer.h"
#include "race/IndicadorTrasero.h"
#include "race/IndicadorVehiculosIA.h"
#include "race/MiniMap.h"
#include "race/MostrarFPS.h"
#include "race/ObjetoMiniMap.h"
#include "race/Prueba.h"
#include "race/PruebaRaycast.h"

namespace content::hud {

namespace {

using eng::Vec3;
using gui::FraccionesTexto;
using gui::FraccionesTextura;
using Ancla = eng::TextAnchor;

// The display's layout: sizes in fractions of the screen width, x of the
// width, y of the height (the layouts of the top band, the car's panel, the
// player's panel and the side list then move what they own).
struct Disposicion {
    // Drawing layers: the band under the start lights, panels under their contents.
    static constexpr int kCapaBanda = -2, kCapaPanel = -1, kCapaContenido = 1, kCapaEncima = 2;

    // The fields are x, y, width, height and layer. Height is also in screen widths: 0.05 is 120
    // pixels on a 2400-pixel-wide screen, whatever the screen's height. A y of 0 here and below is
    // a starting value that a layout or a placement replaces.
    static constexpr FraccionesTextura kBanda{0, 0, 1, 0.05f, kCapaBanda};
    static constexpr float kTextoBanda = 0.026f, kTextoCrono = 0.0165f, kTextoMejorVuelta = 0.0165f;
    // Measured in screen widths from the band's left edge, 480 pixels at 2400.
    static constexpr float kMejorVueltaX = 0.2f;
    // An opponent's pit-stop notice, under the band on the left.
    static constexpr FraccionesTextura kAviso{0.012f, 0, 0.25f, 0.042f, kCapaPanel};
    // The text offset counts from the notice's left edge, so the text starts at 0.012 + 0.058 =
    // 0.07 of the screen. The driver's icon fills 0.005 to 0.039 of the notice, which leaves a gap
    // of 0.019 before the text.
    static constexpr float kIconoAviso = 0.034f, kNombreAviso = 0.0145f, kParadasAviso = 0.012f, kTextoAvisoX = 0.058f;
    // Starts just right of the pit-stop notice, which ends at 0.012 + 0.25 = 0.262. Widening the
    // notice means moving this icon too.
    static constexpr FraccionesTextura kPistaMojada{0.27f, 0, 0.034f, 0.034f, kCapaContenido};
    // Weather: now, coming, and the minutes until the change, in the band on the right.
    static constexpr float kTiempoLado = 0.038f, kTiempoActualX = 0.77f, kTiempoPrevistoX = 0.815f, kTextoTiempoX = 0.86f;
    static constexpr float kTextoTiempo = 0.016f;
    // The player's panel at the bottom centre.
    static constexpr FraccionesTextura kPanelPlayer{0.34f, 0.012f, 0.32f, 0.085f, kCapaPanel};
    // The rev bar and its trough share x and width (0.404 to 0.644) so that their ends line up;
    // change both together. Layer 0 puts the trough over the panel (-1) and under the bar (1).
    static constexpr FraccionesTextura kFondoRpm{0.404f, 0, 0.24f, 0.011f, 0};
    static constexpr FraccionesTextura kBarraRpm{0.404f, 0, 0.24f, 0.007f, kCapaContenido};
    static constexpr FraccionesTextura kLowGrip{0.44f, 0, 0.12f, 0.04f, kCapaContenido};
    static constexpr float kTextoMarcha = 0.06f, kTextoVelocidad = 0.03f, kTextoRpm = 0.015f;
    // The car's condition on the right: tyres, body and fuel; the strategy above it.
    // Between the minimap and the panels' buttons on the right.
    static constexpr FraccionesTextura kPanelCoche{0.585f, 0, 0.21f, 0.07f, kCapaPanel};
    // Same x and width as the car's panel, so the two stacked panels keep common edges at 0.585
    // and 0.795.
    static constexpr FraccionesTextura kPanelEstrategia{0.585f, 0, 0.21f, 0.045f, kCapaPanel};
    static constexpr float kAnilloLado = 0.05f, kCarroceriaAncho = 0.02f, kCarroceriaAlto = 0.04f;
    static constexpr float kTextoCompuesto = 0.015f, kTextoCarroceria = 0.015f, kTextoEstrategia = 0.0125f;
    static constexpr float kBarraGasolinaAncho = 0.13f, kBarraGasolinaAlto = 0.011f, kTextoGasolina = 0.0125f;
    // The central line and the end panel, with their shadows.
    static constexpr float kMensajeY = 0.55f, kTextoMensaje = 0.045f, kTextoFinal = 0.03f, kSombra = 0.0025f;
    // The qualifying list under the best lap.
    static constexpr FraccionesTextura kFila{0.012f, 0, 0.3f, 0.0185f, kCapaPanel};
    static constexpr float kTextoFila = 0.0145f;
    // The best lap a little under the band's middle: the list under it clears the band.
    static constexpr float kMejorVueltaY = 0.34f;
    // The markers over the cars.
    // The rear arrow runs across the screen over the player's panel and its low-grip sign.
    static constexpr FraccionesTextura kFlecha{0, 0, 0.04f, 0.04f, kCapaContenido};
    // Distance from the panel's top to the arrow's lower edge; it is larger than the low-grip
    // sign's height of 0.04.
    static constexpr float kFlechaSobrePanel = 0.045f;
    static constexpr float kTextoDistancia = 0.02f;
    static constexpr FraccionesTextura kEtiqueta{0, 0, 0.13f, 0.022f, kCapaPanel};
    static constexpr float kIconoEtiqueta = 0.03f, kTextoEtiqueta = 0.0135f;
    static constexpr float kMarcoMiniMapa = 0.006f;  // the frame's margin round the minimap
};
using D = Disposicion;

// The minimap camera and markers, in metres.
struct AjustesMiniMapa {
    // The camera's height counts from the player's marker, not from the ground, because the camera
    // is that marker's child.
    static constexpr float kAlturaMarcas = 30, kAlturaCamara = 60;
    static constexpr float kLadoMarcaPlayer = 44, kLadoMarcaRival = 26;
    static constexpr float kAnchoTrazado = 14;  // of an outline drawn from the route
};

// The marker over the player's car in the chase views; under the road (out of
// sight) in the cockpit views.
struct AjustesMarcaPlayer {
    static constexpr float kDistanciaExterior = 0, kAlturaExterior = 1.9f, kGiroExterior = 8;
    static constexpr float kDistanciaCabina = 0, kAlturaCabina = -3, kGiroCabina = 8;
    static constexpr float kLado = 0.4f;
};

constexpr eng::Color kBlanco{1, 1, 1, 1};
constexpr eng::Color kGris{0.78f, 0.80f, 0.84f, 1};
constexpr eng::Color kAmbar{1.0f, 0.80f, 0.2f, 1};
// The colour of the shadows. D::kSombra is a different thing, the shadow's offset in screen
// widths; MensajesCentrales uses both.
constexpr eng::Color kSombra{0, 0, 0, 0.75f};

// Lives for a single call and owns nothing: the objects belong to the scene, and the raw pointers
// below only pass results from one step to a later one.
class Constructor {
public:
    // Dereferences the component at once, so `logica` must carry a GUICarrera;
    // ConstruirPantallaCarrera returns early when it does not.
    Constructor(eng::Scene& s, eng::Object& logica)
        : s_(s), e_(eng::Engine::current()), gui_(*logica.getComponent<GUICarrera>()), logica_(logica) {}

    // Runs the steps in an order they depend on. BandaSuperior creates the best-lap line that
    // Listado reads, and PanelPlayer sets the panel that Indicadores hangs the rear arrow on. A
    // new step must come after whatever it reads.
    void Construir() {
        // Comes first because Textura and Texto put an element under raiz_ when they get no
        // parent.
        raiz_ = &s_.createObject(kRaizHUD);
        // The layouts, on an object made before the elements, run before the
        // placements that stand on what they move.
        eng::Object& disposiciones = s_.createObject("DisposicionesHUD", raiz_);
        // The three layouts start without targets; the steps below fill in their handles through
        // these pointers, so they must exist before BandaSuperior runs.
        superior_ = &disposiciones.addComponent<PosicionadorHUDSuperiorEscenasJugables>();
        estado_coche_ = &disposiciones.addComponent<PosicionadorHUDEstadoCoche>();
        player_ = &disposiciones.addComponent<PosicionadorHUDPlayer>();
        BandaSuperior();
        Aviso();
        PanelPlayer();
        PanelCoche();
        MensajesCentrales();
        Listado();
        Indicadores();
        MiniMapa();
        // ContornoDesdeRuta names its own root "TrazadoMinimapa" as well, so the outline is looked
        // up under one name whether the scene brought it or it was drawn here.
        if (!s_.find("TrazadoMinimapa")) ContornoDesdeRuta();
        MarcaPlayer();
        ZonasTactiles();
        if (e_.config().development) Depuracion();
    }

private:
    // Finds a picture by its path, so the "HUD/..." paths have to be registered before any step
    // runs.
    eng::TexturePtr Imagen(const std::string& ruta) { return e_.texture(ruta); }

    // An empty `imagen` gives an element without a picture, for icons whose picture depends on the
    // race, such as a driver's face or the fitted compound. A null `padre` means the display's
    // root.
    eng::ScreenTexture& Textura(const char* nombre, const FraccionesTextura& f, const std::string& imagen,
                                eng::Object* padre = nullptr) {
        return gui::CrearTextura(s_, nombre, f, imagen.empty() ? nullptr : Imagen(imagen), padre ? padre : raiz_);
    }
    // Creates the text blank and at the origin. Its place comes from a following call to En; the
    // name in the rival's tag is the exception and gets none here.
    eng::ScreenText& Texto(const char* nombre, float fuente, int capa, Ancla ancla, eng::Color color = kBlanco,
                           eng::Object* padre = nullptr) {
        auto& t = gui::CrearTexto(s_, nombre, FraccionesTexto{0, 0, fuente, capa}, {}, ancla, padre ? padre : raiz_);
        t.color = color;
        return t;
    }
    // Places `c`'s object at the point (ax, ay) of `fondo`'s rectangle (none: of
    // the screen), moved by (dx, dy) screen widths.
    static PosicionadorEnFondo& En(eng::Component& c, eng::ScreenTexture* fondo, float ax, float ay, float dx = 0,
                                   float dy = 0) {
        // Attaches a placement instead of writing a position, since the layouts may still move the
        // background. The anchor is a fraction of the rectangle, but both offsets are screen
        // widths, the vertical one too: ax 0, ay 0.5, dx 0.005, dy -0.017 means 12 pixels right of
        // the left edge and about 41 under mid-height at 2400 pixels. The component is returned so
        // that a caller can set further options, as PanelCoche does.
        auto& p = c.object().addComponent<PosicionadorEnFondo>();
        if (fondo) p.fondo = fondo->handle<eng::ScreenTexture>();
        p.ancla_x = ax;
        p.ancla_y = ay;
        p.desplazamiento_x = dx;
        p.desplazamiento_y = dy;
        return p;
    }
    // A square element of side `lado` centred vertically on `fondo`, its left edge `dx` widths in.
    eng::ScreenTexture& Cuadrado(const char* nombre, eng::ScreenTexture& fondo, float lado, float dx, int capa,
                                 const std::string& imagen) {
        // The placed point is the square's lower left corner and y grows upwards, so it goes down
        // by half a side to be centred: 0.017 for a side of 0.034.
        auto& t = Textura(nombre, {0, 0, lado, lado, capa}, imagen);
        En(t, &fondo, 0, 0.5f, dx, -lado * 0.5f);
        return t;
    }

    // Hangs each text and weather icon on the band's rectangle, so that they keep their place in
    // it when the layout moves the band.
    void BandaSuperior() {
        auto& banda = Textura("FondoPanelSuperior", D::kBanda, kBandaSuperior);
        superior_->fondo_panel_superior = banda.handle<eng::ScreenTexture>();

        // This line and the clock below stand at the same point, 0.015 widths into the band, so
        // they are readable only when one of them is shown at a time.
        gui_.hud_posicion_y_vueltas = &Texto("HUDPosicionYVueltas", D::kTextoBanda, D::kCapaContenido, Ancla::MiddleLeft);
        En(*gui_.hud_posicion_y_vueltas, &banda, 0, 0.5f, 0.015f);
        gui_.hud_crono = &Texto("HUDCrono", D::kTextoCrono, D::kCapaContenido, Ancla::MiddleLeft);
        En(*gui_.hud_crono, &banda, 0, 0.5f, 0.015f);
        gui_.hud_vuelta_rapida = &Texto("HUDVueltaRapida", D::kTextoMejorVuelta, D::kCapaContenido, Ancla::MiddleLeft, kAmbar);
        En(*gui_.hud_vuelta_rapida, &banda, 0, D::kMejorVueltaY, D::kMejorVueltaX);

        // The array index is the number RutaTiempo takes, 0 for a dry day up to 3 for a dry night.
        // Both icons below start with picture 0 until the race sets another.
        for (int k = 0; k < 4; ++k) gui_.array_texturas_tiempo_meteorologico[k] = Imagen(RutaTiempo(k));
        gui_.hud_tiempo_actual = &Textura("HUDTiempoActual", {0, 0, D::kTiempoLado, D::kTiempoLado, D::kCapaContenido}, RutaTiempo(0));
        // The band starts at x 0, so these offsets are also screen positions. The icon covers 0.77
        // to 0.808, the forecast 0.815 to 0.853, and the minutes start at 0.86; a larger
        // kTiempoLado would need new positions.
        En(*gui_.hud_tiempo_actual, &banda, 0, 0.5f, D::kTiempoActualX, -D::kTiempoLado * 0.5f);
        gui_.hud_tiempo_previsto = &Textura("HUDTiempoPrevisto", {0, 0, D::kTiempoLado, D::kTiempoLado, D::kCapaContenido}, RutaTiempo(0));
        En(*gui_.hud_tiempo_previsto, &banda, 0, 0.5f, D::kTiempoPrevistoX, -D::kTiempoLado * 0.5f);
        gui_.texto_tiempo_previsto = &Texto("TextoTiempoPrevisto", D::kTextoTiempo, D::kCapaContenido, Ancla::MiddleLeft, kGris);
        En(*gui_.texto_tiempo_previsto, &banda, 0, 0.5f, D::kTextoTiempoX);

        // The camera switch's button, when the scene has one, goes with the band.
        if (eng::Object* boton = s_.find("BotonCambioCamara")) {
            boton->setParent(raiz_, false);
            // A button without a ScreenTexture still joins the display's root but is not given to
            // the layout.
            if (auto* t = boton->getComponent<eng::ScreenTexture>())
                superior_->boton_cambio_camara = t->handle<eng::ScreenTexture>();
        }
    }

    // Uses two ways of placing: the icons hang on the notice through Cuadrado, while the two texts
    // get no placement of their own and go to the band's layout by handle.
    void Aviso() {
        auto& fondo = Textura("FondoMensajePitStop", D::kAviso, kAviso);
        superior_->fondo_panel_mensajes = fondo.handle<eng::ScreenTexture>();
        gui_.guitexture_fondo_mensaje = &fondo;
        gui_.guitexture_icono_piloto = &Cuadrado("IconoPilotoPitStop", fondo, D::kIconoAviso, 0.005f, D::kCapaContenido, {});
        // The left edge lies at 0.25 - 0.034 - 0.005 = 0.211 of the notice, which leaves the same
        // 0.005 margin on the right as the driver's icon has on the left.
        gui_.guitexture_icono_neumatico = &Cuadrado("IconoNeumaticoPitStop", fondo, D::kIconoAviso,
                                                    D::kAviso.ancho - D::kIconoAviso - 0.005f, D::kCapaContenido, {});
        auto texto = [&](const char* nombre, float fuente, eng::Color color) -> eng::ScreenText& {
            // Calls CrearTexto directly because Texto cannot set an x. The y stays 0 for the
            // layout to fill in.
            auto& t = gui::CrearTexto(s_, nombre, FraccionesTexto{D::kAviso.x + D::kTextoAvisoX, 0, fuente, D::kCapaContenido}, {},
                                      Ancla::UpperLeft, raiz_);
            t.color = color;
            return t;
        };
        gui_.guitext_nombre_piloto = &texto("NombrePilotoPitStop", D::kNombreAviso, kBlanco);
        gui_.guitext_numero_paradas = &texto("ParadasPitStop", D::kParadasAviso, kAmbar);
        // Each text is known in two places: GUICarrera points to it for its contents and the
        // layout holds a handle for its position. Replacing an element means updating both.
        superior_->texto_nombre_piloto_ia = gui_.guitext_nombre_piloto->handle<eng::ScreenText>();
        superior_->texto_numero_paradas_ia = gui_.guitext_numero_paradas->handle<eng::ScreenText>();

        gui_.hud_estado_pista = &Textura("HUDEstadoPista", D::kPistaMojada, kPistaMojada);
        superior_->icono_informacion_estado_pista = gui_.hud_estado_pista->handle<eng::ScreenTexture>();
    }

    // The bars and the low-grip sign go to the player's layout by handle, while the figures hang
    // on the panel through En. Indicadores needs the panel_player_ set here.
    void PanelPlayer() {
        auto& panel = Textura("FondoHUDPlayer", D::kPanelPlayer, kPanel);
        panel_player_ = &panel;
        player_->fondo_hud_player = panel.handle<eng::ScreenTexture>();
        auto& fondo_rpm = Textura("FondoBarraRPM", D::kFondoRpm, kFondoBarraRpm);
        auto& barra_rpm = Textura("BarraRPM", D::kBarraRpm, kBarraRpm);
        auto& low_grip = Textura("HUDLowGrip", D::kLowGrip, kLowGrip);
        player_->fondo_barra_rpm = fondo_rpm.handle<eng::ScreenTexture>();
        player_->barra_rpm = barra_rpm.handle<eng::ScreenTexture>();
        player_->hud_low_grip = low_grip.handle<eng::ScreenTexture>();
        gui_.hud_fondo_barra_rpm = &fondo_rpm;
        gui_.hud_barra_rpm = &barra_rpm;
        gui_.hud_low_grip = &low_grip;
        low_grip.setEnabled(false);  // until the car says the grip is low

        gui_.hud_marcha = &Texto("HUDMarcha", D::kTextoMarcha, D::kCapaContenido, Ancla::MiddleCenter, kAmbar);
        // Anchors here are fractions of the panel: 0.1 of its 0.32 width centres the gear 0.032
        // in, left of the rev bar, which starts 0.064 in.
        En(*gui_.hud_marcha, &panel, 0.1f, 0.5f);
        gui_.hud_velocimetro = &Texto("HUDVelocimetro", D::kTextoVelocidad, D::kCapaContenido, Ancla::MiddleLeft);
        // 0.2 of the panel's width is 0.064, so the speed starts level with the left end of the
        // rev bar (0.404 - 0.34).
        En(*gui_.hud_velocimetro, &panel, 0.2f, 0.24f);
        gui_.hud_indicador_numerico_rpm = &Texto("HUDIndicadorNumericoRPM", D::kTextoRpm, D::kCapaContenido, Ancla::MiddleRight, kGris);
        // Right-aligned at 0.95 x 0.32 = 0.304, which is 0.644 of the screen, the right end of the
        // rev bar.
        En(*gui_.hud_indicador_numerico_rpm, &panel, 0.95f, 0.8f);
    }

    // Offsets with anchor y 1 count down from the panel's top edge and those with 0 count up from
    // its bottom, so tyres and body hang from the top while the fuel row stands on the floor.
    void PanelCoche() {
        auto& panel = Textura("FondoBarrasEstadoCoche", D::kPanelCoche, kPanel);
        auto& estrategia = Textura("FondoTextoEstadoCoche", D::kPanelEstrategia, kPanelTexto);
        estado_coche_->fondo_barras = panel.handle<eng::ScreenTexture>();
        estado_coche_->fondo_texto = estrategia.handle<eng::ScreenTexture>();

        // Fetches all 101 rings at once, so that showing a new wear value is only a matter of
        // indexing the array. The array needs at least 101 entries, because 100 is a valid index.
        for (int k = 0; k <= 100; ++k) gui_.array_texturas_desgaste_neumaticos[k] = Imagen(RutaDesgaste(k));
        for (int k = 0; k < 6; ++k) gui_.array_texturas_tipo_neumatico_montado[k] = iconoNeumatico(k);
        // Made without a picture: the icon depends on the tyre fitted. The wear ring below has the
        // same size and place but a higher layer, so it is drawn round the icon and not under it;
        // move the two together.
        gui_.hud_tipo_neumatico = &Textura("HUDTipoNeumatico", {0, 0, D::kAnilloLado, D::kAnilloLado, D::kCapaContenido}, {});
        // Lowers the corner by the side plus a margin: 0.006 + 0.05 = 0.056 under the panel's top.
        // In a panel 0.07 high the icon therefore ends 0.014 above the floor.
        En(*gui_.hud_tipo_neumatico, &panel, 0, 1, 0.008f, -0.006f - D::kAnilloLado);
        gui_.hud_desgaste_neumaticos =
            &Textura("HUDDesgasteNeumaticos", {0, 0, D::kAnilloLado, D::kAnilloLado, D::kCapaEncima}, RutaDesgaste(0));
        En(*gui_.hud_desgaste_neumaticos, &panel, 0, 1, 0.008f, -0.006f - D::kAnilloLado);
        gui_.texto_neumatico_montado = &Texto("TextoNeumaticoMontado", D::kTextoCompuesto, D::kCapaContenido, Ancla::MiddleLeft);
        // Level with the ring's centre, 0.031 under the panel's top, and 0.006 right of the ring,
        // which ends at 0.008 + 0.05 = 0.058.
        En(*gui_.texto_neumatico_montado, &panel, 0, 1, 0.064f, -0.006f - D::kAnilloLado * 0.5f);

        // The body picture the car sets, and its condition in figures.
        if (eng::Object* carroceria = s_.find("HUDEstadoCarroceria")) {
            // This object comes from the scene and is only moved under the display's root. In a
            // scene without it the rest of the panel is built all the same, including the figure
            // for the damage.
            carroceria->setParent(raiz_, false);
            if (auto* t = carroceria->getComponent<eng::ScreenTexture>()) {
                // The element was not made by Textura, so its size and layer have to be supplied
                // here as separate parameters.
                auto& p = carroceria->addComponent<ParametrosGUITexture>();
                p.escala_x = D::kCarroceriaAncho;
                p.escala_y = D::kCarroceriaAlto;
                p.posicion_z = D::kCapaContenido;
                // Made before the panel's layout: placed on it before the first frame.
                En(*t, &panel, 0, 1, 0.143f, -0.006f - D::kCarroceriaAlto).antes_del_primer_fotograma = true;
            }
        }
        gui_.texto_porcentaje_damage_carroceria =
            &Texto("TextoDamageCarroceria", D::kTextoCarroceria, D::kCapaContenido, Ancla::MiddleLeft);
        // The body picture ends at 0.143 + 0.02 = 0.163, so the figure starts 0.005 after it, at
        // half the picture's height.
        En(*gui_.texto_porcentaje_damage_carroceria, &panel, 0, 1, 0.168f, -0.006f - D::kCarroceriaAlto * 0.5f);

        auto& fondo_gasolina = Textura("FondoBarraGasolina", {0, 0, D::kBarraGasolinaAncho, D::kBarraGasolinaAlto, 0}, kFondoBarra);
        // The trough and the fuel bar need the same offset and size to cover each other exactly;
        // the bar is one layer higher. They run from 0.07 to 0.2 in a panel 0.21 wide.
        En(fondo_gasolina, &panel, 0, 0, 0.07f, 0.007f);
        auto& gasolina = Textura("BarraEstadoDepositoGasolina",
                                 {0, 0, D::kBarraGasolinaAncho, D::kBarraGasolinaAlto, D::kCapaContenido}, kBarraGasolina);
        En(gasolina, &panel, 0, 0, 0.07f, 0.007f);
        gui_.barra_estado_deposito_gasolina = &gasolina;
        // A fixed label, so no pointer to it is kept. It is right-aligned to end 0.006 before the
        // bar, at the bar's mid-height.
        auto& etiqueta = Texto("EtiquetaGasolina", D::kTextoGasolina, D::kCapaContenido, Ancla::MiddleRight, kGris);
        etiqueta.text = "FUEL";
        En(etiqueta, &panel, 0, 0, 0.064f, 0.007f + D::kBarraGasolinaAlto * 0.5f);

        gui_.texto_configuracion_seleccionada =
            &Texto("TextoConfiguracionSeleccionada", D::kTextoEstrategia, D::kCapaContenido, Ancla::MiddleLeft);
        gui_.texto_configuracion_seleccionada->lineSpacing = 0.8f;
        En(*gui_.texto_configuracion_seleccionada, &estrategia, 0, 0.5f, 0.008f);
    }

    void MensajesCentrales() {
        // `bajada` is the drop under kMensajeY in screen widths. The last two members are
        // addresses of GUICarrera's own pointers, so the loop can fill in a different pair of
        // fields for each row.
        struct Linea {
            const char* nombre;
            float fuente, bajada;
            eng::ScreenText** texto;
            eng::ScreenText** sombra;
        };
        const Linea lineas[] = {
            {"TextoMensaje", D::kTextoMensaje, 0, &gui_.texto_mensaje, &gui_.texto_mensaje_sombra},
            {"TextoLineaFinalCarrera", D::kTextoFinal, 0.05f, &gui_.texto_linea_final_carrera,
             &gui_.texto_linea_final_carrera_sombra},
            {"TextoTiempoFinalCarrera", D::kTextoFinal, 0.095f, &gui_.texto_tiempo_final_carrera,
             &gui_.texto_tiempo_final_carrera_sombra},
        };
        for (const Linea& l : lineas) {
            auto& sombra = Texto((std::string(l.nombre) + "Sombra").c_str(), l.fuente, D::kCapaContenido, Ancla::MiddleCenter, kSombra);
            // No background means the screen itself. The shadow is moved right and down by 0.0025
            // widths, 6 pixels at 2400, and lies one layer under its text; without that lower
            // layer it could cover the letters.
            En(sombra, nullptr, 0.5f, D::kMensajeY, D::kSombra, -l.bajada - D::kSombra);
            // A drop of 0 marks the main message, which is amber; the lines under it are white.
            auto& texto = Texto(l.nombre, l.fuente, D::kCapaEncima, Ancla::MiddleCenter, l.bajada > 0 ? kBlanco : kAmbar);
            En(texto, nullptr, 0.5f, D::kMensajeY, 0, -l.bajada);
            *l.texto = &texto;
            *l.sombra = &sombra;
        }
    }

    // Reads gui_.hud_vuelta_rapida, so BandaSuperior must have run. Rows and texts are children of
    // one group object, which GUICarrera also receives.
    void Listado() {
        // Made after the best-lap line is placed: the list stacks under it.
        eng::Object& grupo = s_.createObject("ListadoTiemposClasificacion", raiz_);
        gui_.hud_listado_tiempos_clasificacion = &grupo;
        listado_ = &grupo.addComponent<PosicionadorListadoLateralPlayers>();
        listado_->guitext_hud_vuelta_rapida = gui_.hud_vuelta_rapida->handle<eng::ScreenText>();
        // Both row pictures are handed over so that a row can change between them; each row starts
        // with the rivals' picture.
        gui_.textura_listado_player = Imagen(kFilaPlayer);
        gui_.textura_listado_ia = Imagen(kFilaIA);
        for (int i = 0; i < MensajesCarrera::kFilasListado; ++i) {
            const std::string n = std::to_string(i);
            // The rows are all created at the same place, and the list's layout spreads them out.
            // The index `i` must mean the same row in the layout's list and in both GUICarrera
            // arrays, so backgrounds are added in order.
            auto& fondo = gui::CrearTextura(s_, "FondoFilaListado_" + n, D::kFila, Imagen(kFilaIA), &grupo);
            listado_->array_fondos_listado.push_back(fondo.handle<eng::ScreenTexture>());
            gui_.array_guitextures_listado_tiempos_clasificacion[i] = &fondo;
        }
        // The texts after every background: each stands on its row once the list is laid out.
        for (int i = 0; i < MensajesCarrera::kFilasListado; ++i) {
            auto& fila = gui::CrearTexto(s_, "TextoFilaListado_" + std::to_string(i),
                                         FraccionesTexto{0, 0, D::kTextoFila, D::kCapaContenido}, {}, Ancla::MiddleLeft, &grupo);
            // Ties text `i` to background `i`, 0.006 widths in and at mid-height, so a row's text
            // goes with its background wherever the list puts it.
            En(fila, gui_.array_guitextures_listado_tiempos_clasificacion[i], 0, 0.5f, 0.006f);
            gui_.array_guitext_listado_tiempos_clasificacion[i] = &fila;
        }
    }

    // Each indicator's component sits on a parent object and its pictures on child objects. Needs
    // panel_player_: with a null panel, En would place the arrow against the screen instead.
    void Indicadores() {
        eng::Object& trasero = s_.createObject("IndicadorTrasero", raiz_);
        auto& it = trasero.addComponent<IndicadorTrasero>();
        it.guitexture_flecha = &Textura("FlechaIndicadorTrasero", D::kFlecha, kFlechaTrasera, &trasero);
        En(*it.guitexture_flecha, panel_player_, 0, 1, 0, D::kFlechaSobrePanel);
        it.guitext_distancia = &Texto("DistanciaIndicadorTrasero", D::kTextoDistancia, D::kCapaContenido, Ancla::MiddleLeft,
                                      kAmbar, &trasero);
        // Hung on the arrow and not on the panel, so that the figure goes with the arrow as it
        // moves.
        En(*it.guitext_distancia, it.guitexture_flecha, 0, 0.5f);

        eng::Object& etiqueta = s_.createObject("IndicadorVehiculosIA", raiz_);
        auto& iv = etiqueta.addComponent<IndicadorVehiculosIA>();
        // No part of the tag gets a placement through En here, unlike the rear arrow: the tag
        // belongs over a car, not at a fixed point of the display.
        iv.guitexture_fondo = &Textura("FondoEtiquetaIA", D::kEtiqueta, kEtiquetaRival, &etiqueta);
        iv.guitext_nombre_piloto = &Texto("NombreEtiquetaIA", D::kTextoEtiqueta, D::kCapaContenido, Ancla::MiddleCenter,
                                          kBlanco, &etiqueta);
        const FraccionesTextura icono{0, 0, D::kIconoEtiqueta, D::kIconoEtiqueta, D::kCapaContenido};
        iv.guitexture_neumatico = &Textura("NeumaticoEtiquetaIA", icono, {}, &etiqueta);
        // Copies the compound icon's rectangle and raises only the layer, so ring and icon match
        // in size, as on the car's panel.
        FraccionesTextura desgaste = icono;
        desgaste.capa = D::kCapaEncima;
        iv.guitexture_desgaste_neumatico = &Textura("DesgasteEtiquetaIA", desgaste, RutaDesgaste(0), &etiqueta);
        for (int k = 0; k <= 100; ++k) iv.array_guitextures_desgaste_neumatico[k] = Imagen(RutaDesgaste(k));
        // The tag of a car far ahead would stand over the minimap: it stays under it.
        const float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
        // From here on the values are pixels: the margin of 0.006 is 14.4 pixels on a
        // 2400-pixel-wide screen.
        const float margen = D::kMarcoMiniMapa * W;
        const eng::Rect mapa = MiniMap::Rectangulo(W, H);
        // Grows the map by the frame's margin on each side: the corner moves out by one margin and
        // the size gains two, one for either side. It is measured once, from the screen's size
        // when the display is built.
        iv.rect_evitar = {mapa.x - margen, mapa.y - margen, mapa.w + 2 * margen, mapa.h + 2 * margen};
        // Out of sight until a car is tagged.
        for (eng::Object* o : etiqueta.children()) o->setActive(false);
        // Both loops come after all children exist; an element added below them would be visible
        // from the start. The parents, which carry the components, are left active.
        for (eng::Object* o : trasero.children()) o->setActive(false);
    }

    // Unlit keeps a marker's colours the same by day and night, and transparent lets the picture's
    // clear parts show what lies behind. The minimap markers and the marker over the car share
    // this recipe.
    static eng::MaterialPtr MaterialMarca(const char* nombre, eng::TexturePtr imagen) {
        auto m = std::make_shared<eng::Material>(nombre);
        m->setMainTexture(std::move(imagen));
        m->unlit = true;
        m->transparent = true;
        return m;
    }

    // Makes a flat marker tied to its car by `tag`, which must match the tag the car carries. It
    // returns the object so that MiniMapa can hang the camera on the player's one.
    eng::Object& Marca(eng::Object& padre, const std::string& tag, float lado, float altura, const eng::MaterialPtr& m) {
        eng::Object& o = s_.createObject("MarcaMiniMap_" + tag, &padre);
        o.transform().setPosition(Vec3(0, altura, 0));
        o.setLayer(kCapaMiniMapa);
        auto& r = o.addComponent<eng::MeshRenderer>(eng::Mesh::plane(lado, lado), m);
        // The marker floats high over the track; a shadow from it could otherwise fall on the
        // road.
        r.castShadows = false;
        o.addComponent<ObjetoMiniMap>().TagObjetivo = tag;
        return o;
    }

    // Builds the map under a root of its own, not under raiz_: markers and camera are objects in
    // the world, and only the frame is a screen element.
    void MiniMapa() {
        using A = AjustesMiniMapa;
        eng::Object& raiz = s_.createObject(kRaizMiniMapa);
        auto& mapa = raiz.addComponent<MiniMap>();
        // The frame round the viewport, which the minimap places from the screen's size.
        const eng::Rect r = MiniMap::Rectangulo(1, 0);  // in widths: x and y are offsets from the centre and the top
        auto& marco = gui::CrearTextura(s_, "MarcoMiniMap",
                                        {0, 0, r.w + 2 * D::kMarcoMiniMapa, r.h + 2 * D::kMarcoMiniMapa, D::kCapaPanel},
                                        Imagen(kMarcoMiniMapa), &raiz);
        // Places the frame's lower left corner: half the map's width plus one margin left of the
        // screen's centre, and one margin under the map's lower edge. With the two margins added
        // to the size above, the same border shows on each side.
        En(marco, nullptr, 0.5f, 1, -r.w * 0.5f - D::kMarcoMiniMapa, r.y - D::kMarcoMiniMapa);

        const auto rivales = MaterialMarca("MarcaMiniMapRival", Imagen(kMarcaRival));
        // Covers the tags Player_IA_0 to Player_IA_10; a rival with a tag outside that range would
        // have no marker. The markers share one material, so a change to it shows on every rival.
        for (int k = 0; k < 11; ++k) Marca(raiz, "Player_IA_" + std::to_string(k), A::kLadoMarcaRival, A::kAlturaMarcas, rivales);
        // One metre above the rivals' markers, at 31 against 30, so that the player's is on top
        // when seen from above.
        eng::Object& player = Marca(raiz, "Player", A::kLadoMarcaPlayer, A::kAlturaMarcas + 1,
                                    MaterialMarca("MarcaMiniMapPlayer", Imagen(kMarcaPlayer)));
        // The camera rides above the player's marker looking down: the map turns with the car.
        eng::Object& ojo = s_.createObject("CamaraMiniMap", &player);
        ojo.transform().setLocalPosition(Vec3(0, A::kAlturaCamara, 0));
        // A quarter turn about x points the camera straight down.
        ojo.transform().setLocalEulerAngles(Vec3(90, 0, 0));
        auto& camara = ojo.addComponent<eng::Camera>();
        // Draws only the minimap's layer, that is the markers and the outline. Anything new meant
        // for the map must be put on this layer.
        camara.cullingMask = 1u << kCapaMiniMapa;
        camara.clearFlags = eng::CameraClearFlags::SolidColor;
        camara.backgroundColor = {0.07f, 0.09f, 0.08f, 1};
        camara.depth = 10;
        mapa.camara = &camara;
        // The race cameras never show the minimap's layer.
        for (const char* nombre : {"ObjetoCamaraExterior", "ObjetoCamaraCabina"})
            if (eng::Object* o = s_.find(nombre))
                if (auto* c = o->getComponent<eng::Camera>()) c->cullingMask &= ~(1u << kCapaMiniMapa);
    }

    // A scene without the circuit's outline gets one from its route: a white
    // strip from each node to the next, on the minimap's layer.
    void ContornoDesdeRuta() {
        // One unlit material serves every strip, so the outline is plain white in any light.
        auto m = std::make_shared<eng::Material>("TrazadoMinimapa", eng::Color{1, 1, 1, 1});
        m->unlit = true;
        eng::Object& raiz = s_.createObject("TrazadoMinimapa");
        for (Waypoint* w : s_.findComponents<Waypoint>()) {
            // A node with no successor ends an open route and draws nothing. On a closed one the
            // last node leads back to the first, which closes the outline.
            if (!w->GetNext()) continue;
            const Vec3 a = w->transform().position(), b = w->GetNext()->transform().position();
            const float largo = glm::length(b - a);
            // Two nodes on nearly the same spot give no usable direction for the rotation below.
            if (largo < 0.1f) continue;
            eng::Object& tramo = s_.createObject("TramoTrazado", &raiz);
            tramo.setLayer(kCapaMiniMapa);
            // The box is centred on its origin, so it sits halfway between the nodes with its long
            // z side turned along the line from one to the other.
            tramo.transform().setPositionAndRotation((a + b) * 0.5f, eng::lookRotation(b - a, Vec3(0, 1, 0), eng::Quat(1, 0, 0, 0)));
            // The 4 extra metres carry each strip 2 metres past both nodes, so that neighbours
            // overlap at bends instead of leaving gaps. Nodes 20 metres apart give a strip 24
            // long.
            auto& r = tramo.addComponent<eng::MeshRenderer>(eng::Mesh::box(Vec3(AjustesMiniMapa::kAnchoTrazado, 0.1f, largo + 4)), m);
            r.castShadows = false;
        }
    }

    // Stays off the minimap's layer, unlike the map's markers, so the race cameras can draw it.
    // HUDPlayer receives one set of distance, height and turning speed for the chase view and one
    // for the cockpit; only the heights differ, 1.9 above against 3 below.
    void MarcaPlayer() {
        using A = AjustesMarcaPlayer;
        eng::Object& o = s_.createObject("MarcaPlayer");
        auto& r = o.addComponent<eng::MeshRenderer>(eng::Mesh::quad(A::kLado, A::kLado),
                                                    MaterialMarca("MarcaPlayer", Imagen(kMarcaCoche)));
        r.castShadows = false;
        auto& h = o.addComponent<HUDPlayer>();
        h.distancia_vista_camara_exterior = A::kDistanciaExterior;
        h.altura_vista_camara_exterior = A::kAlturaExterior;
        h.velocidad_rotacion_exterior = A::kGiroExterior;
        h.distancia_vista_camara_cabina = A::kDistanciaCabina;
        h.altura_vista_camara_cabina = A::kAlturaCabina;
        h.velocidad_rotacion_cabina = A::kGiroCabina;
    }

    // Creates no zones: it gives pictures and tints to those the scene already has and passes over
    // any that are absent, so a scene may offer only some of the control schemes.
    void ZonasTactiles() {
        struct Zona {
            int indice;
            const char* imagen;
            float alfa;  // the tint's alpha for the zones the controls leave as the scene has them
        };
        // Each row names its zone by index, so the rows can stand in any order. The two wheel
        // halves share one picture.
        const Zona zonas[] = {
            {Controles::kAcelerador, kAcelerador, 0.15f}, {Controles::kFrenar, kFreno, 0.15f},
            {Controles::kIzquierda, kFlechaIzquierda, 0.15f}, {Controles::kDerecha, kFlechaDerecha, 0.15f},
            {Controles::kMitadIzquierda, kMitadIzquierda, 0.25f}, {Controles::kMitadDerecha, kMitadDerecha, 0.25f},
            {Controles::kMitadIzquierdaVolante, kMitadVolante, 0.5f}, {Controles::kMitadDerechaVolante, kMitadVolante, 0.5f},
            {Controles::kMitadInferior, kFranjaFreno, 0.5f},
        };
        for (const Zona& z : zonas) {
            // The index from Controles picks the object's name, which must match the name in the
            // scene exactly.
            eng::Object* o = s_.find(Controles::kNombresZonas[z.indice]);
            auto* t = o ? o->getComponent<eng::ScreenTexture>() : nullptr;
            if (!t) continue;
            t->texture = Imagen(z.imagen);
            t->color = {0.5f, 0.5f, 0.5f, z.alfa};
        }
        // The wheel is handed to Controles and not to a zone; a logic object without that
        // component is left alone.
        if (auto* c = logica_.getComponent<Controles>()) c->textura_volante = Imagen(kVolante);
    }

    // Called only when the engine's configuration is set to development, so nothing in the race
    // may depend on these objects.
    void Depuracion() {
        eng::Object& o = s_.createObject("Depuracion");
        o.addComponent<MostrarFPS>();
        o.addComponent<Crashes>();
        o.addComponent<Prueba_2>();
        auto& rayos = o.addComponent<PruebaRaycast>();
        // Five rays ahead of the chase camera, spread across the road.
        eng::Object* camara = s_.find("CamaraExterior");
        for (int k = 0; k < 5; ++k) {
            eng::Object& punto = s_.createObject("PuntoRaycast_" + std::to_string(k), camara);
            // In the camera's own axes: x runs -2, -1, 0, 1, 2, half a metre under the camera and
            // 2 metres ahead.
            punto.transform().setLocalPosition(Vec3(-2.0f + static_cast<float>(k), -0.5f, 2));
            rayos.array_puntos_raycast_frontales[k] = &punto;
        }
    }

    eng::Scene& s_;
    eng::Engine& e_;
    GUICarrera& gui_;
    eng::Object& logica_;
    eng::Object* raiz_ = nullptr;
    // Null until PanelPlayer runs; Indicadores reads it.
    eng::ScreenTexture* panel_player_ = nullptr;
    PosicionadorHUDSuperiorEscenasJugables* superior_ = nullptr;
    PosicionadorHUDEstadoCoche* estado_coche_ = nullptr;
    PosicionadorListadoLateralPlayers* listado_ = nullptr;
    PosicionadorHUDPlayer* player_ = nullptr;
};

}  // namespace

// Does nothing when the logic object has no GUICarrera, so it can be called for scenes without a
// race display. Registration must come before construction, which asks for the pictures by path.
// Each call builds a complete new display, so one call per scene is enough.
void ConstruirPantallaCarrera(eng::Scene& scene, eng::Object& game_logic) {
    if (!game_logic.getComponent<GUICarrera>()) return;
    RegistrarImagenesHUD(eng::Engine::current());
    Constructor(scene, game_logic).Construir();
}

}  // namespace content::hud
