// PatternGame's floors against the simulated game: the pattern draws, the
// floor-start tables and patches, the hero's caps and kill counting, the
// monster, item and trap rules and the starting items.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/monster/written_pop_rows.h"
#include "pattern_game_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

// Adds to the shared fixture a way to feed chosen draws into the floor start, and readers for raw
// bytes of the dungeon block and the dungeon state. The tests below go through these, so a change
// in draw order shows up here first.
class PatternGameFloorsTest : public WrittenPopRows<PatternGameTest, 40, 40> {
protected:
    // The first floor start on `floor`: item, trap and monster draws first.
    PatternGame& StartedWith(std::uint16_t floor, const std::vector<int>& draws) {
        // Play selects the game on the floor but leaves the floor start to the following tick. The
        // draws must therefore go to DriverTick, which hands them out in order: item pattern, trap
        // pattern, monster pattern, then the extra ones item pattern 1 takes.
        Play(floor);
        DriverTick(draws);
        return Hack();
    }
    // Offsets count from the start of the block in memory, so the expected bytes are what the game
    // would read there, not the hack's own tables.
    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    // Offset 446 is 0x1BE in the dungeon state.
    std::uint8_t FloorByte15BE() { return Mem().U8(DungeonStateAt(446)); }
};

// The monster pattern by the floor number's band, with item pattern 1
// bringing pattern 40 and the floor byte; one draw of each per floor.
TEST_F(PatternGameFloorsTest, PatternsAreDrawnOncePerFloorByBand) {
    // The three numbers after the draws are the expected pattern numbers, not the draws
    // themselves. A byte15BE of -1 leaves the floor byte unchecked, as in the rows without item
    // pattern 1.
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        std::uint32_t item, trap, monster;
        int byte15BE = -1;
    };
    // Neighbouring floors pin the band edges: monster draw 11 gives pattern 0 on floor 3 but 12 on
    // floor 4. In the last two rows item draw 1 or 6 gives item pattern 1, and monster pattern 40
    // replaces the drawn one. There a fourth draw of 249 takes a fifth, 19, and gives byte 79,
    // while 250 ends the draws and gives 99.
    const Case cases[] = {
        {3, {7, 17, 11}, 2, 8, 0},      {4, {0, 0, 11}, 0, 0, 12},      {30, {0, 0, 12}, 0, 0, 1},
        {31, {0, 0, 0}, 0, 0, 7},       {50, {0, 0, 16}, 0, 0, 4},      {49, {0, 0, 14}, 0, 0, 25},
        {51, {0, 0, 15}, 0, 0, 25},     {61, {0, 0, 21}, 0, 0, 27},     {62, {0, 0, 13}, 0, 0, 35},
        {70, {0, 0, 14}, 0, 0, 21},     {71, {0, 0, 17}, 0, 0, 39},     {99, {0, 0, 5}, 0, 0, 27},
        {3, {1, 0, 0, 249, 19}, 1, 0, 40, 79}, {40, {6, 4, 3, 250}, 1, 4, 40, 99},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draws[2]);
        // The byte lives in game memory and outlasts a loop pass. Clearing it keeps the 79 of one
        // row from being seen by the next.
        Mem().SetU8(DungeonStateAt(446), 0);
        auto& hack = StartedWith(c.floor, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(hack.itemPattern, c.item);
        EXPECT_EQ(hack.trapPattern, c.trap);
        EXPECT_EQ(hack.monsterPattern, c.monster);
        if (c.byte15BE >= 0) {
            EXPECT_EQ(FloorByte15BE(), c.byte15BE);
        }
        // A floor start again on the same floor number draws nothing.
        StartFloor(c.floor, {4, 4, 4});
        // All three offered draws are still there, so the patterns are kept by floor number.
        // Drawing again would change the floor's tables under the player.
        EXPECT_EQ(drawsLeft, 3u);
        EXPECT_EQ(hack.monsterPattern, c.monster);
    }
}

