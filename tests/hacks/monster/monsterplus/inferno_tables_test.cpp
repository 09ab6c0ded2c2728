// The Inferno strengthening tables through the per-object pass (and on a
// record buffer where the answered mask itself is the point).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hacks/monster/monsterplus/inferno_plus_status.h"
#include "monster_plus_pass.h"

using game::CharaRecord;
using hacks::InfernoTable;
using sim::Row;

namespace {

// A hack whose monster hook is one of the tables and nothing else.
template <InfernoTable Table>
class TableHack : public hack::VeyraHackNormalHackBase {
public:
    // The table is a template argument, so each instantiation is a hack type of its own that
    // Selected can tell from the other. The table's mask goes back to the pass unchanged, and the
    // pass decides from it what reaches the game.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress address) override {
        return Table == InfernoTable::kInferno ? hacks::ApplyInfernoPlusStatus(obj, ext, address)
                                               : hacks::ApplyInferno2PlusStatus(obj, ext, address);
    }
};

// The tests reach a table in two ways. PassWith runs the whole per-object pass, and the results
// are read back from game memory. MaskOf calls the table directly on a local copy, where the
// returned mask and the changed bytes can be read without a write-back in between.
class InfernoTables : public sim::MonsterPlusPass {
protected:
    // Offset in the monster's record, for reading back through U8At. The tests set the same byte
    // through CharaRecord::kTierByte498, so the two must name the same place.
    static constexpr std::uint32_t kTierByte = 498;

    // A pass of the table's hack, selected when another one is current.
    void PassWith(InfernoTable table, const std::vector<int>& draws = {}) {
        // Selected needs its hack type at compile time, so the runtime value has to branch to one
        // of two instantiations. A new table would need its own branch here and in TableHack,
        // where anything but kInferno runs the second table.
        if (table == InfernoTable::kInferno) {
            Selected<TableHack<InfernoTable::kInferno>>();
        } else {
            Selected<TableHack<InfernoTable::kInferno2>>();
        }
        Pass(draws);
    }
    // Reads game memory, not record_, so a byte the table changed shows up here when the pass has
    // written it back.
    std::uint8_t U8At(std::uint32_t offset) { return Mem().U8(game.Record(kRecord) + offset); }
    std::vector<std::uint8_t> NameField() { return Mem().Bytes(game.Record(kRecord) + 156, 30); }

    // The table's answer on a copy of record 300 on `floor` (the game is left alone).
    game::WriteBackMask MaskOf(InfernoTable table, std::uint16_t floor, std::initializer_list<int> draws,
                               game::ObjExtBuffer* extension = nullptr) {
        // The table changes its view in place, so it gets a local copy of the 512 record bytes.
        // The address passed along is still that of the real record. Because that record keeps its
        // unmarked name, several MaskOf calls can follow one PlaceMonster.
        game::ObjRecordBuffer record{};
        std::copy_n(Mem().Bytes(game.Record(kRecord), 512).begin(), 512, record.begin());
        game::WriteBackMask mask = 0;
        Tick([&] {
            // The floor is set straight in the snapshot within the tick, so a test can try several
            // floors without OnFloor.
            game::TheGameSnapshot().currentFloor = floor;
            game::SeedRandom(1);
            game::ScriptRandom(draws);
            // With no buffer given the view is built on a null pointer, which is how the tests
            // express a monster without an extension record.
            const game::ObjExtView ext(extension ? extension->data() : nullptr);
            mask = table == InfernoTable::kInferno
                       ? hacks::ApplyInfernoPlusStatus(game::ObjView(record), ext, game.Record(kRecord))
                       : hacks::ApplyInferno2PlusStatus(game::ObjView(record), ext, game.Record(kRecord));
        });
        // Kept after the tick so a test can look at fields the table changed. It holds the result
        // of the latest MaskOf call, so read it before calling again.
        record_ = record;
        return mask;
    }

    game::ObjRecordBuffer record_{};
};

std::string TableName(InfernoTable table) { return table == InfernoTable::kInferno ? "Inferno" : "Inferno2"; }

