// The ShareWeaponShield2020 pair's floor start, tick and new-turn hooks
// through the driver on the Shield side, against the simulated game: the
// script and trap patches, the floor's count pairs and section rows by floor,
// the GAMESEQ routine, the house rows, the see-through bracelet, the floor
// word +348, the seal effects, the monster table's mode by turns and the
// hero's max-HP operand.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/trap_data.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "support/custom_dungeon.h"
#include "support/hack_pass.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Shield = hacks::VeyraHackShareWeaponShield2020Shield;

// Runs a hack's floor start and ticks through the driver on a simulated game and compares the
// memory they leave with expected bytes and words. StartFloor selects the hack, enters a floor and
// drives one tick at turn 0; TickAt then drives further ticks at later turns. Results are read
// back from the data block, the dungeon state record and the section rows. The game keeps its
// state between the cases of one test, so the order of a case list can matter, and markers are
// written first where a kept value has to show.
constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint8_t kNoOp = 0x06;

class ShareWeaponShield2020Floor : public sim::HackPassTest {
protected:
    // The asker belongs to the global hack context, so the old one is saved in the initializer
    // list before the body replaces it. The destructor puts it back; otherwise the constant yes
    // would answer questions in later tests of the same process.
    ShareWeaponShield2020Floor() : HackPassTest(kUraHakuja, 1), savedAsker_(hack::TheHackContext().askYesNo) {
        // The pair is always networked: its selection asks to connect.
        hack::TheHackContext().askYesNo = [](const std::string&, const std::string&) { return true; };
    }
    ~ShareWeaponShield2020Floor() override { hack::TheHackContext().askYesNo = savedAsker_; }

    Shield& Hack() { return Selected<Shield>(); }
    // The driver's floor start on `floor` of the deep dungeon, `ready` run
    // on the game as the floor is entered.
    void StartFloor(std::uint16_t floor, const std::function<void()>& ready = {}) {
        // Selection comes before the floor is entered, so the hack is in place when the driver
        // sees the floor start.
        Hack();
        dungeon.Enter(floor);
        // Runs after the entry and before the driver's tick, so markers set here are what the
        // hooks find, and values read here are still the game's own.
        if (ready) ready();
        SetTurns(0);
        Tick();
        DriverTick();
    }
    // The driver's tick with the floor turn counter at `turns`.
    void TickAt(std::uint16_t turns) {
        // Needs a floor already started by StartFloor. The tests pass turns of 1 or more here, as
        // turn 0 goes with the floor start.
        SetTurns(turns);
        DriverTick();
    }

    Bytes Data(std::uint32_t offset, std::uint32_t count = 1) { return Mem().Bytes(Block() + offset, count); }
    game::GameAddress State() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    // The offset counts bytes while the count is in words: offset 350 with 8 words covers bytes
    // 350 to 365.
    Words StateWords(std::uint32_t offset, std::uint32_t count) {
        Words words;
        for (std::uint32_t k = 0; k < count; ++k) words.push_back(Mem().U16((State() + offset + 2 * k).Value()));
        return words;
    }
    std::vector<Words> Rows(game::DungeonSection section, int countIndex, int words) {
        return sim::SectionRows(Mem(), section, countIndex, words);
    }

    sim::CustomDungeon dungeon{game, sim::DeepDungeonSpec(kUraHakuja)};

private:
    hack::YesNoAsker savedAsker_;
};

// A byte, or a word high byte first, at a data-block offset.
struct Site {
    std::uint32_t offset;
    int value;
    int width = 1;
};
// Any width but 1 gives two bytes, so 1300 (0x0514) becomes 05 14. The casts keep the low eight
// bits of each part.
Bytes SiteBytes(const Site& site) {
    if (site.width == 1) return {static_cast<std::uint8_t>(site.value)};
    return {static_cast<std::uint8_t>(site.value >> 8), static_cast<std::uint8_t>(site.value)};
}

