// Oshiire selected as the menu selects it and run against the simulated game:
// its category weights, section-5 rows and cleared chances, the count pairs
// and section-4 rows by floor number, its one trap kind and dungeon type 2's
// item rows stretched.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "hack/pop_control.h"
#include "small_reproduce_fixture.h"
#include "support/section_rows.h"

namespace {

using Words = std::vector<std::uint16_t>;

class OshiireRules : public sim::OshiireTest {};

TEST_F(OshiireRules, ItemStepWritesWeightsSection5AndClearsTheChances) {
    Play();
    // Fills bytes 398 to 428, one more than the thirty chances, so that clearing shows against
    // non-zero values and a write one byte too far would change 428.
    Mem().Fill(DungeonStateAt(398), 31, 0x33);
    Run(&hack::VeyraHack::Cds1Item);
    for (const Words& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
        EXPECT_EQ(row, (Words{15, 15, 10, 10, 0, 20, 60, 60, 0, 30, 10, 0, 20, 0, 0}));
    }
    for (const Words& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) {
        EXPECT_EQ(row, (Words{100, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 0, 0}));
    }
    EXPECT_EQ(ChanceBytes(), std::vector<std::uint8_t>(30, 0));
    EXPECT_EQ(Mem().U8(DungeonStateAt(428)), 0x33) << "the byte after the thirty is kept";
}

TEST_F(OshiireRules, CountPairsAndSection4RowsByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t third;
        std::uint16_t section4;
        std::uint16_t section4Twelfth;
    };
    // The floors sit on both sides of each switch: the third count word drops from 4 to 3 between
    // floors 2 and 3, and the section-4 words become 6 and 3 between floors 5 and 6.
    const Case cases[] = {{1, 4, 0, 0}, {2, 4, 0, 0}, {3, 3, 0, 0}, {5, 3, 0, 0}, {6, 3, 6, 3}, {40, 3, 6, 3}};
    const Words before{101, 102, 103, 104, 105, 106, 107, 108};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        // Eight distinct values tell kept words from written ones: 101, 102, 105 and 106 must
        // survive, while the other four are replaced.
        SetCountWords(before);
        // Must be read before the step runs. Only words 0 and 12 of each row are then patched, so
        // a change to any other word fails the comparison.
        std::vector<Words> section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        Run(&hack::VeyraHack::Cds1Map);
        EXPECT_EQ(CountWords(), (Words{101, 102, c.third, 3, 105, 106, 0, 0}));
        for (Words& row : section4) {
            row[0] = c.section4;
            row[12] = c.section4Twelfth;
        }
        EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, 17), section4);
    }
}

TEST_F(OshiireRules, OneTrapKindOnFloorsOneTo99) {
    auto& hack = Play();
    Run(&hack::VeyraHack::SetTrapPopControlData);
    // Stops the test here on a wrong size, since row 0 is read next.
    ASSERT_EQ(hack.trapPop.table.size(), 1u);
    const hack::PopData& row = hack.trapPop.table[0];
    EXPECT_EQ(row.firstFloor, 1);
    EXPECT_EQ(row.LastFloor(), 99);
    EXPECT_EQ(row.popNumber, 5);
    EXPECT_EQ(row.id, 26);
    EXPECT_TRUE(hack.trapPop.enabled);
    EXPECT_EQ(hack.trapPop.dungeonType, kDungeonType);
}

TEST_F(OshiireRules, ItemRowsOfType2WithRowsEndingOnFloor5RunningTo99) {
    auto& hack = Play();
    // A second control, loaded with type 2's default rows, serves as the reference for the table
    // the hack builds.
    hack::ItemPopControl type2;
    Run([&] { type2.LoadDefault(2); });
    Run(&hack::VeyraHack::SetItemPopControlData);
    EXPECT_EQ(hack.itemPop.dungeonType, kDungeonType) << "under the current type's header";
    int stretched = 0;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        const hack::PopTable* own = type2.GetTable(popType);
        if (own == nullptr) continue;
        const hack::PopTable& table = *hack.itemPop.GetTable(popType);
        // Rows are stretched in place, none added or dropped, and equal sizes let one index serve
        // both tables.
        ASSERT_EQ(table.size(), own->size());
        for (std::size_t k = 0; k < own->size(); ++k) {
            hack::PopData wanted = (*own)[k];
            if (wanted.LastFloor() == 5) {
                // Both end floors count, so a row on floors 3 to 5 becomes 99 - 3 + 1 = 97 floors
                // long and ends on 99. Other rows must match unchanged.
                wanted.floorCount = static_cast<std::uint16_t>(99 - wanted.firstFloor + 1);
                ++stretched;
            }
            EXPECT_EQ(table[k], wanted) << k;
        }
    }
    // Without a row ending on floor 5, the loop would pass without testing the stretch.
    EXPECT_GT(stretched, 0) << "type 2 holds rows ending on floor 5";
}

}  // namespace
