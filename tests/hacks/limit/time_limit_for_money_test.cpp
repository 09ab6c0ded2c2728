// TimeLimitForMoney: the limit started in the technique block, gitan turned
// into play time, the death past the limit, the four layouts of the
// information text and the layout kept in the settings file.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/hack_context.h"
#include "hacks/limit/time_limit_for_money.h"
#include "limit_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using Hack = hacks::VeyraHackTimeLimitForMoney;

// The hack keeps its limit in the first four bytes of the game's technique block, so the helpers
// read and write that address directly. Limit and play time share one unit, a sixtieth of a
// second: 18000 is five minutes.
class TimeLimitForMoneyTest : public LimitHackTest {
protected:
    // The game starts at turn 10 by default, which makes NewTurn(11) the first turn that the hack
    // sees as new.
    Hack& Play(std::uint16_t floor = 5, std::uint16_t turns = 10) { return PlayIn<Hack>(15, floor, turns); }
    std::vector<std::uint8_t> Block() { return Mem().Bytes(game::kHigiFlags.address, 12); }
    std::uint32_t Limit() { return Mem().U32(game::kHigiFlags.address); }
    void SetLimit(std::uint32_t limit) { Mem().SetU32(game::kHigiFlags.address, limit); }
    // The size is read from the context shared by the hacks, where it must fit the text shown in
    // the window.
    static hack::SubWindowSize WindowSize() {
        const hack::HackContext& context = hack::TheHackContext();
        return {context.subWindowColumns, context.subWindowRows};
    }
};

TEST_F(TimeLimitForMoneyTest, TheFirstTurnClearsTheTechniquesAndStartsFiveMinutes) {
    Play(1, 1);
    // With all bits set beforehand, each bit that the hack clears or leaves alone can be told
    // apart in the result.
    Mem().Fill(game::kHigiFlags.address, 12, 0xFF);
    SetTotalTurns(1);
    SetPlayTime(0);
    NewTurn(2);
    // The first four bytes are the limit in little-endian order, 0x4650 = 18000. Bytes 4 to 8 are
    // cleared whole, byte 9 keeps only its top bit, and the last two bytes stay as they were.
    EXPECT_EQ(Block(), (std::vector<std::uint8_t>{0x50, 0x46, 0, 0, 0, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}));

    // Later in the adventure the block is the game's own.
    Mem().Fill(game::kHigiFlags.address, 12, 0xFF);
    // A total of 2 is enough to be past the start: the limit is set up at total turn 1 and the
    // block must not be touched again here.
    SetTotalTurns(2);
    NewTurn(3);
    EXPECT_EQ(Block(), std::vector<std::uint8_t>(12, 0xFF));
}

TEST_F(TimeLimitForMoneyTest, GitanPickedUpBuysPlayTimeAndLeavesTheHeroWithout) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t gitan;
        std::uint32_t limit;
    };
    // Up to floor 17 a gitan buys 4 units, so 1000 turn 18000 into 22000; from floor 18 it buys 3,
    // which gives 21000. The last row would overflow 32 bits, so the limit must stop at 0xFFFFFFFF
    // instead of wrapping to a small value that kills the hero.
    const Case cases[] = {
            {17, 1000, 22000},
            {18, 1000, 21000},
            {7, 0xFFFFFFFF, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        SetLimit(18000);
        SetPlayTime(0);
        SetHero(CharaRecord::kGitan, c.gitan);
        NewTurn(11);
        EXPECT_EQ(Limit(), c.limit);
        EXPECT_EQ(Hero(CharaRecord::kGitan), 0u);
        EXPECT_FALSE(HeroDead());
    }
}

TEST_F(TimeLimitForMoneyTest, TheHeroDiesOnceThePlayTimePassesTheLimit) {
    Play();
    SetLimit(18000);
    // The comparison is strict: play time equal to the limit is still allowed, and one unit more
    // is fatal.
    SetPlayTime(18000);
    NewTurn(11);
    EXPECT_FALSE(HeroDead());
    SetPlayTime(18001);
    NewTurn(12);
    EXPECT_TRUE(HeroDead());
}

