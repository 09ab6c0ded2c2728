// ZibunHojo's rules on the hero, items and monsters, through the driver and the per-object pass against the
// simulated game, with scripted draws.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/escape/zibun_hojo_rows.h"
#include "zibun_hojo_fixture.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;

// Checks what one per-object pass does to a single hero, item or monster record. A test places the
// record, calls Pass with a scripted list of draws, then reads fields back; drawsLeft tells how
// many draws the rules took, which separates "no draw" from "a draw that missed". The kind or
// level stamp in the record decides whether an object counts as new, so PlaceItem and
// PlaceNewMonster lead to different results than PlaceKnownItem and PlaceMonster. The accessors
// below read the fields that the monster rules change.
class ZibunHojoObjectsTest : public sim::ZibunHojoTest {
protected:
    std::uint16_t Speed() { return ItemValue(CharaRecord::kSpeeds[0]); }
    std::uint16_t Counter442() { return ItemValue(CharaRecord::kAngerCounter); }
    std::uint8_t Colour() { return ItemValue(CharaRecord::kByte497); }
    bool Asleep() { return (ItemValue(CharaRecord::kFlagByte99) & 0x02) != 0; }
    bool Marked() { return (ItemValue(CharaRecord::kMove2) & 0x02) != 0; }
};

// --- The hero.

TEST_F(ZibunHojoObjectsTest, GitanStopsAt20000) {
    // The cap is tried at its edge, 20000 against 20001. The last value exceeds 2147483647, so a
    // signed comparison would see a negative number and leave it uncapped.
    for (const std::uint32_t gitan : {0u, 20000u, 20001u, 4000000000u}) {
        SCOPED_TRACE("gitan " + std::to_string(gitan));
        SetHero(CharaRecord::kGitan, gitan);
        Pass();
        EXPECT_EQ(Hero(CharaRecord::kGitan), gitan > 20000 ? 20000u : gitan);
    }
}

// --- Items.

TEST_F(ZibunHojoObjectsTest, NewStaffsGetChargesByKind) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::int32_t want;
        std::size_t drawsLeft;
    };
    // Pairs of rows pin the edge between two outcomes: for 352 a draw of 3 gives 6 charges and 4
    // gives 3, for 359 a draw of 4 gives 11 and 5 gives 7. Staff 358 gets its single charge
    // without a draw, and 360 has no rule, so it keeps the 9 it was placed with; both leave the
    // scripted draw unused.
    const Case cases[] = {
        {352, 3, 6, 0},  {352, 4, 3, 0},  {356, 7, 6, 0},  {362, 0, 3, 0},  {367, 1, 4, 0}, {376, 2, 5, 0},
        {355, 2, 4, 0},  {355, 3, 2, 0},  {377, 1, 3, 0},  {358, 5, 1, 1},  {359, 4, 11, 0}, {359, 5, 7, 0},
        {363, 3, 10, 0}, {372, 0, 7, 0},  {373, 9, 11, 0}, {360, 3, 9, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " draw " + std::to_string(c.draw));
        // Starting from 9 charges, a number that no rule in the table gives, makes an untouched
        // staff easy to tell.
        PlaceItem(c.kind, 9);
        // The record as it should come back: its charges, and the kind stamped by the pass.
        game::ObjRecordBuffer want = ReadRecord();
        // The view writes into the copy, not into the game's record. As the copy is taken before
        // the pass, comparing whole records also catches a change to any field not set here.
        const game::ObjView record(want);
        record.Set(ItemRecord::kNumber, c.want);
        record.Set(ItemRecord::kKindStamp, c.kind);
        record.Set(ItemRecord::kKindStampCopy, c.kind);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.want);
        // The custom staffs write their own definitions as well.
        namespace rows = hacks::zibun_hojo_rows;
        // For these three the whole-record comparison would fail on the definition fields, so just
        // the charges and the draw count are checked.
        if (c.kind != rows::kTakatobiStaff && c.kind != rows::kYarisugoStaff && c.kind != rows::kMutekiStaff) {
            EXPECT_EQ(ReadRecord(), want);
        }
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

TEST_F(ZibunHojoObjectsTest, StampedStaffsKeepTheirCharges) {
    // Each of these kinds would get new charges if it were unstamped, 358 even without a draw, so
    // a remaining 9 shows that the stamp was respected.
    for (const std::uint16_t kind : {352, 358, 373}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        PlaceKnownItem(kind, 9);
        Pass({0});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 9);
        // Stronger than comparing values: the pass must not even write back the same bytes.
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(ZibunHojoObjectsTest, Staff354BecomesAnUncursedUnblessedScroll202) {
    struct Case {
        std::uint8_t flags;
        bool known;
    };
    const Case cases[] = {
        {ItemRecord::kFlagCursed, false},
        {ItemRecord::kFlagBlessed, false},
        {ItemRecord::kFlagCursed, true},
        {0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("flags " + std::to_string(c.flags) + (c.known ? " stamped" : " new"));
        // Unlike the charges, this change doesn't depend on the stamp, so a staff already stamped
        // as 354 must turn into the scroll as well.
        if (c.known) {
            PlaceKnownItem(354, 4).Set(ItemRecord::kFlags, c.flags);
        } else {
            PlaceItem(354, 4, c.flags);
        }
        Pass({0});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 202);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed), 0);
        // The stamp has to follow the new kind; a stamp left at 354 would disagree with the
        // record's kind on the next pass.
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), 202);
        // A scroll now: a second pass leaves it.
        Pass({0});
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(ZibunHojoObjectsTest, Staff353BecomesRiceBall148) {
    // As with 354, both a new and an already stamped staff must change.
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "stamped" : "new");
        if (known) {
            PlaceKnownItem(353, 4);
        } else {
            PlaceItem(353, 4);
        }
        Pass({0});
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 148);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), 148);
    }
}

