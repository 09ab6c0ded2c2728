// MonsterPlusVeryHard2 through the per-object pass and its floor-start and
// new-turn hooks: the three variants, the gifts of species 73, the item
// rules, gitan piles, the trap table and the custom staff.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "hacks/monster/monsterplus/monster_plus_very_hard2.h"
#include "items/original_item_staff.h"
#include "monster_plus_pass.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using hacks::VeyraHackMonsterPlusVeryHard2;
using game::CharaRecord;
using game::ItemRecord;
using Variant = VeyraHackMonsterPlusVeryHard2::Variant;

namespace {

// Each test here places one record, scripts the random draws, runs a pass and compares the record
// with a snapshot taken beforehand. Expected bytes are built by patching that snapshot, so a stray
// write anywhere in the 512 bytes fails the test, not only a wrong value in the field being looked
// at.
class MonsterPlusVeryHard2 : public sim::MonsterPlusPass {
protected:
    // The record bytes, and the same with these u16 words written.
    std::vector<std::uint8_t> RecordBytes(std::uint32_t index = kRecord) { return Mem().Bytes(game.Record(index), 512); }
    // Takes the bytes by value, so the caller's snapshot stays as it was and can be reused.
    // Offsets are plain byte positions and offset + 1 must still lie inside the vector.
    static std::vector<std::uint8_t> WithWords(std::vector<std::uint8_t> bytes,
                                               std::initializer_list<std::pair<std::uint32_t, std::uint16_t>> words) {
        for (const auto& [offset, value] : words) {
            // Record words are stored low byte first: 300 at offset 358 becomes 0x2C at 358 and
            // 0x01 at 359.
            bytes[offset] = static_cast<std::uint8_t>(value);
            bytes[offset + 1] = static_cast<std::uint8_t>(value >> 8);
        }
        return bytes;
    }
    // "ケルナ" (6 bytes) marked.
    static std::vector<std::uint8_t> Marked(std::vector<std::uint8_t> bytes) {
        // Only one byte changes, at 162. The name still ends correctly because the byte after it
        // is already zero in the placed record.
        bytes[156 + 6] = '+';
        return bytes;
    }
    // A full-HP monster given `row`: every byte of the record.
    static std::vector<std::uint8_t> WithRow(const std::vector<std::uint8_t>& before, const sim::Row& r) {
        // Current HP (358) and maximum HP (362) both get the row's maximum, which is right only
        // for a monster that was at full HP. Attack is stored in two words and speed in three;
        // they must all match, or Written() reports 0xDEAD in their place.
        return Marked(WithWords(before, {{358, r.maxHp},
                                         {362, r.maxHp},
                                         {364, r.attack},
                                         {366, r.attack},
                                         {378, r.defence},
                                         {380, r.exp},
                                         {382, r.speed},
                                         {384, r.speed},
                                         {386, r.speed}}));
    }

