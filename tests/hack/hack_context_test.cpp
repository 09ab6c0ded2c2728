/*
 * Checks what the single program-wide hack context keeps, what it owns and what a reset puts back.
 * The tests work on the one object that TheHackContext() returns, so the first two reset it before
 * they finish. The settings test ties a settings object to that same context, loads an ini file
 * into its fields, changes two of them, saves, and reads the file back to see the change.
 */
#include "hack/hack_context.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>

#include "game/attach/game_process.h"
#include "settings/settings_test_dir.h"
#include "settings/veyra_hack_settings.h"
#include "game/attach/game_process_state.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/veyra_hack.h"

using namespace game;
using namespace hack;

namespace {

TEST(HackContext, SurvivesTheResetOfTheAttachRecord) {
    HackContext& context = TheHackContext();
    context.potContents[390] = {0x1000};
    context.floorNumberAtStart = 4;
    ResetGameProcessState();
    EXPECT_EQ(&TheHackContext(), &context);
    EXPECT_EQ(TheHackContext().floorNumberAtStart, 4);
    EXPECT_EQ(TheHackContext().potContents.at(390).size(), 1u);
    // The context outlived the reset above, so it and the two other shared records are put back by
    // hand for the tests that follow.
    context.ResetProgramWide();
    TheGameProcessState() = GameProcessState{};
    TheGameSnapshot() = GameSnapshot{};
}

class CountedHack : public VeyraHack {
public:
    explicit CountedHack(int& deleted) : deleted_(deleted) {}
    ~CountedHack() override { ++deleted_; }

private:
    // Held by reference so that the count outlives the object whose deletion it records.
    int& deleted_;
};

// The context owns the current hack; a reset deletes it and keeps the locks.
TEST(HackContext, OwnsTheHackAndAResetDeletesIt) {
    int deleted = 0;
    HackContext& context = TheHackContext();
    EXPECT_EQ(context.seal72Value, 1);
    {
        std::lock_guard lock(context.hackLock);
        context.hack = std::make_unique<CountedHack>(deleted);
        // Assigning the second hack deletes the first through the unique_ptr, so the count is 1
        // before the reset and 2 after it.
        context.hack = std::make_unique<CountedHack>(deleted);
    }
    EXPECT_EQ(deleted, 1);
    context.seal72Value = 3;
    context.menuCommand = {HackMenuStep::kExecute, MenuHandle{0x40}, 1052};
    {
        std::lock_guard lock(context.networkTextLock);
        context.networkText = "peer";
    }
    context.ResetProgramWide();
    EXPECT_EQ(deleted, 2);
    EXPECT_EQ(context.hack, nullptr);
    EXPECT_EQ(context.seal72Value, 1);
    EXPECT_EQ(context.menuCommand.command, HackMenuStep::kIdle);
    EXPECT_EQ(context.menuCommand.menu, MenuHandle::kNone);
    EXPECT_EQ(context.networkText, "");
    // Fails if the reset returned with the lock still held. The lock taken here has to be given
    // back by hand.
    EXPECT_TRUE(context.hackLock.try_lock());
    context.hackLock.unlock();
}

using HackContextSettings = SettingsDirTest;

// The options of the "VeyraHack" section are the context's own fields: the hack
// window's settings fill them and save them from there.
TEST_F(HackContextSettings, TheHackWindowsSettingsFillAndSaveTheContextsOptions) {
    WriteIni("[VeyraHack]\nOptionShikibetsu=1\nOptionRing=1\nAId=player\n");
    settings::VeyraHackSettings settings(TheHackContext());
    settings.LoadIni();
    EXPECT_TRUE(TheHackContext().OptionShikibetsu);
    EXPECT_TRUE(TheHackContext().OptionRing);
    EXPECT_FALSE(TheHackContext().OptionShareItem);
    EXPECT_EQ(TheHackContext().AId, "player");

    TheHackContext().OptionShareItem = true;
    // One option goes up and one goes down, so the saved file must differ from the loaded one in
    // both directions, while AId has to come through the save untouched.
    TheHackContext().OptionRing = false;
    settings.SaveIni();
    settings::IniFile ini;
    ini.Open(settings::kSettingsFileName);
    EXPECT_EQ(ini.GetString("VeyraHack.OptionShareItem", ""), "1");
    EXPECT_EQ(ini.GetString("VeyraHack.OptionRing", ""), "0");
    EXPECT_EQ(ini.GetString("VeyraHack.AId", ""), "player");
}

}  // namespace
