/*
 * Settles a finished championship race and shows the result. onCreate adds up the saved points and
 * decides the title; onStart then credits the prize, works out the points, wears the car and fills
 * the podium before AjustarGUI writes the stored results into the labels. The race's outcome
 * arrives through VariablesGlobales, and the season's points and state come from the saved store.
 * Places count from 0 throughout, and car 0 is the player.
 */
#include "frontend/EscenaResumenGP.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Store.h"
#include "frontend/Dinero.h"
#include "gui/FormatoDinero.h"
#include "gui/HUDDineroBarraSuperior.h"
#include "gui/Sonidos.h"
#include "race/GameLogic.h"
#include "state/ClavesGuardado.h"
#include "state/NombresPilotos.h"
#include "state/EtiquetaEscena.h"
#include "state/TextoJuego.h"
#include "state/VariablesGlobales.h"

namespace {

eng::Store& Guardado() { return eng::Engine::current().store(); }

// Only the value goes between the colour marks; the title and colon keep the label's own colour.
std::string Resaltado(const std::string& titulo, const std::string& valor) {
    return titulo + ": " + std::string(kMarcaColorAmarillo) + valor + std::string(kFinMarcaColor);
}

}  // namespace

// Retirement is tested first, so it pays 0 even from place 0. Place 1 pays 50000, and a place
// outside the podium table, such as 3, pays `kResto`.
int EscenaResumenGP::DineroPorPuesto(int puesto, bool abandono) {
    if (abandono) return 0;
    if (puesto >= 0 && puesto < static_cast<int>(PremiosGP::kPodio.size()))
        return PremiosGP::kPodio[static_cast<std::size_t>(puesto)];
    return PremiosGP::kResto;
}

int EscenaResumenGP::PuntosPorPuesto(int puesto) {
    if (puesto < 0 || puesto >= PuntuacionCarrera::kNumeroCoches) return 0;
    return PuntuacionCarrera::kPuntosPorPuesto[puesto];
}

// The title test compares the totals, so they must be summed first.
void EscenaResumenGP::onCreate() {
    CalcularPuntuacionTotal();
    ComprobarCampeonatoGanado();
}

// Clears the totals before adding, so a repeated call does not count points twice. A circuit with
// no saved points counts as 0.
void EscenaResumenGP::CalcularPuntuacionTotal() {
    array_puntuaciones_totales.fill(0);
    for (int d = 0; d < kCoches; ++d)
        for (int j = 0; j < kCircuitos; ++j) {
            const int puntos = Guardado().getInt(ClavesGuardado::PuntuacionPlayer(d, j), 0);
            matriz_puntuaciones[d][j] = puntos;
            array_puntuaciones_totales[d] += puntos;
        }
}

// After the season's last race the title goes to the player unless some
// opponent has strictly more points: a tie with the leader wins.
void EscenaResumenGP::ComprobarCampeonatoGanado() {
    if (Guardado().getInt(ClavesGuardado::estado_mundial, 0) != 2) return;
    // Sorts a copy, because the original must stay in car order for index 0 to remain the player.
    // If the player and the best opponent both have 120, the largest equals the player's total and
    // the title is won; an opponent on 121 ends the method here.
    array_puntos_totales.assign(array_puntuaciones_totales.begin(), array_puntuaciones_totales.end());
    std::sort(array_puntos_totales.begin(), array_puntos_totales.end());
    if (array_puntos_totales.back() != array_puntuaciones_totales[0]) return;
    VariablesGlobales::SetCampeonatosGanados(VariablesGlobales::GetCampeonatosGanados() + 1);
    VariablesGlobales::campeonato_ganado = true;
}

// The prize must be known before it is credited, and AjustarGUI comes last because it shows what
// the earlier steps stored. It also relies on the sequence having reached its wait, since
// `dinero_total` is set before it.
void EscenaResumenGP::onStart() {
    EstablecerDineroConseguido();
    startSequence(EstablecerDineroTotal());
    EstablecerPuntosConseguidos();
    EstablecemosDesagasteCoche();
    EstablecerPodio();
    AjustarGUI();
}

void EscenaResumenGP::EstablecerDineroConseguido() {
    dinero_conseguido =
        DineroPorPuesto(VariablesGlobales::posicion_player_ultima_carrera, VariablesGlobales::abandonar_carrera);
}

eng::Sequence EscenaResumenGP::EstablecerDineroTotal() {
    // Credited before the wait, so leaving the scene during the delay does not lose the prize. The
    // sum stops at the int limit: 2147483000 plus 100000 gives 2147483647.
    VariablesGlobales::SetDinero(frontend::SumarDinero(VariablesGlobales::GetDinero(), dinero_conseguido));
    dinero_total = VariablesGlobales::GetDinero();
    co_await eng::wait(PremiosGP::kRetrasoPopDinero);
    // The handle is looked up after the wait, when the display may no longer exist.
    if (auto* hud = script_hud_dinero.get()) hud->ActualizarHUDDinero(1);
}

