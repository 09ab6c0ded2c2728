// YuugenHard: its monster and item tables, the section-5 rows and the five
// house lists it writes, through the driver into a block of the test's own.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/yuugen_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"

namespace {

constexpr std::size_t kHouseRows = 25;
constexpr std::uint8_t kFillerHouseFamily = 73;

sim::DungeonBlockSpec YuugenHardBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(19);
    spec.monsters = {{1, 99, 7, 83, 1},  {1, 99, 7, 83, 2}, {1, 99, 5, 112, 1},
                     {1, 99, 5, 112, 3}, {1, 99, 3, 122, 2}, {1, 99, 4, 73, 1}};
    spec.items.lists = {{{10, 192}, {10, 198}, {10, 200}, {10, 215}, {10, 205}, {10, 390}, {10, 401}, {10, 100}}};
    spec.items.tables = {std::vector<int>(15, 0)};
    for (std::size_t kind = 0; kind < spec.houseLists.size(); ++kind) {
        spec.houseLists[kind].assign(kHouseRows, {10, kFillerHouseFamily, static_cast<std::uint8_t>(1 + kind % 3)});
    }
    return spec;
}

class YuugenHard : public sim::YuugenTest {
protected:
    hacks::VeyraHackYuugenHard& Play(std::uint16_t floor = 5) {
        return SelectIn<hacks::VeyraHackYuugenHard>(YuugenHardBlock(), floor);
    }
};

// Level 1 of kinds 83 and 112 and every level of 122 leave the table; the
// other rows stay.
TEST_F(YuugenHard, MonsterTableWithoutTheRemovedKeys) {
    hacks::VeyraHackYuugenHard& hack = Play();
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    std::set<std::pair<int, int>> keys;
    for (const hack::PopData& row : hack.monsterPop.table) keys.insert({row.id, row.level});
    EXPECT_EQ(keys, (std::set<std::pair<int, int>>{{83, 2}, {112, 3}, {73, 1}}));
    EXPECT_EQ(hack.monsterPop.dungeonType, 19u);
    EXPECT_TRUE(hack.monsterPop.enabled);
}

TEST_F(YuugenHard, ItemTablesWithoutTheRemovedKinds) {
    hacks::VeyraHackYuugenHard& hack = Play();
    Run(&hack::VeyraHack::SetItemPopControlData);
    std::set<int> kinds;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        if (const hack::PopTable* table = hack.itemPop.GetTable(popType)) {
            for (const hack::PopData& row : *table) kinds.insert(row.id);
        }
    }
    EXPECT_TRUE(kinds.contains(100));
    for (const int removed : {192, 198, 200, 215, 205, 390, 401}) EXPECT_FALSE(kinds.contains(removed)) << removed;
}

// Every section-5 row takes the hack's values at each floor start.
TEST_F(YuugenHard, Section5Rows) {
    Play();
    StartFloor(6);
    const std::vector<std::uint16_t> row{0, 0, 0, 20, 0, 0, 0, 5, 0, 0, 20, 0, 0};
    const auto rows = sim::SectionRows(Mem(), game::kSection5, 4, 13);
    ASSERT_FALSE(rows.empty());
    for (const auto& held : rows) EXPECT_EQ(held, row);
}

// House kinds 1-4 and 8 take support tables 9-12 and 13 with their messages;
// 5-7 keep the game's rows. A second fill (a change of dungeon type) leaves
// each table as the first made it.
TEST_F(YuugenHard, FiveHouseTables) {
    hacks::VeyraHackYuugenHard& hack = Play();
    const std::size_t counts[] = {20, 15, 13, 6, 12};
    Run(&hack::VeyraHack::SetMonsterHousePopData);
    Run(&hack::VeyraHack::SetMonsterHousePopData);
    for (int support = 9; support <= 13; ++support) {
        SCOPED_TRACE(support);
        ASSERT_TRUE(hack.housePop.tables.contains(support));
        EXPECT_EQ(hack.housePop.tables.at(support).size(), counts[support - 9]);
        for (const hack::PopData& row : hack.housePop.tables.at(support)) EXPECT_EQ(row.popNumber, 20);
    }
    std::vector<std::vector<std::uint8_t>> before;
    for (int kind = 1; kind <= 8; ++kind) before.push_back(sim::HouseListRows(Mem(), kind));
    StartFloor(6);
    for (int kind = 1; kind <= 8; ++kind) {
        SCOPED_TRACE(kind);
        const bool kept = kind >= 5 && kind <= 7;
        EXPECT_EQ(sim::HouseListRows(Mem(), kind) == before[static_cast<std::size_t>(kind - 1)], kept);
    }
    const std::pair<int, std::string> messages[] = {{1, "ゴーストハウスだ！"}, {2, "パワーハウスだ！"},
                                                    {3, "ドレインハウスだ！"}, {4, "一ツ目ハウスだ！"},
                                                    {8, "マジックハウスだ！"}};
    for (const auto& [kind, text] : messages) EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), kind), text) << kind;
}

}  // namespace
