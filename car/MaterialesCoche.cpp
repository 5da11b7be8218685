/*
 * Loads the texture named by each car's saved livery number and sets it as the main texture of
 * that car's body material. A car without a material is passed over.
 */
#include "car/MaterialesCoche.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "state/VariablesGlobales.h"

std::string MaterialesCoche::RutaLibrea(int coche, int indice) {
    return "TexturasPlayerCoche_" + std::to_string(coche) + "/Textura_" + std::to_string(indice);
}

void MaterialesCoche::EstablecerMateriales() {
    // The position in this array is the car number, which also indexes kNumero and the saved
    // selection.
    const std::array<eng::MaterialPtr, LibreasCoches::kCoches> materiales{
        material_carroceria_coche_0, material_carroceria_coche_1, material_carroceria_coche_2};
    for (int c = 0; c < LibreasCoches::kCoches; ++c) {
        const int n = VariablesGlobales::GetTexturaCarroceriaSeleccionado(c);
        eng::TexturePtr textura;
        // Liveries count from 0: car 0 has 8, so 7 is its last and 8 is refused.
        if (n >= 0 && n < LibreasCoches::kNumero[c]) {
            textura = eng::Engine::current().texture(RutaLibrea(c, n));
        } else {
            // A livery the car does not have shows no livery at all.
            eng::log::warning("MaterialesCoche: saved livery " + std::to_string(n) + " of car " + std::to_string(c) +
                                  " is not one of its " + std::to_string(LibreasCoches::kNumero[c]) +
                                  "; the body stays untextured",
                              &object());
        }
        if (materiales[c]) materiales[c]->setMainTexture(textura);
    }
}
