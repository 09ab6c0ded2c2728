/*
 * Rebuilds the item, monster, trap and house population controls for the dungeon type in the game
 * snapshot. The usual path is a reset that empties and enables the control, then the default rows
 * of a dungeon type, then edits that remove, retype, reweight or append rows. Edits work on the
 * rows present at that moment, so the load comes first and the order of a row list matters. The
 * functions that only edit or append do no reset themselves: their caller prepares the control,
 * and a second call on the same control edits or adds again.
 */
#include "hacks/common/pop_data_bodies.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/monster.h"
#include "hacks/common/pop_numbers.h"

namespace hacks {

namespace {

using game::Monster;

// Read from the snapshot at each call and not kept, so a refill after a change of dungeon takes
// the new type.
std::uint8_t CurrentDungeonType() { return game::TheGameSnapshot().dungeonType; }

// Leaves the rows alone. Mode goes back to 0 here, so a caller that wants another mode must set it
// afterwards, as SetMonsterPopData2020 does.
void Enable(hack::PopControlBase& control) {
    control.dungeonType = CurrentDungeonType();
    control.mode = 0;
    control.enabled = true;
}

// Fields stand in the order monster, floors, pop number, extra: {Monster(126, 1), 80, 99, 10, 2}
// means floors 80 to 99, pop number 10, extra 2. AddOnFloorsWithPopNum takes the floors first, so
// Append reorders them.
struct MonsterRows {
    Monster monster;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint16_t popNumber;
    std::uint32_t extra;
};

void Append(hack::MonsterPopControl& monsters, std::initializer_list<MonsterRows> rows) {
    for (const MonsterRows& row : rows)
        monsters.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.popNumber, row.monster, row.extra);
}

}  // namespace

// The control ends up enabled but without default rows; loading or adding them is left to the
// caller.
void ResetItemPopData(hack::ItemPopControl& items) {
    items.Clear();
    Enable(items);
}

// Enable does not touch these three members, so they are put back here; otherwise the last choice
// floor and the deep-floor flag of the earlier table would carry over to the new one.
void ResetAndEnable(hack::FloorPopControl& control) {
    control.lastChoiceFloor = 0;
    control.table.clear();
    control.deepFloors = false;
    Enable(control);
}

// The removal has to follow the load, which would otherwise bring the kind back.
void SetItemPopDataWithout182(hack::ItemPopControl& items) {
    SetItemPopDataDefault(items);
    items.Remove(kAllItemTables, 182);
}

// The keep tests stand before the drop test because the first keep or drop that matches decides.
// With keptKinds {5}, kind 5 is kept, kind 6 falls through to the drop, and kind 80 matches no
// test and stays. An empty list drops the whole range 1 to 79.
void SetItemPopDataWithoutWeaponsAndShields(hack::ItemPopControl& items, std::span<const std::uint16_t> keptKinds) {
    constexpr std::uint16_t kFirstWeapon = 1;
    constexpr std::uint16_t kLastShield = 79;
    std::vector<KindRangeEdit> tests;
    tests.reserve(keptKinds.size() + 1);
    for (const std::uint16_t kind : keptKinds) tests.push_back(item_pop_rows::KeepKinds(kind, kind));
    tests.push_back(item_pop_rows::DropKinds(kFirstWeapon, kLastShield));
    // FillItemPopData starts from an emptied control, so the load row must lead; the range tests
    // would have no entries to look at before it.
    const ItemPopRow rows[] = {item_pop_rows::LoadDefault(), item_pop_rows::ByKindRanges(kAllItemTables, tests)};
    FillItemPopData(items, rows);
}

void SetItemPopDataType15Without399(hack::ItemPopControl& items) {
    constexpr std::uint8_t kType = 15;
    ResetItemPopData(items);
    // On another dungeon type the control stays reset and enabled, with no default rows loaded.
    if (CurrentDungeonType() != kType) return;
    items.LoadDefault(kType);
    items.RemoveFromFloor(kAllItemTables, 98, 99, 399);
}

