#pragma once
// Grid-configuration screen: a centred panel with eleven rows (one per opponent)
// of eight colour swatches, each row level with the background of its name box.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/screen/ScreenElements.h"

class PosicionadorPanelConfiguracionParrilla : public eng::Component {
public:
    using Texturas = std::vector<eng::Handle<eng::ScreenTexture>>;
    static constexpr int kFilas = 11;    // one per opponent, row 0 on top
    static constexpr int kColumnas = 8;  // swatches placed per row

    eng::Handle<eng::ScreenTexture> fondo_panel;
    Texturas array_guitextures_colores_player_ia_0, array_guitextures_colores_player_ia_1,
        array_guitextures_colores_player_ia_2, array_guitextures_colores_player_ia_3,
        array_guitextures_colores_player_ia_4, array_guitextures_colores_player_ia_5,
        array_guitextures_colores_player_ia_6, array_guitextures_colores_player_ia_7,
        array_guitextures_colores_player_ia_8, array_guitextures_colores_player_ia_9,
        array_guitextures_colores_player_ia_10;
    Texturas array_fondos_cuadros_texto;  // the name boxes' backgrounds, one per row

    void onCreate() override;

private:
    std::array<const Texturas*, kFilas> Filas() const;
};
