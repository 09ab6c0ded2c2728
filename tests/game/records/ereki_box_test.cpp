/*
 * Checks the mapping between monsters and box kinds, the stepping of a kind through the levels of
 * its monster family, the picking of kinds, and the setting of a box's level. The mapping and
 * picking tests run without a game. The level test needs an attached one, because the level limit
 * is read from live memory while the box itself is only a local record buffer.
 */
#include "game/records/ereki_box.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "game/util/random.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "support/attached_game.h"

using namespace game;

namespace {

// One expectation of the table below. The call has already run when the row is built, and bool
// answers are stored as 0 or 1.
struct Lookup {
    const char* what;
    int got;
    int want;
};

TEST(ErekiBox, Lookups) {
    constexpr auto kToKind = ErekiLookup::kBoxKindOfMonster;
    constexpr auto kToMonster = ErekiLookup::kMonsterOfBoxKind;
    // Two monsters can share a kind: 15 and 169 both give 414, and the way back gives the first,
    // 15. Kinds 416 to 418 are levels 1 to 3 of family 19, so stepping stops at either end, while
    // a kind without a monster gives 0. IsSameErekiFamily answers false for 414 with itself, so
    // equal kinds alone do not count as the same family. A level starts at half the experience
    // table's entry: 3590000 / 2 = 1795000 is level 99 and one less is level 98.
    const Lookup cases[] = {
        {"id 15 -> kind", ErekiBoxKindOfMonster(15, kToKind), 414},
        {"id 169 -> kind", ErekiBoxKindOfMonster(169, kToKind), 414},
        {"id 165 -> kind", ErekiBoxKindOfMonster(165, kToKind), 564},
        {"id 314 -> kind", ErekiBoxKindOfMonster(314, kToKind), 550},
        {"kind 414 -> first id", ErekiBoxKindOfMonster(414, kToMonster), 15},
        {"kind 564 -> first id", MonsterOfErekiBoxKind(564), 165},
        {"id 305: no box", ErekiBoxKindOfMonster(305, kToKind), 0},
        {"id 313: no box", ErekiBoxKindOfMonster(313, kToKind), 0},
        {"other direction", ErekiBoxKindOfMonster(414, static_cast<ErekiLookup>(2)), 0},
        {"0x8000 + 414", ErekiBoxKindOfMonster(0x8000 + 414, kToMonster), 0},
        {"kind 413", MonsterOfErekiBoxKind(413), 0},
        {"family 17 level 1", ErekiBoxKindOfFamilyLevel({17, 1}), 414},
        {"family 19 level 9: its top", ErekiBoxKindOfFamilyLevel({19, 9}), 418},
        {"family 124: no box", ErekiBoxKindOfFamilyLevel({124, 1}), 0},
        {"family 2: no entry", ErekiBoxKindOfFamilyLevel({2, 1}), 0},
        {"same 441 444", IsSameErekiFamily(441, 444), true},
        {"same 445 449", IsSameErekiFamily(445, 449), true},
        {"same 444 445", IsSameErekiFamily(444, 445), false},
        {"same 414 414", IsSameErekiFamily(414, 414), false},
        {"same 419 419", IsSameErekiFamily(419, 419), false},
        {"same 565 565", IsSameErekiFamily(565, 565), false},
        {"up 444", ErekiBoxKindLevelUp(444), 444},
        {"up 441", ErekiBoxKindLevelUp(441), 442},
        {"up 418: family 19 has no level 4", ErekiBoxKindLevelUp(418), 418},
        {"up 416", ErekiBoxKindLevelUp(416), 417},
        {"up 413: no monster", ErekiBoxKindLevelUp(413), 0},
        {"down 416", ErekiBoxKindLevelDown(416), 416},
        {"down 418", ErekiBoxKindLevelDown(418), 417},
        {"down 441", ErekiBoxKindLevelDown(441), 441},
        {"down 442", ErekiBoxKindLevelDown(442), 441},
        {"down 444", ErekiBoxKindLevelDown(444), 443},
        {"down 565: no monster", ErekiBoxKindLevelDown(565), 0},
        {"level of 418", ErekiLevelOfBoxKind(418), 3},
        {"level of 413", ErekiLevelOfBoxKind(413), 0},
        {"418 at level 1", ErekiBoxKindAtLevel(418, 1), 416},
        {"413 at level 1", ErekiBoxKindAtLevel(413, 1), 0},
        {"experience 0", ErekiLevelOfExperience(0), 1},
        {"experience 4", ErekiLevelOfExperience(4), 1},
        {"experience 5", ErekiLevelOfExperience(5), 2},
        {"half the level-99 entry", ErekiLevelOfExperience(3590000 / 2), 99},
        {"just below it", ErekiLevelOfExperience(3590000 / 2 - 1), 98},
        {"experience of level 0", static_cast<int>(ErekiExperienceOfLevel(0)), 0},
        {"experience of level 2", static_cast<int>(ErekiExperienceOfLevel(2)), 5},
        {"experience of level 100", static_cast<int>(ErekiExperienceOfLevel(100)), 0},
    };
    for (const Lookup& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(ErekiBox, EveryBoxKindHasTwoMonstersButNoneOf124To127) {
    for (std::uint16_t kind = 414; kind <= 564; ++kind) {
        int pairs = 0;
        // The comparison adds 1 for each matching row. For kind 414 the rows of monsters 15 and
        // 169 make the 2.
        for (const ErekiBoxPair& pair : kErekiBoxPairTable) pairs += pair.boxKind == kind;
        EXPECT_EQ(pairs, 2) << kind;
        const auto first = MonsterIndexEntryOf(static_cast<std::uint32_t>(MonsterOfErekiBoxKind(kind)));
        // Must stop the test here, since the next lines read through the entry.
        ASSERT_TRUE(first);
        EXPECT_GE(first->family, 17);
        EXPECT_LE(first->family, 71);
    }
    for (const ErekiBoxPair& pair : kErekiBoxPairTable) {
        const auto family = MonsterIndexEntryOf(static_cast<std::uint32_t>(pair.monsterId))->family;
        // Agrees with the lookup of family 124 above, which gives no box.
        EXPECT_TRUE(family < 124 || family > 127) << pair.monsterId;
    }
}

TEST(ErekiBox, PicksByIndexOrDrawn) {
    // The index counts list entries, not kinds: 31 gives 448 rather than 414 + 31 = 445, and the
    // list goes from 497 straight to 499.
    EXPECT_EQ(PickErekiBoxKind(31), 448);
    EXPECT_EQ(PickErekiBoxKind(77), 497);
    EXPECT_EQ(PickErekiBoxKind(78), 499);
    EXPECT_EQ(PickErekiBoxKind(0), 414);
    EXPECT_EQ(PickErekiBoxKind(131), 561);
    const std::set<int> listed(kErekiBoxKindList.begin(), kErekiBoxKindList.end());
    SeedRandom(7);
    std::set<int> drawn;
    for (int k = 0; k < 400; ++k) {
        // Alternates the two indexes just outside the list, below 0 and past 131, which both lead
        // to a random draw.
        const int kind = PickErekiBoxKind(k % 2 == 0 ? -1 : 132);
        EXPECT_TRUE(listed.count(kind)) << kind;
        drawn.insert(kind);
        // Index 31 names 448 itself, so this asks for exactly the excluded kind. The answer must
        // be another listed kind, and 449 is ruled out too.
        const int not448 = PickErekiBoxKindNot448(31);
        EXPECT_NE(not448, 448);
        EXPECT_NE(not448, 449);
        EXPECT_TRUE(listed.count(not448)) << not448;
    }
    // The draws reach most of the list.
    EXPECT_GT(drawn.size(), 100u);
    // The same seed, the same draws.
    SeedRandom(11);
    const int first = PickErekiBoxKindNot448(-1);
    SeedRandom(11);
    EXPECT_EQ(PickErekiBoxKindNot448(-1), first);
}

using ErekiBoxLevel = sim::AttachedGameTest;

// Box kind 414 holds monster type 15 (family 17, level 1); its limit is read
// from the game's live status table, here 3 where the pristine copy differs.
TEST_F(ErekiBoxLevel, TheLimitComesFromTheLiveTableAndBoundsTheLevel) {
    constexpr std::uint16_t kKind = 414;
    const MonsterStatusAll pristine(Monster(15), DataSource::kPristine);
    // If the pristine limit were 3 as well, the expectations below could not tell which of the two
    // tables was read.
    ASSERT_NE(pristine.ErekiLevelLimit(), 3);
    // The address is built up from the game's block: the status table, then the record of this
    // monster's level, then the limit byte in it.
    const GameAddress limitByte = Block() + kMonsterStatusTable.Value() +
                                  static_cast<std::uint32_t>(pristine.levelRecordOffset) +
                                  MonsterStatusRecord::kErekiLevelLimit.Offset();
    Mem().SetU8(limitByte, 3);
    EXPECT_EQ(ErekiMaxLevelOfBoxKind(kKind), 3);
    EXPECT_EQ(ErekiMaxLevelOfBoxKind(413), 0);  // no monster

    struct Case {
        const char* what;
        std::uint16_t level;
        std::uint16_t gauge;
        std::uint16_t gaugeMax;
        std::uint16_t wantGauge;
        std::uint16_t wantGaugeMax;
        std::uint32_t wantExperience;
    };
    // Each level above 1 adds 4 to both the gauge and its maximum. Level 5 is first bounded to 3,
    // so it adds 2 x 4 = 8 and turns 10/20 into 18/28. Near the top of 16 bits, 65533 + 8 stops at
    // 65535 instead of wrapping round.
    const Case cases[] = {
        {"level 1: gauge as it was", 1, 10, 20, 10, 20, 0},
        {"level 5 bounded to 3: 8 more", 5, 10, 20, 18, 28, ErekiExperienceOfLevel(3)},
        {"level 2", 2, 10, 20, 14, 24, ErekiExperienceOfLevel(2)},
        {"the gauge saturates", 3, 65533, 65534, 65535, 65535, ErekiExperienceOfLevel(3)},
    };
    for (const Case& c : cases) {
        ObjRecordBuffer buffer{};
        const ObjView box(buffer);
        box.Set(ItemRecord::kKind, kKind);
        box.Set(ItemRecord::kExperience, 12345);
        box.Set(ItemRecord::kGauge, c.gauge);
        box.Set(ItemRecord::kGaugeMax, c.gaugeMax);
        // The expected record starts as a copy and differs in three fields only, so comparing
        // whole buffers also shows that no other byte was touched.
        ObjRecordBuffer want = buffer;
        const ObjView wanted(want);
        wanted.Set(ItemRecord::kGauge, c.wantGauge);
        wanted.Set(ItemRecord::kGaugeMax, c.wantGaugeMax);
        wanted.Set(ItemRecord::kExperience, c.wantExperience);
        EXPECT_TRUE(SetErekiBoxLevel(box, c.level)) << c.what;
        EXPECT_EQ(buffer, want) << c.what;
    }
    EXPECT_TRUE(game.WriteLog().empty());

    // Without the game no limit is read: level 0, experience 0.
    CloseHandle();
    ObjRecordBuffer buffer{};
    const ObjView box(buffer);
    box.Set(ItemRecord::kKind, kKind);
    box.Set(ItemRecord::kGauge, 10);
    SetErekiBoxLevel(box, 5);
    // Level 0 must not take gauge away: counting 4 per level from level 1 would otherwise give 10
    // - 4 = 6.
    EXPECT_EQ(box[ItemRecord::kGauge], 10);
    EXPECT_EQ(box[ItemRecord::kExperience], 0u);
}

}  // namespace