// In table 7, monsters 85 and 86 of level 1 give way to monster 93 of levels 2 and 3; in table 8,
// monster 79 gives way to monster 78 at the same levels 1 to 3.
void SetHousePopDataReadjustment(hack::HousePopSupport& houses) {
    // Emptied first, so that a return to a dungeon type does not add its lists twice.
    ResetHousePopKinds(houses, 1, 8);
    houses.LoadDefault(CurrentDungeonType());
    houses.RemoveFromKind(7, Monster(85, 1));
    houses.RemoveFromKind(7, Monster(86, 1));
    houses.Add(7, Monster(93, 2));
    houses.Add(7, Monster(93, 3));
    for (std::uint16_t level = 1; level <= 3; ++level) houses.RemoveFromKind(8, Monster(79, level));
    for (std::uint16_t level = 1; level <= 3; ++level) houses.Add(8, Monster(78, level));
}

void EnableHousePopData(hack::HousePopSupport& houses) { Enable(houses); }

// Both ends count, so 1 and 8 empty eight tables. GetTable's result is used directly, so each kind
// passed must have a table. A first kind above the last empties nothing but still enables the
// control.
void ResetHousePopKinds(hack::HousePopSupport& houses, int firstKind, int lastKind) {
    Enable(houses);
    for (int kind = firstKind; kind <= lastKind; ++kind) houses.GetTable(kind)->clear();
}

// Level 4 of monster 123 keeps its default pop number, as the change stops at level 3.
void SetMonsterPopDataPotMonstersAtLeast5(hack::MonsterPopControl& monsters) {
    SetMonsterPopDataPotMonsters(monsters, 3, PopNumAtLeast<5>);
}

// The callback turns a row's old pop number into its new one. Levels run from 1 to lastLevel, so 0
// leaves the default rows as loaded.
void SetMonsterPopDataPotMonsters(hack::MonsterPopControl& monsters, std::uint16_t lastLevel,
                                  std::uint16_t (*popNumber)(std::uint16_t)) {
    SetMonsterPopDataDefault(monsters);
    for (std::uint16_t level = 1; level <= lastLevel; ++level) monsters.ChangePopNum(Monster(123, level), popNumber);
}

void SetMonsterPopData2020(hack::MonsterPopControl& monsters) {
    ResetAndEnable(monsters);
    // Must follow ResetAndEnable, which sets the mode to 0.
    monsters.mode = hack::kMonsterPopVariant0;
    monsters.LoadDefault(CurrentDungeonType());
    // Together the two removals leave monster 91 its default rows on floors 70 to 79 only.
    monsters.RemoveFromFloor(1, 69, Monster(91, 1));
    monsters.RemoveFromFloor(80, 99, Monster(91, 1));
    for (const Monster& m : {Monster(94, 1), Monster(95, 1), Monster(123, 1), Monster(123, 2), Monster(123, 3),
                             Monster(123, 4)})
        monsters.Remove(m);
    // Level 4 was removed just above with its default floors, so this row alone now places it.
    Append(monsters, {{Monster(123, 4), 5, 79, 7, 0}});
    // Only levels 2 and 3 lose their default rows; the level 1 rows below come on top of the
    // defaults. The bands of one level do not overlap, but levels share floors: floor 92 gets pop
    // numbers 4, 3 and 4 for levels 1, 2 and 3.
    monsters.Remove(Monster(110, 2));
    monsters.Remove(Monster(110, 3));
    Append(monsters, {
                         {Monster(110, 1), 61, 65, 2, 0},
                         {Monster(110, 1), 71, 75, 1, 0},
                         {Monster(110, 1), 80, 86, 3, 0},
                         {Monster(110, 1), 90, 99, 4, 0},
                         {Monster(110, 2), 50, 52, 5, 0},
                         {Monster(110, 2), 61, 65, 3, 0},
                         {Monster(110, 2), 71, 75, 2, 0},
                         {Monster(110, 2), 84, 88, 3, 0},
                         {Monster(110, 2), 90, 94, 3, 0},
                         {Monster(110, 2), 95, 99, 5, 0},
                         {Monster(110, 3), 80, 89, 3, 0},
                         {Monster(110, 3), 90, 93, 4, 0},
                         {Monster(110, 3), 94, 99, 6, 0},
                     });
    // Level 3 comes back in the variant rows with extras 2 and 3, so this removal must stay ahead
    // of them.
    monsters.Remove(Monster(82, 3));
    Append(monsters, {
                         {Monster(82, 2), 87, 99, 5, 0},
                         {Monster(165, 1), 80, 99, 6, 0},
                         {Monster(77, 1), 80, 99, 6, 0},
                         {Monster(121, 3), 80, 99, 6, 0},
                         {Monster(141, 1), 80, 99, 6, 0},
                         {Monster(147, 1), 80, 99, 3, 0},
                         {Monster(143, 1), 80, 99, 2, 0},
                     });
    // The variant rows.
    Append(monsters, {
                         {Monster(128, 3), 80, 99, 6, 0},
                         {Monster(126, 1), 80, 99, 10, 1},
                         {Monster(126, 1), 80, 99, 10, 2},
                         {Monster(126, 1), 80, 99, 10, 3},
                         {Monster(82, 3), 80, 99, 10, 2},
                         {Monster(82, 3), 80, 99, 10, 3},
                         {Monster(155, 1), 80, 99, 10, 3},
                         {Monster(124, 3), 80, 99, 10, 3},
                     });
}