// Compares the complete key sets, so a missing entry and a surplus one both fail. A group with
// tiers 1 to 2, such as species 87, contributes {87, 1} and {87, 2} and must be absent at tiers 3
// to 6.
TEST(InfernoTableKeys, EveryKeyOfBothTablesAndNoOther) {
    struct Group {
        std::vector<int> species;
        int firstTier, lastTier;  // 0: every tier
    };
    const std::vector<Group> inferno{
        {{73, 76, 78, 79, 80, 81, 82, 83, 84, 88, 93, 96, 98, 99, 100, 103, 104, 105, 106, 107, 109, 110,
          111, 113, 114, 117, 119, 120, 121, 122, 128, 129, 130, 131, 132},
         1, 3},
        {{90, 92, 101, 102, 108, 112, 115, 123}, 1, 4},
        {{87, 89}, 1, 2},
        {{74, 75, 77, 85, 86, 91, 94, 95, 97, 116, 118}, 0, 0},
    };
    // Differs from the first table in more than its rows: species 76, 81, 113, 119, 121 and 123
    // move to the every-tier group, 118 leaves that group for tiers 1 to 3, and 139 is added.
    const std::vector<Group> inferno2{
        {{73, 78, 79, 80, 82, 83, 84, 88, 93, 96, 98, 99, 100, 103, 104, 105, 106, 107, 109, 110, 111, 114,
          117, 118, 120, 122, 128, 129, 130, 131, 132},
         1, 3},
        {{90, 92, 101, 102, 108, 112, 115}, 1, 4},
        {{87, 89}, 1, 2},
        {{74, 75, 76, 77, 81, 85, 86, 91, 94, 95, 97, 113, 116, 119, 121, 123, 139}, 0, 0},
    };
    for (const auto& [table, groups] : {std::pair{InfernoTable::kInferno, inferno}, {InfernoTable::kInferno2, inferno2}}) {
        std::set<std::pair<int, int>> expected, actual;
        for (const Group& group : groups) {
            for (int species : group.species) {
                for (int tier = 1; tier <= 6; ++tier) {
                    if (group.firstTier == 0 || (tier >= group.firstTier && tier <= group.lastTier)) {
                        expected.insert({species, tier});
                    }
                }
            }
        }
        // The scan runs past the highest listed species, 139, up to 200, so that a stray entry
        // beyond the lists is noticed too.
        for (int species = 1; species <= 200; ++species) {
            for (int tier = 1; tier <= 6; ++tier) {
                if (hacks::HasInfernoEntry(table, static_cast<std::uint16_t>(species), static_cast<std::uint16_t>(tier))) {
                    actual.insert({species, tier});
                }
            }
        }
        EXPECT_EQ(actual, expected) << TableName(table);
    }
}

// The plus sign at the end of a name marks a treated monster. Without this check a table would
// strengthen the same monster again on every pass. An unlisted key still gets the mark, which
// makes the next pass skip it.
TEST_F(InfernoTables, MarkedNamesAreLeftAndUnlistedKeysAreOnlyMarked) {
    for (const InfernoTable table : {InfernoTable::kInferno, InfernoTable::kInferno2}) {
        SCOPED_TRACE(TableName(table));
        PlaceMonster(82, 1, 20, 20, "ケルナ+").Set(CharaRecord::kTierByte498, 35);
        PassWith(table);
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(U8At(kTierByte), 35);
        // Mask 0 for a marked name means there is nothing to write back. An unlisted key answers
        // 0x10 instead, since its name has changed.
        EXPECT_EQ(MaskOf(table, 5, {}), 0u);

        // Species 124 (no entry) and tier 5 of a species with rows per tier.
        for (const auto& [species, level] : {std::pair{124, 2}, std::pair{82, 5}}) {
            PlaceMonster(static_cast<std::uint16_t>(species), static_cast<std::uint16_t>(level));
            // The mask is taken before the pass on purpose: once PassWith has written the plus
            // sign to the game, the copy made by MaskOf would carry it and the answer would be 0.
            EXPECT_EQ(MaskOf(table, 5, {}), 0x10u);
            PassWith(table);
            EXPECT_EQ(Name(), "ケルナ+");
            // These are the stats PlaceMonster gave the monster, so the mark came without any
            // strengthening.
            EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 9}));
        }
    }
}