    VeyraHackMonsterPlusVeryHard2& hack = Select<VeyraHackMonsterPlusVeryHard2>();
};

// Checks the tables through counts and sums, without running a pass. A sum can't tell two swapped
// values apart, so the tests that follow compare the written values for each species.
TEST_F(MonsterPlusVeryHard2, TablesHoldTheFixedRowsOfEachVariant) {
    // Per variant: eleven species' rows, three of species 73, three scaled species.
    struct Figures {
        Variant variant;
        std::size_t fixed, chosen;
        std::uint32_t maxHpSum, expSum;
    };
    // The terms follow species order, with the three levels of species 73 first. Variant A's 2 *
    // 999 joins species 73 at level 3 with species 82. The last three terms of variant C belong to
    // its three chosen rows.
    const Figures figures[] = {
        {Variant::kA, 17, 0, 2 * 999 + 300 + 521 + 300 + 400 + 10 + 40 + 30 + 10 + 5 + 136 + 1 + 150,
         6200 + 21845 + 32767 + 700 + 200 + 300 + 12345 + 14 + 28 + 9999 + 1000 + 1777 + 62 + 7000},
        {Variant::kB, 17, 0, 500 + 700 + 900 + 100 + 200 + 40 + 999 + 20 + 60 + 250 + 13 + 3 + 30 + 999,
         3 * 820 + 200 + 200 + 200 + 11111 + 14 + 28 + 19000 + 500 + 1777 + 62 + 9000},
        {Variant::kC, 17, 3, 500 + 700 + 900 + 100 + 200 + 70 + 999 + 30 + 40 + 300 + 5 + 10 + 70 + 150 + 55 + 108 + 150,
         10922 + 21845 + 32767 + 0 + 0 + 300 + 9999 + 14 + 28 + 9999 + 300 + 777 + 62 + 9000 + 47 + 155 + 3500},
    };
    for (const Figures& f : figures) {
        SCOPED_TRACE(static_cast<int>(f.variant));
        std::size_t fixed = 0, chosen = 0, gifts = 0;
        std::uint32_t maxHp = 0, exp = 0;
        for (const auto& row : VeyraHackMonsterPlusVeryHard2::Table(f.variant).Rows()) {
            (row.origin == hacks::RowOrigin::kFixed ? fixed : chosen) += 1;
            // A first gift kind of zero means the row has no gift. The three that count are the
            // rows of species 73.
            gifts += row.gift.kinds[0] != 0 ? 1 : 0;
            // The three scaled species have no absolute figures to add, so 17 fixed rows give only
            // 14 terms in A and B, and C has 14 + 3.
            if (row.rule == hacks::MonsterRule::kStats) {
                maxHp += row.rows[0].maxHp;
                exp += row.rows[0].exp;
            }
        }
        EXPECT_EQ(fixed, f.fixed);
        EXPECT_EQ(chosen, f.chosen);
        EXPECT_EQ(gifts, 3u);
        EXPECT_EQ(maxHp, f.maxHpSum);
        EXPECT_EQ(exp, f.expSum);
    }
}

TEST_F(MonsterPlusVeryHard2, EachVariantsRowByteForByte) {
    struct Case {
        std::uint16_t species, level;
        sim::Row a, b, c;
    };
    const Case cases[] = {
        {74, 2, {300, 100, 40, 4, 700}, {100, 40, 40, 8, 200}, {100, 100, 40, 6, 0}},
        {75, 1, {400, 150, 40, 4, 200}, {200, 150, 40, 2, 200}, {200, 150, 40, 4, 0}},
        {77, 3, {10, 20, 13, 4, 300}, {40, 20, 13, 2, 200}, {70, 5, 13, 2, 300}},
        {85, 1, {40, 3, 5, 1, 14}, {20, 3, 1, 2, 14}, {30, 3, 7, 2, 14}},
        {86, 4, {30, 5, 11, 4, 28}, {60, 5, 11, 1, 28}, {40, 5, 15, 2, 28}},
        {97, 2, {5, 20, 99, 8, 1000}, {13, 25, 0, 6, 500}, {5, 20, 10, 4, 300}},
        {116, 1, {136, 25, 25, 2, 1777}, {3, 16, 99, 8, 1777}, {10, 25, 99, 4, 777}},
        {82, 3, {999, 250, 40, 1, 12345}, {999, 176, 60, 2, 11111}, {999, 230, 30, 2, 9999}},
        {92, 4, {10, 80, 888, 8, 9999}, {250, 200, 0, 2, 19000}, {300, 77, 0, 6, 9999}},
        {119, 1, {1, 1, 1, 6, 62}, {30, 30, 5, 2, 62}, {70, 20, 5, 2, 62}},
        {123, 4, {150, 50, 22, 2, 7000}, {999, 45, 18, 8, 9000}, {150, 40, 18, 6, 9000}},
        // Species 109 holds what it holds: its row only (no held item here).
        {109, 2, {108, 35, 5, 2, 155}, {108, 35, 5, 2, 155}, {108, 35, 5, 2, 155}},
        // Keys the variants leave open take MonsterPlusVeryHard's rows.
        {105, 1, {50, 20, 9, 2, 57}, {50, 20, 9, 2, 57}, {50, 20, 9, 2, 57}},
    };
    // Draws mod 7: 0 is A, 1 is B, 2 to 6 are C.
    for (const Case& c : cases) {
        // Each variant is reached by two draws. 7 and 8 wrap round to 0 and 1, which shows the
        // remainder is used and not the raw draw; 2 and 6 are the two ends of C's range.
        const std::pair<int, sim::Row> variants[] = {{0, c.a}, {7, c.a}, {1, c.b}, {8, c.b}, {2, c.c}, {6, c.c}};
        for (const auto& [draw, row] : variants) {
            SCOPED_TRACE("species " + std::to_string(c.species) + " draw " + std::to_string(draw));
            // The monster is placed anew for each draw, since a pass leaves it marked and a marked
            // monster is skipped.
            PlaceMonster(c.species, c.level);
            const auto before = RecordBytes();
            Pass({draw});
            EXPECT_EQ(RecordBytes(), WithRow(before, row));
        }
    }
    // A marked monster draws nothing and is not written.
    PlaceMonster(74, 1, 20, 20, "ケルナ+");
    // The name already ends in the mark, so the 0 that would choose variant A must stay in the
    // queue. The GetRandom call below takes it out again.
    Pass({0});
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(game::GetRandom(), 0) << "the scripted draw is still there";
}

// These species get factors applied to their own values instead of a fixed row. Fractions are
// dropped: 20 x 1.3 is 26, and 7 x 1.5 is 10.5, written as 10.
TEST_F(MonsterPlusVeryHard2, ScaledSpeciesByVariantOnFloor1) {
    struct Case {
        std::uint16_t species;
        int draw;
        std::uint16_t hp, attack;
    };
    // HP 20 and attack 7, the level moved from 1 to 2.
    const Case cases[] = {
        {91, 0, 26, 10}, {91, 1, 10, 14}, {91, 5, 40, 7},  // x1.3 and x1.5; x2 and /2; HP x2
        {94, 0, 26, 10}, {94, 1, 40, 7},  {94, 2, 20, 10},
        {95, 0, 26, 10}, {95, 1, 40, 7},  {95, 3, 20, 10},
    };
    // The one-argument form stays in dungeon type 23 and only picks the floor.
    OnFloor(1);
    for (const Case& c : cases) {
        SCOPED_TRACE("species " + std::to_string(c.species) + " draw " + std::to_string(c.draw));
        PlaceMonster(c.species, 2).Set(CharaRecord::kLevelAtCreation, 1);
        Pass({c.draw});
        EXPECT_EQ(Hp(), c.hp);
        // The maximum moves together with current HP, so a monster at full HP is still at full HP
        // after scaling.
        EXPECT_EQ(U16At(362), c.hp);
        EXPECT_EQ(U16At(364), c.attack);
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

// After the variant draw come the gift's own draws, and their number depends on the gift. Variant
// B at level 1 draws the number and then the kind: {1, 0, 1} gives number 3 and kind 391. Variant
// C at level 2 draws curse or blessing and then the kind: {4, 1, 0} gives flags 1 + 4 and kind
// 203.
TEST_F(MonsterPlusVeryHard2, Species73GetsAnItemWhenItHoldsNone) {
    struct Case {
        std::uint16_t level;
        std::initializer_list<int> draws;  // the variant first
        std::uint16_t kind;
        std::uint8_t flags;
        std::int32_t number;
        sim::Row row;
    };
    // Named by variant and level. The row is the same whichever gift is drawn, so several cases
    // share one.
    constexpr sim::Row kA1{300, 50, 30, 4, 6200}, kB1{500, 300, 50, 4, 820}, kC1{500, 400, 50, 4, 10922};
    constexpr sim::Row kA2{521, 200, 50, 6, 21845}, kB2{700, 500, 70, 6, 820}, kC2{700, 700, 70, 6, 21845};
    constexpr sim::Row kA3{999, 999, 999, 6, 32767}, kB3{900, 900, 90, 6, 820}, kC3{900, 900, 90, 6, 32767};
    const Case cases[] = {
        {1, {0, 0}, 158, 1, 0, kA1},
        {1, {0, 5}, 279, 1, 0, kA1},
        {1, {1, 0, 1}, 391, 1, 3, kB1},  // the number first
        {1, {1, 2, 2}, 308, 1, 5, kB1},
        {1, {2, 1}, 171, 1, 0, kC1},
        {2, {0, 2}, 321, 1, 0, kA2},
        {2, {1, 1}, 53, 1, 0, kB2},
        {2, {4, 1, 0}, 203, 5, 0, kC2},  // odd: cursed
        {2, {4, 0, 2}, 276, 65, 0, kC2},  // even: blessed
        {3, {0, 1}, 162, 1, 0, kA3},
        {3, {1, 2}, 282, 1, 0, kB3},
        {3, {6, 0}, 374, 1, 10, kC3},
        {3, {6, 1}, 397, 1, 6, kC3},
        {3, {6, 2}, 311, 1, 0, kC3},
    };
    // New item records come from the template, into a free record.
    auto& itemTemplate = game::TheGameSnapshot().itemRecordTemplate;
    // With a zeroed template, whatever is non-zero in the new item beyond its type was put there
    // by the gift.
    itemTemplate.fill(0);
    itemTemplate[0] = game::ObjType::kItem;
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " kind " + std::to_string(c.kind));
        PlaceMonster(73, c.level);
        Pass(c.draws);
        // No expected row contains 0xDEAD, so this also proves that the repeated attack and speed
        // words agree.
        EXPECT_EQ(Written(), c.row);
        const game::GameAddress item(Mem().U32(game.Record(kRecord) + 224));
        // Stops the test here when no gift was made, because the reads below go through this
        // address.
        ASSERT_FALSE(item.IsZero());
        EXPECT_EQ(Mem().U16(item + 336), c.kind);
        EXPECT_EQ(Mem().U8(item + 97), c.flags);
        EXPECT_EQ(static_cast<std::int32_t>(Mem().U32(item + 140)), c.number);
        // The stamp equals the kind, the same state the item rules leave behind on a record they
        // have dealt with.
        EXPECT_EQ(Mem().U16(item + 148), c.kind) << "stamped";
        // Gives the record back before the next case, so the gifts don't pile up in the object
        // table.
        Mem().SetU16(item, game::kFreeObjMarker);  // free again
    }
    // Holding an item already: the row only, and the item untouched.
    constexpr std::uint32_t kHeld = 310;
    // Both stamps are set in advance so that the item counts as seen. Otherwise kind 2 would have
    // a rule of its own, turning into 5 on a draw below 64, and a change to it would say nothing
    // about the gift.
    game.Item(kHeld).Kind(2).Number(1).Set(ItemRecord::kKindStamp, 2).Set(ItemRecord::kKindStampCopy, 2);
    PlaceMonster(73, 1).Set(CharaRecord::kHeldItems[0], game.Record(kHeld).Value());
    const auto before = RecordBytes();
    const auto held = RecordBytes(kHeld);
    // Draw 1 picks variant B. The two zeros are there for a gift to use if one were wrongly made.
    Pass({1, 0, 0});
    EXPECT_EQ(RecordBytes(), WithRow(before, kB1));
    EXPECT_EQ(RecordBytes(kHeld), held);
    // No other record is written.
    const std::uint32_t monsterAt = game.Record(kRecord).Value();
    for (const auto& [at, bytes] : Writes()) {
        // The whole write must fit inside the monster's 512 bytes; one that starts inside and runs
        // past the end fails.
        const bool inMonster = at >= monsterAt && at + bytes.size() <= monsterAt + 512;
        // The address of record kRecordCount is one past the table's end. Writes that start
        // outside the table are let through, since only other records matter here.
        const bool inTable = at < game.Record(game::ObjTable::kRecordCount).Value() && at >= game.Record(0).Value();
        EXPECT_TRUE(inMonster || !inTable) << at;
    }
    // Level 4 has no row and no gift.
    PlaceMonster(73, 4);
    Pass({2, 0});
    // These are the values the monster was placed with, so neither a row nor the gift was applied.
    EXPECT_EQ(Written(), (sim::Row{20, 7, 5, 2, 9}));
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + 224), 0u);
}

