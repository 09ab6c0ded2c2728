// The ShinsouMPI monster hook: the experience forms, the first-visit frame,
// the special variants, the deep-floor counter and rule, the per-tick rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/monster/shinsou_mpi/smpi_monster_rules.h"
#include "smpi_monster_pass.h"

using hacks::shinsou_mpi::SmpiVariant;
using sim::Row;

namespace {

using enum SmpiVariant;

// Calls the three forms in a fixed order because they share one queue of scripted draws, so the
// first number in a case goes to the two-value form, the second to the three-value form and the
// third to the four-value form.
TEST(SmpiSelectByDifficulty, EachFormByVariantAndHardDraw) {
    using namespace hacks::shinsou_mpi;
    struct Case {
        SmpiVariant variant;
        std::vector<int> draws;
        int e2, e3, e4;  // E2(400, 100), E3(9999, 15000, 9999 hard 7777), E4(3100, 4000, 3000, 2500)
    };
    // The Hard rows sit on both sides of the limit: a draw of 6 takes the hard value (400 becomes
    // 100) and 7 does not. For 106F the limit is higher, so 14 still takes it and 15 does not. In
    // the four-value form a missed Hard draw gives 3000, not Normal's 3100.
    const Case cases[] = {
        {kNormal, {}, 400, 9999, 3100},
        {kEasy, {}, 400, 15000, 4000},
        {kHard, {6, 6, 6}, 100, 7777, 2500},
        {kHard, {7, 7, 7}, 400, 9999, 3000},
        {k106F, {14, 15, 15}, 100, 9999, 3000},
    };
    for (const Case& c : cases) {
        game::SeedRandom(1);
        // Scripted after seeding, and again for each case, so that a draw left over from one case
        // cannot feed the next.
        game::ScriptRandom(c.draws);
        EXPECT_EQ(SelectByDifficulty2(c.variant, 400, 100), c.e2);
        EXPECT_EQ(SelectByDifficulty3(c.variant, 9999, 15000, 7777), c.e3);
        EXPECT_EQ(SelectByDifficulty(c.variant, 3100, 4000, 3000, 2500), c.e4);
        // Normal and Easy draw nothing; Hard once per form.
        EXPECT_EQ(game::ScriptedDrawsLeft(), 0u) << static_cast<int>(c.variant);
    }
}

class SmpiMonsterRules : public sim::SmpiMonsterPass {};

// Follows an unmarked monster through its first pass: status row, a '+' added to the name, 99 in
// byte 498, then the item draw. A draw of 32 still gives item 594 and 33 gives nothing.
TEST_F(SmpiMonsterRules, Species73Level2GetsItsStatusAndItem594ByDraw) {
    OnSmpiFloor(20);
    PlaceMonster(73, 2);
    PassAs(kNormal, {32});
    EXPECT_EQ(Written(), (Row{700, 700, 70, 4, 10000}));
    EXPECT_EQ(Name(), "ケルナ+");
    EXPECT_EQ(U8At(498), 99);
    const game::GameAddress held{HeldAddress()};
    ASSERT_FALSE(held.IsZero());
    EXPECT_EQ(Mem().U16(held + game::ItemRecord::kKind.Offset()), 594);

    PlaceMonster(73, 2);
    PassAs(kNormal, {33});
    EXPECT_EQ(HeldAddress(), 0u);

    // One that holds an item keeps it, without a draw.
    PlaceMonster(73, 2);
    game.Item(310).Kind(108);
    // Offset 224 is the link that HeldAddress() reads back below, so pointing it at record 310
    // makes the monster a holder before the pass.
    Mem().SetU32(game.Record(kRecord) + 224, game.Record(310).Value());
    // Zero would win the item if it were drawn, so the one draw left over shows that the held item
    // is checked before the draw.
    PassAs(kNormal, {0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(HeldAddress(), game.Record(310).Value());
    EXPECT_EQ(Mem().U16(game.Record(310) + game::ItemRecord::kKind.Offset()), 108);
}

// The tens digit of byte 498 replaces the placed level: 23 gives the level 2 row and 11 the level
// 1 row, although the monster is placed at level 3. The values just outside the range, 10 and 50,
// leave level 3 and its 900 HP row.
TEST_F(SmpiMonsterRules, AVariantByteOf11To49IsTheLevel) {
    OnSmpiFloor(20);
    for (const auto& [byte, expected] : {std::pair{23, Row{700, 700, 70, 4, 10000}},
                                         std::pair{11, Row{500, 500, 50, 2, 5000}},
                                         std::pair{10, Row{900, 900, 90, 6, 30000}},
                                         std::pair{50, Row{900, 900, 90, 6, 30000}}}) {
        PlaceMonster(73, 3);
        game.Item(310).Kind(108);
        // Holding an item keeps the item draw out of these passes, which script no draws.
        Mem().SetU32(game.Record(kRecord) + 224, game.Record(310).Value());
        SetU8(498, static_cast<std::uint8_t>(byte));
        PassAs(kNormal);
        EXPECT_EQ(Written(), expected) << byte;
        EXPECT_EQ(U8At(498), 99);
    }
}

TEST_F(SmpiMonsterRules, AMarkedMonsterKeepsItsStatusButRunsThePerTickRules) {
    // Species 115 level 4 at 30 of 130 HP: speed 8 on the next turn; healed to 40, speed 2 again.
    OnSmpiFloor(50);
    // The '+' already in the name is the mark of a finished first visit, so the status and name
    // steps are skipped.
    PlaceMonster(115, 4, 30, 130, "ケルナ+");
    PassAs(kNormal);
    EXPECT_FALSE(RecordWritten());
    PassAs(kNormal, {}, Turn::kNew);
    // Just the speed comes from the rule here; 130 is still the maximum HP the monster was placed
    // with.
    EXPECT_EQ(Written(), (Row{130, 7, 5, 8, 9}));
    EXPECT_EQ(Name(), "ケルナ+");
    SetU16(358, 40);
    PassAs(kNormal, {}, Turn::kNew);
    EXPECT_EQ(Written().speed, 2);
    PassAs(kNormal, {}, Turn::kNew);
    // The speed is already 2, so the rule finds nothing to change and no write goes out.
    EXPECT_FALSE(RecordWritten());
}

TEST_F(SmpiMonsterRules, Species89Level2OnFloor94BecomesTheSpecialByChanceOrVariantByte) {
    struct Case {
        SmpiVariant variant;
        std::uint8_t variantByte;
        std::initializer_list<int> draws;
        bool special;
    };
    // With byte 498 at 0 a draw decides: up to 15 on Easy, up to 31 on Normal and Hard. Byte 1
    // forces the special and byte 2 rules it out, both without a draw. The missed Hard case needs
    // a second number, because the ordinary status then draws for its experience value.
    const Case cases[] = {
        {kEasy, 0, {15}, true},       {kEasy, 0, {16}, false},     {kNormal, 0, {31}, true},
        {kNormal, 0, {32}, false},    {kHard, 0, {31}, true},      {kHard, 0, {32, 0}, false},
        {kEasy, 1, {}, true},         {kNormal, 2, {}, false},     {k106F, 1, {}, true},
    };
    OnSmpiFloor(94);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " byte " << int{c.variantByte});
        PlaceMonster(89, 2);
        SetU8(498, c.variantByte);
        PassAs(c.variant, c.draws);
        // An empty queue proves the exact number of draws, including none at all when the variant
        // byte decides.
        EXPECT_EQ(drawsLeft, 0u);
        if (c.special) {
            EXPECT_EQ(Name(), "ゴッドマムル+");
            EXPECT_EQ(Written(), (Row{500, 150, 99, 2, 25000}));
            // This word covers bytes 497 and 498, and neither half of 423 is 99, so the special
            // form does not carry the 99 that the ordinary form leaves in byte 498.
            EXPECT_EQ(U16At(497), 423);
        } else {
            // Hard gets 7777 because its second scripted draw is 0, which is below the limit of 7.
            // No 106F case reaches this branch.
            const std::uint16_t exp = c.variant == kEasy ? 20000 : c.variant == kNormal ? 9999 : 7777;
            EXPECT_EQ(Name(), "ケルナ3+");
            EXPECT_EQ(Written(), (Row{10, 105, 99, 6, exp}));
            EXPECT_EQ(U8At(498), 99);
        }
    }
    // Once special, every pass keeps its speed at 2.
    PlaceMonster(89, 2, 20, 20, "ゴッドマムル+");
    SetU8(498, 1);
    PassAs(kNormal);
    EXPECT_EQ(Written().speed, 2);
    // The comma runs the pass before RecordWritten() is read; with the speed already at 2 there is
    // nothing to write.
    EXPECT_FALSE((PassAs(kNormal), RecordWritten()));
    // Disturbs the speed directly in the record, so that the next pass has to put 2 back.
    SetU16(382, 4);
    PassAs(kNormal);
    EXPECT_EQ(Written().speed, 2);
}

TEST_F(SmpiMonsterRules, TheDeepFloorCounterRunsOutFromTheVariantsFloor) {
    struct Case {
        SmpiVariant variant;
        std::uint16_t floor;
        std::uint16_t counter;
        std::uint16_t expected;
    };
    // The pairs fix the first deep floor: 67 for Normal, 51 for Hard and 94 for Easy; 106F is
    // tried on 51 alone. There a running counter jumps straight to 65535 whatever it held, so 5
    // does not become 6, while a counter of 0 stays 0.
    const Case cases[] = {
        {kNormal, 66, 5, 5}, {kNormal, 67, 5, 65535}, {kHard, 50, 5, 5},    {kHard, 51, 5, 65535},
        {k106F, 51, 1, 65535}, {kEasy, 93, 5, 5},    {kEasy, 94, 65534, 65535}, {kNormal, 67, 0, 0},
    };
    for (const Case& c : cases) {
        OnSmpiFloor(c.floor);
        PlaceMonster(40, 1, 20, 20, "ケルナ+");
        SetU16(442, c.counter);
        // The first pass is on an unchanged turn and must leave the counter alone; the second
        // pass, on a new turn, applies the rule.
        PassAs(c.variant);
        EXPECT_EQ(U16At(442), c.counter) << "not on an unchanged turn";
        PassAs(c.variant, {}, Turn::kNew);
        EXPECT_EQ(U16At(442), c.expected) << static_cast<int>(c.variant) << " floor " << c.floor;
    }
}

// The rule clears bit 0x02 of byte 99, so 0x03 becomes 0x01, and sets extension bytes 16 to 18 to
// 1 if the monster has an extension record. It needs a Hard variant and floor 94; species 120 and
// 101 are exempt.
TEST_F(SmpiMonsterRules, HardsDeepFloorRuleWithAndWithoutAnExtensionRecord) {
    const game::GameAddress ext = game.ExtRecord(kRecord);
    struct Case {
        SmpiVariant variant;
        std::uint16_t species, floor;
        bool withExt;
        bool cleared;
    };
    const Case cases[] = {
        {kHard, 40, 94, true, true},  {k106F, 40, 94, false, true}, {kHard, 40, 93, true, false},
        {kHard, 120, 94, true, false}, {kHard, 101, 94, true, false}, {kNormal, 40, 94, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.variant) << " species " << c.species);
        OnSmpiFloor(c.floor);
        auto monster = PlaceMonster(c.species, 1, 20, 20, "ケルナ+");
        if (c.withExt) monster.WithExtRecord();
        SetU8(99, 0x03);
        // The area is zeroed even when no extension record is attached, so a stray write there
        // would show up in the last check.
        Mem().SetBytes(ext, std::vector<std::uint8_t>(24, 0));
        PassAs(c.variant);
        EXPECT_EQ(U8At(99), 0x03) << "not on an unchanged turn";
        PassAs(c.variant, {}, Turn::kNew);
        EXPECT_EQ(U8At(99), c.cleared ? 0x01 : 0x03);
        const std::uint8_t one = c.cleared && c.withExt ? 1 : 0;
        EXPECT_EQ(Mem().Bytes(ext + 16, 3), (std::vector<std::uint8_t>{one, one, one}));
    }
}

