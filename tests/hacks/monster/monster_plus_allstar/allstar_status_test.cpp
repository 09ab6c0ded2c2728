// MonsterPlusAllstar's floor-start statuses: the notation's applier against
// the bytes it stores, the floor variants, the level families through the
// driver into the game, and the hero-tracking hook of floors 41-45.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "allstar_pass.h"
#include "game/records/chara_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hack/monster_status_control.h"
#include "hacks/monster/monster_plus_allstar/allstar_rows_first.h"
#include "hacks/monster/monster_plus_allstar/allstar_rows_second.h"
#include "hacks/monster/monster_plus_allstar/allstar_status.h"

namespace {

using namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status;
namespace as = hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status;
using game::CharaRecord;
using game::MonsterStatusAll;

// Test hooks and steps: each step notes how many statuses were stored when it ran.
void HookA(game::ObjSet&, bool) {}
// The steps are plain functions that take nothing, so what they note has to live outside the
// fixture. The fixture's constructor empties it for each test, while several runs within one test
// add up.
std::vector<std::size_t> stepsRan;
// Must point at the hack before a list with a step runs, since NoteStep reads the store through
// it.
const hack::VeyraHack* stepHack = nullptr;
void NoteStep() { stepsRan.push_back(stepHack->monsterStatus.Statuses().size()); }
constexpr std::array<RowHook, 1> kHooks{HookA};
// Both steps are the same function, so a test can tell when a step ran but not which number it
// had.
constexpr std::array<ScriptStep, 2> kSteps{NoteStep, NoteStep};
const HooksAndSteps kTables{kHooks, kSteps};

MonsterStatusAll PristineOf(int id) { return MonsterStatusAll(game::Monster(id), game::DataSource::kPristine); }

// Values of a 52-byte record stored little-endian.
struct Bytes {
    std::uint32_t offset;
    std::uint32_t size;
    std::uint32_t value;
};

class AllstarStatuses : public sim::AllstarPass {
protected:
    AllstarStatuses() { stepsRan.clear(); }

