// Season's monster attacks at a floor start and on every tick, the floor
// start's monster values and jellyfish, the monster table and the houses.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/memory/staged_writes.h"
#include "game/records/data_array.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_breath_fragments.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/chr_guard_chain_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_typed_routines.h"
#include "game/script/chr_value_list_routines.h"
#include "game/script/script_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/pop_control.h"
#include "season_fixture.h"
#include "support/house_lists.h"
#include "support/section_rows.h"
#include "../monster/written_pop_rows.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// This count and kTrapRows both size the rows of SeasonOwnBlock and parameterise the
// WrittenPopRows base of the fixture, so the block and the fixture change together.
constexpr std::size_t kMonsterRows = 300;
constexpr std::size_t kTrapRows = 40;
constexpr std::size_t kHouseRows = 25;
// As a first floor with a last floor of 1 it makes an empty range, so a padding row takes up room
// in the table without putting anything on a floor.
constexpr std::uint8_t kUnlistedFloor = 150;
constexpr std::uint8_t kFillerFamily = 73;
// Differs from the default row in each of its nine words, so a comparison cannot confuse the two.
const std::vector<std::uint16_t> kOwnHouseRow{3, 1, 4, 1, 5, 9, 2, 6, 5};
const std::vector<std::uint16_t> kDefaultHouseRow{10, 0, 0, 0, 0, 0, 0, 0, 0};

// Type 16 with room for every row of the monster table and the house lists,
// one own monster row on floors 1-99 and one the table removes.
sim::DungeonBlockSpec SeasonOwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    // The fields are first floor, last floor, weight, kind and level. The 73/1 row survives and
    // shows up as weight 7 in the floor 80 and 95 expectations; the 116/1 row is the one the
    // removal has to take out.
    spec.monsters = {{1, 99, 7, kFillerFamily, 1}, {1, 99, 4, 116, 1}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    for (std::size_t kind = 0; kind < spec.houseLists.size(); ++kind) {
        // Each house kind starts with the same filler list, so a list the hack replaces differs
        // from one it leaves alone.
        spec.houseLists[kind].assign(kHouseRows, {10, kFillerFamily, 1});
    }
    spec.section7Rows = {kDefaultHouseRow, kOwnHouseRow};
    // Every floor points at row 1, the own row. The house test expects that row again above floor
    // 20 and the default row up to it.
    for (sim::DungeonFloorSpec& floor : spec.floors) floor.section7Row = 1;
    return spec;
}

