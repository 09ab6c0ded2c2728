// Ndoba: the floor-start edits, monster statuses, pop tables and special
// synthesis.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/hero_status.h"
#include "game/records/monster.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/pop_numbers.h"
#include "hacks/mimicry/ndoba.h"

namespace hacks {

namespace ndoba_tables {
namespace {

using game::FloorRange;
using game::kKeepRowWord;

// The three bands do not overlap, so a floor falls in one at most. Floors 21 to 50 are in none and
// take the base rows as they stand.
constexpr FloorRange kFirstFloors{1, 20};
constexpr FloorRange kMiddleFloors{51, 93};
constexpr FloorRange kLastFloors{94, 99};

// A word of a row on a band of floors.
using RowCell = FloorBandOf<game::RowColumn>;

// The row with the cells whose band holds the floor.
template <std::size_t N>
std::array<std::uint16_t, N> RowOnFloor(std::array<std::uint16_t, N> row, std::span<const RowCell> cells,
                                        std::uint16_t floor) {
    // The row is a copy, so the constant base rows stay unchanged. Cells are applied in order, and
    // a later one for the same column would win. A column index beyond the row makes at() throw
    // instead of writing past the end. For kSection4Row, floor 10 gives column 0 the value 9 and
    // leaves column 12 at 3; floor 60 leaves 6 and gives 4; floor 95 leaves 6 and gives 0.
    for (const RowCell& cell : cells) {
        if (cell.floors.Holds(floor)) row.at(cell.value.index) = cell.value.value;
    }
    return row;
}

// ---- Cds1Item.

constexpr std::uint32_t kItemByteSites[] = {0x843F5, 0x84514};
constexpr std::uint8_t kItemByte = 20;
// Column 10 is the only one with a weight, so it takes the whole share on floors 94 to 99. In
// kWeights below, it has 20 of a total of 216.
constexpr std::array<std::uint16_t, 15> kLastFloorWeights{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30, 0, 0, 0, 0};
constexpr std::array<std::uint16_t, 15> kWeights{15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 0, 0, 0};

// ---- Cds1Map.

constexpr auto kCountWords = game::KeptRowWith<8>({});
// The base row keeps all eight words, so only these cells set anything: words 2 and 3 on floors 1
// to 20, words 4 and 5 on floors 94 to 99. From 21 to 93 the row changes nothing.
constexpr RowCell kCountWordCells[] = {
    {kFirstFloors, {2, 5}}, {kFirstFloors, {3, 3}}, {kLastFloors, {4, 16}}, {kLastFloors, {5, 6}}};
constexpr auto kWords440 = game::KeptRowWith<2>({});
constexpr RowCell kWords440Cells[] = {{kLastFloors, {1, 1}}};
constexpr auto kSection4Row = game::KeptRowWith<17>({{0, 6}, game::ZeroColumn(5), {12, 3}});
constexpr RowCell kSection4Cells[] = {
    {kFirstFloors, {0, 9}}, {kMiddleFloors, {12, 4}}, {kLastFloors, game::ZeroColumn(12)}};
// Unlike the kept rows above, this one gives a value for all 17 columns. On the last floors seven
// of them, 1 to 3 and 10 to 13, become zero and the other ten stay.
constexpr std::array<std::uint16_t, 17> kSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 3, 3, 4, 10, 4, 4};
constexpr RowCell kSection3Cells[] = {
    {kLastFloors, game::ZeroColumn(1)},  {kLastFloors, game::ZeroColumn(2)},  {kLastFloors, game::ZeroColumn(3)},
    {kLastFloors, game::ZeroColumn(10)}, {kLastFloors, game::ZeroColumn(11)}, {kLastFloors, game::ZeroColumn(12)},
    {kLastFloors, game::ZeroColumn(13)}};

// ---- Cds1MonsterStatus.

namespace mse = monster_status_edits;
using mse::B;
using mse::Built;
using mse::Bytes;
using mse::Copy;
using mse::DropItem;
using mse::GitanWords;
using mse::LevelCount;
using mse::Look;
using mse::Rec;
using mse::Routine18;
using mse::S;
using mse::Target;
using mse::Targets;
using mse::Words;

// The hero's look and the routines of パ王.
constexpr std::uint16_t kHeroMonster = 1;
constexpr std::uint16_t kPaou = 259;

// The list is read as groups: a Target, Targets or Built entry names the monsters, and the edits
// after it apply to them until the next such entry. Moving an edit past one of these gives it to
// another monster; the 0x42 belongs to 167 alone. In the last group the copies from kPaou stand
// before the single bytes, so that the bytes given here have the last word.
constexpr mse::Edit kStatusEdits[] = {
    Target(166), S(500, 200, 50, 4, 0), B(Rec::kByte29, 0x40),
    Target(167), S(700, 300, 70, 4, 0), B(Rec::kByte29, 0x42),
    Target(168), S(900, 400, 90, 4, 0),
    Target(169), S(100, 50, 40, 6, 0), B(Rec::kByte29, 0x40),
    Target(170), S(150, 150, 40, 4, 0), B(Rec::kByte29, 0x40),
    Target(189), B(Rec::kSleep, 5), B(Rec::kWake46, 0x80), B(Rec::kWake47, 0x40),
    Targets(178, 180), B(Rec::kByte28, 0x50),
    Targets(272, 274), B(Rec::kByte28, 0x50),
    Targets(236, 239), B(Rec::kByte29, 0x01),
    Targets(301, 304), B(Rec::kByte29, 0x01),
    Built(305, 307, 200), Look(kHeroMonster), S(400, 70, 40, 2, 7777), Copy(Words::k2To12, kPaou),
                          Copy(Words::k14, kPaou), Copy(Words::k16, kPaou), B(Rec::kByte28, 0x40),
                          B(Rec::kByte29, 0), Bytes(Rec::kSleep, {0xFF, 0, 0xFF, 0xFF}), DropItem(0), Routine18(),
                          GitanWords(), LevelCount(3),
};
// A badly formed list stops the build here instead of showing up at a floor start.
static_assert(mse::IsWellFormed(kStatusEdits));

// ---- SetMonsterPopControlData.

constexpr game::Monster kNdobaFirstLevel{91, 1};
// Only 305, the first of the three ninja built in kStatusEdits, is put in the table. The other two
// appear through the level that ConvertNinja draws during play.
constexpr MonsterPopRow kNinjaRows[] = {CountedMonsterRow(94, 6, 5, 305)};

// ---- SetItemPopControlData.

namespace ir = item_pop_rows;
using item_pop_tables::kWeaponFloorTable;
using item_pop_tables::kShieldFloorTable;
using item_pop_tables::kGrassFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kWeaponShop;
using item_pop_tables::kShieldShop;
using item_pop_tables::kGrassShop;
using item_pop_tables::kBraceletShop;
using item_pop_tables::kPotShop;
// The same floors as kLastFloors, held in separate constants for the pop rows; a change to one has
// to be made in the other as well.
constexpr std::uint16_t kPotsFrom = 94;
constexpr std::uint16_t kPotsTo = 99;

// LoadDefault stands first because the later rows edit what it loads. Kinds are replaced after the
// additions, so 203, 204 and 381 can come from replaced entries, and 203 and 204 from their own
// rows too. The pots removed from floors 94 to 99 are 388 and 390 to 402; 389, the pot the
// synthesis rules ask for, is left in. The hack's own arms, 15 and 77, have no row here, as the
// hero starts with them.
constexpr ItemPopRow kItemRows[] = {
    ir::LoadDefault(),
    // Weapons.
    ir::Remove(kAllItemTables, 1), ir::Remove(kAllItemTables, 2), ir::Remove(kAllItemTables, 3),
    ir::Remove(kAllItemTables, 5), ir::Remove(kAllItemTables, 6), ir::Remove(kAllItemTables, 20),
    ir::Remove(kAllItemTables, 22), ir::Remove(kAllItemTables, 25), ir::Remove(kAllItemTables, 26),
    ir::Remove(kAllItemTables, 29), ir::Remove(kAllItemTables, 39), ir::Remove(kAllItemTables, 37),
    ir::PopNumber<10>(kWeaponShop, 12),
    ir::AddOnAllFloors(kWeaponFloorTable, 389, 100), ir::AddOnAllFloors(kNormalShop, 389, 100),
    ir::AddOnAllFloors(kWeaponShop, 389, 100),
    ir::AddOnAllFloors(kWeaponFloorTable, 49, 50), ir::AddOnAllFloors(kNormalShop, 49, 40),
    ir::AddOnAllFloors(kWeaponShop, 49, 40),
    ir::AddOnAllFloors(kWeaponFloorTable, 205, 50), ir::AddOnAllFloors(kNormalShop, 205, 40),
    ir::AddOnAllFloors(kWeaponShop, 205, 40),
    // Shields.
    ir::Remove(kAllItemTables, 46), ir::Remove(kAllItemTables, 47), ir::Remove(kAllItemTables, 48),
    ir::Remove(kAllItemTables, 50), ir::Remove(kAllItemTables, 55), ir::Remove(kAllItemTables, 56),
    ir::Remove(kAllItemTables, 61), ir::Remove(kAllItemTables, 72), ir::Remove(kAllItemTables, 73),
    ir::Remove(kAllItemTables, 74), ir::Remove(kAllItemTables, 75),
    ir::PopNumber<10>(kShieldShop, 53), ir::PopNumber<10>(kShieldShop, 54),
    ir::AddOnAllFloors(kShieldFloorTable, 203, 50), ir::AddOnAllFloors(kNormalShop, 203, 50),
    ir::AddOnAllFloors(kShieldShop, 203, 50),
    ir::AddOnAllFloors(kShieldFloorTable, 204, 50), ir::AddOnAllFloors(kNormalShop, 204, 50),
    ir::AddOnAllFloors(kShieldShop, 204, 50),
    // Bracelets.
    ir::PopNumber<6>(kBraceletShop, 99), ir::PopNumber<10>(kBraceletShop, 103),
    ir::PopNumber<30>(kBraceletShop, 105),
    // Grass.
    ir::PopNumber<15>(kFloorItemTables, 163), ir::PopNumber<50>(kShopItemTables, 163),
    ir::PopNumber<400>(kGrassShop, 172),
    ir::AddOnAllFloors(kGrassFloorTable, 163, 7), ir::AddOnAllFloors(kNormalShop, 163, 25),
    ir::AddOnAllFloors(kGrassShop, 163, 25),
    // Scrolls.
    ir::PopNumber<8>(kFloorItemTables, 197),
    ir::PopNumber<37>(kFloorItemTables, 192),
    ir::PopNumber<5>(kFloorItemTables, 213), ir::PopNumber<15>(kShopItemTables, 213),
    ir::PopNumber<10>(kFloorItemTables, 196), ir::PopNumber<15>(kShopItemTables, 196),
    ir::PopNumber<13>(kFloorItemTables, 199), ir::PopNumber<25>(kShopItemTables, 199),
    ir::PopNumber<37>(kFloorItemTables, 225), ir::PopNumber<105>(kShopItemTables, 225),
    // Kinds replaced.
    ir::ChangeKind(kAllItemTables, 88, 204), ir::ChangeKind(kAllItemTables, 65, 204),
    ir::ChangeKind(kAllItemTables, 166, 203), ir::ChangeKind(kAllItemTables, 167, 204),
    ir::ChangeKind(kAllItemTables, 168, 381), ir::ChangeKind(kAllItemTables, 169, 381),
    ir::ChangeKind(kAllItemTables, 170, 381),
    // Pots.
    ir::PopNumber<200>(kPotShop, 388), ir::PopNumber<100>(kPotShop, 401), ir::PopNumber<200>(kPotShop, 390),
    ir::RemoveFromFloors(kAllItemTables, 388, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 390, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 391, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 392, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 393, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 394, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 395, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 396, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 397, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 398, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 399, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 400, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 401, kPotsFrom, kPotsTo),
    ir::RemoveFromFloors(kAllItemTables, 402, kPotsFrom, kPotsTo),
};

// ---- InitTokushuGouseiTable: a weapon or shield merged by a monster with
// やりすごしの壺 grows by the rule's values (weapon, shield).

constexpr std::uint16_t kYarisugoshiPot = 389;
// The test receives the pot's kind as an argument, so one function type serves both rules and the
// kind is named only once, in InitTokushuGouseiTable.
struct PotGrowthRule {
    bool (*pot)(game::ConstObjView item, const game::SynthesisArgs& kinds);
    std::array<std::uint16_t, 2> growth;
};
// The rule that also asks for bit 08 comes first and has twice the growth. Entries are pushed in
// this order, so a pot that passes both tests meets the larger growth first. A weapon at +3
// becomes +7 by the first rule and +5 by the second; a shield at +3 becomes +5 or +4.
constexpr PotGrowthRule kSynthesisRules[] = {
    {game::ItemKindInListBit08, {4, 2}},
    {game::ItemKindInList, {2, 1}},
};

}  // namespace
}  // namespace ndoba_tables

