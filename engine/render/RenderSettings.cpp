/*
 * Computes how much fog covers a point at a given distance, and finds the current scene's
 * settings.
 */
#include "engine/render/RenderSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace eng {

float RenderSettings::fogFactor(float d) const {
    if (!fog) return 0;
    d = std::max(d, 0.0f);
    switch (fogMode) {
        case FogMode::Linear: {
            const float span = fogEndDistance - fogStartDistance;
            // An empty or reversed range becomes a hard edge at the end distance and avoids
            // dividing by zero. With start 0 and end 300, a distance of 75 gives 0.25.
            if (span <= 0) return d >= fogEndDistance ? 1.0f : 0.0f;
            return std::clamp((d - fogStartDistance) / span, 0.0f, 1.0f);
        }
        case FogMode::Exponential: return std::clamp(1.0f - std::exp(-fogDensity * d), 0.0f, 1.0f);
        case FogMode::ExponentialSquared: {
            const float k = fogDensity * d;
            return std::clamp(1.0f - std::exp(-k * k), 0.0f, 1.0f);
        }
    }
    return 0;
}

RenderSettings& RenderSettings::current() { return Engine::current().scene().service<RenderSettings>(); }

}  // namespace eng
