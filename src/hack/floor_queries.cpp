/*
 * Answers questions about floor, turn and hero position from this tick's snapshot, from the
 * previous turn count the snapshot carries, and from the floor and turn values in the hack
 * context. Nothing is stored here, so an answer that compares with the context changes as soon as
 * the context takes over the new values; callers must ask before that. IsNewFloor and IsFloorStart
 * combine the simpler floor and turn tests, and IsDungeonStateWord440One reads game memory
 * directly.
 */
#include "hack/floor_queries.h"

#include <cstdlib>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_block_table.h"
#include "game/data/dungeon_data.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"

using game::GameSnapshot;
using game::TheGameSnapshot;

namespace hack {

namespace {

using game::kEndlessDungeonType;

const GameSnapshot& Snapshot() { return TheGameSnapshot(); }

// The conditions both hero-square tests share: the first turn of a floor of
// the endless dungeon.
bool IsEndlessFloorStart() {
    const GameSnapshot& s = Snapshot();
    // The two turn tests together leave only turn 0: turn 1 passes the first, but 1 % 100 is not
    // 0.
    return s.dungeonType == kEndlessDungeonType && s.floorTurns <= 1 && s.floorTurns % 100 == 0;
}

}  // namespace

bool IsCurrentDungeonTypeGroupA() { return IsDungeonTypeIn(DungeonTypeGroup::kGroupA, Snapshot().dungeonType); }

bool IsObjectType79(std::uint8_t type) { return type == game::ObjType::kFloorNumber; }

bool IsObjectType85(std::uint8_t type) { return type == game::ObjType::kDungeonState; }

bool IsFloorInRange(std::uint16_t lo, std::uint16_t hi) {
    const std::uint16_t floor = Snapshot().currentFloor;
    return lo <= floor && floor <= hi;
}

bool IsFloorEqual(std::uint16_t floor) { return Snapshot().currentFloor == floor; }

bool IsFloorNumberInRange(std::uint16_t lo, std::uint16_t hi) {
    const std::uint16_t index = Snapshot().floorIndex;
    return lo <= index && index <= hi;
}

bool IsFloorNumberEqual(std::uint16_t index) { return Snapshot().floorIndex == index; }

bool IsActiveOnFloor(std::int32_t firstFloor, std::int32_t lastFloor) {
    return IsActiveOnFloor(firstFloor, lastFloor, Snapshot().floorIndex);
}

std::uint16_t FloorNumberOfIndex() {
    const game::DungeonData& data = game::DungeonDataOf(Snapshot().dungeonType);
    return data.dungeonType == 0 ? 0 : data.NearestFloorValue(Snapshot().floorIndex);
}

bool FloorChangedSinceLastTick() { return Snapshot().currentFloor != TheHackContext().floor; }

bool FloorIndexChangedSinceLastTick() { return Snapshot().floorIndex != TheHackContext().floorNumberAtStart; }

bool IsFloorIndexInStep() {
    const std::uint8_t type = Snapshot().dungeonType;
    return game::LastFloorOf(type) != game::RecordLastFloorOf(type) || Snapshot().currentFloor == Snapshot().floorIndex;
}

bool IsTurnCounterReset() {
    const std::uint16_t now = Snapshot().floorTurns;
    const std::uint16_t last = TheHackContext().turn;
    // A reset may be noticed only after a turn has passed, so 57 to 1 counts as well as 57 to 0.
    // The ordinary step from 0 to 1 does not.
    return (now == 0 && last >= 1) || (now == 1 && last >= 2);
}

// Starting over on floor 1 leaves the floor number as it was, so there the turn counter has to
// tell. On other floors a reset counter alone is not enough.
bool IsNewFloor() { return FloorChangedSinceLastTick() || (Snapshot().currentFloor == 1 && IsTurnCounterReset()); }

// Unlike IsNewFloor, this stays true for as long as the counter is 0 or 1, which can be many
// ticks.
bool IsFloorStart() { return Snapshot().floorTurns <= 1 || FloorChangedSinceLastTick(); }

bool TurnCounterChanged() { return Snapshot().floorTurns != Snapshot().previousFloorTurns; }

// A jump counts too: 0 to 3 between snapshots is true. Going from 57 straight to 1 is false, as
// the previous count was not 0.
bool IsFirstTurnOfFloor() { return Snapshot().floorTurns >= 1 && Snapshot().previousFloorTurns == 0; }

bool AdventureRuns() { return Snapshot().totalTurns != 0; }

// The same test as IsTurnCounterReset, but against the previous snapshot instead of the context,
// so it does not depend on what the driver recorded.
bool IsTurnCounterRestarted() {
    const std::uint16_t now = Snapshot().floorTurns;
    const std::uint16_t previous = Snapshot().previousFloorTurns;
    return (now == 0 && previous != 0) || (now == 1 && previous >= 2);
}

bool IsDungeonStateWord440One() {
    const game::GameAddress dungeonState = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    std::uint16_t word = 0;
    return game::ReadGameValue(dungeonState + game::DungeonStateRecord::kWord440, word) && word == 1;
}

// Tests a square, not a radius: with d = 1 the centre and its eight neighbours pass, diagonals
// included. A negative d matches nothing.
bool IsWithinSquare(int x0, int y0, int x, int y, int d) { return std::abs(x - x0) <= d && std::abs(y - y0) <= d; }

bool IsNearHero(int x, int y, int d) { return IsWithinSquare(Snapshot().hero.x, Snapshot().hero.y, x, y, d); }

bool IsOnHeroSquareAtFloorStart(game::ConstObjView record) {
    return IsEndlessFloorStart() && record[game::ObjRecord::kX] == Snapshot().hero.x &&
           record[game::ObjRecord::kY] == Snapshot().hero.y;
}

bool IsBesideHeroAtFloorStart(game::ConstObjView record) {
    return IsEndlessFloorStart() && IsNearHero(record[game::ObjRecord::kX], record[game::ObjRecord::kY], 1);
}

}  // namespace hack
