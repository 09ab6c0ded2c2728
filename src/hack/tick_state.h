#pragma once

// Whether the GUI thread is inside a tick. A message box shown inside the
// tick runs a nested message loop; what that loop dispatches must not change
// the current hack, so such work waits in the after-release queue
// (game/attach/after_release.h) until the tick has ended. GUI thread only.
//
//   tick loop:  hack::TickScope scope(context.tick); ...tick...; scope.End(); game::TheAfterRelease().Run(report);
//   handler:    context.tick.AfterTick([this] { ...select a hack... });

#include <cstdint>
#include <functional>

namespace hack {

using AfterTickJob = std::function<void()>;

class TickState {
public:
    bool InProgress() const { return inProgress_; }
    // Runs the job at once outside a tick; inside one, queues it for after
    // the tick's release.
    void AfterTick(AfterTickJob job);
    // Asks the tick loop to keep the game frozen for `ms` after the window
    // pass, handling window messages meanwhile; the longest ask holds.
    void HoldFrozenFor(std::uint32_t ms);
    // The hold asked for since the last call; none afterwards.
    std::uint32_t TakeFrozenHold();
    std::uint32_t FrozenHoldMs() const { return frozenHoldMs_; }

private:
    friend class TickScope;
    bool inProgress_ = false;
    std::uint32_t frozenHoldMs_ = 0;
};

// One tick for its life. A scope opened while a tick is in progress is not
// Entered and changes nothing: a tick never starts inside another.
class TickScope {
public:
    explicit TickScope(TickState& state);
    ~TickScope();
    TickScope(const TickScope&) = delete;
    TickScope& operator=(const TickScope&) = delete;

    bool Entered() const { return entered_; }
    // Ends the tick; what waited for it is in the after-release queue.
    void End();

private:
    TickState& state_;
    bool entered_;
};

}  // namespace hack
