#include "content/circuits/BarrerasInvisibles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "content/circuits/ConstructorCircuito.h"
#include "content/circuits/Geometria.h"
#include "content/circuits/PlanoCircuito.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

namespace content::circuitos {
namespace {

using A = AjustesPlano;
using eng::Vec3;

// One barrier per wall piece, placed and turned as the wall builder places the
// piece (its local +x away from the track), so that it covers the wall's collider.
void Barreras(eng::Scene& s, const char* nombre, const Polilinea& linea, bool exterior, bool invertir) {
    std::vector<Vec2> puntos = linea.puntos;
    if (invertir) std::reverse(puntos.begin(), puntos.end());
    const int n = static_cast<int>(puntos.size());
    if (n < 2) return;
    eng::Object& raiz = s.createObject(nombre);
    const float detras = A::kMuroDetras / A::kGrosorMuro;
    const Vec3 tamano(1 + detras, AjustesBarreras::kAltura, 1);
    const Vec3 centro(detras * 0.5f, A::kAlturaMuro + AjustesBarreras::kAltura * 0.5f, 0);
    for (int i = 0; i < n; ++i) {
        const Vec3 desde = EnElSuelo(puntos[i], A::kAlturaCarretera);
        const Vec3 hasta = EnElSuelo(puntos[(i + 1) % n], A::kAlturaCarretera);
        const Vec3 medio = (desde + hasta) * 0.5f;
        const Vec3 tramo = exterior ? desde - hasta : hasta - desde;
        const float L = glm::length(tramo);
        if (L <= 0) continue;
        eng::Object& o = s.createObject("BarreraInvisible", &raiz);
        o.setTag(std::string(EscenaCircuito::kTagMuro));
        o.transform().setPosition(medio);
        o.transform().lookAt(medio + tramo, Vec3(0, 1, 0));
        o.transform().setLocalScale(Vec3(A::kGrosorMuro, 1, L));
        o.addComponent<eng::BoxCollider>(tamano, centro);
    }
}

}  // namespace

void BarrerasInvisibles(eng::Scene& s, const PlanoCircuito& p) {
    // As the walls: the right one runs along the driving direction on a
    // clockwise circuit, the left one against it.
    const bool horario = p.linea.Horaria();
    Barreras(s, "BarrerasDerechas", p.linea_muro_derecho, !horario, !horario);
    Barreras(s, "BarrerasIzquierdas", p.linea_muro_izquierdo, horario, !horario);
}

}  // namespace content::circuitos