// Kinds with an empty draw list are replaced without using the random queue. The others compare a
// draw with a limit, tested on both sides for some kinds: kind 1 becomes 10 on 191 but stays 1 on
// 192.
TEST_F(MonsterPlusVeryHard2, KindReplacementsWhenFirstSeen) {
    struct Case {
        std::uint16_t kind;
        std::initializer_list<int> draws;
        std::uint16_t expected;
    };
    const Case cases[] = {
        {6, {}, 37},    {17, {}, 37},   {18, {}, 37},    {35, {}, 37},    {36, {}, 37},    {50, {}, 72},
        {54, {}, 66},   {63, {}, 66},   {73, {}, 66},    {87, {}, 98},    {89, {}, 98},    {106, {}, 98},
        {99, {}, 96},   {103, {}, 96},  {105, {}, 96},   {200, {}, 225},  {215, {}, 225},  {390, {}, 402},
        {401, {}, 402}, {1, {191}, 10}, {1, {192}, 1},   {2, {63}, 5},    {3, {64}, 3},    {28, {191}, 34},
        {45, {127}, 59}, {45, {128}, 45}, {46, {191}, 48}, {67, {0}, 51},  {100, {191}, 108}, {100, {192}, 100},
        // 151: below 64, then 153 from 128 on, else 152.
        {151, {63, 128}, 153}, {151, {0, 127}, 152}, {151, {64}, 151},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        PlaceItem(c.kind);
        Pass(c.draws);
        EXPECT_EQ(Kind(), c.expected);
        // The stamp is written even when the draw fails and the kind stays, as for kind 3 on 64.
        // That is what stops the chance from being rolled again on each pass.
        EXPECT_EQ(U16At(148), c.expected) << "stamped";
        // Zero is below every limit in the table, so a second roll would show up as a changed
        // record.
        Pass({0, 0});
        EXPECT_FALSE(RecordWritten());
    }
    // A wet scroll keeps its kind; the kind it had becomes 225.
    PlaceItem(226).Set(ItemRecord::kAuxValue, 215);
    Pass();
    EXPECT_EQ(Kind(), 226);
    EXPECT_EQ(U16At(406), 225);
}

