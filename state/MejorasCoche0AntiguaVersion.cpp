/*
 * Copies old purchase flags into car 0's upgrades, going through five upgrades in each of five
 * trees, 25 key reads in all.
 */
#include "state/MejorasCoche0AntiguaVersion.h"

#include "engine/core/Engine.h"
#include "engine/store/Store.h"
#include "state/ClavesGuardado.h"
#include "state/VariablesGlobales.h"

void MejorasCoche0AntiguaVersion::MigrarMejoras() {
    constexpr TipoMejoraCoche kArboles[] = {TipoMejoraCoche::motor, TipoMejoraCoche::transmision,
                                            TipoMejoraCoche::neumaticos, TipoMejoraCoche::suspension,
                                            TipoMejoraCoche::aerodinamica};
    eng::Store& store = eng::Engine::current().store();
    for (int i = 0; i < 5; ++i) {
        for (TipoMejoraCoche arbol : kArboles) {
            // The key is the tree's literal followed directly by i, with no car part.
            const auto clave_antigua = ClavesGuardado::Clave(VariablesGlobales::LiteralMejoras(arbol), i);
            // A missing key reads as 0 and so counts as not bought.
            if (store.getInt(clave_antigua, 0) == 1) VariablesGlobales::SetMejoraDesbloqueada(arbol, i, 0);
        }
    }
}