// The floor start's tables and patches, byte for byte.
TEST_F(PatternGameFloorsTest, FloorStartWritesThePatternsTablesAndLimits) {
    // The item pairs are kind and pop number. maxHpLimit holds two bytes as they lie in the block,
    // high byte first: 0x01, 0xF4 is 500.
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        PopWeights monsters;
        PopWeights traps;
        std::vector<std::pair<std::uint16_t, std::uint16_t>> items;
        Bytes maxHpLimit;
        std::uint8_t strengthLimit;
    };
    // The draws are the item, trap and monster draws in that order. The monster draw is not the
    // pattern number: 8 on floor 20 gives pattern 9, 11 on floor 55 gives 33 and 13 on floor 95
    // gives 35.
    const Case cases[] = {
        // Item pattern 3, trap pattern 2, monster pattern 9.
        {20, {3, 2, 8}, {{TypeKey(207), 6}, {TypeKey(208), 6}, {TypeKey(176), 6}, {TypeKey(264), 1}},
         {{{20, 0}, 20}, {{29, 0}, 10}, {{17, 0}, 10}, {{18, 0}, 10}, {{31, 0}, 10}},
         {{224, 200}, {221, 400}, {192, 280}, {168, 20}}, {0x00, 100}, 0},
        // Item pattern 0, trap pattern 5, monster pattern 33.
        {55, {0, 5, 11}, {{TypeKey(210), 5}, {TypeKey(211), 5}, {TypeKey(212), 2}, {TypeKey(221), 5}},
         {{{20, 0}, 30}, {{29, 0}, 20}, {{37, 0}, 20}, {{30, 0}, 10}, {{4, 0}, 10}},
         {{147, 130}, {148, 130}, {149, 170}, {151, 130}, {152, 170}, {153, 170}}, {0x01, 0xF4}, 20},
        // Item pattern 4, trap pattern 8, monster pattern 35.
        {95, {4, 8, 13}, {{TypeKey(199), 5}},
         {{{20, 0}, 10}, {{29, 0}, 10}, {{28, 0}, 10}}, {{221, 300}, {197, 300}, {162, 300}}, {0x01, 0xF4}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        auto& hack = StartedWith(c.floor, c.draws);
        ASSERT_EQ(drawsLeft, 0u);
        EXPECT_EQ(MonstersOn(c.floor), c.monsters) << hack.monsterPattern;
        EXPECT_EQ(TrapsOn(c.floor), c.traps);
        // These trap values are the same for the three floors, whatever trap pattern was drawn,
        // and include kinds such as 21 and 32 that no listed pattern places.
        const std::pair<std::uint16_t, std::uint16_t> trapBytes[] = {{21, 5},  {4, 5},  {32, 5},  {18, 20},
                                                                     {19, 40}, {30, 25}, {31, 45}, {17, 10}};
        for (const auto& [kind, value] : trapBytes) {
            int written = 0;
            // The lookup goes through Run, and its result comes back by the captured variable. The
            // start value 0 matches none of the expected values, so a lookup that never ran would
            // fail.
            Run([&] { written = game::TrapDataValueAt(kind, game::DataOffset{10}, 1); });
            EXPECT_EQ(written, value) << "trap " << kind;
        }
        // The pattern's items in category 0's floor table, the normal shop
        // and its shop, the normal shop's own rows with them (the write-out
        // orders a list by kind); tables 1 and 2 written empty.
        std::vector<ItemListRow> items;
        for (const auto& [kind, popNumber] : c.items) items.push_back({kind, popNumber});
        // The copy is taken before the shop's own rows are added, so the plain list stays as the
        // pattern has it. Floor 20 ends with 4 + 2 = 6 shop rows, floor 55 with 6 + 2 = 8 and
        // floor 95 with 3 + 2 + 2 = 7, within the 12 rows the fixture's block gives a list.
        std::vector<ItemListRow> normalShop = items;
        normalShop.insert(normalShop.end(), {{170, 10}, {567, 3}});
        if (c.floor >= 91) normalShop.insert(normalShop.end(), {{193, 10}, {388, 10}});
        // Comparing by kind alone is enough because no list here holds a kind twice. A repeated
        // kind would leave the order of its rows open, and the comparison could fail by chance.
        const auto byKind = [](const ItemListRow& a, const ItemListRow& b) { return a.kind < b.kind; };
        std::ranges::sort(items, byKind);
        std::ranges::sort(normalShop, byKind);
        EXPECT_EQ(ItemListRows(Mem(), 0), items);
        EXPECT_EQ(ItemListRows(Mem(), 16), items);
        EXPECT_EQ(ItemListRows(Mem(), 15), normalShop);
        EXPECT_TRUE(ItemListRows(Mem(), 1).empty());
        EXPECT_TRUE(ItemListRows(Mem(), 2).empty());
        // The whole weight of 100 sits in the first column. That goes with the empty tables 1 and
        // 2: a weight left on another category could pick from a table without rows.
        for (const Words& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, (Words{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        }
        for (const Words& row : SectionRows(Mem(), game::kSection5, 4, 13)) {
            EXPECT_EQ(row, (Words{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        }
        EXPECT_EQ(Data(0x7C0B, 3), (Bytes{0x1E, 0x00, 0x01}));
        // Floor 95 still has 500 here, although the hero test below keeps 900 HP on floor 91. The
        // limit in the block and the cap applied to the hero are separate values and must be
        // changed separately.
        EXPECT_EQ(Data(0xC72D4, 2), c.maxHpLimit);
        // The braces make a list of one byte with the limit as its value. Parentheses would make a
        // list of that many zero bytes.
        EXPECT_EQ(Data(0x2BBC1), Bytes{c.strengthLimit});
    }
}

// The hero's strength, maximum HP, level and experience by depth.
TEST_F(PatternGameFloorsTest, HeroIsCappedByDepth) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t strength, maxStrength;
        std::uint16_t hp, maxHp;
        std::uint16_t level;
        std::uint32_t experience;
        std::uint16_t wantStrength, wantMaxStrength;
        std::uint16_t wantHp, wantMaxHp;
        std::uint16_t wantLevel;
        std::uint32_t wantExperience;
    };
    // Strength is held in a range, not just cut: on floor 50, 0 rises to 10 and 25 falls to 20. HP
    // is never raised, so 120 of 160 on floor 30 becomes 120 of 150, and 10 of 20 on floor 50
    // stays. Experience is cut to the value for the depth, 52001 to 52000 on floor 30.
    const Case cases[] = {
        {29, 15, 15, 100, 100, 20, 6000, 0, 0, 100, 100, 20, 6000},
        {30, 3, 15, 120, 160, 30, 52001, 3, 5, 120, 150, 30, 52000},
        {49, 8, 8, 250, 250, 5, 100, 5, 5, 250, 250, 5, 100},
        {50, 0, 0, 300, 300, 50, 750000, 10, 10, 250, 250, 50, 750000},
        {50, 25, 30, 10, 20, 50, 999999, 20, 20, 10, 20, 50, 750000},
        {20, 1, 1, 120, 130, 20, 7000, 0, 0, 100, 100, 20, 6000},
        {90, 30, 30, 600, 600, 90, 3050001, 20, 20, 500, 500, 90, 3050000},
        {91, 30, 30, 900, 900, 99, 9999999, 20, 20, 900, 900, 99, 9999999},
        // A level byte beyond the table cannot go down: it ends at once.
        {91, 10, 10, 900, 900, 150, 100, 10, 10, 900, 900, 150, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Started(c.floor);
        // The values go in after the floor start has run, so the tick that follows shows the caps
        // working on an ordinary tick.
        SetHeroU16(CharaRecord::kStrength.Offset(), c.strength);
        SetHeroU16(CharaRecord::kMaxStrength.Offset(), c.maxStrength);
        SetHeroU16(CharaRecord::kHp.Offset(), c.hp);
        SetHeroU16(CharaRecord::kMaxHp.Offset(), c.maxHp);
        SetHeroU16(CharaRecord::kLevel.Offset(), c.level);
        SetHeroU32(CharaRecord::kExperience.Offset(), c.experience);
        DriverTick();
        EXPECT_EQ(HeroU16(CharaRecord::kStrength.Offset()), c.wantStrength);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxStrength.Offset()), c.wantMaxStrength);
        EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), c.wantHp);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), c.wantMaxHp);
        // The level is the low byte of its word, so the other half is masked off before comparing.
        EXPECT_EQ(HeroU16(CharaRecord::kLevel.Offset()) & 0xFF, c.wantLevel);
        EXPECT_EQ(HeroU32(CharaRecord::kExperience.Offset()), c.wantExperience);
    }
    // Levels above the cap go down one by one to it.
    Started(20);
    // Going from 25 to 20 takes five steps and one draw each, hence the five zeros below. Maximum
    // HP starts at floor 20's cap of 100, so the fall to 90 comes from the lost levels and not
    // from the cap.
    SetHeroU16(CharaRecord::kLevel.Offset(), 25);
    SetHeroU16(CharaRecord::kMaxHp.Offset(), 100);
    SetHeroU16(CharaRecord::kHp.Offset(), 100);
    SetHeroU32(CharaRecord::kExperience.Offset(), 20000);
    DriverTick({0, 0, 0, 0, 0});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(HeroU16(CharaRecord::kLevel.Offset()) & 0xFF, 20);
    EXPECT_EQ(HeroU32(CharaRecord::kExperience.Offset()), 6000u);
    EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), 90);
}

