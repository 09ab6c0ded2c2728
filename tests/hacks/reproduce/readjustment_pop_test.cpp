// The Readjustment pair's monster, trap, item and house tables as floor starts
// through the driver write them into a block of the test's own (room for
// every row, so nothing is drawn), its trap hook through the pass, and the
// fake stairs' display flag.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "game/records/monster.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "hack/house_pop_support.h"
#include "hack/item_pop_control.h"
#include "hack/trap_pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "items/original_traps.h"
#include "readjustment_fixture.h"

namespace {

using game::TrapRecord;

// Both counts size the test's block and the row reader of the fixture below, so the two have to
// change together. They also have to stay above the longest table a hack writes, because with
// fewer slots than rows the written rows would depend on draws.
constexpr std::size_t kMonsterRows = 40;
constexpr std::size_t kTrapRows = 50;
// Filler rows cover floor 150 alone. No test starts that floor, so the padding never turns up in
// an expected weight.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint16_t kItemKind399 = 399;

sim::DungeonBlockSpec ReadjustPopBlock(std::uint8_t type) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
    // {first floor, floors, weight, family, level}: the dungeon's own.
    spec.monsters = {{1, 99, 7, 93, 2}, {1, 99, 7, 93, 3}, {1, 99, 5, 93, 1}, {1, 99, 5, 73, 1}};
    // Four real rows plus 36 fillers make the 40 slots. The fillers give the hack's extra rows
    // somewhere to go without touching the weights on the tested floors.
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}.
    spec.traps = {{1, 99, 5, 4}, {1, 99, 5, 6}, {1, 99, 5, 7}, {1, 99, 5, 25}, {1, 99, 5, 26}, {1, 99, 5, 39}};
    // Six real rows and 44 fillers. The real kinds are the ones ReadjustmentTrapTables follows,
    // all at weight 5, so a weight that is not 5 cannot have come from the dungeon.
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    // Support kinds 7 and 8 with the monsters the house table trades.
    spec.houseLists[6] = {{9, 85, 1}, {9, 86, 1}, {9, 50, 1}};
    // These lists count from zero, so index 7 is support kind 8, while housePop.tables in the item
    // and house test is indexed by the kind itself. The 79 rows have to be gone there and 78 of
    // the same levels stand behind the kept 51.
    spec.houseLists[7] = {{9, 79, 1}, {9, 79, 2}, {9, 79, 3}, {9, 51, 2}};
    // Every floor uses item table 0, which is why the item test can look at GetTable(0) whatever
    // floor it starts.
    for (sim::DungeonFloorSpec& floor : spec.floors) floor.itemTable = 0;
    spec.items.lists = {{{10, kItemKind399}, {20, 6}}};
    spec.items.tables = {std::vector<int>(15, 0)};
    return spec;
}

// Keeps table order and repeats, since the Hard test checks both: type 16 has two rows of kind 20
// side by side.
std::vector<int> KindsOf(const hack::TrapPopControl& traps) {
    std::vector<int> kinds;
    for (const hack::PopData& entry : traps.table) kinds.push_back(entry.id);
    return kinds;
}

// Plays either hack of the pair on the block above and reads back the rows that a floor start
// wrote. Most tests loop over kPair, so a rule shared by both hacks is checked on each.
class ReadjustmentPop : public sim::WrittenPopRows<sim::ReadjustmentTest, kMonsterRows, kTrapRows> {
protected:
    enum class Pair : std::uint8_t { kReadjustment, kHard };
    static constexpr Pair kPair[] = {Pair::kReadjustment, Pair::kHard};
    static std::string NameOf(Pair hack) { return hack == Pair::kHard ? "Hard" : "Readjustment"; }

