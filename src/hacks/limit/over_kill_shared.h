#pragma once

// What OverKill and OverKillHard both use: game data bytes both write (each
// hook in its own form) and dungeon type sets.

#include <array>
#include <cstdint>

#include "game/data/dungeon_types.h"

namespace hacks::over_kill_shared {

// OverKillHard's dungeon group A.
inline constexpr game::DungeonSet kGroupA{16, 20, 30, 33};
// Types in which bracelets' durability is kept up.
inline constexpr game::DungeonSet kRingUpkeepTypes{19, 31};
// The bit of the character flag byte +102 that both hacks' rules set.
inline constexpr std::uint8_t kHeroByte102Bit = 0x20;

// The swing routine's call, then its value byte.
inline constexpr std::uint32_t kSwingOffset = 0x6306;
inline constexpr std::uint8_t kSwingCall[] = {0x22, 0xB0, 0x1D, 0x00};
constexpr std::array<std::uint8_t, 5> SwingBytes(std::uint8_t value) {
    return {kSwingCall[0], kSwingCall[1], kSwingCall[2], kSwingCall[3], value};
}

// The monster attack byte and run.
inline constexpr std::uint32_t kAttackByteOffset = 0x1C990;
inline constexpr std::uint8_t kAttackByte[] = {2};
inline constexpr std::uint32_t kAttackRunOffset = 0x2E206;
inline constexpr std::uint8_t kAttackRun[] = {0x70, 0x02, 0x00, 0x69};

}  // namespace hacks::over_kill_shared
