#pragma once
// Wall builder: before the first frame it lays one wall piece between each two
// consecutive wall points (and from the last back to the first), stretched
// along its depth axis to the gap, with a board behind the longer pieces. In
// pit-lane mode the wall is an open line: a piece from each point to the
// next, none back to the first.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"

struct MedidasLetreros {
    static constexpr float kLetrero200 = 210.0f;  // pieces at least this long get the long board
    static constexpr float kLetrero70 = 80.0f;
    static constexpr float kLetrero20 = 30.0f;
    static constexpr float kDetrasDelMuro = 3.0f;  // boards stand this far along the piece's local x
};

class CreadorMuros : public eng::Component {
public:
    std::vector<eng::Object*> array_puntos;  // the wall points, in order
    // Templates; an empty board template means no board of that size.
    eng::PrefabBuilder prefab_muro;
    eng::PrefabBuilder prefab_letrero_20, prefab_letrero_70, prefab_letrero_200;
    bool es_muro_pitlane = false;
    bool muro_exterior = false;  // pieces face the other way

    // The segment and piece last worked on.
    eng::Vec3 vector_distancia_puntos{0, 0, 0};
    eng::Vec3 punto_medio{0, 0, 0};
    eng::Object* muro = nullptr;
    eng::Object* letrero = nullptr;

    void onStart() override;
    // In the development view, the links of its points.
    void onUpdate() override;

    // The board template for a piece of length L, or null for none.
    const eng::PrefabBuilder* LetreroPara(float L) const;

private:
    void CrearTramo(const eng::Vec3& desde, const eng::Vec3& hasta);
};
