/*
 * Checks, one option at a time, what a tool tick does to the attached game and to the host. A test
 * sets the turn counters, the options and the support callbacks, runs one step, and compares the
 * exact writes in their order. The snapshot and the process state are globals shared with the code
 * under test, so each case sets the fields it depends on. Later fixtures build on the first one
 * for window placement, memory dumps and screen captures; the last two write their files only
 * after Released().
 */
#include "ui/veyra_tools_tick.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/paths.h"
#include "game/util/random.h"
#include "game/util/time_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "platform/clock.h"
#include "support/attached_game.h"
#include "support/temp_dir.h"

using namespace ui;
using settings::ScrollFlagsRequest;
using settings::VeyraToolsOption;
using game::CharaRecord;
using game::GameAddress;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Told = std::vector<std::pair<std::string, std::string>>;

constexpr std::uint32_t kSeedByte = 0xC8B70;
// Used as an absolute address, unlike the other three values here, which InBlock() adds to
// Block().
constexpr std::uint32_t kScrollFlags = 0xCF2E08;
constexpr std::uint32_t kShopkeeperA = 0x4CAE2;
constexpr std::uint32_t kShopkeeperB = 0x4CAF3;
// The parentheses matter: they give six bytes of value 0x06, while braces would give a vector of
// two bytes.
const Bytes kNop6(6, 0x06);
// Both pristine forms are six bytes long like kNop6, so writing one form replaces the other
// completely.
const Bytes kShopkeeperPristineA{0x4F, 0x10, 0x00, 0xFF, 0xB0, 0x01};
const Bytes kShopkeeperPristineB{0x4F, 0x56, 0x00, 0xFF, 0xB0, 0x03};

class OptionsTick : public sim::AttachedGameTest {
protected:
    OptionsTick() {
        // Collects messages instead of showing them. A test that assigns a fresh support object
        // loses this callback too.
        support.tell = [this](const std::string& text, const std::string& caption) { told.emplace_back(text, caption); };
    }

    GameAddress Hero() { return game.Record(game::ObjTable::kHeroRecord); }
    GameAddress Inventory() { return game.Record(game::ObjTable::kHeroInventoryRecord); }
    GameAddress DungeonState() { return game.Record(game::ObjTable::kDungeonStateRecord); }
    // Sets the counters straight in the snapshot, current turn first. The seed steps take turn 1
    // as a floor start when the previous value is anything but 1: 0, 2, 5 and 0xFFFF all count,
    // while 1 after 1 does not.
    void Turns(std::uint16_t now, std::uint16_t previous) {
        game::TheGameSnapshot().floorTurns = now;
        game::TheGameSnapshot().previousFloorTurns = previous;
    }
    // Runs `step` with an empty write log; the writes it made.
    template <class Step>
    std::vector<Write> WritesOf(Step step) {
        game.ClearWriteLog();
        step();
        return Writes();
    }
    // Both helpers build a write with its full address. Expected lists are vectors, so a test
    // fails on a changed order as well as on a missing write.
    Write At(GameAddress address, Bytes bytes) { return {address.Value(), std::move(bytes)}; }
    Write InBlock(std::uint32_t offset, Bytes bytes) { return {(Block() + offset).Value(), std::move(bytes)}; }

    VeyraToolsOption option;
    VeyraToolsTick tick{option};
    OptionsTickSupport support;
    Told told;
};

