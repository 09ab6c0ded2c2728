#pragma once

// The pop-data bodies that hack classes of several menu categories share:
// their SetItemPopControlData, SetMonsterPopControlData,
// SetTrapPopControlData and SetMonsterHousePopData call one of these.
//
// Each fills its control for the current dungeon type (the snapshot's), mode
// 0 unless stated, enabled. The item, monster and trap bodies empty the
// control first; the house bodies append to what it holds, but for
// SetHousePopDataReadjustment.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>

#include "hack/house_pop_support.h"
#include "hack/item_pop_control.h"
#include "hack/monster_pop_control.h"
#include "hack/trap_pop_control.h"
#include "hacks/common/pop_numbers.h"

namespace hacks {

// The control emptied and set for the current dungeon type; rows are the
// caller's.
void ResetItemPopData(hack::ItemPopControl& items);
// An empty table for the current dungeon type, mode 0, enabled, deepFloors clear.
void ResetAndEnable(hack::FloorPopControl& control);

// The dungeon's own rows without item kind 182.
void SetItemPopDataWithout182(hack::ItemPopControl& items);
// The dungeon's own rows without weapons and shields (kinds 1-79) in every table, but the kept kinds.
void SetItemPopDataWithoutWeaponsAndShields(hack::ItemPopControl& items,
                                            std::span<const std::uint16_t> keptKinds = {});
// Dungeon type 15 only: its own rows without item kind 399 on floors 98-99.
// In any other type every table stays empty, so the game's rows stay.
void SetItemPopDataType15Without399(hack::ItemPopControl& items);
// Support kinds 1-8 emptied, then the dungeon's own houses; support kind 7
// trades 85/1 and 86/1 for 93/2 and 93/3, kind 8 trades 79/1-3 for 78/1-3.
void SetHousePopDataReadjustment(hack::HousePopSupport& houses);
// The support set for the current dungeon type, mode 0, enabled; its
// entries and messages stay.
void EnableHousePopData(hack::HousePopSupport& houses);
// The support set for the current dungeon type with support kinds
// firstKind .. lastKind emptied; the entries and messages are the caller's.
void ResetHousePopKinds(hack::HousePopSupport& houses, int firstKind, int lastKind);

// A hack's own house list: its message, then its monsters by type id, in
// the order a house write groups them.
struct HouseListEntry {
    std::uint16_t monsterId;
    std::uint16_t firstFloor = 1;
    std::uint16_t lastFloor = hack::kLastFloorOfAll;
    std::uint16_t popNumber = 20;
    // Nonzero: the id's family at this level, a key outside the monster
    // index (a variant that a hack's monster rules make).
    std::uint16_t level = 0;
};
struct HouseList {
    int supportKind;
    // Shift-JIS.
    std::string_view message;
    std::span<const HouseListEntry> entries;
};
// Each list's message set, then its entries appended.
void AddHouseLists(hack::HousePopSupport& houses, std::span<const HouseList> lists);
// A dungeon house kind written from a support table.
struct HouseAssignment {
    int houseKind;
    int supportKind;
};
// Each assignment's house written from its support table, to the last floor.
void WriteHouses(hack::HousePopSupport& houses, std::span<const HouseAssignment> assignments);
// A house kind's support table on odd and on even floor numbers.
struct HouseAssignmentByParity {
    int houseKind;
    int oddSupportKind;
    int evenSupportKind;
};
// Each house written from its support table of the floor number's parity, to
// the last floor.
void WriteHousesByParity(hack::HousePopSupport& houses, std::span<const HouseAssignmentByParity> assignments,
                         std::uint16_t floorNumber);
// List i holds counts[i] rows (its span `rows`), as many lists as counts (a
// table's check of its transcription, for static_assert).
template <typename List, typename Row>
constexpr bool ListsHaveCounts(std::span<const std::type_identity_t<List>> lists, std::span<const Row> List::*rows,
                               std::span<const std::size_t> counts) {
    if (lists.size() != counts.size()) return false;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        if ((lists[i].*rows).size() != counts[i]) return false;
    }
    return true;
}
constexpr bool HouseListsHaveCounts(std::span<const HouseList> lists, std::span<const std::size_t> counts) {
    return ListsHaveCounts(lists, &HouseList::entries, counts);
}

// The dungeon's own monsters with 123/1-3 at pop number 5 or more.
void SetMonsterPopDataPotMonstersAtLeast5(hack::MonsterPopControl& monsters);
// The same with 123 at levels 1 to `lastLevel`, each row's pop number through `popNumber`.
void SetMonsterPopDataPotMonsters(hack::MonsterPopControl& monsters, std::uint16_t lastLevel,
                                  std::uint16_t (*popNumber)(std::uint16_t));