// The last defeated monster counts for the conditions and is cleared,
// whatever it was.
TEST_F(PatternGameFloorsTest, KillsAreCountedFromTheLastDefeatedMonster) {
    using Kills = std::array<std::uint16_t, 5>;
    struct Case {
        std::uint16_t defeated;
        Kills kills;
    };
    // The high byte chooses the counter and the low byte decides whether the kill counts: 0x49
    // counts with 1 and with 7, 0x6E with 3 but not with 2. The rows that expect no kills still
    // expect the word to be cleared.
    const Case cases[] = {
        {0x4901, {1, 0, 0, 0, 0}}, {0x4907, {1, 0, 0, 0, 0}}, {0x6E03, {0, 1, 0, 0, 0}}, {0x6E02, {}},
        {0x5003, {0, 0, 1, 0, 0}}, {0x5004, {}},             {0x5C04, {0, 0, 0, 1, 0}}, {0x5C03, {}},
        {0x5902, {0, 0, 0, 0, 1}}, {0x5901, {}},             {0x0101, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.defeated);
        auto& hack = Started(5);
        // The counters are part of the saved state and add up, so they are emptied to let each row
        // expect a single kill.
        hack.state.kills = {};
        SetHeroU16(CharaRecord::kWord398.Offset(), c.defeated);
        const std::vector<Write> writes = DriverTick();
        EXPECT_EQ(hack.state.kills, c.kills);
        // The word has to go back to 0 in the same tick, or the next tick would count the same
        // kill again.
        EXPECT_EQ(HeroU16(CharaRecord::kWord398.Offset()), 0);
        EXPECT_TRUE(WritesTouch(writes, HeroAt(CharaRecord::kWord398.Offset()), 2));
    }
    // Nothing defeated: nothing written there.
    Started(5);
    EXPECT_FALSE(WritesTouch(DriverTick(), HeroAt(CharaRecord::kWord398.Offset()), 2));
}