// The answered masks on record buffers: extension bits only with an
// extension record, and floor 0 taking a species' deepest band.
TEST_F(SmpiMonsterRules, MasksOnRecordBuffers) {
    using namespace hacks::shinsou_mpi;
    struct Case {
        std::uint16_t species, level, floor;
        std::uint32_t extAddress;
        game::WriteBackMask mask;
        std::uint8_t extByte0, extByte16;
        std::uint8_t bit100;  // state 0 sets it, state 4 (floors 1-81) does not
    };
    // Rows that differ just in the extension address show which bits depend on it: 0x30 against
    // 0x10 is bit 0x20, and 0x530 against 0x110 is 0x420. The floor 0 row must match the floor 82
    // row without an extension.
    const Case cases[] = {
        {40, 1, 94, 0x05800000, 0x30, 0x01, 1, 0},   // the deep-floor rule
        {40, 1, 94, 0, 0x10, 0x01, 0, 0},
        {84, 3, 82, 0x05800000, 0x530, 0x11, 0, 0x20},  // the effects of state 0
        {84, 3, 82, 0, 0x110, 0x01, 0, 0x20},
        {84, 3, 0, 0, 0x110, 0x01, 0, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << c.species << " floor " << c.floor << " ext " << c.extAddress);
        PlaceMonster(c.species, c.level).Set(game::CharaRecord::kExtAddress, c.extAddress);
        SetU8(99, 0x02);
        game::ObjRecordBuffer record = ReadRecord();
        // A real buffer is passed even when the record's extension address is 0, so an untouched
        // buffer shows that the address decides, not the pointer.
        game::ObjExtBuffer ext{};
        // A bit set beforehand shows that the effect is merged in and does not overwrite: 0x01
        // with 0x10 added gives 0x11.
        ext[0] = 0x01;
        game::WriteBackMask mask = 0;
        Tick([&] {
            game::GameSnapshot& s = game::TheGameSnapshot();
            s.currentFloor = c.floor;
            // A previous turn count one below the current one makes this a new turn, which the
            // deep-floor rule waits for.
            s.previousFloorTurns = static_cast<std::uint16_t>(s.floorTurns - 1);
            game::SeedRandom(1);
            mask = ObjConvertMonsterHard(game::ObjView(record), game::ObjExtView(ext.data()), game.Record(kRecord),
                                         kHard);
        });
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(ext[0], c.extByte0);
        EXPECT_EQ(ext[16], c.extByte16);
        EXPECT_EQ(ext[18], c.extByte16);
        EXPECT_EQ(record[100] & 0x20, c.bit100);
    }
}