namespace ndt = ndoba_tables;

void VeyraHackNdoba::Cds1Item() {
    for (const std::uint32_t site : ndt::kItemByteSites) {
        game::WriteGameByteList(game::DataOffsets{site}, {ndt::kItemByte});
    }
    // One of the two weight rows is written on every call, so the ordinary weights come back when
    // the floor is no longer in the last band. The band is tested against floorIndex, while the
    // hooks in ndoba.cpp use currentFloor.
    const bool last = ndt::kLastFloors.Holds(game::TheGameSnapshot().floorIndex);
    game::SetSection1WeightRows(last ? ndt::kLastFloorWeights : ndt::kWeights);
}

void VeyraHackNdoba::Cds1Map() {
    // Read once, so that all four rows are built for the same floor. Each row goes through
    // RowOnFloor before it is written.
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    game::WriteDungeonStateWords350(ndt::RowOnFloor(ndt::kCountWords, ndt::kCountWordCells, floor));
    game::WriteDungeonStateWords440(ndt::RowOnFloor(ndt::kWords440, ndt::kWords440Cells, floor));
    game::FillSection4Rows(ndt::RowOnFloor(ndt::kSection4Row, ndt::kSection4Cells, floor));
    game::FillSection3Rows(ndt::RowOnFloor(ndt::kSection3Row, ndt::kSection3Cells, floor));
}

