#pragma once

// Whether the selected hack applies to the snapshot's dungeon type, in the
// two senses the program uses.

#include <cstdint>

namespace hack {

// The dungeon type in which the driver runs every hack, whatever the hack's
// CanPlayDungeon answers.
inline constexpr std::uint8_t kEveryHackDungeonType = 1;

// The driver's test: a hack is selected and runs here, in the dungeon type
// of every hack or in one its CanPlayDungeon accepts.
bool HackRunsInDungeon();
// A hack is selected and its CanPlayDungeon accepts the dungeon type; the
// dungeon type of every hack counts only when it says so. The item names,
// the seal threshold, the history, the windows and co-op test this.
bool HackAcceptsDungeon();

}  // namespace hack
