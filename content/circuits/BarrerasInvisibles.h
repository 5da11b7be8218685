#pragma once
// Physics-only barriers over the two closed walls of a circuit scene.
namespace eng {
class Scene;
}

namespace content::circuitos {

struct PlanoCircuito;

struct AjustesBarreras {
    static constexpr float kAltura = 8.0f;  // m of barrier above the top of the wall
};

// Over each piece of the two closed walls, a collider as thick as the wall's
// own (the wall and the room behind it) and kAltura tall, with no picture: a
// car thrown up at a wall meets it and drops back on the track side, however
// low the wall looks. Tagged as a wall, so a hit on it is a wall impact.
void BarrerasInvisibles(eng::Scene& s, const PlanoCircuito& p);

}  // namespace content::circuitos