// --- Monsters.

struct TierCase {
    std::uint8_t type;
    std::uint16_t floor;
    std::vector<int> draws;
    int tier;  // -1: no draw at all, tier 0
};

TEST_F(ZibunHojoObjectsTest, TierTableAtTheFloorBoundariesOfEachDungeonGroup) {
    // On floors 19-21 of type 15 one draw decides: 9 gives tier 1 and 10 gives none. From floor 26
    // a first draw decides whether the monster is strengthened and a second picks the tier, so
    // {14, 9} gives tier 2 and {14, 10} tier 3, while a miss such as {15} stops after one draw. A
    // draw of 109 acts like 9, which fits a reduction modulo 100.
    const TierCase cases[] = {
        // Hakuja and its like.
        {15, 18, {}, -1},        {15, 19, {109}, 1},       {15, 19, {10}, 0},        {15, 21, {9}, 1},
        {15, 22, {}, -1},        {15, 25, {}, -1},         {15, 26, {14, 9}, 2},     {15, 30, {14, 10}, 3},
        {15, 30, {15}, 0},       {15, 31, {}, -1},         {15, 41, {14, 24}, 4}, {15, 50, {0, 14}, 5},
        {15, 51, {}, -1},        {15, 61, {14, 0}, 4},     {15, 70, {114, 10}, 5},   {15, 71, {}, -1},
        {23, 19, {9}, 1},        {27, 26, {0, 0}, 2},      {28, 45, {0, 10}, 5},     {29, 65, {0, 0}, 4},
        // UraHakuja.
        {16, 19, {29}, 1},       {16, 21, {30}, 0},        {16, 22, {}, -1},         {16, 26, {}, -1},
        {16, 35, {}, -1},        {16, 36, {39, 29}, 2},    {16, 40, {39, 30}, 3},    {16, 41, {}, -1},
        {16, 46, {}, -1},        {16, 47, {0, 74}, 2},     {16, 52, {0, 44}, 3},     {16, 53, {}, -1},
        {16, 61, {19, 14}, 4},   {16, 65, {19, 15}, 5},    {16, 66, {}, -1},         {16, 71, {0, 0}, 4},
        {16, 82, {0, 19}, 5},    {16, 86, {20}, 0},        {16, 93, {}, -1},         {16, 94, {24, 19}, 4},
        {16, 96, {24, 20}, 5},   {16, 96, {25}, 0},        {16, 97, {39, 29}, 4},    {16, 97, {39, 30}, 5},
        {16, 99, {0, 39}, 5},    {16, 97, {40}, 0},
    };
    std::uint8_t type = 0;
    for (const TierCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " floor " + std::to_string(c.floor));
        // The hack is selected again just when the dungeon type changes. Otherwise only the floor
        // moves on, so the tier must come from the current floor and not from the floor of
        // selection.
        if (c.type != type) PlayIn(c.type, c.floor);
        type = c.type;
        OnCurrentFloor(c.floor);
        // The tier decides the speed (from 2) and the counter; every new monster of the families is coloured.
        PlaceNewMonster(80, 1);
        std::vector<int> draws = c.draws;
        // The extra draw must be the one left over. It would also score a hit if a rule drew once
        // too often, since 0 lies inside the winning ranges above.
        draws.push_back(0);
        Pass(draws);
        EXPECT_EQ(drawsLeft, 1u) << "draws taken";
        const int tier = c.tier < 0 ? 0 : c.tier;
        // Indexed by tier: 1 sets just the counter, 2 and 3 just the speed, 4 and 5 both. Tiers 2
        // and 4 share speed 4, and the counter tells them apart.
        const std::uint16_t speeds[] = {2, 2, 4, 6, 4, 6};
        const bool counted = tier == 1 || tier >= 4;
        EXPECT_EQ(Speed(), speeds[tier]);
        EXPECT_EQ(Counter442(), counted ? 50 : 0);
        EXPECT_EQ(Colour(), tier == 0 ? 112 : 141);
        // Tier 0 still colours and marks the monster but leaves it asleep; a real tier wakes it.
        EXPECT_EQ(Asleep(), tier == 0);
        EXPECT_TRUE(Marked());
    }
}

