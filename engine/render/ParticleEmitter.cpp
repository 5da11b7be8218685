/*
 * Simulates particles on the CPU: each update ages and moves the live ones, removes the expired,
 * then spawns as many as the rate has earned. Disabling the component clears them all.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace eng {
namespace {
float next01(std::uint32_t& s) {  // xorshift32
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // The top 24 bits divided by 2^24 fit a float exactly, so the result stays below 1. The state
    // must never be zero, as xorshift would then stay at zero.
    return static_cast<float>(s >> 8) / 16777216.0f;
}
}  // namespace

void ParticleEmitter::spawn() {
    if (static_cast<int>(particles_.size()) >= std::max(0, maxParticles)) return;
    const Transform& t = transform();
    // A direction inside the cone around the forward axis.
    const float spread = std::clamp(spreadAngle, 0.0f, 180.0f) * kDeg2Rad;
    const float cosMax = std::cos(spread);
    // Drawing z evenly between cosMax and 1 spreads directions evenly over the cone's cap; an even
    // angle would crowd the axis. A 60 degree spread gives z from 0.5 to 1.
    const float z = 1.0f - next01(rng_) * (1.0f - cosMax);
    const float phi = next01(rng_) * 6.2831853f;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const Vec3 local(r * std::cos(phi), r * std::sin(phi), z);
    Particle p;
    p.position = t.position();
    p.velocity = t.rotation() * local * startSpeed;
    // The floor keeps the division by lifetime in simulate() valid.
    p.lifetime = std::max(lifetime, 1e-3f);
    p.size = startSize;
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleEmitter::emitNow(int n) {
    for (int i = 0; i < n; ++i) spawn();
}

void ParticleEmitter::clear() {
    particles_.clear();
    pending_ = 0;
}

void ParticleEmitter::simulate(float dt) {
    if (!(dt > 0)) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        const float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        p.size = endSize >= 0 ? startSize + (endSize - startSize) * k : startSize;
        p.color.a = startColor.a * (1.0f - k);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (emit && rate > 0) {
        // At rate 10 and steps of 0.016 s each step adds 0.16; the seventh reaches 1.12, spawns
        // one and carries 0.12. Particles refused at maxParticles are not carried over.
        pending_ += rate * dt;
        const int n = static_cast<int>(pending_);
        pending_ -= static_cast<float>(n);
        emitNow(n);
    }
}

void ParticleEmitter::onUpdate() { simulate(Time::deltaTime()); }

void ParticleEmitter::onDisable() { clear(); }

}  // namespace eng
