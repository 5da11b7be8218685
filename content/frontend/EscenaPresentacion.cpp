// The start-up scene "ESCENA_PRESENTACION": the opening screen for two
// seconds, the theme source, the old-upgrade migration and the surviving objects.
#include <algorithm>

#include "content/frontend/EscenasFrontend.h"
#include "content/frontend/ImagenesMenu.h"
#include "content/frontend/Persistentes.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "frontend/AvisoCookies.h"
#include "frontend/EscenaPresentacion.h"
#include "gui/ColoresGUITexturesEscena.h"
#include "gui/ElementosEscena.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorFondoPresentacion.h"
#include "gui/PosicionadorGUITextureCentrado.h"
#include "state/MejorasCoche0AntiguaVersion.h"

namespace content {

namespace {
constexpr eng::Color kCielo{0.05f, 0.06f, 0.10f, 1};
constexpr float kFuenteTitulo = 0.075f, kFuenteLema = 0.018f;
}  // namespace

void construirEscenaPresentacion(eng::Scene& s) {
    eng::Engine& e = eng::Engine::current();
    const float W = static_cast<float>(e.screenWidth()), H = static_cast<float>(e.screenHeight());

    auto& cam = s.createObject("Main Camera").addComponent<eng::Camera>();
    cam.clearFlags = eng::CameraClearFlags::SolidColor;
    cam.backgroundColor = kCielo;

    // The picture is twice as wide as high; on a taller screen it grows to fill it.
    const float alto = std::max(0.5f, H / W);
    auto& fondo = gui::CrearTextura(s, "fondo_presentacion", {0, 0, 1, alto, 0}, e.texture(kImagenPresentacion));
    fondo.object().addComponent<PosicionadorFondoPresentacion>().fondo = fondo.handle<eng::ScreenTexture>();
    auto& sombra = gui::CrearTexto(s, "titulo_sombra", {0.503f, 0.695f, kFuenteTitulo, 1}, "MONOPLAZA");
    sombra.color = {0, 0, 0, 0.7f};
    auto& titulo = gui::CrearTexto(s, "titulo", {0.5f, 0.70f, kFuenteTitulo, 2}, "MONOPLAZA");
    titulo.color = {1.0f, 0.92f, 0.85f, 1};
    auto& lema = gui::CrearTexto(s, "lema", {0.5f, 0.57f, kFuenteLema, 2}, "18  GP");
    lema.color = {0.95f, 0.55f, 0.25f, 1};

    // The notice window is part of the scene's contract; it never shows.
    auto& ventana = gui::CrearTextura(s, "VentanaAviso", {0.2f, 0.3f, 0.6f, 0.2f, 5}, e.texture(gui::kImagenFondoPanel));
    auto& presentacion = s.createObject("Presentacion").addComponent<EscenaPresentacion>();
    presentacion.setEnabled(false);
    auto& aviso = s.createObject("AvisoCookies").addComponent<AvisoCookies>();
    aviso.ventana = ventana.object().handle();
    aviso.script_presentacion = presentacion.handle<EscenaPresentacion>();

    // The menus' theme: light button plates, dark translucent panels and bars.
    auto& tema = s.createObject("TemaColores").addComponent<ColoresGUITexturesEscena>();
    tema.color_guitextures_botones_0 = {0.46f, 0.46f, 0.48f, 0.5f};
    tema.color_guitextures_fondos_paneles_inferiores = {0.10f, 0.11f, 0.14f, 0.42f};
    tema.color_guitextures_fondos_paneles_superiores = {0.07f, 0.08f, 0.10f, 0.45f};
    s.createObject("MigracionMejoras").addComponent<MejorasCoche0AntiguaVersion>();
    construirPersistentes(s);
}

}  // namespace content
