#pragma once
// The championship standings: the player and the eleven opponents, their
// points at each of the eighteen circuits and their season total, sorted by
// total, drawn by the immediate-mode GUI in a layout that scales with the
// screen width. Read once, when the scene is created.
//
// Among equal totals the higher car number comes first (the player last). The
// player's row is the one of car 0, whatever names the opponents were given.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Texture.h"
#include "engine/gui/Gui.h"
#include "frontend/ElementoListado.h"
#include "state/VariablesGlobales.h"

class LogicaListadoClasificacion : public eng::Component {
public:
    static constexpr int kCoches = VariablesGlobales::numero_coches_carrera;
    static constexpr int kCircuitos = VariablesGlobales::numero_circuitos;

    eng::GuiSkin mi_skin_tabla, mi_skin_tabla_cabecera;  // set in the scene; sizes set here
    eng::TexturePtr casilla_ia_0, casilla_ia_1, casilla_player;
    float ancho_fila = 0;
    std::array<std::array<int, kCircuitos>, kCoches> matriz_puntuaciones{};
    std::array<int, kCircuitos> array_puntuaciones_fila{};
    std::array<int, kCoches> array_puntuaciones_totales{};
    std::array<ElementoListado, kCoches> array_elementos_listado;
    std::string nombre_player;

    void onCreate() override;
    void onGUI() override;

    void OrdenarElementosListadoPorPuntuacionesTotales();
    // Column width and the skins' font sizes and margins from the screen width.
    void AjustarParametrosGUI();
    // The row background: the player's, else even and odd.
    const eng::TexturePtr& FondoFila(int r) const;
};