TEST_F(ShareWeaponShield2020Floor, FloorStartPatchesScriptsCampValuesAndTraps) {
    // Starts at 7 so that the 0 expected further down has to be written in between.
    Mem().SetU8((State() + 444).Value(), 7);
    StartFloor(5);
    EXPECT_EQ(Data(0xE6A0, 9), (Bytes{0x1F, 0xB0, 0x07, 0x00, 0x00, kNoOp, kNoOp, kNoOp, kNoOp}));
    EXPECT_EQ(Data(0x2C4AD, 16), Bytes(16, kNoOp));
    const Site sites[] = {
        {0x309AD, 2}, {0x309B2, 5},  {0x308C7, 2},   {0x308CC, 5},    {0x2B16E, 4},   {0x2B177, 4},
        {0xB72FD, 255}, {0xB8386, 255}, {0x130AF, 0}, {0x130B7, 50}, {0x130BD, 101}, {0x130CC, 0x15},
        {0xC9A2A, 0xFF},
    };
    for (const Site& site : sites) EXPECT_EQ(Data(site.offset, 1), SiteBytes(site)) << std::hex << site.offset;
    EXPECT_EQ(Mem().U8((State() + 444).Value()), 0);

    // Field 10 of the 33 kinds is 100; the other kinds keep the game's.
    ASSERT_EQ(hacks::kTrapKindsOfField10.size(), 33u);
    for (std::uint16_t kind = 1; kind <= 39; ++kind) {
        const auto trap = game::TrapData::Pristine(kind);
        if (!trap) continue;
        // Field 10 is a byte offset into the trap record. Its word is stored low byte first, so
        // 100 reads as 64 00 in hex, the reverse of the script operands that SiteBytes builds.
        const std::uint32_t at = trap->record.Value() + 10;
        const bool listed = std::ranges::find(hacks::kTrapKindsOfField10, kind) != hacks::kTrapKindsOfField10.end();
        const Bytes pristine = Pristine(at, 2);
        EXPECT_EQ(Data(at, 2), (listed ? Bytes{100, 0} : pristine)) << kind;
        // Checks the list itself against a rule: of kinds 1 to 39, the six kinds 1, 2, 3, 9, 22
        // and 24 are left out, which gives the 33 asserted above. Kinds without a pristine record
        // were skipped before this point.
        EXPECT_EQ(listed, !(kind < 4 || kind == 9 || kind == 22 || kind == 24)) << kind;
    }
}