// Species 76-132 take their level's status once, marked; a draw by depth
// makes one worth 10000 experience.
TEST_F(PatternGameFloorsTest, SpeciesTakeTheirStatusAndSometimesGreatExperience) {
    struct Case {
        std::uint16_t species, level;
        std::uint16_t floor;
        int draw;  // -1: no draw
        std::array<std::uint16_t, 4> hpAttackDefenceExp;
        bool marked = true;
    };
    // The paired rows mark where the draw stops giving 10000: 3 against 4 on floor 5, 11 against
    // 12 on floor 40, 23 against 24 on floor 50, 71 against 72 on floor 95. Species 88 at level 1
    // is marked without a draw. Species 75 and 133 lie just outside the range and keep the placed
    // values 20, 7, 5, 9, which 76 at level 4 also keeps although it is marked.
    const Case cases[] = {
        {76, 1, 5, 4, {22, 0, 8, 1}},          {76, 3, 5, 3, {100, 40, 15, 10000}},
        {76, 4, 5, 4, {20, 7, 5, 9}},          {89, 2, 21, 8, {10, 70, 99, 777}},
        {132, 3, 40, 12, {160, 50, 15, 208}},  {132, 3, 40, 11, {160, 50, 15, 10000}},
        {88, 1, 95, -1, {5, 2, 2, 1}},         {88, 2, 95, 71, {7, 3, 2, 10000}},
        {88, 2, 95, 72, {7, 3, 2, 0}},         {91, 1, 50, 23, {20, 7, 5, 10000}},
        {94, 2, 50, 24, {20, 7, 5, 0}},        {127, 1, 70, 36, {20, 7, 5, 9}},
        {130, 2, 80, 42, {50, 20, 15, 12}},    {121, 3, 90, 47, {120, 45, 15, 10000}},
        {75, 1, 5, -1, {20, 7, 5, 9}, false},  {133, 1, 5, -1, {20, 7, 5, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << "/" << c.level << " on " << c.floor);
        Started(c.floor);
        PlaceMonster(c.species, c.level).WithExtRecord();
        const std::vector<int> draws = c.draw < 0 ? std::vector<int>{} : std::vector<int>{c.draw};
        DriverTick(draws);
        EXPECT_EQ(drawsLeft, 0u);
        const game::GameAddress at = game.Record(kRecord);
        EXPECT_EQ(Mem().U16(at + CharaRecord::kMaxHp.Offset()), c.hpAttackDefenceExp[0]);
        EXPECT_EQ(Mem().U16(at + CharaRecord::kStrength.Offset()), c.hpAttackDefenceExp[1]);
        EXPECT_EQ(Mem().U16(at + CharaRecord::kDefence.Offset()), c.hpAttackDefenceExp[2]);
        EXPECT_EQ(Mem().U16(at + CharaRecord::kExperienceGiven.Offset()), c.hpAttackDefenceExp[3]);
        const Bytes name = Mem().Bytes(at + CharaRecord::kName.Offset(), CharaRecord::kName.kCount);
        // The name ends at its first zero byte, or at the field's end if it has none, and the mark
        // is the character before that. The test for an empty name comes first because there is no
        // byte before the start to read.
        const auto end = std::find(name.begin(), name.end(), 0);
        EXPECT_EQ(end != name.begin() && *(end - 1) == '+', c.marked);
        // Marked: the next tick leaves it alone, with no draw.
        DriverTick({0});
        EXPECT_EQ(drawsLeft, 1u);
        EXPECT_EQ(Mem().U16(at + CharaRecord::kExperienceGiven.Offset()), c.hpAttackDefenceExp[3]);
    }
}

// Every monster's invisibility lasts, and then it does not stagger.
TEST_F(PatternGameFloorsTest, InvisibilityLastsAndStopsStaggering) {
    struct Case {
        std::uint16_t invisible, stagger;
        std::uint16_t wantInvisible, wantStagger;
    };
    // A counter of 0 means visible and leaves the stagger at 5. Any running counter, such as 3,
    // goes to 0xFFFF and the stagger to 0 in the same tick.
    for (const Case& c : {Case{0, 5, 0, 5}, Case{3, 5, 0xFFFF, 0}, Case{0xFFFF, 5, 0xFFFF, 0},
                          Case{0xFFFF, 0, 0xFFFF, 0}}) {
        SCOPED_TRACE(c.invisible);
        Started(5);
        // Species 75 is outside the status range and the name already ends in the mark, so this
        // tick tests invisibility without a status change or a draw.
        PlaceMonster(75, 1, 20, 20, "ケルナ+")
            .WithExtRecord()
            .Set(CharaRecord::kInvisibleCounter, c.invisible)
            .Set(CharaRecord::kStaggerCounter, c.stagger);
        DriverTick();
        EXPECT_EQ(Mem().U16(game.Record(kRecord) + CharaRecord::kInvisibleCounter.Offset()), c.wantInvisible);
        EXPECT_EQ(Mem().U16(game.Record(kRecord) + CharaRecord::kStaggerCounter.Offset()), c.wantStagger);
    }
}

// The starting items' rules: the club renewed on each block's first floor,
// the bracelets refreshed, the staff refilled on the tens and emptied deep.
TEST_F(PatternGameFloorsTest, StartingItemsFollowTheBlocks) {
    // New scrolls of sanctuary and gitan piles.
    Started(5);
    PlaceItem(214).WithExtRecord();
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kSpriteClass), 5);
    PlaceItem(566, 300).WithExtRecord();
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 1);

    // Clubs and bracelets share this struct, but the bracelet loop reads just the floor and the
    // two flag fields. It gives a new turn in each row, and its zeros for number and seal are
    // fillers.
    struct Case {
        std::uint16_t floor;
        bool newTurn;
        std::uint8_t flags;
        std::uint8_t wantFlags;
        std::int32_t wantNumber;
        std::uint8_t wantSeal;
    };
    const std::uint8_t kBlessedCursed = ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed | 1;
    // The seal bits rebuilt after the new seal.
    const std::uint8_t kSealed = ItemRecord::kFlagSealEffects;
    // Renewal needs both a new turn and a block's first floor, such as 11 or 21; the last two rows
    // each lack one and keep number 4 and seal 9. A blessing goes before a curse: with both set,
    // the curse is still there after floor 11. The extra bit 1 shows that unrelated flags survive.
    const Case clubs[] = {
        {11, true, kBlessedCursed, kSealed | ItemRecord::kFlagCursed | 1, 0, 21},
        {21, true, ItemRecord::kFlagCursed | 1, kSealed | 1, 0, 21},
        {11, false, kBlessedCursed, kBlessedCursed, 4, 9},
        {12, true, kBlessedCursed, kBlessedCursed, 4, 9},
    };
    for (const Case& c : clubs) {
        SCOPED_TRACE(testing::Message() << "club on " << c.floor << (c.newTurn ? " new turn" : ""));
        Started(c.floor);
        PlaceItem(1, 4, c.flags).WithExtRecord().Set(ItemRecord::kSealCapacity, 3);
        SetSeals({9});
        if (c.newTurn) {
            // Started leaves the turn count at 10, so 11 begins a new turn. The plain tick in the
            // other branch stays within the old one.
            NewTurn(11);
        } else {
            DriverTick();
        }
        // This value is expected in all four rows, including those where the club is not renewed.
        EXPECT_EQ(Mem().U8(Item() + ItemRecord::kFlags2.Offset()), 3);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.wantFlags);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.wantNumber);
        EXPECT_EQ(Mem().U8(Item() + ItemRecord::kSealIds.Offset()), c.wantSeal);
    }
    // The bracelets: durability 20 or less refreshed; blessing, else curse, lost on a block's first floor.
    const Case bracelets[] = {
        {21, true, kBlessedCursed, ItemRecord::kFlagCursed | 1, 0, 0},
        {31, true, ItemRecord::kFlagCursed | 1, 1, 0, 0},
        {35, true, kBlessedCursed, kBlessedCursed, 0, 0},
    };
    for (const std::uint16_t kind : {89, 102}) {
        for (const Case& c : bracelets) {
            SCOPED_TRACE(testing::Message() << "bracelet " << kind << " on " << c.floor);
            Started(c.floor);
            // Durability 20 is the highest value that is still refreshed. It comes back as 60 on
            // floor 35 too, where the flags stay, so the refresh does not wait for a block's first
            // floor.
            PlaceItem(kind, 0, c.flags).WithExtRecord().Set(ItemRecord::kDurability, 20);
            NewTurn(11);
            EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.wantFlags);
            EXPECT_EQ(ItemValue(ItemRecord::kDurability), 60);
        }
    }
    // The staff of invisibility: 99 at the start of floors 10 ... 40, none from 50.
    struct Staff {
        std::uint16_t floor;
        std::int32_t number;
        std::int32_t want;
    };
    // Floor 50 is also a ten, but the emptying wins there: 7 becomes 0, not 99. Floors 41 and 49
    // show that between the tens the number is left alone.
    for (const Staff& s : {Staff{10, 3, 99}, Staff{40, 0, 99}, Staff{41, 3, 3}, Staff{49, 3, 3}, Staff{50, 7, 0},
                           Staff{93, 99, 0}}) {
        SCOPED_TRACE(testing::Message() << "staff on " << s.floor);
        // The staff has to be in place before the floor start, where its number is set. Started
        // would have run that start already.
        Play(s.floor);
        PlaceItem(362, s.number).WithExtRecord();
        StartFloor(s.floor);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), s.want);
    }
}