// Without forcing, the snapshot's randomNumber just follows word 502. Forcing needs the option, or
// a hack that is both running and reseeding; then randomNumber is held between floor starts. At a
// floor start it takes the old word, and the word gets the next seed, either drawn or given by the
// hack.
TEST_F(OptionsTick, RunSeedIsCopiedUnlessForcedAndDrawnOnceAtAFloorStart) {
    struct Case {
        const char* name;
        bool changeRandom;
        bool hackRunning;
        bool hackReseeds;
        std::int32_t hackSeed;
        std::uint16_t turns;
        std::uint16_t previous;
        // -1: the drawn seed.
        std::int32_t floorSeed;
        // What word 502 must hold after the tick. -1 can stand for the drawn seed because real
        // seeds lie between 0 and 65535.
        std::int32_t gameSeed;
    };
    // The hack's seed is cut to 16 bits: 0x12345 becomes 0x2345. A hack seed of -1 means that
    // there is none, so one is drawn.
    const Case cases[] = {
        {"not forced: copy", false, false, false, -1, 5, 4, 0x1111, 0x1111},
        {"not forced at a floor start: copy", false, false, false, -1, 1, 0, 0x1111, 0x1111},
        {"a hack seed alone forces nothing", false, true, false, 0x22, 1, 0, 0x1111, 0x1111},
        {"switch 7 without a running hack", false, false, true, -1, 1, 0, 0x1111, 0x1111},
        {"forced, not a floor start: kept", true, false, false, -1, 5, 4, 0x7777, 0x1111},
        {"forced, turn 1 again: kept", true, false, false, -1, 1, 1, 0x7777, 0x1111},
        {"forced: drawn", true, false, false, -1, 1, 0, 0x1111, -1},
        {"forced after a reset", true, false, false, -1, 1, 0xFFFF, 0x1111, -1},
        {"forced by the hack: drawn", false, true, true, -1, 1, 2, 0x1111, -1},
        {"the hack's seed, low 16 bits", false, true, true, 0x12345, 1, 0, 0x1111, 0x2345},
        {"the hack's seed under the option", true, true, false, 0x10, 1, 0, 0x1111, 0x10},
    };
    for (const Case& c : cases) {
        // The generator is seeded twice with the same number: the first run tells which value
        // comes next, and the second rewinds it so that the tick draws that value. This works only
        // while the tick takes its seed from the first draw.
        game::SeedRandom(42);
        const std::int32_t drawn = game::GetRandom() % 65536;
        game::SeedRandom(42);
        game::GameSnapshot& s = game::TheGameSnapshot();
        // Two different marks, 0x7777 and 0x1111, show whether randomNumber was kept or copied
        // from the word.
        s.randomNumber = 0x7777;
        s.dungeonStateWord502 = 0x1111;
        Turns(c.turns, c.previous);
        option.changeRandomNumbers = c.changeRandom;
        support.hackRunning = c.hackRunning;
        support.hackReseeds = c.hackReseeds;
        support.hackRandomSeed = c.hackSeed;
        tick.Update(support);
        EXPECT_EQ(s.randomNumber, c.floorSeed) << c.name;
        EXPECT_EQ(s.dungeonStateWord502, c.gameSeed == -1 ? drawn : c.gameSeed) << c.name;
    }
}

// This step writes the seed already in the snapshot, low byte first, so 0xBEEF goes out as EF BE.
// The hack's own 0x12345 does not appear here, because choosing the seed is Update()'s work. The
// byte at kSeedByte becomes 0 only when forcing without a hack seed; at any other floor start it
// gets its pristine value back.
TEST_F(OptionsTick, FloorStartWritesTheSeedOnlyWhenForced) {
    const GameAddress seedAt = DungeonState() + 502;
    game::TheGameSnapshot().dungeonStateWord502 = 0xBEEF;
    const Bytes pristine = Pristine(kSeedByte, 1);
    struct Case {
        const char* name;
        bool changeRandom;
        bool hackReseeds;
        std::int32_t hackSeed;
        std::uint16_t turns;
        std::uint16_t previous;
        std::vector<Write> expected;
    };
    const std::vector<Case> cases = {
        {"not forced: the byte restored", false, false, -1, 1, 0, {InBlock(kSeedByte, pristine)}},
        {"forced: seed, then 0", true, false, -1, 1, 0, {At(seedAt, {0xEF, 0xBE}), InBlock(kSeedByte, {0})}},
        {"forced by the hack without its seed", false, true, -1, 1, 5, {At(seedAt, {0xEF, 0xBE}), InBlock(kSeedByte, {0})}},
        {"forced with the hack's seed: restored", false, true, 0x12345, 1, 0,
         {At(seedAt, {0xEF, 0xBE}), InBlock(kSeedByte, pristine)}},
        {"not the first tick", true, false, -1, 1, 1, {}},
        {"a later turn", true, false, -1, 2, 1, {}},
    };
    for (const Case& c : cases) {
        Turns(c.turns, c.previous);
        option.changeRandomNumbers = c.changeRandom;
        // A case that uses either hack field needs a running hack, so this is derived and not
        // listed in the table.
        support.hackRunning = c.hackReseeds || c.hackSeed != -1;
        support.hackReseeds = c.hackReseeds;
        support.hackRandomSeed = c.hackSeed;
        EXPECT_EQ(WritesOf([&] { tick.WriteFloorSeed(support); }), c.expected) << c.name;
    }
}

