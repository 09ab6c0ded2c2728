// The Kobamidani pair's monster, trap and house tables, and the house rows of
// its floor starts, through the driver into a block of the test's own (room
// for every merged row and every house list, so that nothing is drawn).

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/house_pop_support.h"
#include "hack/monster_pop_control.h"
#include "hack/veyra_hack.h"
#include "hacks/monster/written_pop_rows.h"
#include "hacks/reproduce/kobamidani_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"

namespace {

// The built tables tested here reach 174 monster rows and 31 trap rows, and the longest house list
// written has 18 monsters, so each of the three sizes leaves space to spare.
constexpr std::size_t kMonsterRows = 300;
constexpr std::size_t kTrapRows = 40;
constexpr std::size_t kHouseRows = 25;
// Filler rows start at a floor beyond those the tests read, which end at 100, so they take up
// space without adding weight to a checked floor.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint8_t kFillerHouseFamily = 73;
// Every floor's own section-7 row.
const std::vector<std::uint16_t> kOwnHouseRow{3, 1, 4, 1, 5, 9, 2, 6, 5};
const std::vector<std::uint16_t> kDefaultHouseRow{10, 0, 0, 0, 0, 0, 0, 0, 0};
constexpr int kSection7Count = 6;
constexpr int kSection7Words = 9;

// Builds on the deep spec for dungeon type 16 and replaces the parts the tests look at. The live
// monster row and the live trap row start at floor 1. The expected maps hold no kind 73, so a
// floor start that kept the dungeon's own monster row beside the hack's would fail the
// comparisons.
sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    spec.monsters = {{1, 99, 7, 73, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 1}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    // Neighbouring lists differ in level: index 0 gets 1, index 1 gets 2, index 2 gets 3, and
    // index 3 gets 1 again. A list written into its neighbour's place would therefore show.
    for (std::size_t kind = 0; kind < spec.houseLists.size(); ++kind) {
        spec.houseLists[kind].assign(kHouseRows, {10, kFillerHouseFamily, static_cast<std::uint8_t>(1 + kind % 3)});
    }
    spec.section7Rows = {kDefaultHouseRow, kOwnHouseRow};
    // All floors point at row 1, the own row, so a floor that shows the default row must have got
    // it from the floor start.
    for (sim::DungeonFloorSpec& floor : spec.floors) floor.section7Row = 1;
    return spec;
}

using Weights = sim::PopWeights;
using Monsters = std::vector<std::pair<int, int>>;  // kind, level

// Tests pick a class with PlayOwn and then either Run single setters, which leaves the result in
// the hack's own controls, or call StartFloor, after which the rows are read back from the
// simulated game's memory. TableOn and LevelsOf look at the first kind of result, HouseRows at the
// second. The template arguments are the row counts OwnBlock fills.
class KobamidaniPop : public sim::WrittenPopRows<sim::KobamidaniTest, kMonsterRows, kTrapRows> {
protected:
    // Selects the class in a block built anew, so a case doesn't start from rows written by an
    // earlier one. Both branches return the same reference type, which lets the tests treat the
    // pair alike.
    hacks::VeyraHackKobamidani& PlayOwn(Pair hack, std::uint16_t floor = 5) {
        if (hack == Pair::k30) return SelectIn<hacks::VeyraHackKobamidani30>(OwnBlock(), floor);
        return SelectIn<hacks::VeyraHackKobamidani>(OwnBlock(), floor);
    }
    // Has to come after PlayOwn, which sets up the game, and before StartFloor, whose house
    // writing depends on this value.
    void SetWord20(std::uint32_t value) {
        Mem().Set(game.Record(game::ObjTable::kDungeonStateRecord) + game::ObjRecord::kTextBase, value);
    }
    std::vector<std::vector<std::uint16_t>> HouseRows() {
        return sim::SectionRows(Mem(), game::kSection7, kSection7Count, kSection7Words);
    }