// Goods follow their own draws. Kind 130 needs a first draw that acts as 3, and 3 + 16 does too;
// the second then gives number 1 on 8 and 25 on 7. Kind 388 on a 1 gets number 7 and price
// 1000000.
TEST_F(MonsterPlusVeryHard2, GoodsAtAFloorsStart) {
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 1);
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::initializer_list<int> draws;
        std::uint16_t expectedKind;
        std::int32_t expectedNumber;
        std::uint32_t expectedPrice;
    };
    const Case cases[] = {
        {130, 5, {3, 8}, 130, 1, 500},
        {130, 5, {3 + 16, 7}, 130, 25, 500},
        {145, 5, {4}, 145, 5, 500},
        {142, 1, {0, 0}, 142, 1, 500},
        {147, 0, {1}, 152, 0, 500},
        {147, 0, {2}, 147, 0, 500},
        {148, 0, {1}, 153, 0, 500},
        {359, 3, {3}, 374, -1, 500},
        {364, 3, {32 + 3}, 374, -1, 500},
        {364, 3, {4}, 364, 3, 500},
        {388, 3, {1}, 388, 7, 1000000},
        {388, 3, {2}, 388, 3, 500},
        // The fixed replacements still apply, the chance ones do not.
        {6, 0, {}, 37, -1, 500},
        {1, 0, {0}, 1, 0, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draws " + std::to_string(c.draws.size()) + " to " +
                     std::to_string(c.expectedKind) + "/" + std::to_string(c.expectedNumber));
        // The price starts at 500 in each case, so a rule that leaves it alone can be told from
        // the one that raises it.
        PlaceItem(c.kind, c.number).PlaceState(ItemRecord::kPlaceState80).Set(ItemRecord::kBuyPrice, 500);
        Pass(c.draws);
        EXPECT_EQ(Kind(), c.expectedKind);
        // -1 marks cases where the kind changes and the new number is not compared.
        if (c.expectedNumber >= 0) {
            EXPECT_EQ(Number(), c.expectedNumber);
        }
        // The price is compared only when the kind stayed the same.
        if (c.expectedKind == c.kind) {
            EXPECT_EQ(Mem().U32(game.Record(kRecord) + 128), c.expectedPrice);
        }
    }
}