// Mask bit 1 stands for HP, 2 for strength and 4 for fullness. A value above its maximum is cut to
// it: 50 of 40 becomes 40. The HP and fullness writes are four bytes long and carry zeros in the
// upper half. The shopkeeper bytes are written on every call, between strength and fullness, and
// take the kNop6 form only when bit 2 is set along with killTenshu.
TEST_F(OptionsTick, HeroStatusFollowsTheMaskAndWritesOneShopkeeperFormEveryCall) {
    option.killTenshu = true;
    for (int mask = 0; mask < 8; ++mask) {
        // The values are set anew for each mask, since the previous round's writes have already
        // corrected them in the simulated memory.
        game.Hero().Set(CharaRecord::kHp, 50).Set(CharaRecord::kMaxHp, 40).Set(CharaRecord::kWord360, 7);
        game.Hero().Set(CharaRecord::kStrength, 20).Set(CharaRecord::kMaxStrength, 15);
        game.Hero().Set(CharaRecord::kFullness, 120).Set(CharaRecord::kMaxFullness, 100);
        game.Hero().Set(CharaRecord::kFullnessThousandths, 5);
        support.hackRunning = true;
        support.statusMask = static_cast<std::uint8_t>(mask);
        std::vector<Write> expected;
        if (mask & 1) expected.push_back(At(Hero() + 358, {40, 0, 0, 0}));
        if (mask & 2) expected.push_back(At(Hero() + 364, {15, 0}));
        expected.push_back(InBlock(kShopkeeperA, (mask & 2) ? kNop6 : kShopkeeperPristineA));
        expected.push_back(InBlock(kShopkeeperB, (mask & 2) ? kNop6 : kShopkeeperPristineB));
        if (mask & 4) expected.push_back(At(Hero() + 368, {100, 0, 0, 0}));
        EXPECT_EQ(WritesOf([&] { tick.CheckHeroStatus(support); }), expected) << "mask " << mask;
    }

    // Without a hack: nothing unless the check is on, then all three and the fix as set.
    support = {};
    EXPECT_TRUE(WritesOf([&] { tick.CheckHeroStatus(support); }).empty());
    option.checkVeyraStatus = true;
    option.killTenshu = false;
    // The last round, mask 7, left HP, strength and fullness at their maximums, so only the two
    // shopkeeper writes remain. One HP too many, set below, brings the HP write back in front of
    // them.
    const auto writes = WritesOf([&] { tick.CheckHeroStatus(support); });
    EXPECT_EQ(writes, (std::vector<Write>{InBlock(kShopkeeperA, kShopkeeperPristineA),
                                          InBlock(kShopkeeperB, kShopkeeperPristineB)}));
    game.Hero().Set(CharaRecord::kHp, 41);
    EXPECT_EQ(WritesOf([&] { tick.CheckHeroStatus(support); }).front(), At(Hero() + 358, {40, 0, 0, 0}));
}

// The bit goes when the turn counter has fallen to 0 or 1, as in 0 after 5 or 1 after 0xFFFF. 1
// after 0 is the same floor going on, so the bit stays. Only the lowest bit is cleared: 0x81
// becomes 0x80.
TEST_F(OptionsTick, FloorRestartBitIsClearedAtANewFloorOrRunOnly) {
    struct Case {
        std::uint16_t turns;
        std::uint16_t previous;
        bool cleared;
    };
    const Case cases[] = {{0, 5, true}, {1, 2, true}, {1, 0xFFFF, true}, {1, 0, false},
                          {0, 0, false}, {6, 5, false}, {2, 1, false}};
    for (const Case& c : cases) {
        game.Hero().Set(CharaRecord::kMove2, 0x81);
        Turns(c.turns, c.previous);
        game::TheGameSnapshot().randomNumber = 0;
        const auto writes = WritesOf([&] { tick.Update(support); });
        EXPECT_EQ(writes, c.cleared ? std::vector<Write>{At(Hero() + 343, {0x80})} : std::vector<Write>{})
            << c.turns << " after " << c.previous;
    }
}

