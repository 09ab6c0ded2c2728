// The ShinsouMPI species rows through the monster hook: row choice by level
// and floor band, experience by variant, the clauses every row adds, the
// state rows with and without an extension record, and species 91 by level.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "game/memory/game_address.h"
#include "game/records/item_record.h"
#include "hacks/monster/shinsou_mpi/smpi_species_table.h"
#include "smpi_monster_pass.h"

using hacks::shinsou_mpi::SmpiVariant;
using sim::Row;

namespace {

using enum SmpiVariant;

TEST(SmpiSpeciesTable, EntriesOfTheListedSpeciesOnly) {
    const std::set<int> without{125, 127, 133, 134, 135, 136, 138, 140, 142, 144, 145, 146, 148, 150,
                                152, 154, 156, 158, 160, 161, 162, 163, 164, 166, 169};
    for (int species = 0; species <= 600; ++species) {
        const bool listed = species >= 73 && species <= 170 && !without.contains(species);
        EXPECT_EQ(hacks::shinsou_mpi::HasSpeciesEntry(static_cast<std::uint16_t>(species)), listed) << species;
    }
}

class SmpiSpeciesRows : public sim::SmpiMonsterPass {};

TEST_F(SmpiSpeciesRows, RowsByLevelFloorAndVariant) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t species, level, floor;
        std::initializer_list<int> draws;
        Row row;
        const char* name;
    };
    const Case cases[] = {
        // Species 82 level 3: tier 1 down to floor 93, then tier 2 with E4(15000, 20000, 15000, 10000).
        {kNormal, 82, 3, 93, {}, {900, 300, 30, 2, 10000}, "ケルナ1+"},
        {kNormal, 82, 3, 94, {}, {999, 300, 30, 2, 15000}, "ケルナ2+"},
        {kEasy, 82, 3, 94, {}, {999, 300, 30, 2, 20000}, "ケルナ2+"},
        {kHard, 82, 3, 94, {6}, {999, 300, 30, 2, 10000}, "ケルナ2+"},
        {kHard, 82, 3, 94, {7}, {999, 300, 30, 2, 15000}, "ケルナ2+"},
        // Species 74 by floor alone.
        {kNormal, 74, 1, 40, {}, {200, 200, 40, 6, 0}, "ケルナ2+"},
        {kNormal, 74, 3, 40, {}, {200, 200, 40, 6, 0}, "ケルナ2+"},
        // E2(200, 100) of species 76 level 3 on floors 44-65.
        {kEasy, 76, 3, 50, {}, {110, 40, 25, 2, 200}, "ケルナ2+"},
        {k106F, 76, 3, 50, {6}, {110, 40, 25, 2, 100}, "ケルナ2+"},
        {k106F, 76, 3, 50, {7}, {110, 40, 25, 2, 200}, "ケルナ2+"},
        // Names instead of tiers.
        {kNormal, 112, 1, 5, {}, {14, 6, 5, 2, 8}, "しおいいやん+"},
        {kNormal, 123, 4, 80, {}, {150, 50, 18, 8, 1500}, "怪盗ペリカン６世+"},
        {kNormal, 103, 3, 36, {}, {100, 50, 12, 2, 550}, "特大チンタラ+"},
        // A level no row lists: marked only.
        {kNormal, 73, 4, 5, {}, {20, 7, 5, 2, 9}, "ケルナ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " species " << c.species << " level "
                                        << c.level << " floor " << c.floor);
        OnSmpiFloor(c.floor);
        PlaceMonster(c.species, c.level);
        game.Item(310).Kind(108);
        Mem().SetU32(game.Record(kRecord) + 224, game.Record(310).Value());
        PassAs(c.variant, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Written(), c.row);
        EXPECT_EQ(Name(), c.name);
    }
}

TEST_F(SmpiSpeciesRows, ClausesFlagsAndColours) {
    OnSmpiFloor(94);
    // Species 113 level 4: no status, but bit 0x04 of +103 cleared and the mark.
    PlaceMonster(113, 4);
    SetU8(103, 0x05);
    PassAs(kNormal);
    EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 9}));
    EXPECT_EQ(U8At(103), 0x01);
    EXPECT_EQ(Name(), "ケルナ+");

    // Level 3 from floor 94: the bit set again, routine word 3338, +342 bit 0x02.
    PlaceMonster(113, 3);
    SetU8(103, 0x00);
    PassAs(kEasy);
    EXPECT_EQ(Written(), (Row{450, 120, 45, 2, 8000}));
    EXPECT_EQ(U8At(103), 0x04);
    EXPECT_EQ(U16At(478), 3338);
    EXPECT_EQ(U8At(342) & 0x02, 0x02);

    // Species 103's colour by variant.
    for (const auto& [variant, colour] : {std::pair{kEasy, 177}, std::pair{kHard, 181}}) {
        PlaceMonster(103, 3);
        PassAs(variant, {0});
        EXPECT_EQ(U8At(497), colour);
    }

    // Species 137: bit 0x40 of +343 cleared, routine word 2362 on a draw below 4.
    for (const auto& [draw, word] : {std::pair{3, 2362}, std::pair{4, 0}}) {
        PlaceMonster(137, 1);
        SetU8(343, 0x40);
        PassAs(kNormal, {draw});
        EXPECT_EQ(U8At(343), 0);
        EXPECT_EQ(U16At(486), word);
    }
}

