/*
 * Builds the block that shows a car's four performance figures: a root object, two backgrounds and
 * four rows, each with a background, dark strip, bar, icon and number. Every other piece of a row
 * gets a placer that holds a handle to the row's background, and the layout component on the root
 * gets the backgrounds themselves. The component for the bars and figures is wired last, once the
 * rows exist.
 */
#include "content/frontend/BloquePrestaciones.h"

#include <string>

#include "content/frontend/ImagenesGaraje.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "frontend/BarrasEstadoCoche.h"
#include "gui/PosicionadorElementosConfiguracionCoche.h"
#include "gui/PosicionadorGUITextRelativoFondo.h"
#include "gui/PosicionadorGUITextureRelativoFondo.h"

namespace content {

namespace {

// Deduces the component type from the argument, so the calls below need not spell it out.
template <class T>
eng::Handle<T> H(T& c) {
    return c.template handle<T>();
}

}  // namespace

BloquePrestaciones construirBloquePrestaciones(eng::Scene& s, eng::Object* padre, const DisposicionPrestaciones& d) {
    eng::Engine& e = eng::Engine::current();
    BloquePrestaciones b;
    eng::Object& hud = s.createObject("hud_estado_coche", padre);
    b.hud_estado_coche = &hud;
    // The layout runs before the rows' own placers: it is on the block's root.
    auto& disposicion = hud.addComponent<PosicionadorElementosConfiguracionCoche>();

    auto& general = gui::CrearTextura(s, "fondo_general", d.fondo_general, e.texture(kImagenTransparente), &hud);
    auto& coche = gui::CrearTextura(s, "fondo_coche", d.fondo_coche, e.texture(kImagenMarcoCoche), &hud);
    // Without the frame the texture is made fully transparent but still created, because the
    // layout is given its handle in either case.
    if (!d.marco_coche) coche.color.a = 0;

    // Top to bottom: top speed, acceleration, grip, braking; the layout stacks bottom first.
    const char* nombres[4] = {"velocidad_maxima", "aceleracion", "agarre", "frenada"};
    const char* iconos[4] = {kImagenIconoVelocidad, kImagenIconoAceleracion, kImagenIconoAgarre, kImagenIconoFrenada};
    // Keeps each row's pieces by index, 0 for top speed to 3 for braking, for the wiring after the
    // loop. The pointers are used after more components are created, so this relies on components
    // not moving in memory.
    eng::ScreenTexture* fondos[4] = {};
    eng::ScreenTexture* barras[4] = {};
    eng::ScreenText* cifras[4] = {};
    for (int k = 0; k < 4; ++k) {
        const std::string n = nombres[k];
        // The vertical position is left at 0 for the whole row: the background is handed to the
        // layout, and the other pieces refer to the background through their placers.
        auto& fondo = gui::CrearTextura(s, "fondo_barra_" + n + "_coche", {d.x_barra, 0, d.ancho_barra, d.alto_barra, 3},
                                        e.texture(kImagenFondoBarra), &hud);
        // A dark strip behind the row keeps its figure readable over the 3D scene.
        auto& franja = gui::CrearTextura(s, "franja_" + n, {d.x_icono - 0.008f, 0, d.ancho_franja, d.alto_franja, 2},
                                         e.texture(kImagenFondoBarra), &hud);
        franja.color.a = 0.35f;
        franja.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(fondo);
        auto& barra = gui::CrearTextura(s, "barra_" + n + "_coche", {d.x_barra, 0, d.ancho_barra, d.alto_barra, 4},
                                        e.texture(kImagenBarra), &hud);
        barra.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(fondo);
        auto& icono = gui::CrearTextura(s, "icono_" + n, {d.x_icono, 0, d.lado_icono, d.lado_icono, 4},
                                        e.texture(iconos[k]), &hud);
        icono.object().addComponent<PosicionadorGUITextureRelativoFondo>().fondo_guitexture = H(fondo);
        // The text starts empty; its handle goes to the BarrasEstadoCoche component below.
        auto& cifra = gui::CrearTexto(s, "guitext_" + n, {d.x_cifra, 0, d.fuente_cifra, 5}, "",
                                      eng::TextAnchor::MiddleLeft, &hud);
        cifra.object().addComponent<PosicionadorGUITextRelativoFondo>().fondo_guitexture = H(fondo);
        fondos[k] = &fondo;
        barras[k] = &barra;
        cifras[k] = &cifra;
    }
    disposicion.fondo_general = H(general);
    disposicion.fondo_coche = H(coche);
    // Counts down to put braking first and top speed last, the bottom-first order the layout
    // expects.
    for (int k = 3; k >= 0; --k) disposicion.fondos_barras_prestaciones.push_back(H(*fondos[k]));

    auto& barras_estado = hud.addComponent<BarrasEstadoCoche>();
    // Unlike the layout's list, the figures keep the top-to-bottom order, so index 0 is top speed
    // and must match the bars assigned below.
    for (int k = 0; k < 4; ++k) barras_estado.array_guitex_hud_numerico_barras_estado[k] = H(*cifras[k]);
    barras_estado.fondo_barra_velocidad_maxima_coche = H(*fondos[0]);
    barras_estado.barra_velocidad_maxima_coche = H(*barras[0]);
    barras_estado.barra_aceleracion_coche = H(*barras[1]);
    barras_estado.barra_agarre_coche = H(*barras[2]);
    barras_estado.barra_frenada_coche = H(*barras[3]);
    b.barras = &barras_estado;
    return b;
}

}  // namespace content