TEST_F(MonsterPlusVeryHard2, Kind569WaitsForTurn2ThenTurnsIntoAnItemOfACategory) {
    // At turns 0 and 1: unchanged, stamped, and not looked at again.
    for (const std::uint16_t turns : {0, 1}) {
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, turns);
        PlaceItem(569, 3);
        const auto before = RecordBytes();
        Pass({0, 0, 0});
        // The two stamps at 148 and 492 are the only difference; kind and number stay as placed.
        EXPECT_EQ(RecordBytes(), WithWords(WithWords(before, {{148, 569}}), {{492, 569}})) << turns;
        // Turn 5 is past the wait, yet the stamp from the earlier turn still holds: an item first
        // seen too early stays kind 569.
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 5);
        Pass({0, 0, 0});
        EXPECT_FALSE(RecordWritten()) << turns;
    }
    game.SetWorkArea(game::GameWorkArea::kFloorTurns, 2);
    struct Case {
        std::initializer_list<int> draws;  // the category mod 29, the kind, the number
        std::uint16_t kind;
        std::int32_t number;  // -1: not checked
    };
    // The category is taken mod 29, so 29 + 3 lands in category 3. Categories 19 and 23 give kind
    // 155 with no further draw. The number can't be read off its draw alone: a 2 gives 5 for kind
    // 377 but 3 for kind 397.
    const Case cases[] = {
        {{0, 0}, 1, 0},        {{1, 20}, 39, 0},      {{2, 18}, 71, 0},      {{29 + 3, 0}, 45, 0},
        {{4, 13}, 109, 0},     {{5, 3}, 182, 0},      {{9, 4}, 157, 0},      {{6, 25}, 157, 0},
        {{7, 45}, 181, 0},     {{10, 10}, 196, -1},   {{13, 11}, 191, -1},   {{12, 46}, 225, -1},
        {{14, 23, 2}, 377, 5}, {{17, 18, 0}, 370, 3}, {{15, 19, 1}, 372, 4}, {{18, 5, 2}, 397, 3},
        {{18, 23, 0}, 402, 3}, {{18, 6, 1}, 389, 4},  {{19}, 155, -1},       {{23}, 155, -1},
        {{24, 0}, 129, 5},     {{28, 5}, 134, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("draw " + std::to_string(*c.draws.begin()) + " kind " + std::to_string(c.kind));
        PlaceItem(569, 3);
        Pass(c.draws);
        EXPECT_EQ(Kind(), c.kind);
        EXPECT_EQ(U16At(148), c.kind) << "stamped";
        if (c.number >= 0) {
            EXPECT_EQ(Number(), c.number);
        }
    }
    // A blessing goes, else a curse.
    constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed, kCursed = ItemRecord::kFlagCursed;
    // One change removes one flag at most. An item with both loses the blessing and stays cursed;
    // an item with only the curse loses that.
    const std::pair<int, int> flagCases[] = {{kBlessed | kCursed, kCursed}, {kCursed, 0}};
    for (const auto& [flags, expected] : flagCases) {
        PlaceItem(569, 3, static_cast<std::uint8_t>(flags | ItemRecord::kFlagIdentified));
        Pass({5, 3});
        EXPECT_EQ(Kind(), 182);
        // The identified flag was set as well and is masked out, so only blessing and curse are
        // compared.
        EXPECT_EQ(Flags() & (kBlessed | kCursed), expected) << flags;
    }
}

