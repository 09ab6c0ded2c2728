// RivaSumoguri against the simulated game through the real selection, driver
// and per-object pass: the jump to floor 99, the hero's least maximum HP, the
// routine of kind 358, the floor start's floor pairs, section rows, floor
// letters and fixed maps, the monster waiting on floor 99, and dungeon type
// 13's tables stretched to floor 99 as the game holds them.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "riva_sumoguri_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

using game::CharaRecord;
using game::DungeonStateRecord;
using game::ItemRecord;
using Words = std::vector<std::uint16_t>;
using Bytes = std::vector<std::uint8_t>;

// Drives the RivaSumoguri hack through floor starts, turns and single hooks and compares the
// game's memory with values worked out per floor. Play sets up the dungeon and selects the hack;
// StartFloor triggers the rules of a floor, NewTurn those of a turn, and the driver tick or object
// pass the rest. Cases sit on both sides of each floor boundary, above all 30 and 31. Several
// tests call Play once and then start many floors, so they also show that one floor's setup
// replaces the last one's. Expected rows and weights rest on the tables the fixture builds for
// type 13.
constexpr std::uint16_t kMarker = 0x7777;

class RivaSumoguri : public sim::RivaSumoguriTest {
protected:
    std::uint16_t StateU16(std::uint16_t offset) { return Mem().U16(StateAt(offset)); }
    // Words are two bytes apart, so eight words from offset 350 end with the one at 364.
    Words StateWords(std::uint16_t offset, std::uint16_t count) {
        Words words;
        for (std::uint16_t k = 0; k < count; ++k) words.push_back(StateU16(static_cast<std::uint16_t>(offset + 2 * k)));
        return words;
    }
    // Call this before the floor start: the marker appears in no expected row, so a word the hack
    // skipped stays visible.
    void MarkFloorPairs() {
        for (std::uint16_t k = 0; k < 8; ++k) Mem().SetU16(StateAt(static_cast<std::uint16_t>(350 + 2 * k)), kMarker);
    }
    // GAMESEQ routine 1 as the game holds it, over the pristine routine's bytes.
    Bytes GameSeqRoutine() {
        const game::ScriptRoutine routine = game::FindScriptRoutine(game::kGameSeqBank, 1);
        return Mem().Bytes(Block() + routine.offset.Value(), routine.length);
    }
    // The same bank and number are looked up as in GameSeqRoutine, so both results have the same
    // length and compare byte for byte. Pristine takes the offset within the block, while Mem
    // needs the block's address added.
    Bytes PristineGameSeqRoutine() {
        const game::ScriptRoutine routine = game::FindScriptRoutine(game::kGameSeqBank, 1);
        return Pristine(routine.offset.Value(), routine.length);
    }
};

// ---- The jump to floor 99.

TEST_F(RivaSumoguri, FloorsFrom31JumpTo99OnTheirFirstNewTurn) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t after;
    };
    // 30 is the last floor that stays put and 31 the first that jumps; 99 is its own target and
    // must not move.
    const Case cases[] = {{30, 30}, {31, 99}, {50, 99}, {98, 99}, {99, 99}};
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Play(c.floor, 10);
        StartFloor(c.floor);
        // The same turn: nothing moves.
        DriverTick();
        EXPECT_EQ(StateU16(DungeonStateRecord::kFloorIndex.Offset()), c.floor);
        // The turn counter goes from 10 to 11, the first change since the floor start, and that is
        // what sets off the jump.
        NewTurn(11);
        EXPECT_EQ(StateU16(DungeonStateRecord::kFloorIndex.Offset()), c.after);
        // Two separate words hold the floor and both must move together, or parts of the game
        // would disagree on where the hero is.
        EXPECT_EQ(StateU16(DungeonStateRecord::kCurrentFloor.Offset()), c.after);
        if (c.floor != c.after) {
            EXPECT_EQ(game::TheGameSnapshot().floorIndex, c.after);
        }
    }
}

TEST_F(RivaSumoguri, FloorNinetyNineIsLeftAlone) {
    Play(99, 10);
    StartFloor(99);
    // Floor 99's first new turn is let through here, so the writes checked next come from a later
    // turn, when nothing about the floor should be left to do.
    NewTurn(11);
    const auto writes = NewTurn(12);
    EXPECT_FALSE(sim::WritesTouch(writes, StateAt(DungeonStateRecord::kFloorIndex.Offset()), 6));
}