class SeasonAttacksTest : public sim::WrittenPopRows<sim::SeasonTest, kMonsterRows, kTrapRows> {
protected:
    // Leaves the season as the selection set it; callers assign hack.season themselves before they
    // call a hook.
    Season& PlayOwn(std::uint16_t floor) { return SelectIn<Season>(SeasonOwnBlock(), floor); }
    Season& PlayIn(int season, std::uint16_t floor) {
        Season& hack = Play(floor);
        // Assigned once Play has returned, so it governs the hooks a test calls afterwards and not
        // what Play itself ran.
        hack.season = season;
        return hack;
    }
    // The block writes of a writer called alone; none would mean the
    // synthetic game lacks its routine.
    std::vector<Write> WritesOf(const std::function<void()>& writer) {
        // The writer really runs against the game, so its bytes are already in place when the hook
        // under test writes them again.
        Run(writer);
        std::vector<Write> writes = BlockWrites();
        // An empty list would add nothing to the expectation, and a hook whose write was dropped
        // for the same reason would still match it.
        EXPECT_FALSE(writes.empty());
        return writes;
    }
    // The hook alone in a tick, its writes staged as the driver stages the tick's.
    std::vector<Write> RunStaged(const std::vector<int>& draws, Step step) {
        return RunDrawing(draws, [&] {
            // Lives to the end of the lambda, so the whole hook runs under one staging and its
            // writes go out inside the tick.
            const game::StagedWrites staged;
            (Current().*step)();
        });
    }
    // High byte first, as the script operands store their words: the bytes 0x01 0x65 read as 357.
    // The word at 535315 is stored the other way round and is compared as bytes instead.
    std::uint16_t U16BE(std::uint32_t offset) {
        const Bytes bytes = Mem().Bytes(Block() + offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    std::uint8_t GameByte(std::uint32_t offset) { return Mem().U8(Block() + offset); }
};

// --- The floor start's attacks ----------------------------------------------------

// The 23 steps unstaged, so that the log holds each write in the order made:
// the routines as their writers link them, the patch sites byte for byte
// (kept sites not written, restored ones from the pristine bytes).
TEST_F(SeasonAttacksTest, FloorStartAttacksWriteTheSeasonsListInOrder) {
    struct Case {
        int season;
        std::uint16_t floor;
    };
    // Floor 85 lies in the deep range that starts at 80 and floor 30 does not, so the two logs
    // cover both branches of the values that depend on depth.
    for (const Case c : {Case{Season::kSummer, 85}, Case{Season::kWinter, 30}}) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " floor " << c.floor);
        PlayIn(c.season, c.floor);
        const bool summer = c.season == Season::kSummer;
        // Narrows to one byte, so a negative value wraps: b(-3) is 0xFD, the value the next test
        // reads at 0x2441D.
        const auto b = [](int value) { return Bytes{static_cast<std::uint8_t>(value)}; };
        const Data::Array<std::uint32_t> breath{0x2000005D};
        const auto dance = [](std::uint16_t id, std::uint16_t value) {
            return Data::Array<game::ChainedValueRow>{game::ChainedValueRow(id, value, value, value, value)};
        };

        // The list is compared as a whole with the log, so the position of each entry matters as
        // much as its bytes. An entry added to the hook has to be inserted here at the same place.
        std::vector<Write> expected{{0x3C86D, b(50)}, {0x3C86B, b(10)}};
        const auto append = [&](const std::vector<Write>& writes) {
            expected.insert(expected.end(), writes.begin(), writes.end());
        };
        const std::uint32_t beam = summer ? 60 : 40;
        // Each routine's expected bytes come from running its writer alone before the hook. This
        // test therefore shows that the hook calls the writers with these arguments in this order,
        // not that the writers produce the right script.
        append(WritesOf([&] { game::WriteChrRoutineValueListB(3495, {10, 20, beam}); }));
        append(WritesOf([] { game::WriteChrRoutineValueListA(2838, {50}); }));
        append(WritesOf([] { game::WriteChrRoutineValueListA(2644, {60}); }));
        append(WritesOf([&] {
            game::WriteChrMessageEffectRoutine(3475, "遠吠え!!", dance(1947, 10), {}, game::ChrRedirect::kNone,
                                               game::ChrAttackTarget::kAlternative);
        }));
        append(WritesOf([&] {
            game::WriteChrMessageEffectRoutine(3452, "目潰し攻撃!!", dance(1862, 20), {}, game::ChrRedirect::kNone,
                                               game::ChrAttackTarget::kAlternative);
        }));
        // Fragments A and B are built and linked one at a time here, while routine 3402 further
        // down takes both through a single writer with the same breath word.
        append(WritesOf([&] { game::LinkScriptRoutine(game::BuildChrFragmentA(breath, 148), 2, 2675); }));
        append(WritesOf([&] { game::LinkScriptRoutine(game::BuildChrFragmentB(breath), 2, 2859); }));
        append(WritesOf([&] { game::WriteChrRoutineFragmentsAB(3402, breath, 0); }));
        append(WritesOf([&] {
            game::WriteChrMessageEffectRoutine(3029, "不気味なダンス", dance(1993, 0xFFF6), {0x1000006B},
                                               game::ChrRedirect::kNone, game::ChrAttackTarget::kSearch);
        }));
        append(WritesOf([&] {
            game::WriteChrMessageEffectRoutine(3419, "不気味なダンス", dance(1990, 0xFFFB), {0x1000006B},
                                               game::ChrRedirect::kNone, game::ChrAttackTarget::kSearch);
        }));
        append(WritesOf([] {
            game::WriteChrRoutineTyped(3411, game::ChrTypedValue::kCall06D6With78, 33,
                                       game::ChrAttackCalls::kTested7032);
        }));
        append(WritesOf([] { game::WriteChrRoutineValueObjects(3372, 15, {1818}); }));
        append(WritesOf([] { game::WriteChrRoutineObjectsA(2623, {1818}); }));
        append(WritesOf([] { game::WriteChrRoutineValueObjects(3459, 35, {1861}); }));
        append(WritesOf([] { game::WriteChrRoutineObjectsA(3494, {1861}); }));
        append(WritesOf([] { game::WriteChrRoutineWithValueC(3474, 25); }));
        append(WritesOf([] { game::WriteChrRoutine3418(3418); }));

        // The type depends on the season, and its kind byte is what the hook puts at 216122.
        const game::Monster blinded(summer ? 282 : 63);
        // With a kind of 0 the expectation at 216122 would no longer tell one monster from
        // another.
        ASSERT_NE(blinded.kind, 0);
        // The highest of three values, with the other two derived from it: 55 gives 40, 50 and 55
        // at 0x1F413, 0x1F42A and 0x1F432, and winter's 25 gives 10, 20 and 25.
        const int h1F413 = summer ? 55 : 25;  // floors 80-89; winter
        // The same scheme with steps of 20 and 10 below the top: 50 gives 30, 40 and 50, and 30
        // gives 10, 20 and 30.
        const int h39061 = summer ? 50 : 30;  // floors 80-89; elsewhere
        const bool deep = c.floor >= 80;
        append({{0x4C0A0, b(deep ? 100 : 50)},
                {216122, b(blinded.kind)},
                {0x83021, b(summer ? 50 : 20)},
                {0x1F413, b(h1F413 - 15)},
                {0x1F42A, b(h1F413 - 5)},
                {0x1F432, b(h1F413)},
                {0x39061, b(h39061 - 20)},
                {0x39073, b(h39061 - 10)},
                {0x3907B, b(h39061)},
                {0x2441D, b(-3)}});
        // Three single bytes, then three words, all expected back at the game's own values in
        // summer and winter. The next test shows the autumn side, 127 at 0x1CCFB and 16639 at
        // 0x1CD2A.
        for (const auto& [offset, count] : std::vector<std::pair<std::uint32_t, std::uint32_t>>{
                 {0x1CCFB, 1}, {0x1CD10, 1}, {0x1CD25, 1}, {0x1CD00, 2}, {0x1CD15, 2}, {0x1CD2A, 2}}) {
            expected.emplace_back(offset, Pristine(offset, count));
        }
        append({{0x3A266, b(10)}, {0x3A26B, b(10)}});
        const Bytes run{0x1F, 0xB0, 0x02, 0x00, 0x04};
        // The hook writes this run as five one-byte writes, so it needs five entries; one
        // five-byte entry would not match the log. Below floor 80 the same five writes carry the
        // pristine bytes.
        for (std::uint32_t i = 0; i < run.size(); ++i) {
            expected.emplace_back(124827 + i, deep ? b(run[i]) : Pristine(124827 + i, 1));
        }
        const int l = summer ? 30 : 50;
        // The 26 at 225424 needs the floor as well as the season: summer has it here on floor 85,
        // but has 0 on floor 90 in the next test. Both floors lie outside 87-99, so 535315 gets
        // its pristine word.
        append({{0x1E382, b(l)},
                {0x1E394, b(l)},
                {0x1E39C, b(l)},
                {240537, b(50)},
                {117093, b(summer ? 26 : 0)},
                {225424, b(summer ? 26 : 0)},
                {535315, Pristine(535315, 2)},
                {0x27313, b(summer ? 75 : 50)},
                {0x2738D, b(summer ? 50 : 20)},
                {0x220F0, b(summer ? 50 : 13)},
                {0x22156, b(summer ? 50 : 13)},
                {0x392B3, b(summer ? 5 : 10)},
                {0x39507, b(summer ? 5 : 10)},
                {0x39AF8, b(10)},
                {0xC9A8, b(summer ? 40 : 10)},
                {0x2C81A, b(summer ? 40 : 10)},
                {0x28E60, b(summer ? 40 : 10)},
                {0x48025, b(100)}});

        // Called through Run and not RunStaged, because staging would hide the order and the
        // writes that repeat what the game already holds.
        Run(&hack::VeyraHack::Cds1MonsterAttack);
        EXPECT_EQ(BlockWrites(), expected);
    }
}

