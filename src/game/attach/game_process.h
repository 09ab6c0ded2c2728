#pragma once

// Reaching the game once per tick: finding its process and window, opening
// it, finding its object table, and freezing its threads for the tick.
// The outcome is kept in TheGameProcessState(). What was found is checked
// cheaply at each tick and looked for again only when a check fails: the
// window by its handle (still there, the game's, with the title), the
// process by its handle (not ended, still the game), the threads by their
// number at each process scan and by their opens.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/game_host.h"

namespace game {

struct FrozenThreadRecord;

// A known game is looked up again in the process list every this many ticks.
inline constexpr std::int32_t kProcessRescanInterval = 20;
// At most this many of the game's threads are frozen.
inline constexpr std::size_t kMaxGameThreads = 15;

class GameProcess {
public:
    explicit GameProcess(platform::GameHost& host);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    // First step of a tick; does nothing unless the state is 0. Ends in state
    // 1 (no game), 2 (open failed), 3 (no object table; handle closed again)
    // or 5 (attached; GameTickGuard::Freeze takes the snapshot). An exception
    // closes the handle and leaves state 0.
    void Attach();
    // Record 0 of the object table is the hero.
    bool IsHeroPresent();
    // Suspends the game's threads (at most the first 15) once each, all in
    // one batch; a thread that cannot be opened is skipped. True when every
    // opened thread stopped; when one could not be stopped, the others are
    // resumed and the answer is false: the game is not frozen.
    bool SuspendThreads();
    // Resumes the threads this object suspended until each runs.
    void ResumeThreads();
    // From now on every thread is entered in `record` before it is suspended
    // and taken out as it is resumed; null: no record.
    void KeepFrozenThreadsIn(FrozenThreadRecord* record) { record_ = record; }
    // Resumes what is frozen, closes the handle, state 0.
    void Detach();
    // Fills TheGameSnapshot(); always 0.
    int ReadSnapshot();

private:
    void AttachSteps();
    void RescanProcesses();
    void FindGameWindow();
    void RefreshThreadList();
    enum class FreezeOutcome { kAllStopped, kSomeNotOpened, kOneNotStopped };
    // Suspends the listed threads not frozen yet, in one batch.
    FreezeOutcome FreezeListedThreads();
    bool IsFrozen(std::uint32_t tid) const;
    // The record holds the frozen threads, then `next`.
    void RecordFrozenThreads(std::span<platform::ThreadHandle* const> next = {});

    platform::GameHost& host_;
    // Cached threads of the game; 0 = empty slot.
    std::array<std::uint32_t, kMaxGameThreads> threadIds_{};
    // The process the cached ids belong to; 0 = none.
    std::uint32_t listProcessId_ = 0;
    // Set by a process rescan that counts other threads than the last listing.
    bool threadListStale_ = false;
    // Threads of the last listing, also those beyond the first 15.
    std::uint32_t listedThreadCount_ = 0;
    // Threads suspended in this tick, kept open until they are resumed.
    std::vector<std::unique_ptr<platform::ThreadHandle>> frozen_;
    // The game process the attach record's addresses belong to; 0 = none.
    std::uint32_t recordPid_ = 0;
    FrozenThreadRecord* record_ = nullptr;
};

// Clears the attach record (state, process id, handle, table addresses) and
// the snapshot's per-game parts (dungeon sections, previous counters, random
// number, item template). The turns on this floor (0xFFFF) and the killed
// count (0) are reset with their previous values, so that the next snapshot's
// previous values are the reset ones. The rescan counter,
// the game window and the root word stay. The hack context always exists, so
// there is nothing to unlink there: the hack window keeps using
// TheHackContext().
void ResetGameProcessState();

}  // namespace game