// A tick and a new turn on a floor the hack has set up write nothing.
TEST_F(RivaSumoguri, SteadyTicksWriteNothing) {
    Play(20, 10);
    StartFloor(20);
    // Every rule is given a state it accepts: maximum HP of 40 is above the least value of 30, and
    // the item of kind 358 already has routine 3998, the one for floor 20.
    Mem().SetU16(HeroAt(CharaRecord::kMaxHp.Offset()), 40);
    PlaceKnownItem(358).Set(ItemRecord::kScriptRoutine, 3998);
    NewTurn(11);
    // The driver's count of the placed item.
    DriverTick();
    EXPECT_TRUE(DriverTick().empty());
    EXPECT_TRUE(NewTurn(12).empty());
}

// ---- The hero.

TEST_F(RivaSumoguri, MaxHpBelow30BecomesThirty) {
    struct Case {
        std::uint16_t hp;
        std::uint16_t maxHp;
        std::uint16_t hpAfter;
        std::uint16_t maxHpAfter;
    };
    // {12, 30} is the edge case: a maximum of exactly 30 is left alone, so the current 12 HP is
    // not refilled. Below that both values become 30, as with {29, 29}.
    const Case cases[] = {{12, 20, 30, 30}, {29, 29, 30, 30}, {12, 30, 12, 30}, {40, 45, 40, 45}};
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("max HP " + std::to_string(c.maxHp));
        Mem().SetU16(HeroAt(CharaRecord::kHp.Offset()), c.hp);
        Mem().SetU16(HeroAt(CharaRecord::kMaxHp.Offset()), c.maxHp);
        const auto writes = Pass();
        EXPECT_EQ(Mem().U16(HeroAt(CharaRecord::kHp.Offset())), c.hpAfter);
        EXPECT_EQ(Mem().U16(HeroAt(CharaRecord::kMaxHp.Offset())), c.maxHpAfter);
        // For a maximum of 30 or more, equal values are not enough; the hero record must not be
        // written at all.
        if (c.maxHp >= 30) {
            EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
        }
    }
}

// ---- Kind 358.

TEST_F(RivaSumoguri, Kind358TakesItsRoutineOnANewTurnOnce) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t routine;
    };
    const Case cases[] = {{5, 3998}, {30, 3998}, {99, 3997}};
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        Play(c.floor, 10);
        StartFloor(c.floor);
        DriverTick();
        // The item is placed after the driver tick with routine 1, a value the hack does not
        // assign, so the pass that follows shows whether the rule waits for a new turn.
        PlaceKnownItem(358).Set(ItemRecord::kScriptRoutine, 1);
        // No new turn: the routine stays.
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), 1);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), c.routine);
        // By the second new turn the routine is already right, so the record must not be written
        // again.
        NewTurn(12);
        EXPECT_FALSE(RecordWritten());
    }
    // Another kind keeps its routine.
    PlaceKnownItem(357).Set(ItemRecord::kScriptRoutine, 1);
    NewTurn(13);
    EXPECT_EQ(ItemValue(ItemRecord::kScriptRoutine), 1);
}

// ---- The floor start.

TEST_F(RivaSumoguri, FloorPairsByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        Words pairs;
    };
    // Each row is four pairs of words. Floors 1 and 2 share one row, floors 7 to 30 vary by floor,
    // and from 31 on, even past 99, a single row applies.
    const Case cases[] = {
        {1, {8, 2, 4, 3, 6, 0, 6, 0}},     {2, {8, 2, 4, 3, 6, 0, 6, 0}},    {7, {0, 0, 4, 3, 9, 5, 4, 5}},
        {10, {0, 0, 4, 3, 12, 5, 4, 5}},   {17, {11, 4, 4, 3, 14, 5, 7, 5}}, {24, {10, 5, 4, 3, 13, 5, 12, 5}},
        {30, {0, 0, 4, 3, 13, 5, 6, 5}},   {31, {0, 0, 0, 0, 1, 0, 0, 0}},   {99, {0, 0, 0, 0, 1, 0, 0, 0}},
        {120, {0, 0, 0, 0, 1, 0, 0, 0}},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        // The floor is entered and the words marked before StartFloor, so every expected 0 is a
        // real write and not what the previous case left.
        Dungeon().Enter(c.floor);
        MarkFloorPairs();
        StartFloor(c.floor);
        EXPECT_EQ(StateWords(350, 8), c.pairs);
    }
}

