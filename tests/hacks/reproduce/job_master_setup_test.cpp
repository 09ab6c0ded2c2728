// JobMaster's job state in the game, the adventure start, its custom items,
// identification and synthesis rows, and the information text, selected as
// the menu selects it and run through the real driver.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/tokushu_gousei.h"
#include "game/snapshot/snapshot_reader.h"
#include "items/technique_item.h"
#include "job_master_fixture.h"

namespace {

using game::GameAddress;

// Both helpers go through simulated memory and cover all of Area::kSize, so a test can fill the
// whole area with one value and then compare every byte, which also exposes a write to a byte no
// rule should touch.
class JobMasterSetup : public sim::JobMasterTest {
protected:
    std::vector<std::uint8_t> AreaBytes() {
        std::vector<std::uint8_t> bytes(Area::kSize);
        for (std::uint32_t i = 0; i < Area::kSize; ++i) bytes[i] = Mem().U8(Area::kStart + i);
        return bytes;
    }
    void FillArea(std::uint8_t value) {
        for (std::uint32_t i = 0; i < Area::kSize; ++i) Mem().SetU8(Area::kStart + i, value);
    }
};

TEST_F(JobMasterSetup, LevelBytesLieWhereTheGameKeepsThem) {
    struct Case {
        int job;
        std::uint32_t address;
    };
    // Levels lie in groups of eight with a stride of ten bytes: job 7 is at job 0's address plus
    // 7, job 8 at plus 10 and job 16 at plus 20. Numbers out of range, such as 20 and -1, fall
    // back to job 0's address.
    const Case cases[] = {{0, 0xCA4E54}, {7, 0xCA4E5B}, {8, 0xCA4E5E}, {15, 0xCA4E65},
                          {16, 0xCA4E68}, {20, 0xCA4E54}, {-1, 0xCA4E54}};
    for (const Case& c : cases) EXPECT_EQ(Area::LevelAddress(c.job), GameAddress{c.address}) << c.job;

    Play();
    FillArea(0);
    const std::array<int, 4> jobs{7, 8, 15, 16};
    // The jobs sit on both sides of each group boundary and get the distinct levels 1 to 4, so an
    // address off by the two-byte gap reads a wrong level.
    for (std::size_t i = 0; i < jobs.size(); ++i) SetLevel(jobs[i], static_cast<std::uint8_t>(i + 1));
    SetJobState(kSenshi, 0x1234);
    std::optional<Area::Values> state;
    Run([&] { state = Area::Read(); });
    ASSERT_TRUE(state);
    EXPECT_EQ(state->CurrentJob(), kSenshi);
    EXPECT_EQ(state->Experience(), 0x1234);
    for (std::size_t i = 0; i < jobs.size(); ++i) EXPECT_EQ(state->Level(jobs[i]), i + 1) << jobs[i];
    EXPECT_EQ(state->Level(20), 0);
    // The experience is stored low byte first, so 0x1234 puts 0x34 at the lower address.
    EXPECT_EQ(Mem().U8(GameAddress{0xCA4E4B}), 0x34);
    EXPECT_EQ(Mem().U8(GameAddress{0xCA4E4C}), 0x12);
}

TEST_F(JobMasterSetup, AdventureStartResetsJobsButTheGoldenMamul) {
    Play(1, 16, 0);
    // A non-zero fill makes a byte that the reset misses stand out against the expected zeros.
    FillArea(5);
    SetTotalTurns(1);
    StartFloor(1);
    // Index 10 is job 0's level byte and index 30 is job 16's: their addresses, 0xCA4E54 and
    // 0xCA4E68, are the same 20 bytes apart.
    std::vector<std::uint8_t> expected(Area::kSize, 0);
    expected[10] = 1;  // 冒険者 at level 1
    expected[30] = 5;  // job 16 survives
    EXPECT_EQ(AreaBytes(), expected);
    EXPECT_TRUE(Job().eventText.empty());

    // A second turn taken, or another floor: the state stays.
    for (const auto& [floor, turns] : {std::pair<std::uint16_t, std::uint32_t>{1, 2}, {2, 1}}) {
        // The area is refilled each time because the start above has reset it. Each pair breaks
        // just one condition, the turn count or the floor, so the reset needs both floor 1 and a
        // total of 1.
        FillArea(5);
        SetTotalTurns(turns);
        StartFloor(floor);
        EXPECT_EQ(AreaBytes(), std::vector<std::uint8_t>(Area::kSize, 5)) << floor << " " << turns;
    }
}

TEST_F(JobMasterSetup, SelectedMidAdventureKeepsTheStateFound) {
    // The area is filled before the hack is selected, so a reset done by the selection itself
    // would fail the comparison too.
    FillArea(3);
    SetTotalTurns(400);
    Play(7);
    DriverTick();
    EXPECT_EQ(AreaBytes(), std::vector<std::uint8_t>(Area::kSize, 3));
}

TEST_F(JobMasterSetup, InitRegistersTheItemsWithTheirRoutinesAndFlags) {
    Hack& hack = Play();
    struct Expect {
        std::uint16_t kind;
        std::uint16_t routine = 0;
        std::uint16_t trigger = 0;
        int flag = -1;
    };
    // Items are compared by position, so this list must keep the order of registration. The five
    // entries without a flag are plain items; the twelve technique items follow in the order of
    // their flags, 0 to 11.
    const Expect expected[] = {
        {15}, {18}, {38}, {16}, {60},
        {187, 4063, 21, 0}, {228, 3978, 1, 1}, {251, 4049, 2, 2}, {229, 3911, 3, 3}, {250, 3953, 4, 4},
        {232, 4076, 5, 5}, {239, 3950, 6, 6}, {240, 4091, 7, 7}, {241, 4064, 8, 8}, {242, 3977, 9, 9},
        {253, 3965, 10, 10}, {248, 3951, 11, 11},
    };
    const auto& items = hack.OriginalItems();
    // The loop indexes the expected list by the item's position, so a differing size has to stop
    // the test here.
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Expect& e = expected[i];
        SCOPED_TRACE(e.kind);
        EXPECT_EQ(items[i].itemKind, e.kind);
        EXPECT_EQ(items[i].firstFloor, 1);
        EXPECT_EQ(items[i].lastFloor, 9999);
        // The cast gives null for an item that has no technique part, which is how the plain items
        // are told apart.
        const auto* technique = dynamic_cast<const items::TechniqueFields*>(items[i].item.get());
        if (e.flag < 0) {
            EXPECT_EQ(technique, nullptr);
            continue;
        }
        ASSERT_NE(technique, nullptr);
        EXPECT_EQ(static_cast<const items::OriginalItem*>(items[i].item.get())->routineId, e.routine);
        EXPECT_EQ(technique->variableId, 0xF10B);
        EXPECT_EQ(technique->triggerValue, e.trigger);
        // This compares addresses, not values: each technique item must point at its own element
        // of the selected hack's flag array.
        EXPECT_EQ(technique->flag, &hack.itemUsedFlags[static_cast<std::size_t>(e.flag)]);
    }
}

