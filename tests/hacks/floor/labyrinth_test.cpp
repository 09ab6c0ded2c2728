// Labyrinth against the simulated game: the maze rows and count words, the
// item weights and tables by dungeon type, 黄金タウロス and its floors, the
// monster modes by turn, the drops of types 18 and 20, the starting items
// and the item and monster hooks.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_block.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "hack/hack_context.h"
#include "hack/monster_pop_control.h"
#include "labyrinth_fixture.h"
#include "support/section_rows.h"

namespace sim {
namespace {

using game::ItemRecord;
using Rec = game::MonsterStatusRecord;
using Words = std::vector<std::uint16_t>;

// Filler for the count words. It differs from the 5 and the 0 that the hack writes, so a word that
// still reads 7 was not touched.
constexpr std::uint16_t kOld = 7;

TEST_F(LabyrinthTest, EveryTypeGetsTheMazeAndType23ClearsFourCountWords) {
    struct Case {
        std::uint8_t type;
        // Types 17 and 28 set word 2 to 5 and leave the rest. Type 23 clears words 2, 3, 6 and 7.
        Words countWords;
        // True where the bytes at 0x105AC and 0x105B1 both have to become 38, which among these
        // types is 28 alone.
        bool main105AC;
    };
    const Case cases[] = {
        {17, {kOld, kOld, 5, kOld, kOld, kOld, kOld, kOld}, false},
        {23, {kOld, kOld, 0, 0, kOld, kOld, 0, 0}, false},
        {28, {kOld, kOld, 5, kOld, kOld, kOld, kOld, kOld}, true},
    };
    Words maze(17, 0);
    // Each row of section 3 has to end up with 200 in word 9 and zero in the other sixteen.
    maze[9] = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        Play(c.type, 10);
        // Has to come after Play and before StartFloor, so that the floor start is what changes
        // the filler.
        SetCountWords(kOld);
        StartFloor(10);
        EXPECT_EQ(CountWords(), c.countWords);
        std::vector<Words> layouts;
        Run([&] { layouts = SectionRows(Mem(), game::kSection3, 3, 17); });
        // The loop below would pass without checking anything if no rows were found.
        ASSERT_FALSE(layouts.empty());
        for (const Words& row : layouts) EXPECT_EQ(row, maze);
        const std::vector<std::uint8_t> sites{Mem().U8(Block() + 0x105AC), Mem().U8(Block() + 0x105B1)};
        // Types that leave the two bytes alone are compared with the game's unchanged data, so no
        // fixed numbers are needed for them.
        const std::vector<std::uint8_t> pristine{Pristine(0x105AC, 1)[0], Pristine(0x105B1, 1)[0]};
        const std::vector<std::uint8_t> patched{38, 38};
        EXPECT_EQ(sites, c.main105AC ? patched : pristine);
    }
}

TEST_F(LabyrinthTest, ItemWeightsFollowTheTypeAndType18sFloors35To38) {
    struct Case {
        std::uint8_t type;
        // Floors 34 and 39 stand just outside type 18's special range and share one row; 35 and 38
        // are its two ends and share the other.
        std::uint16_t floor;
        Words weights;
    };
    const Case cases[] = {
        {17, 10, {0, 0, 13, 0, 2, 0, 0, 10, 0, 4, 4, 0, 1, 0, 0}},
        {18, 34, {15, 40, 5, 5, 0, 0, 30, 0, 0, 10, 5, 0, 0, 0, 0}},
        {18, 35, {0, 0, 0, 0, 0, 0, 30, 15, 0, 5, 0, 0, 0, 0, 0}},
        {18, 38, {0, 0, 0, 0, 0, 0, 30, 15, 0, 5, 0, 0, 0, 0, 0}},
        {18, 39, {15, 40, 5, 5, 0, 0, 30, 0, 0, 10, 5, 0, 0, 0, 0}},
        {19, 10, {0, 0, 0, 0, 0, 10, 0, 30, 0, 50, 3, 0, 0, 0, 0}},
        {20, 10, {0, 0, 5, 0, 0, 10, 0, 0, 0, 20, 0, 50, 0, 0, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " floor " << c.floor);
        Play(c.type, c.floor);
        StartFloor(c.floor);
        std::vector<Words> rows;
        Run([&] { rows = SectionRows(Mem(), game::kItemWeightSection, 0, 15); });
        ASSERT_FALSE(rows.empty());
        // The weights are written over all the rows of the section, so every one of them has to
        // match and not just the row in use.
        for (const Words& row : rows) EXPECT_EQ(row, c.weights);
    }
    // Other types keep the game's weights.
    Play(22, 10);
    // Read after Play but before the floor start, the point at which the other types get their
    // weights.
    std::vector<Words> before;
    Run([&] { before = SectionRows(Mem(), game::kItemWeightSection, 0, 15); });
    StartFloor(10);
    std::vector<Words> after;
    Run([&] { after = SectionRows(Mem(), game::kItemWeightSection, 0, 15); });
    EXPECT_EQ(after, before);
}

TEST_F(LabyrinthTest, TheTaurusStepsUpItsColourAndSpeedByFloorNumber) {
    struct Case {
        std::uint8_t type;
        // The same three steps come at different floors. Type 17 changes at 94 and again at 97,
        // with 96 still on the middle step; type 18 changes at 49 and 50.
        std::uint16_t floor;
        std::int32_t colour;
        std::int32_t speed;
        // The class does not follow every step of the speed: speeds 2 and 3 both go with class 1,
        // and speed 4 with class 2.
        std::uint16_t speedClass;
    };
    const Case cases[] = {
        {17, 93, 184, 2, 1}, {17, 94, 185, 3, 1}, {17, 96, 185, 3, 1}, {17, 97, 186, 4, 2},
        {18, 48, 184, 2, 1}, {18, 49, 185, 3, 1}, {18, 50, 186, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " floor " << c.floor);
        Play(c.type, c.floor);
        StartFloor(c.floor);
        const game::MonsterStatusAll& taurus = Taurus();
        EXPECT_EQ(taurus.name, "黄金タウロス");
        EXPECT_EQ(taurus.nameColour, c.colour);
        EXPECT_EQ(taurus.speed, c.speed);
        const game::ConstMonsterStatusView status = taurus.Status();
        EXPECT_EQ(status[Rec::kSpeedClass], c.speedClass);
        // From here on the values are the same in every case; only the colour, the speed and the
        // speed class depend on the floor.
        EXPECT_EQ(status[Rec::kMaxHp], 1500);
        EXPECT_EQ(status[Rec::kAttack], 70);
        EXPECT_EQ(status[Rec::kDefence], 99);
        EXPECT_EQ(status[Rec::kExp], 7777);
        EXPECT_EQ(status[Rec::kSleep], 255);
        EXPECT_EQ(status[Rec::kWake46], 255);
        EXPECT_EQ(status[Rec::kWake47], 255);
        EXPECT_EQ(status[Rec::kRoutine18], 2348);
        // The expected look is that of monster id 181. It is read from the pristine data, so a
        // change made to the running game cannot shift the expectation.
        const game::MonsterStatusAll look(game::Monster(181), game::DataSource::kPristine);
        EXPECT_EQ(taurus.Header()[game::MonsterStatusHeader::kLook], look.Header()[game::MonsterStatusHeader::kLook]);
    }
}

TEST_F(LabyrinthTest, TheFloorStartRoutineBringsTheTaurusOnItsFloorsOrIsRestored) {
    Play(17, 91);
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kGameSeqBank, 1);
    // With a length of zero both sides of the later comparison would be empty and always equal.
    ASSERT_GT(routine.length, 0u);
    // Reads the routine as it stands in the block now, over the same offset and length as the
    // pristine copy, so the two can be compared byte by byte.
    const auto held = [&] { return Mem().Bytes(Block() + routine.offset.Value(), routine.length); };
    const game::Monster taurus(kTaurusId);
    // Gets the expected bytes by having the game's own writer put the routine into the block and
    // reading it back, so the test needs no byte list of its own.
    const auto routineOf = [&](std::uint8_t passes) {
        Run([&] { game::WriteGameSeqRoutine1(passes, {taurus.kind, taurus.level}, 1, {}); });
        std::vector<std::uint8_t> bytes = held();
        // Zero passes puts the game's routine back once the bytes are copied. Left in place, the
        // written routine would already match, and the hook would pass without writing anything.
        Run([&] { game::WriteGameSeqRoutine1(0, {}, 1, {}); });
        return bytes;
    };
    struct Case {
        std::uint8_t type;
        // Type 17 brings the monster on floors 91 and 99 but not on 90, type 18 on 48 but not on
        // 47. Types 23 and 28 do not bring it even on floor 95.
        std::uint16_t floor;
        // Decides the number of passes: draws of 0, 3 and 19 give 10, 13 and 19, so the draw is
        // not simply added to 10.
        int draw;
        std::uint8_t passes;  // 0: the game's routine
    };
    const Case cases[] = {
        {17, 91, 0, 10}, {17, 99, 19, 19}, {17, 90, 0, 0}, {18, 47, 0, 0},
        {18, 48, 3, 13}, {23, 95, 0, 0},   {28, 95, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " floor " << c.floor);
        Play(c.type, c.floor);
        // Worked out after Play, on the block the hook is about to change, and before the hook
        // runs.
        const std::vector<std::uint8_t> expected =
            c.passes == 0 ? Pristine(routine.offset.Value(), routine.length) : routineOf(c.passes);
        RunDrawing({c.draw}, &hack::VeyraHack::Cds1MonsterSetting);
        // Where the monster does not come, the hook must not draw at all, so the one scripted draw
        // is left over.
        EXPECT_EQ(drawsLeft, c.passes == 0 ? 1u : 0u);
        EXPECT_EQ(held(), expected);
        EXPECT_EQ(Hack().monsterPop.mode, hack::kMonsterPopVariant0);
    }
}

TEST_F(LabyrinthTest, FromTurn750OnlyTheTaurusRowIsDrawnButNotInType28) {
    for (const std::uint8_t type : {17, 28}) {
        SCOPED_TRACE(int{type});
        Labyrinth& hack = Play(type, 20);
        StartFloor(20);
        // Turns 749 and 750 follow each other on one floor, so the change of mode can come only
        // from the turn count.
        NewTurn(749);
        EXPECT_EQ(hack.monsterPop.mode, hack::kMonsterPopVariant0);
        NewTurn(750);
        // Type 17 moves on to the next mode value at turn 750, while type 28 keeps the first.
        EXPECT_EQ(hack.monsterPop.mode, type == 28 ? hack::kMonsterPopVariant0 : hack::kMonsterPopVariant0 + 1);
    }
}

TEST_F(LabyrinthTest, Types18And20DropHerbsOrFoodAndGitan) {
    struct Case {
        std::uint8_t type;
        // One draw for each monster, in the order of the ids. In type 20 a draw of 3 still gives
        // 147 and 4 gives 566, so these two stand on either side of the split.
        std::vector<int> draws;
        std::vector<std::uint16_t> drops;  // of monster ids 169, 170, ...
    };
    const Case cases[] = {
        {18, {0, 1, 2}, {157, 158, 178}},
        {20, {0, 3, 4}, {147, 147, 566}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.type});
        Play(c.type, 10);
        RunDrawing(c.draws, &hack::VeyraHack::Cds3MonsterStatus);
        for (std::size_t k = 0; k < c.drops.size(); ++k) {
            const int id = 169 + static_cast<int>(k);
            const game::MonsterStatusAll& status = StoredStatus(id);
            EXPECT_EQ(status.Status()[Rec::kDropItem], c.drops[k]) << id;
            EXPECT_EQ(status.Status()[Rec::kDropRate], 255);
            // Words 20 and 22 get the same values in both types, whatever the monster drops.
            EXPECT_EQ(status.Status()[game::StatusWord{20}], 0x0936);
            EXPECT_EQ(status.Status()[game::StatusWord{22}], 0x0938);
            const game::MonsterStatusAll pristine(game::Monster(id), game::DataSource::kPristine);
            // The name is compared in type 18 only, where it has to stay the game's own.
            if (c.type == 18) {
                EXPECT_EQ(status.name, pristine.RawName());
            }
        }
    }
    Play(17, 10);
    // In type 17 on floor 10 the hook has nothing to do: the offered draw is left and no status is
    // stored.
    RunDrawing({0}, &hack::VeyraHack::Cds3MonsterStatus);
    EXPECT_EQ(drawsLeft, 1u);
    EXPECT_TRUE(Hack().monsterStatus.Statuses().empty());
}

