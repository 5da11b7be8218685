/*
 * Keeps the clock state that Time uses while no engine is current.
 */
#include "engine/core/Time.h"

namespace eng::detail {

TimeState& idleTime() {
    static TimeState idle;
    return idle;
}

}  // namespace eng::detail