// The base rows (mode 2) and the variant rows (extra 1-3) of the
// MonsterPlus2020 group.
void SetMonsterPopData2020(hack::MonsterPopControl& monsters);

// Fixed monster rows: each appends one entry {first floor, floor count,
// weight, family, level, extra} of the type id's family and level.
struct MonsterPopRow {
    // Key of the monster index table.
    std::uint16_t typeId = 0;
    std::uint16_t firstFloor = 0;
    std::uint16_t lastFloor = 0;
    std::uint8_t weight = 0;
    // The variant set; 0 for the base rows.
    std::uint32_t extra = 0;
};
// A row given by its first floor and floor count, as the pop tables list them.
constexpr MonsterPopRow CountedMonsterRow(std::uint16_t first, std::uint16_t count, std::uint8_t weight,
                                          std::uint16_t typeId) {
    return {.typeId = typeId, .firstFloor = first, .lastFloor = static_cast<std::uint16_t>(first + count - 1),
            .weight = weight};
}
// In row order, as MonsterPopControl::AddRows appends them (with their
// extra), without building its row arrays.
void AppendMonsterRows(hack::MonsterPopControl& monsters, std::span<const MonsterPopRow> rows);
// Fixed trap rows, appended in row order.
struct TrapRow {
    std::uint16_t kind;
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint16_t weight;
};
// A row given by its first floor and floor count.
constexpr TrapRow CountedTrapRow(std::uint16_t kind, std::uint16_t first, std::uint16_t count, std::uint16_t weight) {
    return {kind, first, static_cast<std::uint16_t>(first + count - 1), weight};
}
void AppendTrapRows(hack::TrapPopControl& traps, std::span<const TrapRow> rows);
// Fixed item rows of one pop type's table, appended in row order.
struct ItemTableRow {
    std::uint16_t kind;
    std::uint16_t popNumber;
    std::uint16_t firstFloor = 1;
    std::uint16_t lastFloor = hack::kLastFloorOfAll;
};
struct ItemTableRows {
    int popType;
    std::span<const ItemTableRow> rows;
};
// Table by table in order.
void AppendItemTables(hack::ItemPopControl& items, std::span<const ItemTableRows> tables);