TEST_F(ShareWeaponShield2020Floor, MapRowsPairsAndThresholdsByFloor) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t ff79;
        std::array<std::uint8_t, 4> pairs23;  // b4 to b7
        std::vector<std::pair<std::size_t, std::uint16_t>> section4;  // the columns set
        std::array<int, 3> thresholds;
    };
    const std::vector<std::pair<std::size_t, std::uint16_t>> zeros{{9, 0}, {10, 0}, {11, 0}};
    // Takes the cells by value and appends the zeros, so columns 9, 10 and 11 are expected to be 0
    // on all the floors listed.
    const auto with = [&](std::vector<std::pair<std::size_t, std::uint16_t>> cells) {
        cells.insert(cells.end(), zeros.begin(), zeros.end());
        return cells;
    };
    // The floors sit on both sides of the steps: 69 and 70 differ in the FF79 byte, the pairs,
    // column 8 and the thresholds, while 79 and 80 differ in the pairs alone. Floor 1 stands apart
    // from floor 2 by the 31 in columns 0 and 12.
    const Case cases[] = {
        {1, 25, {3, 2, 0, 0}, with({{0, 31}, {8, 31}, {12, 31}, {14, 11}}), {1000, 1300, 1500}},
        {2, 25, {3, 2, 0, 0}, with({{0, 12}, {8, 31}, {12, 1}, {14, 11}}), {1000, 1300, 1500}},
        {49, 25, {5, 7, 0, 0}, with({{0, 12}, {8, 31}, {12, 1}, {14, 11}}), {1000, 1300, 1500}},
        {69, 25, {15, 7, 5, 7}, with({{0, 12}, {8, 31}, {12, 1}, {14, 11}}), {1000, 1300, 1500}},
        {70, 120, {40, 20, 5, 7}, with({{0, 12}, {8, 0}, {12, 1}, {14, 11}}), {1501, 1502, 1500}},
        {79, 120, {40, 20, 5, 7}, with({{0, 3}, {8, 0}, {12, 1}, {14, 5}, {15, 5}}), {1501, 1502, 1500}},
        {80, 120, {80, 5, 30, 20}, with({{0, 3}, {8, 0}, {12, 1}, {14, 5}, {15, 5}}), {1501, 1502, 1500}},
    };
    const Words section3{200, 1, 2, 2, 5, 5, 0, 0, 0, 0, 2, 2, 2, 2, 0, 1, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        std::array<std::uint8_t, game::kFloorRecordCountPairsSize> pristine{};
        std::vector<Words> rows4;
        StartFloor(c.floor, [&] {
            // Read before the hooks run, because the first pair is expected to stay as the game
            // has it on this floor.
            pristine = game::FloorCountPairs::Read();
            // Every section-4 word marked, so that a kept one shows.
            rows4 = Rows(game::kSection4, 2, 17);
            const game::GameAddress section4 = game::TheGameSnapshot().dungeonSections[game::kSection4];
            for (std::size_t r = 0; r < rows4.size(); ++r) {
                for (std::size_t k = 0; k < 17; ++k) {
                    // The marker is unique to its cell, since a row has 17 columns and rows are 32
                    // apart: row 2, column 5 holds 0x4045. The values the hack sets are 31 at
                    // most, so they can't be taken for a marker.
                    rows4[r][k] = static_cast<std::uint16_t>(0x4000 + 32 * r + k);
                    // The rows stand behind a table of one word per row, and a row is 17 words or
                    // 34 bytes. With three rows, row 1, column 2 is at byte 6 + 34 + 4 = 44.
                    Mem().SetU16((section4 + 2 * rows4.size() + 34 * r + 2 * k).Value(), rows4[r][k]);
                }
            }
            Mem().SetU16((State() + 428).Value(), 0x1234);
        });
        // Without rows the section 4 comparison would hold for two empty lists and prove nothing.
        ASSERT_FALSE(rows4.empty());

        EXPECT_EQ((Bytes{Data(0xFF79)[0], Data(0x11F79)[0], Data(0x1246E)[0]}), Bytes(3, c.ff79));
        // Four pairs, one word per value: the first is the game's, the second is 6 and 0 on all
        // floors, and the last two come from the case.
        const Words pairs{pristine[0], pristine[1], 6, 0, c.pairs23[0], c.pairs23[1], c.pairs23[2], c.pairs23[3]};
        EXPECT_EQ(StateWords(350, 8), pairs);
        EXPECT_EQ(StateWords(428, 1), Words{2000});
        // Only the set columns are changed in the marked rows, so the comparison fails on a
        // missing write and equally on a write to any other column.
        for (Words& row : rows4) {
            for (const auto& [index, value] : c.section4) row[index] = value;
        }
        EXPECT_EQ(Rows(game::kSection4, 2, 17), rows4);
        for (const Words& row : Rows(game::kSection3, 3, 17)) EXPECT_EQ(row, section3);
        for (std::size_t k = 0; k < 3; ++k) {
            // The three operands are 14 bytes apart, at 0xC6E5F, 0xC6E6D and 0xC6E7B.
            const Site site{0xC6E5F + 14 * static_cast<std::uint32_t>(k), c.thresholds[k], 2};
            EXPECT_EQ(Data(site.offset, 2), SiteBytes(site)) << k;
        }
    }
}

// Type 1 has no pristine block: the pairs stay the game's, the other steps run.
TEST_F(ShareWeaponShield2020Floor, PairsStayWithoutAPristineFloorRecord) {
    Hack();
    OnFloor(1, 5, 0);
    // The precondition of the test: if this type gained a floor record, the pairs would have a
    // source to be rebuilt from.
    ASSERT_FALSE(game::FindFloorRecordOf(1, 5));
    const Words held{1, 2, 3, 4, 5, 6, 7, 8};
    for (std::uint32_t k = 0; k < held.size(); ++k) Mem().SetU16((State() + 350 + 2 * k).Value(), held[k]);
    SetTurns(0);
    Tick();
    DriverTick();
    EXPECT_EQ(StateWords(350, 8), held);
    // Shows that the floor start did run; without it, unchanged pairs could also mean that no hook
    // was called.
    EXPECT_EQ(StateWords(428, 1), Words{2000});
}

