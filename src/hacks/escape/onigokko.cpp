/*
 * Turns the constant tables of onigokko_rows into a dungeon run, with methods that hand the rows
 * to the game's patch, record and pop-table helpers. The ObjConvert methods edit one record view
 * at a time and return a write-back mask, 0 when nothing is to be stored. Some tables are tied
 * together: the technique list feeds both Cds1Higi and the shop's books, and the floor tables'
 * rows are repeated in the shop, so a change to one shows up in both places.
 */
#include "hacks/escape/onigokko.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/floor/floor_map.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_grass.h"
#include "items/original_item_omamori.h"
#include "items/original_item_staff.h"

namespace hacks::onigokko_rows {

using game::FloorRange;
using game::ItemRecord;

// --- Init.
constexpr ItemRegistrationRow kItems[] = {
    {MakeItem<items::OriginalItemGrassMetsubushi>, 186},  {MakeItem<items::OriginalItemGrassKiesari>, 185},
    {MakeItem<items::OriginalItemStaffSuimin>, 385},      {MakeItem<items::OriginalItemStaffTakatobi>, 382},
    {MakeItem<items::OriginalItemStaffYarisugo>, 378},    {MakeItem<items::OriginalItemStaffHaritsuke>, 372},
    {MakeItem<items::OriginalItemStaffYarisugo2>, 383},   {MakeItem<items::OriginalItemStaffTobitsuki>, 381},
    {MakeItem<items::OriginalItemOmamoriYokukiki>, 617},  {MakeItem<items::OriginalItemOmamoriHaraherazu>, 612},
    {MakeItem<items::OriginalItemOmamoriKabenuke>, 608},  {MakeItem<items::OriginalItemOmamoriMikiri>, 621},
    {MakeItem<items::OriginalItemOmamoriToushi>, 615},    {MakeItem<items::OriginalItemOmamoriWanamie>, 624},
};

// --- AddHaveItem: kind and number, identified.
struct StartingItem {
    std::uint16_t kind;
    std::int32_t number;
};
constexpr StartingItem kStartingItems[] = {{356, 3}, {357, 3}, {389, 0}};

// --- ObjConvertItem.
constexpr std::int32_t kStaffCharges = 2;
// The same six kinds as the rows of kScrolls. Add a new scroll kind to both, or a blank scroll
// with that kind written on it is reset by ObjConvertItem.
const std::vector<std::uint16_t> kKeptScrollKinds{192, 196, 199, 213, 195, 214};
// A blank scroll with nothing written on it.
constexpr std::uint16_t kNothingWritten = 0;

// --- ObjConvertMonster.
constexpr std::uint8_t kGuardFlag = 0x20;
constexpr std::uint16_t kHeldCounter = 0xFFFF;

// --- ObjConvertDungeonState.
constexpr FloorRange kJumpFloors{1, 49};
// Lies just past kJumpFloors, so floor 50 itself is not redirected. Widening the range to take in
// 50 would make the target match its own rule.
constexpr std::uint16_t kJumpTarget = 50;

// --- Cds1Veyra: every test of the bracelet answers 1.
constexpr int kAnsweredBracelet = 95;
constexpr int kBraceletAnswer = 1;

// --- Cds1Higi.
constexpr std::uint8_t kMainAEBC = 4;
constexpr int kCampB8DA8Test = 1;
constexpr int kCampB8DA8Command = 0;
constexpr game::HigiFieldValue Higi(std::uint16_t id, std::uint16_t value) { return {id, 4, value}; }
// The order matters beyond Cds1Higi: kShopRows gives the first kEarlyBooks entries one pop number
// and the rest another. With 13, the entries from 277 to 331 are early books and the last four,
// 310, 278, 279 and 285, are late ones.
constexpr game::HigiFieldValue kHigiValues[] = {
    Higi(277, 2), Higi(292, 1),  Higi(274, 2), Higi(283, 1), Higi(306, 4), Higi(309, 1),
    Higi(295, 5), Higi(307, 4),  Higi(317, 1), Higi(322, 3), Higi(329, 10), Higi(319, 3),
    Higi(331, 3), Higi(310, 5),  Higi(278, 3), Higi(279, 4), Higi(285, 3),
};

// --- Cds1Trap.
constexpr std::uint8_t kMain130AF[] = {0, 75, 101};

// --- Cds1Item: rice balls, grass, scrolls, staffs and pots.
constexpr std::array<std::uint16_t, 15> kItemWeights{0, 0, 0, 0, 0, 5, 25, 20, 0, 20, 5, 0, 0, 0, 0};
constexpr std::uint16_t kSection5Row[13] = {50};
// Dungeon state +398 to +427.
constexpr std::array<std::uint8_t, 30> kClearedStateBytes{};

// --- Cds1Map.
constexpr std::size_t kPairIndex = 4;
constexpr std::uint8_t kPairFirst = 25;
constexpr std::uint8_t kPairSecond = 0;
constexpr std::uint16_t kSectionWidth = 32;
constexpr std::array<std::uint16_t, 17> kSection3Row{200, 0, 0, 0, 10, 10, 10, 0, 0, 3, 0, 0, 0, 0, 10, 4, 0};
// Columns of the section-3 row that are 0 on the upper floors.
constexpr FloorRange kSection3SparseFloors{1, 70};
// These columns hold 10, 3 and 4 in kSection3Row. On floors 1 to 70 Cds1Map zeroes them in its
// copy; from floor 71 they go out as written.
constexpr std::size_t kSection3SparseColumns[] = {6, 9, 15};
constexpr std::uint16_t kSection4Row[] = {15, 3, 0, 4, 4, 0, 2, 2, 0, 4, 2, 16, 0, 0, 2, 2, 0};

// --- Cds1MonsterSetting.
constexpr std::uint16_t kFloorByte15BC = 0;
constexpr FloorBand kFloorByte15AE[] = {{{1, 70}, 1}, {{71, 89}, 2}};
constexpr std::uint16_t kFloorByte15AEOther = 3;
// Floors outside the bands take the fallback value below, so floor 50 gives 5, floor 65 gives 6
// and floor 95 gives 10. Each value must fit 8 bits, as Cds1MonsterSetting narrows it to a byte.
constexpr FloorBand kMainFF79[] = {
    {{61, 70}, 6}, {{71, 80}, 7}, {{81, 90}, 8}, {{91, 93}, 9}, {{94, 97}, 10}, {{98, 9999}, 15},
};
constexpr std::uint16_t kMainFF79Other = 5;

// --- Cds2Veyra.
constexpr std::uint16_t kSeeThroughCharm = 615;

// --- Pop tables.
// First floor, floor count, pop number and monster type, as the rows read.
constexpr MonsterPopRow Guard(std::uint16_t first, std::uint16_t count, std::uint8_t pop, std::uint16_t type) {
    return CountedMonsterRow(first, count, pop, type);
}
// The rows for type 169 meet without gap or overlap: first floor 75 with a count of 10 ends at 84,
// and the next row begins at 85. Moving a first floor means changing the count of the row before
// it.
constexpr MonsterPopRow kMonsterRows[] = {
    Guard(1, 9999, 90, 170), Guard(75, 10, 10, 169), Guard(85, 6, 15, 169),
    Guard(91, 5, 30, 169),   Guard(96, 3, 50, 169),  Guard(99, 9901, 90, 169),
};
// First floor, floor count, pop number and trap kind.
constexpr TrapRow Trap(std::uint16_t first, std::uint16_t count, std::uint16_t pop, std::uint16_t kind) {
    return CountedTrapRow(kind, first, count, pop);
}
// Kind 20 has two rows that join: 0 with a count of 71 ends at floor 70, then 71 with a count of
// 30 runs to floor 100 at the higher pop number.
constexpr TrapRow kTrapRows[] = {
    Trap(1, 99, 10, 4), Trap(1, 99, 10, 10), Trap(1, 99, 10, 8),  Trap(1, 99, 10, 11),
    Trap(0, 71, 1, 20), Trap(71, 30, 10, 20), Trap(1, 99, 1, 21),
};

// Pop number and kind on every floor.
constexpr ItemTableRow P(std::uint16_t pop, std::uint16_t kind) { return {kind, pop}; }
constexpr ItemTableRow kRiceBalls[] = {P(20, 148)};
constexpr ItemTableRow kGrass[] = {P(20, 177), P(20, 176), P(20, 186), P(20, 185)};
constexpr ItemTableRow kScrolls[] = {P(30, 192), P(25, 196), P(15, 199), P(15, 213), P(20, 195), P(5, 214)};
constexpr ItemTableRow kStaffs[] = {P(20, 352), P(50, 356), P(20, 364), P(15, 361), P(25, 357), P(10, 368),
                                    P(10, 355), P(30, 385), P(30, 382), P(30, 378), P(30, 372), P(30, 381)};
constexpr ItemTableRow kPots[] = {P(60, 389)};
// The leading numbers match the nonzero columns of kItemWeights: 5, 6, 7, 9 and 10. Give a new
// table a weight in its column as well, as the two are applied by separate methods.
constexpr ItemTableRows kFloorTables[] = {{5, kRiceBalls}, {6, kGrass}, {7, kScrolls}, {9, kStaffs}, {10, kPots}};

// The shop: its first row, the books of the techniques above (the first ones at one pop number, the rest at
// another further down), the floor tables' rows, and the rows around the later books.
using item_pop_tables::kNormalShop;
constexpr ItemTableRow kShopFirst = P(5, 8);
constexpr std::size_t kEarlyBooks = 13;
constexpr std::uint16_t kEarlyBookPop = 15;
constexpr std::uint16_t kLateBookPop = 5;
constexpr ItemTableRow kShopBeforeLateBooks[] = {P(1, 162), P(1, 388), P(1, 394), P(5, 383)};
// The first six kinds are charms that Init registers. Like kind 383 above, they stand in no floor
// table, so of these tables only the shop holds them.
constexpr ItemTableRow kShopAfterLateBooks[] = {P(1, 617), P(1, 612), P(1, 608), P(1, 621),
                                                P(1, 615), P(1, 624), P(1, 215)};
constexpr std::size_t FloorTableRowCount() {
    std::size_t n = 0;
    for (const ItemTableRows& table : kFloorTables) n += table.rows.size();
    return n;
}
// Built at compile time in an array sized from the same parts. A write past its end stops the
// build, while a part left out of the loops would leave blank rows at the end.
constexpr auto kShopRows = [] {
    std::array<ItemTableRow, 1 + std::size(kHigiValues) + FloorTableRowCount() + std::size(kShopBeforeLateBooks) +
                                 std::size(kShopAfterLateBooks)>
        rows{};
    std::size_t n = 0;
    rows[n++] = kShopFirst;
    for (std::size_t i = 0; i < kEarlyBooks; ++i) rows[n++] = P(kEarlyBookPop, kHigiValues[i].id);
    for (const ItemTableRows& table : kFloorTables) {
        for (const ItemTableRow& row : table.rows) rows[n++] = row;
    }
    for (const ItemTableRow& row : kShopBeforeLateBooks) rows[n++] = row;
    for (std::size_t i = kEarlyBooks; i < std::size(kHigiValues); ++i) rows[n++] = P(kLateBookPop, kHigiValues[i].id);
    for (const ItemTableRow& row : kShopAfterLateBooks) rows[n++] = row;
    return rows;
}();
// The sum is 1 first row, 17 books, 24 floor rows, then 4 and 7 fixed ones. A new technique or
// floor item changes it, so this number has to follow.
static_assert(kShopRows.size() == 53);
constexpr ItemTableRows kShopTables[] = {{kNormalShop, kShopRows}};

// The floor being built.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }

}  // namespace hacks::onigokko_rows