// The six strength values are 16 bits each and start at offset 348 of the inventory record, so the
// third is at 348 + 2 * 2 = 352 and the sixth at 348 + 2 * 5 = 358. The fix needs a first value
// other than 0, a third that differs from the computed 30, and either an unchanged turn or the
// equipped items. A hack that keeps the seal bonus turns it off.
TEST_F(OptionsTick, ResonanceFixWritesTheThirdAndSixthValueWhenTheThirdDiffers) {
    option.dragonSet = true;
    int calls = 0;
    support.equipStrength = [&](game::ConstObjView) {
        ++calls;
        return std::array<std::uint16_t, 6>{1, 2, 30, 4, 5, 60};
    };
    struct Case {
        const char* name;
        std::uint16_t turns;
        bool armed;
        std::uint16_t base;
        std::uint16_t third;
        bool hackKeeps;
        bool written;
    };
    const Case cases[] = {
        {"unchanged turn", 5, false, 7, 10, false, true},
        {"new turn, armed", 6, true, 7, 10, false, true},
        {"new turn, unarmed", 6, false, 7, 10, false, false},
        {"no base value", 5, false, 0, 10, false, false},
        {"already right", 5, false, 7, 30, false, false},
        {"left to the hack", 5, false, 7, 10, true, false},
    };
    for (const Case& c : cases) {
        Turns(c.turns, 5);
        game::GameSnapshot& s = game::TheGameSnapshot();
        // An empty address means that nothing is equipped in that slot. The armed cases fill both
        // slots.
        s.equippedItems[0] = c.armed ? game.Record(300) : GameAddress{};
        s.equippedItems[1] = c.armed ? game.Record(301) : GameAddress{};
        Mem().SetU16(Inventory() + 348, c.base);
        Mem().SetU16(Inventory() + 352, c.third);
        support.hackRunning = c.hackKeeps;
        support.hackKeepsSealBonus = c.hackKeeps;
        // A running hack has the hero status checked too: only the inventory record's writes count.
        auto writes = WritesOf([&] { tick.Update(support); });
        std::erase_if(writes, [&](const Write& w) { return w.first - Inventory().Value() >= 512; });
        const std::vector<Write> fix{At(Inventory() + 352, {30, 0}), At(Inventory() + 358, {60, 0})};
        EXPECT_EQ(writes, c.written ? fix : std::vector<Write>{}) << c.name;
    }
}

// The effect is stale when status counter 8 has run down to 0 but bit 0x80 of the extension
// record's byte 14 is still set. The fix clears that bit alone, 0x81 to 0x01, and fills the four
// bytes at offset 176 with 0xFF. A counter of 3 means the effect is still running, so nothing is
// touched.
TEST_F(OptionsTick, InvincibilityFixClearsTheStaleEffect) {
    option.mutekiBug = true;
    game.Hero().WithExtRecord();
    const GameAddress ext = game.ExtRecord(0);
    struct Case {
        const char* name;
        std::uint16_t counter;
        std::uint8_t byte14;
        bool fixed;
    };
    const Case cases[] = {{"stale effect", 0, 0x81, true}, {"still invincible", 3, 0x81, false}, {"no effect", 0, 0x01, false}};
    for (const Case& c : cases) {
        Turns(5, 5);
        game.Hero().Set(CharaRecord::kStatusCounters[8], c.counter);
        Mem().SetU8(ext + 14, c.byte14);
        const auto writes = WritesOf([&] { tick.Update(support); });
        const std::vector<Write> fix{At(ext + 14, {0x01}), At(ext + 176, {0xFF, 0xFF, 0xFF, 0xFF})};
        EXPECT_EQ(writes, c.fixed ? fix : std::vector<Write>{}) << c.name;
    }
    // No extension record: nothing read there.
    game.Hero().Set(game::ObjRecord::kExtAddress, 0);
    EXPECT_TRUE(WritesOf([&] { tick.Update(support); }).empty());
}

