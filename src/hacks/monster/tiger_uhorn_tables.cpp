// TigerUhorn's floor-start rows and statuses, its pop tables and houses, the
// special-synthesis row and the starting shield.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/patches/monster_status_patches.h"
#include "game/records/hero_status.h"
#include "game/records/monster.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/tiger_uhorn.h"

namespace hacks {

namespace tiger_uhorn_tables {
namespace {

constexpr std::uint16_t K = game::kKeepRowWord;
constexpr std::uint16_t kLastFloor = hack::kLastFloorOfAll;
constexpr std::uint16_t kFloorDigits = 10;

// Cds1Map and Cds1House both take the floor from here, so their digit and even-odd rules agree.
std::uint16_t FloorNumber() { return game::TheGameSnapshot().floorIndex; }


// ---- Items: no category 3, category 4 at weight 8.
constexpr std::array<std::uint16_t, 15> kItemWeights{K, K, K, 0, 8, K, K, K, K, K, K, K, K, K, K};

// ---- Map.
using SectionRow = std::array<std::uint16_t, 17>;
// The last two of the dungeon state's eight floor count words.
constexpr std::size_t kCountWordA = 6;
// Positions count from 0, so 6 and 7 are the last two of eight words.
constexpr std::size_t kCountWordB = 7;
// Each pair is {last floor, value}, and the first band that reaches the floor applies. Floor 9
// gives 7, floor 10 has a band to itself and gives 8, and floor 25 gives 18.
constexpr FloorStep kCountWordABands[] = {{9, 7}, {10, 8}, {20, 13}, {40, 18}, {60, 25}, {90, 30}, {kLastFloor, 40}};
constexpr FloorStep kCountWordBBands[] = {{9, 8}, {40, 10}, {kLastFloor, 12}};

// Floors ending in 2, such as 2, 12 and 22, get the wide value in section 4 and the section 9
// variant; both must follow the same digit.
constexpr std::uint16_t kWideDigit = 2;
constexpr std::size_t kSection4WideWord = 7;
constexpr std::uint16_t kWide = 32;
constexpr std::uint16_t kNarrow = 2;
constexpr std::size_t kSection4CountWord = 12;
// Used only for floors that do not end in 0: floor 49 gives 3 and floor 51 gives 4, while floor 50
// gets 0 from Cds1Map.
constexpr FloorStep kSection4Counts[] = {{50, 3}, {kLastFloor, 4}};
// Floors ending in 0: none of section 4's word 12, and section 3's own row.
constexpr SectionRow kRoundFloorSection3Row{0, 10, 0, 0, 0, 0, 0, 0, 0, 0, 10, 10, 10, 0, 0, 0, 0};

// ---- Monsters.
// Type 339 (family 144) points at family 111's record.
constexpr int kRedirectedType = 339;
constexpr std::uint32_t kFamily111Record = 0x51D34;

// The three types are those of the family 111 ladder, and 279 is also the kind into which the
// treasure pot turns its contents.
constexpr RatedDrop kDrops[] = {{265, 279, 20}, {266, 279, 20}, {267, 279, 20}};

// Family 111 over floors 1 to 100, in tens.
constexpr MonsterPopRow kFamily111Ladder[] = {
    {265, 1, 10, 5},   {265, 11, 20, 10}, {266, 21, 30, 5}, {266, 31, 40, 10}, {266, 41, 50, 5},
    {267, 51, 60, 10}, {267, 61, 70, 5},  {267, 71, 80, 10}, {267, 81, 90, 5}, {267, 91, 100, 10},
};
constexpr std::uint16_t kLadderFamily = 111;

// ---- Traps: the spike trap leaves, the falling and arrow traps stay on the
// first ten floors, the anchor trap comes everywhere.
constexpr std::uint16_t kRemovedTrap = 36;
// The last floor that keeps these traps; the removal starts one floor further down, at 11.
constexpr std::uint16_t kShallowTrapsLastFloor = 10;
constexpr std::uint16_t kShallowTraps[] = {6, 16, 34, 25, 26, 27};
constexpr TrapRow kAddedTraps[] = {{38, 1, kLastFloor, 10}};

// ---- Item tables.
using item_pop_rows::AddOnAllFloors;
using item_pop_rows::PopNumber;
using item_pop_rows::Remove;

constexpr int kAll = kAllItemTables;
constexpr int kFloors = kFloorItemTables;
constexpr int kShops = kShopItemTables;
using item_pop_tables::kScrollFloorTable;
using item_pop_tables::kNormalShop;
using item_pop_tables::kBraceletShop;
using item_pop_tables::kArrowShop;
// Kind 0 matches every entry.
constexpr std::uint16_t kEveryKind = 0;

// clang-format off
constexpr ItemPopRow kItemEdits[] = {
    Remove(kAll, 69), Remove(kAll, 103), Remove(kAll, 99),
    AddOnAllFloors(kBraceletShop, 102, 5),
    PopNumber<40>(kFloors, 159), PopNumber<200>(kShops, 159),
    Remove(kFloors, 212),
    AddOnAllFloors(kScrollFloorTable, 279, 20),
    PopNumber<80>(kFloors, 396), PopNumber<100>(kShops, 396),
    Remove(kAll, 129), Remove(kAll, 130), Remove(kAll, 131), Remove(kAll, 132), Remove(kAll, 133), Remove(kAll, 145),
    Remove(kNormalShop, kEveryKind),
};
// clang-format on

// The arrow shop sells the trap items but the four extra one-way traps.
constexpr std::uint16_t kFirstTrapItem = 570;
constexpr std::uint16_t kLastTrapItem = 605;
constexpr std::uint16_t kFirstLeftOut = 578;
constexpr std::uint16_t kLastLeftOut = 581;
constexpr std::uint16_t kTrapItemPopNumber = 5;
// 605 - 570 + 1 = 36 trap items, less 581 - 578 + 1 = 4 left out, gives 32 rows.
constexpr std::size_t kShopTrapItems =
    (kLastTrapItem - kFirstTrapItem + 1) - (kLastLeftOut - kFirstLeftOut + 1);
constexpr auto kArrowShopEdits = [] {
    std::array<ItemPopRow, kShopTrapItems> rows{};
    std::size_t next = 0;
    for (std::uint16_t kind = kFirstTrapItem; kind <= kLastTrapItem; ++kind) {
        // The bounds skip 578 to 581 inclusive. They must match those in kShopTrapItems: too few
        // skipped would write past the array, too many would leave empty rows at its end.
        if (kind >= kFirstLeftOut && kind <= kLastLeftOut) continue;
        rows[next++] = AddOnAllFloors(kArrowShop, kind, kTrapItemPopNumber);
    }
    return rows;
}();
// Guards the total when the bounds of the trap items are edited.
static_assert(kShopTrapItems == 32);

// ---- Houses: frogs on even floors, throwers on odd ones, over house kind 7.
constexpr int kFrogHouse = 10;
constexpr int kThrowerHouse = 9;
// Both houses are written over this one kind, so a floor has either the frog or the thrower house
// in its place, not both.
constexpr int kWrittenHouseKind = 7;
constexpr HouseListEntry kFrogs[] = {{314}, {315}, {316}};
constexpr HouseListEntry kThrowers[] = {{184}, {185}, {186}, {196}, {197}, {198}, {199}, {252}, {253},
                                        {254}, {255}, {256}, {257}, {258}, {265}, {266}, {267}};
constexpr HouseList kHouses[] = {
    {kFrogHouse, "お手玉ハウスだ！", kFrogs},
    {kThrowerHouse, "投げ物ハウスだ！", kThrowers},
};
// Floors up to 30 give 48, floors 31 to 69 give 30 and deeper ones 20.
constexpr FloorStep kHouseWeights[] = {{30, 48}, {69, 30}, {kLastFloor, 20}};
constexpr std::size_t kEvenFloorWord = 0;
constexpr std::size_t kOddFloorWord = 7;
constexpr std::uint16_t kOtherHouseWeight = 1;

// ---- Special synthesis: a synthesis monster feeding a no-fly scroll to a
// shield gives it seals 86 and 74.
constexpr game::TokushuGouseiRow kSealRow{
    .flags = game::TokushuGouseiRow::kInMonsters, .material = 212, .weaponSeals = {}, .shieldSeals = {86, 74, 0}};

// The kind that tiger_uhorn.cpp registers as a custom shield; a change of kind must be made in
// both places.
constexpr std::uint16_t kStartingShield = 79;

}  // namespace
}  // namespace tiger_uhorn_tables

void VeyraHackTigerUhorn::Cds1Item() {
    using namespace tiger_uhorn_tables;
    game::SetSection1WeightRows(kItemWeights);
    ClearSection5Columns1And2();
}

void VeyraHackTigerUhorn::Cds1Map() {
    using namespace tiger_uhorn_tables;
    const std::uint16_t floor = FloorNumber();
    const std::uint16_t digit = floor % kFloorDigits;
    std::array<std::uint16_t, 8> counts;
    // Filled with the keep value first, so the six words that get no value here stay as they are
    // in the game.
    counts.fill(K);
    counts[kCountWordA] = ValueOnFloor(kCountWordABands, floor);
    counts[kCountWordB] = ValueOnFloor(kCountWordBBands, floor);
    game::WriteDungeonStateWords350(counts);

    SectionRow section4;
    section4.fill(K);
    section4[kSection4WideWord] = digit == kWideDigit ? kWide : kNarrow;
    // The digit is tested before the bands: floor 60 gets 0 although its band says 4.
    section4[kSection4CountWord] = digit == 0 ? 0 : ValueOnFloor(kSection4Counts, floor);
    game::FillSection4Rows(section4);

    if (digit == 0) {
        game::FillSection3Rows(kRoundFloorSection3Row);
    } else {
        // Section 3 is set on both branches. Without the restore, the special row of floor 10
        // could still be in place on floor 11.
        game::RestoreSection3Rows(game::RowSource::kFloorsOwn);
    }
    game::SetSection9Variant(digit == kWideDigit);
}

void VeyraHackTigerUhorn::Cds1MonsterSetting() {
    game::RedirectMonsterEntry(tiger_uhorn_tables::kRedirectedType, tiger_uhorn_tables::kFamily111Record);
}

void VeyraHackTigerUhorn::Cds1MonsterStatus() { ChangeDrops(monsterStatus, tiger_uhorn_tables::kDrops); }

void VeyraHackTigerUhorn::Cds1House() {
    using namespace tiger_uhorn_tables;
    const std::uint16_t floor = FloorNumber();
    const bool even = floor % 2 == 0;
    std::array<std::uint16_t, 9> row;
    row.fill(K);
    const std::uint16_t weight = ValueOnFloor(kHouseWeights, floor);
    // On floor 24 word 0 gets 48 and word 7 gets 1; on floor 75 word 0 gets 1 and word 7 gets 20.
    // The house written below is picked by the same even-odd test, so the weight and the house
    // must change together.
    row[kEvenFloorWord] = even ? weight : kOtherHouseWeight;
    row[kOddFloorWord] = even ? kOtherHouseWeight : weight;
    game::FillSection7Rows(row);
    housePop.WriteHouse(kWrittenHouseKind, even ? kFrogHouse : kThrowerHouse, hack::HouseLastFloor::kDeepRunsToTheEnd);
}

void VeyraHackTigerUhorn::SetMonsterPopControlData() {
    using namespace tiger_uhorn_tables;
    SetMonsterPopDataDefault(monsterPop);
    // The family's default rows leave before the ladder is added; in the reverse order the removal
    // would take the new rows as well.
    monsterPop.Remove(game::Monster(kLadderFamily, 0));
    AppendMonsterRows(monsterPop, kFamily111Ladder);
}

void VeyraHackTigerUhorn::SetTrapPopControlData() {
    using namespace tiger_uhorn_tables;
    // The defaults are loaded first, since the removals need rows to act on. The shallow traps
    // lose only floors 11 and deeper, and keep whatever rows they have above.
    SetTrapPopDataDefault(trapPop);
    trapPop.Remove(kRemovedTrap);
    for (const std::uint16_t kind : kShallowTraps) trapPop.RemoveFromFloor(kShallowTrapsLastFloor + 1, kLastFloor, kind);
    AppendTrapRows(trapPop, kAddedTraps);
}

void VeyraHackTigerUhorn::SetItemPopControlData() {
    using namespace tiger_uhorn_tables;
    // The general edits go in before the arrow shop's 32 trap rows, which are kept in an array of
    // their own because they are computed.
    SetItemPopDataEdited(itemPop, kItemEdits);
    ApplyItemPopEdits(itemPop, kArrowShopEdits);
}

void VeyraHackTigerUhorn::SetMonsterHousePopData() {
    using namespace tiger_uhorn_tables;
    // The house data is enabled before the lists are added. Cds1House later picks one of the two
    // by its house number, so the numbers in kHouses must match those it passes.
    EnableHousePopData(housePop);
    AddHouseLists(housePop, kHouses);
}

void VeyraHackTigerUhorn::InitTokushuGouseiTable() {
    // Assigns a whole new set holding just this row, so whatever the member held before is
    // replaced.
    tokushuGouseiRows_ = game::TokushuGouseiRows{tiger_uhorn_tables::kSealRow};
}

int VeyraHackTigerUhorn::AddHaveItem() { return AddIdentifiedItem(tiger_uhorn_tables::kStartingShield); }

}  // namespace hacks
