// The hack window's driver in the real tick loop: what a box a hook shows
// lets through, and a hook that throws.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/hack_context.h"
#include "hack/veyra_hack.h"
#include "support/attached_game.h"
#include "support/shell/tick_harness.h"
#include "ui/veyra_hack_window.h"

namespace {

constexpr std::int64_t kOrdinaryDay = 1781524800;  // 15 June 2026, noon UTC

// Logs its ticks and its stop as "<name> tick" and "<name> stop".
class LoggingHack : public hack::VeyraHack {
public:
    LoggingHack(std::string name, std::vector<std::string>& events, std::function<void(LoggingHack&)>& onTick)
        : name_(std::move(name)), events_(events), onTick_(onTick) {}
    std::string GetHackName() const override { return name_; }
    bool CanPlayDungeon(std::uint8_t) const override { return true; }
    void OnTick() override {
        events_.push_back(name_ + " tick");
        if (onTick_) onTick_(*this);
    }
    int Uninit() override {
        events_.push_back(name_ + " stop");
        return 0;
    }

private:
    std::string name_;
    std::vector<std::string>& events_;
    std::function<void(LoggingHack&)>& onTick_;
};

class HackTick : public sim::AttachedGameTest {
protected:
    HackTick() : AttachedGameTest(sim::Start::kGame), window(kOrdinaryDay) {
        window.SetShown(true);
        hack::HackTable table = window.List().Table();
        const char* names[] = {"first", "second"};
        std::size_t found = 0;
        for (int index = 0; found < entries.size(); ++index) {
            hack::VeyraHackType& entry = table[static_cast<std::size_t>(index)];
            if (!entry.IsLeaf()) continue;
            entries[found] = index;
            entry.factory = [this, name = std::string(names[found])] {
                return std::make_unique<LoggingHack>(name, events, onTick);
            };
            ++found;
        }
        game.EnterDungeon(7, 1);
        game.SetWorkArea(game::GameWorkArea::kFloorTurns, 5);
    }

    // Runs ticks 0 to count - 1, each driving the hack window.
    void RunTicks(int count) {
        ticks.RunTicks(count, [this](int) { window.Update(false); });
    }
    bool Select(int entry) { return window.SelectHack(entries[static_cast<std::size_t>(entry)], menu::SelectMode::kNormal); }

    std::vector<std::string> events;
    std::function<void(LoggingHack&)> onTick;
    ui::VeyraHackWindow window;
    std::array<int, 2> entries{};
    sim::TickHarness ticks{gameProcess};
};

// While a hook's box is open the player picks another hack: the running hack
// finishes its tick and the choice takes effect after it.
TEST_F(HackTick, AHackChosenInAHooksBoxReplacesTheRunningOneAfterTheTick) {
    ASSERT_TRUE(Select(0));
    bool asked = false;
    onTick = [&](LoggingHack& self) {
        if (asked) return;
        asked = true;
        ticks.windowSystem.Post([&] { window.OnCommand(ui::kCommandHackFirst + static_cast<std::uint32_t>(entries[1])); });
        hack::TheHackContext().ShowMessage("choose", "first");
        events.push_back(hack::TheHackContext().hack.get() == &self ? "box closed, still first" : "box closed");
    };
    RunTicks(3);
    EXPECT_EQ(ticks.log, (std::vector<std::string>{"pre", "update", "box", "message", "pre", "update", "pre", "update"}));
    EXPECT_EQ(events, (std::vector<std::string>{"first tick", "box closed, still first", "first stop", "second tick",
                                                "second tick"}));
    EXPECT_EQ(window.List().settings.lastHackName, "second");
}

// The hook's error is told once, after the tick released the game, and the
// loop goes on without the hack.
TEST_F(HackTick, AThrowingHookStopsItsHackAndIsToldAfterTheTick) {
    ASSERT_TRUE(Select(0));
    onTick = [](LoggingHack&) { throw std::runtime_error("bad record"); };
    hack::HackContext& context = hack::TheHackContext();
    std::vector<std::int32_t> statesAtBox;
    auto show = context.showMessage;
    context.showMessage = [&](const std::string& text, const std::string& caption) {
        statesAtBox.push_back(game::TheGameProcessState().state);
        show(text, caption);
    };
    RunTicks(3);
    EXPECT_EQ(events, (std::vector<std::string>{"first tick", "first stop"}));
    EXPECT_EQ(ticks.log, (std::vector<std::string>{"pre", "update", "box", "pre", "update", "pre", "update"}));
    ASSERT_EQ(ticks.windowSystem.MessageBoxes().size(), 1u);
    EXPECT_EQ(ticks.windowSystem.MessageBoxes()[0].text, ui::kHackStoppedMessage + std::string("bad record"));
    EXPECT_EQ(statesAtBox, std::vector<std::int32_t>{0});  // released
    EXPECT_TRUE(ticks.reported.empty());
    EXPECT_EQ(context.hack, nullptr);
}

}  // namespace