void SetItemPopDataDefault(hack::ItemPopControl& items) { SetItemPopDataOfType(items, CurrentDungeonType()); }

// rowsType only chooses whose default rows are loaded; the control itself is still stamped with
// the current dungeon type.
void SetItemPopDataOfType(hack::ItemPopControl& items, std::int32_t rowsType) {
    ResetItemPopData(items);
    items.LoadDefault(rowsType);
}

void SetItemPopDataEdited(hack::ItemPopControl& items, std::span<const ItemPopRow> rows) {
    SetItemPopDataDefault(items);
    ApplyItemPopEdits(items, rows);
}

// Without a load row in the list, the result holds only what the rows add.
void FillItemPopData(hack::ItemPopControl& items, std::span<const ItemPopRow> rows) {
    ResetItemPopData(items);
    ApplyItemPopEdits(items, rows);
}

namespace {

// Nothing is emptied here, so several load rows in one list can combine tables of different
// dungeon types.
void LoadDefaultRows(hack::ItemPopControl& items, const ItemPopRow& row) {
    const std::int32_t type = row.rowsType == kCurrentDungeonType ? CurrentDungeonType() : row.rowsType;
    if (row.group == kAllItemTables) {
        items.LoadDefault(type);
    } else {
        items.LoadDefaultTable(type, row.group, row.targetPopType);
    }
}

// Each entry runs through the tests in order, both ends of a range included. Drop and keep end the
// run at once, while a new pop number or kind lets it go on. An entry that meets no drop stays,
// with its changes.
void EditByKindRanges(hack::ItemPopControl& items, const ItemPopRow& row) {
    constexpr std::uint16_t kEveryItem = 0;
    const std::span<const KindRangeEdit> tests = row.kindRanges;
    items.ReplaceEntries(row.group, kEveryItem, [tests](hack::PopData& entry) -> Data::Array<hack::PopData> {
        for (const KindRangeEdit& test : tests) {
            if (entry.id < test.firstKind || entry.id > test.lastKind) continue;
            switch (test.action) {
            case KindRangeAction::kDrop: return {};
            case KindRangeAction::kKeep: return {entry};
            case KindRangeAction::kPopNumber: entry.popNumber = test.popNumber(entry.popNumber); break;
            // Later tests see the new kind: with 10 retyped to 50 and then 40 to 60 dropped, an
            // entry of kind 10 is dropped too.
            case KindRangeAction::kRetype: entry.id = test.newKind; break;
            }
        }
        return {entry};
    });
}

// A pop type outside the array, negative ones included, is ignored. The flag is only set here,
// never taken back.
void ForceEmpty(hack::ItemPopControl& items, int popType) {
    if (popType >= 0 && static_cast<std::size_t>(popType) < items.forceEmpty.size()) {
        items.forceEmpty[static_cast<std::size_t>(popType)] = true;
    }
}

}  // namespace