TEST_F(ShareWeaponShield2020Floor, GameSeqRoutineBringsNemuriFromFloor80) {
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kGameSeqBank, 1);
    ASSERT_GT(routine.length, 0u);
    // Reads the block anew at each call, so the same lambda gives the written form, the form
    // without the monster and the result of a floor start.
    const auto held = [&] { return Data(routine.offset.Value(), routine.length); };
    const game::Monster nemuri(350);
    ASSERT_NE(nemuri.kind, 0);
    // The writer itself supplies the expected bytes, which leaves the test to settle when the hack
    // uses it and with which arguments.
    Run([&] { game::WriteGameSeqRoutine1(80, {nemuri.kind, nemuri.level}, 2, {}); });
    const Bytes withNemuri = held();
    Run([&] { game::WriteGameSeqRoutine1(0, {}, 2, {}); });
    // The two forms must differ, or the routine's bytes could not show whether the monster is in
    // it.
    ASSERT_NE(withNemuri, held());

    // Floor 80 goes first so that floor 1 must end with the pristine routine after a floor that
    // changed it. Floors 79 and 80 mark the boundary.
    for (const std::uint16_t floor : {80, 1, 79, 99}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        EXPECT_EQ(held(), floor >= 80 ? withNemuri : Pristine(routine.offset.Value(), routine.length));
    }
}

TEST_F(ShareWeaponShield2020Floor, HouseRowsAreTheDefaultToFloor49ThenTheFloorsOwn) {
    dungeon.Enter(1);
    // Taken before StartFloor first selects the hack, so these are the dungeon's own rows, which
    // the floors from 50 on are compared with.
    const std::vector<Words> pristine = Rows(game::kSection7, 6, 9);
    ASSERT_GT(pristine.size(), 1u);
    const Words defaultRow{10, 0, 0, 0, 0, 0, 0, 0, 0};
    // The order 79, 49, 50 makes the rows go from a floor's own to the default and back again, so
    // rows left over from the case before would fail.
    for (const std::uint16_t floor : {79, 49, 50}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        Words expected = defaultRow;
        if (floor >= 50) {
            const auto record = game::FindFloorRecordOf(kUraHakuja, floor);
            ASSERT_TRUE(record);
            // The floor's record names the row by index; at() throws on an index past the end,
            // which fails the test.
            expected = pristine.at(static_cast<std::size_t>(record->values[game::ParsedFloorRecord::kSection7Row]));
            ASSERT_NE(expected, defaultRow);
        }
        // The whole section has to hold the one row, whichever index the floor's record names.
        for (const Words& row : Rows(game::kSection7, 6, 9)) EXPECT_EQ(row, expected);
    }
}

// The tests of bracelet 89 answer 1 on floor 1 alone.
TEST_F(ShareWeaponShield2020Floor, SeeThroughBraceletOnFloor1RestoredOnFloor2) {
    struct Test {
        // Data before :: is not the fixture's method of that name, because this lookup passes over
        // functions.
        Data::Array<game::DataOffset> sites;
        std::uint32_t size;
    };
    const Test tests[] = {
        {game::BraceletSiteList(89), game::kBraceletFunctionTestSize},
        {game::BraceletCallSiteList(89), game::kBraceletCallTestSize},
        {game::BraceletSiteListMain(89), game::kBraceletTwoArgumentTestSize},
    };
    ASSERT_GT(tests[0].sites.size() + tests[1].sites.size(), 0u);
    // Both floors run in the same game, so floor 2 finds the sites as floor 1 left them and has to
    // bring the pristine bytes back.
    for (const std::uint16_t floor : {1, 2}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        TickAt(3);
        for (const Test& test : tests) {
            for (const game::DataOffset site : test.sites) {
                Bytes expected = Pristine(site.Value(), test.size);
                if (floor == 1) {
                    // Built from the back: filler over the whole site, then 0x1F, the site's own
                    // two operand bytes, and the answer 1 as a word high byte first. The site must
                    // therefore be at least five bytes long.
                    expected = Bytes(test.size, kNoOp);
                    expected[0] = 0x1F;
                    expected[1] = Pristine(site.Value() + 1, 1)[0];
                    expected[2] = Pristine(site.Value() + 2, 1)[0];
                    expected[3] = 0x00;
                    expected[4] = 1;
                }
                EXPECT_EQ(Data(site.Value(), test.size), expected) << std::hex << site.Value();
            }
        }
    }
}