TEST_F(SmpiMonsterRules, Species120FacingTheHeroAndSpecies76Level1) {
    // Species 120 level 3 from floor 94 on a new turn.
    OnSmpiFloor(94);
    PlaceMonster(120, 3, 20, 20, "ケルナ+");
    SetU8(342, 0x81);
    SetU8(343, 0x80);
    const game::GameAddress hero = game.Record(0);
    // The hero's field holding this monster's address is what counts as facing. The pass then
    // clears bit 0x80 in both movement bytes and keeps the rest, so 0x81 becomes 0x01.
    Mem().SetU32(hero + game::CharaRecord::kDeathTable.Offset(), game.Record(kRecord).Value());
    PassAs(kNormal, {}, Turn::kNew);
    EXPECT_EQ(U8At(342), 0x01);
    EXPECT_EQ(U8At(343), 0x00);
    // Another one moves as Pakorepu (bit 0x80 of both movement bytes).
    Mem().SetU32(hero + game::CharaRecord::kDeathTable.Offset(), 0);
    SetU8(342, 0);
    SetU8(343, 0);
    PassAs(kNormal, {}, Turn::kNew);
    EXPECT_EQ(U8At(342) & 0x80, 0x80);
    EXPECT_EQ(U8At(343) & 0x80, 0x80);

    // Species 76 level 1: +148 = 1 and +504 = 2 once, written by the pair bit.
    PlaceMonster(76, 1, 20, 20, "ケルナ+");
    PassAs(kNormal, {}, Turn::kNew);
    EXPECT_EQ(U8At(148), 1);
    EXPECT_EQ(U8At(504), 2);
}