// The season and floor cases the two logs above do not reach, each site as
// the game then holds it.
TEST_F(SeasonAttacksTest, FloorStartAttackValuesBySeasonAndFloor) {
    // Several cases sit on either side of a limit: autumn 75 and 76 take 0x2441D from 0xFD to
    // 0xF6, and spring 79 and 80 take 0x39AF8 from 10 to 30. A 0 in at1CCFB stands for the
    // pristine byte, not for a written 0.
    struct Case {
        int season;
        std::uint16_t floor;
        std::uint8_t at2441D, at3A266, at1CCFB, at39AF8, at225424;
        std::uint16_t at535315;
    };
    // 535315 holds 3456 on floors 87-99, else the pristine word (0 marks it).
    const Case cases[] = {
        {Season::kAutumn, 76, 0xF6, 20, 127, 10, 26, 0},
        {Season::kAutumn, 75, 0xFD, 20, 127, 10, 26, 0},
        {Season::kAutumn, 49, 0xFD, 10, 127, 10, 26, 0},
        {Season::kAutumn, 80, 0xF6, 30, 127, 10, 26, 0},
        {Season::kSpring, 80, 0xFD, 10, 0, 30, 26, 0},
        {Season::kSpring, 79, 0xFD, 10, 0, 10, 26, 0},
        {Season::kSpring, 87, 0xFD, 10, 0, 30, 26, 3456},
        {Season::kSummer, 90, 0xFD, 10, 0, 10, 0, 3456},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " floor " << c.floor);
        PlayIn(c.season, c.floor);
        RunStaged({}, &hack::VeyraHack::Cds1MonsterAttack);
        EXPECT_EQ(GameByte(0x2441D), c.at2441D);
        EXPECT_EQ(GameByte(0x3A266), c.at3A266);
        EXPECT_EQ(GameByte(0x1CCFB), c.at1CCFB == 0 ? Pristine(0x1CCFB, 1)[0] : c.at1CCFB);
        // The word at 0x1CD2A is checked just where the autumn values are expected.
        if (c.at1CCFB != 0) {
            EXPECT_EQ(U16BE(0x1CD2A), 16639);
        }
        EXPECT_EQ(GameByte(0x39AF8), c.at39AF8);
        EXPECT_EQ(GameByte(225424), c.at225424);
        const Bytes word = Mem().Bytes(Block() + 535315, 2);
        // 3456 is 0x0D80 and lies low byte first, hence 0x80 0x0D. The bytes are fixed here, so a
        // case with another nonzero word would need this line changed too.
        EXPECT_EQ(word, c.at535315 == 0 ? Pristine(535315, 2) : (Bytes{0x80, 0x0D}));
    }
}