TEST_F(ShareWeaponShield2020Floor, FloorWord348OfTheListedValuesBecomesFFFF) {
    StartFloor(5);
    // The values 381 and 412 are direct neighbours of the listed 382 and 411, so a range check in
    // place of the exact values would fail.
    const std::pair<std::uint16_t, std::uint16_t> cases[] = {
        {382, 0xFFFF}, {850, 0xFFFF}, {411, 0xFFFF}, {893, 0xFFFF}, {412, 412}, {0, 0}, {381, 381},
    };
    // Goes up with each case so that the tick falls on a new turn.
    std::uint16_t turns = 1;
    for (const auto& [held, expected] : cases) {
        SCOPED_TRACE(held);
        Mem().SetU16((State() + 348).Value(), held);
        TickAt(turns++);
        EXPECT_EQ(StateWords(348, 1), Words{expected});
    }
}

// Each seal acts with its count on the weapon and shield together, never
// while the hero's counter +432 runs.
TEST_F(ShareWeaponShield2020Floor, SealEffectsByTheirCounts) {
    struct Case {
        std::uint8_t seal;
        int count;
    };
    const Case cases[] = {{27, 2}, {25, 2}, {29, 2}, {28, 2}, {64, 2}, {53, 2}, {77, 2}, {72, 5}};
    StartFloor(5);
    sim::WearKinds(game, {3, 50});
    // Writes the seal slots of the two worn items, records 400 and 401, and sets their seal counts
    // to match.
    const auto sealWorn = [&](std::uint8_t seal, int copies) {
        std::array<std::uint8_t, game::ItemRecord::kSealIds.kCount> slots{};
        // Split between the weapon and the shield.
        const int onShield = copies / 2;
        for (std::uint32_t slot = 0; slot < 2; ++slot) {
            const int n = slot == 0 ? copies - onShield : onShield;
            // The array serves both items, so it is cleared in between; otherwise the weapon's
            // third copy of five would stay in the shield's slots.
            std::fill(slots.begin(), slots.end(), 0);
            std::fill_n(slots.begin(), n, seal);
            const game::GameAddress item = game.Record(400 + slot);
            Mem().SetBytes(item + game::ItemRecord::kSealIds.Offset(), slots);
            Mem().Set(item + game::ItemRecord::kSealCount, n);
        }
    };
    // Returns the constant written into the first query site of the seal, or -1 when there is no
    // site or it doesn't begin with 0x1F. An unpatched site thus can't pass for an answer of 0.
    const auto answer = [&](std::uint8_t seal) {
        const Data::Array<game::DataOffset> sites = game::SealQuerySites(seal);
        if (sites.empty()) return -1;
        const Bytes bytes = Data(sites[0].Value(), game::kSealQuerySiteSize);
        return bytes[0] == 0x1F ? int{bytes[4]} : -1;
    };
    std::uint16_t turns = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(int{c.seal});
        ASSERT_FALSE(game::SealQuerySites(c.seal).empty());
        struct Step {
            int copies;
            std::uint16_t counter432;
            int answer;
        };
        // One copy short gives 0, the full count gives 1, and the full count with the counter at 3
        // gives 0 again. For seal 72 that means 4, 5 and 5 copies.
        for (const Step& step : {Step{c.count - 1, 0, 0}, Step{c.count, 0, 1}, Step{c.count, 3, 0}}) {
            sealWorn(c.seal, step.copies);
            Mem().Set(game.Record(2) + game::Record2::kWord432, step.counter432);
            TickAt(turns++);
            EXPECT_EQ(answer(c.seal), step.answer) << step.copies << " copies, counter " << step.counter432;
        }
    }
    // Seal 72 is last in the list and its last step ran with the counter at 3, so the value is 5
    // even though the query answers 0.
    EXPECT_EQ(hack::TheHackContext().seal72Value, 5);
}

