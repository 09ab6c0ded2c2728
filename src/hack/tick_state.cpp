#include "hack/tick_state.h"

#include <utility>

namespace hack {

void TickState::AfterTick(AfterTickJob job) {
    if (inProgress_) {
        waiting_.push_back(std::move(job));
    } else {
        job();
    }
}

TickScope::TickScope(TickState& state) : state_(state), entered_(!state.inProgress_) {
    if (entered_) state_.inProgress_ = true;
}

TickScope::~TickScope() { End(); }

std::vector<AfterTickJob> TickScope::End() {
    if (!entered_) return {};
    entered_ = false;
    state_.inProgress_ = false;
    return std::exchange(state_.waiting_, {});
}

}  // namespace hack