TEST_F(OptionsTick, RenameWritesEightZeroPaddedBytesIntoTheWorkArea) {
    // Turn 5 after turn 5 is neither a floor start nor a new turn, so the log holds only the write
    // made for the request.
    Turns(5, 5);
    const GameAddress name = game.ObjTable() + 0x40A04;
    // The field is filled with a visible letter first, so any byte of the old name that the rename
    // left behind would show.
    Mem().SetBytes(name, Bytes(8, 0x41));
    option.SetHeroName("アスカ");
    option.renameRequest = true;
    const auto writes = WritesOf([&] { tick.Update(support); });
    const std::string sjis = "アスカ";
    Bytes expected(sjis.begin(), sjis.end());
    expected.resize(8, 0);
    EXPECT_EQ(writes, (std::vector<Write>{At(name, expected)}));
    EXPECT_EQ(Mem().Bytes(name, 8), expected);
    EXPECT_FALSE(option.renameRequest);
    EXPECT_EQ(told, (Told{{kRenamedMessage, "VeyraTools"}}));
    // The request is used up by the first tick, so a second one writes nothing.
    EXPECT_TRUE(WritesOf([&] { tick.Update(support); }).empty());
}

// All eight flag bytes go out in a single write, and the tick sets the request back to kNone.
// Without that reset the same flags would be written again on each later tick.
TEST_F(OptionsTick, BlankScrollFlagsAreWrittenOnceForEachRequest) {
    Turns(5, 5);
    struct Case {
        ScrollFlagsRequest request;
        std::vector<Write> expected;
    };
    const GameAddress flags{kScrollFlags};
    const std::vector<Case> cases = {
        {ScrollFlagsRequest::kNormal, {At(flags, {0xFF, 0xFF, 0xFF, 0xFE, 3, 0, 0, 0})}},
        {ScrollFlagsRequest::kAll, {At(flags, Bytes(8, 0xFF))}},
        {ScrollFlagsRequest::kNothing, {At(flags, Bytes(8, 0))}},
        {ScrollFlagsRequest::kNone, {}},
    };
    for (const Case& c : cases) {
        option.scrollFlagsRequest = c.request;
        EXPECT_EQ(WritesOf([&] { tick.Update(support); }), c.expected) << static_cast<int>(c.request);
        EXPECT_EQ(option.scrollFlagsRequest, ScrollFlagsRequest::kNone);
    }
}

TEST_F(OptionsTick, JobsOfOtherThreadsRunAtTheEndOfTheTick) {
    option.scrollFlagsRequest = ScrollFlagsRequest::kNormal;
    std::vector<ScrollFlagsRequest> seen;
    // RunOnMainThread() returns its result only after the tick has run the job, so it has to be
    // called from a second thread; called here, it would wait for a tick that cannot come.
    std::future<settings::JobResult> queued = std::async(std::launch::async, [&] {
        return option.RunOnMainThread([&] { seen.push_back(option.scrollFlagsRequest); });
    });
    // The other thread may start late, so this waits up to 5000 sleeps of 1 ms for the job to be
    // queued before the tick runs.
    for (int k = 0; k < 5000 && option.jobs.Queued() == 0; ++k) platform::SleepMs(1);
    ASSERT_EQ(option.jobs.Queued(), 1u);
    EXPECT_TRUE(seen.empty());
    tick.Update(support);
    // The job saw the request already carried out.
    EXPECT_EQ(seen, (std::vector<ScrollFlagsRequest>{ScrollFlagsRequest::kNone}));
    EXPECT_EQ(queued.get(), settings::JobResult::kDone);
}

// Gives the process state the handle and rectangle of the simulated game window, which
// PlaceGameWindow() needs before it does anything.
class GameWindowPlacement : public OptionsTick {
protected:
    GameWindowPlacement() {
        game::GameProcessState& state = game::TheGameProcessState();
        state.gameWindow = kWindow;
        state.gameWindowRect = host.Windows().at(0).rect;
    }
    static constexpr platform::WindowHandle kWindow = 0x10010;
    platform::Rect WindowRect() { return host.Windows().at(0).rect; }
};