// At the first turn of floor 1 the hero gets the two bracelets, the staff
// and the club.
TEST_F(PatternGameFloorsTest, HeroStartsWithFourItems) {
    Play(1);
    EXPECT_EQ(RunAddHaveItem(), 1);
    std::vector<std::array<std::int32_t, 4>> carried;
    const game::GameAddress list = game.Record(game::ObjTable::kHeroInventoryRecord);
    for (std::uint32_t row = 0; row < 4; ++row) {
        // An inventory row holds the address of an item record, not the item itself. The check for
        // zero below ends the test before an empty row is followed.
        const game::GameAddress item{Mem().U32(list + game::HeroInventoryRecord::kItems[row].Offset())};
        ASSERT_FALSE(item.IsZero()) << row;
        carried.push_back({Mem().U16(item + ItemRecord::kKind.Offset()), Mem().U8(item + ItemRecord::kFlags.Offset()),
                           static_cast<std::int32_t>(Mem().U32(item + ItemRecord::kNumber.Offset())),
                           Mem().U8(item + ItemRecord::kSealIds.Offset())});
    }
    // Each row is kind, flags, number and first seal. The club has the same number 0, seal 21 and
    // seal flag as after a renewal in the test above, and the staff starts with the 99 it is
    // refilled to on the tens.
    EXPECT_EQ(carried, (std::vector<std::array<std::int32_t, 4>>{{89, 1, 0, 0}, {102, 1, 0, 0}, {362, 1, 99, 0},
                                                                 {1, 1 | ItemRecord::kFlagSealEffects, 0, 21}}));
}

}  // namespace
}  // namespace sim
