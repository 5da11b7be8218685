#pragma once
// The race scene's sound objects: the in-race music, the start sound, the
// crowd, and the switchboard that the pause menu works on "GameLogic".
namespace eng {
class Object;
class Scene;
}  // namespace eng

namespace content::circuitos {

// Values of the race's sounds, ours to tune.
struct AjustesAudioCarrera {
    static constexpr float kVolumenMusica = 0.55f;
    static constexpr float kVolumenSalida = 0.8f;
    static constexpr float kVolumenGente = 0.35f;
    static constexpr float kRetardoGente = 1.5f;  // s after the scene opens
};

void ConstruirAudioCarrera(eng::Scene& scene, eng::Object& game_logic);

}  // namespace content::circuitos
