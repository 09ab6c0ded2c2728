/*
 * Sets up and times a race through the dungeon. The tables at the top hold the numbers, and the
 * methods below apply them to item weights, map rows, shopkeepers, monsters and items, while
 * ObjConvertVeyra checks the play time on new turns. The snapshot's dungeon type steers much of
 * this: CountsSteps sets two types apart for the starting items and the time limit, and one of
 * those two also has its items identified.
 */
#include "hacks/cooperate/share_floor_time_limit.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_edits.h"
#include "game/data/dungeon_types.h"
#include "game/records/hero_status.h"
#include "game/records/identification.h"
#include "game/records/monster.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/common/item_weights.h"
#include "hacks/common/object_hooks.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace floor_race_rows {

namespace ir = item_pop_rows;
using game::RowColumn;

constexpr bool CountsSteps(std::uint8_t type) {
    return type == game::kDungeonGachinkoManpokei || type == game::kDungeonManpoNoKeiken;
}

// The step-counting dungeons take the whole list, the others its last three.
constexpr IdentifiedItem kStartingItems[] = {
    {.kind = 10}, {.kind = 75}, {.kind = 96}, {.kind = 129, .number = 1}, {.kind = 145, .number = 1}, {.kind = 373},
};
// Counted from the end of the list, this gives kinds 129, 145 and 373. An item meant for the
// step-counting dungeons alone has to stand ahead of these three.
constexpr std::size_t kStartingItemsEverywhere = 3;

constexpr ItemWeightRows kWeights{{20, 20, 5, 0, 0, 10, 50, 50, 0, 30, 20, 0, 0, 0, 0},
                                  {250, 10, 10, 10, 0, 10, 10, 0, 0, 0, 0, 0, 0}};

// Section 4: columns 0, 9, 11 and 12 written, 12 by the floor number.
constexpr std::size_t kLayoutColumn = 12;
constexpr std::uint16_t kFirstFloorLayout = 31;
constexpr std::uint16_t kLaterFloorLayout = 3;
// Column 12 is missing here because it depends on the floor; Cds1Map fills it in.
constexpr auto kSection4Row =
    game::KeptRowWith<17>({RowColumn{0, 31}, game::ZeroColumn(9), game::ZeroColumn(11)});

constexpr hack::PristineStatusRow kShopkeepers[] = {
    {.type = 166, .values = hack::StatusValues{500, 200, 50, 2, 5000}},   // 店主
    {.type = 167, .values = hack::StatusValues{700, 300, 70, 2, 10000}},  // 店長
    {.type = 168, .values = hack::StatusValues{900, 400, 90, 2, 30000}},  // 大店長
};

// No ンドゥバ on floors 1 to 5; the 怪盗ペリカン family only in the rows below.
constexpr int kNdobaType = 209;
constexpr std::uint16_t kNdobaFreeLastFloor = 5;
constexpr std::uint16_t kPelicanFamily = 123;
constexpr std::uint16_t kPelicanLevels = 3;
constexpr MonsterPopRow kPelicanRows[] = {
    CountedMonsterRow(5, 7, 10, 301), CountedMonsterRow(12, 8, 10, 302), CountedMonsterRow(20, 10, 10, 303)};

// Every table, in this order.
constexpr std::uint16_t kRemovedKinds[] = {
    1,   2,   3,   18,  19,  20,  22,  24,  25,  27,  31,  34,  39,  40,  45,  46,  51,  55,  57,  58,
    61,  64,  65,  68,  69,  71,  72,  73,  75,  82,  85,  88,  90,  91,  92,  94,  95,  96,  98,  100,
    107, 109, 160, 164, 165, 166, 168, 169, 170, 173, 174, 175, 177, 178, 179, 181, 182, 193, 198, 206,
    207, 208, 210, 211, 212, 213, 216, 217, 219, 220, 221, 222, 223, 224, 353, 359, 362, 363, 364, 366,
    367, 370, 372, 373, 376, 377, 389, 393, 395, 398, 400, 129, 142, 147, 148, 150, 527};
// Catches a kind dropped or added by accident, but not one exchanged for another. The number has
// to change together with the list.
static_assert(std::size(kRemovedKinds) == 97);
// Dungeon type 27 also loses 識別の腕輪, 識別の巻物 and 識別の壺.
constexpr std::uint16_t kIdentifierKinds[] = {93, 191, 391};

