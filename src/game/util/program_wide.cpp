/*
 * Keeps a mutex-guarded list of reset functions and runs them in the order they were registered.
 */
#include "game/util/program_wide.h"

#include <mutex>
#include <vector>

namespace game {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<void (*)()> resets;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

void RegisterProgramWideReset(void (*reset)()) {
    Registry& registry = TheRegistry();
    std::lock_guard lock(registry.mutex);
    registry.resets.push_back(reset);
}

void ResetProgramWideState() {
    Registry& registry = TheRegistry();
    std::vector<void (*)()> resets;
    {
        // Copied so the resets run unlocked: one that first creates another program-wide object
        // registers it, which needs this mutex.
        std::lock_guard lock(registry.mutex);
        resets = registry.resets;
    }
    for (auto* reset : resets) reset();
}

}  // namespace game
