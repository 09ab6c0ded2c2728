// The hacks that rewrite the dungeon state's floor numbers: HalfFloor skips
// the even floors, 106Floor plays floors 93 to 99 twice, FloorSugoroku
// renumbers each newly reached floor by a throw. They act only while the
// floor number equals the current floor (the hero is playing the floor).

#include <algorithm>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/records/fixed_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/floor/106_floor.h"
#include "hacks/floor/floor_sugoroku.h"
#include "hacks/floor/half_floor.h"

namespace hacks {

namespace floor_number_rows {

using game::WriteBack;

constexpr game::WriteBackMask kFloorChange = WriteBack::kFloorChange | WriteBack::kSkipKindSync;

// HalfFloor's bracelets: a durability of kLeastDurability + GetRandom() % kDurabilitySpread.
constexpr std::uint16_t kLeastDurability = 15;
constexpr std::uint32_t kDurabilitySpread = 6;
// 転ばぬ先の杖 keeps its charges.
constexpr std::uint16_t kKeptChargesStaff = 371;

// 106Floor: the bounce, and the floor at or below which it is armed again.
constexpr std::uint16_t kBounceFloor = 99;
constexpr std::uint16_t kBackFloor = 93;
constexpr std::uint16_t kReArmFloor = 90;
// 怪盗ペリカン４世 on floors 90-93 on the first pass only.
constexpr std::uint32_t kFirstPassOnly = 1;
constexpr MonsterPopRow k106FloorMonsters[] = {
    {.typeId = 304, .firstFloor = 90, .lastFloor = 93, .weight = 10, .extra = kFirstPassOnly},
};
// やりすごしの壺 out of every table; 呪いの壺 into the pot tables (group 116).
constexpr ItemPopRow k106FloorItemEdits[] = {item_pop_rows::Remove(kAllItemTables, 389)};
constexpr int kPotItemTables = 116;
constexpr std::uint16_t kCursePot = 402;
constexpr std::uint16_t kCursePotPopNumber = 15;

// FloorSugoroku: the throw added to the floor reached, and the bounce limit
// (one past the last floor).
constexpr std::uint32_t kThrowSides = 6;
constexpr std::int64_t kEndlessBounceLimit = 10000;
constexpr std::int64_t kBounceLimit = 100;
constexpr std::uint16_t kFloorByteCap = 99;

// The steady state: the floor the game builds for is the one the hero is on.
bool IsOnCurrentFloor(game::ConstObjView state) {
    return state[game::DungeonStateRecord::kFloorIndex] == game::TheGameSnapshot().currentFloor;
}

}  // namespace floor_number_rows

VeyraHackHalfFloor::Mask VeyraHackHalfFloor::ObjConvertDungeonState(ObjView obj, GameAddress) {
    namespace rows = floor_number_rows;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    if (!rows::IsOnCurrentFloor(obj) || floor % 2 != 0) return 0;
    obj.Set(game::DungeonStateRecord::kFloorIndex, std::int64_t{floor} + 1);
    return rows::kFloorChange;
}

VeyraHackHalfFloor::Mask VeyraHackHalfFloor::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = floor_number_rows;
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    if (game::IsRingKind(kind)) {
        game::SetItemDurability(obj, static_cast<std::uint16_t>(rows::kLeastDurability +
                                                                game::GetRandomBelow(rows::kDurabilitySpread)));
    } else if (game::IsStaffKind(kind) && kind != rows::kKeptChargesStaff) {
        game::SetItemNumber(obj, game::GetItemNumber(obj) / 2 + 1);
    }
    return game::WriteBack::kWholeRecord;
}

VeyraHack106Floor::Mask VeyraHack106Floor::ObjConvertDungeonState(ObjView obj, GameAddress) {
    namespace rows = floor_number_rows;
    if (!rows::IsOnCurrentFloor(obj)) return 0;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    if (floor <= rows::kReArmFloor) isSecondPass = false;
    if (isSecondPass || floor != rows::kBounceFloor) return 0;
    obj.Set(game::DungeonStateRecord::kFloorIndex, rows::kBackFloor);
    isSecondPass = true;
    return rows::kFloorChange;
}

void VeyraHack106Floor::Cds3MonsterSetting() {
    monsterPop.SwitchMode(isSecondPass ? hack::kMonsterPopVariant0 : hack::kMonsterPopAll);
}

void VeyraHack106Floor::SetMonsterPopControlData() {
    SetMonsterPopDataDefault(monsterPop);
    AppendMonsterRows(monsterPop, floor_number_rows::k106FloorMonsters);
}

void VeyraHack106Floor::SetItemPopControlData() {
    namespace rows = floor_number_rows;
    SetItemPopDataEdited(itemPop, rows::k106FloorItemEdits);
    itemPop.AddOnFloorsWithPopNums(rows::kPotItemTables, 1, hack::kLastFloorOfAll,
                                   {rows::kCursePotPopNumber, rows::kCursePotPopNumber, rows::kCursePotPopNumber},
                                   rows::kCursePot);
}

int VeyraHackFloorSugoroku::Init() {
    lastRolledFloor = 0;
    return 0;
}

VeyraHackFloorSugoroku::Mask VeyraHackFloorSugoroku::ObjConvertDungeonState(ObjView obj, GameAddress) {
    using game::DungeonStateRecord;
    namespace rows = floor_number_rows;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.currentFloor;
    if (lastRolledFloor == 0) lastRolledFloor = floor;
    // A new adventure: floor 1 is never thrown for.
    if (floor == 1) {
        lastRolledFloor = 1;
        return 0;
    }
    if (!rows::IsOnCurrentFloor(obj) || floor == lastRolledFloor) return 0;
    const std::int64_t limit =
        snapshot.dungeonType == game::kDungeonMeien ? rows::kEndlessBounceLimit : rows::kBounceLimit;
    std::int64_t reached = std::int64_t{floor} + game::GetRandomBelow(rows::kThrowSides);
    if (reached >= limit) reached = 2 * limit - reached - 1;
    obj.Set(DungeonStateRecord::kFloorIndex, reached);
    obj.Set(DungeonStateRecord::kCurrentFloor, reached);
    lastRolledFloor = static_cast<std::int32_t>(reached);
    game::SetFloorByte15BE(static_cast<std::uint16_t>(std::min<std::int64_t>(reached, rows::kFloorByteCap)));
    return rows::kFloorChange;
}

}  // namespace hacks