// The array's length is deduced from the list, so a longer list brings its own rows without a
// second count to keep in step.
template <std::size_t N>
constexpr auto RemoveRows(const std::uint16_t (&kinds)[N]) {
    std::array<ItemPopRow, N> rows{};
    for (std::size_t k = 0; k < N; ++k) rows[k] = ir::Remove(kAllItemTables, kinds[k]);
    return rows;
}
// The default tables have to be loaded before anything can be removed from them, so row 0 is the
// load and each removal moves up by one: kind 1, first in the list, lands in row 1. That makes 98
// rows for 97 kinds.
constexpr auto kItemRows = [] {
    std::array<ItemPopRow, std::size(kRemovedKinds) + 1> rows{};
    rows[0] = ir::LoadDefault();
    const auto removed = RemoveRows(kRemovedKinds);
    for (std::size_t k = 0; k < removed.size(); ++k) rows[k + 1] = removed[k];
    return rows;
}();
constexpr auto kIdentifierRows = RemoveRows(kIdentifierKinds);

}  // namespace floor_race_rows

namespace rows = floor_race_rows;

VeyraHackShareFloorTimeLimit::Mask VeyraHackShareFloorTimeLimit::ObjConvertVeyra(ObjView obj, ObjExtView,
                                                                                 GameAddress) {
    if (!hack::TurnCounterChanged()) return 0;
    if (!rows::CountsSteps(game::TheGameSnapshot().dungeonType)) {
        // This branch works on the hero's record, so its mask is returned for the write-back. The
        // step-counting branch below does not touch the record and returns 0.
        return game::KillHeroAfterPlayTime(kFloorRacePlayTimeLimit, obj);
    }
    game::ApplyPlayTimeLimit(kFloorRacePlayTimeLimit);
    return 0;
}

VeyraHackShareFloorTimeLimit::Mask VeyraHackShareFloorTimeLimit::ObjConvertItem(ObjView obj, ObjExtView,
                                                                                GameAddress) {
    if (game::TheGameSnapshot().dungeonType != game::kDungeonGachinkoManpokei) return 0;
    return IdentifyNewItem(obj);
}

void VeyraHackShareFloorTimeLimit::ChangeShikibetsu() {
    if (game::TheGameSnapshot().dungeonType == game::kDungeonGachinkoManpokei) game::IdentifyAllKinds();
}

// Kinds 75, 96, 129 and 373 are also in kRemovedKinds. That list only edits the item tables, so it
// does not keep them from being handed out here.
int VeyraHackShareFloorTimeLimit::AddHaveItem() {
    const std::span<const IdentifiedItem> all(rows::kStartingItems);
    return AddIdentifiedItems(rows::CountsSteps(game::TheGameSnapshot().dungeonType)
                                  ? all
                                  : all.last(rows::kStartingItemsEverywhere));
}

void VeyraHackShareFloorTimeLimit::Cds1Item() { WriteItemWeightRows(rows::kWeights); }

void VeyraHackShareFloorTimeLimit::Cds1Map() {
    // A copy, since the shared row is constant. Column 12 becomes 31 on floor 1 and 3 on later
    // floors.
    auto section4 = rows::kSection4Row;
    section4[rows::kLayoutColumn] =
        game::TheGameSnapshot().floorIndex == 1 ? rows::kFirstFloorLayout : rows::kLaterFloorLayout;
    game::FillSection4Rows(section4);
    game::RestoreSection3Rows(game::RowSource::kDefault);
}

void VeyraHackShareFloorTimeLimit::Cds1MonsterStatus() {
    hack::StorePristineStatusRows(monsterStatus, rows::kShopkeepers);
}

void VeyraHackShareFloorTimeLimit::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    // The defaults come first, because the removals below need rows to work on.
    monsterPop.LoadDefault(game::TheGameSnapshot().dungeonType);
    monsterPop.RemoveFromFloor(1, rows::kNdobaFreeLastFloor, game::Monster(rows::kNdobaType));
    // All three levels of the family go before the new rows are appended; in the other order this
    // loop would take the new rows out again.
    for (std::uint16_t level = 1; level <= rows::kPelicanLevels; ++level) {
        monsterPop.Remove(game::Monster(rows::kPelicanFamily, level));
    }
    AppendMonsterRows(monsterPop, rows::kPelicanRows);
}

void VeyraHackShareFloorTimeLimit::SetItemPopControlData() {
    FillItemPopData(itemPop, rows::kItemRows);
    // These removals follow the fill, whose first row loads the defaults. In this dungeon type
    // ChangeShikibetsu identifies all kinds, which leaves the identifying items without a use.
    if (game::TheGameSnapshot().dungeonType == game::kDungeonGachinkoManpokei) {
        ApplyItemPopEdits(itemPop, rows::kIdentifierRows);
    }
}

}  // namespace hacks