TEST_F(LabyrinthTest, TablesByType) {
    // Types 17-20 hold their rows alone, as the write-out merges them: by
    // kind, the entries of one kind summed.
    Play(17, 10);
    // The tables are read only after the floor start, since they take their merged form when they
    // are written out.
    StartFloor(10);
    EXPECT_EQ(ItemEntries(9), (std::vector<Words>{{352, 10}, {356, 10}, {364, 10}, {567, 20}}));
    // Entries of one kind are merged, so the size counts different kinds, and PopOf gives the
    // total weight of one of them.
    EXPECT_EQ(ItemEntries(2).size(), 12u);
    EXPECT_EQ(PopOf(2, 171), 4u);
    // ItemEntries gives an empty list both for a missing table and for one without rows, so this
    // accepts either.
    EXPECT_TRUE(ItemEntries(0).empty());
    Play(18, 10);
    StartFloor(10);
    EXPECT_EQ(ItemEntries(2), (std::vector<Words>{{84, 10}, {87, 20}, {96, 30}, {100, 30}, {108, 30}}));
    EXPECT_EQ(ItemEntries(1).size(), 31u);
    EXPECT_EQ(PopOf(1, 208), 26u);
    EXPECT_EQ(ItemEntries(7), (std::vector<Words>{{200, 20}}));
    EXPECT_EQ(ItemEntries(10).size(), 8u);
    // Table 14 is filled in type 20 below; in type 18 it must not be.
    EXPECT_TRUE(ItemEntries(14).empty());
    Play(19, 10);
    StartFloor(10);
    EXPECT_EQ(ItemEntries(9).size(), 28u);
    EXPECT_EQ(PopOf(9, 87), 1u);
    EXPECT_EQ(PopOf(9, 367), 10u);
    // PopOf gives 0 for a kind that is not listed. The kinds checked around it have weight, so the
    // 0 does not come from a missing table.
    EXPECT_EQ(PopOf(9, 368), 0u);
    EXPECT_EQ(PopOf(9, 377), 10u);
    Play(20, 10);
    StartFloor(10);
    EXPECT_EQ(ItemEntries(14).size(), 31u);
    EXPECT_EQ(PopOf(14, 623), 15u);
    EXPECT_EQ(PopOf(14, 414), 1u);
    EXPECT_EQ(PopOf(14, 626), 0u);
    // Types 22 and 23 keep the game's rows: the tables stay empty.
    for (const std::uint8_t type : {22, 23}) {
        Play(type, 10);
        StartFloor(10);
        for (int table = 0; table < 28; ++table) EXPECT_TRUE(ItemEntries(table).empty()) << int{type};
    }
    // Type 15 keeps its own rows without the three scrolls.
    Play(15, 10);
    StartFloor(10);
    // Counted because an empty set of tables would also pass the check that the three scrolls are
    // gone.
    std::size_t entries = 0;
    for (int table = 0; table < 28; ++table) {
        entries += ItemEntries(table).size();
        for (const std::uint16_t kind : {192, 197, 211}) EXPECT_EQ(PopOf(table, kind), 0u) << table;
    }
    EXPECT_GT(entries, 0u);
}

