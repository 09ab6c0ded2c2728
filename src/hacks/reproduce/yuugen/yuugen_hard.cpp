/*
 * Builds the tables behind a harder dungeon: the default monster rows minus three entries, item
 * rows with seven kinds taken out, and five monster house lists of its own. The constants hold the
 * data and the overrides below hand them to shared helpers. Houses take two steps that share
 * housePop: SetMonsterHousePopData stores the lists under support kinds 9 to 13, then Cds1House
 * assigns those lists to the house kinds in play.
 */
#include "hacks/reproduce/yuugen/yuugen_hard.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include "game/data/dungeon_edits.h"
#include "game/records/monster.h"
#include "hacks/common/pop_data_bodies.h"

namespace hacks {

namespace yuugen_hard {
namespace {

// Thirteen values, nonzero only at indices 3, 7 and 10 (20, 5 and 20).
constexpr std::array<std::uint16_t, 13> kYuugenHardSection5Row{0, 0, 0, 20, 0, 0, 0, 5, 0, 0, 20, 0, 0};

// Leave the monster table: level 0 is every level of the kind.
constexpr game::Monster kYuugenHardRemovedMonsters[] = {game::Monster(83, 1), game::Monster(112, 1),
                                                        game::Monster(122, 0)};

constexpr ItemPopRow kYuugenHardItemEdits[] = {
    item_pop_rows::Remove(kAllItemTables, 192), item_pop_rows::Remove(kAllItemTables, 198),
    item_pop_rows::Remove(kAllItemTables, 200), item_pop_rows::Remove(kAllItemTables, 215),
    item_pop_rows::Remove(kAllItemTables, 205), item_pop_rows::Remove(kAllItemTables, 390),
    item_pop_rows::Remove(kAllItemTables, 401),
};

// These bounds match the lowest and highest kind in kYuugenHardHouses. A list added under kind 14
// needs the upper bound raised too, or the reset would not cover it.
constexpr int kYuugenHardFirstSupportKind = 9;
constexpr int kYuugenHardLastSupportKind = 13;

// clang-format off
constexpr HouseListEntry kYuugenHardGhostHouse[] = {
    {193}, {194}, {195}, {210}, {211}, {212}, {213}, {214}, {215}, {216},
    {219}, {220}, {221}, {222}, {283}, {284}, {285}, {292}, {293}, {294},
};
constexpr HouseListEntry kYuugenHardPowerHouse[] = {
    {181}, {182}, {183}, {265}, {266}, {267}, {272}, {273}, {274}, {275}, {276}, {277}, {286}, {287}, {288},
};
constexpr HouseListEntry kYuugenHardDrainHouse[] = {
    {174}, {232}, {233}, {234}, {235}, {236}, {237}, {238}, {239}, {268}, {269}, {270}, {271},
};
// Lists may overlap: 287 and 288 are also in the power house, as 292 to 294 are in both the ghost
// and magic houses.
constexpr HouseListEntry kYuugenHardOneEyeHouse[] = {
    {176}, {177}, {287}, {288}, {318}, {319},
};
constexpr HouseListEntry kYuugenHardMagicHouse[] = {
    {178}, {179}, {180}, {259}, {260}, {261}, {262}, {263}, {264}, {292}, {293}, {294},
};
// clang-format on

constexpr HouseList kYuugenHardHouses[] = {
    {9, "ゴーストハウスだ！", kYuugenHardGhostHouse},  {10, "パワーハウスだ！", kYuugenHardPowerHouse},
    {11, "ドレインハウスだ！", kYuugenHardDrainHouse}, {12, "一ツ目ハウスだ！", kYuugenHardOneEyeHouse},
    {13, "マジックハウスだ！", kYuugenHardMagicHouse},
};
// Entry counts in the order of kYuugenHardHouses; adding or dropping an entry without changing its
// count here stops the build.
constexpr std::size_t kYuugenHardHouseCounts[] = {20, 15, 13, 6, 12};
static_assert(HouseListsHaveCounts(kYuugenHardHouses, kYuugenHardHouseCounts));

// House kinds 5 to 7 keep the game's lists.
constexpr HouseAssignment kYuugenHardHouseWrites[] = {{1, 9}, {2, 10}, {3, 11}, {4, 12}, {8, 13}};

}  // namespace
}  // namespace yuugen_hard

void VeyraHackYuugenHard::Cds1Item() { game::FillSection5Rows(yuugen_hard::kYuugenHardSection5Row); }

void VeyraHackYuugenHard::SetMonsterPopControlData() {
    // The defaults go in first, because a removal only has an effect on rows already in the table.
    SetMonsterPopDataDefault(monsterPop);
    for (const game::Monster& monster : yuugen_hard::kYuugenHardRemovedMonsters) monsterPop.Remove(monster);
}

void VeyraHackYuugenHard::SetItemPopControlData() { SetItemPopDataEdited(itemPop, yuugen_hard::kYuugenHardItemEdits); }

// Emptied first: a change of dungeon type does not add the rows twice.
void VeyraHackYuugenHard::SetMonsterHousePopData() {
    using namespace yuugen_hard;
    ResetHousePopKinds(housePop, kYuugenHardFirstSupportKind, kYuugenHardLastSupportKind);
    AddHouseLists(housePop, kYuugenHardHouses);
}

// Each pair is a house kind and the support kind whose list it gets, so {8, 13} gives kind 8 the
// magic list. The lists must already be in housePop.
void VeyraHackYuugenHard::Cds1House() {
    WriteHouses(housePop, yuugen_hard::kYuugenHardHouseWrites);
}

}  // namespace hacks