    // The built table's weights on the floor, by key, before any merge.
    static Weights TableOn(const hack::MonsterPopControl& monsters, std::uint16_t floor) {
        Weights weights;
        for (const hack::PopData& row : monsters.table) {
            // Both ends count, so a row for floors 1 to 29 weighs on 29 and not on 30. Rows with
            // the same kind and level on one floor are added up: two rows of 5 give 10.
            if (row.firstFloor <= floor && floor <= row.LastFloor()) weights[{row.id, row.level}] += row.popNumber;
        }
        return weights;
    }
    // One entry per row, in table order and with repeats kept, so comparing with {1, 2, 3, 4} also
    // proves that kind 143 has exactly four rows.
    static std::vector<int> LevelsOf(const hack::MonsterPopControl& monsters, int kind) {
        std::vector<int> levels;
        for (const hack::PopData& row : monsters.table) {
            if (row.id == kind) levels.push_back(row.level);
        }
        return levels;
    }
};

// Each slot alone: a table of another type replaced whole, the header, the
// row counts, and kind 143's levels as keys of their own.
TEST_F(KobamidaniPop, TablesBuiltAfresh) {
    struct Case {
        Pair hack;
        std::size_t monsterRows;
        std::vector<int> levels143;
    };
    const Case cases[] = {{Pair::k100, 174, {1, 2, 3, 4}}, {Pair::k30, 68, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.hack));
        hacks::VeyraHackKobamidani& hack = PlayOwn(c.hack);
        // Both controls are first given values the setters have to replace: a stray row, type 15
        // for 16, mode 2 for 0 and floor 9 for 0. Setters that appended to the table would give
        // 175 monster rows in place of 174 and 32 trap rows in place of 31.
        for (hack::FloorPopControl* control :
             std::initializer_list<hack::FloorPopControl*>{&hack.monsterPop, &hack.trapPop}) {
            control->table.push_back({1, 99, 7, 73, 1, 0});
            control->dungeonType = 15;
            control->mode = 2;
            control->lastChoiceFloor = 9;
        }
        Run({&hack::VeyraHack::SetMonsterPopControlData, &hack::VeyraHack::SetTrapPopControlData});
        EXPECT_EQ(hack.monsterPop.table.size(), c.monsterRows);
        EXPECT_EQ(hack.trapPop.table.size(), 31u);
        for (const hack::FloorPopControl* control :
             std::initializer_list<const hack::FloorPopControl*>{&hack.monsterPop, &hack.trapPop}) {
            EXPECT_EQ(control->dungeonType, 16u);
            EXPECT_EQ(control->mode, 0u);
            EXPECT_EQ(control->lastChoiceFloor, 0u);
            EXPECT_TRUE(control->enabled);
            EXPECT_TRUE(control->dirty);
        }
        for (const hack::PopData& row : hack.monsterPop.table) EXPECT_EQ(row.extra, 0u);
        EXPECT_EQ(LevelsOf(hack.monsterPop, 143), c.levels143);
    }
}

// Floors 1-29 weigh the same in both tables but for kind 123, which only
// Kobamidani100 has; floor 30 and 99 hold kind 107 alone in Kobamidani100.
TEST_F(KobamidaniPop, TablesFloorByFloor) {
    // Returns the control by value. A reference would not do, because the second call selects
    // another class while the first table is still needed.
    const auto tableOf = [&](Pair hack) {
        hacks::VeyraHackKobamidani& selected = PlayOwn(hack);
        Run(&hack::VeyraHack::SetMonsterPopControlData);
        return selected.monsterPop;
    };
    const hack::MonsterPopControl k100 = tableOf(Pair::k100);
    const hack::MonsterPopControl k30 = tableOf(Pair::k30);
    for (std::uint16_t floor = 1; floor <= 29; ++floor) {
        SCOPED_TRACE(testing::Message() << "floor " << floor);
        Weights without123 = TableOn(k100, floor);
        std::erase_if(without123, [](const auto& entry) { return entry.first.first == 123; });
        EXPECT_EQ(TableOn(k30, floor), without123);
        // The map is smaller after the erase just when the floor had a kind 123 entry; floors 5-9,
        // 12-16 and 20-29 are expected to have one.
        const bool has123 = TableOn(k100, floor).size() > without123.size();
        EXPECT_EQ(has123, (floor >= 5 && floor <= 9) || (floor >= 12 && floor <= 16) || floor >= 20);
    }
    EXPECT_EQ(TableOn(k100, 30), (Weights{{{107, 1}, 1}}));
    EXPECT_EQ(TableOn(k100, 99), (Weights{{{107, 3}, 1}}));
    const Weights k100On40 = TableOn(k100, 40);
    // Kind 107 goes up in level with these floors in Kobamidani100: level 1 on 30, level 2 with
    // weight 4 on 40, level 3 on 99. A missing key makes at() throw, which fails the test.
    EXPECT_EQ(k100On40.size(), 22u);
    EXPECT_EQ(k100On40.at({107, 2}), 4u);
    EXPECT_EQ(TableOn(k30, 30).size(), 12u);
    EXPECT_EQ(TableOn(k30, 99), (Weights{{{107, 1}, 1}}));
    EXPECT_EQ(TableOn(k100, 17).at({143, 2}), 3u);
    EXPECT_EQ(TableOn(k100, 36).at({143, 3}), 3u);
    EXPECT_EQ(TableOn(k100, 80).at({143, 4}), 3u);
}