TEST_F(InfernoTables, TierByteOfTheSecondTable) {
    // 35 at level 1: tier 3, and the byte becomes 99.
    PlaceMonster(82, 1).Set(CharaRecord::kTierByte498, 35);
    // The row expected here is the one FixedRows lists for species 82 at level 3, although the
    // monster stands at level 1. With a usable value the byte wins over the level.
    PassWith(InfernoTable::kInferno2);
    EXPECT_EQ(Written(), (Row{999, 270, 30, 2, 9999}));
    EXPECT_EQ(U8At(kTierByte), 99);
    // 50 is no tier: the level counts.
    PlaceMonster(82, 1).Set(CharaRecord::kTierByte498, 50);
    // The row is that of tier 1, taken from the level. The byte still ends as 99, so it is
    // overwritten whether or not its old value was used.
    PassWith(InfernoTable::kInferno2);
    EXPECT_EQ(Written(), (Row{70, 40, 15, 2, 450}));
    EXPECT_EQ(U8At(kTierByte), 99);
    // The first table neither reads nor writes it.
    PlaceMonster(82, 1).Set(CharaRecord::kTierByte498, 35);
    PassWith(InfernoTable::kInferno);
    EXPECT_EQ(Written(), (Row{70, 40, 15, 2, 450}));
    EXPECT_EQ(U8At(kTierByte), 35);
}

