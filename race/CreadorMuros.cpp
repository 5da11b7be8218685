/*
 * Turns the point list into scene objects once, at start: onStart walks the pairs and CrearTramo
 * places a piece for each, asking LetreroPara which board it gets. The midpoint, vector and object
 * fields describe just the latest piece, not the whole wall. onUpdate builds nothing and only asks
 * the points to draw their links.
 */
#include "race/CreadorMuros.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "race/ConexionPuntoMuro.h"

void CreadorMuros::onStart() {
    const int n = static_cast<int>(array_puntos.size());
    if (n < 2) return;
    // Pit-lane mode draws the open line p(0)..p(n-1); otherwise the closing
    // piece from the last point back to the first is added.
    const int tramos = es_muro_pitlane ? n - 1 : n;
    for (int i = 0; i < tramos; ++i) {
        const eng::Object* a = array_puntos[i];
        // The modulo serves the closing piece: with 4 points, i = 3 pairs point 3 with (3 + 1) % 4
        // = 0.
        const eng::Object* b = array_puntos[(i + 1) % n];
        if (!a || !b) continue;
        CrearTramo(a->transform().position(), b->transform().position());
    }
}

void CreadorMuros::onUpdate() {
    if (!ConexionPuntoMuro::mostrar_enlaces) return;
    for (const eng::Object* p : array_puntos)
        if (const auto* c = p ? p->getComponent<ConexionPuntoMuro>() : nullptr) c->DibujarEnlace();
}

const eng::PrefabBuilder* CreadorMuros::LetreroPara(float L) const {
    // The largest limit is tested first, so a length of 100 gets the 70 board and 25 gets none. An
    // empty template gives null, not a smaller board.
    const eng::PrefabBuilder* p = nullptr;
    if (L >= MedidasLetreros::kLetrero200)
        p = &prefab_letrero_200;
    else if (L >= MedidasLetreros::kLetrero70)
        p = &prefab_letrero_70;
    else if (L >= MedidasLetreros::kLetrero20)
        p = &prefab_letrero_20;
    return p && *p ? p : nullptr;
}

void CreadorMuros::CrearTramo(const eng::Vec3& desde, const eng::Vec3& hasta) {
    punto_medio = (desde + hasta) * 0.5f;
    // Swapping the ends turns the piece half round but leaves its length, and so its board, the
    // same.
    vector_distancia_puntos = muro_exterior ? desde - hasta : hasta - desde;
    const float L = glm::length(vector_distancia_puntos);
    if (!prefab_muro || L <= 0) return;

    muro = &scene().instantiate(prefab_muro);
    eng::Transform& t = muro->transform();
    t.setPosition(punto_medio);
    t.lookAt(punto_medio + vector_distancia_puntos, eng::Vec3(0, 1, 0));
    muro->setParent(&object());
    t.setLocalScale(eng::Vec3(t.localScale().x, 1, L));

    letrero = nullptr;
    if (const eng::PrefabBuilder* plantilla = LetreroPara(L)) {
        letrero = &scene().instantiate(*plantilla);
        letrero->transform().setPositionAndRotation(t.position(), t.rotation());
        letrero->setParent(muro);
        letrero->transform().setLocalPosition(letrero->transform().localPosition() +
                                              eng::Vec3(MedidasLetreros::kDetrasDelMuro, 0, 0));
    }
}
