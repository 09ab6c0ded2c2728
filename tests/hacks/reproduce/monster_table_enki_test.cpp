// EnkiMaten, MonsterTableEnki and MonsterTableGinneko against the simulated
// game: the tables the floor starts write, the floor settings, the opening's
// bytes and rows, and the starting items.

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/game_address.h"
#include "game/memory/game_memory.h"
#include "game/records/fixed_records.h"
#include "game/records/data_array.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/reproduce/enki_maten.h"
#include "hacks/reproduce/monster_table_enki.h"
#include "hacks/reproduce/monster_table_ginneko.h"
#include "monster_table_enki_fixture.h"
#include "support/section_rows.h"

namespace {

using game::ItemRecord;
using sim::PopWeights;
using sim::TypeKey;
using Enki = hacks::VeyraHackMonsterTableEnki;
using Ginneko = hacks::VeyraHackMonsterTableGinneko;
using Maten = hacks::VeyraHackEnkiMaten;

// A type-18 row {first floor, floor count, weight} of a monster type id.
sim::MonsterRowSpec SarukiRow(int typeId, std::uint8_t first, std::uint8_t count, std::uint16_t weight) {
    // Kind and level both come from the type id, so a row built here and a TypeKey in the expected
    // weights name the same monster.
    const game::Monster monster(typeId);
    return {first, count, weight, static_cast<std::uint8_t>(monster.kind), static_cast<std::uint8_t>(monster.level)};
}
// Two type ids of one species: the level 1 row is replaced by the hack's own bands, the level 2
// row is only stretched, and the test has to tell them apart.
constexpr int kNdouba = 209;
constexpr int kNdoubaLevel2 = 210;

TEST(MonsterTableEnkiFloors, DoubleFloorsOfStretchesEachRowToTwiceItsFloors) {
    struct Case {
        std::uint16_t first, count, doubledFirst, doubledCount;
    };
    // Floor f becomes the pair 2f-1 and 2f, so the first floor maps to 2 * first - 1 and the count
    // doubles. Row 5+3 covers floors 5 to 7 and becomes 9+6, floors 9 to 14. The last case ends
    // far past any floor played here and shows that the count 19998 is neither capped nor wrapped.
    const Case cases[] = {{1, 1, 1, 2}, {5, 3, 9, 6}, {50, 50, 99, 100}, {1, 9999, 1, 19998}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + "+" + std::to_string(c.count));
        // The other four values differ from one another, so a field that is dropped or swapped
        // while copying fails the comparison.
        const hack::PopData entry{c.first, c.count, 7, 130, 2, 3};
        const Data::Array<hack::PopData> doubled = hacks::DoubleFloorsOf(entry);
        // The size is asserted because the next line reads element 0.
        ASSERT_EQ(doubled.size(), 1u);
        EXPECT_EQ(doubled[0], (hack::PopData{c.doubledFirst, c.doubledCount, 7, 130, 2, 3}));
    }
}

class MonsterTableEnkiTables : public sim::MonsterTableTest<Enki> {};