// For species 89 the second table uses byte +498 as a variant number instead of a tier. A zero
// byte makes the table draw a variant and store it, so a later treatment finds the same one.
TEST_F(InfernoTables, Species89VariantsOfTheSecondTable) {
    struct Case {
        std::uint16_t level;
        std::uint8_t tierByte;
        std::vector<int> draws;
        Row row;
        std::uint8_t byteAfter;
        std::string name;
    };
    // The draws sit on both sides of the thresholds. At level 2 a first draw of 63 gives variant
    // 1, while 64 leads to a second draw, where 127 gives variant 2 and 128 gives variant 3. A
    // starting byte of 7 is treated as variant 3 and stored as 3. The level then picks the row
    // within the variant: variant 1 has first stat 300 at level 1 and 500 at level 2.
    const Case cases[] = {
        {2, 2, {0}, {10, 100, 99, 4, 5000}, 2, "ケルナ+"},  // no draw: the scripted 0 is left
        {1, 1, {}, {300, 100, 99, 1, 12500}, 1, "コットマムル+"},
        {1, 7, {}, {10, 70, 99, 2, 2500}, 3, "ケルナ+"},
        {2, 0, {63}, {500, 150, 99, 2, 25000}, 1, "ゴッドマムル+"},
        {2, 0, {64, 127}, {10, 100, 99, 4, 5000}, 2, "ケルナ+"},
        {2, 0, {64, 128}, {7, 100, 99, 6, 5000}, 3, "ケルナ+"},
        {1, 0, {64, 0}, {10, 60, 99, 4, 2500}, 2, "ケルナ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " byte " + std::to_string(c.tierByte));
        PlaceMonster(89, c.level).Set(CharaRecord::kTierByte498, c.tierByte);
        PassWith(InfernoTable::kInferno2, c.draws);
        // The case with byte 2 scripts one draw as bait. If the table drew despite the stored
        // variant, that 0 would be used up and this count would fall to 0.
        EXPECT_EQ(drawsLeft, c.tierByte == 2 ? 1u : 0u);
        EXPECT_EQ(Written(), c.row);
        EXPECT_EQ(U8At(kTierByte), c.byteAfter);
        EXPECT_EQ(Name(), c.name);
        // Treated again once the mark is gone: the same variant without a draw.
        if (c.tierByte == 0) {
            // Clearing all 30 bytes takes the plus sign away, so the table treats the monster
            // again. For draws 64 and 128 the stored byte is 3, and the second pass has to reach
            // {7, 100, 99, 6, 5000} from it with no draws scripted.
            Mem().SetBytes(game.Record(kRecord) + 156, std::vector<std::uint8_t>(30, 0));
            PlaceMonster(89, c.level).Set(CharaRecord::kTierByte498, c.byteAfter);
            PassWith(InfernoTable::kInferno2);
            EXPECT_EQ(Written(), c.row);
        }
    }
}

// The literals are compared byte for byte with game memory, so the test depends on the compiler's
// execution character set being Shift-JIS. The last check guards this: the three kana and the plus
// sign must take 7 bytes, where UTF-8 would need 10.
TEST_F(InfernoTables, NamesAreShiftJisWithTheirZeroInsideTheField) {
    struct Case {
        InfernoTable table;
        std::uint16_t species, level, floor;
        std::vector<int> draws;
        std::string name;
    };
    const Case cases[] = {
        {InfernoTable::kInferno, 89, 2, 5, {0}, "ゴッドマムル+"},
        {InfernoTable::kInferno, 92, 4, 5, {0}, "ミラージュデビル+"},
        {InfernoTable::kInferno, 101, 3, 68, {}, "さけぶポリゴン+"},
        {InfernoTable::kInferno2, 118, 3, 5, {128}, "カエルヘッド+"},
        {InfernoTable::kInferno2, 139, 1, 5, {}, "フェイ+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TableName(c.table) + " " + std::to_string(c.species));
        OnFloor(c.floor);
        PlaceMonster(c.species, c.level);
        PassWith(c.table, c.draws);
        // The whole field is compared, not just the text up to its end, so leftover bytes of a
        // longer earlier name would fail. The longest name here takes 17 bytes, eight double-byte
        // characters and the plus sign, and the other 13 must be zero.
        std::vector<std::uint8_t> expected(30, 0);
        std::copy(c.name.begin(), c.name.end(), expected.begin());
        EXPECT_EQ(NameField(), expected);
    }
    // Shift-JIS bytes as the game holds them.
    EXPECT_EQ(std::string("フェイ+"), std::string("\x83\x74\x83\x46\x83\x43+"));
}

// Every fixed stat row of both tables (draws given for the rows behind a draw).
TEST_F(InfernoTables, FixedRows) {
    using enum InfernoTable;
    // The row does not cover the second attack word at +376. Leaving attack2 at 0 means that word
    // is not checked.
    struct Case {
        InfernoTable table;
        std::uint16_t species, level, floor;
        std::vector<int> draws;
        Row row;
        std::uint16_t attack2 = 0;
    };
    // Where a row depends on a floor or a draw, neighbouring values pin the border. Species 78
    // takes one row at draw 95 and another at 96, and species 88 changes between floors 93 and 94.
    // Species 85 at level 9 and 116 at level 7 show that every-tier entries also hold above tier
    // 6, where the key scan stops.
    const Case cases[] = {
        {kInferno, 73, 3, 5, {}, {900, 900, 90, 8, 32767}},
        {kInferno2, 73, 3, 5, {}, {900, 900, 90, 8, 32767}},
        {kInferno, 74, 6, 5, {}, {100, 100, 40, 6, 200}},
        {kInferno2, 75, 1, 5, {}, {200, 150, 40, 4, 200}},
        {kInferno, 82, 2, 5, {}, {100, 64, 20, 2, 1000}},
        {kInferno2, 82, 3, 5, {}, {999, 270, 30, 2, 9999}},
        {kInferno, 83, 1, 5, {}, {50, 100, 6, 2, 10}},
        {kInferno2, 83, 2, 5, {}, {101, 200, 10, 2, 50}},
        {kInferno, 83, 3, 5, {}, {129, 300, 8, 3, 100}},
        {kInferno, 85, 9, 5, {}, {20, 3, 5, 2, 14}},
        {kInferno2, 86, 2, 5, {}, {30, 5, 11, 2, 28}},
        {kInferno, 105, 1, 5, {}, {150, 31, 25, 2, 5000}},
        {kInferno, 105, 2, 5, {}, {240, 41, 15, 2, 10000}},
        {kInferno, 105, 3, 5, {}, {450, 50, 25, 2, 30000}},
        {kInferno2, 105, 1, 5, {}, {150, 35, 25, 2, 5000}},
        {kInferno2, 105, 2, 5, {}, {240, 44, 15, 2, 10000}},
        {kInferno2, 105, 3, 5, {}, {450, 70, 25, 2, 30000}},
        {kInferno, 120, 1, 5, {}, {45, 15, 16, 2, 66}},
        {kInferno2, 120, 2, 5, {}, {80, 30, 17, 3, 99}},
        {kInferno, 120, 3, 5, {}, {666, 45, 25, 2, 667}},
        {kInferno, 131, 1, 5, {}, {60, 30, 0, 4, 52}},
        {kInferno2, 131, 2, 5, {}, {200, 50, 0, 6, 700}},
        {kInferno, 131, 3, 5, {}, {300, 60, 0, 8, 2080}},
        {kInferno2, 131, 3, 5, {}, {500, 60, 0, 8, 3200}},
        {kInferno, 132, 1, 5, {}, {60, 20, 0, 2, 52}},
        {kInferno, 132, 2, 5, {}, {200, 30, 0, 2, 700}},
        {kInferno, 132, 3, 5, {}, {300, 55, 0, 2, 2080}},
        {kInferno2, 132, 3, 5, {}, {500, 55, 0, 2, 3200}},
        // Rows behind floors and draws.
        {kInferno, 78, 3, 5, {95}, {800, 68, 30, 2, 4000}},
        {kInferno, 78, 3, 5, {96}, {600, 72, 25, 2, 2800}},
        {kInferno, 81, 3, 5, {0}, {130, 80, 15, 4, 2150}, 75},
        {kInferno, 81, 3, 5, {255}, {180, 65, 15, 2, 1450}, 65},
        {kInferno, 88, 3, 93, {}, {6, 60, 99, 6, 1000}},
        {kInferno, 88, 3, 94, {}, {397, 120, 99, 2, 9999}},
        {kInferno, 92, 4, 91, {3}, {250, 96, 10, 9, 7000}},
        {kInferno2, 92, 4, 81, {}, {200, 86, 20, 8, 7000}},
        {kInferno2, 92, 4, 82, {1}, {500, 116, 0, 5, 9999}},
        {kInferno, 97, 1, 5, {8191}, {5, 20, 99, 6, 600}},
        {kInferno, 97, 1, 5, {8192}, {4, 20, 10, 4, 250}},
        {kInferno, 104, 3, 5, {2}, {140, 60, 20, 4, 600}},
        {kInferno2, 104, 3, 5, {3}, {200, 60, 20, 6, 900}},
        {kInferno, 108, 4, 5, {}, {200, 150, 12, 2, 3100}, 160},
        {kInferno, 113, 3, 91, {63}, {930, 120, 15, 2, 8800}},
        {kInferno2, 113, 3, 82, {64}, {450, 105, 40, 2, 3800}},
        {kInferno, 116, 7, 90, {}, {7, 25, 99, 4, 777}},
        {kInferno, 116, 7, 91, {}, {999, 77, 99, 1, 7777}},
        {kInferno2, 116, 7, 91, {}, {999, 99, 99, 2, 7777}},
        {kInferno2, 123, 4, 75, {31}, {999, 45, 18, 8, 9000}},
        {kInferno2, 123, 4, 76, {}, {400, 40, 18, 8, 3300}},
        {kInferno2, 139, 2, 5, {}, {300, 142, 25, 2, 7200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TableName(c.table) + " species " + std::to_string(c.species) + " level " +
                     std::to_string(c.level) + " floor " + std::to_string(c.floor));
        OnFloor(c.floor);
        PlaceMonster(c.species, c.level);
        PassWith(c.table, c.draws);
        // A leftover draw would mean the table took a branch with fewer draws than the case
        // describes, even if the row happened to match.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Written(), c.row);
        if (c.attack2 != 0) {
            EXPECT_EQ(U16At(376), c.attack2);
        }
    }
}

// Takes the first table across its floor 5 border, then the second table at floor 77, where a full
// row replaces the doubling.
TEST_F(InfernoTables, Species91ByFloor) {
    // Only the mark on floor 4; from floor 5 HP doubled and one draw mod 16.
    for (const auto& [floor, draw, hp, routine] :
         {std::tuple{4, 0, 20, 0}, std::tuple{5, 16, 40, 2362}, std::tuple{5, 17, 40, 0}, std::tuple{90, 0, 40, 2362}}) {
        // Draws 16 and 17 show the modulo: 16 mod 16 is 0 and sets word +486 to 2362, while 17 mod
        // 16 is 1 and leaves it 0. HP goes from the placed 20 to 40 either way.
        SCOPED_TRACE("floor " + std::to_string(floor) + " draw " + std::to_string(draw));
        OnFloor(static_cast<std::uint16_t>(floor));
        PlaceMonster(91, 2).Set(CharaRecord::kLevelAtCreation, 1);
        PassWith(InfernoTable::kInferno, {draw});
        // Floor 4 must not touch the random sequence, so its scripted draw has to remain.
        EXPECT_EQ(drawsLeft, floor == 4 ? 1u : 0u);
        EXPECT_EQ(Hp(), hp);
        EXPECT_EQ(U16At(486), routine);
        EXPECT_EQ(Name(), "ケルナ+");
    }
    // From floor 77 of the second table: its row, level 3 and byte +482 = 44.
    OnFloor(77);
    PlaceMonster(91, 2);
    PassWith(InfernoTable::kInferno2, {1});
    EXPECT_EQ(Written(), (Row{200, 100, 10, 2, 0}));
    // The monster was placed at level 2, so the 3 in this word was written by the table.
    EXPECT_EQ(U16At(354), 3);
    EXPECT_EQ(U8At(482), 44);
}

// The mask bits add up by what was changed. 0x10 is in every answer here, 0x420 joins it when the
// extension byte is changed, and 0x100 belongs to the first table's branch that sets the state bit
// and sub-state 9. So 0x10 + 0x100 + 0x420 gives 0x530, and the second table's 0x10 + 0x420 gives
// 0x430.
TEST_F(InfernoTables, Species84MasksAndTheExtensionByte) {
    const game::GameAddress ext = game.ExtRecord(kRecord);
    // Prepares the extension record in the game, which the pass uses. MaskOf works on the separate
    // local buffer, so that one needs its own 0x01.
    const auto placeWithExt = [&] {
        PlaceMonster(84, 3).WithExtRecord();
        Mem().SetU8(ext, 0x01);
    };
    game::ObjExtBuffer extension{};
    extension[0] = 0x01;
    // The first table: with an extension 0x530, without 0x110, the other draw 0x10.
    placeWithExt();
    EXPECT_EQ(MaskOf(InfernoTable::kInferno, 5, {95}, &extension), 0x530u);
    // 0x01 becomes 0x11: bit 0x10 is added and the bit already set survives. Starting from 0 would
    // not show the difference between setting a bit and overwriting the byte.
    EXPECT_EQ(extension[0], 0x11);
    EXPECT_EQ(game::ConstObjView(record_)[CharaRecord::kState] & 0x20, 0x20);
    EXPECT_EQ(game::ConstObjView(record_)[CharaRecord::kSubState], 9);
    PlaceMonster(84, 3);
    EXPECT_EQ(MaskOf(InfernoTable::kInferno, 5, {95}), 0x110u);
    // Draws 95 and 96 lie on either side of the border. Both calls can use the one placed monster,
    // because MaskOf leaves it unmarked.
    EXPECT_EQ(MaskOf(InfernoTable::kInferno, 5, {96}), 0x10u);
    // The second table: from floor 82 the byte becomes 0x11 (0x430), on floor 81 0x10.
    extension[0] = 0x01;
    placeWithExt();
    EXPECT_EQ(MaskOf(InfernoTable::kInferno2, 82, {}, &extension), 0x430u);
    EXPECT_EQ(extension[0], 0x11);
    EXPECT_EQ(game::ConstObjView(record_)[CharaRecord::kStatusCounters[19]], 0xFFFF);
    EXPECT_EQ(MaskOf(InfernoTable::kInferno2, 81, {}, &extension), 0x10u);

    // Through the pass: record +2 and the extension byte reach the game.
    OnFloor(5);
    placeWithExt();
    // Read before the pass so the check can require that bit 0x20 is added and the other bits of
    // the byte stay as they were.
    const std::uint8_t stateBefore = U8At(2);
    PassWith(InfernoTable::kInferno, {0});
    EXPECT_EQ(U8At(2), stateBefore | 0x20);
    EXPECT_EQ(Mem().U8(ext), 0x11);
    EXPECT_EQ(Written(), (Row{120, 90, 12, 3, 3600}));
}

TEST_F(InfernoTables, HeldItem594OnlyForAMonsterHoldingNone) {
    // A template that makes item records.
    Selected<TableHack<InfernoTable::kInferno>>();
    // Stands in for PassWith because the item template has to be filled in the same run, just
    // before UpdateObjects. Its first byte is the object type, and with kItem there the pass can
    // make an item record.
    const auto pass = [&](std::initializer_list<int> draws) {
        RunDrawing(draws, [&] {
            auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
            itemTemplate.fill(0);
            itemTemplate[0] = game::ObjType::kItem;
            Current().UpdateObjects();
        });
    };
    // Species 73 level 1: the item when the draw is below 64.
    PlaceMonster(73, 1);
    pass({63});
    EXPECT_EQ(Written(), (Row{500, 300, 50, 4, 10000}));
    // Offset +224 of the monster holds the address of its item, with 0 for none. The assertion
    // after it stops the test before a zero address is followed to read the kind.
    const game::GameAddress held{Mem().U32(game.Record(kRecord) + 224)};
    ASSERT_FALSE(held.IsZero());
    EXPECT_EQ(Mem().U16(held + game::ItemRecord::kKind.Offset()), 594);

    PlaceMonster(73, 1);
    // 63 and 64 are the two sides of the border, so here the monster must stay without an item.
    pass({64});
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + 224), 0u);

    // A monster holding an item keeps it.
    PlaceMonster(73, 1);
    game.Item(310).Kind(108);
    Mem().SetU32(game.Record(kRecord) + 224, game.Record(310).Value());
    // A draw of 0 would grant item 594 to a monster with empty hands. Here both the link and the
    // kind of the held item must stay, which rules out replacing the item as well as rewriting it
    // in place.
    pass({0});
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + 224), game.Record(310).Value());
    EXPECT_EQ(Mem().U16(game.Record(310) + game::ItemRecord::kKind.Offset()), 108);
}

