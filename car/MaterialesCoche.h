#pragma once
// Applies the saved livery of each of the three player cars to that car's body
// material when its object is created.
#include <array>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

struct LibreasCoches {
    static constexpr int kCoches = 3;
    static constexpr int kNumero[kCoches] = {8, 10, 9};  // liveries of cars 0, 1, 2
};

class MaterialesCoche : public eng::Component {
public:
    eng::MaterialPtr material_carroceria_coche_0;
    eng::MaterialPtr material_carroceria_coche_1;
    eng::MaterialPtr material_carroceria_coche_2;

    void EstablecerMateriales();
    // "TexturasPlayerCoche_" + coche + "/Textura_" + indice.
    static std::string RutaLibrea(int coche, int indice);

    void onCreate() override { EstablecerMateriales(); }
};