TEST_F(ZibunHojoObjectsTest, StrengthenedOnceOnly) {
    PlayIn(16, 97);
    PlaceNewMonster(80, 1);
    // The record as it should come back: tier 5, awake, coloured, marked, and the level stamped by the pass.
    game::ObjRecordBuffer want = ReadRecord();
    const game::ObjView record(want);
    // All three speeds are raised together, though Speed() reads just the first.
    for (std::size_t k = 0; k < 3; ++k) record.Set(CharaRecord::kSpeeds[k], 6);
    record.Set(CharaRecord::kAngerCounter, 50);
    record.Set(CharaRecord::kByte497, 141);
    record.Set(CharaRecord::kFlagByte99, 0);
    // The mark is one bit added to the byte, so the bits already there must survive.
    record.Set(CharaRecord::kMove2, record[CharaRecord::kMove2] | 0x02);
    record.Set(CharaRecord::kSpeciesAtCreation, 80);
    record.Set(CharaRecord::kLevelAtCreation, 1);
    // On floor 97 the first draw 0 hits, and 39 is past the 30 that separates tier 4 from tier 5.
    Pass({0, 39});
    EXPECT_EQ(ReadRecord(), want);
    // The pass has stamped its level: no draw, no change.
    SetTurns(11);
    // If these were drawn they would give tier 4 and speed 4, so the speed of 6 below also rules
    // out a second strengthening.
    Pass({0, 0});
    EXPECT_EQ(drawsLeft, 2u);
    EXPECT_EQ(Speed(), 6);
    EXPECT_FALSE(RecordWritten());
}

// The pass stamps no monster while +410 runs: its later ticks draw nothing and add nothing; once stamped, a new
// monster in its record is strengthened again.
TEST_F(ZibunHojoObjectsTest, AMonsterLeftUnstampedIsStrengthenedOnce) {
    PlayIn(16, 97);
    sim::CharaBuilder monster = PlaceNewMonster(80, 1);
    // The running counter keeps the pass from stamping the level, so the record still looks new on
    // the following turns.
    monster.Set(CharaRecord::StatusCounterAt(410), 3);
    Pass({0, 39});
    ASSERT_EQ(Speed(), 6);
    const game::ObjRecordBuffer strengthened = ReadRecord();
    // A second draw would give tier 0 and colour 112.
    SetTurns(11);
    Pass({99});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(ReadRecord(), strengthened);
    // Ending the status lets this pass stamp the level. The monster must get no draw on the way,
    // although its level was unstamped when the pass began.
    monster.Set(CharaRecord::StatusCounterAt(410), 0);
    SetTurns(12);
    Pass({99});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_EQ(Colour(), 141);
    EXPECT_EQ(ItemValue(CharaRecord::kLevelAtCreation), 1);
    // Same record, level stamp back to 0: this has to count as another monster. The draw 99 is
    // taken and misses, hence colour 112.
    PlaceNewMonster(80, 1);
    Pass({99});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Colour(), 112);
}

TEST_F(ZibunHojoObjectsTest, ExcludedFamiliesAreNeverStrengthenedButFrom73AllAreMarked) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        bool strengthened;
        bool marked;
    };
    // Marking covers 73 to 132 here, with 72 and 133 just outside. Strengthening has gaps inside
    // that range, and 122 depends on the level: level 1 is strengthened, level 2 is not.
    const Case cases[] = {
        {72, 1, false, false},  {73, 1, false, true},  {73, 2, false, true},  {74, 1, true, true},
        {91, 1, false, true},   {92, 1, false, true},  {97, 1, false, true},  {122, 1, true, true},
        {122, 2, false, true},  {123, 2, true, true},  {132, 3, true, true},  {133, 1, false, false},
    };
    PlayIn(15, 19);
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.species) + " level " + std::to_string(c.level));
        PlaceNewMonster(c.species, c.level);
        Pass({0, 0});
        // On floor 19 a draw of 0 gives tier 1, which leaves the speed alone, so the counter is
        // the sign to look for. An excluded family takes no draw and keeps colour 0, not the 112
        // of a miss.
        EXPECT_EQ(drawsLeft, c.strengthened ? 1u : 2u);
        EXPECT_EQ(Counter442(), c.strengthened ? 50 : 0);
        EXPECT_EQ(Colour(), c.strengthened ? 141 : 0);
        EXPECT_EQ(Asleep(), !c.strengthened);
        EXPECT_EQ(Marked(), c.marked);
    }
}

TEST_F(ZibunHojoObjectsTest, AStampedMonsterOfTheFamiliesIsStillMarked) {
    PlayIn(15, 19);
    // PlaceMonster gives a monster that already carries its stamp, so the draw of 0, a hit on this
    // floor, must stay unused.
    PlaceMonster(90, 1);
    Pass({0});
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_TRUE(Marked());
    EXPECT_EQ(Colour(), 0);
    Pass({0});
    // The mark is already set, so the second pass has nothing to write.
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
