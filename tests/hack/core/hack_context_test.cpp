#include "hack/core/hack_context.h"

#include <gtest/gtest.h>

#include "app/attach/game_process.h"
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

}  // namespace