TEST_F(RivaSumoguri, FloorNumberZeroWritesNoFloorPairs) {
    Play();
    Dungeon().Enter(0);
    MarkFloorPairs();
    // The hook is called directly, since the case is about its own handling of floor number 0: it
    // must return without touching the eight words.
    Run(&hack::VeyraHack::Cds1Map);
    EXPECT_EQ(StateWords(350, 8), Words(8, kMarker));
}

TEST_F(RivaSumoguri, SectionRowsByFloorNumber) {
    const Words row4{5, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 5, 0, 5, 0, 0};
    const Words deepRow4{0, 5, 5, 5, 5, 5, 5, 5, 5, 0, 0, 5, 0, 0, 5, 0, 0};
    const Words defaultRow3{200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const Words row3A{40, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1};
    const Words row3B{40, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1};
    const Words deepRow3{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 200, 0, 0, 0};
    // The rows are held by reference, so the named vectors above have to stay alive as long as the
    // case table.
    struct Case {
        std::uint16_t floor;
        const Words& section4;
        const Words& section3;
    };
    // Section 3 changes at floors 7, 15 and 31, section 4 only at 31; each change is tested on the
    // floor before it and on the floor itself.
    const Case cases[] = {
        {6, row4, defaultRow3}, {7, row4, row3A},     {14, row4, row3A},
        {15, row4, row3B},      {30, row4, row3B},    {31, deepRow4, deepRow3},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        for (const auto& row : sim::SectionRows(Mem(), game::kSection4, 2, 17)) EXPECT_EQ(row, c.section4);
        for (const auto& row : sim::SectionRows(Mem(), game::kSection3, 3, 17)) EXPECT_EQ(row, c.section3);
        // Sections 5 and 7 and the 30 zero bytes at state offset 398 do not depend on the floor,
        // so they are checked in every case against fixed values.
        for (const auto& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) {
            EXPECT_EQ(row, (Words{100, 5, 5, 5, 5, 5, 5, 5, 5, 0, 5, 0, 0}));
        }
        for (const auto& row : sim::SectionRows(Mem(), game::kSection7, 6, 9)) {
            EXPECT_EQ(row, (Words{10, 0, 0, 0, 0, 0, 0, 0, 0}));
        }
        EXPECT_EQ(Mem().Bytes(StateAt(398), 30), Bytes(30, 0));
    }
}

TEST_F(RivaSumoguri, FloorLetters) {
    using Riva = hacks::VeyraHackRivaSumoguri;
    for (int floor = 1; floor <= 99; ++floor) {
        // 0x54 and 0x53 are the ASCII letters T and S. The function is static and needs no game,
        // so all 99 floors are checked: T on 7 to 10, 15, 16 and 25 to 30, S on the others.
        const bool t = (floor >= 7 && floor <= 10) || floor == 15 || floor == 16 || (floor >= 25 && floor <= 30);
        EXPECT_EQ(Riva::FloorLetterOf(floor), t ? 0x54 : 0x53) << floor;
    }
}

// ---- Monster 332.

TEST_F(RivaSumoguri, MonsterRoutineOnFloorNumbers31To99) {
    const game::Monster waiting(332);
    Play();
    // Writing the routine with no monster must give back the pristine bytes. That is checked
    // first, because the cases below use the pristine routine as the expected state without a
    // monster.
    Run([] { game::WriteGameSeqRoutine1(0, {}, 1, {}); });
    ASSERT_EQ(GameSeqRoutine(), PristineGameSeqRoutine());
    Run([&] { game::WriteGameSeqRoutine1(0, {waiting.kind, waiting.level}, 1, {}); });
    const Bytes withMonster = GameSeqRoutine();
    // If the monster made no difference to the bytes, every case below would pass whatever the
    // hack did, so the test stops here.
    ASSERT_NE(withMonster, PristineGameSeqRoutine());

    struct Case {
        std::uint16_t floor;
        bool monster;
    };
    // The order matters: 31 comes after 100 and 1 after 31, so the monster has to be put in again
    // after removal and taken out again when the floor no longer fits.
    const Case cases[] = {{30, false}, {31, true}, {99, true}, {100, false}, {31, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(GameSeqRoutine(), c.monster ? withMonster : PristineGameSeqRoutine());
    }
}

TEST_F(RivaSumoguri, MonsterStatusOf332) {
    using Rec = game::MonsterStatusRecord;
    Play();
    StartFloor(99);
    DriverTick();
    // Starts from the expected status of 332 and changes seven fields; the whole record is
    // compared, so a stray change to any other field fails as well.
    const auto expected = sim::ExpectedStatus(332)
                              .W(Rec::kRoutines[10], 2358)
                              .W(Rec::kRoutines[11], 2360)
                              .B(Rec::kSleep, 0xFF)
                              .B(Rec::kDropRate, 0xFF)
                              .B(Rec::kWake46, 0xFF)
                              .B(Rec::kWake47, 0xFF)
                              .W(Rec::kDropItem, 588)
                              .record;
    EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(332)), expected);
}