// What the floor start writes into the game's monster rows.
TEST_F(KobamidaniPop, FloorStartWritesTheFloorsMonsters) {
    struct Case {
        Pair hack;
        std::uint16_t floor;
        Weights weights;
    };
    const Weights k30On30{{{81, 2}, 5},  {{82, 1}, 20},  {{91, 1}, 1},   {{92, 1}, 3},
                          {{98, 2}, 20}, {{100, 3}, 3},  {{106, 2}, 20}, {{107, 1}, 1},
                          {{108, 3}, 20}, {{109, 3}, 20}, {{111, 2}, 10}, {{116, 1}, 3}};
    const Case cases[] = {
        {Pair::k100, 30, {{{107, 1}, 1}}},
        {Pair::k100, 99, {{{107, 3}, 1}}},
        {Pair::k100, 5, {{{76, 1}, 5}, {{90, 2}, 5}, {{96, 1}, 20}, {{103, 1}, 20}, {{121, 1}, 5}, {{123, 1}, 7},
                         {{139, 1}, 20}}},
        {Pair::k30, 5, {{{76, 1}, 5}, {{90, 2}, 5}, {{96, 1}, 20}, {{103, 1}, 20}, {{121, 1}, 5}, {{139, 1}, 20}}},
        {Pair::k30, 30, k30On30},
        {Pair::k30, 99, {{{107, 1}, 1}}},
    };
    // The maps are compared whole, so a surplus row fails as well as a missing one. On floor 5 the
    // two classes differ by kind 123 with weight 7: totals of 82 and 75.
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.hack) + " floor " + std::to_string(c.floor));
        PlayOwn(c.hack);
        StartFloor(c.floor);
        EXPECT_EQ(MonstersOn(c.floor), c.weights);
    }
}

// Trap kinds 18 and 29 weigh nothing on floor 30 and from 99 on, kind 24
// only from floor 90; rows run to floor 100.
TEST_F(KobamidaniPop, FloorStartWritesTheFloorsTraps) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t total;
        std::map<int, std::uint32_t> kinds;  // 0: no row of the kind on the floor
    };
    // The totals follow from the kinds. From 29 to 30 kinds 18 and 29 drop out, 270 - 20 = 250. On
    // 31 both return and kind 39 joins, 250 + 30 = 280. Kind 24 adds 10 at 90, and on 99 the loss
    // of 18 and 29 leaves 290 - 20 = 270.
    const Case cases[] = {
        {1, 50, {{10, 10}, {4, 0}, {29, 0}}},
        {4, 190, {{18, 10}, {29, 10}, {6, 0}}},
        {29, 270, {{18, 10}, {29, 10}, {39, 0}}},
        {30, 250, {{18, 0}, {29, 0}, {24, 0}, {11, 10}}},
        {31, 280, {{18, 10}, {29, 10}, {39, 10}}},
        {89, 280, {{24, 0}}},
        {90, 290, {{24, 10}}},
        {98, 290, {{18, 10}, {29, 10}}},
        {99, 270, {{18, 0}, {29, 0}, {24, 10}}},
    };
    for (const Pair hack : kPair) {
        // The class is selected once and the floors are started one after another, so weights left
        // over from the floor before would show up in the total.
        PlayOwn(hack);
        for (const Case& c : cases) {
            SCOPED_TRACE(NameOf(hack) + " floor " + std::to_string(c.floor));
            StartFloor(c.floor);
            std::map<int, std::uint32_t> on;
            std::uint32_t total = 0;
            for (const auto& [key, weight] : TrapsOn(c.floor)) {
                on[key.first] = weight;
                total += weight;
            }
            EXPECT_EQ(total, c.total);
            for (const auto& [kind, weight] : c.kinds) {
                EXPECT_EQ(on.contains(kind) ? on.at(kind) : 0u, weight) << "kind " << kind;
            }
        }
        // Read while floor 99 is the last one started: the rows already reach floor 100, with the
        // weight floor 99 has.
        EXPECT_EQ(sim::WeightOn(TrapRowsHeld(), 100), 270u);
    }
}