// Type 18's rows on twice the floors in the block of type 16, ンドゥバ of
// level 1 only on its own two bands; level 2 stays and is stretched.
TEST_F(MonsterTableEnkiTables, MonstersOfType18OnTwiceTheFloors) {
    // After doubling, 200 stands on floors 1 to 2, 201 on 3 to 8, 205 from 99 on and level 2 of
    // ンドゥバ on 19 to 28. The level 1 row gets weight 9 over 99 floors on purpose: that weight must
    // turn up nowhere below.
    Enki& hack = Play(5, {},
                      sim::SarukiRows{{SarukiRow(200, 1, 1, 7), SarukiRow(201, 2, 3, 4), SarukiRow(205, 50, 50, 6),
                                       SarukiRow(kNdouba, 1, 99, 9), SarukiRow(kNdoubaLevel2, 10, 5, 3)},
                                      {}});
    struct Case {
        std::uint16_t floor;
        PopWeights monsters;
    };
    // The floors sit on both sides of each edge. ンドゥバ of level 1 shows weight 1 up to floor 8 and
    // weight 5 on 29 to 42, in place of its row's 9. Floors 9, 43 and 98 lie between bands and
    // must be empty, not filled from the block's former rows.
    const Case cases[] = {
        {1, {{TypeKey(200), 7}, {TypeKey(kNdouba), 1}}},
        {2, {{TypeKey(200), 7}, {TypeKey(kNdouba), 1}}},
        {3, {{TypeKey(201), 4}, {TypeKey(kNdouba), 1}}},
        {8, {{TypeKey(201), 4}, {TypeKey(kNdouba), 1}}},
        {9, {}},
        {19, {{TypeKey(kNdoubaLevel2), 3}}},
        {28, {{TypeKey(kNdoubaLevel2), 3}}},
        {29, {{TypeKey(kNdouba), 5}}},
        {42, {{TypeKey(kNdouba), 5}}},
        {43, {}},
        {98, {}},
        {99, {{TypeKey(205), 6}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        // Each case starts its floor anew, because the tables are read back as that floor start
        // left them.
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.monsters);
    }
    // The rows are taken from type 18, yet the table is filed under kDungeonUraHakuja.
    EXPECT_EQ(hack.monsterPop.dungeonType, game::kDungeonUraHakuja);
    EXPECT_EQ(hack.monsterPop.mode, 0u);
}

TEST_F(MonsterTableEnkiTables, TrapsOfType18OnTwiceTheFloors) {
    // Trap rows read {first floor, floor count, weight, trap kind} and are stretched like the
    // monsters: kind 7 to floors 1 to 2, kind 9 to 5 to 8, and kind 11 from 2 * 40 - 1 = 79 on.
    // The single monster row is just there to fill the block.
    Enki& hack = Play(5, {}, sim::SarukiRows{{SarukiRow(200, 1, 99, 7)}, {{1, 1, 5, 7}, {3, 2, 4, 9}, {40, 60, 3, 11}}});
    struct Case {
        std::uint16_t floor;
        PopWeights traps;
    };
    // Floors 3 and 78 are the gaps right before a stretched row and have no traps at all. Traps
    // have no level, hence the 0 in each key.
    const Case cases[] = {
        {2, {{{7, 0}, 5}}}, {3, {}}, {5, {{{9, 0}, 4}}}, {8, {{{9, 0}, 4}}}, {78, {}}, {79, {{{11, 0}, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(TrapsOn(c.floor), c.traps);
    }
    EXPECT_EQ(hack.trapPop.dungeonType, game::kDungeonUraHakuja);
}

// +446, +448 and +450 by the floor number's pair of floors.
TEST_F(MonsterTableEnkiTables, FloorSettingsByPairOfFloors) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte446, byte450;
    };
    // With p = (floor + 1) / 2 in whole numbers, +446 is 2 and 3 for the first two pairs and 2p +
    // 2 from the third on, capped at 99. Floor 33 has p = 17 and gets 36; floor 97 has p = 49 and
    // gets 99 instead of 100. In these cases +450 is nonzero just at 33, 42, 81 and 86, the edges
    // of two bands whose outer neighbours 32, 43, 80 and 87 give 0.
    const Case cases[] = {
        {1, 2, 0},   {2, 2, 0},   {3, 3, 0},   {4, 3, 0},   {5, 8, 0},   {6, 8, 0},   {32, 34, 0},
        {33, 36, 5}, {42, 44, 13}, {43, 46, 0}, {80, 82, 0}, {81, 84, 40}, {86, 88, 60}, {87, 90, 0},
        {95, 98, 0}, {96, 98, 0}, {97, 99, 0}, {99, 99, 0},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        // The array holds +446, +448 and +450 in that order; +448 is 1 on every floor tried.
        EXPECT_EQ(FloorBytesAfterStart(c.floor), (std::array<std::uint8_t, 3>{c.byte446, 1, c.byte450}));
    }
}

class MonsterTableGinnekoTables : public sim::MonsterTableTest<Ginneko> {};

// Type 17's own rows (floor f: rows f-2 .. f of the synthetic block).
TEST_F(MonsterTableGinnekoTables, MonstersOfType17) {
    Ginneko& hack = Play();
    StartFloor(3);
    // The expected weights are summed from type 17's own data, so the test follows the synthetic
    // block instead of repeating its numbers.
    PopWeights type17;
    for (const game::DungeonPopRow& row : game::DungeonDataOf(game::kDungeonGinneko).monsterRows) {
        // Both ends of a row's floor range are inclusive, and rows that share a kind and level add
        // up under one key.
        if (row.firstFloor <= 3 && 3 <= row.lastFloor) type17[{row.id, row.level}] += row.weight;
    }
    // Without this check, two empty maps would compare equal and the test would pass with no
    // monsters.
    ASSERT_EQ(type17.size(), 3u);
    EXPECT_EQ(MonstersOn(3), type17);
    EXPECT_EQ(hack.monsterPop.dungeonType, game::kDungeonUraHakuja);
}

TEST_F(MonsterTableGinnekoTables, FloorSettingsByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte448, byte450;
    };
    // +448 is the floor number capped at 99. +450 is the floor minus 11, held between 0 and 99:
    // floor 12 gives 1, floor 99 gives 88, and floor 120 gives 99 because 109 is over the cap.
    const Case cases[] = {{1, 1, 0}, {10, 10, 0}, {11, 11, 0}, {12, 12, 1}, {99, 99, 88}, {120, 99, 99}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        // This hack leaves +446 alone, so the fixture's filler value must still be there.
        EXPECT_EQ(FloorBytesAfterStart(c.floor),
                  (std::array<std::uint8_t, 3>{kUnwrittenFloorByte, c.byte448, c.byte450}));
    }
}

class EnkiMatenRules : public sim::MonsterTableTest<Maten> {
protected:
    // An entry holds the address of the item's record as 32 bits; zero means an empty place.
    game::GameValueAt<std::uint32_t> InventoryEntry(std::uint32_t row) {
        return game.Record(game::ObjTable::kHeroInventoryRecord) + game::HeroInventoryRecord::kItems[row];
    }
};

// Offsets from the start of the block, in the same order as the expected bytes in the test below.
constexpr std::array<std::uint32_t, 5> kEnkiScriptSites{0xC8425, 0xC9D5A, 0xC9E0B, 0xCAC0F, 0xCB8AA};

// The five operand bytes, every section-3 row weighing word 8 alone, and the
// section-4 words set where the row does not keep the game's.
TEST_F(EnkiMatenRules, OpeningBytesAndRows) {
    Play();
    // Four of the five expected bytes are 0, so the sites are first filled with 0x77; a site that
    // is not written then shows.
    for (const std::uint32_t site : kEnkiScriptSites) Mem().SetU8(Block() + site, 0x77);
    // Copied before the floor start, which changes these rows in place; the words that must be
    // kept are compared with this copy.
    const auto ownRows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
    StartFloor(6);
    const std::array<std::uint8_t, 5> bytes{0, 0, 1, 0, 0};
    for (std::size_t k = 0; k < bytes.size(); ++k) EXPECT_EQ(Mem().U8(Block() + kEnkiScriptSites[k]), bytes[k]) << k;

    std::vector<std::uint16_t> section3(17, 0);
    section3[8] = 200;
    const auto rows3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
    // An empty result would let the loop below pass without checking a row.
    ASSERT_FALSE(rows3.empty());
    for (const auto& row : rows3) EXPECT_EQ(row, section3);

    const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
    ASSERT_EQ(rows4.size(), ownRows4.size());
    for (std::size_t row = 0; row < rows4.size(); ++row) {
        std::vector<std::uint16_t> expected = ownRows4[row];
        // Words 0, 3, 4, 11 and 12 keep the game's value. Of the twelve that are set, word 5
        // becomes 8 and the rest 0.
        for (const std::size_t word : {1, 2, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16}) expected[word] = word == 5 ? 8 : 0;
        EXPECT_EQ(rows4[row], expected) << row;
    }
}

// 水がめ leaves every list; the other kinds keep their weights.
TEST_F(EnkiMatenRules, DungeonItemsWithoutWaterPot) {
    constexpr int kPopTypeWithoutList = 13;
    // Kind 399 stands in three lists, each time beside another kind, so the removal is checked per
    // list and not just in the first one that has it.
    Play(5, {{10, {{10, 399}, {10, 391}}}, {15, {{20, 399}, {10, 57}}}, {22, {{10, 399}, {10, 401}}}});
    StartFloor(6);
    // An empty map means that no list has the kind. The neighbours below still weigh 10: the
    // removed weight is not handed on to them.
    EXPECT_EQ(ItemWeights(399, kPopTypeWithoutList), (std::map<int, std::uint32_t>{}));
    EXPECT_EQ(ItemWeights(391, kPopTypeWithoutList), (std::map<int, std::uint32_t>{{10, 10}}));
    EXPECT_EQ(ItemWeights(57, kPopTypeWithoutList), (std::map<int, std::uint32_t>{{15, 10}}));
    EXPECT_EQ(ItemWeights(401, kPopTypeWithoutList), (std::map<int, std::uint32_t>{{22, 10}}));
}

// The three items in order where there is room, none with the inventory
// full; 1 either way.
TEST_F(EnkiMatenRules, StartingItemsWhereTheInventoryHasRoom) {
    struct Given {
        std::uint16_t kind;
        std::int64_t number;
    };
    const Given given[] = {{9, 0}, {45, 0}, {368, 10}};
    // The inventory's capacity is a byte in the game's data, which lets the test set how many
    // items fit.
    const auto capacity = game::GameValueAt<std::uint8_t>(*game::ResolveDataOffset(game::DataOffset{0xCE6F3}));
    // Room 0 takes none of the items, room 2 the first two, and room 20 all three.
    for (const std::uint8_t room : {0, 2, 20}) {
        SCOPED_TRACE(int{room});
        Play();
        Mem().Set(capacity, room);
        // The entries are cleared first, so a nonzero one afterwards was filled by this call.
        for (std::uint32_t row = 0; row < 3; ++row) Mem().Set(InventoryEntry(row), std::uint32_t{0});
        EXPECT_EQ(RunAddHaveItem(), 1);
        for (std::uint32_t row = 0; row < 3; ++row) {
            const game::GameAddress item{Mem().Get(InventoryEntry(row))};
            // Entries at or past the capacity must stay empty; with room 2 that is row 2, the
            // third item.
            if (row >= room) {
                EXPECT_TRUE(item.IsZero()) << row;
                continue;
            }
            // Asserted, because the reads below go through this address.
            ASSERT_FALSE(item.IsZero()) << row;
            EXPECT_EQ(Mem().Get(item + ItemRecord::kKind), given[row].kind);
            // The whole flag field is compared, so the item is identified and carries no other
            // flag.
            EXPECT_EQ(Mem().Get(item + ItemRecord::kFlags), ItemRecord::kFlagIdentified);
            EXPECT_EQ(Mem().Get(item + ItemRecord::kNumber), given[row].number);
        }
    }
}

}  // namespace
