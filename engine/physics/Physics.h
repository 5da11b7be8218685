#pragma once
// Scene-wide physics queries and settings, for the current scene's physics
// world (Engine::current().scene()). PhysicsWorld offers the same per scene.
//
// Layers: every object has a layer 0..31. A layer mask is an int with bit n for
// layer n, so -1 is every layer and -513 every layer but 9.
#include <optional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace eng {

class Collider;
class Object;
class RigidBody;

inline constexpr int kLayerCount = 32;
inline constexpr int kAllLayers = -1;
inline constexpr int kIgnoreRaycastLayer = 2;
// Every layer but the no-ray layer 2.
inline constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

struct RayHit {
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};  // facing the ray
    float distance = 0;    // from the origin, metres
    Handle<Collider> collider;
    Handle<RigidBody> body;  // the rigid body the collider belongs to, if any

    // The rigid body's object (so a car's child colliders report the car), or
    // for a static collider its own object.
    Object* object() const;
};

class Physics {
public:
    static Vec3 gravity();  // (0, -9.81, 0)

    // The nearest hit of a ray from `origin` along `direction` (normalised here)
    // within `maxDistance`, against colliders on the layers of `layerMask`.
    // Triggers are never hit; `ignoreBody`'s colliders are skipped.
    static std::optional<RayHit> raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                         int layerMask = kDefaultRaycastLayers,
                                         const RigidBody* ignoreBody = nullptr);
    // The nearest hit on each body and each static collider along that ray,
    // nearest first.
    static std::vector<RayHit> raycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                          int layerMask = kDefaultRaycastLayers,
                                          const RigidBody* ignoreBody = nullptr);

    // False when that ray surely misses `body`'s colliders (it passes clear of
    // their bounds): a caller that only cares whether the nearest hit is that
    // body can spare the cast.
    static bool rayMayHit(const Vec3& origin, const Vec3& direction, float maxDistance, const RigidBody& body);

    // The layer collision matrix: every pair collides until told otherwise. A
    // change takes effect at once: contacts between the two layers end and
    // overlapping pairs are tested again. Ray casts with a mask ignore the matrix.
    static void ignoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool getIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace eng
