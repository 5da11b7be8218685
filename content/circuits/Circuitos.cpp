/*
 * Walks the circuit table once and registers a scene builder and two map pictures per row, all
 * keyed by that row's scene name, so a scene and its pictures can be found from the same string.
 */
#include "content/circuits/Circuitos.h"

#include <string>

#include "content/circuits/ImagenCircuito.h"
#include "content/circuits/PlanoCircuito.h"
#include "engine/core/Engine.h"
#include "state/VariablesGlobales.h"

namespace content {

void registrarCircuitos(eng::Engine& engine, circuitos::InterfazCircuito interfaz) {
    for (int i = 0; i < VariablesGlobales::numero_circuitos; ++i) {
        const std::string escena(VariablesGlobales::tabla_circuitos[i].escena);
        // The index and `interfaz` are captured by value because the engine keeps these functions
        // after the loop has ended; a reference to `i` would dangle.
        engine.registerScene(escena, [i, interfaz](eng::Scene& s) {
            circuitos::ConstruirCircuito(s, circuitos::Plano(i), interfaz);
        });
        engine.registerTexture(kPrefijoMapaCircuito + escena, [i] {
            return circuitos::DibujarImagenCircuito(circuitos::Plano(i), kAnchoMapaCircuito, kAltoMapaCircuito);
        });
        engine.registerTexture(kPrefijoMapaCircuito + escena + kSufijoMapaCompletado, [i] {
            circuitos::EstiloImagen e;
            e.pista = {0.55f, 0.58f, 0.55f, 1};
            e.pitlane = {0.45f, 0.46f, 0.45f, 1};
            e.salida = {0.35f, 0.60f, 0.30f, 1};
            return circuitos::DibujarImagenCircuito(circuitos::Plano(i), kAnchoMapaCircuito, kAltoMapaCircuito, e);
        });
    }
}

}  // namespace content
