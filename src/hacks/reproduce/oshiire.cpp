/*
 * Fills the item, map and trap tables of the Oshiire hack from the constants below. The item step
 * writes fixed weights, while the map step first reads the floor number from the game snapshot and
 * lowers or raises a few words on the first floors. The trap and item-row steps work on the
 * trapPop and itemPop tables instead, setting them up before adding to them or stretching them.
 */
#include "hacks/reproduce/oshiire.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace {

// Marks the words that get no value of their own here: four of the count words and fifteen of the
// seventeen section-4 words.
constexpr std::uint16_t kOshiireKeep = game::kKeepRowWord;

constexpr std::array<std::uint16_t, 15> kOshiireCategoryWeights{15, 15, 10, 10, 0, 20, 60, 60, 0, 30, 10, 0, 20, 0, 0};
constexpr std::array<std::uint16_t, 13> kOshiireSection5Row{100, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0};

// The count-pair words at the dungeon state's +350; the third is 4 on the
// first floor numbers.
constexpr std::array<std::uint16_t, 8> kOshiireCountWords{kOshiireKeep, kOshiireKeep, 3, 3,
                                                          kOshiireKeep, kOshiireKeep, 0, 0};
constexpr std::size_t kOshiireRaisedCountWord = 2;
constexpr std::uint16_t kOshiireRaisedCount = 4;
// The last floor included, so floors 1 and 2 get the raised count.
constexpr std::uint16_t kOshiireLastRaisedCountFloor = 2;

// Section-4 words 0 and 12 (6 and 3), both 0 on the first floor numbers.
constexpr std::size_t kOshiireSection4Twelfth = 12;
constexpr std::uint16_t kOshiireSection4First = 6;
constexpr std::uint16_t kOshiireSection4TwelfthWord = 3;
constexpr std::uint16_t kOshiireLastShallowFloor = 5;

constexpr TrapRow kOshiireTrap{26, 1, 99, 5};  // 鉄の矢のワナ

constexpr std::uint8_t kOshiireItemRowsType = 2;  // 鍛錬の押入
constexpr int kOshiireShortRowsLastFloor = 5;
constexpr int kOshiireStretchedLastFloor = 99;

}  // namespace

void VeyraHackOshiire::Cds1Item() {
    game::SetSection1WeightRows(kOshiireCategoryWeights);
    game::FillSection5Rows(kOshiireSection5Row);
    ClearBlessCurseChances();
}

// Floor 2 gets count word 4 and zeros in section 4; floor 4 gets 3 and zeros; floor 6 gets 3, then
// 6 and 3. Floor 0 is in neither band and is treated like a deep floor.
void VeyraHackOshiire::Cds1Map() {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    std::array<std::uint16_t, 8> counts = kOshiireCountWords;
    if (floor >= 1 && floor <= kOshiireLastRaisedCountFloor) counts[kOshiireRaisedCountWord] = kOshiireRaisedCount;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), counts);
    std::array<std::uint16_t, 17> row;
    // The array starts uninitialised, so it must be filled before the two chosen words are set.
    row.fill(kOshiireKeep);
    const bool shallow = floor >= 1 && floor <= kOshiireLastShallowFloor;
    row[0] = shallow ? 0 : kOshiireSection4First;
    row[kOshiireSection4Twelfth] = shallow ? 0 : kOshiireSection4TwelfthWord;
    game::FillSection4Rows(row);
}

void VeyraHackOshiire::SetTrapPopControlData() {
    // Resetting first leaves the row appended next as the table's content.
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, {&kOshiireTrap, 1});
}

void VeyraHackOshiire::SetItemPopControlData() {
    SetItemPopDataOfType(itemPop, kOshiireItemRowsType);
    // Needs the rows loaded by the line above, since it stretches rows already in the table.
    itemPop.ExtendFloors(hack::PopTableIndexes(game::ExpandItemPopTypes(kAllItemTables)), kOshiireShortRowsLastFloor,
                         kOshiireStretchedLastFloor);
}

}  // namespace hacks
