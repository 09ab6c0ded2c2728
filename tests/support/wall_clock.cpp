/*
 * Reads a monotonic clock as fractional seconds; only differences between readings mean anything.
 */
#include "support/wall_clock.h"

#include <chrono>

namespace sim {

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace sim