// A preset gives the size of the client area, and the frame is added to it: 8 + 8 across and 31 +
// 8 down. Preset 1 is thus 160 by 120 inside and 176 by 159 outside, and preset 16 is 1600 by 1200
// inside. The top-left corner stays at (100, 50).
TEST_F(GameWindowPlacement, PresetsSizeTheClientAreaAndKeepTheFrame) {
    // The simulated frame: 8 left and right, 31 top, 8 bottom.
    struct Case {
        int preset;
        std::int32_t width;
        std::int32_t height;
    };
    const Case cases[] = {{1, 176, 159}, {15, 1296, 999}, {16, 1616, 1239}};
    for (const Case& c : cases) {
        host.windowChanges.clear();
        option.gameWindowSize = c.preset;
        tick.PlaceGameWindow();
        EXPECT_EQ(host.windowChanges,
                  (std::vector<sim::WindowChange>{{kWindow, sim::WindowChange::Kind::kResize, c.width, c.height}}))
            << c.preset;
        EXPECT_EQ(WindowRect(), (platform::Rect{100, 50, 100 + c.width, 50 + c.height}));
        // At its size already: left alone.
        tick.PlaceGameWindow();
        EXPECT_EQ(host.windowChanges.size(), 1u) << c.preset;
    }
    host.windowChanges.clear();
    // Preset 0 asks for no resizing, and a window handle of 0 means there is no window, so neither
    // call may change anything.
    option.gameWindowSize = 0;
    tick.PlaceGameWindow();
    option.gameWindowSize = 3;
    game::TheGameProcessState().gameWindow = 0;
    tick.PlaceGameWindow();
    EXPECT_TRUE(host.windowChanges.empty());
}

// Coordinates alone do nothing until keepGameWindowPosition is on. The move keeps the size: 640 by
// 480 from (10, 20) ends at (650, 500).
TEST_F(GameWindowPlacement, PinnedWindowIsMovedBackWhenItsCornerDiffers) {
    option.gameWindowX = 10;
    option.gameWindowY = 20;
    tick.PlaceGameWindow();
    EXPECT_TRUE(host.windowChanges.empty());
    option.keepGameWindowPosition = true;
    tick.PlaceGameWindow();
    EXPECT_EQ(host.windowChanges, (std::vector<sim::WindowChange>{{kWindow, sim::WindowChange::Kind::kMove, 10, 20}}));
    EXPECT_EQ(WindowRect(), (platform::Rect{10, 20, 650, 500}));
    // The stored rectangle is brought up to date by hand here, so the next call finds the corner
    // already in place.
    game::TheGameProcessState().gameWindowRect = WindowRect();
    tick.PlaceGameWindow();
    EXPECT_EQ(host.windowChanges.size(), 1u);
}

// A game at realtime or high priority is lowered to above normal, and one at normal is left there.
// Option 1 gives the tool realtime, option 2 high, each with its matching thread priority.
TEST_F(OptionsTick, PriorityLowersTheGameAndSetsTheToolOnce) {
    using platform::PriorityClass;
    using platform::ThreadPriority;
    struct Case {
        int priority;
        PriorityClass gameBefore;
        PriorityClass gameAfter;
        PriorityClass tool;
        ThreadPriority thread;
    };
    const Case cases[] = {
        {1, PriorityClass::kRealtime, PriorityClass::kAboveNormal, PriorityClass::kRealtime, ThreadPriority::kTimeCritical},
        {2, PriorityClass::kHigh, PriorityClass::kAboveNormal, PriorityClass::kHigh, ThreadPriority::kHighest},
        {1, PriorityClass::kNormal, PriorityClass::kNormal, PriorityClass::kRealtime, ThreadPriority::kTimeCritical},
    };
    sim::Process& process = game.Proc();
    for (const Case& c : cases) {
        process.priority = c.gameBefore;
        // The tool starts each case at normal with its counter at 0, so the two calls below must
        // add up to one change: the second finds the priority already set.
        host.ownPriority = PriorityClass::kNormal;
        host.ownPrioritySets = 0;
        option.priority = c.priority;
        tick.ApplyPriority();
        tick.ApplyPriority();
        EXPECT_EQ(process.priority, c.gameAfter) << c.priority;
        EXPECT_EQ(host.ownPriority, c.tool) << c.priority;
        EXPECT_EQ(host.ownThreadPriority, c.thread) << c.priority;
        EXPECT_EQ(host.ownPrioritySets, 1) << c.priority;
    }
}