// ---- Type 13's tables stretched to floor 99.

TEST_F(RivaSumoguri, MonsterAndTrapRowsOfType13ReachFloor99) {
    using sim::PopWeights;
    using sim::TypeKey;
    struct Case {
        std::uint16_t floor;
        PopWeights monsters;
        PopWeights traps;
    };
    // The fixture's rows that end on floor 30 run on to 99, here types 200 and 220 and traps 7 and
    // 9. Type 210 ends on 29 and is gone at 31. Type 230 keeps its own floors 40 to 49, so it
    // appears at 45 with weight 3 and not at 99.
    const Case cases[] = {
        {5, {{TypeKey(220), 4}}, {{{7, 0}, 5}}},
        {27, {{TypeKey(200), 7}, {TypeKey(210), 9}, {TypeKey(220), 4}}, {{{7, 0}, 5}, {{9, 0}, 4}}},
        {31, {{TypeKey(200), 7}, {TypeKey(220), 4}}, {{{7, 0}, 5}, {{9, 0}, 4}}},
        {45, {{TypeKey(200), 7}, {TypeKey(220), 4}, {TypeKey(230), 3}}, {{{7, 0}, 5}, {{9, 0}, 4}}},
        {99, {{TypeKey(200), 7}, {TypeKey(220), 4}}, {{{7, 0}, 5}, {{9, 0}, 4}}},
    };
    Play();
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor));
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.monsters);
        EXPECT_EQ(TrapsOn(c.floor), c.traps);
    }
}

// Item table 0's run of floors 1-30 weighs 10 for kind 5 and runs on to
// floor 99; the seven kinds are gone from every table.
TEST_F(RivaSumoguri, ItemTablesLoseSevenKindsAndReachFloor99) {
    constexpr std::uint16_t kRemoved[] = {91, 92, 93, 110, 216, 207, 395};
    hacks::VeyraHackRivaSumoguri& hack = Play();
    StartFloor(5);
    // A kind can have several entries covering the same floor, so their weights are added up; a
    // kind with no entry there gives 0.
    const auto weightOn = [&](std::uint16_t kind, std::uint16_t floor) {
        std::uint32_t weight = 0;
        for (const hack::PopData& entry : *hack.itemPop.GetTable(0)) {
            if (entry.id == kind && entry.IsOnFloor(floor)) weight += entry.popNumber;
        }
        return weight;
    };
    EXPECT_EQ(weightOn(5, 30), 10u);
    EXPECT_EQ(weightOn(5, 99), weightOn(5, 31));
    // Floor 100 lies outside the stretched run, so the difference of 10 is exactly that run's
    // weight. Comparing floors leaves room for other entries of kind 5 in the same table.
    EXPECT_EQ(weightOn(5, 99), weightOn(5, 100) + 10);
    for (int table = 0; table < game::kPopTypeCount; ++table) {
        const hack::PopTable* entries = hack.itemPop.GetTable(table);
        // A type without a table gives a null pointer, which has to be skipped before the loop
        // dereferences it.
        if (entries == nullptr) continue;
        for (const hack::PopData& entry : *entries) {
            for (const std::uint16_t kind : kRemoved) EXPECT_NE(entry.id, kind) << table;
        }
    }
}

}  // namespace