TEST_F(JobMasterSetup, SynthesisRowsGiveTheJobExperienceSeals) {
    const Hack& hack = Play();
    const game::TokushuGouseiRows& rows = hack.TokushuGouseiRows();
    ASSERT_EQ(rows.size(), 2U);
    // Both materials are among the technique items registered at Init, those with flags 10 and 11.
    const std::array<std::uint16_t, 2> materials{253, 248};
    const std::array<std::uint16_t, 2> seals{43, 44};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(rows[i].flags, game::TokushuGouseiRow::kInMonsters);
        EXPECT_EQ(rows[i].material, materials[i]);
        EXPECT_EQ(rows[i].weaponSeals, (std::array<std::uint16_t, 3>{seals[i], 0, 0}));
        EXPECT_EQ(rows[i].shieldSeals, (std::array<std::uint16_t, 3>{}));
    }
    EXPECT_TRUE(hack.TokushuGouseiEntries().empty());
}

TEST_F(JobMasterSetup, AdventureStartIdentifiesEveryStaff) {
    Play(1, 16, 0);
    SetTotalTurns(1);
    // The fill yields only 0 to 6, so each 0xFF found afterwards must have been written by the
    // hack.
    for (std::uint32_t i = 0; i < 35; ++i) Mem().SetU8(game::kStaffIdentification.address + i, i % 7);
    StartFloor(1);
    NewTurn(1);
    for (std::uint32_t i = 0; i < 35; ++i) EXPECT_EQ(Mem().U8(game::kStaffIdentification.address + i), 0xFF) << i;
}

TEST_F(JobMasterSetup, InformationTextShowsTheJobsAndTheLatestEvent) {
    Play();
    FillArea(0);
    // The area is cleared first, since clearing it later would wipe these levels. Jobs left at 0
    // show a dash, level 3 shows as a full-width digit and 冒 at level 2 shows a star.
    SetJobState(kSenshi, 200, {{kBoukensha, 2}, {kSenshi, 3}});
    StartFloor(6);
    const std::string basic = "　冒:★ 戦:３ 武:－ 魔:－ 僧:－ 商:－ モ:－ 遊:－ 踊:－ \n";
    const std::string advanced = "　賢:－ マ:－ バ:－ 星:－ レ:－ 聖:－ 勇:－ \n";
    EXPECT_EQ(InfoText(), "　職業：戦士  Exp:200\n　Lv3 いっぱし\n\n" + basic + advanced + "\n");

    // Job 16 once taken, then the event text last.
    SetLevel(kOugonMamuru, 2);
    Job().eventText = "　event\n";
    StartFloor(7);
    EXPECT_EQ(InfoText(), "　職業：戦士  Exp:200\n　Lv3 いっぱし\n\n" + basic +
                              "　賢:－ マ:－ バ:－ 星:－ レ:－ 聖:－ 勇:－ 金:★ \n\n　event\n");
}

// Only the digits change; letters and the space stay as they are, and an empty text stays empty.
TEST_F(JobMasterSetup, DigitsBecomeFullWidth) {
    EXPECT_EQ(hacks::ToFullWidthDigits("Lv10 a9"), "Lv１０ a９");
    EXPECT_EQ(hacks::ToFullWidthDigits(""), "");
}

}  // namespace