// --- Every tick -----------------------------------------------------------------------

// Winter draws each of the three kinds on a draw of its own (below 128 takes
// the winter kind), then the staff pick; the other seasons draw the staff
// pick alone. The third kind of the grass sites stays the game's.
TEST_F(SeasonAttacksTest, TickAttackKindsDrawnInWinterAndTheSeasonsStaff) {
    // The draws are listed in the order the hook takes them: first, second and third kind, then
    // staff in winter, and the staff draw alone otherwise. pairKind and pairValue move together,
    // 175 with 30 and 181 or 185 with 26.
    struct Case {
        int season;
        std::vector<int> draws;
        std::uint16_t first, second;
        std::uint8_t pairKind, pairValue;
        std::uint16_t staff;
    };
    // In the first winter case 127 is below 128 and gives 176, while 128 and 255 are not and leave
    // 174 and 175. The cases together put each of the three kinds on both sides of the limit.
    const Case cases[] = {
        {Season::kWinter, {127, 128, 255, 0}, 176, 174, 175, 30, 357},
        {Season::kWinter, {128, 0, 200, 0}, 173, 186, 175, 30, 357},
        {Season::kWinter, {200, 200, 5, 0}, 173, 174, 185, 26, 357},
        {Season::kWinter, {0, 0, 0, 0}, 176, 186, 185, 26, 357},
        {Season::kSpring, {0}, 173, 174, 175, 30, 370},
        {Season::kSummer, {0}, 173, 174, 181, 26, 381},
        {Season::kAutumn, {0}, 173, 174, 175, 30, 374},
    };
    // One game serves all the cases, so each tick has to replace what the case before it left
    // behind.
    Play(30);
    // 140352 is 0x22440, the byte right after this one. The hook changes just the low byte of the
    // third kind, so the high byte must still be the same after each case.
    const Bytes thirdKindHigh = Mem().Bytes(Block() + 0x2243F, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " draw " << c.draws[0]);
        Hack().season = c.season;
        RunStaged(c.draws, &hack::VeyraHack::Cds2MonsterAttack);
        // Fails if the hook took fewer draws than listed, which would show that a season skipped
        // one.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(U16BE(0x2247E), c.first);
        EXPECT_EQ(U16BE(0x2246D), c.second);
        EXPECT_EQ(GameByte(140352), c.pairKind);
        EXPECT_EQ(GameByte(140328), c.pairValue);
        EXPECT_EQ(U16BE(0x27551), c.staff);
        EXPECT_EQ(Mem().Bytes(Block() + 0x2243F, 1), thirdKindHigh);
    }
}