// Rows apply from first to last, each on the result of those before: changing kind 5 to 6 and then
// removing 6 takes out both. Which fields of a row count depends on its edit.
void ApplyItemPopEdits(hack::ItemPopControl& items, std::span<const ItemPopRow> rows) {
    for (const ItemPopRow& row : rows) {
        switch (row.edit) {
        case ItemPopEdit::kChangeType: items.ChangeType(row.group, row.kind, row.newKind); break;
        case ItemPopEdit::kRemove: items.Remove(row.group, row.kind); break;
        case ItemPopEdit::kRemoveFromFloor:
            items.RemoveFromFloor(row.group, row.firstFloor, row.lastFloor, row.kind);
            break;
        case ItemPopEdit::kChangePopNum: items.ChangePopNum(row.group, row.kind, row.popNumber); break;
        case ItemPopEdit::kAdd:
            items.AddOnFloorsWithPopNum(row.group, row.firstFloor, row.lastFloor, row.addedPopNumber, row.kind);
            break;
        case ItemPopEdit::kAddToGroup: {
            const auto& pops = row.addedPopNumbers;
            items.AddOnFloorsWithPopNums(row.group, row.firstFloor, row.lastFloor,
                                         Data::Array<std::uint16_t>{pops[0], pops[1], pops[2]}, row.kind);
            break;
        }
        case ItemPopEdit::kLoadDefault: LoadDefaultRows(items, row); break;
        case ItemPopEdit::kByKindRanges: EditByKindRanges(items, row); break;
        case ItemPopEdit::kForceEmpty: ForceEmpty(items, row.group); break;
        }
    }
}

void WriteHouses(hack::HousePopSupport& houses, std::span<const HouseAssignment> assignments) {
    for (const HouseAssignment& a : assignments) {
        houses.WriteHouse(a.houseKind, a.supportKind, hack::HouseLastFloor::kDeepRunsToTheEnd);
    }
}

// Parity comes from the floor number passed in, not from the snapshot: floor 7 takes the odd
// support kinds, floor 8 the even ones, and 0 counts as even.
void WriteHousesByParity(hack::HousePopSupport& houses, std::span<const HouseAssignmentByParity> assignments,
                         std::uint16_t floorNumber) {
    const bool odd = floorNumber % 2 != 0;
    for (const HouseAssignmentByParity& a : assignments) {
        houses.WriteHouse(a.houseKind, odd ? a.oddSupportKind : a.evenSupportKind,
                          hack::HouseLastFloor::kDeepRunsToTheEnd);
    }
}

// Entries are added to what the support kind already holds, so calling this again without emptying
// the tables doubles them.
void AddHouseLists(hack::HousePopSupport& houses, std::span<const HouseList> lists) {
    for (const HouseList& list : lists) {
        houses.SetMessage(list.supportKind, std::string(list.message));
        for (const HouseListEntry& entry : list.entries) {
            game::Monster monster(static_cast<int>(entry.monsterId));
            // Level 0 in an entry means no level of its own: the monster keeps the one its
            // constructor took from the id.
            if (entry.level != 0) monster.level = entry.level;
            houses.AddOnFloorsWithPopNum(list.supportKind, entry.firstFloor, entry.lastFloor, entry.popNumber, monster);
        }
    }
}

// Drops all tables at once, where ResetHousePopKinds empties only a range of kinds.
void SetHousePopDataDefault(hack::HousePopSupport& houses) {
    // Emptied first: the lists of the dungeon type left behind are not drawn in this one's houses.
    houses.tables.clear();
    Enable(houses);
    houses.LoadDefault(CurrentDungeonType());
}