    // Returns the Hard hack through its Readjustment base, so one test body can reach the tables
    // of both. The block is built anew on each call, so rows changed by an earlier case do not
    // carry over.
    Readjustment& PlayOwn(Pair hack, std::uint8_t type, std::uint16_t floor = 1) {
        if (hack == Pair::kHard) return SelectIn<Hard>(ReadjustPopBlock(type), floor);
        return SelectIn<Readjustment>(ReadjustPopBlock(type), floor);
    }
    // The floor's weight of a key among the written rows.
    static std::uint32_t WeightOf(const sim::PopWeights& weights, sim::PopKey key) {
        // A missing key reads as 0, so an expected 0 accepts both an absent row and a row of
        // weight 0.
        const auto found = weights.find(key);
        return found == weights.end() ? 0 : found->second;
    }
};

// The 大根 of levels 2 and 3 leave the table; types 15, 16 and 22 bring them
// back on their floors (16 and 22 also on 94-96), type 17 never.
TEST_F(ReadjustmentPop, MonsterTableMovesTheDaikon) {
    const sim::PopKey level2 = sim::TypeKey(215);
    const sim::PopKey level3 = sim::TypeKey(216);
    // These stop the test if the type numbers map to other keys. Otherwise the many expected zeros
    // below would pass on a key that no row has.
    ASSERT_EQ(level2, (sim::PopKey{93, 2}));
    ASSERT_EQ(level3, (sim::PopKey{93, 3}));
    struct FloorCase {
        std::uint16_t floor;
        std::uint32_t level2;
        std::uint32_t level3;
        std::uint32_t deep;  // level 3 in types 16 and 22
    };
    // The floors sit on both sides of each edge: 16/17 and 19/20 for level 2, 75/76 and 90/91 for
    // level 3, 93/94 and 96/97 for the deep range. Floors 17 and 76 have a weight of 1, below the
    // rest of their range.
    const FloorCase floors[] = {
        {1, 0, 0, 0},   {16, 0, 0, 0}, {17, 1, 0, 0}, {18, 10, 0, 0}, {19, 10, 0, 0}, {20, 0, 0, 0},
        {75, 0, 0, 0},  {76, 0, 1, 1}, {77, 0, 5, 5}, {90, 0, 5, 5},  {91, 0, 0, 0},  {93, 0, 0, 0},
        {94, 0, 0, 5},  {96, 0, 0, 5}, {97, 0, 0, 0},
    };
    for (const Pair hack : kPair) {
        for (const std::uint8_t type : kReadjustedTypes) {
            // The hack is selected once per type and then goes through all the floors, so each
            // start also has to cope with what the previous one left behind.
            PlayOwn(hack, type);
            for (const FloorCase& f : floors) {
                SCOPED_TRACE(NameOf(hack) + " type " + std::to_string(type) + " floor " + std::to_string(f.floor));
                StartFloor(f.floor);
                const sim::PopWeights on = MonstersOn(f.floor);
                const bool added = type != 17;
                const bool deep = type == 16 || type == 22;
                // The block itself gives levels 2 and 3 a weight of 7 on floors 1-99, so a 0 shows
                // that the dungeon's row was taken out. On floor 18, type 15 expects 10 and type
                // 17 expects 0.
                EXPECT_EQ(WeightOf(on, level2), added ? f.level2 : 0);
                // On floor 94, types 16 and 22 take the deep column and expect 5, while type 15
                // expects 0.
                EXPECT_EQ(WeightOf(on, level3), added ? (deep ? f.deep : f.level3) : 0);
                // Level 1 of the same family and the unrelated 73 keep the dungeon's weight of 5,
                // so the removal must match on level as well as family.
                EXPECT_EQ(WeightOf(on, {93, 1}), 5u);
                EXPECT_EQ(WeightOf(on, {73, 1}), 5u);
            }
        }
    }
}