// A tick that draws what the game holds writes nothing; a changed winter
// draw writes that kind's bytes alone.
TEST_F(SeasonAttacksTest, SteadyTickWritesNothing) {
    Season& hack = PlayIn(Season::kSummer, 30);
    // Brings the game to the summer values first; the tick counted below then has nothing left to
    // change.
    RunStaged({0}, &hack::VeyraHack::Cds2MonsterAttack);
    sim::Process::Counts calls;
    RunDrawing({0}, [&] {
        const sim::Process::Counts before = game.Proc().CountsNow();
        {
            // The inner braces end the staging before the counters are read, so writes that go out
            // at its end would be counted.
            const game::StagedWrites staged;
            Current().Cds2MonsterAttack();
        }
        calls = game.Proc().CountsNow() - before;
    });
    EXPECT_EQ(calls.writes, 0);
    EXPECT_TRUE(Writes().empty());

    hack.season = Season::kWinter;
    // Draws of 200 keep the kinds 173, 174 and 175 but bring in winter's staff, so this tick may
    // write. The same draws repeated on the next line must not.
    RunStaged({200, 200, 200, 0}, &hack::VeyraHack::Cds2MonsterAttack);
    EXPECT_TRUE(RunStaged({200, 200, 200, 0}, &hack::VeyraHack::Cds2MonsterAttack).empty());
    RunStaged({0, 200, 200, 0}, &hack::VeyraHack::Cds2MonsterAttack);
    // The first kind goes from 173 to 176, 0x00AD to 0x00B0. The high byte at 0x2247E is equal in
    // both, so a single byte at 0x2247F is written.
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x2247F, {176}}}));
}

// --- Monster values and the jellyfish --------------------------------------------

