/*
 * Builds the standings once at creation and afterwards only draws them. Points are read from the
 * store into one row per car, the sizes are derived from the screen width, and the rows are sorted
 * last, when all totals are known. Every GUI pass then reads the sorted rows without touching the
 * store.
 */
#include "frontend/LogicaListadoClasificacion.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/screen/ScreenElements.h"
#include "engine/store/Store.h"
#include "state/NombresPilotos.h"

namespace {
// Car 3 at circuit 7 gives "PUNTUACION_PLAYER_3_CIRCUITO_7". Both numbers count from 0, and car 0
// is the player. Changing this text would cut the table off from points already saved.
std::string ClavePuntos(int coche, int circuito) {
    return "PUNTUACION_PLAYER_" + std::to_string(coche) + "_CIRCUITO_" + std::to_string(circuito);
}
}  // namespace

void LogicaListadoClasificacion::onCreate() {
    eng::Store& store = eng::Engine::current().store();
    nombre_player = NombresPilotos::LeerNombrePiloto("---");
    for (int d = 0; d < kCoches; ++d) {
        array_puntuaciones_totales[d] = 0;
        for (int j = 0; j < kCircuitos; ++j) {
            // A race with no saved result counts as 0 points.
            const int p = store.getInt(ClavePuntos(d, j), 0);
            matriz_puntuaciones[d][j] = p;
            // This row is a scratch buffer overwritten for each car. Every column is written
            // before the row is handed to ElementoListado, so nothing of the previous car remains.
            array_puntuaciones_fila[j] = p;
            array_puntuaciones_totales[d] += p;
        }
        std::string nombre = d == 0 ? nombre_player : NombresPilotos::LeerNombrePilotoIA(d);
        array_elementos_listado[d] = ElementoListado(std::move(nombre), array_puntuaciones_fila,
                                                     array_puntuaciones_totales[d], d);
    }
    AjustarParametrosGUI();
    OrdenarElementosListadoPorPuntuacionesTotales();
}

void LogicaListadoClasificacion::AjustarParametrosGUI() {
    const int W = eng::Screen::width();
    // The divisions are whole-number ones: a width of 1920 gives a column of 73, a margin of 3 and
    // a font size of 24. The name takes 3 columns, each circuit 1 and the total 1.2, so with
    // eighteen circuits a row needs 22.2 columns, about 1621 pixels before margins, within the
    // area's 1766.
    ancho_fila = static_cast<float>(W / 26);
    const float margen = static_cast<float>(W / 600);
    mi_skin_tabla.label.fontSize = W / 80;
    mi_skin_tabla.label.margin.top = margen;
    mi_skin_tabla.label.margin.right = margen;
    mi_skin_tabla_cabecera.label.fontSize = W / 80;
    mi_skin_tabla_cabecera.label.margin.right = margen;
}

// Each pass brings the highest remaining total to position i. The >= also swaps equal totals,
// which decides ties: cars 0, 1, 2 on the same total become 1, 0, 2, then 2, 0, 1, then 2, 1, 0.
// With > they would stay 0, 1, 2 and the player would lead the tie.
void LogicaListadoClasificacion::OrdenarElementosListadoPorPuntuacionesTotales() {
    for (int i = 0; i < kCoches - 1; ++i)
        for (int j = i + 1; j < kCoches; ++j)
            if (array_elementos_listado[j].puntuacion_total >= array_elementos_listado[i].puntuacion_total)
                std::swap(array_elementos_listado[i], array_elementos_listado[j]);
}

// The row r is a position in the sorted table and must be from 0 to kCoches - 1, as it is not
// checked. Parity also goes by position, so the stripes alternate whatever the cars' numbers are.
const eng::TexturePtr& LogicaListadoClasificacion::FondoFila(int r) const {
    if (array_elementos_listado[static_cast<std::size_t>(r)].indice_coche == 0) return casilla_player;
    return r % 2 == 0 ? casilla_ia_0 : casilla_ia_1;
}

void LogicaListadoClasificacion::onGUI() {
    const float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
    using eng::GuiLayout;
    GuiLayout::beginArea({0.04f * W, 0.15f * H, 0.92f * W, 0.8f * H});
    const eng::GuiStyle& cabecera = mi_skin_tabla_cabecera.label;
    GuiLayout::beginHorizontal();
    GuiLayout::label("PILOT", cabecera, {3 * ancho_fila, -1});
    for (const auto& c : VariablesGlobales::tabla_circuitos)
        GuiLayout::label(std::string(c.etiqueta_clasificacion), cabecera, {ancho_fila, -1});
    GuiLayout::label("Total", cabecera, {1.2f * ancho_fila, -1});
    GuiLayout::endHorizontal();
    // A copy of the style, because each row sets its own background and the skin should keep the
    // one it was given.
    eng::GuiStyle fila = mi_skin_tabla.label;
    for (int r = 0; r < kCoches; ++r) {
        const ElementoListado& e = array_elementos_listado[static_cast<std::size_t>(r)];
        fila.background = FondoFila(r);
        GuiLayout::beginHorizontal();
        GuiLayout::label(e.nombre, fila, {3 * ancho_fila, -1});
        for (const std::string& p : e.array_puntuaciones_texto) GuiLayout::label(p, fila, {ancho_fila, -1});
        GuiLayout::label(e.puntuacion_total_texto, fila, {1.2f * ancho_fila, -1});
        GuiLayout::endHorizontal();
    }
    GuiLayout::endArea();
}
