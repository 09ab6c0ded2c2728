#pragma once

// Work a tick leaves for after the game's threads are resumed: file writes
// and other slow I/O whose content the frozen tick has taken already. The
// tick loop runs it once the tick's hold on the game has ended, so nothing
// slow lengthens a freeze.
//
//   in the tick:         game::TheAfterRelease().Add([bytes = TakeBytes()] { Write(bytes); });
//   after the release:   game::TheAfterRelease().Run(report);

#include <deque>
#include <functional>
#include <string>

namespace game {

class AfterRelease {
public:
    void Add(std::function<void()> work);
    // Runs the queued work in the order added, work added meanwhile too, and
    // empties the queue. A piece that throws is told to `report` (its text) and the rest still runs.
    void Run(const std::function<void(const std::string&)>& report);
    bool Empty() const { return queue_.empty(); }

private:
    std::deque<std::function<void()>> queue_;
};

// The program's queue (GUI thread only).
AfterRelease& TheAfterRelease();

}  // namespace game