TEST_F(MonsterPlusVeryHard2, GitanPilesWithPlaceByte8) {
    struct Case {
        std::uint16_t kind;
        std::int32_t amount;
        std::initializer_list<int> draws;
        std::uint16_t expected;
        std::uint16_t stamp;  // 0: not treated
    };
    // The first draw must be below 64 and the second picks the kind. The amount decides which
    // kinds are on offer: 5000 reaches 167 and 170, while 10000 reaches 161 and 182. A pile of
    // 4999, or one of kind 565, is not even stamped.
    const Case cases[] = {
        {566, 5000, {63, 0}, 167, 167},   {566, 5000, {0, 1}, 170, 170},    {566, 5000, {64}, 566, 566},
        {566, 10000, {0, 2}, 161, 161},   {566, 10000, {63, 3}, 182, 182},  {566, 10000, {255}, 566, 566},
        {566, 4999, {0, 0}, 566, 0},      {565, 5000, {0, 0}, 565, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " amount " + std::to_string(c.amount));
        PlaceItem(c.kind, c.amount).PlaceState(ItemRecord::kPlaceState0).Set(ItemRecord::kSubState,
                                                                             ItemRecord::kSubStateTagged);
        const auto before = RecordBytes();
        Pass(c.draws);
        EXPECT_EQ(Kind(), c.expected);
        EXPECT_EQ(U16At(148), c.stamp);
        if (c.stamp == 0) {
            EXPECT_EQ(RecordBytes(), before);
        }
        // A pile whose draw failed keeps its kind and amount and gains only the two stamps.
        if (c.expected == c.kind && c.stamp != 0) {
            EXPECT_EQ(RecordBytes(), WithWords(WithWords(before, {{148, c.kind}}), {{492, c.kind}}));
        }
        // Seen again: untouched.
        Pass({0, 0});
        // Binds only the treated piles; for those with stamp 0 the condition is false whatever the
        // pass did.
        EXPECT_FALSE(RecordWritten() && c.stamp != 0);
    }
}

