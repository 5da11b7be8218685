#pragma once
// CPU particles drawn as camera-facing squares. New particles leave the
// object's position along its forward, spread within a cone, at `startSpeed`;
// they live `lifetime` seconds, fall with `gravity` and fade out. Positions
// are kept in world space, so a moving emitter leaves a trail.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Texture.h"

namespace eng {

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    Color color{1, 1, 1, 1};
};

class ParticleEmitter : public Component {
public:
    bool emit = true;            // emission on or off; live particles finish either way
    float startSpeed = 5.0f;     // world units per second
    float rate = 10.0f;          // particles per second
    float lifetime = 1.0f;       // seconds
    float startSize = 0.5f;      // world units
    float endSize = -1.0f;       // size at the end of life; negative keeps startSize
    Color startColor{1, 1, 1, 1};
    float spreadAngle = 15.0f;   // cone half angle, degrees
    Vec3 gravity{0, 0, 0};       // acceleration, world units per second squared
    int maxParticles = 500;
    TexturePtr texture;          // none: a soft round dot

    // Emits n particles now, whatever `emit` says.
    void emitNow(int n);
    void clear();
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the particles by dt seconds (the engine does it every frame with
    // the scaled frame time).
    void simulate(float dt);

    void onUpdate() override;
    void onDisable() override;

private:
    void spawn();
    std::vector<Particle> particles_;
    float pending_ = 0;          // fraction of a particle carried between frames
    std::uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace eng