    // The list run into an emptied store inside a tick on the floor.
    void RunAt(std::uint16_t floor, std::span<const Token> work) {
        OnFloor(floor);
        Allstar& hack = Hack();
        stepHack = &hack;
        // Emptied after the floor is entered, so anything stored on the way in is gone and the
        // counts noted by steps begin at 0.
        hack.monsterStatus.Clear();
        Run([&] { RunStatusWork(hack, work, kTables); });
    }
    const MonsterStatusAll& Stored(int id) { return Hack().monsterStatus.Statuses().at(game::Monster(id)); }
    std::vector<std::uint8_t> Held(std::uint32_t offset, std::uint32_t size) {
        return Mem().Bytes(Block() + offset, size);
    }
};

TEST_F(AllstarStatuses, EachEditKindStoresItsBytes) {
    // Monster 181 (family 80/1) on its own pristine status; 268 and 193 lend routines.
    const MonsterStatusAll p268 = PristineOf(268);
    const MonsterStatusAll p193 = PristineOf(193);
    const auto word = [](const MonsterStatusAll& s, std::uint32_t at) {
        return static_cast<std::uint32_t>(s.statusRecord[at] | s.statusRecord[at + 1] << 8);
    };
    const std::uint8_t f28 = PristineOf(181).statusRecord[28];
    const std::uint8_t f29 = PristineOf(181).statusRecord[29];
    struct Case {
        const char* what;
        std::vector<Token> edits;
        std::vector<Bytes> bytes;
    };
    // Limits shown here: HP 40000 and experience 0x8000 both end as 0x7FFF, speed 12 halves to 6
    // but is held at class 4, and the byte values 300 and 256 become 255. A copy from monster 0
    // changes nothing, and neither does the step inside the row. Where two edits touch the same
    // place the later one wins, as 3296 does over 1 in word 12; setting 0x0C and then clearing
    // 0x04 keeps 0x08 set.
    const Case cases[] = {
        {"status", {Status(300, 55, 40, 6, 1300)}, {{34, 2, 300}, {36, 2, 55}, {40, 2, 40}, {42, 2, 1300}, {32, 2, 3}}},
        {"status capped",
         {Status(40000, 1, 1, 12, 0x8000)},
         {{34, 2, 0x7FFF}, {36, 2, 1}, {40, 2, 1}, {42, 2, 0x7FFF}, {32, 2, 4}}},
        {"status with attack2",
         {Status2(280, 90, 100, 30, 2, 4000)},
         {{34, 2, 280}, {36, 2, 90}, {38, 2, 100}, {40, 2, 30}, {42, 2, 4000}, {32, 2, 1}}},
        {"attack2 after the status", {Status2(1, 2, 3, 4, 2, 5), Attack2(77)},
         {{34, 2, 1}, {36, 2, 2}, {38, 2, 77}, {40, 2, 4}, {42, 2, 5}, {32, 2, 1}}},
        {"sleep", {Sleep(230, 128, 64)}, {{44, 1, 230}, {46, 1, 128}, {47, 1, 64}}},
        {"drop", {Drop(383, 3)}, {{48, 2, 383}, {45, 1, 3}}},
        {"bytes saturate",
         {Sleep(300, 0, 255), Drop(0, 256)},
         {{44, 1, 255}, {46, 1, 0}, {47, 1, 255}, {48, 2, 0}, {45, 1, 255}}},
        {"routine words",
         {Word(8, 3474), Word(16, 2859), Word(18, 2348)},
         {{8, 2, 3474}, {16, 2, 2859}, {18, 2, 2348}}},
        {"a later write wins", {Word(12, 1), Word(12, 3296)}, {{12, 2, 3296}}},
        {"copy one word", {CopyRoutine(Copy::k0, 268)}, {{0, 2, word(p268, 0)}}},
        {"copy 2/8/10/12",
         {CopyRoutine(Copy::k2To12, 268)},
         {{2, 2, word(p268, 2)}, {8, 2, word(p268, 8)}, {10, 2, word(p268, 10)}, {12, 2, word(p268, 12)}}},
        {"copy 8/10/12", {CopyRoutine(Copy::k8To12, 193)},
         {{8, 2, word(p193, 8)}, {10, 2, word(p193, 10)}, {12, 2, word(p193, 12)}}},
        {"r14 from r16", {CopyRoutine(Copy::k16To14, 193)}, {{14, 2, word(p193, 16)}}},
        {"r16 from r14", {CopyRoutine(Copy::k14To16, 193)}, {{16, 2, word(p193, 14)}}},
        {"copy from no monster", {CopyRoutine(Copy::k2, 0)}, {}},
        {"flag bits set", {SetFlags(FlagByte::k28, 0x81), SetFlags(FlagByte::k29, 0x80)},
         {{28, 1, f28 | 0x81u}, {29, 1, f29 | 0x80u}}},
        {"flag bits cleared", {SetFlags(FlagByte::k28, 0x0C), ClearFlags(FlagByte::k28, 0x04)},
         {{28, 1, (f28 | 0x0Cu) & ~0x04u}}},
        {"recast", {Recast()}, {{18, 2, 2348}}},
        {"step inside the row", {RunStep(2)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Token> work{Row(181)};
        work.insert(work.end(), c.edits.begin(), c.edits.end());
        RunAt(5, work);
        std::array<std::uint8_t, 52> expected = PristineOf(181).statusRecord;
        for (const Bytes& b : c.bytes) {
            for (std::uint32_t i = 0; i < b.size; ++i) {
                expected[b.offset + i] = static_cast<std::uint8_t>(b.value >> 8 * i);
            }
        }
        EXPECT_EQ(Stored(181).statusRecord, expected);
    }
    // One entry with the value 0, not an empty list: only the last case has a step, and it ran
    // inside the row, before 181 was stored.
    EXPECT_EQ(stepsRan, std::vector<std::size_t>{0});
}

TEST_F(AllstarStatuses, MembersLooksAndRecastMarks) {
    constexpr Token kWork[] = {
        Row(181), Name("ギガタウロス", 124), CounterCap(), SetBit103(), Hook(1), Look(200),
        RecastRow(350), Look(338), Name("死神"), Recast(),
        Row(183), Recast(),
    };
    RunAt(5, kWork);
    const MonsterStatusAll& marked = Stored(181);
    EXPECT_EQ(marked.name, "ギガタウロス");
    EXPECT_EQ(marked.nameColour, 124);
    EXPECT_EQ(marked.counterCap, 1);
    EXPECT_EQ(marked.flagBit01Mode, 1);
    ASSERT_EQ(marked.hooks.size(), 1u);
    EXPECT_EQ(*marked.hooks[0].target<RowHook>(), &HookA);
    const MonsterStatusAll mamul = PristineOf(200);
    EXPECT_EQ(game::ConstMonsterHeaderView(marked.entryHeader)[game::MonsterStatusHeader::kLook],
              mamul.Header()[game::MonsterStatusHeader::kLook]);
    EXPECT_EQ(marked.headerChanged, 1);

    // The recast kind: マムル's record and header with the marks, a name
    // without colour, stored under 350's key; into the game at 350's family.
    const MonsterStatusAll& recast = Stored(350);
    std::array<std::uint8_t, 52> record = mamul.statusRecord;
    record[18] = 2348 & 0xFF;
    record[19] = 2348 >> 8;
    EXPECT_EQ(recast.statusRecord, record);
    EXPECT_EQ(recast.name, "死神");
    EXPECT_EQ(recast.nameColour, 0);
    std::array<std::uint8_t, 10> header = mamul.entryHeader;
    const MonsterStatusAll p338 = PristineOf(338);
    // The look of 338 supplies bytes 0, 1, 4 and 5, and the recast sets byte 8 to 1; the rest
    // stays 200's.
    std::copy_n(p338.entryHeader.begin(), 2, header.begin());
    std::copy_n(p338.entryHeader.begin() + 4, 2, header.begin() + 4);
    header[8] = 1;
    EXPECT_EQ(recast.entryHeader, header);
    // The marks alone change the header too.
    EXPECT_EQ(Stored(183).headerChanged, 1);
    EXPECT_EQ(Stored(183).entryHeader[8], 1);
    // Written straight from the store, without a driver tick. The bytes built from 200 must land
    // at the offsets of 350, which its own pristine status gives.
    Run([&] { Hack().monsterStatus.WriteToGame(); });
    const MonsterStatusAll own = PristineOf(350);
    EXPECT_EQ(Held(0x4D004 + own.entryOffset, 10), std::vector<std::uint8_t>(header.begin(), header.end()));
    EXPECT_EQ(Held(0x4D004 + own.levelRecordOffset, 52), std::vector<std::uint8_t>(record.begin(), record.end()));
}

// Row 181 sets a name, a hook, flags, the cap, the bit, a look and numbers, and 182 has no edits,
// so anything carried over from one row into the next would show in 182.
TEST_F(AllstarStatuses, EveryRowStartsFromItsPristineStatus) {
    constexpr Token kWork[] = {
        Row(181), Name("ギガタウロス", 124), Hook(1), SetFlags(FlagByte::k28, 0x80), CounterCap(), SetBit103(),
        Look(200), Status(500, 150, 35, 2, 7000),
        Row(182),
    };
    RunAt(85, kWork);
    const MonsterStatusAll& second = Stored(182);
    const MonsterStatusAll pristine = PristineOf(182);
    EXPECT_EQ(second.statusRecord, pristine.statusRecord);
    EXPECT_EQ(second.entryHeader, pristine.entryHeader);
    EXPECT_EQ(second.name, pristine.name);
    EXPECT_EQ(second.nameColour, 0);
    EXPECT_TRUE(second.hooks.empty());
    EXPECT_EQ(second.counterCap, 0);
    EXPECT_EQ(second.flagBit01Mode, MonsterStatusAll::kKeepBit);
    EXPECT_EQ(second.headerChanged, 0);
}

// Ranges that follow each other add up to one variant; a Floors after an edit opens the next. Both
// ends count, so 20 takes variant 1 and 21 takes 2. The first fitting range wins: 35 lies in both
// 31-40 and 35-50 and gives 1. Otherwise is used only if no range fits, even when a range comes
// after it in the list, so 41 gives 4 and 51 gives 3.
TEST_F(AllstarStatuses, TheFloorNumberChoosesTheVariant) {
    // Experience names the variant taken; 0 none.
    constexpr Token kWork[] = {
        Row(181), Floors(1, 20), Floors(31, 40), Status(1, 1, 1, 2, 1),
                  Floors(21, 30), Status(1, 1, 1, 2, 2),
                  Otherwise(), Status(1, 1, 1, 2, 3),
                  Floors(35, 50), Status(1, 1, 1, 2, 4),
        Row(182), Floors(1, 50), Status(1, 1, 1, 2, 1),
        Row(183), Status(1, 1, 1, 2, 5),
        as::Step(1),
    };
    struct Case {
        std::uint16_t floor;
        std::uint16_t row181, row182;
    };
    const Case cases[] = {{1, 1, 1},   {20, 1, 1},  {21, 2, 1}, {30, 2, 1},  {31, 1, 1},
                          {35, 1, 1},  {41, 4, 1},  {50, 4, 1}, {51, 3, 0}, {99, 3, 0}, {100, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        RunAt(c.floor, kWork);
        const auto exp = [&](int id) {
            return game::ConstMonsterStatusView(Stored(id).statusRecord)[game::MonsterStatusRecord::kExp];
        };
        EXPECT_EQ(exp(181), c.row181);
        // With no fitting variant, as for 182 on floor 51, the row is still stored, with its
        // pristine experience.
        EXPECT_EQ(exp(182), c.row182 != 0 ? c.row182 : PristineOf(182).Status()[game::MonsterStatusRecord::kExp]);
        EXPECT_EQ(exp(183), 5);
    }
    // The step ran after the three rows, at every floor.
    EXPECT_EQ(stepsRan, std::vector<std::size_t>(std::size(cases), 3));
}

// The mark adds floors to its variant and does not limit it: floor 15 gives 1 with no golden room
// found. Once it is found, 36 and 66 give 1 instead of 2 and 3, even though 36 also lies in the
// range 21-65. Floors 71 and 5 are not taken by the mark and give 3 and 2 with the room found.
TEST_F(AllstarStatuses, ATreasureMarkTakesTheFloorsOfAFoundGoldenRoom) {
    // Experience names the variant taken.
    constexpr Token kWork[] = {
        Row(181), Floors(11, 20), TreasureFloors(), Status(1, 1, 1, 2, 1),
                  Floors(1, 10), Floors(21, 65), Status(1, 1, 1, 2, 2),
                  Otherwise(), Status(1, 1, 1, 2, 3),
    };
    struct Case {
        std::uint16_t floor;
        bool found;
        std::uint16_t variant;
    };
    const Case cases[] = {{15, false, 1}, {36, false, 2}, {36, true, 1}, {66, false, 3},
                          {66, true, 1},  {71, true, 3},  {5, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + (c.found ? " found" : ""));
        OnFloor(c.floor);
        // RunAt enters the floor again before it runs the list, so the flag has to outlast that
        // second entry.
        SetFound(c.found);
        RunAt(c.floor, kWork);
        EXPECT_EQ(game::ConstMonsterStatusView(Stored(181).statusRecord)[game::MonsterStatusRecord::kExp], c.variant);
    }
}

// Hooks and steps are numbered from one, and the check is told how many there are: with one hook
// and two steps, Hook(2), Step(3) and RunStep(0) all point outside.
TEST_F(AllstarStatuses, MalformedListsAreRefused) {
    const std::vector<std::vector<Token>> bad = {
        {Status(1, 1, 1, 2, 1)},                              // an edit before any entry
        {as::Step(1), Status(1, 1, 1, 2, 1)},                     // edits after a step
        {Row(181), Status(1, 1, 1, 2, 1), Floors(1, 5)},      // floors after the edits
        {Row(181), Floors(9, 5), Status(1, 1, 1, 2, 1)},      // a backward range
        {Row(181), Otherwise(), Sleep(1, 1, 1), Otherwise()}, // two Otherwise variants
        {Row(181), Hook(2)},                                  // past the hooks
        {Row(181), RunStep(0)},
        {as::Step(3)},                                            // past the steps
    };
    for (const auto& work : bad) EXPECT_FALSE(IsWellFormed(work, kHooks.size(), kSteps.size()));
    // A floor range followed at once by Otherwise, with no edit between, is accepted, and so are a
    // step and a level family as entries after a row.
    const std::vector<Token> good = {Row(181), Floors(1, 5), Otherwise(), Hook(1), as::Step(2),
                                     Levels(LevelFamily::k95)};
    EXPECT_TRUE(IsWellFormed(good, kHooks.size(), kSteps.size()));
}

TEST_F(AllstarStatuses, LevelFamiliesThroughTheDriverIntoTheGame) {
    OnFloor(30);
    Allstar& hack = Hack();
    SetTurns(0);
    Run(&hack::VeyraHack::UpdateHack);
    // Each family stores its 99 levels.
    for (const int family : {91, 95}) {
        EXPECT_EQ(std::ranges::count_if(hack.monsterStatus.Statuses(),
                                        [&](const auto& stored) { return stored.first.kind == family; }),
                  99);
    }
    struct Case {
        std::uint16_t family, level;
        std::uint16_t exp, hp, attack, defence;
    };
    // In these rows HP equals the level. Family 91's attack is two and a half times the level
    // rounded down, 7 at level 3 and 247 at 99; family 95's defence is 10 plus half the level, 11
    // and 59. Family 95's attack is twice the level except at level 5, where it is 15.
    const Case cases[] = {
        {91, 3, 4, 3, 7, 0},          {91, 5, 9, 5, 12, 0},    {91, 6, 13, 6, 15, 0},   {91, 99, 3268, 99, 247, 0},
        {95, 3, 4, 3, 6, 11},         {95, 5, 9, 5, 15, 12},   {95, 6, 13, 6, 12, 13},  {95, 99, 3268, 99, 198, 59},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + " L" + std::to_string(c.level));
        const game::Monster key(c.family, c.level);
        // Only the five values differ from the pristine status.
        MonsterStatusAll expected(key, game::DataSource::kPristine);
        expected.SetExp(c.exp, 0xFFFF);
        expected.SetMaxHp(c.hp, 0xFFFF);
        expected.SetAttack(c.attack, 0xFFFF);
        expected.SetAttack2(c.attack, 0xFFFF);
        expected.SetDefence(c.defence, 0xFFFF);
        EXPECT_EQ(hack.monsterStatus.Statuses().at(key).statusRecord, expected.statusRecord);
        // Besides its 52-byte record, each level has a row of 10 bytes: five words for experience,
        // HP, attack twice and defence. Level 3 starts at byte 30 and level 99 at 990, so the
        // table is indexed by the level itself.
        const std::uint32_t rows = c.family == 91 ? game::kNdobaLevelRows.Value() : game::kKiguniLevelRows.Value();
        std::vector<std::uint8_t> row;
        for (const std::uint16_t v : {c.exp, c.hp, c.attack, c.attack, c.defence}) {
            row.push_back(static_cast<std::uint8_t>(v));
            row.push_back(static_cast<std::uint8_t>(v >> 8));
        }
        EXPECT_EQ(Held(rows + 10u * c.level, 10), row);
    }
}

TEST_F(AllstarStatuses, FiveKindsGetTheHeroTrackingHookOnFloors41To45) {
    const int trackers[] = {350, 291, 189, 296, 244};
    // The band takes in both its ends, so 40 and 46 are the floors just outside it; 200 stands for
    // the kinds that are not tracked.
    for (const std::uint16_t floor : {40, 41, 43, 45, 46}) {
        OnFloor(floor);
        for (const int id : {350, 291, 189, 296, 244, 200}) {
            SCOPED_TRACE(std::to_string(floor) + " " + std::to_string(id));
            const bool tracked = floor >= 41 && floor <= 45 && std::ranges::find(trackers, id) != std::end(trackers);
            MonsterStatusAll entry = PristineOf(id);
            // One hook is there beforehand, to show that the tracking hook is added behind it: a
            // tracked entry ends with two, HookA still first.
            entry.hooks.emplace_back(HookA);
            Run([&] { Hack().ChangeMonsterStatusAll(game::Monster(id), entry); });
            const MonsterStatusAll& stored = Stored(id);
            ASSERT_EQ(stored.hooks.size(), tracked ? 2u : 1u);
            EXPECT_EQ(*stored.hooks[0].target<RowHook>(), &HookA);
            EXPECT_EQ(stored.statusRecord, entry.statusRecord);
        }
    }
}

// The monster hook as the per-object rules give it: the stored status's
// counter cap and hooks for every monster.
class AllstarApplyingStatuses : public hacks::NS_VeyraHackMonsterPlusAllstar::VeyraHackMonsterPlusAllstar {
public:
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress) override {
        // Limits the pass to the counter cap and the hooks, for each object handed over, whatever
        // rules the hack itself has for that object.
        return monsterStatus.ApplyToMonster(obj, hack::StatusApply::kCounterAndHooks, ext);
    }
};

TEST_F(AllstarStatuses, TheTrackingHookTargetsTheHeroOnANewTurnOnly) {
    AllstarApplyingStatuses& hack = Select<AllstarApplyingStatuses>();
    // Floor number 43 on a floor the synthetic dungeon has, for the pass.
    game.EnterDungeon(kDungeonType, 5, 43);
    Tick();
    // Neither row asks for a hook. The one 296 gets comes from being stored on floor number 43, as
    // the test before this shows.
    constexpr Token kWork[] = {Row(296), Row(200)};
    Run([&] { RunStatusWork(hack, kWork, kTables); });
    const game::Monster tracker(296);
    // The target starts away from the hero, at 1, 2, so a write can be told from no change.
    PlaceMonster(tracker.kind, tracker.level).Set(CharaRecord::kTargetX, 1).Set(CharaRecord::kTargetY, 2);
    game.Hero().At(7, 9);

    SetTurns(11);
    Pass();
    // The hook leaves one write of two bytes, x at 454 and y at 455, taken from the hero at 7, 9.
    EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{{454, 2}}));
    EXPECT_EQ(ReadRecord()[454], 7);
    EXPECT_EQ(ReadRecord()[455], 9);

    // The same turn: the hero moved, the target stays.
    game.Hero().At(8, 3);
    Pass();
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(ReadRecord()[454], 7);

    // A monster of a kind without the hook keeps its target.
    const game::Monster plain(200);
    PlaceMonster(plain.kind, plain.level).Set(CharaRecord::kTargetX, 1).Set(CharaRecord::kTargetY, 2);
    // The turn does move on here, from 11 to 12, so the missing write is due to the monster's kind
    // and not to an unchanged turn.
    SetTurns(12);
    Pass();
    EXPECT_FALSE(RecordWritten());
}

}  // namespace
