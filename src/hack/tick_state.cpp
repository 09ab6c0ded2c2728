#include "hack/tick_state.h"

#include "game/attach/after_release.h"

namespace hack {

void TickState::AfterTick(AfterTickJob job) {
    if (inProgress_) {
        game::TheAfterRelease().Add(std::move(job));
    } else {
        job();
    }
}

TickScope::TickScope(TickState& state) : state_(state), entered_(!state.inProgress_) {
    if (entered_) state_.inProgress_ = true;
}

TickScope::~TickScope() { End(); }

void TickScope::End() {
    if (!entered_) return;
    entered_ = false;
    state_.inProgress_ = false;
}

}  // namespace hack