namespace hacks {

int VeyraHackOnigokko::Init() {
    RegisterItems(*this, onigokko_rows::kItems);
    return 0;
}

int VeyraHackOnigokko::AddHaveItem() {
    for (const onigokko_rows::StartingItem& item : onigokko_rows::kStartingItems) {
        game::AddItemToInventory(game::ItemData::Plain(item.kind, game::ItemRecord::kFlagIdentified, item.number));
    }
    return 1;
}

VeyraHackOnigokko::Mask VeyraHackOnigokko::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = onigokko_rows;
    Mask mask = 0;
    // The charge count is set only for a new or changed item. Without this test a staff would be
    // put back to 2 charges on each call and could not run down.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (game::IsStaffKind(obj[game::ItemRecord::kKind])) game::SetItemNumber(obj, rows::kStaffCharges);
        obj.Set(game::ObjRecord::kFlags, obj[game::ObjRecord::kFlags] | game::ItemRecord::kFlagIdentified);
        mask = game::WriteBack::kWholeRecord;
    }
    // Asked for old items too, since a scroll can be written on after it was first seen. The field
    // test goes first and spares items with nothing written the list check.
    if (obj[game::ItemRecord::kWrittenKind] != rows::kNothingWritten &&
        game::ResetWrittenBlankScroll(obj, rows::kKeptScrollKinds, game::WrittenKinds::kOutsideList)) {
        mask = game::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackOnigokko::Mask VeyraHackOnigokko::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = onigokko_rows;
    // Between turn changes the record is left alone. On a change each field is compared before it
    // is set, so a monster already holding both values also returns 0 and costs no write.
    if (!hack::TurnCounterChanged()) return 0;
    Mask mask = 0;
    const std::uint8_t flags = obj[game::CharaRecord::kFlagByte102];
    if ((flags & rows::kGuardFlag) == 0) {
        obj.Set(game::CharaRecord::kFlagByte102, flags | rows::kGuardFlag);
        mask = game::WriteBack::kMainFields;
    }
    if (obj[game::CharaRecord::kInvincibleCounter] != rows::kHeldCounter) {
        obj.Set(game::CharaRecord::kInvincibleCounter, rows::kHeldCounter);
        mask = game::WriteBack::kMainFields;
    }
    return mask;
}

