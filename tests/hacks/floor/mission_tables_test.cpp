// The Mission hack's tables: the item and trap pop tables, the rows of map
// section 4 and the trap-data value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hack/trap_pop_control.h"
#include "mission_fixture.h"
#include "support/dungeon_block_builder.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using Words = std::vector<std::uint16_t>;

// The lucky and thieving kinds that give way to ちからの種 (172).
constexpr std::uint16_t kReplaced[] = {65, 88, 103, 99, 105, 166, 167};
constexpr std::uint16_t kStrengthSeed = 172;
constexpr std::uint16_t kPitfall = 28;

// The dungeon block is built so that its tables surely hold the kinds the hack removes. Each table
// test loads the plain table from it separately, applies the expected change by hand and compares
// the result with the hack's own table.
class MissionTablesTest : public MissionTest {
private:
    // The lists hold the replaced kinds beside others, in floor tables and shops.
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = DeepDungeonSpec(15);
        OneItemListPerPopType(spec, 2, 2);
        const auto list = [](std::initializer_list<std::uint16_t> kinds) {
            std::vector<PopEntrySpec> entries;
            // Weights rise by one within a list, so 54, 65 and 70 get 3, 4 and 5. An entry that
            // lost its weight or its place when its kind was replaced would show up in the
            // comparison.
            std::uint16_t weight = 3;
            for (const std::uint16_t kind : kinds) entries.push_back({weight++, kind});
            return entries;
        };
        spec.items.lists[1] = list({54, 65, 70});
        spec.items.lists[2] = list({88, 90, 103, 99, 105});
        // This list already holds 172. After the change it has three entries of that kind, from
        // 166, 167 and 172 itself, and they must stay separate rather than be merged.
        spec.items.lists[6] = list({166, 160, 167, 172});
        // The normal shop and a category shop.
        spec.shops.lists[0] = list({182, 65, 147, 166});
        spec.shops.lists[3] = list({99, 50});
        // Pitfalls between other traps.
        spec.traps.insert(spec.traps.begin() + 1, {1, 5, 7, kPitfall});
        // The next entry differs from this one only in its kind, 29 instead of 28, which shows
        // that traps are dropped by kind and by nothing else.
        spec.traps.push_back({20, 9, 4, kPitfall});
        spec.traps.push_back({20, 9, 4, 29});
        return spec;
    }
};

TEST_F(MissionTablesTest, ItemTablesAreTheDungeonsOwnWithTheLuckyKindsAsStrengthSeeds) {
    Mission& hack = Play(12);
    hack::ItemPopControl own;
    Run([&] { own.LoadDefault(15); });
    Run(&hack::VeyraHack::SetItemPopControlData);
    EXPECT_EQ(hack.itemPop.dungeonType, 15u);
    EXPECT_EQ(hack.itemPop.mode, 0);
    EXPECT_TRUE(hack.itemPop.enabled);
    std::vector<std::uint16_t> met;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        SCOPED_TRACE(testing::Message() << "table " << popType);
        const hack::PopTable* table = own.GetTable(popType);
        // Pop types without a table in this dungeon have nothing to compare.
        if (table == nullptr) continue;
        hack::PopTable wanted = *table;
        for (hack::PopData& entry : wanted) {
            // Only the id of a replaced kind is changed in the expected table, so every other
            // field of the entry has to match the dungeon's own.
            if (std::ranges::find(kReplaced, entry.id) == std::end(kReplaced)) continue;
            met.push_back(entry.id);
            entry.id = kStrengthSeed;
        }
        EXPECT_EQ(*hack.itemPop.GetTable(popType), wanted);
    }
    // Without this check the test would also pass on a block that holds none of the seven kinds,
    // as nothing would have been replaced.
    for (const std::uint16_t kind : kReplaced) {
        EXPECT_NE(std::ranges::find(met, kind), met.end()) << "kind " << kind << " is in the dungeon's tables";
    }
}

TEST_F(MissionTablesTest, TrapTableIsTheDungeonsOwnWithoutPitfalls) {
    Mission& hack = Play(12);
    hack::TrapPopControl own;
    Run([&] { own.LoadDefault(15); });
    hack::PopTable wanted = own.table;
    // Makes sure there is a pitfall to remove; otherwise an untouched table would pass.
    ASSERT_TRUE(std::ranges::any_of(wanted, [](const hack::PopData& e) { return e.id == kPitfall; }));
    std::erase_if(wanted, [](const hack::PopData& e) { return e.id == kPitfall; });
    hack.trapPop.table.push_back({.firstFloor = 1, .floorCount = 1, .popNumber = 1, .id = 3});
    Run(&hack::VeyraHack::SetTrapPopControlData);
    EXPECT_EQ(hack.trapPop.table, wanted) << "emptied first, then loaded";
    EXPECT_EQ(hack.trapPop.dungeonType, 15u);
    EXPECT_TRUE(hack.trapPop.enabled);
}

TEST_F(MissionTablesTest, MapRowsOfSection4TakeThreeValuesAndKeepTheRest) {
    Play(12);
    // Read before the change. Words 2, 4 and 5 are then given the expected values, while word 3
    // between them and all the others must come back as read.
    std::vector<Words> wanted = SectionRows(Mem(), game::kSection4, 2, 17);
    ASSERT_FALSE(wanted.empty());
    for (Words& row : wanted) {
        row[2] = 0;
        row[4] = 6;
        row[5] = 0;
    }
    Run(&hack::VeyraHack::Cds1Map);
    EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), wanted);
}

TEST_F(MissionTablesTest, PoisonArrowTrapDataByte10Becomes15) {
    Play(12);
    // Trap 26 is the neighbouring entry; its value before and after shows that the change does not
    // land one entry too early.
    int before26 = 0;
    Run([&] { before26 = game::TrapDataValueAt(26, game::DataOffset{10}, 2); });
    const std::vector<Write> writes = Run(&hack::VeyraHack::Cds1Trap);
    int value = 0;
    int after26 = 0;
    Run([&] {
        value = game::TrapDataValueAt(27, game::DataOffset{10}, 2);
        after26 = game::TrapDataValueAt(26, game::DataOffset{10}, 2);
    });
    EXPECT_EQ(value, 15);
    EXPECT_EQ(after26, before26);
    // Exactly one write of two bytes is allowed, 15 with the low byte first, so rewriting more of
    // the table than this value would fail.
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].second, (std::vector<std::uint8_t>{15, 0}));
}

}  // namespace
}  // namespace sim
