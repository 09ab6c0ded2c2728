/*
 * Checks that the hack context's questions, messages and clock lead to the window system installed
 * by the fixture and to the program clock.
 */
#include "ui/ui_system.h"

#include <gtest/gtest.h>

#include "hack/hack_context.h"
#include "platform/clock.h"
#include "ui_fixture.h"

namespace {

using platform::ui::MessageBoxAnswer;

// The hacks' Yes/No questions are asked in the window system's message box.
TEST_F(UiTest, HackQuestionsAreAskedInAYesNoBox) {
    // Answers are used up in the order queued, so the first question gives true and the second
    // false.
    system_->QueueMessageBoxAnswer(MessageBoxAnswer::kYes);
    system_->QueueMessageBoxAnswer(MessageBoxAnswer::kNo);
    const hack::YesNoAsker& ask = hack::TheHackContext().askYesNo;
    // Stops the test here if no asker was installed, before it is called.
    ASSERT_TRUE(ask);
    EXPECT_TRUE(ask("play?", "hack"));
    EXPECT_FALSE(ask("play?", "hack"));
    ASSERT_EQ(system_->MessageBoxes().size(), 2u);
    EXPECT_EQ(system_->MessageBoxes()[0].kind, platform::ui::MessageBoxKind::kYesNo);
    EXPECT_EQ(system_->MessageBoxes()[0].caption, "hack");
    EXPECT_EQ(system_->MessageBoxes()[0].text, "play?");
}

// The hacks' messages are information boxes, and they wait on the program clock.
TEST_F(UiTest, HackMessagesAreInformationBoxesAndTheirClockIsTheProgramClock) {
    const hack::HackContext& context = hack::TheHackContext();
    context.ShowMessage("done", "hack");
    ASSERT_EQ(system_->MessageBoxes().size(), 1u);
    EXPECT_EQ(system_->MessageBoxes()[0].kind, platform::ui::MessageBoxKind::kInformation);
    EXPECT_EQ(system_->MessageBoxes()[0].caption, "hack");
    EXPECT_EQ(system_->MessageBoxes()[0].text, "done");

    const std::uint64_t start = platform::MonotonicMs();
    context.SleepMs(20);
    const std::uint64_t now = context.NowMs();
    // The context's time must fall between two readings of the program clock, which a clock with
    // another starting point would fail.
    EXPECT_GE(now, start + 20);
    EXPECT_LE(now, platform::MonotonicMs());
}

}  // namespace