TEST_F(SmpiSpeciesRows, StateRowsWriteTheExtensionOnlyWhenTheRecordHasOne) {
    const game::GameAddress ext = game.ExtRecord(kRecord);
    OnSmpiFloor(82);
    for (const bool withExt : {true, false}) {
        SCOPED_TRACE(withExt);
        Mem().SetU8(ext, 0x01);
        auto monster = PlaceMonster(84, 3);
        if (withExt) monster.WithExtRecord();
        PassAs(kNormal);
        EXPECT_EQ(Written(), (Row{150, 90, 12, 3, 2000}));
        EXPECT_EQ(U8At(2) & 0x20, 0x20);
        EXPECT_EQ(U8At(38), 9);
        EXPECT_EQ(U8At(100) & 0x24, 0x20);
        EXPECT_EQ(Mem().U8(ext), withExt ? 0x11 : 0x01);
    }
}

TEST_F(SmpiSpeciesRows, Species91ByLevel) {
    struct Case {
        std::uint16_t level, floor, hp, maxHp;
        std::uint16_t expectedHp;
        Row row;
    };
    const Case cases[] = {
        {1, 5, 20, 20, 5, {5, 0, 5, 4, 9}},
        {8, 9, 20, 20, 20, {20, 7, 5, 2, 9}},
        {12, 5, 20, 20, 20, {20, 7, 5, 2, 9}},
        {17, 5, 20, 20, 25, {25, 7, 5, 2, 9}},
        {30, 5, 10, 20, 10, {30, 7, 5, 2, 9}},
        {60, 5, 40000, 40000, 65535, {65535, 7, 5, 2, 9}},
        {65, 5, 20, 20, 40, {40, 7, 6, 2, 9}},
        {76, 5, 20, 20, 40, {40, 8, 6, 2, 9}},
        {80, 5, 20, 20, 380, {380, 77, 15, 4, 2112}},
        {200, 5, 20, 20, 380, {380, 77, 15, 6, 2112}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        OnSmpiFloor(c.floor);
        PlaceMonster(91, c.level, c.hp, c.maxHp);
        PassAs(kNormal);
        EXPECT_EQ(Hp(), c.expectedHp);
        EXPECT_EQ(Written(), c.row);
    }
    // Levels 1-8 on the shallow floors: +148 and +504 through the pair bit.
    OnSmpiFloor(3);
    PlaceMonster(91, 2);
    PassAs(kEasy);
    EXPECT_EQ(U8At(148), 1);
    EXPECT_EQ(U8At(504), 2);
}

// The chances that differ by variant: species 108's special at level 4
// (128, Easy 64), the held item of species 147 and 165 (1, Easy 4), and
// Hard's chance of 128 that species 121 level 3 drops its held item.
TEST_F(SmpiSpeciesRows, ChancesByVariant) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t species, level, floor;
        bool holds;
        std::initializer_list<int> draws;
        const char* name;
        std::uint16_t heldKind;
    };
    const Case cases[] = {
        {kEasy, 108, 4, 50, false, {63}, "馬王1+", 0},
        {kEasy, 108, 4, 50, false, {64}, "ケルナ1+", 0},
        {kNormal, 108, 4, 50, false, {127}, "馬王1+", 0},
        {kHard, 108, 4, 94, false, {128, 7}, "ケルナ2+", 0},
        {kEasy, 147, 1, 10, false, {3}, "ケルナ1+", 55},
        {kNormal, 147, 1, 10, false, {1}, "ケルナ1+", 0},
        {kEasy, 165, 1, 10, false, {3}, "ケルナ1+", 397},
        {k106F, 165, 1, 10, false, {0}, "ケルナ1+", 397},
        {kHard, 121, 3, 10, true, {127}, "ケルナ1+", 0},
        {kHard, 121, 3, 10, true, {128}, "ケルナ1+", 108},
        {kNormal, 121, 3, 10, true, {}, "ケルナ1+", 108},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " species " << c.species << " floor "
                                        << c.floor);
        OnSmpiFloor(c.floor);
        PlaceMonster(c.species, c.level);
        if (c.holds) {
            game.Item(310).Kind(108);
            Mem().SetU32(game.Record(kRecord) + 224, game.Record(310).Value());
        }
        PassAs(c.variant, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Name(), c.name);
        const game::GameAddress held{HeldAddress()};
        EXPECT_EQ(held.IsZero() ? 0 : Mem().U16(held + game::ItemRecord::kKind.Offset()), c.heldKind);
    }
}

}  // namespace