TEST_F(MonsterPlusVeryHard2, FloorStartAndNewTurnHooks) {
    // Trap data: field +10 of kind 17.
    Run(&hack::VeyraHack::Cds1Trap);
    // The value is the word 100, low byte first, and it must be the only block write.
    const std::vector<Write> trapWrites{{game::TrapData::Pristine(17)->record.Value() + 10, {100, 0}}};
    EXPECT_EQ(BlockWrites(), trapWrites);

    // Drops of types 296 and 297.
    hack.Cds1MonsterStatus();
    const auto& statuses = hack.monsterStatus.Statuses();
    ASSERT_EQ(statuses.size(), 2u);
    for (const auto& [type, kind, rate] : {std::tuple{296, 180, 16}, std::tuple{297, 161, 8}}) {
        const auto& bytes = statuses.at(game::Monster(type)).statusRecord;
        // The drop kind is a word, low byte first, at 48 and 49; the shift binds before the |. The
        // rate at 45 is a single byte.
        EXPECT_EQ(bytes[48] | bytes[49] << 8, kind) << type;
        EXPECT_EQ(bytes[45], rate) << type;
    }

    // Both staff families: one kind of each list, the rest drawn first.
    const auto be = [](std::uint16_t kind) {
        return std::vector<std::uint8_t>{static_cast<std::uint8_t>(kind >> 8), static_cast<std::uint8_t>(kind)};
    };
    struct Case {
        std::initializer_list<int> draws;
        std::uint16_t first[3], second[3];
    };
    // Different draws can end in the same kinds: the second and third cases share the whole second
    // triple.
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0}, {358, 354, 374}, {370, 353, 382}},
        {{2, 2, 1, 4, 4, 4}, {355, 374, 373}, {376, 363, 377}},
        {{1, 1, 0, 1, 3, 2}, {358, 361, 369}, {376, 363, 377}},
    };
    for (const Case& c : cases) {
        RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterAttack);
        // The second family repeats the layout of the first 0x579 bytes further on. The comparison
        // also fixes the order of the six writes.
        const std::vector<Write> expected{{0x27525, be(c.first[0])},  {0x27540, be(c.first[1])},
                                          {0x27551, be(c.first[2])},  {0x27A9E, be(c.second[0])},
                                          {0x27AB9, be(c.second[1])}, {0x27ACA, be(c.second[2])}};
        EXPECT_EQ(BlockWrites(), expected);
    }
}

TEST_F(MonsterPlusVeryHard2, TheJumpStaffIsKind382OnEveryFloor) {
    // Registered by the selection's Init.
    ASSERT_EQ(hack.OriginalItems().size(), 1u);
    const auto& entry = hack.OriginalItems()[0];
    EXPECT_EQ(entry.itemKind, 382);
    EXPECT_EQ(entry.firstFloor, 1);
    EXPECT_EQ(entry.lastFloor, 9999);
    // The cast gives null for any other staff class, so this checks the concrete type. The entry
    // keeps ownership of the item.
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffTakatobi*>(entry.item.get()), nullptr);
}

