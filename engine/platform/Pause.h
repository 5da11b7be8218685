#pragma once
// The game's one pause. Any number of holders (components) may ask for it; the
// first request sets the time scale and the master volume to 0, and both go
// back to 1 only when the last holder lets go. So no panel can resume the game
// while another one still holds it. A holder that is destroyed (its scene ended)
// no longer holds the pause; the next scene sets time and sound as it needs.
#include <vector>

#include "engine/core/Handle.h"

namespace eng {

class Component;

class Pause {
public:
    // A second request by the same holder changes nothing.
    static void request(Component& holder);
    // Letting go of a pause one does not hold changes nothing.
    static void release(Component& holder);
    static bool paused();
    static bool heldBy(const Component& holder);

    // The holders behind the static calls, kept by the engine.
    struct State {
        std::vector<Handle<Component>> holders;
        void prune();
    };
};

}  // namespace eng