VeyraHackOnigokko::Mask VeyraHackOnigokko::ObjConvertDungeonState(ObjView obj, GameAddress) {
    namespace rows = onigokko_rows;
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Fires only while the record still agrees with the snapshot's current floor. On floor 3 the
    // record goes from 3 to 50; while the snapshot still says 3, a record reading 50 no longer
    // matches, so the jump is not requested twice.
    if (obj[game::DungeonStateRecord::kFloorIndex] != floor || !rows::kJumpFloors.Holds(floor)) return 0;
    obj.Set(game::DungeonStateRecord::kFloorIndex, rows::kJumpTarget);
    return game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
}

void VeyraHackOnigokko::Cds1Veyra() {
    namespace rows = onigokko_rows;
    game::SetWorkFlag401A4Bit6();
    game::PatchBraceletSites(rows::kAnsweredBracelet, rows::kBraceletAnswer);
}

void VeyraHackOnigokko::Cds1Higi() {
    namespace rows = onigokko_rows;
    game::PatchMainA7E0();
    game::PatchMainAEBC(rows::kMainAEBC);
    game::PatchCampB8DA8(rows::kCampB8DA8Test, rows::kCampB8DA8Command);
    for (const game::HigiFieldValue& field : rows::kHigiValues) game::SetHigiField(field);
}