// With the flag the routine makes low + r passes of type 344, r drawn below
// the band's width (floor 5: 8 to 11); without it the game's routine is back.
TEST_F(SeasonAttacksTest, JellyfishCountOnFloor5AndTheRoutineRestoredWithoutTheFlag) {
    Season& hack = PlayIn(Season::kSummer, 5);
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kGameSeqBank, 1);
    // A length of 0 would make every later comparison of the routine one of empty byte lists,
    // which always agree.
    ASSERT_GT(routine.length, 0u);
    const auto held = [&] { return Mem().Bytes(Block() + routine.offset.Value(), routine.length); };
    const game::Monster jelly(344);
    ASSERT_NE(jelly.kind, 0);

    struct Case {
        int draw;
        std::uint8_t passes;
    };
    // The band of 8 to 11 is four wide, so draws 0 and 3 reach its ends and a draw of 4 wraps to
    // 0, giving 8 passes again.
    for (const Case c : {Case{0, 8}, Case{3, 11}, Case{4, 8}}) {
        SCOPED_TRACE(c.draw);
        Run([&] { game::WriteGameSeqRoutine1(c.passes, {jelly.kind, jelly.level}, 1, {}); });
        const Bytes expected = held();
        // Makes sure the jellyfish routine can be told from the game's own before the two are used
        // as opposite results.
        ASSERT_NE(expected, Pristine(routine.offset.Value(), routine.length));
        // Overwrites the routine just written as the expectation. Without this the game would
        // already hold the expected bytes, and a hook that did nothing would pass.
        Run([&] { game::WriteGameSeqRoutine1(0, {}, 1, {}); });
        hack.events.jellyfish = true;
        RunDrawing({c.draw}, &hack::VeyraHack::Cds1MonsterSetting);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(held(), expected);
    }
    hack.events.jellyfish = false;
    // The last case left the jellyfish routine in the game, so finding the pristine bytes here
    // means the hook put them back. The empty list means no draw is expected.
    RunDrawing({}, &hack::VeyraHack::Cds1MonsterSetting);
    EXPECT_EQ(held(), Pristine(routine.offset.Value(), routine.length));
}

// The MAIN operands and the dungeon state's bytes by season and floor, and
// word +348 set to 0xFFFF when the season changed.
TEST_F(SeasonAttacksTest, MonsterSettingValuesBySeasonAndFloor) {
    struct Case {
        int season;
        std::uint16_t floor;
        std::uint8_t ff79, cmp1000E, op10018, byte15C2, byte15BC, byte15BE;
    };
    // Byte 450 holds the floor in autumn from floor 50 on and 1 elsewhere, so 49 and 50 give 1 and
    // 50. Byte 446 holds the floor too, except that autumn 85 gives 70.
    const Case cases[] = {
        {Season::kSpring, 80, 100, 7, 1, 1, 1, 80},  {Season::kSpring, 79, 25, 40, 10, 1, 1, 79},
        {Season::kSummer, 99, 50, 12, 1, 1, 1, 99},  {Season::kAutumn, 50, 25, 40, 10, 50, 1, 50},
        {Season::kAutumn, 49, 25, 40, 10, 1, 1, 49}, {Season::kAutumn, 70, 25, 40, 10, 70, 1, 70},
        {Season::kAutumn, 85, 50, 12, 1, 85, 1, 70}, {Season::kWinter, 30, 25, 40, 10, 1, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " floor " << c.floor);
        Season& hack = PlayIn(c.season, c.floor);
        hack.seasonChanged = false;
        const game::GameAddress word348 = DungeonStateAt(348);
        // A marker that is neither 0 nor 0xFFFF, so both an unwanted write and a missing one show.
        Mem().SetU16(word348, 0x1234);
        RunStaged({}, &hack::VeyraHack::Cds1MonsterSetting);
        EXPECT_EQ(GameByte(0xFF79), c.ff79);
        // This site and the one at 0x1246E carry the same value as 0xFF79, so one column of the
        // cases serves all three.
        EXPECT_EQ(GameByte(0x11F79), c.ff79);
        EXPECT_EQ(GameByte(0x1246E), c.ff79);
        EXPECT_EQ(GameByte(0x1000E), c.cmp1000E);
        EXPECT_EQ(GameByte(0x10018), c.op10018);
        EXPECT_EQ(Mem().U8(DungeonStateAt(450)), c.byte15C2);
        EXPECT_EQ(Mem().U8(DungeonStateAt(444)), c.byte15BC);
        EXPECT_EQ(Mem().U8(DungeonStateAt(446)), c.byte15BE);
        EXPECT_EQ(Mem().U16(word348), 0x1234);

        // Repeated on the same floor with just the flag changed, so the flag alone accounts for
        // the new word.
        hack.seasonChanged = true;
        RunStaged({}, &hack::VeyraHack::Cds1MonsterSetting);
        EXPECT_EQ(Mem().U16(word348), 0xFFFF);
    }
}

// --- The monster table --------------------------------------------------------------