void EscenaResumenGP::EstablecerPuntosConseguidos() {
    puntos_conseguidos = PuntosPorPuesto(VariablesGlobales::posicion_player_ultima_carrera);
}

void EscenaResumenGP::EstablecemosDesagasteCoche() {
    const int coche = VariablesGlobales::GetCocheSeleccionado();
    for (int i = 0; i < PremiosGP::kPartesMantenimiento; ++i) {
        const int estado = VariablesGlobales::GetEstadoMantenimiento(i, coche);
        // The limit is tested before the wear, not after: a part at 51 that loses 7 drops to 44
        // and then stays there, while one at 50 is left alone.
        if (estado <= PremiosGP::kMantenimientoProtegido) continue;
        VariablesGlobales::SetEstadoMantenimiento(
            i, estado - eng::Random::range(PremiosGP::kDesgasteMin, PremiosGP::kDesgasteMax), coche);
    }
}

void EscenaResumenGP::EstablecerPodio() {
    EstablecerPuestoPodio(0, guitexture_primero, guitext_primero);
    EstablecerPuestoPodio(1, guitexture_segundo, guitext_segundo);
    EstablecerPuestoPodio(2, guitexture_tercero, guitext_tercero);
}

// Saved data picks a portrait by index: one outside its table shows the first.
void EscenaResumenGP::EstablecerPuestoPodio(int puesto, const eng::Handle<eng::ScreenTexture>& icono,
                                            const eng::Handle<eng::ScreenText>& nombre) {
    // Index 0 is the player, and 1 up to `numero_pilotos_ia` are the opponents, whose portraits
    // start at element 0: opponent 3 uses element 2.
    const int k = VariablesGlobales::array_indice_pilotos_ganadores[static_cast<std::size_t>(puesto)];
    eng::TexturePtr retrato;
    std::string texto;
    if (k == 0) {
        int i = VariablesGlobales::GetIndiceIconoPlayer();
        if (i < 0 || i >= static_cast<int>(array_texturas_iconos_player.size())) i = 0;
        // With an empty list the index is still 0, so this check prevents a read past the end; the
        // portrait then stays null and the name is shown regardless.
        if (!array_texturas_iconos_player.empty()) retrato = array_texturas_iconos_player[static_cast<std::size_t>(i)];
        texto = NombresPilotos::LeerNombrePiloto(ClavesGuardado::nombre_piloto_vacio);
    } else if (k >= 1 && k <= VariablesGlobales::numero_pilotos_ia) {
        if (k - 1 < static_cast<int>(array_texturas_iconos_ia.size()))
            retrato = array_texturas_iconos_ia[static_cast<std::size_t>(k - 1)];
        texto = NombresPilotos::LeerNombrePilotoIA(k);
    } else {
        eng::log::warning("Podium place " + std::to_string(puesto) + " holds no car index (" + std::to_string(k) + ")");
    }
    // Written for an invalid index too, so the place shows no portrait and no name instead of what
    // the scene held before.
    if (auto* t = icono.get()) t->texture = retrato;
    if (auto* n = nombre.get()) n->text = texto;
}

void EscenaResumenGP::AjustarGUI() {
    const int puesto = VariablesGlobales::posicion_player_ultima_carrera;
    if (auto* t = guitext_dinero_conseguido.get())
        t->text = Resaltado(TextoJuego::dinero_ganado, gui::FormatearDinero(dinero_conseguido));
    if (auto* t = guitext_dinero_total.get())
        t->text = Resaltado(TextoJuego::dinero_total, gui::FormatearDinero(dinero_total));
    // Places count from 0, so the winner is shown as 1.
    if (auto* t = guitext_posicion.get()) t->text = Resaltado(TextoJuego::posicion, std::to_string(puesto + 1));
    if (auto* t = guitext_puntos.get())
        t->text = Resaltado(TextoJuego::puntos_conseguidos, std::to_string(puntos_conseguidos));
    // Places from 3 on, and negative ones, get the empty cup.
    if (auto* copa = guitexture_fondo_copa.get())
        copa->texture = puesto == 0 ? copa_oro : puesto == 1 ? copa_plata : puesto == 2 ? copa_bronce : copa_vacia;
}

// The only button: the summary of the season after its last race, else the
// way back to the main menu; the state is read when the button acts.
void EscenaResumenGP::AgregarBotones() {
    botones.Agregar(boton_menu_principal, &boton_menu_principal_pulsado, [this] {
        const bool fin_temporada = Guardado().getInt(ClavesGuardado::estado_mundial, 0) == 2;
        IrAEscena(fin_temporada ? "ESCENA_RESUMEN_CAMPEONATO" : "ESCENA_INTERMEDIA_INTERSTICIAL");
    });
}

void EscenaResumenGP::ActivarSonidoBoton() { gui::SonarUnaVez(sonido_boton); }