// ReadjustmentHard's table in row order: ascending kinds, 39 before 38 and
// 24 last, each dungeon type without its missing kinds; a table of another
// type is replaced whole.
TEST_F(ReadjustmentPop, HardTrapTableByDungeonType) {
    struct Case {
        std::uint8_t type;
        std::vector<int> kinds;
    };
    // Against type 15, type 16 has no 24 but a second 20; type 17 lacks 11, 20, 36, 37 and 39;
    // type 22 lacks 20, 25 and 26.
    const Case cases[] = {
        {15, {4, 5, 6, 7, 8, 10, 11, 16, 17, 18, 19, 20, 21, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37,
              39, 38, 24}},
        {16, {4, 5, 6, 7, 8, 10, 11, 16, 17, 18, 19, 20, 20, 21, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
              37, 39, 38}},
        {17, {4, 5, 6, 7, 8, 10, 16, 17, 18, 19, 21, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 38, 24}},
        {22, {4, 5, 6, 7, 8, 10, 11, 16, 17, 18, 19, 21, 23, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 39, 38, 24}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type));
        Readjustment& hack = PlayOwn(Pair::kHard, c.type);
        // Plants a stale row, mode and last choice floor. The rebuild has to clear all three: a
        // surviving row would lengthen the list of kinds, and the other two must read 0 again.
        hack.trapPop.AddOnFloorsWithPopNum(1, 99, 7, 3);
        hack.trapPop.mode = 2;
        hack.trapPop.lastChoiceFloor = 9;
        // Runs the table setup alone, without a floor start, so the checks see the table as built
        // and not the rows written from it.
        Run(&hack::VeyraHack::SetTrapPopControlData);
        EXPECT_EQ(KindsOf(hack.trapPop), c.kinds);
        EXPECT_EQ(hack.trapPop.dungeonType, c.type);
        EXPECT_EQ(hack.trapPop.mode, 0u);
        EXPECT_EQ(hack.trapPop.lastChoiceFloor, 0u);
        EXPECT_TRUE(hack.trapPop.enabled);
        EXPECT_TRUE(hack.trapPop.dirty);
        // The tuples read kind, first floor, last floor, weight. The indexes follow the kind lists
        // above, so inserting a kind there shifts them.
        const sim::TrapTable table = sim::TrapTableOf(hack.trapPop);
        if (c.type == 15) {
            // Kind 11 keeps a row of weight 0 from floor 21 on; the type 15, floor 21 case of the
            // next test expects the same 0.
            EXPECT_EQ(table[6], std::make_tuple(11, 21, 100, 0));
            EXPECT_EQ(table[2], std::make_tuple(6, 5, 66, 10));
        }
        if (c.type == 16) {
            // Two rows split kind 20 at floor 20: weight 1 up to it, 10 from floor 21. The next
            // test sees the first of them on floors 1 and 11.
            EXPECT_EQ(table[11], std::make_tuple(20, 1, 20, 1));
            EXPECT_EQ(table[12], std::make_tuple(20, 21, 100, 10));
            EXPECT_EQ(table[15], std::make_tuple(25, 1, 100, 1));
        }
        if (c.type == 17) {
            EXPECT_EQ(table[2], std::make_tuple(6, 3, 66, 10));
        }
        if (c.type == 22) {
            EXPECT_EQ(table[14], std::make_tuple(28, 1, 100, 1));
        }
    }
}