TEST_F(LabyrinthTest, MonsterId344WeighsTwoHundredInEveryDungeon) {
    const game::Monster taurus(kTaurusId);
    for (const std::uint8_t type : {15, 17, 18, 22, 23, 28}) {
        SCOPED_TRACE(int{type});
        Labyrinth& hack = Play(type, 10);
        StartFloor(10);
        // Calling back() on an empty table is undefined, so the test has to stop here if there are
        // no rows.
        ASSERT_FALSE(hack.monsterPop.table.empty());
        // The hack's own row comes after the dungeon's. It covers floors 1 to 9999 with weight
        // 200.
        const hack::PopData& last = hack.monsterPop.table.back();
        EXPECT_EQ(last, (hack::PopData{1, 9999, 200, taurus.kind, static_cast<std::uint8_t>(taurus.level), 1}));
        // Type 23 has none of the dungeon's rows; its row of weight 0 leaves in the merge.
        if (type == 23) {
            EXPECT_EQ(hack.monsterPop.table.size(), 1u);
        }
    }
}

TEST_F(LabyrinthTest, Type17BraceletsWearDownFromSixAndLoseTheirProofing) {
    struct Case {
        std::uint16_t durability;
        int draw;
        std::uint16_t after;
    };
    // Above 5 the result is 4 plus the draw, however high the durability was: 6 with a draw of 0
    // ends at 4, and 30 with a draw of 1 at 5. A bracelet that is already at 5 ends at 5.
    for (const Case c : {Case{5, 1, 5}, Case{6, 0, 4}, Case{30, 1, 5}}) {
        SCOPED_TRACE(c.durability);
        Play(17, 10);
        PlaceKnownItem(90)
            .Set(ItemRecord::kDurability, c.durability)
            .Set(ItemRecord::kFlags, std::uint8_t{ItemRecord::kFlagCorrosionProof | ItemRecord::kFlagIdentified});
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.after);
        // Masked to the one bit, since the item was placed with the identified flag as well.
        EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagCorrosionProof, 0);
    }
    // With the ring option the proofing stays; other types leave bracelets alone.
    hack::TheHackContext().OptionRing = true;
    Play(17, 10);
    PlaceKnownItem(90).Set(ItemRecord::kDurability, 5).Set(ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof);
    // No draw is scripted: at durability 5 there is nothing to wear down, and only the proofing is
    // in question.
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagCorrosionProof, ItemRecord::kFlagCorrosionProof);
    // The context is shared and outlives this Play. Left on, the option would also cover the type
    // 18 check below and could hide a loss of proofing there.
    hack::TheHackContext().OptionRing = false;
    Play(18, 10);
    PlaceKnownItem(90).Set(ItemRecord::kDurability, 9).Set(ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof);
    // In type 17 a durability of 9 with this draw would drop to 4. Here it has to stay at 9.
    Pass({0});
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 9);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagCorrosionProof, ItemRecord::kFlagCorrosionProof);
}

