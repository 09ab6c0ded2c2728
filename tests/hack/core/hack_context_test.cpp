/*
 * Checks the one HackContext that TheHackContext returns for the whole process: it outlives a
 * reset of the attach record, and the hack window's settings work on its fields. Because the
 * context is global, the first test puts it and the two other global records back to their
 * defaults at the end.
 */
#include "hack/core/hack_context.h"

#include <gtest/gtest.h>

#include "app/attach/game_process.h"
#include "app/settings/settings_test_dir.h"
#include "app/settings/veyra_hack_settings.h"
#include "app/attach/game_process_state.h"
#include "app/snapshot/game_snapshot.h"

using namespace game;
using namespace hack;

namespace {

TEST(HackContext, SurvivesTheResetOfTheAttachRecord) {
    HackContext& context = TheHackContext();
    context.tsuboContentsMap[390] = {0x1000};
    context.floorIndex = 4;
    ResetGameProcessState();
    EXPECT_EQ(&TheHackContext(), &context);
    EXPECT_EQ(TheHackContext().floorIndex, 4);
    EXPECT_EQ(TheHackContext().tsuboContentsMap.at(390).size(), 1u);
    context = HackContext{};
    TheGameProcessState() = GameProcessState{};
    TheGameSnapshot() = GameSnapshot{};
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
    TheHackContext().OptionRing = false;
    settings.SaveIni();
    // Reads the saved file through a new IniFile, so the values come from the file and not from
    // the context. A false option is stored as "0", and the empty default makes a missing key fail
    // the comparison.
    settings::IniFile ini;
    ini.Open(settings::kSettingsFileName);
    EXPECT_EQ(ini.GetString("VeyraHack.OptionShareItem", ""), "1");
    EXPECT_EQ(ini.GetString("VeyraHack.OptionRing", ""), "0");
    EXPECT_EQ(ini.GetString("VeyraHack.AId", ""), "player");
}

}  // namespace