// What Hard's floor starts write: never the dungeon's own rows, each
// floor's weights from its own table.
TEST_F(ReadjustmentPop, HardTrapWeightsWrittenByFloor) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        std::uint32_t total;
        std::vector<std::pair<int, std::uint32_t>> kinds;  // 0: no row on the floor
    };
    // For type 16, kind 36 is absent on floor 1 and weighs 10 on floor 11, so the same table must
    // give different rows by floor.
    const Case cases[] = {
        {15, 1, 80, {{4, 10}, {8, 0}, {11, 0}, {39, 0}}},
        {15, 21, 270, {{11, 0}, {20, 10}, {39, 0}}},
        {16, 1, 214, {{20, 1}, {25, 1}, {24, 0}, {36, 0}}},
        {16, 11, 234, {{11, 0}, {20, 1}, {36, 10}, {39, 10}}},
        {17, 1, 200, {{11, 0}, {20, 0}, {36, 0}, {37, 0}, {39, 0}, {24, 10}}},
        {22, 50, 451, {{20, 0}, {25, 0}, {26, 0}, {28, 1}, {27, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " floor " + std::to_string(c.floor));
        PlayOwn(Pair::kHard, c.type);
        StartFloor(c.floor);
        const sim::PopWeights on = TrapsOn(c.floor);
        std::uint32_t total = 0;
        for (const auto& [key, weight] : on) total += weight;
        // The total catches what the short list of kinds does not name: one row of the dungeon's
        // own left in place would add its 5.
        EXPECT_EQ(total, c.total);
        for (const auto& [kind, weight] : c.kinds) EXPECT_EQ(WeightOf(on, {kind, 0}), weight) << "kind " << kind;
    }
}

// Readjustment trims the dungeon's rows in types 22 and 17 and keeps them in
// types 15 and 16, where its table stays empty.
TEST_F(ReadjustmentPop, ReadjustmentTrapTables) {
    for (const std::uint8_t type : {15, 16}) {
        SCOPED_TRACE("type " + std::to_string(type));
        Readjustment& hack = PlayOwn(Pair::kReadjustment, type);
        // Taken after the selection and before the floor starts, so the later comparison covers
        // all the trap rows, fillers included, across two starts.
        const sim::PopRows own = TrapRowsHeld();
        StartFloor(2);
        StartFloor(3);
        EXPECT_TRUE(hack.trapPop.table.empty());
        // The type is recorded even though the table stays empty.
        EXPECT_EQ(hack.trapPop.dungeonType, type);
        EXPECT_EQ(TrapRowsHeld(), own);
    }
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        sim::PopWeights weights;
    };
    // In type 22, kind 6 is held back until floor 3 and kinds 7 and 39 until floor 10. Type 17
    // drops 25 and 26 on both floors tried.
    const Case cases[] = {
        {22, 1, {{{4, 0}, 5}, {{25, 0}, 5}, {{26, 0}, 5}}},
        {22, 2, {{{4, 0}, 5}, {{25, 0}, 5}, {{26, 0}, 5}}},
        {22, 3, {{{4, 0}, 5}, {{6, 0}, 5}, {{25, 0}, 5}, {{26, 0}, 5}}},
        {22, 9, {{{4, 0}, 5}, {{6, 0}, 5}, {{25, 0}, 5}, {{26, 0}, 5}}},
        {22, 10, {{{4, 0}, 5}, {{6, 0}, 5}, {{7, 0}, 5}, {{25, 0}, 5}, {{26, 0}, 5}, {{39, 0}, 5}}},
        {17, 1, {{{4, 0}, 5}, {{6, 0}, 5}, {{7, 0}, 5}, {{39, 0}, 5}}},
        {17, 50, {{{4, 0}, 5}, {{6, 0}, 5}, {{7, 0}, 5}, {{39, 0}, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " floor " + std::to_string(c.floor));
        PlayOwn(Pair::kReadjustment, c.type);
        StartFloor(c.floor);
        // Compares the whole map, so an extra kind fails as surely as a missing one.
        EXPECT_EQ(TrapsOn(c.floor), c.weights);
    }
}

// The item table of type 15 loses 399 on floors 98-99 only; in the other
// types every table stays empty. The house table of a return to a dungeon
// type holds each row once.
TEST_F(ReadjustmentPop, ItemAndHouseTables) {
    for (const Pair pair : kPair) {
        SCOPED_TRACE(NameOf(pair));
        Readjustment& selected = PlayOwn(pair, 15);
        StartFloor(2);
        // Looks for a 399 row whose range includes the floor, both ends counted. It reads the live
        // table, so it is only of use before the switch to type 16 empties it.
        const auto covered399 = [&](std::uint16_t floor) {
            for (const hack::PopData& entry : *selected.itemPop.GetTable(0)) {
                if (entry.id == kItemKind399 && entry.firstFloor <= floor && floor <= entry.LastFloor()) return true;
            }
            return false;
        };
        EXPECT_TRUE(covered399(1));
        EXPECT_TRUE(covered399(97));
        EXPECT_FALSE(covered399(98));
        EXPECT_FALSE(covered399(99));
        EXPECT_EQ(selected.itemPop.dungeonType, 15u);
        EXPECT_TRUE(selected.itemPop.enabled);

        const auto expectHouses = [&](std::uint32_t type) {
            using game::Monster;
            // The rows share their floor range and weight; only kind and level differ.
            const auto entry = [](const Monster& m) {
                return hack::PopData{1, 9999, 20, m.kind, static_cast<std::uint8_t>(m.level), 0};
            };
            EXPECT_EQ(selected.housePop.dungeonType, type);
            EXPECT_TRUE(selected.housePop.enabled);
            // Of the block's 85, 86 and 50, only 50 is left, with 93 of levels 2 and 3 behind it.
            EXPECT_EQ(selected.housePop.tables[7],
                      (hack::PopTable{entry(Monster(50, 1)), entry(Monster(93, 2)), entry(Monster(93, 3))}));
            EXPECT_EQ(selected.housePop.tables[8], (hack::PopTable{entry(Monster(51, 2)), entry(Monster(78, 1)),
                                                                   entry(Monster(78, 2)), entry(Monster(78, 3))}));
        };
        expectHouses(15);
        // Swaps the dungeon under the hack already selected, so its tables carry over. Selecting
        // again would hide rows left from the earlier type.
        UseDungeon(ReadjustPopBlock(16));
        StartFloor(3);
        EXPECT_TRUE(selected.itemPop.IsEmpty());
        EXPECT_EQ(selected.itemPop.dungeonType, 16u);
        expectHouses(16);
        UseDungeon(ReadjustPopBlock(15));
        StartFloor(4);
        // A second start in the same type: if the house rows were appended each time, the exact
        // comparison would find them doubled.
        StartFloor(5);
        expectHouses(15);
    }
}

// The trap hook acts in dungeon type 22 alone, on traps whose kind differs
// from +492 and that the game does not leave alone (+96 bits 0x18); it shows
// plain kinds once technique 319 is known.
TEST_F(ReadjustmentPop, TrapHookMask) {
    constexpr game::WriteBackMask kWritten = game::WriteBack::kTrapObject;
    struct Case {
        const char* name;
        std::uint8_t type;
        std::uint16_t kind;
        std::uint16_t word492;
        std::uint8_t place;
        bool knows319;
        game::WriteBackMask mask;
        bool shown;
    };
    // The 0x08 case shows that one bit of 0x18 is not enough to leave a trap alone; both have to
    // be set. Kinds 9 and 40 are still written with 319 known, but not shown.
    const Case cases[] = {
        {"changed", 22, 5, 0, 0, false, kWritten, false},
        {"changed, one bit of 0x18", 22, 5, 0, 0x08, false, kWritten, false},
        {"changed, 319", 22, 5, 0, 0, true, kWritten, true},
        {"kind 9, 319", 22, 9, 0, 0, true, kWritten, false},
        {"kind 40, 319", 22, 40, 0, 0, true, kWritten, false},
        {"kind as +492", 22, 5, 5, 0, true, 0, false},
        {"left alone", 22, 5, 0, 0x18, true, 0, false},
        {"type 15", 15, 5, 0, 0, true, 0, false},
        {"type 16", 16, 5, 0, 0, true, 0, false},
        {"type 17", 17, 5, 0, 0, true, 0, false},
    };
    for (const Pair hack : kPair) {
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(hack) + ": " + c.name);
            Readjustment& selected = PlayOwn(hack, c.type, 5);
            // Without 319 the player still knows a neighbouring technique, so knowing just any
            // technique must not show the trap.
            LearnTechniques(c.knows319 ? std::initializer_list<std::uint16_t>{319}
                                       : std::initializer_list<std::uint16_t>{320});
            ClearRecord();
            game.Trap(kRecord, c.kind).At(3, 3).PlaceState(c.place).WithExtRecord().Set(TrapRecord::kKindWord492,
                                                                                        c.word492);
            game::ObjRecordBuffer record = ReadRecord();
            game::ObjExtBuffer ext{};
            // Starts with all bits set, a value no case expects, so a hook that did not run cannot
            // pass as one that returned 0.
            game::WriteBackMask mask = 0xFFFFFFFF;
            // The hook works on local copies of the record and its extension. What it changes is
            // read from those buffers, and the mask tells which parts are to be written back.
            Run([&] { mask = selected.ObjConvertTrap(game::ObjView(record.data()), game::ObjExtView(ext.data()),
                                                     game.Record(kRecord)); });
            EXPECT_EQ(mask, c.mask);
            EXPECT_EQ(game::ObjView(record.data())[game::ObjRecord::kState] == TrapRecord::kStateShown, c.shown);
            EXPECT_EQ(ext[0], c.shown ? 1 : 0);
        }
    }
}

