/*
 * Small builders that stack on one another: a plain picture or text is created first, then a
 * positioner component is attached that holds a handle to the background it follows. The button
 * builders combine these steps, and Marco wraps construirMarcoMenu with an optional back button on
 * the top bar. Elements that follow a background are often given a y of 0, because the positioner
 * sets their height.
 */
#include "content/frontend/PiezasMenu.h"

#include "content/frontend/ImagenesFrontend.h"
#include "content/frontend/ImagenesMenu.h"
#include "engine/core/Engine.h"
#include "gui/ConfiguradorColorGUITexturesEscena.h"
#include "gui/ImagenesGUI.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureCentrado.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"
#include "gui/SonidosGUI.h"

namespace content::campeonato {

eng::ScreenTexture& Textura(eng::Scene& s, std::string nombre, const gui::FraccionesTextura& f,
                           const std::string& imagen, eng::Object* padre, const char* tag) {
    // An empty `imagen` gives a null texture instead of a lookup by an empty name.
    auto& t = gui::CrearTextura(s, std::move(nombre), f, imagen.empty() ? nullptr : eng::Engine::current().texture(imagen),
                                padre);
    if (tag) t.object().setTag(tag);
    return t;
}

eng::ScreenTexture& CentrarEn(eng::ScreenTexture& t, eng::ScreenTexture& fondo) {
    t.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(fondo);
    return t;
}

eng::ScreenText& EtiquetaEn(eng::Scene& s, std::string nombre, eng::ScreenTexture& fondo, float x, float fuente,
                            int capa, eng::Object* padre, eng::TextAnchor ancla, eng::Color color) {
    auto& t = gui::CrearTexto(s, std::move(nombre), {x, 0, fuente, capa}, {}, ancla, padre);
    t.color = color;
    t.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = H(fondo);
    return t;
}

BotonConEtiqueta BotonTexto(eng::Scene& s, const std::string& nombre, const std::string& nombre_etiqueta,
                            const gui::FraccionesTextura& f, float fuente, eng::Object* padre,
                            eng::ScreenTexture* centrar_en) {
    auto& b = Textura(s, nombre, f, gui::kImagenFondoBoton, padre);
    if (centrar_en) CentrarEn(b, *centrar_en);
    // The label's x is the middle of the button: x 0.67 with width 0.19 gives 0.765. It sits one
    // layer above the plate, or the plate could hide it.
    gui::FraccionesTexto ft{f.x + f.ancho * 0.5f, 0, fuente, f.capa + 1};
    auto& e = gui::CrearTexto(s, nombre_etiqueta, ft, {}, eng::TextAnchor::MiddleCenter, padre);
    e.color = kTintaOscura;
    e.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = H(b);
    return {&b, &e};
}

MarcoEscena Marco(eng::Scene& s, bool atras, const OpcionesMarcoMenu& opciones) {
    MarcoEscena m;
    // The options are copied because the button name is overwritten; a `boton_volver` set by the
    // caller is replaced.
    OpcionesMarcoMenu o = opciones;
    o.boton_volver = "boton_menu_principal";
    m.marco = construirMarcoMenu(s, o);
    m.menu_principal = m.marco.boton_volver;
    if (atras) {
        const DisposicionMarcoMenu& d = kDisposicionMarco;
        // Two margins and one button width are left free on its left, for the main-menu button.
        m.atras = &Textura(s, "boton_atras", {2 * d.margen_x + d.lado_boton, 0, d.lado_boton, d.lado_boton, d.capa_barra + 1},
                           kImagenIconoAtras);
        CentrarEn(*m.atras, *m.marco.barra_superior);
    }
    return m;
}

BotonConEtiqueta BotonContinuar(eng::Scene& s, eng::Object* padre, eng::ScreenTexture* centrar_en, float y) {
    // On a band it sits inside the band's right end, else in the screen's corner.
    const float x = centrar_en ? 0.67f : 0.78f;
    BotonConEtiqueta b = BotonTexto(s, "boton_continuar", "guitext_boton_continuar", {x, y, 0.19f, 0.055f, 20},
                                    0.018f, padre, centrar_en);
    // With no band, x is 0.78, so the arrow spans 0.925 to 0.965, inside the plate's right end at
    // 0.97. Layer 22 puts it above the label's 21.
    gui::FraccionesTextura flecha{x + 0.145f, y + 0.006f, 0.04f, 0.04f, 22};
    auto& f = Textura(s, "icono_continuar", flecha, kImagenFlecha, padre);
    CentrarEn(f, *b.boton);
    return b;
}

}  // namespace content::campeonato