// The rows a floor start writes: the season's table, built at the monster
// setting and written by the driver's pop step.
class SeasonMonsterTableTest : public SeasonAttacksTest {
protected:
    // The setting hook has to run before WriteToGame, since it builds the table that call writes
    // out. Each call selects the hack anew, so results for several seasons can be compared within
    // one test.
    sim::PopWeights WrittenOn(int season, std::uint16_t floor) {
        Season& hack = PlayOwn(floor);
        hack.season = season;
        RunStaged({}, &hack::VeyraHack::Cds1MonsterSetting);
        Run([&] { hack.monsterPop.WriteToGame(hack::PopWriteMoment::kFloorStart); });
        return MonstersOn(floor);
    }
    static void AddType(sim::PopWeights& weights, int type, std::uint32_t pop) {
        // Adds to the weight already there, so a type listed twice counts with its sum, keyed by
        // kind and level.
        weights[sim::TypeKey(type)] += pop;
    }
};

TEST_F(SeasonMonsterTableTest, SummerFloor80AndTheDeepSummerRows) {
    // The maps are compared exactly, so the dungeon's 116/1 row with weight 4, which also covers
    // this floor, fails the test if it is not removed.
    sim::PopWeights floor80{{{kFillerFamily, 1}, 7}};
    for (const auto& [type, pop] : std::vector<std::pair<int, std::uint32_t>>{
             {281, 10}, {199, 10}, {254, 10}, {316, 10}, {346, 3}, {294, 10}, {282, 3}, {242, 5}, {195, 5}}) {
        AddType(floor80, type, pop);
    }
    EXPECT_EQ(WrittenOn(Season::kSummer, 80), floor80);

    // Against floor 80, types 254, 316 and 281 rise from 10 to 15, 261 joins, and 195 drops out
    // although it has rows on floors 86 and 97.
    sim::PopWeights floor95{{{kFillerFamily, 1}, 7}};
    for (const auto& [type, pop] : std::vector<std::pair<int, std::uint32_t>>{
             {254, 15}, {316, 15}, {281, 15}, {199, 10}, {346, 3}, {294, 10}, {282, 3}, {242, 5}, {261, 10}}) {
        AddType(floor95, type, pop);
    }
    EXPECT_EQ(WrittenOn(Season::kSummer, 95), floor95);
}

// The パコレプキン rows weigh 10 in autumn and 5 in the other seasons.
TEST_F(SeasonMonsterTableTest, PacoRowsWeighTenInAutumn) {
    struct Case {
        int type;
        std::uint16_t floor;
    };
    for (const Case c : {Case{193, 12}, Case{194, 24}, Case{195, 86}, Case{195, 97}}) {
        for (const int season : {Season::kSpring, Season::kSummer, Season::kAutumn, Season::kWinter}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << " floor " << c.floor << " season " << season);
            const sim::PopWeights written = WrittenOn(season, c.floor);
            const auto found = written.find(sim::TypeKey(c.type));
            // Stops here when the type has no row on the floor, since found would then be the end
            // iterator and must not be read.
            ASSERT_NE(found, written.end());
            EXPECT_EQ(found->second, season == Season::kAutumn ? 10u : 5u);
        }
    }
}