// Through the pass: the shown trap is written to the game once, and the
// next pass writes nothing.
TEST_F(ReadjustmentPop, TrapHookShowsThroughThePass) {
    PlayOwn(Pair::kReadjustment, 22, 5);
    LearnTechniques({319});
    ClearRecord();
    game.Trap(kRecord, 5).At(3, 3).WithExtRecord();
    ClearRecord(kRecord + 1);
    // Kind 6 equals its +492 word, so the hook must pass over this second trap, and its record
    // must stay unwritten.
    game.Trap(kRecord + 1, 6).At(4, 3).WithExtRecord().Set(TrapRecord::kKindWord492, 6);
    Pass();
    const game::ObjRecordBuffer trap = ReadRecord();
    EXPECT_EQ(game::ConstObjView(trap.data())[game::ObjRecord::kState], TrapRecord::kStateShown);
    EXPECT_NE(game::ConstObjView(trap.data())[game::ObjRecord::kPlaceState] & TrapRecord::kShown, 0);
    // Byte 0 of the extension record in game memory, the same byte the hook sets in its buffer in
    // the test above.
    EXPECT_EQ(Mem().U8(game.ExtRecord(kRecord)), 1);
    EXPECT_FALSE(RecordWritten(kRecord + 1));
    EXPECT_TRUE(Pass().empty());
}