class MemoryDump : public OptionsTick {
protected:
    MemoryDump() { option.dumpFolder = folder_.Path(); }

    std::set<std::string> Files() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
    Bytes Content(const std::string& name) const {
        std::ifstream in(folder_.Path() / name, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The request's tick: the file appears only after its release.
    void Dump() {
        option.dumpRequest = true;
        const std::set<std::string> before = Files();
        tick.DumpMemory(support, kTime);
        // The request is dropped by the call itself, before the file exists, so a dump that fails
        // is not tried again on the next tick.
        EXPECT_FALSE(option.dumpRequest);
        EXPECT_EQ(Files(), before);
        Released();
    }

    // A fixed time gives both dumps of a test the same name, which forces the "_2" ending. The
    // expected name comes from the same formatting function, so the time zone does not matter.
    static constexpr std::int64_t kTime = 1781524800;
    support::TempDir folder_{"veyra_dump_"};
};

TEST_F(MemoryDump, WritesTheWholeTableIntoNewFilesNeverOverwriting) {
    Mem().SetU32(game.Record(5) + 4, 0xDEADBEEF);
    // Marks the last four bytes of the table: 511 * 512 + 508 + 4 = 262144, which is 0x40000. A
    // dump that stopped short would lose them.
    Mem().SetU32(game.Record(511) + 508, 0x01020304);
    Dump();
    Dump();
    const std::string stem = game::FormatLocalTime("%Y%m%d%H%M%S", kTime);
    EXPECT_EQ(Files(), (std::set<std::string>{stem + ".txt", stem + "_2.txt"}));
    const Bytes table = Mem().Bytes(game.ObjTable(), 0x40000);
    EXPECT_EQ(Content(stem + ".txt"), table);
    EXPECT_EQ(Content(stem + "_2.txt"), table);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(MemoryDump, FailuresWriteNoFileAndAreTold) {
    // With the handle closed the table cannot be read, so the failure must be told and no file may
    // be left behind.
    CloseHandle();
    Dump();
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(told, (Told{{kDumpFailedMessage, kDumpFailedCaption}}));

    OpenHandle();
    told.clear();
    option.dumpFolder = folder_.Path() / "missing";
    Dump();
    EXPECT_TRUE(Files().empty());
    ASSERT_EQ(told.size(), 1u);
    // Looks for the message only at the very start of the text, so further detail may follow it.
    EXPECT_EQ(told[0].first.rfind(kDumpFailedMessage, 0), 0u);

    // Without a request nothing happens.
    told.clear();
    tick.DumpMemory(support, kTime);
    EXPECT_TRUE(told.empty());
}

// Adds a small known screen image, a scripted save dialog and a clock that moves only by hand. An
// empty choice plays the part of a cancelled dialog.
class ScreenCapture : public MemoryDump {
protected:
    ScreenCapture() {
        game::GameProcessState& state = game::TheGameProcessState();
        state.gameWindow = kWindow;
        // 3 x 2 pixels, blue, green, red, unused.
        image_.width = 3;
        image_.height = 2;
        // Pixel k has blue 10 * k, green k + 1 and red 200 + k, so swapped channels or misplaced
        // pixels give other bytes. The fourth byte, 0x77, must not turn up in the picture.
        for (std::uint8_t k = 0; k < 6; ++k) {
            image_.bgrx.insert(image_.bgrx.end(), {static_cast<std::uint8_t>(10 * k), static_cast<std::uint8_t>(k + 1),
                                                   static_cast<std::uint8_t>(200 + k), 0x77});
        }
        host.screenImages[kWindow] = image_;
        option.savePath = "start";
        support.chooseSavePath = [this](const std::string& folder, const std::string& name, const std::string& filter) {
            dialogs.push_back({folder, name, filter});
            return choice;
        };
        support.nowMs = [this] { return now; };
    }
    // RGB as the decoder gives it.
    Bytes Decoded(const std::filesystem::path& path) const {
        std::ifstream in(path, std::ios::binary);
        const Bytes png{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        int width = 0;
        int height = 0;
        int channels = 0;
        stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels, 3);
        if (pixels == nullptr) return {};
        Bytes rgb(pixels, pixels + width * height * 3);
        stbi_image_free(pixels);
        return width == 3 && height == 2 ? rgb : Bytes{};
    }
    // The request's tick, then the first tick 500 ms later, which captures;
    // the file is written after its release.
    void Capture() {
        option.captureRequest = true;
        Turns(5, 5);
        const std::size_t dialogsBefore = dialogs.size();
        tick.Update(support);
        EXPECT_FALSE(option.captureRequest);
        // With the request at 1000, the tick at 1499 must not open the dialog yet; the one at 1500
        // is the first that may.
        now += 499;
        tick.Update(support);
        EXPECT_EQ(dialogs.size(), dialogsBefore);
        now += 1;
        const std::set<std::string> before = Files();
        tick.Update(support);
        EXPECT_EQ(Files(), before);
        Released();
    }

    static constexpr platform::WindowHandle kWindow = 0x10010;
    platform::ScreenImage image_;
    std::optional<std::filesystem::path> choice;
    std::vector<std::array<std::string, 3>> dialogs;
    std::uint64_t now = 1000;
};

TEST_F(ScreenCapture, SavesTheClientAreaAsAPngWhereTheUserChose) {
    const std::filesystem::path file = folder_.Path() / "shot.png";
    choice = file;
    Capture();
    Bytes rgb;
    for (std::size_t k = 0; k < image_.bgrx.size(); k += 4) {
        // Turns the order around for the expected result: pixel 0 is stored as 0, 1, 200, 0x77 and
        // must decode as 200, 1, 0.
        rgb.insert(rgb.end(), {image_.bgrx[k + 2], image_.bgrx[k + 1], image_.bgrx[k]});
    }
    EXPECT_EQ(Decoded(file), rgb);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0][0], "start");
    EXPECT_EQ(dialogs[0][1], "capture.png");
    // The length is given because the filter contains zero bytes, at which a plain literal would
    // end: 17 characters and a zero, then 5 and a zero, make 24.
    EXPECT_EQ(dialogs[0][2], std::string("Png files {*.png}\0*.png\0", 24));
    // The chosen file's folder becomes the saved path, which is where the next dialog starts.
    EXPECT_EQ(option.savePath, game::PathToSjis(folder_.Path()));
    EXPECT_EQ(told, (Told{{kCaptureSavedMessage, "VeyraTools"}}));
    EXPECT_EQ(Files(), (std::set<std::string>{"shot.png"}));
    EXPECT_TRUE(game.WriteLog().empty());
}

TEST_F(ScreenCapture, CancelOrNoWindowWritesNothingAndUsesTheRequestUp) {
    Capture();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(Files().empty());
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(option.savePath, "start");

    // A choice is ready this time, but without a game window the dialog is not even opened: the
    // count stays at 1.
    game::TheGameProcessState().gameWindow = 0;
    choice = folder_.Path() / "shot.png";
    Capture();
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(Files().empty());
}

TEST_F(ScreenCapture, FailedWriteLeavesTheOldFileAndIsTold) {
    const std::filesystem::path file = folder_.Path() / "old.png";
    { std::ofstream(file, std::ios::binary) << "old"; }
    // A read-only target makes the write fail. The old content must survive, and the folder
    // listing shows that no partial file stays beside it.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    choice = file;
    Capture();
    EXPECT_EQ(Content("old.png"), (Bytes{'o', 'l', 'd'}));
    EXPECT_EQ(Files(), (std::set<std::string>{"old.png"}));
    EXPECT_EQ(told, (Told{{kCaptureFailedMessage, "VeyraTools"}}));
    // Makes the file writable again so the temporary folder can be removed; Windows refuses to
    // delete read-only files.
    std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// A bare file name gives an empty path, not ".".
TEST(DirectoryOfPath, IsTheParentAndEmptyWithoutOne) {
    EXPECT_EQ(DirectoryOfPath("a/b/x.png"), std::filesystem::path("a/b"));
    EXPECT_EQ(DirectoryOfPath("x.png"), std::filesystem::path());
}

}  // namespace
