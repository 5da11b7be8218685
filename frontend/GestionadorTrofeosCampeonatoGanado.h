#pragma once
// The championship result's trophy: the trophy of the title just won, or the
// sad icon with the celebration hidden when the title was lost.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

class GestionadorTrofeosCampeonatoGanado : public eng::Component {
public:
    std::vector<eng::Handle<eng::Object>> array_trofeos;  // the trophy of the 1st, 2nd, ... title; inactive
    eng::Handle<eng::Object> particulas;                  // celebration, shown unless hidden here
    eng::Handle<eng::Object> iconoTriste;                 // inactive until shown here

    void onStart() override;
    // Index in the table of the trophy for title number `titulos`; the last
    // trophy stands for every title beyond the table, -1 when there is none.
    static int IndiceTrofeo(int titulos, int longitud_tabla);
};