// The fake stairs show as stairs on draws 95-99 while +440 is 1, on 0-94
// otherwise; the flag lands in the placed trap's extension bytes 17 and 18.
TEST_F(ReadjustmentPop, FakeStairsDisplayFlag) {
    Hard& hack = Play<Hard>(15);
    // The cast to a reference throws if entry 1 is another kind of trap, so a reordered trap list
    // fails here and not in the checks below.
    auto& stairs = dynamic_cast<items::OriginalTrapNiseKaidan&>(*hack.OriginalTraps()[1].trap);
    EXPECT_FALSE(stairs.kindChooser);
    const game::GameAddress word440 = game.Record(game::ObjTable::kDungeonStateRecord) + 440;
    struct Case {
        std::uint16_t word;
        int draw;
        bool shown;
    };
    // Draws 94 and 95 are tried with the word at 1 and at 0, and the answer flips between them in
    // opposite directions.
    const Case cases[] = {{1, 95, true}, {1, 99, true}, {1, 94, false}, {1, 0, false},
                          {0, 94, true}, {0, 0, true},  {0, 95, false}, {2, 199, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "+440 " << c.word << ", draw " << c.draw);
        Mem().SetU16(word440, c.word);
        // Starts as the opposite of the expected answer, so the check fails if the call never sets
        // it.
        bool shown = !c.shown;
        RunDrawing({c.draw}, [&] { shown = Hard::FakeStairsShownAsStairs(); });
        EXPECT_EQ(shown, c.shown);

        game::ObjRecordBuffer record{};
        game::ObjExtBuffer ext{};
        game::ObjView view(record.data());
        // The record buffer starts zeroed, so it is given the address of its extension record
        // before the trap is written.
        view.Set(game::ObjRecord::kExtAddress, game.ExtRecord(kRecord).Value());
        // The same draw is supplied again because writing the trap makes its own decision and does
        // not reuse the answer above.
        RunDrawing({c.draw}, [&] { stairs.WriteTrapObj(24, view, game::ObjExtView(ext.data()), game.Record(kRecord)); });
        EXPECT_EQ(ext[TrapRecord::kExtValue0A.Offset()], c.shown ? 1 : 0);
        EXPECT_EQ(ext[TrapRecord::kExtValue0B.Offset()], c.shown ? 1 : 0);
    }
}

}  // namespace
