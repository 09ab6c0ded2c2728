#pragma once

// Where the hero is, as the hacks ask it: this tick's snapshot against the
// values the hack driver recorded at its last tick (the context's, which
// these queries never write). Floors and turns compare as unsigned 16-bit
// values; range tests include both ends.

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_types.h"
#include "game/records/record_field.h"

namespace hack {

// Dungeon types that the hacks test together.
enum class DungeonTypeGroup : std::uint8_t {
    kType12_22_33,
    kType16,
    kType15_16,
    kType27_28,
    kGroupA,  // 15, 16, 23, 27, 28, 29
    kGroupB,  // group A and 18, 30, 31, 33
    kGroupC,  // 15-33 without 21, 24, 25, 26, 32
    kGroupD,  // 2-34 without 6 and 11
    kType21,
};

// By DungeonTypeGroup.
inline constexpr std::array<game::DungeonSet, 9> kDungeonTypeGroups = {{
    {12, 22, 33},
    {game::kDungeonUraHakuja},
    game::kHakujaAndUraHakuja,
    {game::kDungeonGachinkoManpokei, game::kDungeonManpoNoKeiken},
    game::kDungeonGroupA,
    game::kDungeonGroupB,
    game::kDungeonGroupC,
    game::DungeonSet::Range(2, 34, {6, 11}),
    {game::kDungeonFei},
}};

constexpr bool IsDungeonTypeIn(DungeonTypeGroup group, std::uint8_t type) {
    return kDungeonTypeGroups[static_cast<std::size_t>(group)].Has(type);
}
// The groups by the names the hacks use.
constexpr bool IsDungeonType12_22_33(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kType12_22_33, type); }
constexpr bool IsDungeonType16(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kType16, type); }
constexpr bool IsDungeonType15_16(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kType15_16, type); }
constexpr bool IsDungeonType27_28(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kType27_28, type); }
constexpr bool IsDungeonTypeGroupA(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kGroupA, type); }
constexpr bool IsDungeonTypeGroupB(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kGroupB, type); }
constexpr bool IsDungeonTypeGroupC(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kGroupC, type); }
constexpr bool IsDungeonTypeGroupD(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kGroupD, type); }
constexpr bool IsDungeonType21(std::uint8_t type) { return IsDungeonTypeIn(DungeonTypeGroup::kType21, type); }
// This tick's dungeon type is in group A.
bool IsCurrentDungeonTypeGroupA();

// The type byte at +0 of an object record.
bool IsObjectType79(std::uint8_t type);
bool IsObjectType85(std::uint8_t type);

// The current floor (the dungeon state's +340).
bool IsFloorInRange(std::uint16_t lo, std::uint16_t hi);
bool IsFloorEqual(std::uint16_t floor);
// The floor index (+336), which indexes the dungeon's floor records.
bool IsFloorNumberInRange(std::uint16_t lo, std::uint16_t hi);
bool IsFloorNumberEqual(std::uint16_t index);
// A registration of floors first to last is active: the floor index lies
// between them.
bool IsActiveOnFloor(std::int32_t firstFloor, std::int32_t lastFloor);
// The same for a floor index already read.
constexpr bool IsActiveOnFloor(std::int32_t firstFloor, std::int32_t lastFloor, std::int32_t floorIndex) {
    return firstFloor <= floorIndex && floorIndex <= lastFloor;
}
// The floor number of the floor index's record in the current type's cached
// dungeon data; 0 when the type has none.
std::uint16_t FloorNumberOfIndex();
bool FloorChangedSinceLastTick();
bool FloorIndexChangedSinceLastTick();
// True when the type's deepest floor by data and by records differ;
// otherwise the current floor equals the floor index.
bool IsFloorIndexInStep();

// The turns on this floor are 0 while at least 1 at the driver's last tick,
// or 1 while at least 2.
bool IsTurnCounterReset();
// The floor differs from the driver's last tick, or the turn counter was
// reset on floor 1.
bool IsNewFloor();
// The turns on this floor are at most 1, or the current floor differs from
// the one at the driver's last tick.
bool IsFloorStart();
// The turns on this floor differ from the previous snapshot's.
bool TurnCounterChanged();
// The first turn of a floor: the turns on this floor are at least 1 and were 0 at the previous snapshot.
bool IsFirstTurnOfFloor();
// The total turn counter is not 0.
bool AdventureRuns();
// The turns on this floor changed since the previous snapshot and are now 0,
// or are now 1 after at least 2.
bool IsTurnCounterRestarted();
// The dungeon state's +440, read from the game, is 1; false without a game.
bool IsDungeonStateWord440One();

// |x - x0| <= d and |y - y0| <= d.
bool IsWithinSquare(int x0, int y0, int x, int y, int d);
bool IsNearHero(int x, int y, int d);
// Dungeon type 23 at turn 0 of the floor, the object on the hero's square.
bool IsOnHeroSquareAtFloorStart(game::ConstObjView record);
// The same with the object on the hero's square or one beside it.
bool IsBesideHeroAtFloorStart(game::ConstObjView record);

}  // namespace hack