void VeyraHackOnigokko::Cds1Trap() {
    namespace rows = onigokko_rows;
    game::PatchMain130AF(rows::kMain130AF[0], rows::kMain130AF[1], rows::kMain130AF[2]);
}

void VeyraHackOnigokko::Cds1Item() {
    namespace rows = onigokko_rows;
    game::SetSection1WeightRows(rows::kItemWeights);
    game::FillSection5Rows(rows::kSection5Row);
    game::WriteDungeonStateBytes158E(rows::kClearedStateBytes);
}

// The floor's pristine pairs only where the dungeon type's block holds a record of the floor.
void VeyraHackOnigokko::Cds1Map() {
    namespace rows = onigokko_rows;
    const std::uint16_t floor = rows::FloorNumber();
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    if (game::FindFloorRecordOf(type, floor)) {
        // The pairs are read whole, changed at elements 4 and 5, and written back whole, so the
        // floor's other pairs keep their values.
        auto pairs = game::FloorCountPairs::Read(type, floor);
        pairs[rows::kPairIndex] = rows::kPairFirst;
        pairs[rows::kPairIndex + 1] = rows::kPairSecond;
        game::FloorCountPairs::Write(pairs);
    }
    auto section3 = rows::kSection3Row;
    if (rows::kSection3SparseFloors.Holds(floor)) {
        for (const std::size_t column : rows::kSection3SparseColumns) section3[column] = 0;
    }
    game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, rows::kSectionWidth, section3);
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, rows::kSectionWidth, rows::kSection4Row);
}

void VeyraHackOnigokko::Cds1MonsterSetting() {
    namespace rows = onigokko_rows;
    const std::uint16_t floor = rows::FloorNumber();
    game::SetFloorByte15BC(rows::kFloorByte15BC);
    game::PatchMain10009(true);
    game::SetFloorByte15AE(ValueOnFloor(rows::kFloorByte15AE, floor, rows::kFloorByte15AEOther));
    game::PatchMainFF79(static_cast<std::uint8_t>(ValueOnFloor(rows::kMainFF79, floor, rows::kMainFF79Other)));
}

void VeyraHackOnigokko::Cds2Veyra() {
    namespace rows = onigokko_rows;
    // Asked afresh on each call and passed on either way. Calling the two helpers only when the
    // charm is carried would leave the flag bit on after the charm is gone.
    const bool carried = game::HasInventoryItemOfKind(rows::kSeeThroughCharm);
    game::PatchChr2D290(carried);
    game::SetWorkFlag401A4Bit10(carried ? game::FlagBit::kOn : game::FlagBit::kOff);
}

void VeyraHackOnigokko::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, onigokko_rows::kMonsterRows);
}

void VeyraHackOnigokko::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, onigokko_rows::kTrapRows);
}

void VeyraHackOnigokko::SetItemPopControlData() {
    // One reset, then both sets of rows: the floor tables and the shop share itemPop, so a reset
    // between the two appends would throw the floor rows away.
    ResetItemPopData(itemPop);
    AppendItemTables(itemPop, onigokko_rows::kFloorTables);
    AppendItemTables(itemPop, onigokko_rows::kShopTables);
}

}  // namespace hacks