// A separate fixture, because this test needs a dungeon with trap rows of its own and builds the
// hack by hand, calling its trap methods directly.
class MonsterPlusVeryHard2Traps : public sim::AttachedGameTest {};

TEST_F(MonsterPlusVeryHard2Traps, TrapTableAndItsRowsAboveAndBelowFloor70) {
    using hack::PopData;
    // Fourteen kinds on every floor of a 99-floor dungeon, weight 10 each.
    const std::vector<std::uint8_t> kinds{5, 6, 7, 11, 16, 20, 21, 28, 29, 30, 31, 34, 36, 37};
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(23);
    // Drops the spec's own trap rows, so the fourteen added next are the only input to the merge.
    spec.traps.clear();
    for (const std::uint8_t kind : kinds) spec.traps.push_back({1, 99, 10, kind});
    sim::CustomDungeon dungeon(game, spec);
    dungeon.Enter(69);

    VeyraHackMonsterPlusVeryHard2 hack;
    hack.SetTrapPopControlData();
    const auto all = [](std::uint16_t pop, std::uint16_t kind) { return PopData{1, 9999, pop, kind, 0, 0}; };
    const auto to69 = [](std::uint16_t kind) { return PopData{1, 69, 10, kind, 0, 0}; };
    // Compared with the dungeon's rows, kind 11 is gone and kind 38 is added at the end, which
    // keeps the count at fourteen. Kinds 20 and 28 keep weight 10 but end at floor 69.
    const hack::PopTable expected{all(10, 5),  all(5, 6),   all(15, 7),  all(5, 16),  to69(20),
                                  all(15, 21), to69(28),    all(15, 29), all(5, 30),  all(15, 31),
                                  all(5, 34),  all(5, 36),  all(15, 37), all(10, 38)};
    EXPECT_EQ(hack.trapPop.table, expected);
    EXPECT_EQ(hack.trapPop.dungeonType, 23u);
    EXPECT_TRUE(hack.trapPop.dirty);

    // The merged rows (first floor, floor count, weight, kind) in one write,
    // and the floor's weight total: kinds 20 and 28 count on floor 69 only.
    const std::vector<std::uint8_t> rows{1, 100, 10, 5,  1, 100, 5,  6,  1, 100, 15, 7,  1, 100, 5,  16,
                                         1, 69,  10, 20, 1, 100, 15, 21, 1, 69,  10, 28, 1, 100, 15, 29,
                                         1, 100, 5,  30, 1, 100, 15, 31, 1, 100, 5,  34, 1, 100, 5,  36,
                                         1, 100, 15, 37, 1, 100, 10, 38};
    // On floor 69 the weights add up to 10 + 5 x 5 + 5 x 15 + 2 x 10 + 10 = 140. On floor 70 kinds
    // 20 and 28 drop out, leaving 120, although the rows written are the same.
    for (const auto& [floor, total] : {std::pair{69, 140}, std::pair{70, 120}}) {
        SCOPED_TRACE(floor);
        dungeon.Enter(static_cast<std::uint16_t>(floor));
        // Comes after Enter and before WriteToGame, so the log compared below holds the table's
        // writes alone.
        game.ClearWriteLog();
        ASSERT_TRUE(hack.trapPop.WriteToGame(hack::PopWriteMoment::kFloorStart));
        const game::GameAddress state = game.Record(game::ObjTable::kDungeonStateRecord);
        // The rows come first and the total second. The total is a word, low byte first; both
        // totals fit in one byte, so the high byte is 0.
        const std::vector<Write> expected{
            {game::TheGameSnapshot().dungeonSections[game::kTrapRowSection].Value(), rows},
            {(state + game::DungeonStateRecord::kTrapPopTotal).address.Value(), {static_cast<std::uint8_t>(total), 0}}};
        EXPECT_EQ(Writes(), expected);
    }
}

}  // namespace