// Support kinds 9-13 and their messages after the floor start; filled
// afresh at each run, so a second run holds each row once.
TEST_F(KobamidaniPop, HouseSupportKindsFilledAfresh) {
    const std::map<int, std::string> messages = {{9, "ゴーストハウスだ！"},
                                                 {10, "パワーハウスだ！"},
                                                 {11, "投げ物ハウスだ！"},
                                                 {12, "マジックハウスだ！"},
                                                 {13, "泥棒ハウスだ！"}};
    const std::map<int, std::size_t> rows = {{9, 18}, {10, 15}, {11, 10}, {12, 13}, {13, 9}};
    for (const Pair hack : kPair) {
        SCOPED_TRACE(NameOf(hack));
        hacks::VeyraHackKobamidani& selected = PlayOwn(hack);
        // Reads through the reference to the selected class, so the second call sees the tables as
        // refilled. Rows appended a second time would double the counts, 18 to 36 for kind 9.
        const auto check = [&] {
            std::map<int, std::size_t> held;
            for (const auto& [kind, table] : selected.housePop.tables) held[kind] = table.size();
            EXPECT_EQ(held, rows);
            EXPECT_EQ(selected.housePop.messages, messages);
            EXPECT_EQ(selected.housePop.dungeonType, 16u);
            EXPECT_TRUE(selected.housePop.enabled);
        };
        StartFloor(2);
        check();
        const hack::PopData ghost = selected.housePop.tables.at(9).front();
        EXPECT_EQ(std::make_pair(int{ghost.id}, int{ghost.level}), std::make_pair(84, 1));
        EXPECT_EQ(ghost.popNumber, 20u);
        EXPECT_EQ(ghost.firstFloor, 1u);
        EXPECT_EQ(ghost.LastFloor(), hack::kLastFloorOfAll);
        // As a change of dungeon type runs it again.
        Run(&hack::VeyraHack::SetMonsterHousePopData);
        check();
    }
}

// The floor start's section-7 rows: the default row below floor 30 and on
// floors 40-90 by tens, the floor's own elsewhere.
TEST_F(KobamidaniPop, HouseRowsByFloor) {
    const std::pair<std::uint16_t, bool> floors[] = {{29, true}, {30, false}, {40, true},
                                                     {45, false}, {90, true}, {99, false}};
    for (const Pair hack : kPair) {
        PlayOwn(hack);
        // Floors follow each other within one selection, so floor 30 must show its own row again
        // after 29 had the default one.
        for (const auto& [floor, asDefault] : floors) {
            SCOPED_TRACE(NameOf(hack) + " floor " + std::to_string(floor));
            StartFloor(floor);
            const auto rows = HouseRows();
            ASSERT_FALSE(rows.empty());
            for (const auto& row : rows) EXPECT_EQ(row, asDefault ? kDefaultHouseRow : kOwnHouseRow);
        }
    }
}