// On floors 80-99 the monster table's variant set follows the floor turns.
TEST_F(ShareWeaponShield2020Floor, MonsterTableModeByTurnsOnDeepFloors) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t turns;
        std::uint32_t mode;
    };
    // Turns 9 and 10, 299 and 300, and 1500 and 1501 stand on both sides of a change; floor 79 at
    // turn 300 keeps mode 2, where floor 85 has 4.
    const Case cases[] = {
        {85, 9, 2},   {85, 10, 3},  {85, 299, 3}, {85, 300, 4}, {85, 600, 5},
        {85, 1500, 5}, {85, 1501, 2}, {79, 300, 2}, {99, 700, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << " at " << c.turns);
        // The cases on floor 85 share one floor start, so the mode has to change through the ticks
        // alone.
        if (game::TheGameSnapshot().floorIndex != c.floor) StartFloor(c.floor);
        TickAt(c.turns);
        EXPECT_EQ(Hack().monsterPop.mode, c.mode);
    }
    // The enabled flag is set only when the mode changes.
    hack::MonsterPopControl& pop = Hack().monsterPop;
    // The last case left floor 99 at turn 700 in mode 5. The same turn again means no change, so
    // the flag cleared by hand must stay clear.
    SetTurns(700);
    pop.enabled = false;
    Run(&hack::VeyraHack::Cds2MonsterSetting);
    EXPECT_FALSE(pop.enabled);
    SetTurns(1501);
    Run(&hack::VeyraHack::Cds2MonsterSetting);
    EXPECT_EQ(pop.mode, hack::kMonsterPopVariant0);
    EXPECT_TRUE(pop.enabled);
}

// 65536 / max HP, high byte first; 1 saturates, 0 writes nothing there.
TEST_F(ShareWeaponShield2020Floor, MaxHpOperandOnEveryNewTurn) {
    StartFloor(5);
    // The quotient is cut down to a whole number: 65536 / 100 gives 655 (0x028F) and 65536 / 3000
    // gives 21 (0x0015). For 1 the result 65536 doesn't fit in a word and becomes 0xFFFF.
    const std::pair<std::uint16_t, Bytes> cases[] = {
        {2, {0x80, 0x00}}, {100, {0x02, 0x8F}}, {1, {0xFF, 0xFF}}, {0, {0xAB, 0xCD}}, {3000, {0x00, 0x15}},
    };
    std::uint16_t turns = 1;
    for (const auto& [maxHp, expected] : cases) {
        SCOPED_TRACE(maxHp);
        // Laid down again for each case, so the case of 0 finds these bytes unchanged instead of
        // the operand of the case before.
        Mem().SetBytes(Block() + 0x2BF5A, Bytes{0xAB, 0xCD});
        game.Hero().Set(game::CharaRecord::kMaxHp, maxHp);
        TickAt(turns++);
        EXPECT_EQ(Data(0x2BF5A, 2), expected);
        // These operands don't depend on max HP and are expected in all the cases, that of 0
        // included.
        const Site sites[] = {{0x14183, 3, 2}, {0x14188, 3, 2}, {0x141A3, 7, 2}, {0x141A8, 7, 2}, {0x2D290, 1}};
        for (const Site& site : sites) {
            EXPECT_EQ(Data(site.offset, static_cast<std::uint32_t>(site.width)), SiteBytes(site)) << std::hex
                                                                                                 << site.offset;
        }
    }
}

}  // namespace