TEST_F(LabyrinthTest, Type23IdentifiesNewFollowedItemsOutsideShopsAtTheFloorStart) {
    struct Case {
        std::uint8_t type;
        // An item that turns up on turn 5 is left alone; only the start of the floor counts.
        std::uint16_t turns;
        // Of the three place states only 16 leads to identification. The same item with state 80
        // or 0 stays unknown.
        std::uint8_t place;
        bool identified;
    };
    const Case cases[] = {
        {23, 1, ItemRecord::kPlaceState16, true},  {23, 1, ItemRecord::kPlaceState80, false},
        {23, 1, ItemRecord::kPlaceState0, false},  {23, 5, ItemRecord::kPlaceState16, false},
        {22, 1, ItemRecord::kPlaceState16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " turn " << c.turns << " place " << int{c.place});
        Play(c.type, 10, c.turns);
        DriverTick();  // the floor as the hack has seen it
        // Placed between the two ticks: the first lets the hack take note of the floor, so at the
        // second the item counts as new.
        PlaceItem(3).PlaceState(c.place);
        DriverTick();
        EXPECT_EQ((ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified) != 0, c.identified);
    }
}

TEST_F(LabyrinthTest, TheChangedTaurusIsFastFromTurn750) {
    const game::Monster taurus(kTaurusId);
    struct Case {
        std::uint16_t turns;
        std::uint16_t counter;
        bool changed;
        std::uint16_t speed;
    };
    // The first case meets all three conditions and gets speed 4. Each of the others breaks just
    // one, the turn, the counter or the change of species, and stays at 2.
    for (const Case c : {Case{750, 0xFFFF, true, 4}, Case{749, 0xFFFF, true, 2}, Case{750, 0, true, 2},
                         Case{750, 0xFFFF, false, 2}}) {
        SCOPED_TRACE(testing::Message() << c.turns << " " << c.counter << " " << c.changed);
        Play(17, 10, c.turns);
        // A species at creation of 1 differs from the monster's present kind and so marks it as
        // changed. Giving it its own kind is the unchanged case.
        PlaceMonster(taurus.kind, taurus.level)
            .Set(game::CharaRecord::kAngerCounter, c.counter)
            .Set(game::CharaRecord::kSpeciesAtCreation, std::uint16_t(c.changed ? 1 : taurus.kind));
        Pass();
        EXPECT_EQ(Mem().U16(game.Record(kRecord) + game::CharaRecord::kSpeeds[0].Offset()), c.speed);
    }
}

