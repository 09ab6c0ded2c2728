#pragma once

// The game's threads the tool holds suspended, kept where another process
// (the launcher) can see them: should the tool end without resuming them,
// the launcher does. GameProcess fills it before each batch of suspensions
// and empties it as it resumes, in place: no call per tick.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "game/attach/game_process.h"
#include "platform/game_host.h"

namespace game {

struct FrozenThreadRecord {
    // A freeze lists the game's threads at most twice.
    static constexpr std::size_t kCapacity = 2 * kMaxGameThreads;

    std::uint32_t pid = 0;
    // Entries in use; each is one suspension of its thread (0: resumed already).
    std::uint32_t count = 0;
    std::array<std::uint32_t, kCapacity> tids{};
};
static_assert(std::is_trivially_copyable_v<FrozenThreadRecord> && std::is_standard_layout_v<FrozenThreadRecord>);

// The record laid over shared bytes (zeroed bytes are an empty record); null
// when they are too few.
FrozenThreadRecord* FrozenThreadRecordIn(std::span<std::byte> bytes);

// Resumes each entry's thread once and empties the record. The number of
// resumes that succeeded.
int ResumeRecordedThreads(FrozenThreadRecord& record, platform::GameHost& host);

}  // namespace game