void VeyraHackNdoba::Cds1MonsterStatus() {
    // Monsters 286 to 288 are not among the targets of kStatusEdits, so the drop types cleared
    // afterwards do not undo any of these edits.
    monster_status_edits::RunStatusEdits(*this, ndt::kStatusEdits);
    ClearDropTypes286To288(monsterStatus);
}

void VeyraHackNdoba::SetMonsterPopControlData() {
    // The pot monsters' rows are apart from the rows removed and appended.
    SetMonsterPopDataPotMonstersAtLeast5(monsterPop);
    // Takes out level 1 of family 91, the family the hero's own values are read from. The removal
    // comes before the append, so it can only affect rows that were already in the table.
    monsterPop.Remove(ndt::kNdobaFirstLevel);
    AppendMonsterRows(monsterPop, ndt::kNinjaRows);
}

void VeyraHackNdoba::SetItemPopControlData() { FillItemPopData(itemPop, ndt::kItemRows); }

void VeyraHackNdoba::InitTokushuGouseiTable() {
    game::TokushuGouseiEntry entry;
    for (const ndt::PotGrowthRule& rule : ndt::kSynthesisRules) {
        // The entry is reused for both rules. Without the reset the second one would also carry
        // the conditions of the first, bit 08 included, and the smaller growth would never apply
        // to a pot without that bit.
        entry.Reset(game::TokushuGouseiEntry::kInMonsters);
        // Two conditions make up the merge: the item that grows, then the pot. The first takes no
        // kinds because any weapon or shield will do, the hack's own included; the second is given
        // 389.
        entry.AddCondition(game::IsWeaponOrShieldItem, {});
        entry.AddCondition(rule.pot, {ndt::kYarisugoshiPot});
        // Both growth values are passed, weapon first and shield second, so one entry covers
        // either kind of arm.
        entry.SetAction(game::AddToItemValue, {rule.growth[0], rule.growth[1]});
        tokushuGouseiEntries_.push_back(entry);
    }
}

}  // namespace hacks
