/*
 * Defers work that must not run inside a tick, using one shared flag. The outermost TickScope sets
 * and clears it; a nested scope keeps entered_ false, so its End leaves the outer tick running.
 */
#include "hack/tick_state.h"

#include <algorithm>
#include <utility>

#include "game/attach/after_release.h"

namespace hack {

void TickState::AfterTick(AfterTickJob job) {
    if (inProgress_) {
        game::TheAfterRelease().Add(std::move(job));
    } else {
        job();
    }
}

void TickState::HoldFrozenFor(std::uint32_t ms) { frozenHoldMs_ = std::max(frozenHoldMs_, ms); }

std::uint32_t TickState::TakeFrozenHold() { return std::exchange(frozenHoldMs_, 0); }

TickScope::TickScope(TickState& state) : state_(state), entered_(!state.inProgress_) {
    if (entered_) state_.inProgress_ = true;
}

TickScope::~TickScope() { End(); }

void TickScope::End() {
    if (!entered_) return;
    // Makes a second End, such as the destructor's, do nothing.
    entered_ = false;
    state_.inProgress_ = false;
}

}  // namespace hack