// The table itself, in order: the removals reach only the rows before them.
TEST_F(SeasonMonsterTableTest, SeasonRowsAndRemovalsInOrder) {
    Season& hack = PlayOwn(30);
    // Rebuilds the table for a season without writing it to the game, and flattens each row to
    // kind, level, first floor, last floor and weight.
    const auto rowsOf = [&](int season) {
        hack.season = season;
        Run([&] { hack.SetMonsterPopControlData(); });
        std::vector<std::tuple<int, int, int, int, int>> rows;
        for (const hack::PopData& row : hack.monsterPop.table) {
            rows.emplace_back(row.id, row.level, row.firstFloor, row.LastFloor(), row.popNumber);
        }
        return rows;
    };
    const auto has = [](const auto& rows, int type, int first, int last, int pop) {
        // The checks name a monster by type while the rows hold kind and level, so the type is
        // resolved before comparing.
        const game::Monster key(type);
        for (const auto& [kind, level, f, l, p] : rows) {
            if (kind == key.kind && level == key.level && f == first && l == last && p == pop) return true;
        }
        return false;
    };
    const auto rows = rowsOf(Season::kWinter);
    EXPECT_TRUE(has(rows, 282, 19, 21, 3));
    EXPECT_TRUE(has(rows, 282, 80, 99, 3));
    EXPECT_TRUE(has(rows, 261, 87, 99, 10));
    EXPECT_TRUE(has(rows, 245, 71, 72, 10));
    EXPECT_TRUE(has(rows, 342, 25, 99, 10));
    EXPECT_TRUE(has(rows, 195, 73, 86, 5));
    // The negative half of a pair: the same row is expected in spring below.
    EXPECT_FALSE(has(rows, 228, 80, 99, 10));
    // The dungeon's own row of 116/1 leaves; type 282's rows come after it.
    EXPECT_EQ(std::count(rows.begin(), rows.end(), std::make_tuple(116, 1, 1, 99, 4)), 0);
    EXPECT_TRUE(has(rowsOf(Season::kSpring), 228, 80, 99, 10));
    EXPECT_TRUE(has(rowsOf(Season::kAutumn), 209, 70, 99, 2));
    EXPECT_EQ(hack.monsterPop.dungeonType, 16);
    EXPECT_EQ(hack.monsterPop.mode, 0u);
    EXPECT_TRUE(hack.monsterPop.enabled);
}

// --- Houses --------------------------------------------------------------------------

// House kind 2 takes the aquatic list in summer and the power list
// otherwise, with its message; the section-7 rows are the default row on
// floors 1-20 and the floor's own above.
TEST_F(SeasonAttacksTest, KindTwoHousesAquaticInSummerAndPowerOtherwise) {
    // Both lists, 18 and 15 monsters long, fit into the 25 rows the block gives each house kind.
    const std::vector<sim::HouseMonster> aquatic{{314}, {315}, {316}, {252}, {253}, {254}, {278}, {279}, {280},
                                                 {281}, {268}, {269}, {270}, {271}, {236}, {237}, {238}, {239}};
    const std::vector<sim::HouseMonster> power{{181}, {182}, {183}, {265}, {266}, {267}, {272}, {273},
                                               {274}, {275}, {276}, {277}, {286}, {287}, {288}};
    struct Case {
        int season;
        std::uint16_t floor;
    };
    // Floors 20 and 21 stand on either side of the limit for the section-7 rows.
    const Case cases[] = {{Season::kSummer, 20}, {Season::kSpring, 21}, {Season::kAutumn, 5}, {Season::kWinter, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " floor " << c.floor);
        Season& hack = PlayOwn(c.floor);
        hack.season = c.season;
        Run(&hack::VeyraHack::SetMonsterHousePopData);
        const bool summer = c.season == Season::kSummer;
        // Both messages are registered whatever the season; the choice between them falls in
        // Cds1House.
        EXPECT_EQ(hack.housePop.messages.at(10), "水棲ハウスだ！　");
        EXPECT_EQ(hack.housePop.messages.at(9), "パワーハウスだ！");
        // Taken before the house hook runs, to show afterwards that the hook left house kind 1
        // alone.
        const Bytes otherKind = sim::HouseListRows(Mem(), 1);

        RunStaged({0, 0, 0, 0}, &hack::VeyraHack::Cds1House);
        EXPECT_EQ(sim::HouseListRows(Mem(), 2), sim::HouseRowsOf(summer ? aquatic : power, kHouseRows));
        EXPECT_EQ(sim::HouseMessageText(Mem(), Block(), 2), summer ? "水棲ハウスだ！　" : "パワーハウスだ！");
        EXPECT_EQ(sim::HouseListRows(Mem(), 1), otherKind);
        for (const auto& row : sim::SectionRows(Mem(), game::kSection7, 6, 9)) {
            EXPECT_EQ(row, c.floor <= 20 ? kDefaultHouseRow : kOwnHouseRow);
        }
    }
}

}  // namespace