TEST_F(TimeLimitForMoneyTest, EachLayoutShowsItsTextInAWindowOfItsSize) {
    struct Case {
        std::int32_t view;
        std::uint32_t playTime;
        std::string text;
        hack::SubWindowSize window;
    };
    // Views outside 1 to 4, here 7 and -1, show the same as layout 3. With 4000 units played 14000
    // remain, which is 233 whole seconds or 00:03:53, the fraction being dropped. Past the limit
    // the remaining time stays at zero and doesn't wrap.
    const Case cases[] = {
            {1, 0, "　制限時間　00:05:00", {10, 1}},
            {2, 0, "　残り時間　00:05:00", {10, 1}},
            {3, 0, "　制限時間　00:05:00　残り時間　00:05:00", {20, 1}},
            {4, 0, "　制限時間　00:05:00\n　残り時間　00:05:00", {10, 2}},
            {7, 0, "　制限時間　00:05:00　残り時間　00:05:00", {20, 1}},
            {-1, 0, "　制限時間　00:05:00　残り時間　00:05:00", {20, 1}},
            {3, 4000, "　制限時間　00:05:00　残り時間　00:03:53", {20, 1}},
            {3, 18001, "　制限時間　00:05:00　残り時間　00:00:00", {20, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // The view is set after the selection, because selecting the hack loads it from the
        // settings file and would overwrite an earlier value.
        Play().View = c.view;
        SetLimit(18000);
        SetPlayTime(c.playTime);
        NewTurn(11);
        EXPECT_EQ(InfoWindowText(), c.text);
        EXPECT_EQ(WindowSize(), c.window);
    }
    Play();
    // An hour is 216000 units, a minute 3600 and a second 60, so the sum reads 02:03:04.
    SetLimit(216000 * 2 + 3600 * 3 + 60 * 4);
    SetPlayTime(0);
    NewTurn(11);
    EXPECT_EQ(InfoWindowText(), "　制限時間　02:03:04　残り時間　02:03:04");
}

TEST_F(TimeLimitForMoneyTest, TheMenuOffersFourLayoutsAndCommand10004ShowsTwoLinesOnTheNextTick) {
    Hack& hack = Play();
    platform::ui::Menu menu;
    // Two items are there already and the command carries position 1, so the submenu has to land
    // between them and make three.
    menu.items.resize(2);
    hack::HackMenuCommand insert{hack::HackMenuStep::kInsert, hack::HandleOfMenu(menu), 1};
    EXPECT_EQ(hack.SubWindowMenu(insert), 0);
    ASSERT_EQ(menu.items.size(), 3u);
    const platform::ui::MenuItem& submenu = menu.items[1];
    EXPECT_EQ(submenu.text, "表示");
    std::vector<std::pair<std::string, std::uint32_t>> entries;
    for (const platform::ui::MenuItem& item : submenu.items) entries.emplace_back(item.text, item.id);
    EXPECT_EQ(entries, (std::vector<std::pair<std::string, std::uint32_t>>{
                               {"制限時間のみ", 10001}, {"残り時間のみ", 10002},
                               {"両方表示(1行)", 10003}, {"両方表示(2行)", 10004}}));

    SetLimit(18000);
    SetPlayTime(0);
    hack::TheHackContext().menuCommand = {hack::HackMenuStep::kExecute, hack::MenuHandle::kNone, 10004};
    NewTurn(11);
    // The turn that carries the command still has the one-line window; the new layout shows on the
    // turn after it.
    EXPECT_EQ(WindowSize(), (hack::SubWindowSize{20, 1}));
    NewTurn(12);
    EXPECT_EQ(InfoWindowText(), "　制限時間　00:05:00\n　残り時間　00:05:00");
    EXPECT_EQ(WindowSize(), (hack::SubWindowSize{10, 2}));
}

TEST_F(TimeLimitForMoneyTest, TheLayoutIsLoadedAtSelectionAndSavedWhenTheHackStops) {
    WriteIni("[VeyraHackTimeLimitForMoney]\nView=2\n");
    Hack& hack = Play();
    EXPECT_EQ(hack.View, 2);
    hack.View = 4;
    hack.Uninit();
    EXPECT_EQ(IniText(), "[VeyraHackTimeLimitForMoney]\nView=4\n");

    // None of these values names a layout, and each must fall back to layout 3. The view in force
    // before the first one is 4, so a two-line text would mean the old value was kept.
    for (const std::string value : {"x", "7", "-1"}) {
        SCOPED_TRACE(value);
        WriteIni("[VeyraHackTimeLimitForMoney]\nView=" + value + "\n");
        Current().Init();
        SetLimit(18000);
        SetPlayTime(0);
        NewTurn(11);
        EXPECT_EQ(InfoWindowText(), "　制限時間　00:05:00　残り時間　00:05:00");
        EXPECT_EQ(WindowSize(), (hack::SubWindowSize{20, 1}));
    }
}

TEST_F(TimeLimitForMoneyTest, AFileThatCannotBeReadIsNeverRewritten) {
    // The section header lacks its closing bracket, which makes the file unreadable as settings.
    const std::string broken = "[Main\nPriority=1\n";
    WriteIni(broken);
    Hack& hack = Play();
    EXPECT_EQ(hack.View, 3);
    // The view is changed so that stopping the hack has something to save; the file must keep its
    // text all the same, while the new view stays in memory.
    hack.View = 1;
    hack.Uninit();
    EXPECT_EQ(IniText(), broken);
    EXPECT_EQ(hack.View, 1);
}

}  // namespace
}  // namespace sim
