// MonsterHouse's floor-start rows, its trap and item tables and its
// starting items.

#include "hacks/monster/monster_house.h"

#include <array>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_table.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace monster_house {
namespace {

constexpr std::uint16_t K = game::kKeepRowWord;

// The dungeon state's eight count words from +350: the second pair 1 and 1.
constexpr std::array<std::uint16_t, 8> kCountWords{K, K, 1, 1, K, K, K, K};
// Every section-4 row: words 2, 11 and 12.
constexpr std::array<std::uint16_t, 17> kSection4Row{K, K, 0, K, K, K, K, K, K, K, K, 0, 24, K, K, K, K};
// Every section-7 row, the monster houses by floor.
constexpr std::array<std::uint16_t, 9> kSection7Row{200, 1, 1, 1, 1, 0, 1, 1, 1};

// The alarm switch and the tripping stone leave; the anger trap comes on
// floors 1 to 99; the pitfall weighs 1.
constexpr std::uint16_t kRemovedTraps[] = {19, 17};
constexpr TrapRow kTrapRows[] = {{.kind = 38, .firstFloor = 1, .lastFloor = 99, .weight = 10}};
constexpr TrapPopNumChange kTrapWeights[] = {{28, PopNumFixed<1>}};

// Two bracelets, the confusion scroll and a staff leave every table.
constexpr std::uint16_t kConfusionScroll = 199;
constexpr ItemPopRow kItemEdits[] = {
    item_pop_rows::Remove(kAllItemTables, 99),
    item_pop_rows::Remove(kAllItemTables, 103),
    item_pop_rows::Remove(kAllItemTables, kConfusionScroll),
    item_pop_rows::Remove(kAllItemTables, 365),
};

constexpr IdentifiedItem kStartingItems[] = {{25}, {kConfusionScroll}};

}  // namespace
}  // namespace monster_house

void VeyraHackMonsterHouse::Cds1Map() {
    using namespace monster_house;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(), kCountWords);
    game::FillSection4Rows(kSection4Row);
}

void VeyraHackMonsterHouse::Cds1House() { game::FillSection7Rows(monster_house::kSection7Row); }

void VeyraHackMonsterHouse::SetTrapPopControlData() {
    using namespace monster_house;
    SetTrapPopDataDefault(trapPop);
    for (const std::uint16_t kind : kRemovedTraps) trapPop.Remove(kind);
    AppendTrapRows(trapPop, kTrapRows);
    ChangeTrapPopNums(trapPop, kTrapWeights);
}

void VeyraHackMonsterHouse::SetItemPopControlData() { SetItemPopDataEdited(itemPop, monster_house::kItemEdits); }

int VeyraHackMonsterHouse::AddHaveItem() { return AddIdentifiedItemsOtherwiseZero(monster_house::kStartingItems); }

}  // namespace hacks