TEST_F(LabyrinthTest, StartingItemsInMostDungeons) {
    for (const std::uint8_t type : {15, 23, 17}) {
        SCOPED_TRACE(int{type});
        Play(type, 1);
        // Cleared first, so that whatever is found afterwards was put there by the hook.
        EmptyInventory();
        // The result is 1 in type 17 as well, although nothing is handed out there, so it does not
        // tell whether items were added.
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<std::uint16_t> kinds;
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::size_t slot = 0; slot < game::HeroInventoryRecord::kItems.kCount; ++slot) {
            const std::uint32_t item = Mem().U32(inventory + game::HeroInventoryRecord::kItems[slot].Offset());
            // A slot holds the address of an item record, or 0 when it is empty. The address must
            // not be followed before this check.
            if (item == 0) continue;
            const game::GameAddress at{item};
            kinds.push_back(Mem().U16(at + ItemRecord::kKind.Offset()));
            EXPECT_EQ(Mem().U8(at + ItemRecord::kFlags.Offset()) & ItemRecord::kFlagIdentified,
                      ItemRecord::kFlagIdentified);
        }
        // Kinds are collected in slot order, so 9 has to come before 62 and no third item may be
        // there.
        EXPECT_EQ(kinds, type == 17 ? std::vector<std::uint16_t>{} : (std::vector<std::uint16_t>{9, 62}));
    }
}

}  // namespace
}  // namespace sim