// The dungeon's own items, houses (every house table emptied first), monsters and traps.
void SetItemPopDataDefault(hack::ItemPopControl& items);
// The item rows of dungeon type `rowsType` under the current type's header.
void SetItemPopDataOfType(hack::ItemPopControl& items, std::int32_t rowsType);
void SetHousePopDataDefault(hack::HousePopSupport& houses);
void SetMonsterPopDataDefault(hack::MonsterPopControl& monsters);
void SetTrapPopDataDefault(hack::TrapPopControl& traps);
// The item pop types (game::ItemPopTypeName): 0-14 the floor tables by
// class, 15 the normal shop, 16-27 the shops of one class.
namespace item_pop_tables {
inline constexpr int kWeaponFloorTable = 0;
inline constexpr int kShieldFloorTable = 1;
inline constexpr int kBraceletFloorTable = 2;
inline constexpr int kArrowFloorTable = 3;
inline constexpr int kStoneFloorTable = 4;
inline constexpr int kRiceBallFloorTable = 5;
inline constexpr int kGrassFloorTable = 6;
inline constexpr int kScrollFloorTable = 7;
inline constexpr int kBookFloorTable = 8;
inline constexpr int kStaffFloorTable = 9;
inline constexpr int kPotFloorTable = 10;
inline constexpr int kErekiFloorTable = 11;
inline constexpr int kGitanFloorTable = 12;
inline constexpr int kTrapFloorTable = 13;
inline constexpr int kCircuitFloorTable = 14;
inline constexpr int kNormalShop = 15;
inline constexpr int kWeaponShop = 16;
inline constexpr int kShieldShop = 17;
inline constexpr int kScrollShop = 18;
inline constexpr int kRiceBallShop = 19;
inline constexpr int kGrassShop = 20;
inline constexpr int kBraceletShop = 21;
inline constexpr int kPotShop = 22;
inline constexpr int kArrowShop = 23;
inline constexpr int kBoxShop = 24;
inline constexpr int kStaffShop = 25;
inline constexpr int kCircuitShop = 26;
inline constexpr int kBookShop = 27;
}  // namespace item_pop_tables
// Item pop groups of game::ExpandItemPopTypes; any other code is that one
// pop type.
inline constexpr int kAllItemTables = 101;
inline constexpr int kFloorItemTables = 102;
inline constexpr int kShopItemTables = 103;
// An edit of the item tables.
enum class ItemPopEdit : std::uint8_t {
    kChangeType,
    kRemove,
    kRemoveFromFloor,
    kChangePopNum,
    kAdd,
    kAddToGroup,
    kLoadDefault,
    kByKindRanges,
    kForceEmpty,
};
// kLoadDefault: the rows of the current dungeon type (the snapshot's).
inline constexpr std::int32_t kCurrentDungeonType = -1;
// kLoadDefault of one table: into its own table.
inline constexpr int kOwnTable = -1;
// What a kByKindRanges test does to an entry whose kind lies in its range:
// drop it or keep it as it is (its later tests skipped), or change its pop
// number or its kind (the later tests meet the changed entry).
enum class KindRangeAction : std::uint8_t { kDrop, kKeep, kPopNumber, kRetype };
struct KindRangeEdit {
    std::uint16_t firstKind;
    std::uint16_t lastKind;
    KindRangeAction action = KindRangeAction::kDrop;
    std::uint16_t (*popNumber)(std::uint16_t) = nullptr;  // kPopNumber
    std::uint16_t newKind = 0;                             // kRetype
};
struct ItemPopRow {
    ItemPopEdit edit = ItemPopEdit::kChangeType;
    std::uint16_t kind = 0;
    std::uint16_t newKind = 0;            // kChangeType
    std::uint16_t firstFloor = 0;         // kRemoveFromFloor, kAdd
    std::uint16_t lastFloor = 0;
    std::uint16_t (*popNumber)(std::uint16_t) = nullptr;  // kChangePopNum
    // kAdd, kForceEmpty: one pop type, not a group; kLoadDefault: one pop
    // type or every table.
    int group = kAllItemTables;
    std::uint16_t addedPopNumber = 0;     // kAdd
    // kAddToGroup: the group's tables' pop numbers in the group's order.
    std::array<std::uint16_t, 3> addedPopNumbers{};
    std::int32_t rowsType = kCurrentDungeonType;  // kLoadDefault
    int targetPopType = kOwnTable;                // kLoadDefault of one pop type
    // kByKindRanges: each entry of the group meets the tests in order, up to
    // the first that drops or keeps it.
    std::span<const KindRangeEdit> kindRanges{};
};
// The edits in order, on what the tables hold.
void ApplyItemPopEdits(hack::ItemPopControl& items, std::span<const ItemPopRow> rows);
// The dungeon's own items, then the edits in order.
void SetItemPopDataEdited(hack::ItemPopControl& items, std::span<const ItemPopRow> rows);
// The control emptied and set for the current dungeon type, then the edits
// in order: a filler whose rows load what it starts from. The forced-empty
// flags stay set from an earlier fill (ItemPopControl::Clear keeps them).
void FillItemPopData(hack::ItemPopControl& items, std::span<const ItemPopRow> rows);
// Named builders of edit rows, for tables of them.
namespace item_pop_rows {
// Every entry of the kind in the group weighs what popNumber makes of its pop number.
constexpr ItemPopRow ChangePopNumber(int group, std::uint16_t kind, std::uint16_t (*popNumber)(std::uint16_t)) {
    return {.edit = ItemPopEdit::kChangePopNum, .kind = kind, .popNumber = popNumber, .group = group};
}
constexpr ItemPopRow Remove(int group, std::uint16_t kind) {
    return {.edit = ItemPopEdit::kRemove, .kind = kind, .group = group};
}
// Every entry of the kind in the group weighs N.
template <std::uint16_t N>
constexpr ItemPopRow PopNumber(int group, std::uint16_t kind) {
    return ChangePopNumber(group, kind, PopNumFixed<N>);
}
constexpr ItemPopRow RemoveFromFloors(int group, std::uint16_t kind, std::uint16_t first, std::uint16_t last) {
    return {.edit = ItemPopEdit::kRemoveFromFloor, .kind = kind, .firstFloor = first, .lastFloor = last,
            .group = group};
}
// One entry appended to one pop type's table.
constexpr ItemPopRow Add(int popType, std::uint16_t kind, std::uint16_t first, std::uint16_t last,
                         std::uint16_t popNumber) {
    return {.edit = ItemPopEdit::kAdd, .kind = kind, .firstFloor = first, .lastFloor = last, .group = popType,
            .addedPopNumber = popNumber};
}
constexpr ItemPopRow AddOnAllFloors(int popType, std::uint16_t kind, std::uint16_t popNumber) {
    return Add(popType, kind, 1, hack::kLastFloorOfAll, popNumber);
}
// One entry appended to each table of the group (ItemPopControl::AddOnFloorsWithPopNums).
constexpr ItemPopRow AddToGroup(int group, std::uint16_t kind, std::uint16_t first, std::uint16_t last,
                                std::array<std::uint16_t, 3> popNumbers) {
    return {.edit = ItemPopEdit::kAddToGroup, .kind = kind, .firstFloor = first, .lastFloor = last, .group = group,
            .addedPopNumbers = popNumbers};
}
constexpr ItemPopRow ChangeKind(int group, std::uint16_t kind, std::uint16_t newKind) {
    return {.edit = ItemPopEdit::kChangeType, .kind = kind, .newKind = newKind, .group = group};
}
// Every entry of the kind in the group weighs P % of its pop number.
template <std::int32_t P>
constexpr ItemPopRow PopPercent(int group, std::uint16_t kind) {
    return ChangePopNumber(group, kind, PopNumPercent<P>);
}
// The dungeon's own rows of every pop type (of rowsType), appended.
constexpr ItemPopRow LoadDefault(std::int32_t rowsType = kCurrentDungeonType) {
    return {.edit = ItemPopEdit::kLoadDefault, .group = kAllItemTables, .rowsType = rowsType};
}
// The dungeon's own rows of one pop type (of rowsType), appended to the
// table of targetPopType.
constexpr ItemPopRow LoadDefaultTable(int popType, std::int32_t rowsType = kCurrentDungeonType,
                                      int targetPopType = kOwnTable) {
    return {.edit = ItemPopEdit::kLoadDefault, .group = popType, .rowsType = rowsType,
            .targetPopType = targetPopType};
}
// The group's entries through the kind-range tests.
constexpr ItemPopRow ByKindRanges(int group, std::span<const KindRangeEdit> tests) {
    return {.edit = ItemPopEdit::kByKindRanges, .group = group, .kindRanges = tests};
}
constexpr KindRangeEdit DropKinds(std::uint16_t firstKind, std::uint16_t lastKind) { return {firstKind, lastKind}; }
// Kinds spared the tests that follow (a kept kind inside a dropped range).
constexpr KindRangeEdit KeepKinds(std::uint16_t firstKind, std::uint16_t lastKind) {
    return {firstKind, lastKind, KindRangeAction::kKeep};
}
constexpr KindRangeEdit MapKindsPop(std::uint16_t firstKind, std::uint16_t lastKind,
                                    std::uint16_t (*popNumber)(std::uint16_t)) {
    if (popNumber == nullptr) throw "a pop-number test without its function";
    return {firstKind, lastKind, KindRangeAction::kPopNumber, popNumber};
}
constexpr KindRangeEdit RetypeKinds(std::uint16_t firstKind, std::uint16_t lastKind, std::uint16_t newKind) {
    return {.firstKind = firstKind, .lastKind = lastKind, .action = KindRangeAction::kRetype, .newKind = newKind};
}
// Pop type 0, 1 or 2 written to the game as an empty list
// (ItemPopControl::forceEmpty).
constexpr ItemPopRow ForceEmpty(int popType) {
    if (popType < 0 || popType >= static_cast<int>(std::tuple_size_v<decltype(hack::ItemPopControl::forceEmpty)>)) {
        throw "only pop types 0, 1 and 2 are written empty";
    }
    return {.edit = ItemPopEdit::kForceEmpty, .group = popType};
}
}  // namespace item_pop_rows
// The dungeon's own traps, their kinds changed pair by pair in order
// ({from, to}: every row of `from` becomes `to`).
struct TrapKindChange {
    std::uint16_t from;
    std::uint16_t to;
};
void SetTrapPopDataChangingKinds(hack::TrapPopControl& traps, std::span<const TrapKindChange> changes);
// Trap kinds' pop numbers mapped in order, each by a function of
// pop_numbers.h.
struct TrapPopNumChange {
    std::uint16_t trapKind;
    std::uint16_t (*popNumber)(std::uint16_t);
};
void ChangeTrapPopNums(hack::TrapPopControl& traps, std::span<const TrapPopNumChange> changes);
// Trap edits on the dungeon's own table, in order.
enum class TrapPopEdit : std::uint8_t { kRemove, kChangePopNum, kRemoveFromFloor, kAppend };
struct TrapPopRow {
    TrapPopEdit edit = TrapPopEdit::kRemove;
    std::uint16_t kind = 0;
    std::uint16_t firstFloor = 0;  // kRemoveFromFloor, kAppend
    std::uint16_t lastFloor = 0;
    std::uint16_t popNumber = 0;   // kAppend
    std::uint16_t (*popNumberOf)(std::uint16_t) = nullptr;  // kChangePopNum
};
void SetTrapPopData(hack::TrapPopControl& traps, std::span<const TrapPopRow> rows);
// The dungeon's own traps without trap kind 28.
void SetTrapPopDataWithout28(hack::TrapPopControl& traps);
// The dungeon's own traps without trap kind 17.
void SetTrapPopDataWithout17(hack::TrapPopControl& traps);
// The MonsterPlus2020 group: eighteen trap kinds leave floors 70-99, where
// trap kind 38 comes in at pop number 10.
void SetTrapPopData2020(hack::TrapPopControl& traps);

}  // namespace hacks