// Species 76 level 3 on a new turn: holding its first item, speed 8 (and
// +478 = 2830 on floors 44-65); from floor 66, routine word 2320 becomes
// that of index 4 (2830).
TEST_F(SmpiMonsterRules, Species76Level3ByFloorBand) {
    struct Case {
        std::uint16_t floor;
        bool holds;
        std::uint16_t speed, word478;
    };
    // Floors 43 and 44 bracket the start of the word change for a holder, and 65 and 66 the switch
    // to the deep band, where holding an item no longer gives speed 8.
    const Case cases[] = {
        {43, true, 8, 2320}, {43, false, 2, 2320}, {44, true, 8, 2830}, {65, false, 2, 2320},
        {66, true, 2, 2830},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " holds " << c.holds);
        OnSmpiFloor(c.floor);
        PlaceMonster(76, 3, 20, 20, "ケルナ+");
        // Starts from the routine word that the deep band looks for, so a result of 2830 can only
        // come from the rule.
        SetU16(478, 2320);
        if (c.holds) {
            game.Item(310).Kind(108);
            Mem().SetU32(game.Record(kRecord) + 224, game.Record(310).Value());
        }
        PassAs(kNormal);
        EXPECT_FALSE(RecordWritten()) << "not on an unchanged turn";
        PassAs(kNormal, {}, Turn::kNew);
        EXPECT_EQ(Written().speed, c.speed);
        EXPECT_EQ(U16At(478), c.word478);
    }
}

// The name field starts at 156 and is filled to its last byte, so the '+' has to replace text: at
// most 29 bytes remain, which leaves room for a terminator.
TEST_F(SmpiMonsterRules, ANameOf30BytesWithoutTerminatorStaysInItsField) {
    OnSmpiFloor(5);
    for (const std::uint16_t species : {74, 112, 40}) {
        SCOPED_TRACE(species);
        PlaceMonster(species, 1);
        Mem().SetBytes(game.Record(kRecord) + 156, std::vector<std::uint8_t>(30, 'A'));
        // Byte 186 is the first one after the field (156 + 30); its value shows whether the name
        // ran over.
        SetU8(186, 0x5A);
        PassAs(kNormal);
        const std::string name = Name();
        EXPECT_LE(name.size(), 29u);
        EXPECT_EQ(name.back(), '+');
        EXPECT_EQ(U8At(186), 0x5A);
        // Marked now: the next pass changes nothing.
        PassAs(kNormal);
        EXPECT_FALSE(RecordWritten());
    }
}

}  // namespace
