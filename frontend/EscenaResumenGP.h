#pragma once
// The Grand Prix summary after every championship race: the prize money for
// the place (credited at once, shown with the money display's pop), the points
// and the place, the cup, the podium with names and portraits, and the wear of
// the selected car's maintenance parts. At creation it decides the title after
// the season's last race.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/core/Texture.h"
#include "engine/screen/ScreenElements.h"
#include "frontend/ControladorMenu.h"

class HUDDineroBarraSuperior;

// Prize money by final place (0 the winner); a retirement earns nothing.
struct PremiosGP {
    static constexpr std::array<int, 3> kPodio{100000, 50000, 25000};
    static constexpr int kResto = 10000;
    static constexpr int kMantenimientoProtegido = 50;          // a part at or below this keeps its condition
    static constexpr int kDesgasteMin = 5, kDesgasteMax = 8;   // 5 to 7 points a Grand Prix
    static constexpr int kPartesMantenimiento = 5;
    static constexpr float kRetrasoPopDinero = 0.3f;
};

class EscenaResumenGP : public frontend::ControladorMenu {
public:
    static constexpr const char* kEscena = "ESCENA_RESUMEN_GP";
    static constexpr int kCoches = 12, kCircuitos = 18;

    eng::Handle<eng::ScreenTexture> boton_menu_principal;
    eng::Handle<eng::ScreenText> guitext_dinero_conseguido, guitext_dinero_total, guitext_posicion, guitext_puntos;
    eng::Handle<HUDDineroBarraSuperior> script_hud_dinero;
    eng::Handle<eng::ScreenTexture> guitexture_fondo_copa;
    eng::TexturePtr copa_oro, copa_plata, copa_bronce, copa_vacia;
    eng::Handle<eng::ScreenTexture> guitexture_primero, guitexture_segundo, guitexture_tercero;
    eng::Handle<eng::ScreenText> guitext_primero, guitext_segundo, guitext_tercero;
    std::vector<eng::TexturePtr> array_texturas_iconos_player;  // by saved icon index
    std::vector<eng::TexturePtr> array_texturas_iconos_ia;      // element k-1 for opponent k
    bool boton_menu_principal_pulsado = false;
    int dinero_conseguido = 0;
    int dinero_total = 0;
    int puntos_conseguidos = 0;
    std::array<std::array<int, kCircuitos>, kCoches> matriz_puntuaciones{};
    std::array<int, kCoches> array_puntuaciones_totales{};
    std::vector<int> array_puntos_totales;

    void onCreate() override;  // the title test
    void onStart() override;   // the rewards, in order
    virtual void ActivarSonidoBoton();
    virtual void EstablecerDineroConseguido();
    virtual void EstablecerPuntosConseguidos();
    virtual void EstablecerPodio();
    virtual eng::Sequence EstablecerDineroTotal();
    virtual void AjustarGUI();
    virtual void CalcularPuntuacionTotal();
    virtual void EstablecemosDesagasteCoche();

    static int DineroPorPuesto(int puesto, bool abandono);
    static int PuntosPorPuesto(int puesto);

protected:
    void AgregarBotones() override;

private:
    void ComprobarCampeonatoGanado();
    void EstablecerPuestoPodio(int puesto, const eng::Handle<eng::ScreenTexture>& icono,
                               const eng::Handle<eng::ScreenText>& nombre);
};