TEST_F(InfernoTables, FlagsWordsAndCounters) {
    using enum InfernoTable;
    struct Case {
        InfernoTable table;
        std::uint16_t species, level, floor;
        std::vector<int> draws;
        std::uint32_t offset;
        std::uint16_t value;  // a word at offset; a byte for offsets listed as bytes
    };
    // Values are read as 16-bit words, so 0xFFFF needs both bytes set. Pairs with a 0 pin a
    // border: species 81 of the second table sets +430 at draw 79 but not at 80, and species 122
    // sets +442 on floor 68 but not on 67.
    const Case cases[] = {
        {kInferno, 79, 3, 5, {}, 476, 2933},
        {kInferno2, 79, 3, 5, {}, 476, 3353},
        {kInferno, 77, 1, 5, {}, 442, 0xFFFF},
        {kInferno, 101, 4, 5, {0}, 478, 3372},
        {kInferno2, 101, 4, 5, {}, 478, 3163},
        {kInferno, 118, 5, 5, {}, 480, 2563},
        {kInferno2, 118, 3, 5, {200}, 480, 2564},
        {kInferno2, 116, 1, 5, {}, 480, 2565},
        {kInferno2, 81, 3, 5, {79}, 430, 0xFFFF},
        {kInferno2, 81, 3, 5, {80}, 430, 0},
        {kInferno, 122, 3, 68, {}, 442, 0xFFFF},
        {kInferno, 122, 3, 67, {}, 442, 0},
        {kInferno2, 121, 2, 5, {}, 478, 3129},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(TableName(c.table) + " species " + std::to_string(c.species));
        OnFloor(c.floor);
        PlaceMonster(c.species, c.level);
        PassWith(c.table, c.draws);
        EXPECT_EQ(U16At(c.offset), c.value);
    }
    // Flag bytes: 90 at tier 4 sets +342 bit 0x01; 92 variant 0 below floor 91
    // clears +343 bit 0x80 and takes level 3; 93 sets +101 bit 0x01.
    OnFloor(5);
    // Starting from 0x81 makes the clearing visible: bit 0x80 goes and bit 0x01 has to survive,
    // which leaves 0x01.
    PlaceMonster(92, 4).Set(CharaRecord::kMove2, 0x81);
    PassWith(InfernoTable::kInferno, {0});
    EXPECT_EQ(U8At(343), 0x01);
    EXPECT_EQ(U16At(354), 3);
    PlaceMonster(93, 3);
    PassWith(InfernoTable::kInferno);
    EXPECT_EQ(U8At(101) & 0x01, 0x01);
    // The move byte starts at 0, so the 0x0A found afterwards consists of bits 0x02 and 0x08 set
    // by the table.
    PlaceMonster(119, 1).Set(CharaRecord::kMove1, 0);
    PassWith(InfernoTable::kInferno2);
    EXPECT_EQ(U8At(342), 0x0A);
}

}  // namespace