// With the dungeon state's word +20 set, house kinds 1, 2, 6, 7 and 8 take
// support kinds 9, 10, 13, 11 and 12 with their messages; kinds 3-5 keep
// the dungeon's own. With it 0 every house kind keeps its own.
TEST_F(KobamidaniPop, HousesWrittenWhileWord20IsSet) {
    const std::map<int, Monsters> written = {
        {1, {{84, 1}, {84, 2}, {84, 3}, {92, 1}, {92, 2}, {92, 3}, {92, 4}, {97, 1}, {117, 1}, {117, 2}, {117, 3},
             {120, 1}, {120, 2}, {120, 3}, {108, 1}, {108, 2}, {108, 3}, {108, 4}}},
        {2, {{80, 2}, {80, 3}, {111, 1}, {111, 2}, {111, 3}, {113, 2}, {113, 3}, {114, 2}, {114, 3}, {118, 1},
             {118, 2}, {118, 3}, {81, 1}, {81, 2}, {81, 3}}},
        {6, {{123, 1}, {123, 2}, {123, 3}, {76, 1}, {76, 2}, {76, 3}, {83, 1}, {83, 2}, {83, 3}}},
        {7, {{81, 1}, {81, 2}, {81, 3}, {87, 1}, {87, 2}, {111, 2}, {111, 3}, {93, 1}, {93, 2}, {93, 3}}},
        {8, {{79, 2}, {79, 3}, {109, 2}, {109, 3}, {110, 2}, {110, 3}, {120, 2}, {120, 3}, {122, 2}, {122, 3},
             {78, 1}, {78, 2}, {78, 3}}},
    };
    const std::map<int, std::string> messages = {
        {1, "ゴーストハウスだ！"}, {2, "パワーハウスだ！"}, {6, "泥棒ハウスだ！"},
        {7, "投げ物ハウスだ！"},   {8, "マジックハウスだ！"},
    };
    for (const Pair hack : kPair) {
        // The nonzero value has its low 16 bits clear, so reading just that half would take it for
        // 0.
        for (const std::uint32_t word20 : {0u, 0x00010000u}) {
            SCOPED_TRACE(NameOf(hack) + " word +20 " + std::to_string(word20));
            PlayOwn(hack);
            std::map<int, std::vector<std::uint8_t>> ownRows;
            std::map<int, std::string> ownTexts;
            for (int kind = 1; kind <= 8; ++kind) {
                ownRows[kind] = sim::HouseListRows(Mem(), kind);
                if (hack::FindHouseMessageSlot(kind) != nullptr) {
                    ownTexts[kind] = sim::HouseMessageText(Mem(), Block(), kind);
                }
            }
            SetWord20(word20);
            StartFloor(45);
            for (int kind = 1; kind <= 8; ++kind) {
                SCOPED_TRACE(testing::Message() << "house kind " << kind);
                const bool ours = word20 != 0 && written.contains(kind);
                std::vector<sim::HouseMonster> expected;
                if (ours) {
                    for (const auto& [family, level] : written.at(kind)) {
                        expected.push_back({static_cast<std::uint16_t>(game::MonsterIdOfFamilyLevel(family, level))});
                    }
                }
                // The list's 25 rows are passed along because a written list can be shorter, as
                // with kind 6 and its 9 monsters.
                EXPECT_EQ(sim::HouseListRows(Mem(), kind), ours ? sim::HouseRowsOf(expected, kHouseRows) : ownRows[kind]);
                if (ownTexts.contains(kind)) {
                    EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), kind), ours ? messages.at(kind) : ownTexts[kind]);
                }
            }
        }
    }
}

// A new turn writes the tables again: nothing while the game holds them.
TEST_F(KobamidaniPop, NewTurnWritesNothingTheGameHolds) {
    for (const Pair hack : kPair) {
        SCOPED_TRACE(NameOf(hack));
        PlayOwn(hack);
        StartFloor(40);
        // Taken after the floor start, which has written the tables, so a turn that merged them a
        // second time would change the rows.
        const sim::PopRows monsters = MonsterRowsHeld();
        const sim::PopRows traps = TrapRowsHeld();
        NewTurn(1);
        EXPECT_EQ(MonsterRowsHeld(), monsters);
        EXPECT_EQ(TrapRowsHeld(), traps);
        // Comparing rows can't reveal a write of the same bytes, so the second turn's writes are
        // examined by address. Each range runs from the section's start up to, not including, the
        // end of its last row: 300 monster rows or 40 trap rows times the row width.
        const auto writes = NewTurn(2);
        const game::GameAddress monsterRows = game::TheGameSnapshot().dungeonSections[game::kMonsterRowSection];
        const game::GameAddress trapRows = game::TheGameSnapshot().dungeonSections[game::kTrapRowSection];
        for (const auto& [address, bytes] : writes) {
            EXPECT_FALSE(address >= monsterRows.Value() &&
                         address < monsterRows.Value() + kMonsterRows * sim::kMonsterRowWidth);
            EXPECT_FALSE(address >= trapRows.Value() && address < trapRows.Value() + kTrapRows * sim::kTrapRowWidth);
        }
    }
}

}  // namespace