void AppendMonsterRows(hack::MonsterPopControl& monsters, std::span<const MonsterPopRow> rows) {
    // Makes room for one entry per row up front; it changes capacity only, and the existing rows
    // stay.
    monsters.table.reserve(monsters.table.size() + rows.size());
    for (const MonsterPopRow& row : rows) {
        monsters.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.weight, Monster(int{row.typeId}), row.extra);
    }
}

void AppendTrapRows(hack::TrapPopControl& traps, std::span<const TrapRow> rows) {
    for (const TrapRow& row : rows) traps.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.weight, row.kind);
}

void AppendItemTables(hack::ItemPopControl& items, std::span<const ItemTableRows> tables) {
    for (const ItemTableRows& table : tables) {
        for (const ItemTableRow& row : table.rows) {
            items.AddOnFloorsWithPopNum(table.popType, row.firstFloor, row.lastFloor, row.popNumber, row.kind);
        }
    }
}

void SetMonsterPopDataDefault(hack::MonsterPopControl& monsters) {
    ResetAndEnable(monsters);
    monsters.LoadDefault(CurrentDungeonType());
}

void SetTrapPopDataDefault(hack::TrapPopControl& traps) {
    ResetAndEnable(traps);
    traps.LoadDefault(CurrentDungeonType());
}

// Changes apply one after another, so 1 to 2 followed by 2 to 3 turns kind 1 into 3 as well.
void SetTrapPopDataChangingKinds(hack::TrapPopControl& traps, std::span<const TrapKindChange> changes) {
    SetTrapPopDataDefault(traps);
    for (const TrapKindChange& change : changes) traps.ChangeType(change.from, change.to);
}

void ChangeTrapPopNums(hack::TrapPopControl& traps, std::span<const TrapPopNumChange> changes) {
    for (const TrapPopNumChange& change : changes) traps.ChangePopNum(change.trapKind, change.popNumber);
}

// To replace a kind's rows, its remove row must come before its append row; the other way round
// the new rows would go too. A changed pop number is worked out by popNumberOf, an appended one is
// the plain popNumber.
void SetTrapPopData(hack::TrapPopControl& traps, std::span<const TrapPopRow> rows) {
    SetTrapPopDataDefault(traps);
    for (const TrapPopRow& row : rows) {
        switch (row.edit) {
        case TrapPopEdit::kRemove: traps.Remove(row.kind); break;
        case TrapPopEdit::kChangePopNum: traps.ChangePopNum(row.kind, row.popNumberOf); break;
        case TrapPopEdit::kRemoveFromFloor: traps.RemoveFromFloor(row.firstFloor, row.lastFloor, row.kind); break;
        case TrapPopEdit::kAppend:
            traps.AddOnFloorsWithPopNum(row.firstFloor, row.lastFloor, row.popNumber, row.kind);
            break;
        }
    }
}

void SetTrapPopDataWithout28(hack::TrapPopControl& traps) {
    SetTrapPopDataDefault(traps);
    traps.Remove(28);
}

void SetTrapPopDataWithout17(hack::TrapPopControl& traps) {
    SetTrapPopDataDefault(traps);
    traps.Remove(17);
}

// The listed kinds lose floors 70 to 99 and keep their default rows above that band's start. Kind
// 38 is not in the list, so its new row with pop number 10 adds to its defaults.
void SetTrapPopData2020(hack::TrapPopControl& traps) {
    SetTrapPopDataDefault(traps);
    for (const std::uint16_t kind : {5, 6, 7, 11, 16, 19, 20, 25, 26, 27, 28, 30, 32, 34, 35, 36, 37, 39})
        traps.RemoveFromFloor(70, 99, kind);
    traps.AddOnFloorsWithPopNum(70, 99, 10, 38);
}

}  // namespace hacks
